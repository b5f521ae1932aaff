#include "datamodel/resources/RelationProfMatiere.h"

const TDescriptionRecord& DecrireRecord(const TypeRelationProfMatiere*)
{
  using R = TypeRelationProfMatiere;
  static const TDescriptionRecord d{
    "TypeRelationProfMatiere",
    {Champ(u"Ident", &R::Ident), Champ(u"NumeroProf", &R::NumeroProf), Champ(u"NumeroMatiere", &R::NumeroMatiere),
     Champ(u"MatierePrincipale", &R::MatierePrincipale), Champ(u"CreationManuelle", &R::CreationManuelle)}};
  return d;
}

TXiRelationProfMatiere_Base::TXiRelationProfMatiere_Base(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs)
  : FMatieres(AMatieres), FProfesseurs(AProfesseurs)
{
  DeclarerTableDeMemeType<TXiRelationProfMatiere>(AMatieres, AProfesseurs);
  IndexProfPrincipaleMatiere = DeclarerIndex(false, {u"NumeroProf", u"!MatierePrincipale", u"NumeroMatiere"});
  IndexMatiereProf = DeclarerIndex(true, {u"NumeroMatiere", u"NumeroProf"});
  Reference(u"NumeroMatiere", FMatieres, false);
  Reference(u"NumeroProf", FProfesseurs, false);
  ValeurInterdite(u"NumeroMatiere", [this] { return FMatieres->MatiereVide(); });
  ValeurInterdite(u"NumeroProf", [this] { return FProfesseurs->ProfesseurVide(); });
}

Cardinal TXiRelationProfMatiere::RelationProfMatiere(Cardinal AMatiere, Cardinal AProfesseur)
{
  TypeRelationProfMatiere cle{};
  cle.NumeroMatiere = AMatiere;
  cle.NumeroProf = AProfesseur;
  return ChercherNumero(IndexMatiereProf, cle, 0);
}

TCardinalDynArray TXiRelationProfMatiere::RelationsDeMatiere(Cardinal AMatiere)
{
  TypeRelationProfMatiere cle{};
  cle.NumeroMatiere = AMatiere;
  return ChercherNumeros(IndexMatiereProf, cle, 1);
}

TCardinalDynArray TXiRelationProfMatiere::RelationsDuProf(Cardinal AProfesseur)
{
  TypeRelationProfMatiere cle{};
  cle.NumeroProf = AProfesseur;
  return ChercherNumeros(IndexProfPrincipaleMatiere, cle, 1);
}

TCardinalDynArray TXiRelationProfMatiere::MatieresDuProf(Cardinal AProfesseur)
{
  TCardinalDynArray matieres;
  for (Cardinal relation : RelationsDuProf(AProfesseur))
    matieres.push_back(ValeurChamp(relation, &TypeRelationProfMatiere::NumeroMatiere));
  return matieres;
}
