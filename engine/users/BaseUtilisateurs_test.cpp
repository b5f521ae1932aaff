#include "engine/users/BaseUtilisateurs.h"

#include "foundation/runtime/DictionnaireExtensions.h"
#include "foundation/runtime/OptionsLibrairies.h"
#include "foundation/runtime/ThreadPrincipal.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
TypeLoginChiffre Login(const char16_t* AClair, Cardinal AMode = ocIgnorerCasse)
{
  TypeLoginChiffre l;
  l.SetValeurEnClair(AClair);
  if (AMode != l.ModeComparaison())
    l.DefinirValeurChiffree(l.ValeurChiffree(), AMode);
  return l;
}

struct TBaseUtilisateursTest : ::testing::Test
{
  Possede<TBaseXiUtilisateurs> base = CreerPossede<TBaseXiUtilisateurs>(0, false);
  TXiUtilisateur* U() { return base->Utilisateurs(); }
  TXiGroupeUtilisateurs* G() { return base->Groupes(); }
  TXiAffectationUtilisateur* A() { return base->Affectations(); }

  Cardinal Utilisateur(TBaseXiUtilisateurs* b, const char16_t* ANom, const char16_t* ALogin,
                       TypeGenreUtilisateur AGenre = GU_Standard)
  {
    TypeUtilisateur u{};
    b->Utilisateurs()->InitialiserContenu(&u);
    u.Nom = ANom;
    u.LoginUtilisateur = Login(ALogin);
    u.GenreUtilisateur = AGenre;
    return b->Utilisateurs()->Creer(u);
  }
  Cardinal Groupe(TBaseXiUtilisateurs* b, const char16_t* ANom, TypeGenreAutorisation AAutorisations)
  {
    TypeGroupeUtilisateurs g{};
    b->Groupes()->InitialiserContenu(&g);
    g.Nom = ANom;
    g.Autorisations = AAutorisations;
    return b->Groupes()->Creer(g);
  }
  Cardinal Profil(TBaseXiUtilisateurs* b, const char16_t* ANom, const char16_t* APort)
  {
    TypeProfilServeur p{};
    b->Profils()->InitialiserContenu(&p);
    p.Nom = ANom;
    p.PortTcpEcoute = APort;
    return b->Profils()->Creer(p);
  }
  Cardinal Affecter(TBaseXiUtilisateurs* b, Cardinal AProfil, Cardinal AGroupe, Cardinal AUtilisateur)
  {
    TypeAffectationUtilisateur a{};
    b->Affectations()->InitialiserContenu(&a);
    a.NumeroProfilServeur = AProfil;
    a.NumeroGroupeUtilisateurs = AGroupe;
    a.NumeroUtilisateur = AUtilisateur;
    return b->Affectations()->Creer(a);
  }
};

TEST_F(TBaseUtilisateursTest, TablesDansLOrdreEtDefauts)
{
  ASSERT_EQ(base->NombreTables(), 5);
  EXPECT_EQ(base->GetTableFromIndex(0), base->Nubrel());
  EXPECT_EQ(base->GetTableFromIndex(1), U());
  EXPECT_EQ(base->GetTableFromIndex(2), G());
  EXPECT_EQ(base->GetTableFromIndex(3), base->Profils());
  EXPECT_EQ(base->GetTableFromIndex(4), A());

  TypeUtilisateur u{};
  U()->InitialiserContenu(&u);
  EXPECT_EQ(u.GenreUtilisateur, GU_Standard);
  EXPECT_TRUE(u.AdminPotentiel);
  EXPECT_FALSE(u.MDPModifiable);
  EXPECT_TRUE(u.Synchronise);
  EXPECT_FALSE(u.LoginUtilisateur.ValeurChiffree().empty()) << "a ciphered empty text, not an empty array";
  EXPECT_EQ(u.LoginUtilisateur.GetValeurEnClair(), u"");
  EXPECT_EQ(u.MotDePasse.GetValeurEnClair(), u"");

  TypeGroupeUtilisateurs g{};
  G()->InitialiserContenu(&g);
  EXPECT_EQ(g.Autorisations, GA_Modif);
  EXPECT_EQ(g.DelaiDeconnexion, 900u);
  EXPECT_TRUE(g.Synchronise);
  EXPECT_FALSE(g.DeconnexionAuto);

  EXPECT_EQ(base->Nubrel()->EtatDe(4), ENB_DemandeCreation);
  EXPECT_EQ(TexteEtatNubrel(ENB_Normal), u"Nubrel actif");
}

