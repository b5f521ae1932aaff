#include "datamodel/values/RessourceEx.h"

// The set's code is compiled once, here.
template class TSequencePartagee<TypeRessourceEx, TOrdreElements<TypeRessourceEx>>;
template class TypeEnsemble<TypeRessourceEx>;

TypeRessourceExDynArray RessourcesExDeNumeros(TypeGenreRessourceEx AGenre, TTableauOuvert<Cardinal> ANumeros)
{
  TypeRessourceExDynArray resultat;
  resultat.reserve(ANumeros.size());
  for (Cardinal numero : ANumeros)
    resultat.push_back(RessourceEx(AGenre, numero));
  return resultat;
}

TypeGenresRessourcesEx GenresDeRessourcesEx(TTableauOuvert<TypeRessourceEx> ARessources)
{
  TypeGenresRessourcesEx genres;
  for (const TypeRessourceEx& r : ARessources)
    if (r.Numero != 0)
      genres.Inclure(r.Genre);
  return genres;
}

TCardinalDynArray NumerosDeRessourcesEx(TTableauOuvert<TypeRessourceEx> ARessources)
{
  TCardinalDynArray resultat;
  resultat.reserve(ARessources.size());
  for (const TypeRessourceEx& r : ARessources)
    resultat.push_back(r.Numero);
  return resultat;
}
