#include "datamodel/resources/RelationProfNiveau.h"

#include "foundation/serialisation/InfoType.h"

const TDescriptionRecord& DecrireRecord(const TypeRelationProfNiveau*)
{
  using R = TypeRelationProfNiveau;
  static const TDescriptionRecord d{
    "TypeRelationProfNiveau",
    {Champ(u"Ident", &R::Ident), Champ(u"NumeroProf", &R::NumeroProf), Champ(u"NumeroNiveau", &R::NumeroNiveau),
     Champ(u"Ordre", &R::Ordre), Champ(u"NombreMaxClasses", &R::NombreMaxClasses),
     Champ(u"NombreClasses", &R::NombreClasses), Champ(u"DureeNiveau", &R::DureeNiveau, TypeInfo<Double>()),
     Champ(u"CreationManuelle", &R::CreationManuelle)}};
  return d;
}

TXiRelationProfNiveau_Base::TXiRelationProfNiveau_Base(TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs)
  : FNiveaux(ANiveaux), FProfesseurs(AProfesseurs)
{
  DeclarerTableDeMemeType<TXiRelationProfNiveau>(ANiveaux, AProfesseurs);
  IndexProfNiveau = DeclarerIndex(true, {u"NumeroProf", u"NumeroNiveau"});
  IndexNiveauOrdreProf = DeclarerIndex(false, {u"NumeroNiveau", u"Ordre", u"NumeroProf"});
  IndexProfOrdreNiveau = DeclarerIndex(false, {u"NumeroProf", u"Ordre", u"NumeroNiveau"});
  Reference(u"NumeroNiveau", FNiveaux, false);
  Reference(u"NumeroProf", FProfesseurs, false);
  ValeurInterdite(u"NumeroProf", [this] { return FProfesseurs->ProfesseurVide(); });
}

Cardinal TXiRelationProfNiveau::RelationProfNiveau(Cardinal AProfesseur, Cardinal ANiveau)
{
  TypeRelationProfNiveau cle{};
  cle.NumeroProf = AProfesseur;
  cle.NumeroNiveau = ANiveau;
  return ChercherNumero(IndexProfNiveau, cle, 0);
}

TCardinalDynArray TXiRelationProfNiveau::RelationsDuNiveau(Cardinal ANiveau)
{
  TypeRelationProfNiveau cle{};
  cle.NumeroNiveau = ANiveau;
  return ChercherNumeros(IndexNiveauOrdreProf, cle, 1);
}

TCardinalDynArray TXiRelationProfNiveau::RelationsDuProf(Cardinal AProfesseur)
{
  TypeRelationProfNiveau cle{};
  cle.NumeroProf = AProfesseur;
  return ChercherNumeros(IndexProfOrdreNiveau, cle, 1);
}