TEST_F(TBaseUtilisateursTest, UnicitesDesIndex)
{
  const Cardinal u = Utilisateur(base.get(), u"Durand", u"Éric");
  ASSERT_NE(u, 0u);
  // Login differing by case and accent only, or same surname/first name.
  EXPECT_THROW(Utilisateur(base.get(), u"Autre", u"eric"), EExceptionCreationImpossible);
  EXPECT_THROW(Utilisateur(base.get(), u"Durand", u"durand2"), EExceptionCreationImpossible);
  EXPECT_NE(Utilisateur(base.get(), u"Martin", u"martin"), 0u);

  ASSERT_NE(Groupe(base.get(), u"Profs", GA_Modif), 0u);
  EXPECT_THROW(Groupe(base.get(), u"profs", GA_Consult), EExceptionCreationImpossible);
  const Cardinal p = Profil(base.get(), u"P1", u"49300");
  EXPECT_THROW(Profil(base.get(), u"P2", u"49300"), EExceptionCreationImpossible);
  const Cardinal g = Groupe(base.get(), u"Admins", GA_Admin);
  ASSERT_NE(Affecter(base.get(), p, g, u), 0u);
  EXPECT_THROW(Affecter(base.get(), p, 1, u), EExceptionCreationImpossible) << "one group per user and profile";
}

TEST_F(TBaseUtilisateursTest, UtilisateurDeLoginEtNomAffichage)
{
  const Cardinal u = Utilisateur(base.get(), u"Durand", u"Éric");
  EXPECT_EQ(U()->UtilisateurDeLogin(Login(u"ÉRIC")), u) << "mode 1: case ignored";
  EXPECT_EQ(U()->UtilisateurDeLogin(Login(u"Eric")), 0u) << "mode 1: the accent counts";
  EXPECT_EQ(U()->UtilisateurDeLogin(Login(u"Eric", ocIgnorerCasse | ocIgnorerAccents)), u);
  EXPECT_EQ(U()->UtilisateurDeLogin(Login(u"Paul")), 0u);

  TypeUtilisateur lu{};
  U()->LireArticle(u, lu);
  lu.Civilite = u"";
  lu.Prenom = u"Jean";
  U()->Modifier(u, lu);
  String texte = u"x";
  U()->NomAffichage(u, texte);
  EXPECT_EQ(texte, u"Durand Jean");
  U()->NomAffichage(99, texte);
  EXPECT_EQ(texte, u"");
  lu.Nom = u"";
  U()->Modifier(u, lu);
  U()->NomAffichage(u, texte);
  EXPECT_EQ(texte, u"Éric") << "the login in the clear when no surname";
}

