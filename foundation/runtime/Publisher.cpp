#include "foundation/runtime/Publisher.h"

#include "foundation/runtime/Assertion.h"
#include "foundation/runtime/Exceptions.h"

#include <algorithm>
#include <limits>

XI_DECLARER_RS(RS_CallbackNotificationVide, u"Abonnement d'une méthode de notification vide");

// Cheap to compute and compare before the text itself: the length and the
// last three characters.
static Integer HashSegment(StringView ASegment)
{
  const std::size_t n = ASegment.size();
  std::uint32_t hash = static_cast<std::uint32_t>(n) << 24;
  if (n >= 1)
    hash += ASegment[n - 1];
  if (n >= 2)
    hash += static_cast<std::uint32_t>(ASegment[n - 2]) << 8;
  if (n >= 3)
    hash += static_cast<std::uint32_t>(ASegment[n - 3]) << 16;
  return static_cast<Integer>(hash);
}

TNoeudEvenement::TNoeudEvenement(TNoeudEvenement* AParent, String AContenu)
  : FContenu(std::move(AContenu)), FParent(AParent), FNiveau(AParent ? AParent->FNiveau + 1 : 0),
    FHashContenu(HashSegment(FContenu))
{
}

// Counts the deliveries in progress, also when a subscriber throws, and
// prunes what they emptied once the outermost one is over.
struct TPublisher::TGardeLivraison
{
  TPublisher* FPublisher;
  explicit TGardeLivraison(TPublisher* APublisher) : FPublisher(APublisher) { ++FPublisher->FNbLivraisons; }
  ~TGardeLivraison()
  {
    if (--FPublisher->FNbLivraisons == 0)
      FPublisher->ElaguerDifferes();
  }
  TGardeLivraison(const TGardeLivraison&) = delete;
  TGardeLivraison& operator=(const TGardeLivraison&) = delete;
};

TPublisher::TPublisher() : FRacine(CreerPossede<TNoeudEvenement>(nullptr, String()))
{
}

TPublisher::~TPublisher()
{
  // A delivery would go on with a freed publisher.
  XI_VERIFIE(FNbLivraisons == 0, "publisher freed by one of its own subscribers");
}

TNoeudEvenement* TPublisher::Chercher(const std::vector<String>& AEvenement, Boolean AHonorerDesactivation) const
{
  TNoeudEvenement* noeud = FRacine.get();
  for (;;)
  {
    if (AHonorerDesactivation && noeud->FNbDesactivations > 0)
      return nullptr;
    const auto niveau = static_cast<std::size_t>(noeud->FNiveau);
    if (niveau == AEvenement.size())
      return noeud;
    const String& segment = AEvenement[niveau];
    const Integer hash = HashSegment(segment);
    TNoeudEvenement* suivant = nullptr;
    for (const auto& suffixe : noeud->FSuffixes)
      if (suffixe->FHashContenu == hash && suffixe->FContenu == segment)
      {
        suivant = suffixe.get();
        break;
      }
    if (!suivant)
      return noeud;
    noeud = suivant;
  }
}

TNoeudEvenement* TPublisher::TrouverOuCreer(const std::vector<String>& AEvenement)
{
  TNoeudEvenement* noeud = FRacine.get();
  for (const String& segment : AEvenement)
  {
    const Integer hash = HashSegment(segment);
    TNoeudEvenement* suivant = nullptr;
    for (const auto& suffixe : noeud->FSuffixes)
      if (suffixe->FHashContenu == hash && suffixe->FContenu == segment)
      {
        suivant = suffixe.get();
        break;
      }
    if (!suivant)
    {
      noeud->FSuffixes.push_back(CreerPossede<TNoeudEvenement>(noeud, segment));
      suivant = noeud->FSuffixes.back().get();
    }
    noeud = suivant;
  }
  return noeud;
}

Boolean TPublisher::Abonner(const std::vector<String>& AEvenement, const TypeCallbackNotification& ACallback)
{
  if (!ACallback.Code)
    throw EArgumentException(RS_CallbackNotificationVide);
  TNoeudEvenement* noeud = TrouverOuCreer(AEvenement);
  if (std::find(noeud->FCallbacks.begin(), noeud->FCallbacks.end(), ACallback) != noeud->FCallbacks.end())
    return false;
  noeud->FCallbacks.push_back(ACallback);
  return true;
}

Boolean TPublisher::AbonnerATout(const TypeCallbackNotification& ACallback)
{
  return Abonner({}, ACallback);
}

