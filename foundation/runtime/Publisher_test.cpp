#include "foundation/runtime/Publisher.h"

#include "foundation/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
using Chemin = std::vector<String>;

class TPublisherEssai : public TPublisherStd
{
  XI_DECLARER_CLASSE(TPublisherEssai, TPublisherStd)
  Boolean Suspendues = false;
  Boolean NotificationsApiSuspendues() override { return Suspendues; }
};

struct TypeAppel
{
  std::string Qui;
  Chemin Evenement;
  void* Arg;
  bool operator==(const TypeAppel&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TypeAppel& a)
{
  os << a.Qui << "(";
  for (const String& s : a.Evenement)
    os << ChaineVersUtf8(s) << ",";
  return os << ")";
}

// A subscriber that writes its calls into a shared journal and can run an
// action from inside the delivery.
struct TAbonne
{
  std::string Nom;
  std::vector<TypeAppel>* Journal;
  std::function<void(TPublisher*)> Action;

  void Sur(TPublisher* ASender, std::span<const String> AEvenement, void* AArg)
  {
    Journal->push_back({Nom, Chemin(AEvenement.begin(), AEvenement.end()), AArg});
    if (Action)
      Action(ASender);
  }
  void Autre(TPublisher*, std::span<const String>, void*) {}
  TypeCallbackNotification Cb() { return TypeCallbackNotification::Methode<&TAbonne::Sur>(this); }
};

struct Fixture : ::testing::Test
{
  Possede<TPublisherEssai> P = CreerPossede<TPublisherEssai>();
  std::vector<TypeAppel> Journal;

  TAbonne Abonne(std::string nom) { return TAbonne{std::move(nom), &Journal, {}}; }
  std::vector<std::string> Qui() const
  {
    std::vector<std::string> r;
    for (const auto& a : Journal)
      r.push_back(a.Qui);
    return r;
  }
  std::vector<std::string> NotifierEtLire(const Chemin& chemin)
  {
    Journal.clear();
    P->Notifier(chemin, nullptr);
    return Qui();
  }
};

// Segments of the node's children, in order.
std::vector<String> Enfants(const TNoeudEvenement* n)
{
  std::vector<String> r;
  for (const auto& s : n->Suffixes())
    r.push_back(s->Contenu());
  return r;
}

const TNoeudEvenement* Enfant(const TNoeudEvenement* n, StringView contenu)
{
  for (const auto& s : n->Suffixes())
    if (s->Contenu() == contenu)
      return s.get();
  return nullptr;
}
} // namespace

TEST_F(Fixture, DeliversFromTheDeepestNodeToTheRootWithTheSegmentsBelowEach)
{
  auto racine = Abonne("racine"), api = Abonne("api"), cours = Abonne("cours"), complet = Abonne("complet"),
       complet2 = Abonne("complet2"), mono = Abonne("mono");
  ASSERT_TRUE(P->AbonnerATout(racine.Cb()));
  ASSERT_TRUE(P->Abonner({u"API"}, api.Cb()));
  ASSERT_TRUE(P->Abonner({u"API", u"Cours"}, cours.Cb()));
  ASSERT_TRUE(P->Abonner({u"API", u"Cours", u"ApresModification", u"7"}, complet.Cb()));
  ASSERT_TRUE(P->Abonner({u"API", u"Cours", u"ApresModification", u"7"}, complet2.Cb()));
  ASSERT_TRUE(P->Abonner({u"MONO"}, mono.Cb()));

  Integer arg = 0;
  const Chemin evt{u"API", u"Cours", u"ApresModification", u"7"};
  P->Notifier(evt, &arg);
  const std::vector<TypeAppel> attendu{
    {"complet", {}, &arg},
    {"complet2", {}, &arg},
    {"cours", {u"ApresModification", u"7"}, &arg},
    {"api", {u"Cours", u"ApresModification", u"7"}, &arg},
    {"racine", evt, &arg},
  };
  EXPECT_EQ(Journal, attendu);
}

