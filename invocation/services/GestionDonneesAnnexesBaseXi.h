// The annex data of the calls made on a base: the client asks the server to
// run a call in a simulated transaction when it simulates itself; the
// server opens the call's transaction from them and closes it afterwards.
#pragma once

#include "invocation/services/ProxyServiceInvocable.h"

XI_DECLARER_RS(RS_DonneesAnnexesInconnues, u"Le serveur a reçu des données dans un format inconnu");

// The 10 bytes "SIMULATION".
const TypeOctets& DonneesAnnexesSimulation();

class TGestionDonneesAnnexesBaseXi : public TObjetSerialisable, public virtual IGestionDonneesAnnexes
{
  XI_DECLARER_CLASSE_SERIALISABLE(TGestionDonneesAnnexesBaseXi, TObjetSerialisable)

  // Always counted, also when a reader makes one.
  explicit TGestionDonneesAnnexesBaseXi(Boolean = true) : TObjetSerialisable(true) {}

  // The base is not owned and not written with the object.
  void SetBase(TBaseXi* ABase) { FBase = ABase; }
  TBaseXi* Base() const { return FBase; }

  // Read on the client: the base is the one the reader's context names
  // "BaseXi" (none when the context names none).
  void Deserialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) override;

  // "SIMULATION" while the base simulates, else nothing.
  void GetDonneesAnnexes(TypeOctets& ADonnees) override;
  // The call's transaction, simulated for "SIMULATION"; anything else but
  // nothing is refused before the call runs.
  void OuvrirDonneesAnnexes(const TypeOctets& ADonnees, Intf<IInterface>& APoignee) override;
  // Committed only after a success outside a simulation.
  void FermerDonneesAnnexes(const Intf<IInterface>& APoignee, Boolean ASucces) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  TBaseXi& BaseVerifiee() const;

  TBaseXi* FBase = nullptr;
};
