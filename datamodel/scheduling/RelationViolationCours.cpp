#include "datamodel/scheduling/RelationViolationCours.h"

const TDescriptionRecord& DecrireRecord(const TypeRelationViolationCours*)
{
  using R = TypeRelationViolationCours;
  static const TDescriptionRecord d{
    "TypeRelationViolationCours",
    {Champ(u"Ident", &R::Ident), Champ(u"FNumeroCours", &R::FNumeroCours),
     Champ(u"FNumeroViolation", &R::FNumeroViolation), Champ(u"FNumeroCoursPere", &R::FNumeroCoursPere),
     Champ(u"FDomaineVioleSiCoursAbsent", &R::FDomaineVioleSiCoursAbsent), Champ(u"FContribution", &R::FContribution)}};
  return d;
}

TXiRelationViolationCours::TXiRelationViolationCours(TXiCours* ACours, TXiViolation* AViolations)
  : FCours(ACours), FViolations(AViolations)
{
  DeclarerTableDeMemeType<TXiRelationViolationCours>(ACours, AViolations);
  IndexViolation = DeclarerIndex(false, {u"FNumeroViolation"});
  IndexViolationCoursComplice = DeclarerIndex(
    true, {u"FNumeroViolation", u"FNumeroCours", u"FContribution.FNumeroCompliceEsclave"});
  IndexCoursViolation = DeclarerIndex(false, {u"FNumeroCours", u"FNumeroViolation"});
  IndexCompliceViolation = DeclarerIndex(false, {u"FContribution.FNumeroCompliceEsclave", u"FNumeroViolation"});
  IndexPereViolation = DeclarerIndex(false, {u"FNumeroCoursPere", u"FNumeroViolation"});
  IndexPereCompliceViolation = DeclarerIndex(false,
                                             {u"FContribution.FNumeroPereDeCompliceEsclave", u"FNumeroViolation"});
  Reference(u"FContribution.FNumeroCompliceEsclave", ACours, true);
  Reference(u"FContribution.FNumeroPereDeCompliceEsclave", ACours, true);
  Reference(u"FNumeroCours", ACours, false);
  Reference(u"FNumeroCoursPere", ACours, false);
  Reference(u"FNumeroViolation", AViolations, false);
}

TCardinalDynArray TXiRelationViolationCours::RelationsDeViolation(Cardinal AViolation)
{
  TypeRelationViolationCours cle{};
  cle.FNumeroViolation = AViolation;
  return ChercherNumeros(IndexViolationCoursComplice, cle, 1);
}

TCardinalDynArray TXiRelationViolationCours::RelationsDuCours(Cardinal ACours)
{
  TypeRelationViolationCours cle{};
  cle.FNumeroCours = ACours;
  return ChercherNumeros(IndexCoursViolation, cle, 1);
}

TCardinalDynArray TXiRelationViolationCours::RelationsDuComplice(Cardinal ACours)
{
  TypeRelationViolationCours cle{};
  cle.FContribution.FNumeroCompliceEsclave = ACours;
  return ChercherNumeros(IndexCompliceViolation, cle, 1);
}

TCardinalDynArray TXiRelationViolationCours::RelationsDuCoursPere(Cardinal ACours)
{
  TypeRelationViolationCours cle{};
  cle.FNumeroCoursPere = ACours;
  return ChercherNumeros(IndexPereViolation, cle, 1);
}

TCardinalDynArray TXiRelationViolationCours::RelationsDuPereDeComplice(Cardinal ACours)
{
  TypeRelationViolationCours cle{};
  cle.FContribution.FNumeroPereDeCompliceEsclave = ACours;
  return ChercherNumeros(IndexPereCompliceViolation, cle, 1);
}

Boolean TXiRelationViolationCours::CoursImpliqueDansViolation(Cardinal ACours)
{
  TypeRelationViolationCours cle{};
  cle.FNumeroCours = ACours;
  if (NombreEgaux(IndexCoursViolation, cle, 1) > 0)
    return true;
  cle = {};
  cle.FContribution.FNumeroCompliceEsclave = ACours;
  if (NombreEgaux(IndexCompliceViolation, cle, 1) > 0)
    return true;
  cle = {};
  cle.FNumeroCoursPere = ACours;
  if (NombreEgaux(IndexPereViolation, cle, 1) > 0)
    return true;
  cle = {};
  cle.FContribution.FNumeroPereDeCompliceEsclave = ACours;
  return NombreEgaux(IndexPereCompliceViolation, cle, 1) > 0;
}
