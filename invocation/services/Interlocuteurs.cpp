#include "invocation/services/Interlocuteurs.h"

#include "foundation/runtime/DictionnaireExtensions.h"
#include "foundation/runtime/Format.h"

#include <algorithm>

// --- TInterlocuteur ---

TInterlocuteur::TInterlocuteur(Integer AGenre, TClass AComportement)
  : TObjetInterfacable(true), FGenre(AGenre), FComportement(AComportement)
{
}

TInterlocuteur::~TInterlocuteur() = default;

Boolean TInterlocuteur::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IInterlocuteur>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

void TInterlocuteur::DefinirListeProxies(TListeProxiesServicesInvocables* AListe)
{
  FListeProxies.reset(AListe);
}

TListeProxiesServicesInvocables* TInterlocuteur::GetListeProxiesDIdentifiant(const TGUID& AIdentifiant)
{
  if (AIdentifiant.EstVide())
    return GetListeProxies();
  auto it = FListes.find(AIdentifiant);
  if (it == FListes.end())
    throw EListError(Format(RS_ListeProxiesNonRecensee_S, {AIdentifiant.Texte()}));
  return it->second;
}

void TInterlocuteur::AjouterListeProxies(TListeProxiesServicesInvocables* AListe)
{
  if (!AListe)
    return;
  if (!FListes.emplace(AListe->IdentifiantReseau(), AListe).second)
    throw EListError(RS_DoublonsNonAutorises);
}

void TInterlocuteur::RetirerListeProxies(TListeProxiesServicesInvocables* AListe)
{
  if (AListe)
    FListes.erase(AListe->IdentifiantReseau());
}

// --- TGestionnaireInterlocuteurs ---

Boolean TGestionnaireInterlocuteurs::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IGestionnaireInterlocuteurs>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

void TGestionnaireInterlocuteurs::AjouterInterlocuteur(const std::vector<Integer>& AGenres,
                                                       const Intf<IInterlocuteur>& AInterlocuteur)
{
  for (std::size_t i = 0; i < AGenres.size(); ++i)
    if (FInterlocuteurs.contains(AGenres[i]) ||
        std::find(AGenres.begin(), AGenres.begin() + static_cast<std::ptrdiff_t>(i), AGenres[i]) !=
          AGenres.begin() + static_cast<std::ptrdiff_t>(i))
      throw EListError(RS_DoublonsNonAutorises);
  for (Integer genre : AGenres)
    FInterlocuteurs.emplace(genre, AInterlocuteur);
}

void TGestionnaireInterlocuteurs::GetInterlocuteur(Integer AGenre, Intf<IInterlocuteur>& AInterlocuteur)
{
  auto it = FInterlocuteurs.find(AGenre);
  AInterlocuteur = it == FInterlocuteurs.end() ? nullptr : it->second;
}

void TGestionnaireInterlocuteurs::Vider()
{
  std::unordered_map<Integer, Intf<IInterlocuteur>> anciens;
  anciens.swap(FInterlocuteurs);
}

void GetGestionnaireInterlocuteurs(Intf<IGestionnaireInterlocuteurs>& AGestionnaire)
{
  AGestionnaire = GetExtension<IGestionnaireInterlocuteurs>();
}

TListeProxiesServicesInvocables* ListeProxiesInterlocuteur(Integer AGenre)
{
  Intf<IGestionnaireInterlocuteurs> gestionnaire;
  GetGestionnaireInterlocuteurs(gestionnaire);
  if (!gestionnaire)
    return nullptr;
  Intf<IInterlocuteur> interlocuteur;
  gestionnaire->GetInterlocuteur(AGenre, interlocuteur);
  return interlocuteur ? interlocuteur->GetListeProxies() : nullptr;
}
