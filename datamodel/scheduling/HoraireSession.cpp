#include "datamodel/scheduling/HoraireSession.h"

#include "foundation/serialisation/InfoType.h"

namespace {
}

const TDescriptionRecord& DecrireRecord(const TypeHoraireSession*)
{
  static const TDescriptionRecord d{"TypeHoraireSession",
                                    {Champ(u"Ident", &TypeHoraireSession::Ident),
                                     Champ(u"NumeroSession", &TypeHoraireSession::NumeroSession),
                                     Champ(u"PlaceDansJour", &TypeHoraireSession::PlaceDansJour),
                                     Champ(u"PositionPlage", &TypeHoraireSession::PositionPlage),
                                     Champ(u"Horaire", &TypeHoraireSession::Horaire, &InfoTypeTDateTime),
                                     ChampTableau<TypeSortie>(u"AffichageHeure", &TypeHoraireSession::AffichageHeure)}};
  return d;
}

TXiHoraireSession::TXiHoraireSession(TXiSessionConseil* ASessions) : FSessions(ASessions)
{
  DeclarerTableDeMemeType<TXiHoraireSession>(ASessions);
  IndexSessionPlacePosition = DeclarerIndex(true, {u"NumeroSession", u"PlaceDansJour", u"PositionPlage"});
  Reference(u"NumeroSession", ASessions, false);
}

void TXiHoraireSession::DefautContenu(TypeHoraireSession& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.AffichageHeure[Ecran] = true;
  AContenu.AffichageHeure[Imprimante] = true;
}

TCardinalDynArray TXiHoraireSession::HorairesDeLaSession(Cardinal ASession)
{
  TypeHoraireSession cle{};
  cle.NumeroSession = ASession;
  return ChercherNumeros(IndexSessionPlacePosition, cle, 1);
}

Cardinal TXiHoraireSession::HoraireSessionDeLaPlace(Cardinal ASession, Cardinal APlace, TypePositionPlage APosition)
{
  TypeHoraireSession cle{};
  cle.NumeroSession = ASession;
  cle.PlaceDansJour = APlace;
  cle.PositionPlage = APosition;
  return ChercherNumero(IndexSessionPlacePosition, cle, 0);
}

TDateTime TXiHoraireSession::HeureDeLaPlace(Cardinal ASession, Cardinal APlace, TypePositionPlage APosition)
{
  return ValeurChamp(HoraireSessionDeLaPlace(ASession, APlace, APosition), &TypeHoraireSession::Horaire);
}

Boolean TXiHoraireSession::AffichageDeLHeure(Cardinal ASession, Cardinal APlace, TypePositionPlage APosition,
                                             TypeSortie ASortie)
{
  const TypeHoraireSession* h = Contenu(HoraireSessionDeLaPlace(ASession, APlace, APosition));
  return h && ASortie <= Imprimante && h->AffichageHeure[ASortie];
}
