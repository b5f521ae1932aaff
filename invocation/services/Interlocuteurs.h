// Interlocutors: the parties the program talks to over the network, each of
// a kind, with its own list of service proxies and the lists of the bases it
// serves by network identifier; and the application-wide manager that finds
// the interlocutor of a kind.
#pragma once

#include "invocation/services/ProxyServiceInvocable.h"

#include <unordered_map>
#include <vector>

XI_DECLARER_RS(RS_ListeProxiesNonRecensee_S, u"Liste proxies non recensée %s");

struct IInterlocuteur : virtual IInterface
{
  static constexpr TGUID IID = "{C9C09F2B-DEB1-4224-B008-D7852952F4A4}"_guid;

  virtual void GetLien(Intf<IInterface>& ALien) = 0;
  virtual void SetLien(const Intf<IInterface>& ALien) = 0;
  // Nil until the network layer gives it one.
  virtual TListeProxiesServicesInvocables* GetListeProxies() = 0;
  virtual Integer GetGenre() = 0;
  // The default behaviour class of the orders sent to this party.
  virtual TClass GetComportement() = 0;
  virtual void SetComportement(TClass AClasse) = 0;
  // The null GUID gives the own list; an identifier not registered raises.
  virtual TListeProxiesServicesInvocables* GetListeProxiesDIdentifiant(const TGUID& AIdentifiant) = 0;
  // Nil is ignored; a second list under one identifier raises.
  virtual void AjouterListeProxies(TListeProxiesServicesInvocables* AListe) = 0;
  virtual void RetirerListeProxies(TListeProxiesServicesInvocables* AListe) = 0;

protected:
  ~IInterlocuteur() = default;
};

class TInterlocuteur : public TObjetInterfacable, public virtual IInterlocuteur
{
  XI_DECLARER_CLASSE(TInterlocuteur, TObjetInterfacable)

  TInterlocuteur(Integer AGenre, TClass AComportement);
  ~TInterlocuteur() override;

  void GetLien(Intf<IInterface>& ALien) override { ALien = FLien; }
  void SetLien(const Intf<IInterface>& ALien) override { FLien = ALien; }
  TListeProxiesServicesInvocables* GetListeProxies() override { return ListeProxiesPropre(); }
  Integer GetGenre() override { return FGenre; }
  TClass GetComportement() override { return FComportement; }
  void SetComportement(TClass AClasse) override { FComportement = AClasse; }
  TListeProxiesServicesInvocables* GetListeProxiesDIdentifiant(const TGUID& AIdentifiant) override;
  void AjouterListeProxies(TListeProxiesServicesInvocables* AListe) override;
  void RetirerListeProxies(TListeProxiesServicesInvocables* AListe) override;

  // The interlocutor owns the list it is given (the former one is freed).
  void DefinirListeProxies(TListeProxiesServicesInvocables* AListe);

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;
  // The own list; the network layer's interlocutors build theirs here.
  virtual TListeProxiesServicesInvocables* ListeProxiesPropre() { return FListeProxies.get(); }

  Intf<IInterface> FLien;
  Integer FGenre;
  TClass FComportement;
  Possede<TListeProxiesServicesInvocables> FListeProxies;
  // Not owned.
  std::unordered_map<TGUID, TListeProxiesServicesInvocables*> FListes;
};

struct IGestionnaireInterlocuteurs : virtual IInterface
{
  static constexpr TGUID IID = "{6AAF7AC2-78F7-4884-A0F7-A18F86661A73}"_guid;

  // Under each kind, all or none: a kind already registered raises.
  virtual void AjouterInterlocuteur(const std::vector<Integer>& AGenres,
                                    const Intf<IInterlocuteur>& AInterlocuteur) = 0;
  // Nil when none.
  virtual void GetInterlocuteur(Integer AGenre, Intf<IInterlocuteur>& AInterlocuteur) = 0;
  virtual void Vider() = 0;

protected:
  ~IGestionnaireInterlocuteurs() = default;
};

class TGestionnaireInterlocuteurs : public TObjetInterfacable, public virtual IGestionnaireInterlocuteurs
{
  XI_DECLARER_CLASSE(TGestionnaireInterlocuteurs, TObjetInterfacable)

  TGestionnaireInterlocuteurs() : TObjetInterfacable(true) {}

  void AjouterInterlocuteur(const std::vector<Integer>& AGenres, const Intf<IInterlocuteur>& AInterlocuteur) override;
  void GetInterlocuteur(Integer AGenre, Intf<IInterlocuteur>& AInterlocuteur) override;
  void Vider() override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  std::unordered_map<Integer, Intf<IInterlocuteur>> FInterlocuteurs;
};

// The manager registered in the extension registry; nil when none.
void GetGestionnaireInterlocuteurs(Intf<IGestionnaireInterlocuteurs>& AGestionnaire);
// The own list of the interlocutor of that kind; nil when anything lacks.
TListeProxiesServicesInvocables* ListeProxiesInterlocuteur(Integer AGenre);
