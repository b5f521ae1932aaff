#include "foundation/serialisation/ObjetSerialisable.h"

// --- Declaration of the classes ---

Intf<IMetaInfoClasse> DeclarerMetaInfoClasseSerialisable(TClass classe, TypeConstructeurSerialisable constructeur,
                                                         TypeDeclarationFabriques declarer)
{
  TGardeRegistreMetaInfo garde;
  Intf<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(classe);
  if (metaInfo && constructeur && !metaInfo.Query<IInstanciateur>())
    declarer(classe, constructeur, metaInfo);
  return metaInfo;
}

Intf<IMetaInfoClasse> DeclarerMetaInfoClasseInstance(TClass classe, const TypeConstructionSerialisable& construction,
                                                     TypeDeclarationFabriques declarer)
{
  return DeclarerMetaInfoClasseSerialisable(classe, construction.Classe == classe ? construction.Constructeur : nullptr,
                                            declarer);
}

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
  return DeclarerMetaInfoClasseSerialisable(classe, constructeur, &DeclarerExtensions);
}

Intf<IMetaInfoClasse> TObjetSerialisable::GetMetaInfoClasse()
{
  return DeclarerMetaInfoClasseInstance(ClassType(), ConstructionVirtuelle(), &DeclarerExtensions);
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
