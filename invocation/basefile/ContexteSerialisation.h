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

// The named objects of a context. Names are compared exactly (case counts).
struct IContexteSerialisationNomme : virtual IContexteSerialisation
{
  static constexpr TGUID IID = "{3F0D8C62-9B4E-4E27-A1D5-6C2B7E9F0A13}"_guid;

  // A name that is not registered raises EListError.
  virtual TObject* GetObjetNomme(StringView ANom) = 0;
  // Registers or replaces (not owned); nil removes the name.
  virtual void SetObjetNomme(StringView ANom, TObject* AObjet) = 0;
  // A name that is not registered raises EListError.
  virtual Intf<IInterface> GetInterfaceNommee(StringView ANom) = 0;
  // Registers or replaces (counted); nil removes the name.
  virtual void SetInterfaceNommee(StringView ANom, const Intf<IInterface>& AInterface) = 0;
  // The same lookup as GetObjetNomme, answering nil instead of raising.
  virtual TObject* ChercherObjetNomme(StringView ANom) = 0;

protected:
  ~IContexteSerialisationNomme() = default;
};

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
