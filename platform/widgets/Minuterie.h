// A timer component: calls OnTimer every Interval milliseconds while
// enabled, on the main thread.
#pragma once

#include "platform/widgets/Composant.h"

#include <memory>

struct TMinuterieInterne;

class TTimer : public TComponent
{
  XI_DECLARER_CLASSE(TTimer, TComponent)

  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  Cardinal Interval() const { return FInterval; }
  void SetInterval(Cardinal AValue);
  Boolean Enabled() const { return FEnabled; }
  void SetEnabled(Boolean AValue);

  TNotifyEvent OnTimer;

private:
  void Appliquer();
  std::unique_ptr<TMinuterieInterne> FInterne;
  Cardinal FInterval = 1000;
  Boolean FEnabled = true;
};
