#include "engine/users/UtilisateursLogues.h"

#include "foundation/runtime/DictionnaireExtensions.h"
#include "foundation/runtime/ThreadPrincipal.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

namespace {
class BasesUtilisateurs : public ::testing::Test
{
protected:
  void SetUp() override { TBasesUtilisateurs::Liberer(); }
  void TearDown() override { TBasesUtilisateurs::Liberer(); }
};

class TBaseTemoin : public TBaseUtilisateurDeBase
{
  XI_DECLARER_CLASSE(TBaseTemoin, TBaseUtilisateurDeBase)
  TBaseTemoin(Integer ASlot, int* AMorts) : TBaseUtilisateurDeBase(ASlot), FMorts(AMorts) {}
  ~TBaseTemoin() override { ++*FMorts; }

private:
  int* FMorts;
};

TypeInfosLoginUtilisateur Infos(const char16_t* ALogin, TypeStatutConnection AStatut)
{
  TypeInfosLoginUtilisateur i = InfosLoginParDefaut(ML_ModeEnseignant);
  i.Login.SetValeurEnClair(ALogin);
  i.ConnexionObtenue = AStatut;
  return i;
}
} // namespace

TEST_F(BasesUtilisateurs, EmptySlotsAnswerTheDefaultInformationNeverNil)
{
  for (Integer slot : {0, 3, 4, 9, -1})
  {
    TInfoUtilisateurLogue* info = TBasesUtilisateurs::GetInfoUtilisateurLogue(slot);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->EstLogue());
    EXPECT_EQ(info->ConnexionObtenue(), NonAutorise);
  }
  EXPECT_EQ(TBasesUtilisateurs::LoginDirectZIDAppli(), TBasesUtilisateurs::InfoUtilisateurLogueDefaut());
  EXPECT_EQ(TBasesUtilisateurs::LoginLocalBase(2, u""), TBasesUtilisateurs::InfoUtilisateurLogueDefaut());
  Cardinal delai = 77;
  EXPECT_FALSE(TBasesUtilisateurs::GetDeconnexionAutoUtilisateurConnecte(1, delai, 4));
  EXPECT_EQ(delai, 77u);
  EXPECT_EQ(TBasesUtilisateurs::UtilisateurZID(), 0u);
  EXPECT_FALSE(TBasesUtilisateurs::MotDePasseZIDNonVide());
}

TEST_F(BasesUtilisateurs, DefaultsOfEachMode)
{
  TypeInfosLoginUtilisateur a = InfosLoginParDefaut(ML_ModeAdministratif);
  TypeInfosLoginUtilisateur e = InfosLoginParDefaut(ML_ModeEnseignant);
  TypeInfosLoginUtilisateur v = InfosLoginParDefaut(ML_VieScolaire);
  EXPECT_TRUE(a.Login.GetValeurEnClair().empty());
  EXPECT_TRUE(e.Login.MemeValeurQue(StringView(u"zid")));
  EXPECT_TRUE(a.ConnexionLocale && e.ConnexionLocale);
  EXPECT_FALSE(v.ConnexionLocale);
  EXPECT_EQ(e.NumeroAccesBaseConsult, -1);
  EXPECT_EQ(e.StatutDemande, DemandeModif);
  EXPECT_EQ(e.ConnexionObtenue, NonAutorise);
}

