// What one course brings to a violation: the weeks and the quantity, and
// the accomplice course it comes through, if any.
#pragma once

#include "datamodel/scheduling/QuantiteViolation.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/Types.h"
#include "foundation/serialisation/Serialisation.h"
#include "foundation/time/Domaine.h"

struct TypeContributionViolation
{
  // The slave course placed with the course; 0 when none.
  Cardinal FNumeroCompliceEsclave = 0;
  // The accomplice's father, or the accomplice when it is no son; 0 without
  // accomplice.
  Cardinal FNumeroPereDeCompliceEsclave = 0;
  TypeDomaine FDomaineContribue;
  TypeQuantiteViolation FQuantiteContribuee;

  // A contribution travels with its relation's fields, never on its own:
  // nothing is written or read.
  void Serialiser(const Intf<IFormatterTypesSimples>&) const {}
  void Deserialiser(const Intf<IFormatterTypesSimples>&) {}
};

const TDescriptionRecord& DecrireRecord(const TypeContributionViolation*);
