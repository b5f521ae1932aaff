// Serialisation contexts: serialised data names the objects it refers to (a
// command names its data section, an article parameter its table
// serialiser), and a reader resolves those names through the context set on
// its formatter. A plain context holds named objects and named interfaces;
// the context of a base answers the names of the base's data sections first.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/serialisation/Serialisation.h"

#include <unordered_map>

XI_DECLARER_RS(RS_ContexteSerialisationAbsent, u"Aucun contexte de sérialisation pour résoudre les noms lus");
XI_DECLARER_RS(RS_NomContexteInconnu_S, u"Le nom \"%s\" est inconnu du contexte de sérialisation");

class TContexteSerialisation : public TObjetInterfacable, public virtual IContexteSerialisationNomme
{
  XI_DECLARER_CLASSE(TContexteSerialisation, TObjetInterfacable)

  // Lives as long as its references.
  TContexteSerialisation() : TObjetInterfacable(true) {}

  TObject* GetObjetNomme(StringView ANom) override;
  void SetObjetNomme(StringView ANom, TObject* AObjet) override;
  Intf<IInterface> GetInterfaceNommee(StringView ANom) override;
  void SetInterfaceNommee(StringView ANom, const Intf<IInterface>& AInterface) override;
  TObject* ChercherObjetNomme(StringView ANom) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  std::unordered_map<String, TObject*> FObjets;
  std::unordered_map<String, Intf<IInterface>> FInterfaces;
};

// The named-object context of a formatter; raises when the formatter has
// none that resolves names.
Intf<IContexteSerialisationNomme> ContexteNommeDe(const Intf<IFormatter>& AFormatter);