TEST_F(BasesUtilisateurs, PerBaseLoginAndTheConnectionsLoginAreKeptApart)
{
  auto* appli = Creer<TBaseUtilisateurDApplication>(nullptr);
  int morts = 0;
  auto* base2 = Creer<TBaseTemoin>(2, &morts);
  EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(4), appli);
  EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(12), appli);
  EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(2), base2);

  TInfoUtilisateurLogue* connexion = CreerInfoUtilisateurLogue(nullptr, Infos(u"Martin", AutoriseModif), appli);
  TypeInfosLoginUtilisateur prof = Infos(u"Martin", AutoriseConsult);
  prof.LoginEtendu.SetValeurEnClair(u"dupont");
  prof.NumeroProfesseur = 12;
  TInfoUtilisateurLogue* dansBase = CreerInfoUtilisateurLogue(nullptr, prof, base2);

  EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(4), connexion);
  EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(2), dansBase);
  EXPECT_EQ(dansBase->IxBaseUtilisateur(), 2);
  EXPECT_TRUE(connexion->EstLogue());
  EXPECT_FALSE(connexion->EstZID());

  TypeLoginChiffre login;
  TBasesUtilisateurs::GetLoginUtilisateur(2, login);
  EXPECT_TRUE(login.MemeValeurQue(StringView(u"Dupont")));
  TBasesUtilisateurs::GetLoginUtilisateur(4, login);
  EXPECT_TRUE(login.MemeValeurQue(StringView(u"martin")));
  Cardinal delai = 0;
  EXPECT_FALSE(TBasesUtilisateurs::GetDeconnexionAutoUtilisateurConnecte(1, delai, 2));

  // A new login replaces the slot's information (the old one is freed).
  TInfoUtilisateurLogue* zid = CreerInfoUtilisateurLogueDefaut(nullptr, ML_ModeEnseignant, base2, AutoriseModif);
  EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(2), zid);
  EXPECT_TRUE(zid->EstZID());

  // Logging out keeps the object.
  zid->Deconnecter();
  EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(2), zid);
  EXPECT_FALSE(zid->EstLogue());
  EXPECT_EQ(zid->NumeroProfesseur(), 0u);

  // Freeing a base empties its slot; the connection stays.
  Liberer(base2);
  EXPECT_EQ(morts, 1);
  EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(2), nullptr);
  EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(2), TBasesUtilisateurs::InfoUtilisateurLogueDefaut());
  EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(4), connexion);
}

TEST_F(BasesUtilisateurs, RegistrationReplacesAndRefuses)
{
  int morts = 0;
  Creer<TBaseTemoin>(1, &morts);
  auto* seconde = Creer<TBaseTemoin>(1, &morts);
  EXPECT_EQ(morts, 1);
  EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(1), seconde);

  auto* horsLimites = Creer<TBaseTemoin>(5, &morts);
  EXPECT_FALSE(TBasesUtilisateurs::Enregistrer(horsLimites));
  EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(4), nullptr);
  Liberer(horsLimites);
  EXPECT_EQ(morts, 2);

  // Liberer frees what remains.
  TBasesUtilisateurs::Liberer();
  EXPECT_EQ(morts, 3);
}

TEST_F(BasesUtilisateurs, RemovalMakesTheSlotInChargeSaveItsStatus)
{
  auto* appli = Creer<TBaseUtilisateurDApplication>(nullptr);
  TInfoUtilisateurLogue* connexion = CreerInfoUtilisateurLogue(nullptr, Infos(u"a", AutoriseModif), appli);
  int morts = 0;

  // Slot 2 removed while slot 0 is empty: slot 4 saves.
  Liberer(Creer<TBaseTemoin>(2, &morts));
  EXPECT_EQ(connexion->StatutSauve(), AutoriseModif);

  // Slot 2 removed while slot 0 is there: slot 0 saves, not slot 4.
  auto* base0 = Creer<TBaseTemoin>(0, &morts);
  TInfoUtilisateurLogue* info0 = CreerInfoUtilisateurLogue(nullptr, Infos(u"b", AutoriseConsult), base0);
  connexion->SetConnexionObtenue(AutoriseModifRestreinte);
  Liberer(Creer<TBaseTemoin>(2, &morts));
  EXPECT_EQ(info0->StatutSauve(), AutoriseConsult);
  EXPECT_EQ(connexion->StatutSauve(), AutoriseModif);

  // Slot 0 removed: slot 4 saves.
  Liberer(base0);
  EXPECT_EQ(connexion->StatutSauve(), AutoriseModifRestreinte);
}

