#include "foundation/containers/TableauIndices.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_set>

TTableauIndices::TTableauIndices(Integer AIncrement) : TObjetSerialisable(false), FIncrement(AIncrement)
{
  if (AIncrement < 1)
    throw EArgumentException(Format(RS_IncrementTableauIndicesIncorrect_D, {AIncrement}));
}

TTableauIndices::~TTableauIndices()
{
  std::free(FElements);
}

void TTableauIndices::Reallouer(Integer ACapacite)
{
  if (ACapacite <= 0)
  {
    std::free(FElements);
    FElements = nullptr;
    FCapacite = 0;
    return;
  }
  void* bloc = std::realloc(FElements, static_cast<std::size_t>(ACapacite) * sizeof(Cardinal));
  if (!bloc)
    throw std::bad_alloc();
  FElements = static_cast<Cardinal*>(bloc);
  if (ACapacite > FCapacite)
    std::memset(FElements + FCapacite, 0, static_cast<std::size_t>(ACapacite - FCapacite) * sizeof(Cardinal));
  FCapacite = ACapacite;
}

void TTableauIndices::Reserver(Integer ANombre)
{
  const Int64 besoin = Int64(FNombre) + ANombre;
  if (besoin <= FCapacite)
    return;
  const Int64 increments = (besoin - FCapacite + FIncrement - 1) / FIncrement;
  const Int64 capacite = FCapacite + increments * FIncrement;
  if (capacite > INT32_MAX)
    throw std::bad_alloc();
  Reallouer(static_cast<Integer>(capacite));
}

void TTableauIndices::Vider()
{
  FNombre = 0;
  Reallouer(0);
}

void TTableauIndices::VerifierPosition0(Integer AIndex) const
{
  if (AIndex < 0 || AIndex >= FNombre)
    LeverErreurEtendue();
}

Cardinal TTableauIndices::GetElement0(Integer AIndex) const
{
  VerifierPosition0(AIndex);
  return FElements[AIndex];
}

void TTableauIndices::SupprimerElement0(Integer AIndex)
{
  SupprimerPosition(AIndex + 1);
}

Integer TTableauIndices::ChercherPosition(Cardinal X) const
{
  Integer bas = 0;
  Integer haut = FNombre + 1;
  while (haut > bas + 1)
  {
    const Integer milieu = bas + (haut - bas) / 2;
    const Cardinal e = FElements[milieu - 1];
    if (X <= e)
      haut = milieu;
    if (e <= X)
      bas = milieu;
  }
  return haut;
}

Boolean TTableauIndices::Trouver(Cardinal X, Integer& APosition) const
{
  if (FNombre == 0)
  {
    APosition = 1;
    return false;
  }
  APosition = ChercherPosition(X);
  return APosition <= FNombre && FElements[APosition - 1] == X;
}

Boolean TTableauIndices::Contient(Cardinal X) const
{
  Integer position;
  return Trouver(X, position);
}

Boolean TTableauIndices::ChercherLineaire(Cardinal X, Integer& APosition) const
{
  for (APosition = 1; APosition <= FNombre; ++APosition)
    if (FElements[APosition - 1] == X)
      return true;
  return false;
}

void TTableauIndices::InsererPosition(Integer APosition, Cardinal X)
{
  if (FNombre == FCapacite)
    Reserver(1);
  Cardinal* p = FElements + (APosition - 1);
  std::memmove(p + 1, p, static_cast<std::size_t>(FNombre - (APosition - 1)) * sizeof(Cardinal));
  *p = X;
  ++FNombre;
}

Boolean TTableauIndices::Ajouter(Cardinal X)
{
  Integer position;
  if (Trouver(X, position))
    return false;
  InsererPosition(position, X);
  return true;
}

void TTableauIndices::Ajouter(std::span<const Cardinal> AValeurs)
{
  for (Cardinal x : AValeurs)
    Ajouter(x);
}

Boolean TTableauIndices::AjouterEnFin(Cardinal X)
{
  InsererPosition(FNombre + 1, X);
  return true;
}

void TTableauIndices::SupprimerPosition(Integer APosition)
{
  VerifierPosition0(APosition - 1);
  Cardinal* p = FElements + (APosition - 1);
  std::memmove(p, p + 1, static_cast<std::size_t>(FNombre - APosition) * sizeof(Cardinal));
  --FNombre;
  if (FNombre == FCapacite - FIncrement)
    Reallouer(FCapacite - FIncrement);
  else
    FElements[FNombre] = 0;
}

Boolean TTableauIndices::Supprimer(Cardinal X)
{
  Integer position;
  if (!Trouver(X, position))
    return false;
  SupprimerPosition(position);
  return true;
}

void TTableauIndices::SupprimerDoublons()
{
  // The first occurrences, in order; the set only speeds up the search.
  std::vector<Cardinal> premiers;
  std::unordered_set<Cardinal> vus;
  for (Cardinal x : *this)
    if (vus.insert(x).second)
      premiers.push_back(x);
  Vider();
  for (Cardinal x : premiers)
    AjouterEnFin(x);
}

void TTableauIndices::Copier(const TTableauIndices& ASource)
{
  if (&ASource == this)
    return;
  Vider();
  Reallouer(ASource.FCapacite);
  if (ASource.FCapacite > 0)
    std::memcpy(FElements, ASource.FElements, static_cast<std::size_t>(ASource.FCapacite) * sizeof(Cardinal));
  FNombre = ASource.FNombre;
}

