#include "foundation/serialisation/ObjetSerialisable.h"

// --- TInstanciateurObjetSerialisable ---

TInstanciateurObjetSerialisable::TInstanciateurObjetSerialisable(TClass classe,
                                                                 TypeConstructeurSerialisable constructeur)
  : TCustomInstanciateur(classe), FConstructeur(constructeur)
{
}

TObject* TInstanciateurObjetSerialisable::InstancierAvecLiberation(Boolean libererSurZero)
{
  return FConstructeur ? FConstructeur(libererSurZero) : nullptr;
}

Boolean TInstanciateurObjetSerialisable::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IInstanciateurObjetSerialisable>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

// --- TObjetSerialisable ---

TObjetSerialisable::TObjetSerialisable(Boolean libererSurZero) : TObjetInterfacable(libererSurZero)
{
}

void TObjetSerialisable::Serialiser(const Intf<IFormatter>&, TypeClasseFormatSerialisation)
{
}

void TObjetSerialisable::Deserialiser(const Intf<IFormatter>&, TypeClasseFormatSerialisation)
{
}

void TObjetSerialisable::DeclarerExtensions(TClass classe, TypeConstructeurSerialisable constructeur,
                                            const Intf<IMetaInfoClasse>& metaInfo)
{
  Intf<IInterfaceExtensible> extensible(metaInfo);
  extensible->AjouterExtension(IInstanciateur::IID,
                               Intf<IAvecConteneur>(Creer<TInstanciateurObjetSerialisable>(classe, constructeur)));
  extensible->AjouterExtension(IInstanciateurObjetSerialisable::IID,
                               Intf<IAvecConteneur>(Creer<TInstanciateurObjetSerialisable>(classe, constructeur)));
}

Intf<IMetaInfoClasse> TObjetSerialisable::DeclarerMetaInfoClasseDe(TClass classe,
                                                                   TypeConstructeurSerialisable constructeur)
{
  TGardeRegistreMetaInfo garde;
  Intf<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(classe);
  if (metaInfo && constructeur && !metaInfo.Query<IInstanciateur>())
    DeclarerExtensions(classe, constructeur, metaInfo);
  return metaInfo;
}

Intf<IMetaInfoClasse> TObjetSerialisable::GetMetaInfoClasse()
{
  const TypeConstructionSerialisable construction = ConstructionVirtuelle();
  // A class that did not declare its own virtual constructor would be
  // recreated as its parent: it gets no factory.
  return DeclarerMetaInfoClasseDe(ClassType(),
                                  construction.Classe == ClassType() ? construction.Constructeur : nullptr);
}

void TObjetSerialisable::SerialiserVide(const Intf<IFormatter>& formatter)
{
  formatter->EcrireBool(false);
}

void TObjetSerialisable::DeserialiserVide(const Intf<IFormatter>& formatter)
{
  Boolean vide = false;
  formatter->LireBool(vide);
}

Boolean TObjetSerialisable::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IFSComplet, IAvecMetaInfoClasse>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}
