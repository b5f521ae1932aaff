// The client-side accessors of the services: each obtains the service of
// the base by its GUID, calls it and answers the number created, or True;
// when anything raises (no service, a refusal, a missing article) it
// answers 0 or False and raises nothing. Callers that must know why go to
// the service itself.
#pragma once

#include "engine/base/BaseXi.h"
#include "invocation/results/Resultat.h"
#include "invocation/services/DeclarationService.h"

#include <exception>

// The accessor of a service in a base's list of services (its registry of
// service proxies): the service registered under I's GUID, as I. Answers
// False, AService nil, when there is no list, the GUID is not registered or
// the object registered does not offer I; raises nothing, so that a caller
// creating an initial row or converting an article goes on without it.
template <class I>
Boolean ServiceDeListe(TListeServicesBaseXi* AProxies, Intf<I>& AService)
{
  AService = nullptr;
  if (!AProxies)
    return false;
  try
  {
    Intf<IInterface> service;
    AProxies->GetService(I::IID, service);
    if (service)
      AService = service.template Query<I>();
  }
  catch (const std::exception&)
  {
    AService = nullptr;
  }
  return static_cast<bool>(AService);
}

// The accessor ServiceX(list, out IServiceX) of the interface IServiceX.
#define XI_DECLARER_ACCES_SERVICE(X)                                                                                   \
  inline Boolean Service##X(TListeServicesBaseXi* AProxies, Intf<IService##X>& AService)                               \
  {                                                                                                                    \
    return ServiceDeListe(AProxies, AService);                                                                         \
  }

// An interface whose operations come with the service that implements it:
// meanwhile it is declared with none, so that its GUID and its accessor
// exist for the code that looks it up.
#define XI_METHODES_AUCUNE(M)

// The interface IServiceX of that GUID and operations, and its accessor.
#define XI_DECLARER_SERVICE_ET_ACCES(X, TexteGuid, METHODES)                                                           \
  XI_DECLARER_INTERFACE_SERVICE(IService##X, TexteGuid, METHODES)                                                      \
  XI_DECLARER_ACCES_SERVICE(X)

// AAppel(I&, Cardinal& ANumeroCree).
template <class I, class F>
Cardinal CreationParService(TBaseXi* ABase, F&& AAppel)
{
  try
  {
    Intf<I> service;
    if (ABase)
      ABase->GetService(service);
    if (!service)
      return 0;
    Cardinal numero = 0;
    AAppel(*service.Get(), numero);
    return numero;
  }
  catch (const std::exception&)
  {
    return 0;
  }
}

// AAppel(I&).
template <class I, class F>
Boolean OperationParService(TBaseXi* ABase, F&& AAppel)
{
  try
  {
    Intf<I> service;
    if (ABase)
      ABase->GetService(service);
    if (!service)
      return false;
    AAppel(*service.Get());
    return true;
  }
  catch (const std::exception&)
  {
    return false;
  }
}

// An operation on an array of articles: AAppel(I&) answers its result,
// which must be no error.
template <class I, class F>
Boolean OperationTableauParService(TBaseXi* ABase, F&& AAppel)
{
  Intf<IResultat> resultat;
  const Boolean appele = OperationParService<I>(ABase, [&](I& AService) { resultat = AAppel(AService); });
  return appele && (!resultat || !resultat->EstUneErreur());
}
