#include "engine/ParametresBase.h"

#include "foundation/Type_PublishSubscribeStd.h"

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
