// The base's section "NOTIFICATIONS": it carries no data of its own and
// delivers the notification commands ("NO") it is given to the subscribers
// of the receiving base. A base without a multicast manager (a base on disk
// with nobody listening) delivers them to nobody.
#pragma once

#include "invocation/basefile/ContexteSerialisation.h"
#include "invocation/basefile/CustomNetDonnee.h"

XI_DECLARER_RS(RS_CommandeNonNotification_S,
               u"La section NOTIFICATIONS ne peut pas appliquer une commande de la classe %s");

inline constexpr const Char* cNomDonneeNotifications = u"NOTIFICATIONS";

class TNetDonneeNotification : public TCustomNetDonnee
{
  XI_DECLARER_CLASSE(TNetDonneeNotification, TCustomNetDonnee)

  // AInvocateurs and AContexte are the receiving base's; AInvocateurs is
  // not owned and may be nil.
  TNetDonneeNotification(const Intf<IInfosNetBase>& ABase, TGestionnaireInvocateursMultiplesCS* AInvocateurs,
                         Intf<IContexteSerialisation> AContexte);

  void LireEntete(const Intf<IFormatter>&, Intf<IErreur>& AErreur) override { AErreur = nullptr; }
  void LireDonneesNet(const Intf<IFormatter>&, Intf<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireEntete(const Intf<IFormatter>&, Intf<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireDonneesNet(const Intf<IFormatter>&, Intf<IErreur>& AErreur) override { AErreur = nullptr; }
  // A command of another class is an error of the command, never applied.
  void AppliquerCommande(TCommandeModification* ACommande, Intf<IErreur>& AErreur) override;

private:
  TGestionnaireInvocateursMultiplesCS* FInvocateurs;
  Intf<IContexteSerialisation> FContexte;
};
