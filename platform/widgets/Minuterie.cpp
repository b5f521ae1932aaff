#include "platform/widgets/Minuterie.h"

#include "platform/widgets/ControleInterne.h"

#include <QTimer>

struct TMinuterieInterne
{
  QTimer Minuterie;
};

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner)
{
  AssurerApplicationQt();
  FInterne = std::make_unique<TMinuterieInterne>();
  QObject::connect(&FInterne->Minuterie, &QTimer::timeout, [this] {
    if (OnTimer)
      OnTimer(this);
  });
  Appliquer();
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(Cardinal AValue)
{
  FInterval = AValue;
  Appliquer();
}

void TTimer::SetEnabled(Boolean AValue)
{
  FEnabled = AValue;
  Appliquer();
}

void TTimer::Appliquer()
{
  if (FEnabled && FInterval > 0)
    FInterne->Minuterie.start(static_cast<int>(FInterval));
  else
    FInterne->Minuterie.stop();
}
