#include "invocation/basefile/InstanciateurBase.h"

#include "invocation/basefile/ContexteSerialisationNetBase.h"

TCustomInstanciateurBase::TCustomInstanciateurBase(Boolean AEnregistrerServices)
  : TObjetInterfacable(true), FEnregistrerServices(AEnregistrerServices)
{
}

Boolean TCustomInstanciateurBase::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IPersonnalisationNetBase, IInstanciateurBase>(this, iid, objet) ||
         inherited::TrouverInterface(iid, objet);
}

Intf<IContexteSerialisation> TCustomInstanciateurBase::CreerContexteSerialisation(ISupportNetFormatter* ANetBase,
                                                                                  TBaseXi* ABaseXi)
{
  return Intf<IContexteSerialisation>(Creer<TContexteSerialisationNetBase>(ANetBase, ABaseXi));
}

void TCustomInstanciateurBase::ApresChargement(const Intf<INetBaseInstanciee>& ANetBase)
{
  if (ANetBase && ANetBase->GetRang() == 0)
    Publier(ANetBase);
}

void TCustomInstanciateurBase::AvantDechargement(const Intf<INetBaseInstanciee>& ANetBase)
{
  if (ANetBase && ANetBase.Get() == FBasePubliee)
    Publier(nullptr);
}

void TCustomInstanciateurBase::Publier(const Intf<INetBaseInstanciee>& ANetBase)
{
  if (ANetBase.Get() == FBasePubliee)
    return;
  if (FBasePubliee && ANetBase)
    throw EInvalidOperation(RS_DejaUneBasePubliee);
  if (Intf<IInterlocuteur> interlocuteur = GetInterlocuteur())
  {
    Intf<IInterlocuteurAvecContexte> avecContexte = interlocuteur.Query<IInterlocuteurAvecContexte>();
    if (ANetBase)
    {
      if (FEnregistrerServices)
        interlocuteur->AjouterListeProxies(ANetBase->GetListeProxies());
      if (avecContexte)
        avecContexte->SetContexteSerialisation(ANetBase->GetContexteSerialisation());
    }
    else
    {
      if (FEnregistrerServices)
        interlocuteur->RetirerListeProxies(FBasePubliee->GetListeProxies());
      if (avecContexte)
        avecContexte->SetContexteSerialisation(nullptr);
    }
  }
  FBasePubliee = ANetBase.Get();
}
