#include "datamodel/scheduling/CoursGenantSession.h"

namespace {
using G = TypeCoursGenantSession;
}

const TDescriptionRecord& DecrireRecord(const TypeCoursGenantSession*)
{
  static const TDescriptionRecord d{"TypeCoursGenantSession",
                                    {Champ(u"Ident", &G::Ident), Champ(u"NumeroSession", &G::NumeroSession),
                                     Champ(u"NumeroCours", &G::NumeroCours), Champ(u"Priorite", &G::Priorite)}};
  return d;
}

TXiCoursGenantSession::TXiCoursGenantSession(TXiCours* ACours, TXiSessionConseil* ASessions)
  : FCours(ACours), FSessions(ASessions)
{
  DeclarerTableDeMemeType<TXiCoursGenantSession>(ACours, ASessions);
  IndexSessionCours = DeclarerIndex(true, {u"NumeroSession", u"NumeroCours"});
  IndexCoursSession = DeclarerIndex(false, {u"NumeroCours", u"NumeroSession"});
  IndexSessionPrioriteCours = DeclarerIndex(false, {u"NumeroSession", u"Priorite", u"NumeroCours"});
  Reference(u"NumeroCours", ACours, false);
  Reference(u"NumeroSession", ASessions, false);
}

Cardinal TXiCoursGenantSession::CoursGenantDeLaSession(Cardinal ASession, Cardinal ACours)
{
  G cle{};
  cle.NumeroSession = ASession;
  cle.NumeroCours = ACours;
  return ChercherNumero(IndexSessionCours, cle, 0);
}

TCardinalDynArray TXiCoursGenantSession::RelationsGenantesDuCours(Cardinal ACours)
{
  G cle{};
  cle.NumeroCours = ACours;
  return ChercherNumeros(IndexCoursSession, cle, 1);
}

TCardinalDynArray TXiCoursGenantSession::RelationsGenantesDeLaSession(Cardinal ASession)
{
  G cle{};
  cle.NumeroSession = ASession;
  return ChercherNumeros(IndexSessionPrioriteCours, cle, 1);
}

TCardinalDynArray TXiCoursGenantSession::CoursGenantsDeLaSession(Cardinal ASession)
{
  TCardinalDynArray cours;
  for (Cardinal r : RelationsGenantesDeLaSession(ASession))
    cours.push_back(ValeurChamp(r, &G::NumeroCours));
  return cours;
}

Cardinal TXiCoursGenantSession::RelationGenanteDuCoursDansLaSession(Cardinal ACours, Cardinal ASession)
{
  G cle{};
  cle.NumeroCours = ACours;
  cle.NumeroSession = ASession;
  return ChercherNumero(IndexCoursSession, cle, 2);
}

Cardinal TXiCoursGenantSession::RelationGenanteDePriorite(Cardinal ACours, Cardinal ASession,
                                                          TypePrioriteCoursGenant APriorite)
{
  G cle{};
  cle.NumeroSession = ASession;
  cle.Priorite = APriorite;
  cle.NumeroCours = ACours;
  return ChercherNumero(IndexSessionPrioriteCours, cle, 0);
}

TypePrioriteCoursGenant TXiCoursGenantSession::PrioriteDuCoursDansLaSession(Cardinal ACours, Cardinal ASession)
{
  const Cardinal relation = RelationGenanteDuCoursDansLaSession(ACours, ASession);
  return relation != 0 ? ValeurChamp(relation, &G::Priorite) : pcgAnnule;
}

TCardinalDynArray TXiCoursGenantSession::CoursGenantsPotentiels()
{
  TCardinalDynArray cours;
  TXiCours::TIterateur it;
  FCours->OuvrirParcours(it);
  while (FCours->ParcoursSuivant(it))
  {
    const TypeCours& c = it.Article()->Contenu;
    if (c.StatutCours != TypeStatutCours::ConseilDeClasse && c.Parente != TypeParenteCours::CoursPere)
      cours.push_back(it.FNumero);
  }
  return cours;
}
