#include "datamodel/stored/schoolbase/NetDonneeNotification.h"

#include "foundation/runtime/Format.h"
#include "invocation/basefile/GenresCommandesModification.h"

TNetDonneeNotification::TNetDonneeNotification(const Intf<IInfosNetBase>& ABase,
                                               TGestionnaireInvocateursMultiplesCS* AInvocateurs,
                                               Intf<IContexteSerialisation> AContexte)
  : TCustomNetDonnee(ABase, cNomDonneeNotifications, {}), FInvocateurs(AInvocateurs), FContexte(std::move(AContexte))
{
}

void TNetDonneeNotification::AppliquerCommande(TCommandeModification* ACommande, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  auto* notification = dynamic_cast<TCommandeNotification*>(ACommande);
  if (!notification)
  {
    AErreur = Intf<IErreur>(
      Creer<TErreur>(Format(RS_CommandeNonNotification_S, {ACommande ? ACommande->ClassName() : String(u"(nil)")})));
    return;
  }
  if (FInvocateurs)
    notification->Invoquer(*FInvocateurs, FContexte);
}
