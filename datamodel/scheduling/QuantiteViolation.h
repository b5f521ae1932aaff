// How much a constraint is exceeded: 21 bytes read in one of five ways, the
// violation's diagnostic telling which. The bytes a reading does not cover
// travel unchanged.
#pragma once

#include "datamodel/scheduling/IdentiteViolation.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/containers/LongSet.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/Types.h"
#include "foundation/serialisation/Serialisation.h"

struct TypeNbCoursDemiJours
{
  ShortInt TotalMatin = 0;
  ShortInt TotalMidi = 0;
  ShortInt TotalSoir = 0;
};

struct TypeNbCoursLimitesAuPlus
{
  ShortInt TotalAuPlusTot = 0;
  ShortInt TotalAuPlusTard = 0;
};

struct TypeQuantiteViolation
{
  static constexpr Integer cTaille = 21;

  Byte FOctets[cTaille] = {};

  ShortInt Places() const { return static_cast<ShortInt>(FOctets[0]); }
  void SetPlaces(ShortInt AValeur) { FOctets[0] = static_cast<Byte>(AValeur); }
  ShortInt Couples() const { return Places(); }
  void SetCouples(ShortInt AValeur) { SetPlaces(AValeur); }
  // Day d in bytes 3d to 3d + 2; a day outside 0 to 6 raises ERangeError.
  TypeNbCoursDemiJours DemiJours(TypeJourViole AJour) const;
  void SetDemiJours(TypeJourViole AJour, const TypeNbCoursDemiJours& AValeur);
  // Bytes 0 to 3, least significant first.
  BitSet ServicesOqp() const;
  void SetServicesOqp(const BitSet& AValeur);
  // Day d in bytes 2d and 2d + 1.
  TypeNbCoursLimitesAuPlus LimitesAuPlus(TypeJourViole AJour) const;
  void SetLimitesAuPlus(TypeJourViole AJour, const TypeNbCoursLimitesAuPlus& AValeur);

  // The 21 bytes as one block; a short read raises EReadError and leaves the
  // value as it was.
  void Serialiser(const Intf<IFormatterTypesSimples>& AFormatter) const;
  void Deserialiser(const Intf<IFormatterTypesSimples>& AFormatter);

  friend bool operator==(const TypeQuantiteViolation& A, const TypeQuantiteViolation& B);
};

const TDescriptionRecord& DecrireRecord(const TypeQuantiteViolation*);
