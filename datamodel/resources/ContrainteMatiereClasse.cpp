#include "datamodel/resources/ContrainteMatiereClasse.h"

#include <algorithm>

const TDescriptionRecord& DecrireRecord(const TypeContrainteMatiereClasse*)
{
  using C = TypeContrainteMatiereClasse;
  static const TDescriptionRecord d{
    "TypeContrainteMatiereClasse",
    {Champ(u"Ident", &C::Ident), Champ(u"NumeroClasse", &C::NumeroClasse), Champ(u"NumeroMatiere1", &C::NumeroMatiere1),
     Champ(u"NumeroMatiere2", &C::NumeroMatiere2), Champ(u"Incompatibilite", &C::Incompatibilite),
     Champ(u"MaxHeures", &C::MaxHeures), Champ(u"GenreSuccessionImposee", &C::GenreSuccessionImposee)}};
  return d;
}

TXiContrainteMatiereClasse::TXiContrainteMatiereClasse(TXiClasse* AClasses, TXiMatiere* AMatieres)
  : FClasses(AClasses), FMatieres(AMatieres)
{
  DeclarerTableDeMemeType<TXiContrainteMatiereClasse>(AClasses, AMatieres);
  IndexClasseMatieresIncompatibilite = DeclarerIndex(
    true, {u"NumeroClasse", u"NumeroMatiere1", u"NumeroMatiere2", u"Incompatibilite"});
  IndexMatieresClasse = DeclarerIndex(false, {u"NumeroMatiere1", u"NumeroMatiere2", u"NumeroClasse"});
  IndexClasseMatiere2Incompatibilite = DeclarerIndex(false, {u"NumeroClasse", u"NumeroMatiere2", u"Incompatibilite"});
  IndexMatiere2 = DeclarerIndex(false, {u"NumeroMatiere2"});
  Reference(u"NumeroClasse", FClasses, true);
  Reference(u"NumeroMatiere1", FMatieres, false);
  Reference(u"NumeroMatiere2", FMatieres, false);
  ValeurInterdite(u"NumeroClasse", [this] { return FClasses->ClasseVide(); });
  ValeurInterdite(u"NumeroMatiere1", [this] { return FMatieres->MatiereVide(); });
  ValeurInterdite(u"NumeroMatiere2", [this] { return FMatieres->MatiereVide(); });
}

void TXiContrainteMatiereClasse::DefautContenu(TypeContrainteMatiereClasse& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.Incompatibilite = Rien;
  AContenu.GenreSuccessionImposee = gsiAucune;
}

Boolean TXiContrainteMatiereClasse::ContrainteDe(Cardinal AClasse, Cardinal AMatiere1, Cardinal AMatiere2,
                                                 TypeIncompatibiliteMatiereClasse AIncompatibilite,
                                                 Cardinal& AContrainte)
{
  TypeContrainteMatiereClasse cle{};
  cle.NumeroClasse = AClasse;
  cle.NumeroMatiere1 = AMatiere1;
  cle.NumeroMatiere2 = AMatiere2;
  cle.Incompatibilite = AIncompatibilite;
  AContrainte = ChercherNumero(IndexClasseMatieresIncompatibilite, cle, 0);
  return AContrainte != 0;
}

Boolean TXiContrainteMatiereClasse::ExisteContrainte(Cardinal AClasse, Cardinal AMatiere1, Cardinal AMatiere2,
                                                     TypeIncompatibiliteMatiereClasse AIncompatibilite)
{
  Cardinal numero = 0;
  return ContrainteDe(AClasse, AMatiere1, AMatiere2, AIncompatibilite, numero);
}

Boolean TXiContrainteMatiereClasse::ContrainteSymetriqueExistante(const TypeContrainteMatiereClasse& AContrainte,
                                                                  Cardinal& ANumero)
{
  ANumero = 0;
  if (AContrainte.NumeroMatiere1 == AContrainte.NumeroMatiere2 ||
      cIncompatibilitesOrientees.Contient(AContrainte.Incompatibilite))
    return false;
  return ContrainteDe(AContrainte.NumeroClasse, AContrainte.NumeroMatiere2, AContrainte.NumeroMatiere1,
                      AContrainte.Incompatibilite, ANumero);
}

TCardinalDynArray TXiContrainteMatiereClasse::ContraintesDeLaClasse(Cardinal AClasse)
{
  TypeContrainteMatiereClasse cle{};
  cle.NumeroClasse = AClasse;
  return ChercherNumeros(IndexClasseMatiere2Incompatibilite, cle, 1);
}

TCardinalDynArray TXiContrainteMatiereClasse::ContraintesDeMatiere1(Cardinal AMatiere)
{
  TypeContrainteMatiereClasse cle{};
  cle.NumeroMatiere1 = AMatiere;
  return ChercherNumeros(IndexMatieresClasse, cle, 1);
}

TCardinalDynArray TXiContrainteMatiereClasse::ContraintesDeMatiere2(Cardinal AMatiere)
{
  TypeContrainteMatiereClasse cle{};
  cle.NumeroMatiere2 = AMatiere;
  return ChercherNumeros(IndexMatiere2, cle, 1);
}

TCardinalDynArray TXiContrainteMatiereClasse::ContraintesDeLaMatiere(Cardinal AMatiere)
{
  TCardinalDynArray resultat = ContraintesDeMatiere1(AMatiere);
  const TCardinalDynArray secondes = ContraintesDeMatiere2(AMatiere);
  resultat.insert(resultat.end(), secondes.begin(), secondes.end());
  std::sort(resultat.begin(), resultat.end());
  resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
  return resultat;
}

TCardinalDynArray TXiContrainteMatiereClasse::ContraintesDuCouple(Cardinal AMatiere1, Cardinal AMatiere2)
{
  TypeContrainteMatiereClasse cle{};
  cle.NumeroMatiere1 = AMatiere1;
  cle.NumeroMatiere2 = AMatiere2;
  return ChercherNumeros(IndexMatieresClasse, cle, 2);
}

TCardinalDynArray TXiContrainteMatiereClasse::MatieresContraintesAvec(Cardinal AClasse, Cardinal AMatiere1)
{
  TCardinalDynArray matieres;
  for (Cardinal numero : ContraintesDeLaClasse(AClasse))
    if (const TypeContrainteMatiereClasse* c = Contenu(numero); c && c->NumeroMatiere1 == AMatiere1)
      matieres.push_back(c->NumeroMatiere2);
  std::sort(matieres.begin(), matieres.end());
  matieres.erase(std::unique(matieres.begin(), matieres.end()), matieres.end());
  return matieres;
}