TEST_F(BasesUtilisateurs, ForcingConsultation)
{
  auto* appli = Creer<TBaseUtilisateurDApplication>(nullptr);
  TInfoUtilisateurLogue* i = CreerInfoUtilisateurLogue(nullptr, Infos(u"a", AutoriseModif), appli);
  i->ForcerConsultation(false);
  EXPECT_EQ(i->ConnexionObtenue(), AutoriseConsult);
  i->ForcerConsultation(false); // keeps the first saved status
  EXPECT_EQ(i->StatutSauve(), AutoriseModif);
  i->ForcerConsultation(true);
  EXPECT_EQ(i->ConnexionObtenue(), AutoriseModif);
  i->ForcerConsultation(true); // not forced: nothing
  EXPECT_EQ(i->ConnexionObtenue(), AutoriseModif);

  // Already consultation: lifting gives back the status recorded last.
  i->SetConnexionObtenue(AutoriseModifRestreinte);
  i->MemoriserStatut();
  i->SetConnexionObtenue(AutoriseConsult);
  i->ForcerConsultation(true);
  EXPECT_EQ(i->ConnexionObtenue(), AutoriseModifRestreinte);
}

TEST(DecouperTexte, Pieces)
{
  struct Cas
  {
    String Texte;
    std::vector<String> Attendu;
  };
  const Cas cas[] = {{u"", {}},      {u"ab;;cd", {u"ab", u"cd"}}, {u"ab;", {u"ab"}}, {u";", {u""}},
                     {u";;", {u""}}, {u"ab;;", {u"ab", u""}},     {u";;ab", {u"ab"}}};
  for (const Cas& c : cas)
  {
    std::vector<String> l{u"avant"};
    DecouperTexte(c.Texte, u';', l);
    std::vector<String> attendu{u"avant"};
    attendu.insert(attendu.end(), c.Attendu.begin(), c.Attendu.end());
    EXPECT_EQ(l, attendu) << ChaineVersUtf8(c.Texte);
  }
}

// --- With a registered users base ---