TEST_F(TBaseUtilisateursTest, ReferencesEtProtection)
{
  const Cardinal u = Utilisateur(base.get(), u"Durand", u"durand");
  const Cardinal g = Groupe(base.get(), u"Profs", GA_Modif);
  const Cardinal p = Profil(base.get(), u"P1", u"1");
  EXPECT_THROW(Affecter(base.get(), p, 0, u), EExceptionReferencementInvalide) << "0 not allowed";
  EXPECT_THROW(Affecter(base.get(), p, 77, u), EExceptionReferencementInvalide);
  Affecter(base.get(), p, g, u);
  EXPECT_THROW(G()->Supprimer(g), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(G()->ArticleExiste(g));

  TypeUtilisateur lu{};
  U()->LireArticle(u, lu);
  lu.NumeroNubrel = 5;
  EXPECT_THROW(U()->Modifier(u, lu), EExceptionReferencementInvalide);

  const Cardinal autre = Groupe(base.get(), u"Libre", GA_Consult);
  G()->ProtegerArticle(autre);
  EXPECT_FALSE(G()->SuppressionAutorisee(autre));
  EXPECT_FALSE(G()->ModificationAutorisee(autre));
  EXPECT_TRUE(G()->ModificationAutorisee(g));
}

TEST_F(TBaseUtilisateursTest, AutorisationsDansProfil)
{
  const Cardinal zid = Utilisateur(base.get(), u"ZID", u"ZID", GU_SuperUtilisateur);
  const Cardinal inv = Utilisateur(base.get(), u"INV", u"INV", GU_Invite);
  const Cardinal u = Utilisateur(base.get(), u"Durand", u"durand");
  const Cardinal v = Utilisateur(base.get(), u"Martin", u"martin");
  const Cardinal admin = Groupe(base.get(), u"Administrateurs", GA_Admin);
  const Cardinal profs = Groupe(base.get(), u"Profs", GA_ModifRestreinte);
  U()->SetNumeroSuperviseur(zid);
  U()->SetNumeroInvite(inv);
  G()->SetNumeroGroupeAdmin(admin);
  const Cardinal p1 = Profil(base.get(), u"P1", u"1");
  const Cardinal p2 = Profil(base.get(), u"P2", u"2");
  Affecter(base.get(), p1, admin, inv);
  Affecter(base.get(), p1, admin, u);
  Affecter(base.get(), p2, profs, u);
  Affecter(base.get(), p1, profs, v);

  EXPECT_TRUE(A()->EstAdministrateurDansProfil(zid, p2)) << "without an assignment";
  EXPECT_FALSE(A()->EstAdministrateurDansProfil(inv, p1)) << "even in an administration group";
  EXPECT_TRUE(A()->EstAdministrateurDansProfil(u, p1));
  EXPECT_FALSE(A()->EstAdministrateurDansProfil(u, p2));
  EXPECT_EQ(A()->GroupeDansProfil(zid, p2), admin);
  EXPECT_EQ(A()->GroupeDansProfil(v, p2), 0u);
  EXPECT_EQ(A()->AutorisationDansProfil(u, p2), GA_ModifRestreinte);
  EXPECT_EQ(A()->AutorisationDansProfil(zid, p2), GA_Admin);
  EXPECT_EQ(A()->AutorisationDansProfil(v, p2), GA_Consult);
  EXPECT_EQ(A()->AutorisationDansProfil(99, p1), GA_Consult);
  TypeGroupeUtilisateurs g{};
  EXPECT_EQ(A()->LireGroupeDansProfil(u, p2, g), profs);
  EXPECT_EQ(g.Nom, u"Profs");
  EXPECT_EQ(A()->LireGroupeDansProfil(v, p2, g), 0u);
  EXPECT_TRUE(g.Nom.empty());

  TypeListeCardinal liste;
  A()->UtilisateursDuGroupeDansProfil(admin, p1, liste);
  EXPECT_EQ(liste.Count(), 2);
  A()->UtilisateursDuGroupeDansProfil(profs, p1, liste);
  ASSERT_EQ(liste.Count(), 1);
  EXPECT_EQ(liste[0], v);
  A()->AffectationsDuGroupe(profs, liste);
  EXPECT_EQ(liste.Count(), 2);
}

TEST_F(TBaseUtilisateursTest, ViderEtRollbackDesNumeros)
{
  const Cardinal zid = Utilisateur(base.get(), u"ZID", u"ZID", GU_SuperUtilisateur);
  U()->SetNumeroSuperviseur(zid);
  U()->ProtegerArticle(zid);
  TypeTransactionXi t = U()->InitTransaction();
  Utilisateur(base.get(), u"Autre", u"autre"); // makes the level real
  U()->SetNumeroSuperviseur(0);
  U()->ProtegerArticle(2);
  t.Rollback();
  EXPECT_EQ(U()->NumeroSuperviseur(), zid);
  EXPECT_FALSE(U()->Proteges().Contains(2));
  EXPECT_TRUE(U()->Proteges().Contains(zid));

  U()->Vider();
  EXPECT_EQ(U()->NumeroSuperviseur(), 0u);
  EXPECT_EQ(U()->Proteges().Count(), 0);
}

// Creates the supervisor and the guest when missing, as the application's
// manager does.
class TGestionnaireUtilisateursTest : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireUtilisateursTest, TGestionnaireArticlesInitiaux)
public:
  explicit TGestionnaireUtilisateursTest(TXiUtilisateur* ATable) : FTable(ATable) {}
  void CreerArticlesSysteme(Boolean) override
  {
    FTable->SetNumeroSuperviseur(Assurer(u"ZID", GU_SuperUtilisateur));
    FTable->SetNumeroInvite(Assurer(u"INV", GU_Invite));
  }