TEST_F(Fixture, OnlyAPrefixExistsDeliversToItAndItsAncestorsAndCreatesNothing)
{
  auto salle = Abonne("salle"), api = Abonne("api");
  P->Abonner({u"API", u"Salle"}, salle.Cb());
  P->Abonner({u"API"}, api.Cb());

  P->Notifier({u"API", u"Salle", u"ApresCreation", u"3"}, nullptr);
  ASSERT_EQ(Journal.size(), 2u);
  EXPECT_EQ(Journal[0].Qui, "salle");
  EXPECT_EQ(Journal[0].Evenement, (Chemin{u"ApresCreation", u"3"}));
  EXPECT_EQ(Journal[1].Qui, "api");

  EXPECT_TRUE(Enfant(Enfant(P->Racine(), u"API"), u"Salle")->Suffixes().empty());
  // A path that leaves the tree at its first segment reaches only the root,
  // which has no subscriber here.
  EXPECT_EQ(NotifierEtLire({u"AUTRE", u"Salle"}), std::vector<std::string>{});
}

TEST_F(Fixture, SegmentsWithTheSameHashStayDistinct)
{
  // Same length and same last three characters: same hash.
  auto x = Abonne("x"), y = Abonne("y");
  P->Abonner({u"xABC"}, x.Cb());
  P->Abonner({u"yABC"}, y.Cb());
  EXPECT_EQ(Enfants(P->Racine()), (std::vector<String>{u"xABC", u"yABC"}));
  EXPECT_EQ(NotifierEtLire({u"yABC"}), std::vector<std::string>{"y"});
  EXPECT_EQ(NotifierEtLire({u"xABC"}), std::vector<std::string>{"x"});
  EXPECT_EQ(NotifierEtLire({u"zABC"}), std::vector<std::string>{});
}

TEST_F(Fixture, SubscribingTwiceAndUnsubscribingPrunesTheEmptiedNodes)
{
  auto a = Abonne("a");
  const Chemin chemin{u"API", u"Cours", u"ApresCreation"};
  EXPECT_TRUE(P->Abonner(chemin, a.Cb()));
  EXPECT_FALSE(P->Abonner(chemin, a.Cb()));
  EXPECT_EQ(NotifierEtLire(chemin), std::vector<std::string>{"a"});

  EXPECT_TRUE(P->Desabonner(chemin, a.Cb()));
  EXPECT_TRUE(P->Racine()->Suffixes().empty()) << "the whole emptied branch goes";
  EXPECT_FALSE(P->Desabonner(chemin, a.Cb()));
  EXPECT_EQ(NotifierEtLire(chemin), std::vector<std::string>{});

  EXPECT_TRUE(P->AbonnerOuDesabonner(true, chemin, a.Cb()));
  EXPECT_TRUE(P->AbonnerOuDesabonner(false, chemin, a.Cb()));
  EXPECT_FALSE(P->AbonnerOuDesabonner(false, chemin, a.Cb()));
}

TEST_F(Fixture, PruningStopsAtANodeStillInUseAndKeepsTheSiblingsOrder)
{
  auto api = Abonne("api"), a = Abonne("a"), b = Abonne("b"), c = Abonne("c");
  P->Abonner({u"API"}, api.Cb());
  P->Abonner({u"API", u"A", u"1"}, a.Cb());
  P->Abonner({u"API", u"B", u"1"}, b.Cb());
  P->Abonner({u"API", u"C"}, c.Cb());

  EXPECT_TRUE(P->Desabonner({u"API", u"B", u"1"}, b.Cb()));
  const TNoeudEvenement* noeudApi = Enfant(P->Racine(), u"API");
  ASSERT_NE(noeudApi, nullptr);
  EXPECT_EQ(Enfants(noeudApi), (std::vector<String>{u"A", u"C"}));

  EXPECT_TRUE(P->Desabonner({u"API", u"A", u"1"}, a.Cb()));
  EXPECT_TRUE(P->Desabonner({u"API", u"C"}, c.Cb()));
  EXPECT_TRUE(noeudApi->Suffixes().empty());
  EXPECT_EQ(Enfants(P->Racine()), std::vector<String>{u"API"}) << "still has a subscriber";
}

