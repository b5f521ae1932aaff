#include "invocation/services/InterlocuteurServeur.h"

TInterlocuteurServeur::TInterlocuteurServeur(Integer AGenre, TClass AComportement, Integer ATypeDeBase)
  : TInterlocuteur(AGenre, AComportement), FTypeDeBase(ATypeDeBase == 1 || ATypeDeBase == 2 ? ATypeDeBase : 0)
{
}

TListeProxiesServicesInvocables* TInterlocuteurServeur::ListeProxiesPropre()
{
  if (FListeProxies || !FLien || FChargementEnCours)
    return FListeProxies.get();
  // The invoker may take references on this interlocutor while the list
  // loads: they must not free it (the hold is given back last).
  TGardeObjet garde(this);
  FChargementEnCours = true;
  struct TFinChargement
  {
    Boolean& FEnCours;
    ~TFinChargement() { FEnCours = false; }
  } fin{FChargementEnCours};
  Possede<TListeProxiesServicesInvocables> liste = CreerPossede<TListeProxiesServicesInvocables>();
  try
  {
    Intf<IInvocateurService> invocateur = CreerInvocateurReseau(Intf<IInterlocuteur>(this), cTypeDeClientInterlocuteur,
                                                                TGUID());
    if (Intf<IInvocateurAvecTypeDeBase> reglable = invocateur.Query<IInvocateurAvecTypeDeBase>())
      reglable->SetTypeDeBase(FTypeDeBase);
    TProxiesBaseCliente::ChargerProxies(*liste, invocateur, cTypeDeClientInterlocuteur, nullptr);
  }
  catch (const Exception& e)
  {
    // Not passed on: the caller takes nil for "no list yet", and the next
    // request tries again; the reason stays readable.
    FDerniereErreurChargement = e.Message();
    return nullptr;
  }
  FDerniereErreurChargement.clear();
  FListeProxies = std::move(liste);
  return FListeProxies.get();
}