Boolean TPublisher::Desabonner(const std::vector<String>& AEvenement, const TypeCallbackNotification& ACallback)
{
  TNoeudEvenement* noeud = Chercher(AEvenement, false);
  if (static_cast<std::size_t>(noeud->FNiveau) != AEvenement.size())
    return false;
  if (std::erase(noeud->FCallbacks, ACallback) == 0)
    return false;
  Elaguer(noeud);
  return true;
}

Boolean TPublisher::AbonnerOuDesabonner(Boolean AAbonner, const std::vector<String>& AEvenement,
                                        const TypeCallbackNotification& ACallback)
{
  return AAbonner ? Abonner(AEvenement, ACallback) : Desabonner(AEvenement, ACallback);
}

void TPublisher::ViderAbonnes()
{
  std::vector<TNoeudEvenement*> aVider{FRacine.get()};
  while (!aVider.empty())
  {
    TNoeudEvenement* noeud = aVider.back();
    aVider.pop_back();
    noeud->FCallbacks.clear();
    for (const auto& suffixe : noeud->FSuffixes)
      aVider.push_back(suffixe.get());
  }
}

void TPublisher::Notifier(const std::vector<String>& AEvenement, void* AArg)
{
  TNoeudEvenement* trouve = Chercher(AEvenement, true);
  if (!trouve)
    return;

  // The whole chain is copied first: what the subscribers change counts
  // from the next notification.
  struct TypeEtape
  {
    Integer Niveau;
    std::size_t Fin;
  };
  std::vector<TypeCallbackNotification> callbacks;
  std::vector<TypeEtape> etapes;
  for (TNoeudEvenement* noeud = trouve; noeud; noeud = noeud->FParent)
    if (!noeud->FCallbacks.empty())
    {
      callbacks.insert(callbacks.end(), noeud->FCallbacks.begin(), noeud->FCallbacks.end());
      etapes.push_back({noeud->FNiveau, callbacks.size()});
    }
  if (callbacks.empty())
    return;

  TGardeLivraison garde(this);
  const std::span<const String> chemin(AEvenement);
  std::size_t i = 0;
  for (const TypeEtape& etape : etapes)
  {
    const auto dessous = chemin.subspan(static_cast<std::size_t>(etape.Niveau));
    for (; i < etape.Fin; ++i)
      callbacks[i](this, dessous, AArg);
  }
}

void TPublisher::ActivationEvenement(const std::vector<String>& AEvenement, Boolean AActiver)
{
  TNoeudEvenement* noeud = TrouverOuCreer(AEvenement);
  if (AActiver)
    --noeud->FNbDesactivations;
  else
    ++noeud->FNbDesactivations;
  Elaguer(noeud);
}

void TPublisher::Elaguer(TNoeudEvenement* ANoeud)
{
  if (FNbLivraisons == 0)
    ElaguerMaintenant(ANoeud);
  else if (std::find(FNoeudsAElaguer.begin(), FNoeudsAElaguer.end(), ANoeud) == FNoeudsAElaguer.end())
    FNoeudsAElaguer.push_back(ANoeud);
}

void TPublisher::ElaguerMaintenant(TNoeudEvenement* ANoeud)
{
  TNoeudEvenement* noeud = ANoeud;
  while (noeud->FParent && noeud->FNbDesactivations == 0 && noeud->FCallbacks.empty() && noeud->FSuffixes.empty())
  {
    TNoeudEvenement* parent = noeud->FParent;
    // A pending node may be freed here as the ancestor of another.
    std::erase(FNoeudsAElaguer, noeud);
    auto& freres = parent->FSuffixes;
    freres.erase(std::find_if(freres.begin(), freres.end(), [noeud](const auto& s) { return s.get() == noeud; }));
    noeud = parent;
  }
}

void TPublisher::ElaguerDifferes()
{
  while (!FNoeudsAElaguer.empty())
  {
    TNoeudEvenement* noeud = FNoeudsAElaguer.back();
    FNoeudsAElaguer.pop_back();
    ElaguerMaintenant(noeud);
  }
}

// --- TPublisherStd

// What the blocking notifications pass as their argument.
static Integer& ArgumentNeutre()
{
  static Integer valeur = 0;
  return valeur;
}

void TPublisherStd::InhiberEvenementsBase()
{
  ActivationEvenement({cEvtApi}, false);
}

void TPublisherStd::DesinhiberEvenementsBase()
{
  ActivationEvenement({cEvtApi}, true);
}