private:
  Cardinal Assurer(const char16_t* ALogin, TypeGenreUtilisateur AGenre)
  {
    if (const Cardinal n = FTable->UtilisateurDeLogin(Login(ALogin)))
    {
      TypeUtilisateur u{};
      FTable->LireArticle(n, u);
      u.Synchronise = true;
      FTable->ModifierArticle(n, u);
      return n;
    }
    TypeUtilisateur u{};
    FTable->InitialiserContenu(&u);
    u.Nom = ALogin;
    u.LoginUtilisateur = Login(ALogin);
    u.GenreUtilisateur = AGenre;
    const Cardinal n = FTable->Creer(u);
    FTable->ProtegerArticle(n);
    return n;
  }
  TXiUtilisateur* FTable;
};

TEST_F(TBaseUtilisateursTest, RafraichissementDepuisUneCopie)
{
  Possede<TBaseXiUtilisateurs> copie = CreerPossede<TBaseXiUtilisateurs>(1, false);
  const Cardinal garde = Utilisateur(base.get(), u"Garde", u"garde");
  const Cardinal parti = Utilisateur(base.get(), u"Parti", u"parti");
  // The copy holds "Garde" under the same ident, and a new user whose
  // account the live base does not hold.
  TypeUtilisateur g{};
  U()->LireArticle(garde, g);
  g.Prenom = u"Modifié";
  copie->Utilisateurs()->AjouterArticle(g);
  copie->Utilisateurs()->DefinirDernierIdent(U()->DernierIdent());
  TypeNubrel compte{};
  copie->Nubrel()->InitialiserContenu(&compte);
  compte.Email = u"a@b";
  const Cardinal numCompte = copie->Nubrel()->Creer(compte);
  const Cardinal nouveau = Utilisateur(copie.get(), u"Nouveau", u"nouveau");
  TypeUtilisateur n{};
  copie->Utilisateurs()->LireArticle(nouveau, n);
  n.NumeroNubrel = numCompte;
  copie->Utilisateurs()->Modifier(nouveau, n);
  copie->Nubrel()->SupprimerArticle(numCompte); // this account does not travel

  base->DeclarerGestionnaireArticlesInitiaux(
    &TXiUtilisateur::InfoClasse, Intf<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireUtilisateursTest>(U())));
  base->DesynchroniserBase();
  base->FusionnerBaseDepuis(copie.get());
  base->CreerArticlesInitiaux(nullptr, true);
  base->SupprimerNonSynchronisesBase();

  EXPECT_FALSE(U()->ArticleExiste(parti));
  TypeUtilisateur lu{};
  U()->LireArticle(garde, lu);
  EXPECT_EQ(lu.Prenom, u"Modifié") << "same number when the ident matched";
  const Cardinal arrive = U()->UtilisateurDeLogin(Login(u"nouveau"));
  ASSERT_NE(arrive, 0u);
  U()->LireArticle(arrive, lu);
  EXPECT_EQ(lu.NumeroNubrel, 0u) << "an account this base does not hold becomes 0";
  EXPECT_NE(U()->UtilisateurDeLogin(Login(u"ZID")), 0u);
  EXPECT_NE(U()->UtilisateurDeLogin(Login(u"INV")), 0u);
  EXPECT_EQ(U()->NbArticles(), 4);
  // Idents brought in are not handed out again.
  EXPECT_NE(Utilisateur(base.get(), u"Apres", u"apres"), 0u);
}

// --- Access routines ---

