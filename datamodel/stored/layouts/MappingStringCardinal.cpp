#include "datamodel/stored/layouts/MappingStringCardinal.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

#include <algorithm>

namespace {
// The arrays grow by this many elements at a time.
constexpr Integer cPasMapping = 10;

// Ordinal: UTF-16 code units, case counts.
Integer ComparerClesMapping(StringView A, StringView B)
{
  const int r = A.compare(B);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

Integer ComparerValeursMapping(const TypeAssocStringCardinal& A, Cardinal AValeur, StringView ACle)
{
  if (A.Valeur != AValeur)
    return A.Valeur < AValeur ? -1 : 1;
  return ComparerClesMapping(A.Cle, ACle);
}
} // namespace

// --- Walks ---

TIterateurMapping::TIterateurMapping(TAssocs AAssocs, TIndex AIndex, Integer ALimite, Boolean AInverse)
  : FAssocs(std::move(AAssocs)), FIndex(std::move(AIndex)), FPosition(AInverse ? ALimite : -1), FLimite(ALimite),
    FInverse(AInverse)
{
}

Boolean TIterateurMapping::MoveNext()
{
  if (FInverse)
  {
    if (FPosition <= 0)
      return false;
    --FPosition;
    return true;
  }
  if (FPosition + 1 >= FLimite)
    return false;
  ++FPosition;
  return true;
}

const TypeAssocStringCardinal& TIterateurMapping::Assoc() const
{
  if (FPosition < 0 || FPosition >= FLimite)
    throw ERangeError(Format(RS_MappingPositionHorsLimites_D, {FPosition}));
  return (*FAssocs)[static_cast<std::size_t>((*FIndex)[static_cast<std::size_t>(FPosition)])];
}

// --- The mapping ---

void TypeMappingStringCardinal::Init(Boolean AAvecLookupInverse)
{
  FAvecLookupInverse = AAvecLookupInverse;
  Clear();
}

void TypeMappingStringCardinal::Clear()
{
  FNbLibres = 0;
  FNbEmplacements = 0;
  FNbAssocsIndexees = 0;
}

TypeMappingStringCardinal::TAssocs& TypeMappingStringCardinal::AssocsModifiables()
{
  if (FAssocs.use_count() > 1)
    FAssocs = std::make_shared<const TAssocs>(*FAssocs);
  return const_cast<TAssocs&>(*FAssocs);
}

TypeMappingStringCardinal::TIndex& TypeMappingStringCardinal::IndexModifiable(std::shared_ptr<const TIndex>& AIndex)
{
  if (AIndex.use_count() > 1)
    AIndex = std::make_shared<const TIndex>(*AIndex);
  return const_cast<TIndex&>(*AIndex);
}

void TypeMappingStringCardinal::Agrandir(TIndex& AIndex, Integer ANombre)
{
  if (static_cast<Integer>(AIndex.size()) < ANombre)
    AIndex.resize(AIndex.size() + cPasMapping);
}

Boolean TypeMappingStringCardinal::ChercherCle(StringView ACle, Integer& APosition) const
{
  Integer bas = 0;
  Integer haut = FNbAssocsIndexees - 1;
  while (bas <= haut)
  {
    const Integer milieu = (bas + haut) / 2;
    const auto& a = (*FAssocs)[static_cast<std::size_t>((*FIndexParCle)[static_cast<std::size_t>(milieu)])];
    const Integer c = ComparerClesMapping(a.Cle, ACle);
    if (c == 0)
    {
      APosition = milieu;
      return true;
    }
    if (c < 0)
      bas = milieu + 1;
    else
      haut = milieu - 1;
  }
  APosition = bas;
  return false;
}

Integer TypeMappingStringCardinal::PositionValeur(Cardinal AValeur, StringView ACle) const
{
  // The leftmost position not below (value, key): the first of equal values.
  Integer bas = 0;
  Integer haut = FNbAssocsIndexees;
  while (bas < haut)
  {
    const Integer milieu = (bas + haut) / 2;
    const auto& a = (*FAssocs)[static_cast<std::size_t>((*FIndexParValeur)[static_cast<std::size_t>(milieu)])];
    if (ComparerValeursMapping(a, AValeur, ACle) < 0)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return bas;
}

void TypeMappingStringCardinal::SetValue(const String& ACle, Cardinal AValeur)
{
  Integer position = 0;
  if (ChercherCle(ACle, position))
  {
    const Integer emplacement = (*FIndexParCle)[static_cast<std::size_t>(position)];
    TypeAssocStringCardinal& a = AssocsModifiables()[static_cast<std::size_t>(emplacement)];
    if (a.Valeur == AValeur)
      return;
    if (FAvecLookupInverse)
    {
      // Out of the value order, then back in at its new place.
      TIndex& parValeur = IndexModifiable(FIndexParValeur);
      const Integer ancienne = PositionValeur(a.Valeur, a.Cle);
      std::copy(parValeur.begin() + ancienne + 1, parValeur.begin() + FNbAssocsIndexees, parValeur.begin() + ancienne);
      --FNbAssocsIndexees;
      a.Valeur = AValeur;
      const Integer nouvelle = PositionValeur(AValeur, ACle);
      std::copy_backward(parValeur.begin() + nouvelle, parValeur.begin() + FNbAssocsIndexees,
                         parValeur.begin() + FNbAssocsIndexees + 1);
      parValeur[static_cast<std::size_t>(nouvelle)] = emplacement;
      ++FNbAssocsIndexees;
    }
    else
      a.Valeur = AValeur;
    return;
  }

  // A freed slot first, last freed first; else the next one.
  Integer emplacement;
  if (FNbLibres > 0)
    emplacement = (*FLibres)[static_cast<std::size_t>(--FNbLibres)];
  else
  {
    emplacement = FNbEmplacements++;
    TAssocs& assocs = AssocsModifiables();
    if (static_cast<Integer>(assocs.size()) < FNbEmplacements)
      assocs.resize(assocs.size() + cPasMapping);
  }
  TypeAssocStringCardinal& a = AssocsModifiables()[static_cast<std::size_t>(emplacement)];
  a.Cle = ACle;
  a.Valeur = AValeur;

  TIndex& parCle = IndexModifiable(FIndexParCle);
  Agrandir(parCle, FNbAssocsIndexees + 1);
  std::copy_backward(parCle.begin() + position, parCle.begin() + FNbAssocsIndexees,
                     parCle.begin() + FNbAssocsIndexees + 1);
  parCle[static_cast<std::size_t>(position)] = emplacement;
  if (FAvecLookupInverse)
  {
    const Integer pv = PositionValeur(AValeur, ACle);
    TIndex& parValeur = IndexModifiable(FIndexParValeur);
    Agrandir(parValeur, FNbAssocsIndexees + 1);
    std::copy_backward(parValeur.begin() + pv, parValeur.begin() + FNbAssocsIndexees,
                       parValeur.begin() + FNbAssocsIndexees + 1);
    parValeur[static_cast<std::size_t>(pv)] = emplacement;
  }
  ++FNbAssocsIndexees;
}

Cardinal TypeMappingStringCardinal::GetValue(StringView ACle) const
{
  Cardinal valeur = 0;
  return TryGetValue(ACle, valeur) ? valeur : 0;
}

Boolean TypeMappingStringCardinal::TryGetValue(StringView ACle, Cardinal& AValeur) const
{
  Integer position = 0;
  if (!ChercherCle(ACle, position))
    return false;
  AValeur = AssocA(position, false).Valeur;
  return true;
}

void TypeMappingStringCardinal::DelKey(StringView ACle)
{
  Integer position = 0;
  if (!ChercherCle(ACle, position))
    return;
  const Integer emplacement = (*FIndexParCle)[static_cast<std::size_t>(position)];
  if (FAvecLookupInverse)
  {
    const auto& a = (*FAssocs)[static_cast<std::size_t>(emplacement)];
    const Integer pv = PositionValeur(a.Valeur, a.Cle);
    TIndex& parValeur = IndexModifiable(FIndexParValeur);
    std::copy(parValeur.begin() + pv + 1, parValeur.begin() + FNbAssocsIndexees, parValeur.begin() + pv);
  }
  TIndex& parCle = IndexModifiable(FIndexParCle);
  std::copy(parCle.begin() + position + 1, parCle.begin() + FNbAssocsIndexees, parCle.begin() + position);
  --FNbAssocsIndexees;

  TypeAssocStringCardinal& a = AssocsModifiables()[static_cast<std::size_t>(emplacement)];
  a.Cle.clear();
  a.Valeur = 0;
  TIndex& libres = IndexModifiable(FLibres);
  Agrandir(libres, FNbLibres + 1);
  libres[static_cast<std::size_t>(FNbLibres++)] = emplacement;
}

Integer TypeMappingStringCardinal::IndexOf(StringView ACle) const
{
  Integer position = 0;
  return ChercherCle(ACle, position) ? position : -1;
}

Boolean TypeMappingStringCardinal::HasValue(Cardinal AValeur) const
{
  String cle;
  return HasValue(AValeur, cle);
}

Boolean TypeMappingStringCardinal::HasValue(Cardinal AValeur, String& ACle) const
{
  if (!FAvecLookupInverse)
    return false;
  const Integer position = PositionValeur(AValeur, u"");
  if (position >= FNbAssocsIndexees)
    return false;
  const TypeAssocStringCardinal& a = AssocA(position, true);
  if (a.Valeur != AValeur)
    return false;
  ACle = a.Cle;
  return true;
}

const TypeAssocStringCardinal& TypeMappingStringCardinal::AssocA(Integer APosition, Boolean AParValeur) const
{
  if (AParValeur && !FAvecLookupInverse)
    throw EInvalidOperation(RS_MappingSansLookupInverse);
  if (APosition < 0 || APosition >= FNbAssocsIndexees)
    throw ERangeError(Format(RS_MappingPositionHorsLimites_D, {APosition}));
  const TIndex& index = AParValeur ? *FIndexParValeur : *FIndexParCle;
  return (*FAssocs)[static_cast<std::size_t>(index[static_cast<std::size_t>(APosition)])];
}

const String& TypeMappingStringCardinal::KeyOfIndex(Integer APosition, Boolean AParValeur) const
{
  return AssocA(APosition, AParValeur).Cle;
}

Cardinal TypeMappingStringCardinal::ValueOfIndex(Integer APosition, Boolean AParValeur) const
{
  return AssocA(APosition, AParValeur).Valeur;
}

TIterateurMappingClef TypeMappingStringCardinal::Keys(Boolean ATriParValeur, Boolean AReverse) const
{
  const Boolean parValeur = ATriParValeur && FAvecLookupInverse;
  return TIterateurMappingClef(FAssocs, parValeur ? FIndexParValeur : FIndexParCle, FNbAssocsIndexees, AReverse);
}

TIterateurMappingValeur TypeMappingStringCardinal::Values(Boolean ATriParValeur, Boolean AReverse) const
{
  const Boolean parValeur = ATriParValeur && FAvecLookupInverse;
  return TIterateurMappingValeur(FAssocs, parValeur ? FIndexParValeur : FIndexParCle, FNbAssocsIndexees, AReverse);
}
