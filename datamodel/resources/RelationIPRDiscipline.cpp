#include "datamodel/resources/RelationIPRDiscipline.h"

const TDescriptionRecord& DecrireRecord(const TypeRelationInspecteurDiscipline*)
{
  using R = TypeRelationInspecteurDiscipline;
  static const TDescriptionRecord d{"TypeRelationInspecteurDiscipline",
                                    {Champ(u"Ident", &R::Ident), Champ(u"NumeroInspecteur", &R::NumeroInspecteur),
                                     Champ(u"NumeroDiscipline", &R::NumeroDiscipline)}};
  return d;
}

TXiRelationInspecteurDiscipline::TXiRelationInspecteurDiscipline(TXiDiscipline* ADisciplines,
                                                                 TXiInspecteurPedagogique* AInspecteurs)
{
  DeclarerTableDeMemeType<TXiRelationInspecteurDiscipline>(ADisciplines, AInspecteurs);
  IndexInspecteurDiscipline = DeclarerIndex(true, {u"NumeroInspecteur", u"NumeroDiscipline"});
  IndexDisciplineInspecteur = DeclarerIndex(false, {u"NumeroDiscipline", u"NumeroInspecteur"});
  Reference(u"NumeroDiscipline", ADisciplines, false);
  Reference(u"NumeroInspecteur", AInspecteurs, false);
}

TCardinalDynArray TXiRelationInspecteurDiscipline::RelationsDeLInspecteur(Cardinal AInspecteur)
{
  TypeRelationInspecteurDiscipline cle{};
  cle.NumeroInspecteur = AInspecteur;
  return ChercherNumeros(IndexInspecteurDiscipline, cle, 1);
}

TCardinalDynArray TXiRelationInspecteurDiscipline::RelationsDeLaDiscipline(Cardinal ADiscipline)
{
  TypeRelationInspecteurDiscipline cle{};
  cle.NumeroDiscipline = ADiscipline;
  return ChercherNumeros(IndexDisciplineInspecteur, cle, 1);
}

TCardinalDynArray TXiRelationInspecteurDiscipline::DisciplinesDeLInspecteur(Cardinal AInspecteur)
{
  TCardinalDynArray disciplines;
  for (Cardinal relation : RelationsDeLInspecteur(AInspecteur))
    disciplines.push_back(ValeurChamp(relation, &TypeRelationInspecteurDiscipline::NumeroDiscipline));
  return disciplines;
}