std::vector<String> TPublisherStd::EvenementApi(const String& AObjetRef, TypeOperation AOperation, Cardinal AID)
{
  XI_ASSERT(AOperation <= cNotifApresSuppression, "operation out of range");
  std::vector<String> evenement{cEvtApi, AObjetRef};
  if (AOperation != cNotifGenerique || AID != 0)
    evenement.emplace_back(cTexteOperation[AOperation]);
  if (AID != 0)
    evenement.push_back(AsciiVersChaine(std::to_string(AID)));
  return evenement;
}

std::vector<String> TPublisherStd::EvenementApi(const std::vector<String>& ASegments)
{
  std::vector<String> evenement;
  evenement.reserve(ASegments.size() + 1);
  evenement.emplace_back(cEvtApi);
  evenement.insert(evenement.end(), ASegments.begin(), ASegments.end());
  return evenement;
}

void TPublisherStd::NotifierApi(const String& AObjetRef, TypeOperation AOperation, Cardinal AID, void* AArg)
{
  if (!NotificationsApiSuspendues())
    Notifier(EvenementApi(AObjetRef, AOperation, AID), AArg);
}

TypeOperation TPublisherStd::QuelleOperation(StringView AMorceauEvt)
{
  for (Integer i = cNotifGenerique; i <= cNotifApresSuppression; ++i)
    if (AMorceauEvt == cTexteOperation[i])
      return static_cast<TypeOperation>(i);
  return cNotifGenerique;
}

Cardinal TPublisherStd::QuelArticle(StringView AMorceauEvt)
{
  std::size_t i = 0;
  const Boolean negatif = !AMorceauEvt.empty() && AMorceauEvt[0] == u'-';
  if (!AMorceauEvt.empty() && (AMorceauEvt[0] == u'-' || AMorceauEvt[0] == u'+'))
    ++i;
  if (i == AMorceauEvt.size())
    return 0;
  // Accumulated in 64 bits: any 11th digit already leaves the 32-bit range.
  Int64 valeur = 0;
  for (; i < AMorceauEvt.size(); ++i)
  {
    const Char c = AMorceauEvt[i];
    if (c < u'0' || c > u'9')
      return 0;
    valeur = valeur * 10 + (c - u'0');
    if (valeur > Int64(std::numeric_limits<Integer>::max()) + 1)
      return 0;
  }
  if (negatif)
    valeur = -valeur;
  if (valeur > std::numeric_limits<Integer>::max())
    return 0;
  return static_cast<Cardinal>(static_cast<Integer>(valeur));
}

Cardinal TPublisherStd::Article(std::span<const String> AEvenement)
{
  return AEvenement.empty() ? 0 : QuelArticle(AEvenement[0]);
}

TypeOperation TPublisherStd::OpEtArticle(std::span<const String> AEvenement, Cardinal& AArticle)
{
  AArticle = AEvenement.size() > 1 ? QuelArticle(AEvenement[1]) : 0;
  return AEvenement.empty() ? cNotifGenerique : QuelleOperation(AEvenement[0]);
}

TypeOperation TPublisherStd::NetXiOpEtArticle(std::span<const String> AEvenement, Cardinal& AArticle, String& ATable)
{
  ATable = AEvenement.empty() ? String() : AEvenement[0];
  return OpEtArticle(AEvenement.empty() ? AEvenement : AEvenement.subspan(1), AArticle);
}

TypeOperation TPublisherStd::OpEtParametre(std::span<const String> AEvenement, String& AParametre)
{
  AParametre = AEvenement.size() > 1 ? AEvenement[1] : String();
  return AEvenement.empty() ? cNotifGenerique : QuelleOperation(AEvenement[0]);
}

void TPublisherStd::InhiberAffichage()
{
  if (++FCompteurInhibationAffichage == 1)
    ActivationEvenement({cEvtApi}, false);
}

void TPublisherStd::DesinhiberAffichage()
{
  if (FCompteurInhibationAffichage <= 0)
    return;
  if (--FCompteurInhibationAffichage == 0)
    ActivationEvenement({cEvtApi}, true);
}

void TPublisherStd::BloquerApi()
{
  if (NotificationsApiSuspendues())
    return;
  if (++FCompteurBlocageApi == 1)
    Notifier({cEvtMono, cEvtOn}, &ArgumentNeutre());
}

void TPublisherStd::DebloquerApi()
{
  if (NotificationsApiSuspendues() || FCompteurBlocageApi < 1)
    return;
  if (--FCompteurBlocageApi == 0)
    Notifier({cEvtMono, cEvtOff}, &ArgumentNeutre());
}
