// A memory stream that travels as a serialisable object (a parameter value,
// an annex of a call): its bytes and its position are written and read back.
#pragma once

#include "foundation/runtime/Flux.h"
#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/serialisation/Serialisation.h"

// Its interfaces are not counted: adding and releasing a reference do
// nothing, and its owner frees it.
class TFluxSerialisable : public TMemoryStream, public virtual IFSComplet, public virtual IAvecMetaInfoClasse
{
  XI_DECLARER_CLASSE(TFluxSerialisable, TMemoryStream)

  TFluxSerialisable() = default;

  HRESULT QueryInterface(const TGUID& iid, void** objet) override;
  Integer _AddRef() override { return 1; }
  Integer _Release() override { return 1; }

  // The whole stream through IBinaryFormatter (size, then the bytes from
  // the start), then the position as an Int64. The position is kept.
  void Serialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) override;
  // Adds the bytes read at the position, then moves to the position read.
  void Deserialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) override;

  virtual TypeConstructionSerialisable ConstructionVirtuelle() const
  {
    return {&InfoClasse, ConstructeurSerialisable<TFluxSerialisable>()};
  }
  // Attaches one TInstanciateurFluxSerialisable under IInstanciateur.
  static void DeclarerExtensions(TClass classe, TypeConstructeurSerialisable constructeur,
                                 const Intf<IMetaInfoClasse>& metaInfo);
  static Intf<IMetaInfoClasse> DeclarerMetaInfoClasseDe(TClass classe, TypeConstructeurSerialisable constructeur);
  static Intf<IMetaInfoClasse> DeclarerMetaInfoClasse()
  {
    return DeclarerMetaInfoClasseDe(&InfoClasse, ConstructeurSerialisable<TFluxSerialisable>());
  }

  Intf<IMetaInfoClasse> GetMetaInfoClasse() override;
};

class TInstanciateurFluxSerialisable : public TCustomInstanciateur
{
  XI_DECLARER_CLASSE(TInstanciateurFluxSerialisable, TCustomInstanciateur)

  TInstanciateurFluxSerialisable(TClass classe, TypeConstructeurSerialisable constructeur);

  TObject* Instancier() override;

private:
  TypeConstructeurSerialisable FConstructeur;
};
