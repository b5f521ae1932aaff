#include "datamodel/values/CollectionsRessources.h"

#include <algorithm>

template class TSequencePartagee<TypeGenreRessourceEtNumero, TOrdreElements<TypeGenreRessourceEtNumero>>;
template class TypeEnsemble<TypeGenreRessourceEtNumero>;
template class TypeListe<TypeGenreRessourceEtNumero>;

void TypeEnumEnsembleRessources::Init(const TypeEnsemblesRessources& AEns)
{
  FEns = AEns;
  FGenre = TypeGenreRessource::Professeur;
  FIdx = -1;
  FFini = false;
}

Boolean TypeEnumEnsembleRessources::MoveNext()
{
  ++FIdx;
  while (FGenre < TypeGenreRessource::Salle && FIdx >= FEns[static_cast<std::size_t>(FGenre)].Count())
  {
    FIdx = 0;
    FGenre = static_cast<TypeGenreRessource>(static_cast<Byte>(FGenre) + 1);
  }
  return FIdx < FEns[static_cast<std::size_t>(FGenre)].Count();
}

TypeGenreRessourceEtNumero TypeEnumEnsembleRessources::GetCurrent() const
{
  return {FGenre, FEns[static_cast<std::size_t>(FGenre)].GetValChecked(FIdx)};
}

void ViderEnsemblesRessources(TypeEnsemblesRessources& AEns)
{
  for (TypeEnsembleCardinal& e : AEns)
    e.Clear();
}

void ViderListesRessources(TypeListesRessources& AListes)
{
  for (TypeListeCardinal& l : AListes)
    l.Clear();
}

Integer NbRessources(const TypeEnsemblesRessources& AEns)
{
  Integer n = 0;
  for (const TypeEnsembleCardinal& e : AEns)
    n += e.Count();
  return n;
}

Integer NbRessources(const TypeListesRessources& AListes)
{
  Integer n = 0;
  for (const TypeListeCardinal& l : AListes)
    n += l.Count();
  return n;
}

void AjouterEnsemblesRessources(TypeEnsemblesRessources& A, const TypeEnsemblesRessources& B)
{
  for (std::size_t k = 0; k < NombreGenresRessource; ++k)
    A[k] = A[k] + B[k];
}

void RetirerEnsemblesRessources(TypeEnsemblesRessources& A, const TypeEnsemblesRessources& B)
{
  for (std::size_t k = 0; k < NombreGenresRessource; ++k)
    A[k] = A[k] - B[k];
}

void AjouterRessources(TypeEnsemblesRessources& A, TTableauOuvert<TypeGenreRessourceEtNumero> ARessources)
{
  for (const TypeGenreRessourceEtNumero& r : ARessources)
    A[static_cast<std::size_t>(r.Genre)].Add(r.Numero);
}

void RetirerRessources(TypeEnsemblesRessources& A, TTableauOuvert<TypeGenreRessourceEtNumero> ARessources)
{
  for (const TypeGenreRessourceEtNumero& r : ARessources)
    A[static_cast<std::size_t>(r.Genre)].Remove(r.Numero);
}

TypeEnumEnsembleRessources EnumererRessources(const TypeEnsemblesRessources& A)
{
  TypeEnumEnsembleRessources e;
  e.Init(A);
  return e;
}

Boolean ListesRessourcesEgalesSansOrdre(const TypeListesRessources& A, const TypeListesRessources& B)
{
  for (std::size_t k = 0; k < NombreGenresRessource; ++k)
  {
    if (A[k].Count() != B[k].Count())
      return false;
    TCardinalDynArray a = A[k].Items();
    TCardinalDynArray b = B[k].Items();
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b)
      return false;
  }
  return true;
}

void ViderTableauDeRessources(TypeTableauDeRessources& ATableau)
{
  for (TypeEnsembleCardinal& e : ATableau.Ensembles)
    e.Clear();
}

void InitialiserTableauDeRessources(TypeTableauDeRessources& ATableau)
{
  ViderTableauDeRessources(ATableau);
}

void CopierTableauDeRessources(const TypeTableauDeRessources& ASource, TypeTableauDeRessources& ADest)
{
  ADest = ASource;
}

void AjouterTableauDeRessources(const TypeTableauDeRessources& ASource, TypeTableauDeRessources& ADest)
{
  for (std::size_t k = 0; k < NombreGenresRessource; ++k)
    ADest.Ensembles[k].Add(ASource.Ensembles[k]);
}

void RetirerTableauDeRessources(const TypeTableauDeRessources& ASource, TypeTableauDeRessources& ADest)
{
  for (std::size_t k = 0; k < NombreGenresRessource; ++k)
    ADest.Ensembles[k].Remove(ASource.Ensembles[k]);
}

Integer ComparerTableauxDeRessources(const TypeTableauDeRessources& A, const TypeTableauDeRessources& B)
{
  for (std::size_t k = 0; k < NombreGenresRessource; ++k)
    if (const Integer r = TypeEnsembleCardinal::CompareTotal(A.Ensembles[k], B.Ensembles[k]))
      return r;
  return 0;
}