namespace {
// Stands in for the server: applies a password change to the client's copy
// of the table, or refuses it.
struct TServiceMotDePasse : TObjetInterfacable, virtual IServiceUtilisateur
{
  XI_DECLARER_CLASSE(TServiceMotDePasse, TObjetInterfacable)
  explicit TServiceMotDePasse(TXiUtilisateur* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  std::vector<Cardinal> Appels;
  Boolean Refuser = false;
  void ModifierMotDePasse(Cardinal n, const TypeMotDePasseChiffre& m) override
  {
    Appels.push_back(n);
    if (Refuser)
      throw EInvalidOperation(u"refusé");
    TypeUtilisateur u{};
    FTable->LireArticle(n, u);
    u.MotDePasse = m;
    FTable->ModifierArticle(n, u);
  }
  void Creer(const String&, const String&, const String&, const TypeLoginChiffre&, TypeGenreUtilisateur,
             Cardinal&) override
  {
  }
  void ModifierCivilite(Cardinal, const String&) override {}
  void ModifierNom(Cardinal, const String&) override {}
  void ModifierPrenom(Cardinal, const String&) override {}
  void ModifierLogin(Cardinal, const TypeLoginChiffre&) override {}
  void ModifierAdminPotentiel(Cardinal, Boolean) override {}
  void ModifierMDPModifiable(Cardinal, Boolean) override {}
  void ModifierEmail(Cardinal, const String&) override {}
  void ModifierTelephonePortable(Cardinal, const String&) override {}
  void ModifierTelephoneFixe(Cardinal, const String&) override {}
  void ModifierIdentifiantLDAP(Cardinal, const String&) override {}
  void ModifierIdentifiantCAS(Cardinal, const String&) override {}
  void EffacerIdentifiantCASTableau(const std::vector<Cardinal>&) override {}
  void Supprimer(Cardinal) override {}
  void CreerNubrelUtilisateur(Cardinal, const String&, const String&) override {}

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IServiceUtilisateur>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }

private:
  TXiUtilisateur* FTable;
};

class TProxiesMotDePasse : public TListeServicesBaseXi
{
  XI_DECLARER_CLASSE(TProxiesMotDePasse, TListeServicesBaseXi)
public:
  Intf<IInterface> Service;
  void GetService(const TGUID& AGuid, Intf<IInterface>& AService) override
  {
    if (AGuid != IServiceUtilisateur::IID)
      throw EListError(u"service inconnu");
    AService = Service;
  }
};

struct TGestionTable : TObjetInterfacable, virtual IGestionBaseUtilisateurs
{
  XI_DECLARER_CLASSE(TGestionTable, TObjetInterfacable)
  explicit TGestionTable(TBaseXiUtilisateurs* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  TBaseXiUtilisateurs* GetBaseUtilisateurs() override { return FBase; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IGestionBaseUtilisateurs>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }

private:
  TBaseXiUtilisateurs* FBase;
};

TypeLoginChiffre LoginDe(const char16_t* AClair)
{
  TypeLoginChiffre l;
  l.SetValeurEnClair(AClair);
  return l;
}

TypeMotDePasseChiffre MotDePasseDe(const char16_t* AClair)
{
  TypeMotDePasseChiffre m;
  m.SetValeurEnClair(AClair);
  return m;
}

// A users base registered for the program: the supervisor, the guest, two
// users, an administration group, a group that disconnects after 600 s, and
// one profile where only "durand" is assigned (to that group).
class BasesUtilisateursTable : public BasesUtilisateurs
{
protected:
  Possede<TBaseXiUtilisateurs> FBase = CreerPossede<TBaseXiUtilisateurs>(0, false);
  TProxiesMotDePasse FProxies;
  TServiceMotDePasse* FService = nullptr;
  Intf<IServiceUtilisateur> FGardeService;
  TBaseUtilisateurDApplication* FAppli = nullptr;
  Cardinal FZid = 0, FInv = 0, FDurand = 0, FMartin = 0;
  Cardinal FAdmins = 0, FProfs = 0, FProfil = 0;

  TXiUtilisateur* U() { return FBase->Utilisateurs(); }

  Cardinal Utilisateur(const char16_t* ALogin, TypeGenreUtilisateur AGenre, Boolean AMDPModifiable,
                       const char16_t* AMotDePasse)
  {
    TypeUtilisateur u{};
    U()->InitialiserContenu(&u);
    u.Nom = ALogin;
    u.LoginUtilisateur = LoginDe(ALogin);
    u.GenreUtilisateur = AGenre;
    u.MDPModifiable = AMDPModifiable;
    u.MotDePasse = MotDePasseDe(AMotDePasse);
    return U()->Creer(u);
  }
  Cardinal Groupe(const char16_t* ANom, TypeGenreAutorisation AAutorisations, Boolean ADeconnexionAuto, Cardinal ADelai)
  {
    TypeGroupeUtilisateurs g{};
    FBase->Groupes()->InitialiserContenu(&g);
    g.Nom = ANom;
    g.Autorisations = AAutorisations;
    g.DeconnexionAuto = ADeconnexionAuto;
    g.DelaiDeconnexion = ADelai;
    return FBase->Groupes()->Creer(g);
  }

