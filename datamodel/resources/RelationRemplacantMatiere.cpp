#include "datamodel/resources/RelationRemplacantMatiere.h"

#include <algorithm>

const TDescriptionRecord& DecrireRecord(const TypeRelationRemplacantMatiere*)
{
  using R = TypeRelationRemplacantMatiere;
  static const TDescriptionRecord d{"TypeRelationRemplacantMatiere",
                                    {Champ(u"Ident", &R::Ident), Champ(u"NumeroRemplacant", &R::NumeroRemplacant),
                                     Champ(u"NumeroMatiere", &R::NumeroMatiere)}};
  return d;
}

TXiRelationRemplacantMatiere_Base::TXiRelationRemplacantMatiere_Base(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs)
  : FMatieres(AMatieres), FProfesseurs(AProfesseurs)
{
  DeclarerTableDeMemeType<TXiRelationRemplacantMatiere>(AMatieres, AProfesseurs);
  IndexRemplacantMatiere = DeclarerIndex(true, {u"NumeroRemplacant", u"NumeroMatiere"});
  IndexMatiereRemplacant = DeclarerIndex(false, {u"NumeroMatiere", u"NumeroRemplacant"});
  Reference(u"NumeroMatiere", FMatieres, false);
  Reference(u"NumeroRemplacant", FProfesseurs, false);
  ValeurInterdite(u"NumeroMatiere", [this] { return FMatieres->MatiereVide(); });
  ValeurInterdite(u"NumeroRemplacant", [this] { return FProfesseurs->ProfesseurVide(); });
}

Cardinal TXiRelationRemplacantMatiere::RelationRemplacantMatiere(Cardinal AProfesseur, Cardinal AMatiere)
{
  TypeRelationRemplacantMatiere cle{};
  cle.NumeroRemplacant = AProfesseur;
  cle.NumeroMatiere = AMatiere;
  return ChercherNumero(IndexRemplacantMatiere, cle, 0);
}

TCardinalDynArray TXiRelationRemplacantMatiere::RelationsDuRemplacant(Cardinal AProfesseur)
{
  TypeRelationRemplacantMatiere cle{};
  cle.NumeroRemplacant = AProfesseur;
  return ChercherNumeros(IndexRemplacantMatiere, cle, 1);
}

TCardinalDynArray TXiRelationRemplacantMatiere::RelationsDeMatiere(Cardinal AMatiere)
{
  TypeRelationRemplacantMatiere cle{};
  cle.NumeroMatiere = AMatiere;
  return ChercherNumeros(IndexMatiereRemplacant, cle, 1);
}

TCardinalDynArray TXiRelationRemplacantMatiere::MatieresDuRemplacant(Cardinal AProfesseur)
{
  TCardinalDynArray matieres;
  for (Cardinal relation : RelationsDuRemplacant(AProfesseur))
    matieres.push_back(ValeurChamp(relation, &TypeRelationRemplacantMatiere::NumeroMatiere));
  return matieres;
}

Boolean TXiRelationRemplacantMatiere::PeutRemplacerEnMatiere(Cardinal AProfesseur, Cardinal AMatiere)
{
  // The flag first; a missing teacher answers as the default record.
  const TypeProfesseur* p = FProfesseurs->Contenu(AProfesseur);
  const Boolean potentiel = p ? p->RemplacantPotentiel : FProfesseurs->ContenuParDefaut().RemplacantPotentiel;
  return potentiel && RelationRemplacantMatiere(AProfesseur, AMatiere) != 0;
}

Boolean TXiRelationRemplacantMatiere::TousPeuventRemplacerEnMatiere(TTableauOuvert<Cardinal> AProfesseurs,
                                                                    Cardinal AMatiere)
{
  return !AProfesseurs.empty() && std::all_of(AProfesseurs.begin(), AProfesseurs.end(), [&](Cardinal AProfesseur) {
    return PeutRemplacerEnMatiere(AProfesseur, AMatiere);
  });
}

Boolean TXiRelationRemplacantMatiere::UnPeutRemplacerEnMatiere(TTableauOuvert<Cardinal> AProfesseurs, Cardinal AMatiere)
{
  return std::any_of(AProfesseurs.begin(), AProfesseurs.end(),
                     [&](Cardinal AProfesseur) { return PeutRemplacerEnMatiere(AProfesseur, AMatiere); });
}
