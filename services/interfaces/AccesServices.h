// The client-side accessors of the services: each obtains the service of
// the base by its GUID, calls it and answers the number created, or True;
// when anything raises (no service, a refusal, a missing article) it
// answers 0 or False and raises nothing. Callers that must know why go to
// the service itself.
#pragma once

#include "engine/base/BaseXi.h"
#include "invocation/results/Resultat.h"

#include <exception>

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