struct TServiceEssai : TObjetInterfacable, virtual IServiceUtilisateur
{
  XI_DECLARER_CLASSE(TServiceEssai, TObjetInterfacable)
  TServiceEssai() : TObjetInterfacable(true) {}
  std::vector<Cardinal> MotsDePasse;
  Boolean Refuser = false;
  void Creer(const String&, const String&, const String&, const TypeLoginChiffre&, TypeGenreUtilisateur,
             Cardinal&) override
  {
  }
  void ModifierCivilite(Cardinal, const String&) override {}
  void ModifierNom(Cardinal, const String&) override {}
  void ModifierPrenom(Cardinal, const String&) override {}
  void ModifierLogin(Cardinal, const TypeLoginChiffre&) override {}
  void ModifierMotDePasse(Cardinal n, const TypeMotDePasseChiffre&) override { MotsDePasse.push_back(n); }
  void ModifierAdminPotentiel(Cardinal, Boolean) override {}
  void ModifierMDPModifiable(Cardinal, Boolean) override {}
  void ModifierEmail(Cardinal, const String&) override {}
  void ModifierTelephonePortable(Cardinal, const String&) override {}
  void ModifierTelephoneFixe(Cardinal, const String&) override {}
  void ModifierIdentifiantLDAP(Cardinal, const String&) override {}
  void ModifierIdentifiantCAS(Cardinal, const String&) override {}
  void EffacerIdentifiantCASTableau(const std::vector<Cardinal>&) override {}
  void Supprimer(Cardinal) override
  {
    if (Refuser)
      throw EInvalidOperation(u"refusé");
  }
  void CreerNubrelUtilisateur(Cardinal, const String&, const String&) override {}

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IServiceUtilisateur>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

class TProxiesEssai : public TListeServicesBaseXi
{
  XI_DECLARER_CLASSE(TProxiesEssai, TListeServicesBaseXi)
public:
  Intf<IInterface> Service;
  void GetService(const TGUID& AGuid, Intf<IInterface>& AService) override
  {
    if (AGuid != IServiceUtilisateur::IID)
      throw EListError(u"service inconnu");
    AService = Service;
  }
};

struct TGestionEssai : TObjetInterfacable, virtual IGestionBaseUtilisateurs
{
  XI_DECLARER_CLASSE(TGestionEssai, TObjetInterfacable)
  explicit TGestionEssai(TBaseXiUtilisateurs* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  TBaseXiUtilisateurs* GetBaseUtilisateurs() override { return FBase; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IGestionBaseUtilisateurs>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }

private:
  TBaseXiUtilisateurs* FBase;
};

TEST_F(TBaseUtilisateursTest, RoutinesDAccesSansEnregistrement)
{
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  Intf<IGestionBaseUtilisateurs> g;
  GetGestionBaseUtilisateurs(g);
  EXPECT_FALSE(g);
  EXPECT_EQ(TableUtilisateurs(), nullptr);
  EXPECT_EQ(TableNubrel(), nullptr);
  EXPECT_FALSE(SupprimerUtilisateur(1));
  EXPECT_FALSE(ModifierMotDePasseParNumero(1, TypeMotDePasseChiffre{}, true));
}

TEST_F(TBaseUtilisateursTest, RoutinesDAccesEnregistrees)
{
  DefinirThreadPrincipal();
  TProxiesEssai proxies;
  auto* service = Creer<TServiceEssai>();
  Intf<IServiceUtilisateur> garde(service);
  TSingletonDictionnaireExtensions::AjouterExtension(
    IGestionBaseUtilisateurs::IID,
    Intf<IInterface>(static_cast<IGestionBaseUtilisateurs*>(Creer<TGestionEssai>(base.get()))));
  EXPECT_EQ(TableUtilisateurs(), U());
  EXPECT_EQ(TableAffectationsUtilisateurs(), A());
  EXPECT_EQ(TableProfilsServeurs(), base->Profils());
  EXPECT_EQ(TableGroupesUtilisateurs(), G());

  EXPECT_FALSE(SupprimerUtilisateur(1)) << "no service list on the base";
  TSetupBaseXi::SetProxies(base.get(), &proxies);
  EXPECT_FALSE(SupprimerUtilisateur(1)) << "service not offered";
  proxies.Service = Intf<IInterface>(static_cast<IServiceUtilisateur*>(service));
  EXPECT_TRUE(SupprimerUtilisateur(1));
  service->Refuser = true;
  EXPECT_FALSE(SupprimerUtilisateur(1)) << "refused by the server";

  const Cardinal u = Utilisateur(base.get(), u"Durand", u"durand");
  TypeMotDePasseChiffre mdp;
  mdp.SetValeurEnClair(u"secret");
  EXPECT_FALSE(ModifierMotDePasseParNumero(u, mdp, false));
  EXPECT_TRUE(service->MotsDePasse.empty()) << "the service is not called";
  EXPECT_TRUE(ModifierMotDePasseParNumero(u, mdp, true));
  EXPECT_FALSE(ModifierMotDePasseParNumero(99, mdp, true));
  EXPECT_EQ(service->MotsDePasse, std::vector<Cardinal>{u});

  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  TSetupBaseXi::SetProxies(base.get(), nullptr);
}
} // namespace

TEST_F(TBaseUtilisateursTest, CopiesOfGroupsAndUsersAreUnchangedAndTheirCiphersCompareByValue)
{
  const Cardinal g = Groupe(base.get(), u"Professeurs", GA_Modif);
  TypeGroupeUtilisateurs groupe{};
  G()->LireArticle(g, groupe);
  groupe.Droits = {1, 2, 3};
  G()->Modifier(g, groupe);
  const Cardinal u = Utilisateur(base.get(), u"Durand", u"jdurand");

  TypeGroupeUtilisateurs copieGroupe{};
  G()->LireArticle(g, copieGroupe);
  EXPECT_TRUE(G()->GetInfosChamps()->CompareContenus(&groupe, &copieGroupe).empty());
  copieGroupe.Droits[1] = 9;
  EXPECT_EQ(G()->GetInfosChamps()->CompareContenus(&groupe, &copieGroupe),
            TInfoChampDynArray{G()->GetInfosChamps()->GetInfoChamp(u"Droits")});

  TypeUtilisateur utilisateur{};
  U()->LireArticle(u, utilisateur);
  TypeUtilisateur copie = utilisateur;
  const TInfosChamps* infos = U()->GetInfosChamps();
  EXPECT_TRUE(infos->CompareContenus(&utilisateur, &copie).empty());
  // Ciphered again under a new key, or in other letters: the same login.
  copie.LoginUtilisateur = Login(u"JDurand");
  ASSERT_NE(copie.LoginUtilisateur.ValeurChiffree(), utilisateur.LoginUtilisateur.ValeurChiffree());
  EXPECT_TRUE(infos->CompareContenus(&utilisateur, &copie).empty());
  copie.LoginUtilisateur = Login(u"pdurand");
  copie.MotDePasse.SetValeurEnClair(u"secret");
  EXPECT_EQ(infos->CompareContenus(&utilisateur, &copie),
            (TInfoChampDynArray{infos->GetInfoChamp(u"LoginUtilisateur"), infos->GetInfoChamp(u"MotDePasse")}));
}

TEST_F(TBaseUtilisateursTest, AnArticleJustReadIsUnchangedWhenTheCheckIsOn)
{
  const Boolean avant = OptionsLibrairies.xi.verifximodifie;
  OptionsLibrairies.xi.verifximodifie = true;
  const Cardinal g = Groupe(base.get(), u"Vie scolaire", GA_Consult);
  const Cardinal u = Utilisateur(base.get(), u"Martin", u"pmartin");
  TGestionCourant<TypeGroupeUtilisateurs>* groupes = G()->GestionCourant();
  TGestionCourant<TypeUtilisateur>* utilisateurs = U()->GestionCourant();
  ASSERT_TRUE(groupes && utilisateurs);
  EXPECT_TRUE(groupes->Acceder(g));
  EXPECT_TRUE(groupes->NonModifie());
  EXPECT_TRUE(utilisateurs->Acceder(u));
  EXPECT_TRUE(utilisateurs->NonModifie());
  groupes->Contenu.Droits.push_back(1);
  EXPECT_FALSE(groupes->NonModifie());
  utilisateurs->Contenu.MotDePasse.SetValeurEnClair(u"autre");
  EXPECT_FALSE(utilisateurs->NonModifie());
  OptionsLibrairies.xi.verifximodifie = avant;
}
