// The loopback invoker: a call leaves through it as bytes and runs on the
// proxies of another list of this process, as the network invoker would run
// it on the server's. Errors and exceptions come back as they would over the
// network: a serialisable exception is written and read back with its
// class, any other becomes a serialisable exception with its message.
#pragma once

#include "invocation/services/ProxyServiceInvocable.h"

class TInvocateurServiceLocal : public TObjetInterfacable, public virtual IInvocateurService
{
  XI_DECLARER_CLASSE(TInvocateurServiceLocal, TObjetInterfacable)

  // The executing side's list (not owned: it must outlive the calls).
  explicit TInvocateurServiceLocal(TListeProxiesServicesInvocables* AListeDistante);

  void Invoquer(const TGUID& AGuidService, Integer AIndiceMethode, const TypeOctets& AParametres,
                Integer AAutorisationsSpeciales, Boolean AAsynchronePossible, TypeOctets& AResultat) override;

  // The calling side's annex data (nil: none).
  void SetGestionDonneesAnnexes(const Intf<IGestionDonneesAnnexes>& AGestion) { FGestionDonneesAnnexes = AGestion; }
  void SetContexteSerialisation(const Intf<IContexteSerialisation>& AContexte) { FContexte = AContexte; }

  Integer NombreAppels() const { return FNombreAppels; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  TListeProxiesServicesInvocables* FListeDistante;
  Intf<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
  Intf<IContexteSerialisation> FContexte;
  Integer FNombreAppels = 0;
};