TEST_F(Fixture, UnsubscribingMatchesCodeAndObjectOnTheExactPath)
{
  auto a = Abonne("a"), b = Abonne("b");
  P->Abonner({u"API"}, a.Cb());

  EXPECT_FALSE(P->Desabonner({u"API", u"Salle"}, a.Cb())) << "never subscribed there";
  EXPECT_FALSE(P->Desabonner({}, a.Cb()));
  EXPECT_FALSE(P->Desabonner({u"API"}, b.Cb())) << "same method, other object";
  EXPECT_FALSE(P->Desabonner({u"API"}, TypeCallbackNotification::Methode<&TAbonne::Autre>(&a)))
    << "same object, other method";
  EXPECT_EQ(NotifierEtLire({u"API", u"Salle"}), std::vector<std::string>{"a"});

  // Another method of the same object is another subscriber.
  EXPECT_TRUE(P->Abonner({u"API"}, TypeCallbackNotification::Methode<&TAbonne::Autre>(&a)));
  EXPECT_EQ(P->Racine()->Suffixes()[0]->Callbacks().size(), 2u);
}

TEST_F(Fixture, AnEmptyCallbackIsRefused)
{
  EXPECT_THROW(P->Abonner({u"API"}, TypeCallbackNotification{}), EArgumentException);
  EXPECT_TRUE(P->Racine()->Suffixes().empty());
}

TEST_F(Fixture, SwitchingOffWithholdsTheSubtreeEvenFromTheRootAndNests)
{
  auto racine = Abonne("racine"), api = Abonne("api"), mono = Abonne("mono");
  P->AbonnerATout(racine.Cb());
  P->Abonner({u"API", u"Cours"}, api.Cb());
  P->Abonner({u"MONO"}, mono.Cb());

  P->ActivationEvenement({u"API"}, false);
  P->ActivationEvenement({u"API"}, false);
  EXPECT_EQ(NotifierEtLire({u"API", u"Cours", u"ApresCreation"}), std::vector<std::string>{});
  EXPECT_EQ(NotifierEtLire({u"API"}), std::vector<std::string>{});
  EXPECT_EQ(NotifierEtLire({u"MONO", u"ON"}), (std::vector<std::string>{"mono", "racine"}));

  P->ActivationEvenement({u"API"}, true);
  EXPECT_EQ(NotifierEtLire({u"API", u"Cours"}), std::vector<std::string>{}) << "one switch off left";
  P->ActivationEvenement({u"API"}, true);
  EXPECT_EQ(NotifierEtLire({u"API", u"Cours"}), (std::vector<std::string>{"api", "racine"}));

  // Unsubscribing ignores switching off.
  P->ActivationEvenement({u"API"}, false);
  EXPECT_TRUE(P->Desabonner({u"API", u"Cours"}, api.Cb()));
  EXPECT_EQ(Enfants(P->Racine()), (std::vector<String>{u"API", u"MONO"})) << "a switched-off node stays";
  P->ActivationEvenement({u"API"}, true);
  EXPECT_EQ(Enfants(P->Racine()), std::vector<String>{u"MONO"});
}

TEST_F(Fixture, SwitchingOffAPathNobodySubscribedCreatesItUntilSwitchedBackOn)
{
  auto cours = Abonne("cours");
  P->ActivationEvenement({u"API", u"Cours"}, false);
  ASSERT_NE(Enfant(Enfant(P->Racine(), u"API"), u"Cours"), nullptr);
  EXPECT_EQ(Enfant(Enfant(P->Racine(), u"API"), u"Cours")->NbDesactivations(), 1);

  // Subscribed after being switched off: still withheld.
  P->Abonner({u"API", u"Cours"}, cours.Cb());
  EXPECT_EQ(NotifierEtLire({u"API", u"Cours", u"AvantSuppression"}), std::vector<std::string>{});
  P->Desabonner({u"API", u"Cours"}, cours.Cb());

  P->ActivationEvenement({u"API", u"Cours"}, true);
  EXPECT_TRUE(P->Racine()->Suffixes().empty());
}

TEST_F(Fixture, ViderAbonnesForgetsEverySubscriberButKeepsTheNodes)
{
  auto a = Abonne("a"), b = Abonne("b");
  P->AbonnerATout(a.Cb());
  P->Abonner({u"API", u"Cours"}, b.Cb());
  P->ViderAbonnes();
  EXPECT_EQ(NotifierEtLire({u"API", u"Cours"}), std::vector<std::string>{});
  EXPECT_TRUE(P->Racine()->Callbacks().empty());
  EXPECT_EQ(Enfants(Enfant(P->Racine(), u"API")), std::vector<String>{u"Cours"});
  EXPECT_TRUE(P->Abonner({u"API", u"Cours"}, b.Cb())) << "may subscribe again";
}

