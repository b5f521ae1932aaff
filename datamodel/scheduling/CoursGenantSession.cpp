#include "datamodel/scheduling/CoursGenantSession.h"

namespace {
}

const TDescriptionRecord& DecrireRecord(const TypeCoursGenantSession*)
{
  static const TDescriptionRecord d{"TypeCoursGenantSession",
                                    {Champ(u"Ident", &TypeCoursGenantSession::Ident),
                                     Champ(u"NumeroSession", &TypeCoursGenantSession::NumeroSession),
                                     Champ(u"NumeroCours", &TypeCoursGenantSession::NumeroCours),
                                     Champ(u"Priorite", &TypeCoursGenantSession::Priorite)}};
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
  TypeCoursGenantSession cle{};
  cle.NumeroSession = ASession;
  cle.NumeroCours = ACours;
  return ChercherNumero(IndexSessionCours, cle, 0);
}

TCardinalDynArray TXiCoursGenantSession::RelationsGenantesDuCours(Cardinal ACours)
{
  TypeCoursGenantSession cle{};
  cle.NumeroCours = ACours;
  return ChercherNumeros(IndexCoursSession, cle, 1);
}

TCardinalDynArray TXiCoursGenantSession::RelationsGenantesDeLaSession(Cardinal ASession)
{
  TypeCoursGenantSession cle{};
  cle.NumeroSession = ASession;
  return ChercherNumeros(IndexSessionPrioriteCours, cle, 1);
}

TCardinalDynArray TXiCoursGenantSession::CoursGenantsDeLaSession(Cardinal ASession)
{
  TCardinalDynArray cours;
  for (Cardinal r : RelationsGenantesDeLaSession(ASession))
    cours.push_back(ValeurChamp(r, &TypeCoursGenantSession::NumeroCours));
  return cours;
}

Cardinal TXiCoursGenantSession::RelationGenanteDuCoursDansLaSession(Cardinal ACours, Cardinal ASession)
{
  TypeCoursGenantSession cle{};
  cle.NumeroCours = ACours;
  cle.NumeroSession = ASession;
  return ChercherNumero(IndexCoursSession, cle, 2);
}

Cardinal TXiCoursGenantSession::RelationGenanteDePriorite(Cardinal ACours, Cardinal ASession,
                                                          TypePrioriteCoursGenant APriorite)
{
  TypeCoursGenantSession cle{};
  cle.NumeroSession = ASession;
  cle.Priorite = APriorite;
  cle.NumeroCours = ACours;
  return ChercherNumero(IndexSessionPrioriteCours, cle, 0);
}

TypePrioriteCoursGenant TXiCoursGenantSession::PrioriteDuCoursDansLaSession(Cardinal ACours, Cardinal ASession)
{
  const Cardinal relation = RelationGenanteDuCoursDansLaSession(ACours, ASession);
  return relation != 0 ? ValeurChamp(relation, &TypeCoursGenantSession::Priorite) : pcgAnnule;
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
