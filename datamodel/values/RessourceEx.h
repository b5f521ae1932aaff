// The wider resource reference: the five kinds of resource plus students,
// guardians and staff, with a value for no resource; the sorted set of such
// references and the routines on lists of them.
#pragma once

#include "datamodel/values/DescriptionsEnumerations.h"
#include "foundation/containers/EnsembleEnum.h"
#include "foundation/containers/Ensembles.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

#include <vector>

// The first five values are those of TypeGenreRessource.
enum TypeGenreRessourceEx : Byte
{
  ProfesseurEx,
  GroupeEx,
  ClasseEx,
  PartieEx,
  SalleEx,
  EleveEx,
  ResponsableEx,
  PersonnelEx,
  InvalideEx
};
XI_DECRIRE_ENUMERATION(TypeGenreRessourceEx, u"ProfesseurEx", u"GroupeEx", u"ClasseEx", u"PartieEx", u"SalleEx",
                       u"EleveEx", u"ResponsableEx", u"PersonnelEx", u"InvalideEx")

using TypeGenresRessourcesEx = TEnsembleEnum<TypeGenreRessourceEx, 9>;

struct TypeRessourceEx
{
  TypeGenreRessourceEx Genre = ProfesseurEx;
  Cardinal Numero = 0;

  void Init(TypeGenreRessourceEx AGenre, Cardinal ANumero)
  {
    *this = TypeRessourceEx();
    Genre = AGenre;
    Numero = ANumero;
  }
  void InitInvalide() { Init(InvalideEx, 0); }
  // No number, or the kind of no resource.
  Boolean EstInvalide() const { return Numero == 0 || Genre == InvalideEx; }

  friend bool operator==(const TypeRessourceEx&, const TypeRessourceEx&) = default;
  // The kind first, then the number.
  friend bool operator<(const TypeRessourceEx& A, const TypeRessourceEx& B)
  {
    return A.Genre != B.Genre ? A.Genre < B.Genre : A.Numero < B.Numero;
  }
};

inline TypeRessourceEx RessourceEx(TypeGenreRessourceEx AGenre, Cardinal ANumero)
{
  TypeRessourceEx r;
  r.Init(AGenre, ANumero);
  return r;
}

using TypeRessourceExDynArray = std::vector<TypeRessourceEx>;
using TypeEnsembleRessourceEx = TypeEnsemble<TypeRessourceEx>;

// One reference of that kind per number, in order.
TypeRessourceExDynArray RessourcesExDeNumeros(TypeGenreRessourceEx AGenre, TTableauOuvert<Cardinal> ANumeros);
// The kinds of the references that have a number.
TypeGenresRessourcesEx GenresDeRessourcesEx(TTableauOuvert<TypeRessourceEx> ARessources);
// The numbers, in order.
TCardinalDynArray NumerosDeRessourcesEx(TTableauOuvert<TypeRessourceEx> ARessources);

extern template class TSequencePartagee<TypeRessourceEx, TOrdreElements<TypeRessourceEx>>;
extern template class TypeEnsemble<TypeRessourceEx>;