// --- Changes made by subscribers during a delivery (run under ASan: a
// freed node touched would be reported).

TEST_F(Fixture, ASubscriberUnsubscribingItselfEmptiesItsNodeWhichGoesOnlyAfterTheDelivery)
{
  const Chemin chemin{u"API", u"Cours", u"ApresModification"};
  auto seul = Abonne("seul"), api = Abonne("api");
  size_t enfantsVusParApi = 99;
  seul.Action = [&](TPublisher* p) { EXPECT_TRUE(p->Desabonner(chemin, seul.Cb())); };
  api.Action = [&](TPublisher* p) {
    const TNoeudEvenement* cours = Enfant(Enfant(p->Racine(), u"API"), u"Cours");
    enfantsVusParApi = cours ? cours->Suffixes().size() : 0;
  };
  P->Abonner(chemin, seul.Cb());
  P->Abonner({u"API"}, api.Cb());

  P->Notifier(chemin, nullptr);
  EXPECT_EQ(Qui(), (std::vector<std::string>{"seul", "api"}));
  EXPECT_EQ(enfantsVusParApi, 1u) << "the emptied node is kept while the delivery runs";
  EXPECT_TRUE(Enfant(P->Racine(), u"API")->Suffixes().empty()) << "and pruned with its empty parent after";

  api.Action = nullptr;
  EXPECT_EQ(NotifierEtLire(chemin), std::vector<std::string>{"api"});
}

TEST_F(Fixture, ASubscriberUnsubscribingALaterOneLeavesTheSnapshotAsItWas)
{
  // "premier" removes the only subscriber of ["API"] and of the root: both
  // were in this delivery's snapshot and are still called; from the next
  // notification on they are not, and ["API"] is pruned after the delivery.
  const Chemin chemin{u"API", u"Salle", u"ApresCreation", u"4"};
  auto premier = Abonne("premier"), api = Abonne("api"), racine = Abonne("racine");
  premier.Action = [&](TPublisher* p) {
    EXPECT_TRUE(p->Desabonner({u"API"}, api.Cb()));
    EXPECT_TRUE(p->Desabonner({}, racine.Cb()));
    EXPECT_TRUE(p->Desabonner(chemin, premier.Cb()));
  };
  P->Abonner(chemin, premier.Cb());
  P->Abonner({u"API"}, api.Cb());
  P->AbonnerATout(racine.Cb());

  P->Notifier(chemin, nullptr);
  EXPECT_EQ(Qui(), (std::vector<std::string>{"premier", "api", "racine"}));
  EXPECT_TRUE(P->Racine()->Suffixes().empty());
  EXPECT_EQ(NotifierEtLire(chemin), std::vector<std::string>{});
}

TEST_F(Fixture, PruningWaitsForTheOutermostDeliveryAndSurvivesAThrowingSubscriber)
{
  const Chemin interieur{u"API", u"Cours", u"1"};
  auto dedans = Abonne("dedans"), dehors = Abonne("dehors"), leveur = Abonne("leveur");
  dedans.Action = [&](TPublisher* p) { p->Desabonner(interieur, dedans.Cb()); };
  dehors.Action = [&](TPublisher* p) {
    p->Notifier(interieur, nullptr);
    // The nested delivery is over but the outer one is not.
    EXPECT_NE(Enfant(Enfant(p->Racine(), u"API"), u"Cours"), nullptr);
    p->Desabonner({u"MONO"}, dehors.Cb());
  };
  leveur.Action = [](TPublisher*) { throw EAbort(u"arrêt"); };
  P->Abonner(interieur, dedans.Cb());
  P->Abonner({u"MONO"}, dehors.Cb());
  P->Abonner({u"MONO"}, leveur.Cb());

  EXPECT_THROW(P->Notifier({u"MONO", u"ON"}, nullptr), EAbort);
  EXPECT_EQ(Qui(), (std::vector<std::string>{"dehors", "dedans", "leveur"}));
  EXPECT_EQ(Enfants(P->Racine()), std::vector<String>{u"MONO"}) << "pruned although the delivery ended by an exception";

  // The publisher knows no delivery runs any more: pruning is at once.
  P->Desabonner({u"MONO"}, leveur.Cb());
  EXPECT_TRUE(P->Racine()->Suffixes().empty());
}

