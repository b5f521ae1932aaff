// The serialisation context of a base: the names of the base's data
// sections come first, then the objects registered, among which "NetBase"
// (the base file object) and "BaseXi" (its base of tables).
#pragma once

#include "engine/base/BaseXi.h"
#include "invocation/basefile/ContexteSerialisation.h"
#include "invocation/basefile/NetFormatter.h"

class TContexteSerialisationNetBase : public TContexteSerialisation
{
  XI_DECLARER_CLASSE(TContexteSerialisationNetBase, TContexteSerialisation)

  // Neither is owned nor counted: the base owns its context.
  TContexteSerialisationNetBase(ISupportNetFormatter* ANetBase, TBaseXi* ABaseXi);

  TObject* GetObjetNomme(StringView ANom) override;
  TObject* ChercherObjetNomme(StringView ANom) override;

  ISupportNetFormatter* NetBase() const { return FNetBase; }

private:
  ISupportNetFormatter* FNetBase;
};

// The base of tables a reader's context names "BaseXi"; nil when the
// formatter has no such context or the name holds something else.
TBaseXi* BaseXiDuContexte(const Intf<IFormatter>& AFormatter);
