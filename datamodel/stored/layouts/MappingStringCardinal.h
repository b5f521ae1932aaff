// A sorted association of texts to numbers with unique keys, for the
// readers that match older labels: look-up by key, optionally by value, and
// walks over keys or values in either order. A value type: copies share
// their arrays until one of them changes, and a walk keeps the arrays it
// started on, so a change made during a walk never reaches it.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"

#include <memory>
#include <vector>

XI_DECLARER_RS(RS_MappingSansLookupInverse, u"Association sans recherche par valeur : ordre des valeurs indisponible");
XI_DECLARER_RS(RS_MappingPositionHorsLimites_D, u"Association : position %d hors limites");

struct TypeAssocStringCardinal
{
  String Cle;
  Cardinal Valeur = 0;
};

// A walk over one index of a mapping: MoveNext then Current, or a range
// for.
class TIterateurMapping
{
public:
  using TAssocs = std::shared_ptr<const std::vector<TypeAssocStringCardinal>>;
  using TIndex = std::shared_ptr<const std::vector<Integer>>;

  TIterateurMapping(TAssocs AAssocs, TIndex AIndex, Integer ALimite, Boolean AInverse);

  Boolean MoveNext();

protected:
  const TypeAssocStringCardinal& Assoc() const;

private:
  TAssocs FAssocs;
  TIndex FIndex;
  // The position before the first step: -1 forwards, ALimite backwards.
  Integer FPosition;
  Integer FLimite;
  Boolean FInverse;
};

// Range-for support over an iterator whose Current gives V.
template <class I, class V>
class TParcoursMapping
{
public:
  explicit TParcoursMapping(I AIterateur) : FIterateur(std::move(AIterateur)) { FFini = !FIterateur.MoveNext(); }
  V operator*() const { return FIterateur.Current(); }
  TParcoursMapping& operator++()
  {
    FFini = !FIterateur.MoveNext();
    return *this;
  }
  bool operator!=(std::nullptr_t) const { return !FFini; }

private:
  I FIterateur;
  Boolean FFini;
};

class TIterateurMappingClef : public TIterateurMapping
{
public:
  using TIterateurMapping::TIterateurMapping;
  const String& Current() const { return Assoc().Cle; }
  TIterateurMappingClef& GetEnumerator() { return *this; }
  TParcoursMapping<TIterateurMappingClef, String> begin() const
  {
    return TParcoursMapping<TIterateurMappingClef, String>(*this);
  }
  std::nullptr_t end() const { return nullptr; }
};

class TIterateurMappingValeur : public TIterateurMapping
{
public:
  using TIterateurMapping::TIterateurMapping;
  Cardinal Current() const { return Assoc().Valeur; }
  TIterateurMappingValeur& GetEnumerator() { return *this; }
  TParcoursMapping<TIterateurMappingValeur, Cardinal> begin() const
  {
    return TParcoursMapping<TIterateurMappingValeur, Cardinal>(*this);
  }
  std::nullptr_t end() const { return nullptr; }
};

class TypeMappingStringCardinal
{
public:
  // Sets the reverse look-up and empties the mapping.
  void Init(Boolean AAvecLookupInverse);
  // The slots are kept for reuse.
  void Clear();
  void Assign(const TypeMappingStringCardinal& ASource) { *this = ASource; }

  void SetValue(const String& ACle, Cardinal AValeur);
  // 0 when the key is absent.
  Cardinal GetValue(StringView ACle) const;
  Boolean TryGetValue(StringView ACle, Cardinal& AValeur) const;
  void DelKey(StringView ACle);
  Boolean HasKey(StringView ACle) const { return IndexOf(ACle) >= 0; }
  // The key's position in key order; -1 when absent.
  Integer IndexOf(StringView ACle) const;

  // False without the reverse look-up.
  Boolean HasValue(Cardinal AValeur) const;
  // The smallest key holding the value.
  Boolean HasValue(Cardinal AValeur, String& ACle) const;

  Integer Count() const { return FNbAssocsIndexees; }
  Boolean AvecLookupInverse() const { return FAvecLookupInverse; }
  // The slots ever used (live or freed).
  Integer NombreEmplacements() const { return FNbEmplacements; }
  // At a position of key order, or of value order (which needs the reverse
  // look-up: EInvalidOperation without it); ERangeError outside.
  const String& KeyOfIndex(Integer APosition, Boolean AParValeur = false) const;
  Cardinal ValueOfIndex(Integer APosition, Boolean AParValeur = false) const;

  // Value order only with the reverse look-up; key order otherwise.
  TIterateurMappingClef Keys(Boolean ATriParValeur = false, Boolean AReverse = false) const;
  TIterateurMappingValeur Values(Boolean ATriParValeur = false, Boolean AReverse = false) const;

private:
  using TAssocs = std::vector<TypeAssocStringCardinal>;
  using TIndex = std::vector<Integer>;

  // The binary search of a key in IndexParCle: found, else the position to
  // insert at.
  Boolean ChercherCle(StringView ACle, Integer& APosition) const;
  // The first position of (value, key) or after it in IndexParValeur.
  Integer PositionValeur(Cardinal AValeur, StringView ACle) const;
  const TypeAssocStringCardinal& AssocA(Integer APosition, Boolean AParValeur) const;

  // Each array is copied before a change when another copy shares it.
  TAssocs& AssocsModifiables();
  TIndex& IndexModifiable(std::shared_ptr<const TIndex>& AIndex);
  static void Agrandir(TIndex& AIndex, Integer ANombre);

  std::shared_ptr<const TAssocs> FAssocs = std::make_shared<const TAssocs>();
  std::shared_ptr<const TIndex> FLibres = std::make_shared<const TIndex>();
  std::shared_ptr<const TIndex> FIndexParCle = std::make_shared<const TIndex>();
  std::shared_ptr<const TIndex> FIndexParValeur = std::make_shared<const TIndex>();
  Integer FNbLibres = 0;
  Integer FNbEmplacements = 0;
  Integer FNbAssocsIndexees = 0;
  Boolean FAvecLookupInverse = false;
};
