#include "engine/base/ParametresBase.h"

#include "foundation/runtime/Type_PublishSubscribeStd.h"

void TPublisherParametresBase::InhiberEvenementsBase()
{
  inherited::InhiberEvenementsBase();
  ActivationEvenement({cEvtParamBase}, false);
}

void TPublisherParametresBase::DesinhiberEvenementsBase()
{
  ActivationEvenement({cEvtParamBase}, true);
  inherited::DesinhiberEvenementsBase();
}
