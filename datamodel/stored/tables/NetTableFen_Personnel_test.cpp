#include "datamodel/stored/tables/NetTableFen_Personnel.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

#include <set>

namespace {
class NetTableFenPersonnel : public TEcoleStockeeEssai
{
protected:
  void SetUp() override
  {
    TEcoleStockeeEssai::SetUp();
    TypeFonctionPersonnel f{0, u"Intendant", FP_Aucune};
    Fonction = Source->FonctionsPersonnel->Creer(f);
    TypeCivilite c{0, u"Mme"};
    Civilite = Source->Civilites->Creer(c);
    TypeAuthentifiant a = Source->Authentifiants->ContenuParDefaut();
    Authentifiant = Source->Authentifiants->Creer(a);
    a.GenreAuthentifiant = GAut_ENT;
    AuthentifiantENT = Source->Authentifiants->Creer(a);
    Reporter<TypeFonctionPersonnel>(Source->FonctionsPersonnel, Cible->FonctionsPersonnel, {Fonction});
    Reporter<TypeCivilite>(Source->Civilites, Cible->Civilites, {Civilite});
    Reporter<TypeAuthentifiant>(Source->Authentifiants, Cible->Authentifiants, {Authentifiant, AuthentifiantENT});
  }

  Cardinal Ident(TXiClientServeur_* ATable, Cardinal ANumero) { return ATable->IdentDepuisNumero(ANumero); }

  TypePersonnel LirePersonnel(Cardinal AIdent)
  {
    TypePersonnel p;
    const Cardinal n = Cible->Personnels->NumeroDepuisIdent(AIdent);
    EXPECT_NE(n, 0u) << AIdent;
    if (n != 0)
      Cible->Personnels->LireArticle(n, p);
    return p;
  }

  // A member of staff as the layouts before 21 store it (fields 1 to 15,
  // without the portal login before 20).
  void AjouterPersonnelAncien(TImageSectionStockee& AImage, Cardinal AIdent, StringView ANom, Boolean AAvecENT)
  {
    AImage.Canari().Entier(AIdent).Entier(OCPe_Utilisateur).Entier(0).Texte(ANom).Texte(u"Paul");
    AImage.Entier(IdentFonction());
    AImage.Entier(IdentAuthentifiant());
    if (AAvecENT)
      AImage.Entier(Ident(Source->Authentifiants, AuthentifiantENT));
    AImage.Entier(0).Entier(0).Entier(0).Octet(1).Octet(0).Octet(1).Octet(0);
  }

  Cardinal IdentFonction() { return Ident(Source->FonctionsPersonnel, Fonction); }
  Cardinal IdentAuthentifiant() { return Ident(Source->Authentifiants, Authentifiant); }

  Cardinal Fonction = 0;
  Cardinal Civilite = 0;
  Cardinal Authentifiant = 0;
  Cardinal AuthentifiantENT = 0;
};

TEST_F(NetTableFenPersonnel, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypePersonnel p = Source->Personnels->ContenuParDefaut();
  p.Nom = u"Petit";
  p.Prenom = u"Anne";
  p.NumeroCivilite = Civilite;
  p.NumeroFonction = Fonction;
  p.NumeroAuthentifiant = Authentifiant;
  p.NumeroAuthentifiantENT = AuthentifiantENT;
  p.NumeroAutorisation = 0;
  p.AutoriseSanction = true;
  p.PresidentConseil = false;
  p.DestinataireInfosGenerales = true;
  p.DestinataireInfosParent = true;
  p.EstExtrait = true;
  p.EtatLienUtilisateur = ELU_Desynchronise;
  const Cardinal numero = Source->Personnels->Creer(p);
  GarderSeulement(Source->Personnels, {numero});

  TImageSectionStockee image;
  image.Entete(Source->Personnels->DernierIdent(), 1).Canari().Entier(p.Ident).Entier(OCPe_Utilisateur);
  image.Entier(Ident(Source->Civilites, Civilite)).Texte(u"Petit").Texte(u"Anne").Entier(IdentFonction());
  image.Entier(IdentAuthentifiant()).Entier(Ident(Source->Authentifiants, AuthentifiantENT)).Entier(0);
  image.Entier(0).Entier(0).Octet(1).Octet(0).Octet(1).Octet(1).Entier(0).Entier(0).Entier(ELU_Desynchronise);
  image.Entier(0);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionPersonnel(), *Source, u"PERSONNEL");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionPersonnel(), *Cible, u"PERSONNEL");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const TypePersonnel r = LirePersonnel(p.Ident);
  EXPECT_EQ(r.Nom, u"Petit");
  EXPECT_EQ(r.Prenom, u"Anne");
  EXPECT_EQ(r.NumeroCivilite, Homologue(Source->Civilites, Cible->Civilites, Civilite));
  EXPECT_EQ(r.NumeroFonction, Homologue(Source->FonctionsPersonnel, Cible->FonctionsPersonnel, Fonction));
  EXPECT_EQ(r.NumeroAuthentifiant, Homologue(Source->Authentifiants, Cible->Authentifiants, Authentifiant));
  EXPECT_EQ(r.NumeroAuthentifiantENT, Homologue(Source->Authentifiants, Cible->Authentifiants, AuthentifiantENT));
  EXPECT_TRUE(r.AutoriseSanction);
  EXPECT_TRUE(r.DestinataireInfosParent);
  EXPECT_EQ(r.EtatLienUtilisateur, ELU_Desynchronise);
  // Never stored.
  EXPECT_FALSE(r.EstExtrait);
}

