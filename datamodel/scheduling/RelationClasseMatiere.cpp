#include "datamodel/scheduling/RelationClasseMatiere.h"

namespace {
}

const TDescriptionRecord& DecrireRecord(const TypeRelationClasseMatiere*)
{
  static const TDescriptionRecord d{"TypeRelationClasseMatiere",
                                    {Champ(u"Ident", &TypeRelationClasseMatiere::Ident),
                                     Champ(u"NumeroClasse", &TypeRelationClasseMatiere::NumeroClasse),
                                     Champ(u"NumeroMatiere", &TypeRelationClasseMatiere::NumeroMatiere),
                                     Champ(u"Poids", &TypeRelationClasseMatiere::Poids)}};
  return d;
}

TXiRelationClasseMatiere::TXiRelationClasseMatiere(TXiClasse* AClasses, TXiMatiere* AMatieres)
  : FClasses(AClasses), FMatieres(AMatieres)
{
  DeclarerTableDeMemeType<TXiRelationClasseMatiere>(AClasses, AMatieres);
  IndexClasseMatiere = DeclarerIndex(true, {u"NumeroClasse", u"NumeroMatiere"});
  IndexMatiereClasse = DeclarerIndex(false, {u"NumeroMatiere", u"NumeroClasse"});
  Reference(u"NumeroClasse", AClasses, false);
  Reference(u"NumeroMatiere", AMatieres, false);
  ValeurInterdite(u"NumeroClasse", [this] { return FClasses->ClasseVide(); });
  ValeurInterdite(u"NumeroMatiere", [this] { return FMatieres->MatiereVide(); });
}

void TXiRelationClasseMatiere::DefautContenu(TypeRelationClasseMatiere& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.Poids = 1;
}

Cardinal TXiRelationClasseMatiere::RelationClasseMatiere(Cardinal AClasse, Cardinal AMatiere)
{
  TypeRelationClasseMatiere cle{};
  cle.NumeroClasse = AClasse;
  cle.NumeroMatiere = AMatiere;
  return ChercherNumero(IndexClasseMatiere, cle, 0);
}

TCardinalDynArray TXiRelationClasseMatiere::RelationsDeClasse(Cardinal AClasse)
{
  TypeRelationClasseMatiere cle{};
  cle.NumeroClasse = AClasse;
  return ChercherNumeros(IndexClasseMatiere, cle, 1);
}

TCardinalDynArray TXiRelationClasseMatiere::RelationsDeMatiere(Cardinal AMatiere)
{
  TypeRelationClasseMatiere cle{};
  cle.NumeroMatiere = AMatiere;
  return ChercherNumeros(IndexMatiereClasse, cle, 1);
}
