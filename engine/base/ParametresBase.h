// The parameter blocks of a base and the publisher of their events. A base
// owns the blocks it registers and gives each one its publisher; the events
// of the blocks live under the branch "PARAMBASE" (block class name, then
// operation, then parameter name), which the base's bulk operations switch
// off together with the standard base events.
#pragma once

#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Publisher.h"

class TPublisherParametresBase : public TPublisherStd
{
  XI_DECLARER_CLASSE(TPublisherParametresBase, TPublisherStd)

  void InhiberEvenementsBase() override;
  void DesinhiberEvenementsBase() override;

protected:
  TPublisherParametresBase() = default;
};

// A parameter block of a base: the base it is registered with sets its
// publisher, and frees it with itself.
class TParametresBase : public TObject
{
  XI_DECLARER_CLASSE(TParametresBase, TObject)

  TPublisherParametresBase* Publisher() const { return FPublisher; }
  void SetPublisher(TPublisherParametresBase* APublisher) { FPublisher = APublisher; }

protected:
  TParametresBase() = default;

private:
  // Not owned.
  TPublisherParametresBase* FPublisher = nullptr;
};