TEST_F(Fixture, ASubscriptionAddedDuringADeliveryCountsFromTheNextOne)
{
  const Chemin chemin{u"API", u"Cours"};
  auto ajouteur = Abonne("ajouteur"), memeNoeud = Abonne("memeNoeud"), ancetre = Abonne("ancetre"),
       nouveauNoeud = Abonne("nouveauNoeud");
  bool fait = false;
  ajouteur.Action = [&](TPublisher* p) {
    if (fait)
      return;
    fait = true;
    EXPECT_TRUE(p->Abonner(chemin, memeNoeud.Cb()));
    EXPECT_TRUE(p->Abonner({u"API"}, ancetre.Cb()));
    EXPECT_TRUE(p->Abonner({u"API", u"Cours", u"ApresCreation"}, nouveauNoeud.Cb()));
  };
  P->Abonner(chemin, ajouteur.Cb());

  EXPECT_EQ(NotifierEtLire({u"API", u"Cours", u"ApresCreation"}), std::vector<std::string>{"ajouteur"});
  EXPECT_EQ(NotifierEtLire({u"API", u"Cours", u"ApresCreation"}),
            (std::vector<std::string>{"nouveauNoeud", "ajouteur", "memeNoeud", "ancetre"}));
}

// --- Standard publisher

TEST_F(Fixture, InhiberAffichageNestsAndExtraReleasesDoNothing)
{
  auto api = Abonne("api");
  P->Abonner({u"API"}, api.Cb());
  const Chemin evt = TPublisherStd::EvenementApi(u"Cours", cNotifApresCreation, 2);

  P->InhiberAffichage();
  P->InhiberAffichage();
  P->DesinhiberAffichage();
  EXPECT_EQ(NotifierEtLire(evt), std::vector<std::string>{});
  P->DesinhiberAffichage();
  EXPECT_EQ(NotifierEtLire(evt), std::vector<std::string>{"api"});

  P->DesinhiberAffichage();
  EXPECT_EQ(Enfant(P->Racine(), u"API")->NbDesactivations(), 0) << "an extra release switches nothing on";
  P->InhiberAffichage();
  EXPECT_EQ(NotifierEtLire(evt), std::vector<std::string>{}) << "one inhibition is enough again";
  P->DesinhiberAffichage();

  P->InhiberEvenementsBase();
  EXPECT_EQ(NotifierEtLire(evt), std::vector<std::string>{});
  P->DesinhiberEvenementsBase();
  EXPECT_EQ(NotifierEtLire(evt), std::vector<std::string>{"api"});
}

TEST_F(Fixture, BloquerApiNotifiesOnlyTheOuterTransitions)
{
  auto mono = Abonne("mono");
  P->Abonner({u"MONO"}, mono.Cb());

  P->BloquerApi();
  P->BloquerApi();
  EXPECT_TRUE(P->BlocageApi());
  P->DebloquerApi();
  EXPECT_TRUE(P->BlocageApi());
  P->DebloquerApi();
  EXPECT_FALSE(P->BlocageApi());
  P->DebloquerApi();
  ASSERT_EQ(Journal.size(), 2u);
  EXPECT_EQ(Journal[0].Evenement, Chemin{u"ON"});
  EXPECT_EQ(Journal[1].Evenement, Chemin{u"OFF"});
  EXPECT_NE(Journal[0].Arg, nullptr);

  // While API notifications are suspended, the counter does not move.
  Journal.clear();
  P->Suspendues = true;
  P->BloquerApi();
  EXPECT_FALSE(P->BlocageApi());
  P->Suspendues = false;
  P->BloquerApi();
  P->Suspendues = true;
  P->DebloquerApi();
  EXPECT_TRUE(P->BlocageApi());
  EXPECT_EQ(Journal.size(), 1u);
}

TEST_F(Fixture, NotifierApiBuildsThePathUnlessSuspended)
{
  auto salle = Abonne("salle");
  P->Abonner({u"API", u"Salle"}, salle.Cb());
  Integer arg = 0;
  P->NotifierApi(u"Salle", cNotifAvantSuppression, 12, &arg);
  ASSERT_EQ(Journal.size(), 1u);
  EXPECT_EQ(Journal[0].Evenement, (Chemin{u"AvantSuppression", u"12"}));
  EXPECT_EQ(Journal[0].Arg, &arg);

  P->Suspendues = true;
  P->NotifierApi(u"Salle", cNotifAvantSuppression, 12, &arg);
  EXPECT_EQ(Journal.size(), 1u);
}

