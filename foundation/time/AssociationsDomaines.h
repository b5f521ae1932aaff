// Keyed containers whose values are week domains: the association of 32-bit
// numbers to domains and the mapping of 32-bit numbers to domains. They live
// with the weeks, above the containers they instantiate.
#pragma once

#include "foundation/containers/Associations.h"
#include "foundation/containers/Mappings.h"
#include "foundation/time/Domaine.h"
#include "foundation/time/NumerosEtDomaines.h"

// Only weeks 1 to 52 count: at the first week held by one domain only, the
// domain that holds it sorts first.
template <>
struct TOrdreAssociation<TypeDomaine>
{
  static Integer Comparer(const TypeDomaine& A, const TypeDomaine& B) { return ComparerDomainesCompat(A, B); }
};

// The empty domain stands for none.
template <>
struct TValeurAucuneAssociation<TypeDomaine>
{
  static constexpr TypeDomaine Valeur = DomaineVide;
};

using TAssociationGeneriqueCardinalDomaine = TAssociationGenerique<Cardinal, TypeDomaine>;

// ---------------------------------------------------------------------------
// 32-bit numbers to week domains.

class TAssociationCardinalDomaine_BASE : public TAssociationGeneriqueCardinalDomaine
{
  XI_DECLARER_CLASSE(TAssociationCardinalDomaine_BASE, TAssociationGeneriqueCardinalDomaine)
  using inherited::inherited;

  // Each update stores the key's new domain (a domain without any of the
  // weeks 1 to 52 removes the key) and answers it.
  // Adds a position up to 55; a larger number adds nothing. Positions 0 and
  // 53 to 55 reach the answer but not what is stored.
  TypeDomaine AjouterSemaine(Cardinal ACle, Cardinal ASemaine);
  TypeDomaine AjouterDomaine(Cardinal ACle, const TypeDomaine& ADomaine);
  TypeDomaine EnleverDomaine(Cardinal ACle, const TypeDomaine& ADomaine);
  // One record per couple in key order, with no occurrence counted.
  TypeNumerosEtDomaines NumerosEtDomaines() const;
};

using TAssociationCardinalDomaine = TMembreAssociation<"TAssociationCardinalDomaine", TAssociationCardinalDomaine_BASE>;

// Always used without the reverse lookup: week domains have no value order here.
using MappingCardinalDomaine = TypeMapping<Cardinal, TypeDomaine, TOrdreMapping<Cardinal>, void>;

extern template class TAssociationGenerique<Cardinal, TypeDomaine>;
extern template class TypeMapping<Cardinal, TypeDomaine, TOrdreMapping<Cardinal>, void>;
