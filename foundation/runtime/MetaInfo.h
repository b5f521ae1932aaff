// Meta-information: the name (and, when asked, the GUID) under which a class,
// a value type or a command is found again, for instance when an object is
// read back from a stream. Factories and other services are attached to a
// meta-information as extensions, found by their interface GUID.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Guid.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/ObjetInterfacable.h"

#include <unordered_map>
#include <vector>

struct IMetaInfo : virtual IInterfaceExtensible
{
  static constexpr TGUID IID = "{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}"_guid;

  virtual String GetNom() = 0;
};

struct IMetaInfoClasse : virtual IMetaInfo
{
  static constexpr TGUID IID = "{1032C9E9-1AF3-4EB9-BB34-476839E930CA}"_guid;

  virtual TClass GetClasse() = 0;
  // The parent class's meta-information; none for the root class.
  virtual Intf<IMetaInfoClasse> GetParent() = 0;
};

// Offered by every object that can be serialised.
struct IAvecMetaInfoClasse : virtual IInterface
{
  static constexpr TGUID IID = "{754F21B9-99BF-4CA4-99E3-26A933E11CAA}"_guid;

  virtual Intf<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};

struct IGuidMetaInfo : virtual IInterface
{
  static constexpr TGUID IID = "{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}"_guid;

  virtual TGUID GetGuid() = 0;
  virtual void SetGuid(const TGUID& guid) = 0;
  virtual Boolean GetGuidConnu() = 0;
  virtual void SetGuidConnu(Boolean guidConnu) = 0;
};

// A factory, attached to a meta-information under its own interface GUID.
struct IInstanciateur : virtual IInterface
{
  static constexpr TGUID IID = "{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}"_guid;

  // A new instance, or none.
  virtual TObject* Instancier() = 0;
  // The same, as its basic interface.
  virtual Intf<IInterface> InstancierInterface() = 0;
};

XI_DECLARER_RS(RS_MetaInfoAbsente, u"Méta-information absente");

// Lives as long as its interface references.
class TMetaInfo : public TObjetInterfacableExtensible,
                  public virtual IMetaInfo,
                  public virtual IGuidMetaInfo,
                  public virtual IAvecMetaInfoClasse
{
  XI_DECLARER_CLASSE(TMetaInfo, TObjetInterfacableExtensible)

  TMetaInfo(const TGUID& guid, StringView nom, Boolean guidConnu);

  String GetNom() override { return FNom; }

  TGUID GetGuid() override { return FGuid; }
  void SetGuid(const TGUID& guid) override { FGuid = guid; }
  Boolean GetGuidConnu() override { return FGuidConnu; }
  void SetGuidConnu(Boolean guidConnu) override { FGuidConnu = guidConnu; }

  Intf<IMetaInfoClasse> GetMetaInfoClasse() override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  TGUID FGuid;
  Boolean FGuidConnu; // FGuid is meaningful
  String FNom;
};

class TMetaInfoClasse : public TMetaInfo, public virtual IMetaInfoClasse
{
  XI_DECLARER_CLASSE(TMetaInfoClasse, TMetaInfo)

  // No GUID until one is asked for.
  TMetaInfoClasse(StringView nom, TClass classe, Intf<IMetaInfoClasse> parent);

  TClass GetClasse() override { return FClasse; }
  Intf<IMetaInfoClasse> GetParent() override { return FParent; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  TClass FClasse;
  Intf<IMetaInfoClasse> FParent;
};

// The registry's content. Every name key is upper-cased under the user's
// locale, so lookups by name ignore case. Several meta-informations may share
// a key; a name lookup then finds none.
class TListeMetaInfo : public TObject
{
  XI_DECLARER_CLASSE(TListeMetaInfo, TObject)

  TListeMetaInfo() = default;

  // The one registered under guid; otherwise a new one, registered under
  // guid, the name and each alias.
  Intf<IMetaInfo> GetMetaInfo(const TGUID& guid, StringView nom, const std::vector<String>& alias = {});
  // The meta-information of the class itself, made (with its ancestry's) on
  // first demand; none for a null class.
  Intf<IMetaInfoClasse> GetMetaInfoClasse(TClass classe);
  // The one registered under the name, when it is the only one there.
  Intf<IMetaInfo> GetMetaInfoParNom(StringView nom);
  // Every name key (names and aliases, upper-cased) once, in code unit order.
  std::vector<String> GetNoms() const;
  // Its GUID, made at random (and registered) on first demand: such GUIDs
  // change from one run to the next.
  TGUID GetGuidMetaInfo(const Intf<IMetaInfo>& metaInfo);

private:
  using TypeListeInterfaces = std::vector<Intf<IMetaInfo>>;

  void Enregistrer(StringView nom, const Intf<IMetaInfo>& metaInfo);

  std::unordered_map<String, TypeListeInterfaces> FAssocStringInterface;
  std::unordered_map<TGUID, Intf<IMetaInfo>> FAssocGuidInterface;
};

// The process-wide registry. Its lookups take its re-entrant lock
// themselves; code that several threads may run brackets its whole use of
// the registry (the interfaces it gets included, whose reference counts are
// not atomic) with EntrerSectionCritique and SortirSectionCritique.
class TSingletonMetaInfo : public TClasseFinalisable
{
  XI_DECLARER_CLASSE(TSingletonMetaInfo, TClasseFinalisable)

  static Intf<IMetaInfo> GetMetaInfo(const TGUID& guid, StringView nom, const std::vector<String>& alias = {});
  static Intf<IMetaInfoClasse> GetMetaInfoClasse(TClass classe);
  static Intf<IMetaInfo> GetMetaInfoParNom(StringView nom);
  static std::vector<String> GetNoms();
  static TGUID GetGuidMetaInfo(const Intf<IMetaInfo>& metaInfo);

  static void EntrerSectionCritique();
  static void SortirSectionCritique();
  static void FinaliserSectionCritique();

  // Frees the registry; a later use makes a new one.
  static void Finaliser();

private:
  TSingletonMetaInfo() = delete;
};

// Base of the factories: creates instances of one class.
class TCustomInstanciateur : public TObjetInterfacable, public virtual IInstanciateur
{
  XI_DECLARER_CLASSE(TCustomInstanciateur, TObjetInterfacable)

  // Lives as long as its interface references (or its container's).
  explicit TCustomInstanciateur(TClass classe);

  // A new instance of FClasse, made the way its class family is made.
  TObject* Instancier() override = 0;
  // None when Instancier made nothing or an object without interfaces.
  Intf<IInterface> InstancierInterface() override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

  TClass FClasse;
};
