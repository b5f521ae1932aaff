#include "datamodel/scheduling/ConseilDeClasse.h"

#include "foundation/serialisation/InfoType.h"

const TDescriptionRecord& DecrireRecord(const TypeConseilDeClasse*)
{
  using C = TypeConseilDeClasse;
  static const TDescriptionRecord d{
    "TypeConseilDeClasse",
    {Champ(u"Ident", &C::Ident), Champ(u"NumeroSession", &C::NumeroSession), Champ(u"NumeroCours", &C::NumeroCours),
     Champ(u"ClotureNotes", &C::ClotureNotes, &InfoTypeTDateTime), Champ(u"CouleurConseil", &C::CouleurConseil),
     Champ(u"EstExtrait", &C::EstExtrait)}};
  return d;
}

TXiConseilDeClasse::TXiConseilDeClasse(TXiCours* ACours, TXiSessionConseil* ASessions)
  : FCours(ACours), FSessions(ASessions)
{
  DeclarerTableDeMemeType<TXiConseilDeClasse>(ACours, ASessions);
  IndexSessionCours = DeclarerIndex(false, {u"NumeroSession", u"NumeroCours"});
  IndexCours = DeclarerIndex(true, {u"NumeroCours"});
  IndexSessionExtrait = DeclarerIndex(false, {u"NumeroSession", u"!EstExtrait"});
  Reference(u"NumeroCours", ACours, false);
  Reference(u"NumeroSession", ASessions, false);
}

void TXiConseilDeClasse::DefautContenu(TypeConseilDeClasse& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.EstExtrait = true;
  AContenu.CouleurConseil = cCouleurConseilParDefaut;
}

Cardinal TXiConseilDeClasse::ConseilDuCours(Cardinal ACours)
{
  TypeConseilDeClasse cle{};
  cle.NumeroCours = ACours;
  return ChercherNumero(IndexCours, cle, 0);
}

TCardinalDynArray TXiConseilDeClasse::ConseilsDeLaSession(Cardinal ASession)
{
  TypeConseilDeClasse cle{};
  cle.NumeroSession = ASession;
  return ChercherNumeros(IndexSessionCours, cle, 1);
}
