// The interlocutor of a server: its own list of proxies is loaded from the
// server on its first request, once the network layer has given it a link,
// through the registered network invoker (client type 0x7FFFFFFF, the
// server's own list, the interlocutor's base kind).
#pragma once

#include "invocation/services/ProxiesBaseCliente.h"

// Every kind of client: the server's own list offers this interlocutor all
// its proxies.
inline constexpr Integer cTypeDeClientInterlocuteur = 0x7FFFFFFF;

class TInterlocuteurServeur : public TInterlocuteur
{
  XI_DECLARER_CLASSE(TInterlocuteurServeur, TInterlocuteur)

  // ATypeDeBase: 1 the school base, 2 the users base, 0 another.
  TInterlocuteurServeur(Integer AGenre, TClass AComportement, Integer ATypeDeBase);

  Integer TypeDeBase() const { return FTypeDeBase; }
  // Why the last load failed (the request then answered nil and the next
  // one tries again); empty once a load succeeded.
  const String& DerniereErreurChargement() const { return FDerniereErreurChargement; }

protected:
  // Nil without a link, while loading, or when loading fails; afterwards
  // the same list.
  TListeProxiesServicesInvocables* ListeProxiesPropre() override;

private:
  Integer FTypeDeBase;
  String FDerniereErreurChargement;
  // A request made while the list loads (by the invoker) answers nil.
  Boolean FChargementEnCours = false;
};
