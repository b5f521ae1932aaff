// The counters of identifiers per kind of data as they stood in the base a
// teacher-edition base was made from: name of the kind -> counter, kept in
// the order the names were first given.
#pragma once

#include "foundation/serialisation/ObjetSerialisable.h"

#include <utility>
#include <vector>

class TCompteurIdentBaseDOrigine : public TObjetSerialisable
{
  XI_DECLARER_CLASSE_SERIALISABLE(TCompteurIdentBaseDOrigine, TObjetSerialisable)

  explicit TCompteurIdentBaseDOrigine(Boolean ALibererSurZero = false) : TObjetSerialisable(ALibererSurZero) {}

  using TypeCompteurs = std::vector<std::pair<String, Cardinal>>;

  // 0 for a name the counter does not hold.
  Cardinal GetCompteurIdent(StringView ANomDonnee) const;
  // A new name goes last; a known one keeps its place.
  void SetCompteurIdent(const String& ANomDonnee, Cardinal AValeur);
  const TypeCompteurs& Compteurs() const { return FCompteurs; }
  void Vider() { FCompteurs.clear(); }

  // The inherited part, the count, then each name and its counter.
  void Serialiser(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Empties first; a short stream raises the formatter's error with the
  // entries read so far kept.
  void Deserialiser(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
  TypeCompteurs FCompteurs;
};
