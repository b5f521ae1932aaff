// A base killed while it is written: a child process opens the base and
// either saves it whole after changing every article, or appends one
// command per change; it is killed (SIGKILL) at a random moment. The base
// must then open and hold the old content, the new one or, for commands, the
// old content with the first commands applied: never a mix, never lost.
#include "invocation/basedisk/NetBase.h"

#include "invocation/basedisk/NetBaseEssai_test.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <signal.h>
#include <sys/wait.h>

namespace {

constexpr Integer cNombreArticles = 3000;
constexpr Integer cNombreCommandes = 25;
constexpr Integer cNombreMorts = 50;

using TypeEmpreinte = std::map<Cardinal, Integer>;

TypeEmpreinte Empreinte(TXiArticlesEssai& ATable)
{
  TypeEmpreinte e;
  for (const TypeArticleEssai& a : ArticlesParIdent(ATable))
    e[a.Ident] = a.Valeur;
  return e;
}

// The changes of a round, the same in the child and in the expectations.
Integer NouvelleValeur(Integer AValeur, Integer ATour)
{
  return (AValeur * 7 + ATour) % 1000003;
}
Cardinal IdentCommande(Integer ATour, Integer ACommande)
{
  return static_cast<Cardinal>((ATour * 7919 + ACommande * 104729) % cNombreArticles + 1);
}

// Applies the round's changes; ASurChaque after each one.
template <class F>
void AppliquerTour(TypeEmpreinte& AEmpreinte, Integer ATour, F&& ASurChaque)
{
  if (ATour % 2 == 0)
  {
    for (auto& [ident, valeur] : AEmpreinte)
      valeur = NouvelleValeur(valeur, ATour);
    ASurChaque();
    return;
  }
  for (Integer c = 1; c <= cNombreCommandes; ++c)
  {
    AEmpreinte[IdentCommande(ATour, c)] += c * 1000 + ATour;
    ASurChaque();
  }
}

// The child: opens the base, tells the parent (one byte on ASignal), does
// the round, then leaves.
[[noreturn]] void Enfant(const String& ANom, Integer ATour, int ASignal)
{
  Integer code = 0;
  try
  {
    TBaseDisqueEssai base;
    Intf<IErreur> erreur;
    base->Ouvrir(ANom, {TypeModeOuvertureFichier::GOF_LectureEcriture}, erreur);
    TXiArticlesEssai& salles = *base.BaseXi->Salles;
    const char pret = 1;
    if (::write(ASignal, &pret, 1) != 1)
      ::_exit(4);
    if (ATour % 2 == 0)
    {
      for (Cardinal n : salles.NumerosOrdreIdent())
      {
        TypeArticleEssai a;
        salles.LireArticle(n, a);
        a.Valeur = NouvelleValeur(a.Valeur, ATour);
        salles.Modifier(n, a);
      }
      base->Enregistrer(erreur);
    }
    else
      for (Integer c = 1; c <= cNombreCommandes; ++c)
      {
        const Cardinal ident = IdentCommande(ATour, c);
        TypeArticleEssai a;
        salles.LireArticle(salles.NumeroDepuisIdent(ident), a);
        base->ModifierValeur(base->NetSalles(), ident, a.Valeur + c * 1000 + ATour);
      }
  }
  catch (...)
  {
    code = 3;
  }
  ::_exit(code);
}

TEST(NetBaseCrash, ABaseKilledWhileWrittenOpensWithTheOldOrTheNewContent)
{
  InitialiserBaseDisqueEssai();
  std::random_device source;
  unsigned graine = source();
  if (const char* imposee = std::getenv("XI_GRAINE"))
    graine = static_cast<unsigned>(std::strtoul(imposee, nullptr, 10));
  std::printf("graine %u (XI_GRAINE pour rejouer)\n", graine);
  std::mt19937 aleatoire(graine);

  TDossierEssai dossier;
  const String nom = dossier.Nom("crash.fen");
  TypeEmpreinte courante;
  {
    TBaseDisqueEssai base;
    Intf<IErreur> erreur;
    base->Creer(nom, erreur);
    ASSERT_FALSE(erreur);
    for (Integer i = 1; i <= cNombreArticles; ++i)
    {
      TypeArticleEssai a = ArticleEssai(u"Salle", i);
      base.BaseXi->Salles->Creer(a);
    }
    base->Enregistrer(erreur);
    ASSERT_FALSE(erreur);
    courante = Empreinte(*base.BaseXi->Salles);
  }

  // Starts a child on the round; answers once it has opened the base.
  const auto lancer = [&](Integer ATour) {
    int tube[2];
    if (::pipe(tube) != 0)
      return pid_t(-1);
    const pid_t pid = ::fork();
    if (pid == 0)
    {
      ::close(tube[0]);
      Enfant(nom, ATour, tube[1]);
    }
    ::close(tube[1]);
    char pret = 0;
    if (pid > 0 && ::read(tube[0], &pret, 1) != 1)
      pret = 0;
    ::close(tube[0]);
    return pid;
  };

  // How long the writing of a round takes when nothing stops it: the kills
  // fall within it, once the child has read the base.
  std::chrono::microseconds duree[2] = {};
  for (Integer tour = 0; tour < 2; ++tour)
  {
    const pid_t pid = lancer(tour);
    ASSERT_GT(pid, 0);
    const auto debut = std::chrono::steady_clock::now();
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    duree[tour] = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - debut);
    AppliquerTour(courante, tour, [] {});
  }

  Integer anciennes = 0;
  Integer nouvelles = 0;
  Integer partielles = 0;
  for (Integer mort = 0; mort < cNombreMorts; ++mort)
  {
    const Integer tour = mort + 2;
    std::vector<TypeEmpreinte> admises{courante};
    TypeEmpreinte suivante = courante;
    AppliquerTour(suivante, tour, [&] { admises.push_back(suivante); });

    std::uniform_int_distribution<long> delai(0, duree[tour % 2].count() * 6 / 5);
    const pid_t pid = lancer(tour);
    ASSERT_GT(pid, 0);
    ::usleep(static_cast<useconds_t>(delai(aleatoire)));
    ::kill(pid, SIGKILL);
    int statut = 0;
    ::waitpid(pid, &statut, 0);

    TBaseDisqueEssai base;
    Intf<IErreur> erreur;
    ASSERT_NO_THROW(base->Ouvrir(nom, {TypeModeOuvertureFichier::GOF_LectureEcriture}, erreur))
      << "tour " << tour << ", graine " << graine;
    const TypeEmpreinte lue = Empreinte(*base.BaseXi->Salles);
    const auto trouvee = std::find(admises.begin(), admises.end(), lue);
    ASSERT_NE(trouvee, admises.end()) << "contenu mélangé au tour " << tour << ", graine " << graine;
    const auto rang = trouvee - admises.begin();
    if (rang == 0)
      ++anciennes;
    else if (rang + 1 == static_cast<long>(admises.size()))
      ++nouvelles;
    else
      ++partielles;
    courante = lue;
    base->FermerBase();
    // What a killed replacement left beside the file is gone.
    EXPECT_EQ(dossier.NombreFichiers(), 1u) << "tour " << tour;
  }
  std::printf("écriture %lld µs, commandes %lld µs ; %d anciennes, %d nouvelles, %d partielles\n",
              static_cast<long long>(duree[0].count()), static_cast<long long>(duree[1].count()), anciennes, nouvelles,
              partielles);
}

} // namespace
