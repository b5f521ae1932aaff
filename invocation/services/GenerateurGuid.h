// New GUIDs in the three forms the program needs.
#pragma once

#include "foundation/runtime/Guid.h"
#include "foundation/runtime/ObjetInterfacable.h"

class TKwFactoryGUID : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TKwFactoryGUID, TClasseNonInstanciable)

  // From the system's random source; its failure raises EOSError.
  static void CreateTGUID(TGUID& AGuid);
  // The braced registry text: 38 characters, upper-case digits.
  static void CreateGUID(String& ATexte);
  // 32 upper-case digits, two per byte of the memory image, in memory order.
  static void CreateGUIDHexa(String& ATexte);
  static String TexteHexa(const TGUID& AGuid);
};