TEST_F(NetTableFenPersonnel, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoix(InstanciateurPersonnel(), {{cProduitORVO, TypeVersion{15, 9}, u""},
                                           {cProduitORVO, TypeVersion{16, 0, 0, 0}, u"TNetPersonnelAvantFenmor"},
                                           {cProduitFenmor, TypeVersion{19, 9}, u""},
                                           {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetPersonnelAvant21"},
                                           {cProduitFenmor, TypeVersion{21, 5}, u"TNetPersonnelAvant22"},
                                           {cProduitFenmor, TypeVersion{22}, u"TNetPersonnel"},
                                           {cProduitDalmire, TypeVersion{11, 9}, u""},
                                           {cProduitDalmire, TypeVersion{12, 0, 0, 0}, u"TNetPersonnelAvantFenmor"},
                                           {cProduitNonAssigne, TypeVersion{1}, u"TNetPersonnelAvantFenmor"}});
}

TEST_F(NetTableFenPersonnel, BasesBefore20GiveEachMemberANewPortalLoginOfItsOwn)
{
  const Integer authentifiantsAvant = Cible->Authentifiants->NbArticles();
  TNetXi* netXi = Instancier(InstanciateurPersonnel(), *Cible, cProduitORVO, TypeVersion{19, 2});
  ASSERT_NE(netXi, nullptr);
  TImageSectionStockee image;
  image.Entete(501, 2);
  AjouterPersonnelAncien(image, 500, u"Roux", false);
  AjouterPersonnelAncien(image, 501, u"Blanc", false);
  EXPECT_EQ(LireSectionStockee(*netXi, image.Octets()), u"");
  EXPECT_EQ(Cible->Authentifiants->NbArticles(), authentifiantsAvant + 2);

  std::set<String> logins;
  for (Cardinal ident : {500u, 501u})
  {
    const TypePersonnel p = LirePersonnel(ident);
    EXPECT_EQ(p.NumeroFonction, Homologue(Source->FonctionsPersonnel, Cible->FonctionsPersonnel, Fonction));
    ASSERT_NE(p.NumeroAuthentifiantENT, 0u);
    EXPECT_NE(p.NumeroAuthentifiantENT, p.NumeroAuthentifiant);
    const TypeAuthentifiant* a = Cible->Authentifiants->Contenu(p.NumeroAuthentifiantENT);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(a->GenreConnexion, GConnex_PersonnelProfs);
    // No password: nobody logs in through it until one is given.
    EXPECT_TRUE(a->MotDePasse.ValeurChiffree().empty());
    const String login = a->Login.GetValeurEnClair();
    EXPECT_EQ(login.size(), 16u);
    EXPECT_EQ(login.find_first_not_of(u"abcdefghjkmnpqrstuvwxyz23456789"), String::npos) << ChaineVersUtf8(login);
    logins.insert(login);
  }
  EXPECT_EQ(logins.size(), 2u);
  Crees.clear();

  // From 20 the portal login is stored: none is made.
  const Integer authentifiantsA20 = Cible->Authentifiants->NbArticles();
  netXi = Instancier(InstanciateurPersonnel(), *Cible, cProduitFenmor, TypeVersion{20, 1});
  ASSERT_NE(netXi, nullptr);
  TImageSectionStockee image20;
  image20.Entete(600, 1);
  AjouterPersonnelAncien(image20, 600, u"Noir", true);
  EXPECT_EQ(LireSectionStockee(*netXi, image20.Octets()), u"");
  EXPECT_EQ(Cible->Authentifiants->NbArticles(), authentifiantsA20);
  EXPECT_EQ(LirePersonnel(600).NumeroAuthentifiantENT,
            Homologue(Source->Authentifiants, Cible->Authentifiants, AuthentifiantENT));
}

TEST_F(NetTableFenPersonnel, TheFiveExamplesGoOnlyToAnEmptyTableAndNeverToALookUpBase)
{
  TypeFonctionPersonnel cpe{0, u"CPE", FP_Aucune};
  const Cardinal fonctionCPE = Cible->FonctionsPersonnel->Creer(cpe);
  Instancier(InstanciateurPersonnel(), *Cible, cProduitFenmor, TypeVersion{22});

  // A look-up base receives nothing.
  GarderSeulement(Cible->Personnels, {});
  Cible->CreerArticlesInitiaux(&TXiPersonnel::InfoClasse, true);
  EXPECT_EQ(Cible->Personnels->NbArticles(), 0);

  const Integer authentifiantsAvant = Cible->Authentifiants->NbArticles();
  Cible->CreerArticlesInitiaux(&TXiPersonnel::InfoClasse, false);
  EXPECT_EQ(Cible->Personnels->NbArticles(), 5);
  EXPECT_EQ(Cible->Authentifiants->NbArticles(), authentifiantsAvant + 10);
  const std::pair<TypeOrigineCreationPersonnel, const char16_t*> attendus[] = {
    {OCPe_Expl_ChefDEtab, u"Chef d'établissement"},
    {OCPe_Expl_CPE, u"CPE"},
    {OCPe_Expl_AssSociale, u"Ass. sociale"},
    {OCPe_Expl_Surveillant, u"Surveillant"},
    {OCPe_Expl_ConseilDiscipline, u"Conseil de discipline"}};
  std::set<Cardinal> authentifiants;
  for (const auto& [origine, nom] : attendus)
  {
    const Cardinal n = Cible->Personnels->PersonnelPredefini(origine);
    ASSERT_NE(n, 0u) << ChaineVersUtf8(nom);
    const TypePersonnel* p = Cible->Personnels->Contenu(n);
    EXPECT_EQ(p->Nom, nom);
    EXPECT_EQ(p->Prenom, u"");
    EXPECT_EQ(p->NumeroFonction, origine == OCPe_Expl_CPE ? fonctionCPE : 0u) << ChaineVersUtf8(nom);
    for (Cardinal a : {p->NumeroAuthentifiant, p->NumeroAuthentifiantENT})
    {
      // Logins of their own, never set.
      EXPECT_TRUE(authentifiants.insert(a).second);
      EXPECT_TRUE(Cible->Authentifiants->Contenu(a)->MotDePasse.ValeurChiffree().empty());
      EXPECT_TRUE(Cible->Authentifiants->Contenu(a)->Login.ValeurChiffree().empty());
    }
  }

  // A table that holds staff receives none of them, even with some missing.
  GarderSeulement(Cible->Personnels, {Cible->Personnels->PersonnelPredefini(OCPe_Expl_CPE)});
  Cible->CreerArticlesInitiaux(&TXiPersonnel::InfoClasse, false);
  EXPECT_EQ(Cible->Personnels->NbArticles(), 1);
}

TEST_F(NetTableFenPersonnel, AnInspectorsNameIsSplitFoundWithoutCaseOrCreated)
{
  auto convertisseur = CreerPossede<TConvertisseurInspecteurPedagogique>(Cible);
  const Integer avant = Cible->Inspecteurs->NbArticles();

  Cardinal dupont = 0;
  convertisseur->ConvertirDepuisNom(u"  DUPONT \t Jean-Marc  ", dupont);
  ASSERT_NE(dupont, 0u);
  const TypeInspecteurPedagogique* i = Cible->Inspecteurs->Contenu(dupont);
  EXPECT_EQ(i->Nom, u"DUPONT");
  EXPECT_EQ(i->Prenom, u"Jean-Marc");
  EXPECT_NE(i->NumeroAuthentifiant, i->NumeroAuthentifiantENT);
  EXPECT_TRUE(Cible->Authentifiants->Contenu(i->NumeroAuthentifiant)->MotDePasse.ValeurChiffree().empty());

  struct TypeCasInspecteurStocke
  {
    const char16_t* Texte;
    const char16_t* Nom;
    const char16_t* Prenom;
  };
  for (const TypeCasInspecteurStocke& c : {TypeCasInspecteurStocke{u"Dupont jean-marc", u"DUPONT", u"Jean-Marc"},
                                           TypeCasInspecteurStocke{u"Lefèvre", u"Lefèvre", u""}})
  {
    Cardinal n = 0;
    convertisseur->ConvertirDepuisNom(c.Texte, n);
    ASSERT_NE(n, 0u) << ChaineVersUtf8(c.Texte);
    EXPECT_EQ(Cible->Inspecteurs->Contenu(n)->Nom, c.Nom);
    EXPECT_EQ(Cible->Inspecteurs->Contenu(n)->Prenom, c.Prenom);
  }
  // Found again whatever the accents and case of the name read: no second
  // row, no failed creation.
  const Cardinal lefevre = Cible->Inspecteurs->InspecteurDeNomPrenom(u"Lefèvre", u"");
  ASSERT_NE(lefevre, 0u);
  for (const char16_t* texte : {u"Lefèvre", u"LEFEVRE", u" lefèvre "})
  {
    Cardinal n = 0;
    convertisseur->ConvertirDepuisNom(texte, n);
    EXPECT_EQ(n, lefevre) << ChaineVersUtf8(texte);
  }
  Cardinal autre = 0;
  convertisseur->ConvertirDepuisNom(u"dupont  Jean-Marc", autre);
  EXPECT_EQ(autre, dupont);
  EXPECT_EQ(Cible->Inspecteurs->NbArticles(), avant + 2);

  Cardinal vide = 77;
  convertisseur->ConvertirDepuisNom(u" \t ", vide);
  EXPECT_EQ(vide, 0u);
  EXPECT_EQ(Cible->Inspecteurs->NbArticles(), avant + 2);
  EXPECT_TRUE(convertisseur->Erreurs().empty());
}
} // namespace
