#include "queries/authentification/RequetesAuthentifiant.h"

#include "datamodel/parameters/PersistanceParametres_test.h"
#include "datamodel/resources/BaseProfesseurs_test.h"
#include "queries/authentification/ChaineAleatoire.h"
#include "queries/authentification/RequetesAuthentifiantPersonnel.h"
#include "queries/authentification/RequetesAuthentifiantProfesseur.h"

#include <gtest/gtest.h>

#include <set>

namespace {
class RequetesAuthentifiant : public ::testing::Test
{
protected:
  // A login row of that kind carrying ALogin.
  Cardinal AjouterLogin(StringView ALogin, TypeGenreAuthentifiant AGenre = GAut_Fenmor,
                        TypeGenreConnexion AConnexion = GConnex_PersonnelProfs)
  {
    TypeAuthentifiant a = Base->Authentifiants->ContenuParDefaut();
    a.GenreAuthentifiant = AGenre;
    a.GenreConnexion = AConnexion;
    a.Login.SetValeurEnClair(ALogin);
    return Base->Authentifiants->Creer(a);
  }

  static String EnClair(const TypeLoginChiffre& ALogin) { return ALogin.GetValeurEnClair(); }

  Possede<TBaseProfesseursEssai> Base = CreerPossede<TBaseProfesseursEssai>();
  TRequetesAuthentifiantProfesseur Requetes{Base->Professeurs, nullptr};
};

TEST_F(RequetesAuthentifiant, LoginsFromNamesTakeTheSurnameTheFirstNameOrInitials)
{
  TypeLoginChiffre login;
  // A long enough surname is the login, whatever its length.
  Requetes.GenererLoginNomPrenom(GAut_Fenmor, u"Bernard", login, 0, u"Paul");
  EXPECT_EQ(EnClair(login), u"BERNARD");
  Requetes.GenererLoginInitiales(GAut_Fenmor, u"Martin", login, 0, u"Li");
  EXPECT_EQ(EnClair(login), u"MARLI");
  // The surname completed from the first name without its hyphen, the
  // accent lost on the way through ASCII.
  Requetes.GenererLoginNomPrenom(GAut_Fenmor, u"lé", login, 0, u"Anne-Marie");
  EXPECT_EQ(EnClair(login), u"LEANN");
  AjouterLogin(EnClair(login));
  Requetes.GenererLoginNomPrenom(GAut_Fenmor, u"Lé", login, 0, u"Anne-Marie");
  EXPECT_EQ(EnClair(login), u"LEANN1");
  Requetes.GenererLoginNomPrenom(GAut_Fenmor, u"O'Neil-Smith", login, 0, u"");
  EXPECT_EQ(EnClair(login), u"ONEILSMITH");
}

TEST_F(RequetesAuthentifiant, AShortSurnameWithoutFirstNameIsCompletedWithDigitsFrom0To8)
{
  for (Integer essai = 0; essai < 20; ++essai)
  {
    TypeLoginChiffre login;
    Requetes.LoginInitial(u"Li", u"Anne", login, 0, GAut_Quorvel);
    const String texte = EnClair(login);
    ASSERT_EQ(texte.size(), 5u);
    EXPECT_EQ(texte.substr(0, 2), u"LI");
    for (Char c : texte.substr(2))
      EXPECT_TRUE(c >= u'0' && c <= u'8') << ChaineVersUtf8(texte);
  }
}

TEST_F(RequetesAuthentifiant, TheInitialLoginOfEachKind)
{
  TypeLoginChiffre login;
  Requetes.LoginInitial(u"Durand", u"Marc", login, 0, GAut_Fenmor);
  EXPECT_EQ(EnClair(login), u"DURAND");
  Requetes.LoginInitial(u"Durand", u"Marc", login, 0, GAut_CAS);
  EXPECT_TRUE(login.ValeurChiffree().empty());
  // The portal's: 16 characters of the alphabet, upper case and digits, none
  // repeated, each draw its own.
  const String alphabet = AlphabetAleatoire(true, false);
  EXPECT_EQ(alphabet, u"ABCDEFHJKMNPQRSTUVWXYZ2345789");
  std::set<String> tires;
  for (Integer essai = 0; essai < 20; ++essai)
  {
    Requetes.LoginInitial(u"Durand", u"Marc", login, 0, GAut_ENT);
    const String texte = EnClair(login);
    ASSERT_EQ(texte.size(), 16u);
    EXPECT_EQ(std::set<Char>(texte.begin(), texte.end()).size(), 16u) << ChaineVersUtf8(texte);
    EXPECT_EQ(texte.find_first_not_of(alphabet), String::npos) << ChaineVersUtf8(texte);
    tires.insert(texte);
  }
  EXPECT_EQ(tires.size(), 20u);
}

TEST_F(RequetesAuthentifiant, ALoginIsTakenByAnotherRecordOfItsKindWhateverTheCase)
{
  const Cardinal propre = AjouterLogin(u"DUPONT");
  EXPECT_TRUE(Requetes.LoginExiste(u"dupont", GAut_Fenmor, 0));
  EXPECT_FALSE(Requetes.LoginExiste(u"DUPONT", GAut_Fenmor, propre));
  EXPECT_FALSE(Requetes.LoginExiste(u"DUPONT", GAut_ENT, 0));
  EXPECT_FALSE(Requetes.LoginExiste(u"DUPON", GAut_Fenmor, 0));
  // A second carrier makes it taken even for the first; another kind of
  // connection counts too.
  AjouterLogin(u"Dupont", GAut_Fenmor, GConnex_Eleves);
  EXPECT_TRUE(Requetes.LoginExiste(u"DUPONT", GAut_Fenmor, propre));
}

TEST_F(RequetesAuthentifiant, AUniqueLoginIsSoughtAmongAThousandCandidatesThenRefused)
{
  AjouterLogin(u"DUPONT");
  for (Integer i = 1; i < 999; ++i)
    AjouterLogin(u"DUPONT" + IntToStr(i));
  TypeLoginChiffre login;
  Requetes.RendreLoginUnique(u"DUPONT", GAut_Fenmor, login, 0);
  EXPECT_EQ(EnClair(login), u"DUPONT999");
  // The person's own login is no obstacle.
  const Cardinal prof = Base->CreerProfesseur(u"Dupont");
  TypeProfesseur p = *Base->Professeurs->Contenu(prof);
  p.NumeroAuthentifiant = AjouterLogin(u"DUPONT999");
  Base->Professeurs->Modifier(prof, p);
  Requetes.RendreLoginUnique(u"DUPONT", GAut_Fenmor, login, prof);
  EXPECT_EQ(EnClair(login), u"DUPONT999");

  try
  {
    Requetes.GenererLoginNomPrenom(GAut_Fenmor, u"Dupont", login, 0, u"Jean");
    ADD_FAILURE() << "no exception";
  }
  catch (const EExceptionLoginUnique& e)
  {
    EXPECT_EQ(e.Message(), u"Impossible de générer un identifiant unique.");
  }
}

TEST_F(RequetesAuthentifiant, TheOwnLoginsFirstPasswordIsNeverEmpty)
{
  TBlocEnregistre<TParametresConfiguration> configuration{nullptr};
  TRequetesAuthentifiantProfesseur avecMinimum{Base->Professeurs, configuration.Bloc.get()};
  struct TypeCas
  {
    TRequetesAuthentifiant* Requetes;
    Integer Minimum;
    Integer Longueur;
  };
  const TypeCas cas[] = {{&Requetes, -1, 12}, {&avecMinimum, -1, 12}, {&avecMinimum, 8, 12}, {&avecMinimum, 16, 16}};
  for (const TypeCas& c : cas)
  {
    configuration.Bloc->ModifierTailleMinMotDePasse(c.Minimum);
    TypeMotDePasseChiffre mdp;
    c.Requetes->InitialiserMotDePasse(GAut_Fenmor, mdp);
    const String texte = mdp.GetValeurEnClair();
    EXPECT_EQ(static_cast<Integer>(texte.size()), c.Longueur) << c.Minimum;
    EXPECT_EQ(texte.find_first_not_of(AlphabetAleatoire(true, false)), String::npos);
    EXPECT_EQ(std::set<Char>(texte.begin(), texte.end()).size(), texte.size());
  }
  for (TypeGenreAuthentifiant genre : {GAut_ENT, GAut_CAS, GAut_Quorvel})
  {
    TypeMotDePasseChiffre mdp;
    mdp.SetValeurEnClair(u"ancien");
    Requetes.InitialiserMotDePasse(genre, mdp);
    EXPECT_TRUE(mdp.ValeurChiffree().empty()) << Integer(genre);
  }
  // A longer password than the alphabet repeats characters.
  TypeMotDePasseChiffre long40;
  Requetes.GenererMotDePasse(40, long40);
  EXPECT_EQ(long40.GetValeurEnClair().size(), 40u);
}

TEST_F(RequetesAuthentifiant, ThePersonOfALoginIsTheOnlyOneCarryingIt)
{
  const Cardinal a = Base->CreerProfesseur(u"Durand", u"Marc");
  const Cardinal b = Base->CreerProfesseur(u"Leroy");
  const TypeProfesseur pa = *Base->Professeurs->Contenu(a);
  const TypeProfesseur pb = *Base->Professeurs->Contenu(b);
  EXPECT_EQ(Requetes.NumeroAuthentifiant(a, GAut_Fenmor), pa.NumeroAuthentifiant);
  EXPECT_EQ(Requetes.NumeroAuthentifiant(a, GAut_CAS), pa.NumeroAuthentifiantCAS);
  EXPECT_EQ(Requetes.NumeroAuthentifiant(9999, GAut_Fenmor), 0u);
  EXPECT_EQ(Requetes.Personne(pb.NumeroAuthentifiantQuorvel, GAut_Quorvel), b);
  // Two teachers sharing one record: nobody.
  TypeProfesseur partage = pb;
  partage.NumeroAuthentifiant = pa.NumeroAuthentifiant;
  Base->Professeurs->Modifier(b, partage);
  EXPECT_EQ(Requetes.Personne(pa.NumeroAuthentifiant, GAut_Fenmor), 0u);
  String nom, prenom;
  Requetes.NomEtPrenom(a, nom, prenom);
  EXPECT_EQ(nom + u"/" + prenom, u"Durand/Marc");
  Requetes.NomEtPrenom(9999, nom, prenom);
  EXPECT_EQ(nom + prenom, u"");

  TypePersonnel membre = Base->Personnels->ContenuParDefaut();
  membre.Nom = u"Petit";
  membre.NumeroAuthentifiant = AjouterLogin(u"", GAut_Fenmor);
  membre.NumeroAuthentifiantENT = AjouterLogin(u"X", GAut_ENT);
  const Cardinal m = Base->Personnels->Creer(membre);
  TRequetesAuthentifiantPersonnel personnels{Base->Personnels, nullptr, Base->Authentifiants};
  EXPECT_EQ(personnels.Personne(membre.NumeroAuthentifiantENT, GAut_ENT), m);
  EXPECT_EQ(personnels.NumeroAuthentifiant(m, GAut_Quorvel), 0u);
  TypeLoginChiffre login;
  personnels.GenererLoginDePersonne(m, MCL_Nom, login, GAut_Fenmor);
  EXPECT_EQ(EnClair(login).substr(0, 5), u"PETIT");
}
} // namespace
