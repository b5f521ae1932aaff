// What the list of open bases asks of a base beyond its base object.
#pragma once

#include "invocation/basedisk/NetSessionDeTravail.h"

// A base without it has no work session, and shows its file name.
struct INetBaseListee : virtual IInterface
{
  static constexpr TGUID IID = "{3A8E5D71-94C2-4B6F-A0D3-C17B2E9F4856}"_guid;

  // Nil when the base has none.
  virtual Intf<ISessionDeTravail> GetSessionDeTravail() = 0;
  // Empty when the base has none.
  virtual String GetNomAffiche() = 0;

protected:
  ~INetBaseListee() = default;
};
