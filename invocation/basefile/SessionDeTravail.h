// The work session of a base as the table serialisers see it: they start
// it after each change they make. The base on disk implements it.
#pragma once

#include "foundation/runtime/Interface.h"

struct ISessionDeTravail : virtual IInterface
{
  static constexpr TGUID IID = "{6F1C3A52-8D47-4B0E-A9E2-3B5D7C18F406}"_guid;

  // When open: closes and fires the change event.
  virtual void TerminerSession() = 0;
  // When closed and allowed: opens and fires the change event.
  virtual void DebuterSession() = 0;
  virtual Boolean SessionOuverte() = 0;

protected:
  ~ISessionDeTravail() = default;
};
