#include "datamodel/timetable/RelationCours.h"

const TDescriptionRecord& DecrireRecord(const TypeRelationCours*)
{
  static const TDescriptionRecord d{"TypeRelationCours",
                                    {Champ(u"Ident", &TypeRelationCours::Ident),
                                     Champ(u"NumeroCoursPere", &TypeRelationCours::NumeroCoursPere),
                                     Champ(u"NumeroCoursFils", &TypeRelationCours::NumeroCoursFils)}};
  return d;
}

TXiRelationCours::TXiRelationCours(TXiCours* ACours)
{
  DeclarerTableDeMemeType<TXiRelationCours>(ACours);
  IndexPereFils = DeclarerIndex(false, {u"NumeroCoursPere", u"NumeroCoursFils"});
  IndexFils = DeclarerIndex(true, {u"NumeroCoursFils"});
  Reference(u"NumeroCoursFils", ACours, false);
  Reference(u"NumeroCoursPere", ACours, false);
}

Cardinal TXiRelationCours::RelationDuFils(Cardinal ACours)
{
  TypeRelationCours cle{};
  cle.NumeroCoursFils = ACours;
  return ChercherNumero(IndexFils, cle, 0);
}

TCardinalDynArray TXiRelationCours::RelationsDuFils(Cardinal ACours)
{
  TypeRelationCours cle{};
  cle.NumeroCoursFils = ACours;
  return ChercherNumeros(IndexFils, cle, 1);
}

TCardinalDynArray TXiRelationCours::RelationsDuPere(Cardinal ACours)
{
  TypeRelationCours cle{};
  cle.NumeroCoursPere = ACours;
  return ChercherNumeros(IndexPereFils, cle, 1);
}

TCardinalDynArray TXiRelationCours::CoursFilsDuPere(Cardinal ACours)
{
  TCardinalDynArray fils;
  for (Cardinal relation : RelationsDuPere(ACours))
    fils.push_back(ValeurChamp(relation, &TypeRelationCours::NumeroCoursFils));
  return fils;
}

Cardinal TXiRelationCours::CoursPereOuLuiMeme(Cardinal ACours)
{
  const Cardinal relation = RelationDuFils(ACours);
  return relation != 0 ? ValeurChamp(relation, &TypeRelationCours::NumeroCoursPere) : ACours;
}

Integer TXiRelationCours::NombreDeFils(Cardinal ACours)
{
  TypeRelationCours cle{};
  cle.NumeroCoursPere = ACours;
  return NombreEgaux(IndexPereFils, cle, 1);
}

Integer TXiRelationCours::GenreDansRelation(Cardinal ACours)
{
  if (CoursPereOuLuiMeme(ACours) != ACours)
    return 2;
  return NombreDeFils(ACours) != 0 ? 1 : 0;
}
