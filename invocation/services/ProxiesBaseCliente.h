// The client's list of the services of a server's base: built from what the
// server offers through its proxy-list service. Each proxy received carries
// the server's description; it is used only once checked against the
// description declared on this side for the same GUID, and a GUID that this
// side never declared is refused.
#pragma once

#include "invocation/services/Interlocuteurs.h"
#include "invocation/services/InvocateursMultiples.h"

XI_DECLARER_RS(RS_ServiceNonDeclare_S, u"Le service %s reçu du serveur n'est pas déclaré dans ce programme");
XI_DECLARER_RS(RS_FabriqueInvocateurAbsente, u"Aucune fabrique d'invocateur réseau n'est déclarée");
XI_DECLARER_RS(RS_ProxyRecuIncorrect, u"Le serveur a envoyé un proxy sans description de service");

// The proxies a server offers to a client type, its annex-data manager and
// its notification proxies.
#define XI_METHODES_IServiceGestionProxies(M)                                                                          \
  M(void, RecupererProxies, (Valeur, Cardinal, ATypeDeClient), (Out, TypeTableauProxies, ATableauProxies),             \
    (Out, Intf<IGestionDonneesAnnexes>, AGestion), (Out, TypeTableauProxies, ATableauProxiesNotif))
XI_DECLARER_INTERFACE_SERVICE(IServiceGestionProxies, "{0EC02013-FAA4-4916-BCD2-556B43D6F34E}",
                              XI_METHODES_IServiceGestionProxies)

// The network identifier of the list of a base offered by the server.
#define XI_METHODES_IServiceIdentifiantListeProxies(M) M(TGUID, IdentifiantListeProxies)
XI_DECLARER_INTERFACE_SERVICE(IServiceIdentifiantListeProxies, "{988F0D37-21DE-4D17-BADE-3E2A30EE991B}",
                              XI_METHODES_IServiceIdentifiantListeProxies)

// The service declarations this side knows, by GUID: descriptions that come
// from the other side are checked against these and nothing else.
class TRegistreDeclarationsServices : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TRegistreDeclarationsServices, TClasseNonInstanciable)

  static void Declarer(const TDeclarationService& ADeclaration);
  template <class I>
  static void Declarer()
  {
    Declarer(I::DeclarationService());
  }
  // Nil when not declared.
  static const TDeclarationService* Trouver(const TGUID& AGuid);
  // A received proxy made ready to use: its description checked against
  // the declared one, which takes its place. Raises when the GUID is not
  // declared or the descriptions differ.
  static void AdopterDescription(const Intf<IProxyServiceInvocable>& AProxy);
};

// The network invoker for an interlocutor, a client type and the identifier
// of the list called at the other end; the network layer registers it.
using TypeFabriqueInvocateurReseau = Intf<IInvocateurService> (*)(const Intf<IInterlocuteur>& AInterlocuteur,
                                                                  Integer ATypeDeClient,
                                                                  const TGUID& AIdentifiantListe);
void DeclarerFabriqueInvocateurReseau(TypeFabriqueInvocateurReseau AFabrique);
// The registered factory's invoker; raises when none is registered.
Intf<IInvocateurService> CreerInvocateurReseau(const Intf<IInterlocuteur>& AInterlocuteur, Integer ATypeDeClient,
                                               const TGUID& AIdentifiantListe);

// The invoker's base kind: 1 the school base, 2 the users base, 0 another.
struct IInvocateurAvecTypeDeBase : virtual IInterface
{
  static constexpr TGUID IID = "{D41B7E6A-2F95-4C38-8A07-E3C95B1F6D24}"_guid;

  virtual void SetTypeDeBase(Integer ATypeDeBase) = 0;
  virtual void SetGestionDonneesAnnexes(const Intf<IGestionDonneesAnnexes>& AGestion) = 0;

protected:
  ~IInvocateurAvecTypeDeBase() = default;
};

class TProxiesBaseCliente : public TListeProxiesServicesInvocables
{
  XI_DECLARER_CLASSE(TProxiesBaseCliente, TListeProxiesServicesInvocables)

  // Asks the interlocutor's own list for the server list's identifier, then
  // loads that list's proxies for ATypeDeClient through a network invoker;
  // the notification proxies go to AGestInvocateursCS when given.
  TProxiesBaseCliente(const Intf<IInterlocuteur>& AInterlocuteur, Integer ATypeDeBase, Integer ATypeDeClient,
                      TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS);

  const Intf<IInvocateurService>& Invocateur() const { return FInvocateur; }

  // Step 4 alone: the proxies of the list behind AInvocateur.
  static void ChargerProxies(TListeProxiesServicesInvocables& AListe, const Intf<IInvocateurService>& AInvocateur,
                             Integer ATypeDeClient, TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS);

private:
  Intf<IInvocateurService> FInvocateur;
};
