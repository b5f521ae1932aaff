// The two links a typed family (parameters, arrays) keeps in the
// meta-information registry between each of its classes and the value type
// it holds: on the class's meta-information, the type's (TLienVersType); on
// the type's, the class that holds its values (TLienVersClasse). Each family
// names its own pair over its own interfaces.
#pragma once

#include "foundation/runtime/MetaInfo.h"
#include "foundation/runtime/ObjetInterfacable.h"

// On a value type's meta-information: the family's class for that type.
// IAvecClasse_ declares GetMetaInfoClasse, SetMetaInfoClasse and a GetObjet
// answering this very link.
template <TNomClasse Nom, class IAvecClasse_>
class TLienVersClasse : public TObjetInterfacable, public virtual IAvecClasse_
{
  XI_DECLARER_CLASSE_NOMMEE(Nom.Texte, TObjetInterfacable)
  using IAvecClasse = IAvecClasse_;

  explicit TLienVersClasse(IMetaInfoClasse* metaInfoClasse) : TObjetInterfacable(true), FMetaInfoClasse(metaInfoClasse)
  {
  }

  Intf<IMetaInfoClasse> GetMetaInfoClasse() override { return Intf<IMetaInfoClasse>(FMetaInfoClasse); }
  void SetMetaInfoClasse(const Intf<IMetaInfoClasse>& metaInfoClasse) override
  {
    FMetaInfoClasse = metaInfoClasse.Get();
  }
  TLienVersClasse* GetObjet() override { return this; }

  // Whether the link names that meta-information (no reference taken).
  Boolean Designe(const IMetaInfoClasse* metaInfoClasse) const { return FMetaInfoClasse == metaInfoClasse; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IAvecClasse>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }

private:
  IMetaInfoClasse* FMetaInfoClasse; // not counted
};

// On a class's meta-information: its value type's meta-information.
// TLienRetour is the family's TLienVersClasse.
template <TNomClasse Nom, class IAvecMetaInfoType_, class TLienRetour>
class TLienVersType : public TObjetInterfacable, public virtual IAvecMetaInfoType_
{
  XI_DECLARER_CLASSE_NOMMEE(Nom.Texte, TObjetInterfacable)
  using IAvecMetaInfoType = IAvecMetaInfoType_;

  // classe: the meta-information this extension is attached to, whose link
  // from the value type is cleared when it goes.
  TLienVersType(const Intf<IMetaInfo>& metaInfo, IMetaInfoClasse* classe)
    : TObjetInterfacable(true), FMetaInfo(metaInfo), FClasse(classe)
  {
  }
  ~TLienVersType() override
  {
    // The class's meta-information is going: the value type, which may
    // outlive it, must not lead to it any longer.
    if (Intf<typename TLienRetour::IAvecClasse> lien = FMetaInfo.Query<typename TLienRetour::IAvecClasse>())
      if (lien->GetObjet()->Designe(FClasse))
        lien->SetMetaInfoClasse(nullptr);
  }

  Intf<IMetaInfo> GetMetaInfo() override { return FMetaInfo; }
  void SetMetaInfo(const Intf<IMetaInfo>& metaInfo) override { FMetaInfo = metaInfo; }

  // Links the class with the value type declarerType declares, once: a class
  // already linked, or without a value type, is left as it is. The type
  // leads back to the first class linked with it. Called under the
  // registry's lock.
  static void Lier(const Intf<IMetaInfoClasse>& classe, Intf<IMetaInfo> (*declarerType)())
  {
    using IAvecClasse = typename TLienRetour::IAvecClasse;
    if (classe.Query<IAvecMetaInfoType>() || !declarerType)
      return;
    Intf<IMetaInfo> type = declarerType();
    Intf<IInterfaceExtensible>(classe)->AjouterExtension(
      IAvecMetaInfoType::IID, Intf<IAvecConteneur>(::Creer<TLienVersType>(type, classe.Get())));
    if (type && !type.Query<IAvecClasse>())
      Intf<IInterfaceExtensible>(type)->AjouterExtension(IAvecClasse::IID,
                                                         Intf<IAvecConteneur>(::Creer<TLienRetour>(classe.Get())));
  }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IAvecMetaInfoType>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }

private:
  Intf<IMetaInfo> FMetaInfo;
  IMetaInfoClasse* FClasse; // not counted
};