void TTableauIndices::AjouterTableau(const TTableauIndices& ASource)
{
  if (&ASource == this)
    return; // the union with itself changes nothing
  if (FCapacite == 0)
  {
    Copier(ASource);
    return;
  }
  Reserver(ASource.FNombre);
  Integer i = 1;
  Integer j = 1;
  while (j <= ASource.FNombre)
  {
    const Cardinal x = ASource.FElements[j - 1];
    while (i <= FNombre && x > FElements[i - 1])
      ++i;
    if (i <= FNombre && x == FElements[i - 1])
      ++j;
    else if (i <= FNombre)
    {
      InsererPosition(i, x);
      ++i;
      ++j;
    }
    else
    {
      // Past the end: the rest of the source in one block.
      const Integer reste = ASource.FNombre - j + 1;
      std::memcpy(FElements + FNombre, ASource.FElements + (j - 1), static_cast<std::size_t>(reste) * sizeof(Cardinal));
      FNombre += reste;
      break;
    }
  }
}

void TTableauIndices::AjouterTableauEnFin(const TTableauIndices& ASource)
{
  if (FCapacite == 0)
  {
    Copier(ASource);
    return;
  }
  const Integer nombre = ASource.FNombre;
  if (nombre == 0)
    return;
  Reserver(nombre);
  // ASource may be this very table: its elements are read after the move.
  std::memcpy(FElements + FNombre, ASource.FElements, static_cast<std::size_t>(nombre) * sizeof(Cardinal));
  FNombre += nombre;
}

void TTableauIndices::SupprimerTableau(const TTableauIndices& ASource)
{
  if (FNombre == 0)
    return;
  // A copy, should the source be this very table.
  const TCardinalDynArray valeurs = ASource.ToDynArray();
  for (Cardinal x : valeurs)
    Supprimer(x);
}

Boolean TTableauIndices::EstInclusDans(const TTableauIndices& AAutre) const
{
  for (Cardinal x : *this)
    if (!AAutre.Contient(x))
      return false;
  return true;
}

Boolean TTableauIndices::Intersecte(const TTableauIndices& AAutre) const
{
  const Cardinal* a = begin();
  const Cardinal* b = AAutre.begin();
  while (a != end() && b != AAutre.end())
  {
    if (*a < *b)
      ++a;
    else if (*b < *a)
      ++b;
    else
      return true;
  }
  return false;
}

Possede<TTableauIndices> TTableauIndices::Intersection(const TTableauIndices& AAutre) const
{
  Possede<TTableauIndices> resultat = CreerPossede<TTableauIndices>(AAutre.FIncrement);
  const Cardinal* a = begin();
  const Cardinal* b = AAutre.begin();
  while (a != end() && b != AAutre.end())
  {
    if (*a < *b)
      ++a;
    else if (*b < *a)
      ++b;
    else
    {
      resultat->AjouterEnFin(*a);
      ++a;
      ++b;
    }
  }
  return resultat;
}

TCardinalDynArray TTableauIndices::ToDynArray() const
{
  return TCardinalDynArray(begin(), end());
}

void TTableauIndices::Serialiser(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation)
{
  AFormatter->EcrireInteger(FNombre);
  for (Cardinal x : *this)
    AFormatter->EcrireCardinal(x);
}

void TTableauIndices::Deserialiser(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation)
{
  Vider();
  Integer nombre = 0;
  // A count that the bytes left cannot hold is a read failure: believed, it
  // would size the storage past what any stream holds.
  if (LireNombreElements(AFormatter, nombre) < 0)
    return; // the formatter reports its own failures
  // Whole increments, unless that passes the largest Integer.
  const Int64 arrondi = (Int64(nombre) + FIncrement - 1) / FIncrement * FIncrement;
  const Integer cible = arrondi > INT32_MAX ? nombre : static_cast<Integer>(arrondi);
  // The storage grows with what is actually read, so that a count that the
  // stream cannot back does not claim its whole block up front.
  constexpr Integer BlocLecture = 65536;
  while (FNombre < nombre)
  {
    if (FNombre == FCapacite)
      Reallouer(std::min<Int64>(cible, Int64(FCapacite) + BlocLecture));
    Cardinal x = 0;
    if (AFormatter->LireCardinal(x) < 0)
      return;
    FElements[FNombre++] = x;
  }
  if (FCapacite != cible)
    Reallouer(cible);
}

void TTableauIndices::DeclarerExtensions(const Intf<IMetaInfoClasse>& AMetaInfo)
{
  Intf<IInterfaceExtensible> extensible(AMetaInfo);
  extensible->AjouterExtension(IInstanciateur::IID, Intf<IAvecConteneur>(Creer<TInstanciateurTableauIndices>()));
}

Intf<IMetaInfoClasse> TTableauIndices::DeclarerMetaInfoClasse()
{
  TGardeRegistreMetaInfo garde;
  Intf<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(&InfoClasse);
  if (metaInfo && !metaInfo.Query<IInstanciateur>())
    DeclarerExtensions(metaInfo);
  return metaInfo;
}

Intf<IMetaInfoClasse> TTableauIndices::GetMetaInfoClasse()
{
  return DeclarerMetaInfoClasse();
}

TObject* TInstanciateurTableauIndices::Instancier()
{
  return Creer<TTableauIndices>(TTableauIndices::IncrementParDefaut);
}

void InitialiserTableauIndices()
{
  TTableauIndices::DeclarerMetaInfoClasse();
}