  void SetUp() override
  {
    BasesUtilisateurs::SetUp();
    DefinirThreadPrincipal();
    FZid = Utilisateur(u"ZID", GU_SuperUtilisateur, true, u"maitre");
    FInv = Utilisateur(u"INV", GU_Invite, false, u"");
    FDurand = Utilisateur(u"durand", GU_Standard, false, u"ancien");
    FMartin = Utilisateur(u"martin", GU_Standard, true, u"ancien");
    U()->SetNumeroSuperviseur(FZid);
    U()->SetNumeroInvite(FInv);
    FAdmins = Groupe(u"Administrateurs", GA_Admin, false, 300);
    FProfs = Groupe(u"Profs", GA_Modif, true, 600);
    FBase->Groupes()->SetNumeroGroupeAdmin(FAdmins);
    TypeProfilServeur p{};
    FBase->Profils()->InitialiserContenu(&p);
    p.Nom = u"P1";
    p.PortTcpEcoute = u"49300";
    FProfil = FBase->Profils()->Creer(p);
    TypeAffectationUtilisateur a{};
    FBase->Affectations()->InitialiserContenu(&a);
    a.NumeroProfilServeur = FProfil;
    a.NumeroGroupeUtilisateurs = FProfs;
    a.NumeroUtilisateur = FDurand;
    FBase->Affectations()->Creer(a);

    FService = Creer<TServiceMotDePasse>(U());
    FGardeService = Intf<IServiceUtilisateur>(FService);
    FProxies.Service = Intf<IInterface>(static_cast<IServiceUtilisateur*>(FService));
    TSetupBaseXi::SetProxies(FBase.get(), &FProxies);
    TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionBaseUtilisateurs::IID,
      Intf<IInterface>(static_cast<IGestionBaseUtilisateurs*>(Creer<TGestionTable>(FBase.get()))));
    FAppli = Creer<TBaseUtilisateurDApplication>(nullptr);
  }

  void TearDown() override
  {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    TSetupBaseXi::SetProxies(FBase.get(), nullptr);
    BasesUtilisateurs::TearDown();
  }

  // Slot 4's information becomes this connection.
  TInfoUtilisateurLogue* Connecter(const char16_t* ALogin, TypeStatutConnection AStatut = AutoriseModif,
                                   Cardinal ANumeroProfesseur = 0)
  {
    TypeInfosLoginUtilisateur i = InfosLoginParDefaut(ML_ModeEnseignant);
    i.Login.SetValeurEnClair(ALogin);
    i.ConnexionObtenue = AStatut;
    if (ANumeroProfesseur != 0)
    {
      i.LoginEtendu.SetValeurEnClair(u"prof");
      i.NumeroProfesseur = ANumeroProfesseur;
    }
    return CreerInfoUtilisateurLogue(nullptr, i, FAppli);
  }

  TypeUtilisateur Lu(Cardinal ANumero)
  {
    TypeUtilisateur u{};
    U()->LireArticle(ANumero, u);
    return u;
  }
};
} // namespace

TEST_F(BasesUtilisateursTable, GroupeDansProfil)
{
  struct Cas
  {
    const char16_t* Login;
    TypeStatutConnection Statut;
    Cardinal Profil; // 0: the fixture's profile
    Cardinal Groupe; // 0: none expected
  };
  const Cas cas[] = {
    {u"DURAND", AutoriseConsult, 0, 1}, // case ignored
    {u"durand", NonAutorise, 0, 0},     // not logged in
    {u"durand", AutoriseModif, 99, 0},  // another profile
    {u"martin", AutoriseModif, 0, 0},   // no assignment
    {u"inconnu", AutoriseModif, 0, 0},  // not in the table
    {u"ZID", AutoriseModif, 0, 2},      // the supervisor: administration group
    {u"ZID", AutoriseModif, 99, 2},     // in every profile
  };
  for (const Cas& c : cas)
  {
    TInfoUtilisateurLogue* info = Connecter(c.Login, c.Statut);
    TypeGroupeUtilisateurs g{};
    g.Nom = u"avant";
    const Boolean trouve = info->GroupeDansProfil(c.Profil ? c.Profil : FProfil, g);
    const Cardinal attendu = c.Groupe == 1 ? FProfs : c.Groupe == 2 ? FAdmins : 0;
    SCOPED_TRACE(ChaineVersUtf8(c.Login) + " profil " + std::to_string(c.Profil));
    EXPECT_EQ(trouve, attendu != 0);
    if (attendu != 0)
    {
      EXPECT_EQ(g.Nom, attendu == FProfs ? u"Profs" : u"Administrateurs");
    }
  }

  // The empty login of the administrative defaults is not logged in.
  TInfoUtilisateurLogue* vide = CreerInfoUtilisateurLogueDefaut(nullptr, ML_ModeAdministratif, FAppli, AutoriseModif);
  TypeGroupeUtilisateurs g{};
  EXPECT_FALSE(vide->GroupeDansProfil(FProfil, g));

  // Without a registered users base.
  TInfoUtilisateurLogue* durand = Connecter(u"durand");
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  EXPECT_FALSE(durand->GroupeDansProfil(FProfil, g));
}

