#include "engine/BasesUtilisateurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class BasesUtilisateurs : public ::testing::Test
{
protected:
  void SetUp() override { TBasesUtilisateurs::Liberer(); }
  void TearDown() override { TBasesUtilisateurs::Liberer(); }
};

class TBaseTemoin : public TBaseUtilisateurDeBase
{
  DECLARER_CLASSE(TBaseTemoin, TBaseUtilisateurDeBase)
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
  const Cas cas[] = {{u"", {}},
                     {u"ab;;cd", {u"ab", u"cd"}},
                     {u"ab;", {u"ab"}},
                     {u";", {u""}},
                     {u";;", {u""}},
                     {u"ab;;", {u"ab", u""}},
                     {u";;ab", {u"ab"}}};
  for (const Cas& c : cas)
  {
    std::vector<String> l{u"avant"};
    DecouperTexte(c.Texte, u';', l);
    std::vector<String> attendu{u"avant"};
    attendu.insert(attendu.end(), c.Attendu.begin(), c.Attendu.end());
    EXPECT_EQ(l, attendu) << ChaineVersUtf8(c.Texte);
  }
}