TEST(PublisherStd, EvenementApi)
{
  struct Cas
  {
    TypeOperation Operation;
    Cardinal ID;
    Chemin Attendu;
  } cas[] = {
    {cNotifGenerique, 0, {u"API", u"Salle"}},
    {cNotifGenerique, 12, {u"API", u"Salle", u"NotifGenerique", u"12"}},
    {cNotifApresSuppression, 0, {u"API", u"Salle", u"ApresSuppression"}},
    {cNotifAvantCreation, 4294967295u, {u"API", u"Salle", u"AvantCreation", u"4294967295"}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TPublisherStd::EvenementApi(u"Salle", c.Operation, c.ID), c.Attendu) << c.ID;
  EXPECT_EQ(TPublisherStd::EvenementApi(Chemin{u"RESSOURCE", u"x"}), (Chemin{u"API", u"RESSOURCE", u"x"}));
}

TEST(PublisherStd, QuelleOperationAndQuelArticle)
{
  for (Integer i = cNotifGenerique; i <= cNotifApresSuppression; ++i)
    EXPECT_EQ(TPublisherStd::QuelleOperation(cTexteOperation[i]), i);
  EXPECT_EQ(TPublisherStd::QuelleOperation(u"apresCreation"), cNotifGenerique);
  EXPECT_EQ(TPublisherStd::QuelleOperation(u"ApresCreation "), cNotifGenerique);
  EXPECT_EQ(TPublisherStd::QuelleOperation(u""), cNotifGenerique);

  struct Cas
  {
    const Char* Texte;
    Cardinal Attendu;
  } cas[] = {
    {u"12", 12},
    {u"0", 0},
    {u"+5", 5},
    {u"2147483647", 2147483647u},
    {u"-1", 4294967295u},
    {u"-2147483648", 2147483648u},
    {u"2147483648", 0},
    {u"4294967295", 0},
    {u"99999999999999999999", 0},
    {u"", 0},
    {u"-", 0},
    {u"12a", 0},
    {u" 12", 0},
    {u"NotifGenerique", 0},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TPublisherStd::QuelArticle(c.Texte), c.Attendu) << ChaineVersUtf8(c.Texte);
}

TEST(PublisherStd, DecodersReadWhatIsThereAndDefaultTheRest)
{
  const Chemin complet{u"Cours", u"ApresModification", u"7"};
  std::span<const String> s(complet);
  Cardinal article = 99;
  String texte = u"x";

  EXPECT_EQ(TPublisherStd::Article(s.subspan(2)), 7u);
  EXPECT_EQ(TPublisherStd::Article({}), 0u);

  EXPECT_EQ(TPublisherStd::OpEtArticle(s.subspan(1), article), cNotifApresModification);
  EXPECT_EQ(article, 7u);
  EXPECT_EQ(TPublisherStd::OpEtArticle(s.subspan(1, 1), article), cNotifApresModification);
  EXPECT_EQ(article, 0u);
  article = 99;
  EXPECT_EQ(TPublisherStd::OpEtArticle({}, article), cNotifGenerique);
  EXPECT_EQ(article, 0u);

  EXPECT_EQ(TPublisherStd::NetXiOpEtArticle(s, article, texte), cNotifApresModification);
  EXPECT_EQ(article, 7u);
  EXPECT_EQ(texte, u"Cours");
  EXPECT_EQ(TPublisherStd::NetXiOpEtArticle({}, article, texte), cNotifGenerique);
  EXPECT_EQ(article, 0u);
  EXPECT_EQ(texte, u"");

  const Chemin parametre{u"ApresModification", u"Couleur"};
  EXPECT_EQ(TPublisherStd::OpEtParametre(parametre, texte), cNotifApresModification);
  EXPECT_EQ(texte, u"Couleur");
  EXPECT_EQ(TPublisherStd::OpEtParametre(std::span<const String>(parametre).first(1), texte), cNotifApresModification);
  EXPECT_EQ(texte, u"");
}
