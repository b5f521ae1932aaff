#include "foundation/serialisation/FluxSerialisable.h"

// --- TFluxSerialisable ---

HRESULT TFluxSerialisable::QueryInterface(const TGUID& iid, void** objet)
{
  *objet = nullptr;
  return OffrirInterfaces<IInterface, IFSComplet, IAvecMetaInfoClasse>(this, iid, objet) ? S_OK : E_NOINTERFACE;
}

void TFluxSerialisable::Serialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation)
{
  Intf<IBinaryFormatter> binaire = formatter.As<IBinaryFormatter>();
  const Int64 position = GetPosition();
  try
  {
    binaire->EcrireFlux(this);
  }
  catch (...)
  {
    SetPosition(position);
    throw;
  }
  SetPosition(position);
  formatter->EcrireInt64(position);
}

void TFluxSerialisable::Deserialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation)
{
  Intf<IBinaryFormatter> binaire = formatter.As<IBinaryFormatter>();
  binaire->LireFlux(this);
  Int64 position = 0;
  if (formatter->LireInt64(position) >= 0)
    SetPosition(position);
}

void TFluxSerialisable::DeclarerExtensions(TClass classe, TypeConstructeurSerialisable constructeur,
                                           const Intf<IMetaInfoClasse>& metaInfo)
{
  Intf<IInterfaceExtensible> extensible(metaInfo);
  extensible->AjouterExtension(IInstanciateur::IID,
                               Intf<IAvecConteneur>(Creer<TInstanciateurFluxSerialisable>(classe, constructeur)));
}

Intf<IMetaInfoClasse> TFluxSerialisable::DeclarerMetaInfoClasseDe(TClass classe,
                                                                  TypeConstructeurSerialisable constructeur)
{
  return DeclarerMetaInfoClasseSerialisable(classe, constructeur, &DeclarerExtensions);
}

Intf<IMetaInfoClasse> TFluxSerialisable::GetMetaInfoClasse()
{
  return DeclarerMetaInfoClasseInstance(ClassType(), ConstructionVirtuelle(), &DeclarerExtensions);
}

// --- TInstanciateurFluxSerialisable ---

TInstanciateurFluxSerialisable::TInstanciateurFluxSerialisable(TClass classe, TypeConstructeurSerialisable constructeur)
  : TCustomInstanciateur(classe), FConstructeur(constructeur)
{
}

TObject* TInstanciateurFluxSerialisable::Instancier()
{
  return FConstructeur ? FConstructeur(false) : nullptr;
}
