// Base instanciators: a kind of base (the school base of the client, the
// users base ...) is put together by an instanciator, which creates the base
// and answers its file object's questions about that kind of base. It also
// publishes one base at a time: the published base's services are handed to
// the server interlocutor.
#pragma once

#include "engine/base/BaseXi.h"
#include "invocation/basefile/ContexteSerialisation.h"
#include "invocation/basefile/ListeNetFormatterClass.h"
#include "invocation/services/Interlocuteurs.h"

XI_DECLARER_RS(RS_DejaUneBasePubliee, u"Impossible de publier deux bases");

// What an instanciator needs of a base it creates and publishes.
struct INetBaseInstanciee : virtual IInterface
{
  static constexpr TGUID IID = "{8E2B61D4-3C7A-4F19-9D05-B47A2E6C1F83}"_guid;

  // 0 for the program's own base; a secondary base is never published.
  virtual Integer GetRang() = 0;
  virtual TBaseXi* GetBaseXi() = 0;
  // The base's service proxies (nil when it has none).
  virtual TListeProxiesServicesInvocables* GetListeProxies() = 0;
  virtual Intf<IContexteSerialisation> GetContexteSerialisation() = 0;

protected:
  ~INetBaseInstanciee() = default;
};

// Told the serialisation context of the published base (nil when none is).
struct IInterlocuteurAvecContexte : virtual IInterface
{
  static constexpr TGUID IID = "{2D94F0B7-6A1E-4C83-B5D2-90E1C7A4F356}"_guid;

  virtual void SetContexteSerialisation(const Intf<IContexteSerialisation>& AContexte) = 0;

protected:
  ~IInterlocuteurAvecContexte() = default;
};

struct IInstanciateurBase : virtual IInterface
{
  static constexpr TGUID IID = "{306B57BD-4EEB-472F-A0ED-86CC50A73444}"_guid;

  // A new base of this kind and its file object.
  virtual void Instancier(StringView ANom, TBaseXi*& ABaseXi, Intf<INetBaseInstanciee>& ANetBase) = 0;
  virtual Intf<INetBaseInstanciee> GetBasePubliee() = 0;
  // Publishing the published base again does nothing; publishing another
  // while one is raises and changes nothing; nil withdraws.
  virtual void Publier(const Intf<INetBaseInstanciee>& ANetBase) = 0;

protected:
  ~IInstanciateurBase() = default;
};

struct IPersonnalisationNetBase : virtual IInterface
{
  static constexpr TGUID IID = "{45DFB8A5-6756-4C53-9ECA-E6CB874A16B4}"_guid;

  // A context that answers the base's data sections first.
  virtual Intf<IContexteSerialisation> CreerContexteSerialisation(ISupportNetFormatter* ANetBase, TBaseXi* ABaseXi) = 0;
  virtual void InstallerProxies(const Intf<INetBaseInstanciee>& ANetBase) = 0;
  virtual void ApresChargement(const Intf<INetBaseInstanciee>& ANetBase) = 0;
  virtual void AvantDechargement(const Intf<INetBaseInstanciee>& ANetBase) = 0;
  virtual void AuDechargement(const Intf<INetBaseInstanciee>& ANetBase) = 0;
  virtual Intf<IListeNetFormatterClass> CreerListeFormatters() = 0;
  virtual Boolean NouvelIdentifiantSurEnregistrerSous() = 0;

protected:
  ~IPersonnalisationNetBase() = default;
};

class TCustomInstanciateurBase : public TObjetInterfacable,
                                 public virtual IPersonnalisationNetBase,
                                 public virtual IInstanciateurBase
{
  XI_DECLARER_CLASSE(TCustomInstanciateurBase, TObjetInterfacable)

  // AEnregistrerServices: publishing hands the base's proxies to the
  // interlocutor.
  explicit TCustomInstanciateurBase(Boolean AEnregistrerServices);

  Intf<IInterlocuteur> Interlocuteur() { return GetInterlocuteur(); }

  Intf<IContexteSerialisation> CreerContexteSerialisation(ISupportNetFormatter* ANetBase, TBaseXi* ABaseXi) override;
  // Nothing here.
  void InstallerProxies(const Intf<INetBaseInstanciee>&) override {}
  // Publishes the base unless it is a secondary one.
  void ApresChargement(const Intf<INetBaseInstanciee>& ANetBase) override;
  // Withdraws the base when it is the published one.
  void AvantDechargement(const Intf<INetBaseInstanciee>& ANetBase) override;
  void AuDechargement(const Intf<INetBaseInstanciee>&) override {}
  // None here.
  Intf<IListeNetFormatterClass> CreerListeFormatters() override { return nullptr; }
  Boolean NouvelIdentifiantSurEnregistrerSous() override { return true; }

  Intf<INetBaseInstanciee> GetBasePubliee() override { return Intf<INetBaseInstanciee>(FBasePubliee); }
  void Publier(const Intf<INetBaseInstanciee>& ANetBase) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

  // The server interlocutor that receives the published base (nil: none).
  virtual Intf<IInterlocuteur> GetInterlocuteur() = 0;

private:
  Boolean FEnregistrerServices;
  // Not counted: the base's owner keeps it, and withdraws it before it goes.
  INetBaseInstanciee* FBasePubliee = nullptr;
};