TEST_F(BasesUtilisateursTable, DelaiDeDeconnexionAutomatique)
{
  struct Cas
  {
    const char16_t* Login;
    TypeStatutConnection Statut;
    Cardinal NumeroProfesseur;
    Boolean Reponse;
    Cardinal Delai; // 77: left as it was
  };
  const Cas cas[] = {
    {u"durand", AutoriseModif, 0, true, 600},  // the group disconnects after its delay
    {u"ZID", AutoriseModif, 0, true, 0},       // the administration group does not disconnect
    {u"durand", AutoriseModif, 12, false, 77}, // a teacher: the caller uses the teacher's settings
    {u"durand", NonAutorise, 0, false, 77},    {u"martin", AutoriseModif, 0, false, 77}, // no group in the profile
  };
  for (const Cas& c : cas)
  {
    Connecter(c.Login, c.Statut, c.NumeroProfesseur);
    Cardinal delai = 77;
    SCOPED_TRACE(ChaineVersUtf8(c.Login) + " prof " + std::to_string(c.NumeroProfesseur));
    EXPECT_EQ(TBasesUtilisateurs::GetDeconnexionAutoUtilisateurConnecte(FProfil, delai, cSlotApplication), c.Reponse);
    EXPECT_EQ(delai, c.Delai);
  }

  // The slot asked is the one read: slot 2 is empty, hence not logged in.
  Connecter(u"durand");
  Cardinal delai = 77;
  EXPECT_FALSE(TBasesUtilisateurs::GetDeconnexionAutoUtilisateurConnecte(FProfil, delai, 2));

  // The group's flag off: true with a delay of 0, whatever the group's delay.
  TypeGroupeUtilisateurs g{};
  FBase->Groupes()->LireArticle(FProfs, g);
  g.DeconnexionAuto = false;
  FBase->Groupes()->ModifierArticle(FProfs, g);
  EXPECT_TRUE(TBasesUtilisateurs::GetDeconnexionAutoUtilisateurConnecte(FProfil, delai, cSlotApplication));
  EXPECT_EQ(delai, 0u);
}

TEST_F(BasesUtilisateursTable, SuperviseurEtInviteDeLaTable)
{
  TypeUtilisateur u{};
  EXPECT_EQ(TBasesUtilisateurs::UtilisateurZID(u), FZid);
  EXPECT_EQ(u.Nom, u"ZID");
  EXPECT_EQ(u.GenreUtilisateur, GU_SuperUtilisateur);
  EXPECT_EQ(TBasesUtilisateurs::UtilisateurZID(), FZid);
  EXPECT_EQ(TBasesUtilisateurs::UtilisateurInvite(u), FInv);
  EXPECT_EQ(u.Nom, u"INV");
  EXPECT_EQ(u.GenreUtilisateur, GU_Invite);
  EXPECT_EQ(TBasesUtilisateurs::UtilisateurInvite(), FInv);
  EXPECT_NE(FZid, FInv);

  // The supervisor's password, in the clear, decides.
  EXPECT_TRUE(TBasesUtilisateurs::MotDePasseZIDNonVide());
  TypeUtilisateur zid = Lu(FZid);
  zid.MotDePasse = MotDePasseDe(u"   ");
  U()->ModifierArticle(FZid, zid);
  EXPECT_FALSE(TBasesUtilisateurs::MotDePasseZIDNonVide());

  // A number pointing at no article reads as no such user.
  U()->SetNumeroInvite(999);
  u.Nom = u"avant";
  EXPECT_EQ(TBasesUtilisateurs::UtilisateurInvite(u), 0u);
  EXPECT_TRUE(u.Nom.empty());

  // No users table: 0 and an empty record.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  u.Nom = u"avant";
  EXPECT_EQ(TBasesUtilisateurs::UtilisateurZID(u), 0u);
  EXPECT_TRUE(u.Nom.empty());
  EXPECT_EQ(u.Ident, 0u);
  u.Nom = u"avant";
  EXPECT_EQ(TBasesUtilisateurs::UtilisateurInvite(u), 0u);
  EXPECT_TRUE(u.Nom.empty());
  EXPECT_FALSE(TBasesUtilisateurs::MotDePasseZIDNonVide());
}

