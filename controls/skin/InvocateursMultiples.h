// The application's multicast invokers, one per event type: handlers are
// added and removed by token, and firing calls each in order of addition.
#pragma once

#include "foundation/runtime/Objet.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

template <class TEvenement>
class TInvocateurMultiple : public TObject
{
  XI_DECLARER_CLASSE(TInvocateurMultiple, TObject)

  TInvocateurMultiple() = default;

  Integer Ajouter(TEvenement AGestionnaire)
  {
    FGestionnaires.emplace_back(++FJeton, std::move(AGestionnaire));
    return FJeton;
  }
  void Retirer(Integer AJeton)
  {
    std::erase_if(FGestionnaires, [&](const auto& g) { return g.first == AJeton; });
  }
  Integer Nombre() const { return static_cast<Integer>(FGestionnaires.size()); }
  template <class... Args>
  void Invoquer(Args&&... AArgs)
  {
    // A copy: a handler may remove itself.
    const auto gestionnaires = FGestionnaires;
    for (const auto& [jeton, g] : gestionnaires)
      if (g)
        g(AArgs...);
  }

private:
  std::vector<std::pair<Integer, TEvenement>> FGestionnaires;
  Integer FJeton = 0;
};

class TGestionnaireInvocateursMultiples : public TObject
{
  XI_DECLARER_CLASSE(TGestionnaireInvocateursMultiples, TObject)

  TGestionnaireInvocateursMultiples() = default;

  // The invoker of an event type: made at the first request, then the same.
  template <class TEvenement>
  TInvocateurMultiple<TEvenement>& Invocateur()
  {
    auto& p = FInvocateurs[std::type_index(typeid(TEvenement))];
    if (!p)
      p = Possede<TObject>(Creer<TInvocateurMultiple<TEvenement>>());
    return static_cast<TInvocateurMultiple<TEvenement>&>(*p);
  }

private:
  std::map<std::type_index, Possede<TObject>> FInvocateurs;
};