TEST_F(BasesUtilisateursTable, ModifierMotDePasseUtilisateur)
{
  const TypeMotDePasseChiffre nouveau = MotDePasseDe(u"nouveau");

  // Found by login, case ignored; the password travels and is stored ciphered.
  EXPECT_TRUE(TBasesUtilisateurs::ModifierMotDePasseUtilisateur(LoginDe(u"MARTIN"), nouveau, false));
  EXPECT_EQ(FService->Appels, std::vector<Cardinal>{FMartin});
  const TypeMotDePasseChiffre stocke = Lu(FMartin).MotDePasse;
  EXPECT_TRUE(stocke.MemeValeurQue(StringView(u"nouveau")));
  const std::string clair = "nouveau";
  const TBytes& octets = stocke.ValeurChiffree();
  EXPECT_EQ(std::search(octets.begin(), octets.end(), clair.begin(), clair.end()), octets.end())
    << "the clear text is not stored";
  EXPECT_TRUE(Lu(FDurand).MotDePasse.MemeValeurQue(StringView(u"ancien"))) << "no other user touched";

  // A user who may not change the password: refused without calling the
  // server, unless forced.
  FService->Appels.clear();
  EXPECT_FALSE(TBasesUtilisateurs::ModifierMotDePasseUtilisateur(LoginDe(u"durand"), nouveau, false));
  EXPECT_TRUE(FService->Appels.empty());
  EXPECT_TRUE(Lu(FDurand).MotDePasse.MemeValeurQue(StringView(u"ancien")));
  EXPECT_TRUE(TBasesUtilisateurs::ModifierMotDePasseUtilisateur(LoginDe(u"durand"), nouveau, true));
  EXPECT_TRUE(Lu(FDurand).MotDePasse.MemeValeurQue(StringView(u"nouveau")));

  // Refused by the server: False, nothing stored.
  FService->Refuser = true;
  EXPECT_FALSE(TBasesUtilisateurs::ModifierMotDePasseUtilisateur(LoginDe(u"ZID"), nouveau, true));
  EXPECT_TRUE(Lu(FZid).MotDePasse.MemeValeurQue(StringView(u"maitre")));
  FService->Refuser = false;

  // Unknown or empty login, a login never set, no users table: False, no call.
  FService->Appels.clear();
  EXPECT_FALSE(TBasesUtilisateurs::ModifierMotDePasseUtilisateur(LoginDe(u"inconnu"), nouveau, true));
  EXPECT_FALSE(TBasesUtilisateurs::ModifierMotDePasseUtilisateur(LoginDe(u""), nouveau, true));
  Boolean reponse = true;
  EXPECT_NO_THROW(reponse = TBasesUtilisateurs::ModifierMotDePasseUtilisateur(TypeLoginChiffre{}, nouveau, true));
  EXPECT_FALSE(reponse);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  EXPECT_FALSE(TBasesUtilisateurs::ModifierMotDePasseUtilisateur(LoginDe(u"martin"), nouveau, true));
  EXPECT_TRUE(FService->Appels.empty());
}
