#include "datamodel/stored/tables/NetTableFen_Professeur.h"

#include "datamodel/stored/tables/BaseProfesseursStockes_test.h"
#include "datamodel/stored/tables/NetTableFen_Authentifiant.h"
#include "datamodel/stored/tables/NetTableFen_AutorisationProfesseur.h"
#include "datamodel/stored/tables/NetTableFen_IPR.h"
#include "datamodel/stored/tables/NetTableFen_Nubrel.h"
#include "datamodel/stored/tables/NetTableFen_Statut.h"

namespace {
enum class TypeFormeImageProf
{
  Courante,
  Avant21,
  FenAvant20
};

// The idents a teacher's image names; the others are 0.
struct TypeIdentsImageProf
{
  Cardinal Statut = 0;
  Cardinal Matiere = 0;
  Cardinal Autorisation = 0;
  Cardinal Contraintes = 0;
  Cardinal Authentifiants[3] = {};
  Cardinal Civilite = 0;
};

// One teacher's stored record: "Nom"/"Prenom", 2 occurrences, a quota of
// 18 hours, the town of birth ALieu (by name before 21), the comment
// "C" and the failed logins 7 and 9 in the first and last counters.
void ImageProfesseurStocke(TImageSectionStockee& AImage, TypeFormeImageProf AForme, Cardinal AIdent, StringView ANom,
                           const TypeIdentsImageProf& AIdents, StringView ALieu = {}, Cardinal AIdentVille = 0)
{
  using enum TypeFormeImageProf;
  auto texte = [&](StringView ATexte, Integer ACapacite) {
    if (AForme == FenAvant20)
      AImage.ChaineCourte(ATexte, ACapacite);
    else
      AImage.Texte(ATexte);
  };
  AImage.Canari().Entier(AIdent);
  texte(ANom, 30);
  texte(u"Prenom", 16);
  texte(u"", 5);
  texte(u"", 40);
  AImage.Entier(2).Entier(AIdents.Civilite).Entier(0);
  texte(u"", 10);
  AImage.Reel(0).Reel(18.0 / 24).Reel(0).Reel(0).Entier(AIdents.Statut);
  if (AForme == Courante)
    AImage.Entier(0);
  AImage.Octet(1).Entier(0).Reel(0);
  if (AForme == Courante)
    AImage.Entier(AIdentVille);
  else
    texte(ALieu, 30);
  texte(u"", 60);
  if (AForme != Courante)
    AImage.Entier(0);
  texte(u"C", 255);
  texte(u"", 13);
  AImage.Reel(0).Reel(0).Entier(0).Entier(AIdents.Matiere).Entier(AIdents.Autorisation).Entier(AIdents.Contraintes);
  AImage.Entier(0);
  if (AForme == Courante)
    AImage.Entier(0);
  for (Cardinal a : AIdents.Authentifiants)
    AImage.Entier(a);
  AImage.Entier(0);
  texte(u"", 30);
  AImage.Entier(0).Entier(0).Entier(0).Entier(0).Entier(0).Entier(0).Entier(0).Octet(1);
  AImage.Reel(0).Reel(0).Reel(0).Entier(0);
  texte(u"", 16);
  texte(u"", 255);
  AImage.Octet(0);
  texte(u"", 30);
  AImage.Reel(0).Mot(7);
  for (Integer i = 1; i < cNombreTentativesConnexionCompte - 1; ++i)
    AImage.Mot(0);
  AImage.Mot(9).Octet(1).Octet(0);
  if (AForme == Courante)
    AImage.Entier(0);
}

class NetTableFenProfesseur : public TProfesseursStockesEssai
{
protected:
  // The statuses and profiles a new teacher takes.
  void PreparerArticlesInitiauxProf()
  {
    Instancier(InstanciateurStatut(), *Cible, cProduitFenmor, TypeVersion{22});
    Instancier(InstanciateurAutorisationProfesseur(), *Cible, cProduitFenmor, TypeVersion{22, 1});
    Cible->CreerArticlesInitiaux(&TXiStatut::InfoClasse, false);
    Cible->CreerArticlesInitiaux(&TXiAutorisationProfesseur::InfoClasse, false);
  }

  // A row of ASource copied into ACible with its ident, after a row of
  // another ident: its number there differs.
  template <class T, class X>
  static void ReporterProf(X* ASource, X* ACible, Cardinal ANumero, T AAutre)
  {
    AjouterProfStockeIdent(ACible, AAutre, 900 + static_cast<Cardinal>(ACible->NbArticles()));
    const T* c = ASource->Contenu(ANumero);
    ASSERT_NE(c, nullptr);
    AjouterProfStockeIdent(ACible, *c, c->Ident);
  }

  // The rows a teacher needs, in Source, and the same in Cible.
  TypeProfesseur PreparerProfesseur()
  {
    TypeStatut statut = Source->Statuts->ContenuParDefaut();
    statut.Libelle = u"Titulaire";
    TypeAutorisationProfesseur profil{};
    profil.Libelle = u"Profil";
    TypeContraintesProfesseur contraintes = Source->Contraintes->ContenuParDefaut();
    TypeMatiere matiere = Source->Matieres->ContenuParDefaut();
    matiere.Libelle = u"Maths";
    TypeProfesseur p = Source->Professeurs->ContenuParDefaut();
    p.NumeroStatut = Source->Statuts->Creer(statut);
    p.NumeroAutorisation = Source->Autorisations->Creer(profil);
    p.NumeroContraintes = Source->Contraintes->Creer(contraintes);
    p.NumeroMatierePref = Source->Matieres->Creer(matiere);
    for (Cardinal* a : {&p.NumeroAuthentifiant, &p.NumeroAuthentifiantENT, &p.NumeroAuthentifiantQuorvel})
    {
      TypeAuthentifiant login = Source->Authentifiants->ContenuParDefaut();
      *a = Source->Authentifiants->Creer(login);
    }

    TypeStatut autreStatut = statut;
    autreStatut.Libelle = u"autre";
    ReporterProf(Source->Statuts, Cible->Statuts, p.NumeroStatut, autreStatut);
    TypeAutorisationProfesseur autreProfil{};
    autreProfil.Libelle = u"autre";
    ReporterProf(Source->Autorisations, Cible->Autorisations, p.NumeroAutorisation, autreProfil);
    ReporterProf(Source->Contraintes, Cible->Contraintes, p.NumeroContraintes, contraintes);
    TypeMatiere autreMatiere = matiere;
    autreMatiere.Libelle = u"autre";
    ReporterProf(Source->Matieres, Cible->Matieres, p.NumeroMatierePref, autreMatiere);
    for (Cardinal a : {p.NumeroAuthentifiant, p.NumeroAuthentifiantENT, p.NumeroAuthentifiantQuorvel})
      ReporterProf(Source->Authentifiants, Cible->Authentifiants, a, TypeAuthentifiant{});
    return p;
  }

  TypeIdentsImageProf IdentsDe(const TypeProfesseur& AProfesseur)
  {
    TypeIdentsImageProf i;
    i.Statut = Source->Statuts->IdentDepuisNumero(AProfesseur.NumeroStatut);
    i.Matiere = Source->Matieres->IdentDepuisNumero(AProfesseur.NumeroMatierePref);
    i.Autorisation = Source->Autorisations->IdentDepuisNumero(AProfesseur.NumeroAutorisation);
    i.Contraintes = Source->Contraintes->IdentDepuisNumero(AProfesseur.NumeroContraintes);
    i.Authentifiants[0] = Source->Authentifiants->IdentDepuisNumero(AProfesseur.NumeroAuthentifiant);
    i.Authentifiants[1] = Source->Authentifiants->IdentDepuisNumero(AProfesseur.NumeroAuthentifiantENT);
    i.Authentifiants[2] = Source->Authentifiants->IdentDepuisNumero(AProfesseur.NumeroAuthentifiantQuorvel);
    return i;
  }

  const TypeProfesseur* Professeur(TBaseProfesseursEssai& ABase, Cardinal AIdent)
  {
    return ABase.Professeurs->Contenu(ABase.Professeurs->NumeroDepuisIdent(AIdent));
  }
};

TEST_F(NetTableFenProfesseur, CurrentLayoutIsWrittenAsItsImageAndReadBackIntoABaseHoldingTheTargets)
{
  TypeProfesseur p = PreparerProfesseur();
  p.Nom = u"Dupont";
  p.Prenom = u"Prenom";
  p.NombreDOccurences = 2;
  p.QuotiteService = TypeDuree(18.0 / 24);
  p.MaxHeuresServices = TypeDuree();
  p.RemplacantPotentiel = true;
  p.Commentaire = u"C";
  p.Support = TypeSupport::Secondaire;
  p.DestinataireInfosGenerales = true;
  p.TentativeConnexionCompteAvecEchec[0] = 7;
  p.TentativeConnexionCompteAvecEchec[cNombreTentativesConnexionCompte - 1] = 9;
  p.OccupationPonderee = TypeDuree(3);
  p.EstExtrait = true;
  Source->Professeurs->Creer(p);

  TImageSectionStockee image;
  image.Entete(1, 1);
  ImageProfesseurStocke(image, TypeFormeImageProf::Courante, 1, u"Dupont", IdentsDe(p));
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionProfesseur(), *Source, u"PROFESSEUR");
  const std::vector<Byte> ecrits = EcrireSectionStockee(*ecriture);
  EXPECT_EQ(ecrits, image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionProfesseur(), *Source, DispositionProfesseur(), *Cible, u"PROFESSEUR"),
            u"");
  const TypeProfesseur* r = Professeur(*Cible, 1);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Nom, u"Dupont");
  EXPECT_EQ(r->NombreDOccurences, 2);
  EXPECT_EQ(r->QuotiteService.FValeur, 18.0 / 24);
  EXPECT_TRUE(r->RemplacantPotentiel);
  EXPECT_EQ(r->Support, TypeSupport::Secondaire);
  EXPECT_EQ(r->TentativeConnexionCompteAvecEchec[0], 7);
  EXPECT_EQ(r->TentativeConnexionCompteAvecEchec[cNombreTentativesConnexionCompte - 1], 9);
  // References translated to the target base's numbers.
  const TypeIdentsImageProf idents = IdentsDe(p);
  EXPECT_EQ(r->NumeroStatut, Cible->Statuts->NumeroDepuisIdent(idents.Statut));
  EXPECT_NE(r->NumeroStatut, p.NumeroStatut);
  EXPECT_EQ(r->NumeroMatierePref, Cible->Matieres->NumeroDepuisIdent(idents.Matiere));
  EXPECT_EQ(r->NumeroAutorisation, Cible->Autorisations->NumeroDepuisIdent(idents.Autorisation));
  EXPECT_EQ(r->NumeroContraintes, Cible->Contraintes->NumeroDepuisIdent(idents.Contraintes));
  EXPECT_EQ(r->NumeroAuthentifiantQuorvel, Cible->Authentifiants->NumeroDepuisIdent(idents.Authentifiants[2]));
  // Never stored.
  EXPECT_EQ(r->OccupationPonderee.FValeur, 0);
  EXPECT_FALSE(r->EstExtrait);
}

TEST_F(NetTableFenProfesseur, AnUnknownOrMissingPreferredSubjectReadsAsTheEmptySubject)
{
  TypeProfesseur p = PreparerProfesseur();
  ASSERT_NE(Cible->Matieres->MatiereVide(), 0u);
  TypeIdentsImageProf idents = IdentsDe(p);
  TImageSectionStockee image;
  image.Entete(2, 2);
  idents.Matiere = 777;
  ImageProfesseurStocke(image, TypeFormeImageProf::Courante, 1, u"A", idents);
  idents.Matiere = 0;
  ImageProfesseurStocke(image, TypeFormeImageProf::Courante, 2, u"B", idents);
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionProfesseur(), *Cible, u"PROFESSEUR");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  for (Cardinal ident : {1u, 2u})
  {
    ASSERT_NE(Professeur(*Cible, ident), nullptr);
    EXPECT_EQ(Professeur(*Cible, ident)->NumeroMatierePref, Cible->Matieres->MatiereVide()) << ident;
  }
}

TEST_F(NetTableFenProfesseur, OlderLayoutsFindTheTownOfBirthByName)
{
  TypeProfesseur p = PreparerProfesseur();
  TypeVille lyon{};
  lyon.Nom = u"Lyon";
  const Cardinal numeroLyon = Cible->Villes->Creer(lyon);
  const TypeIdentsImageProf idents = IdentsDe(p);

  TNetXi* avant21 = Instancier(InstanciateurProfesseur(), *Cible, cProduitFenmor, TypeVersion{20, 5});
  ASSERT_NE(avant21, nullptr);
  EXPECT_EQ(avant21->ClassName(), u"TNetProfesseurAvant21");
  // The reserved teachers are not at stake here, and this base lacks the
  // statuses and profiles they need.
  const auto sansReserves = [this] {
    Cible->DeclarerGestionnaireArticlesInitiaux(&TXiProfesseur::InfoClasse, nullptr);
  };
  sansReserves();
  TImageSectionStockee image;
  image.Entete(3, 3);
  ImageProfesseurStocke(image, TypeFormeImageProf::Avant21, 1, u"A", idents, u"LYON");
  ImageProfesseurStocke(image, TypeFormeImageProf::Avant21, 2, u"B", idents, u"Brest");
  ImageProfesseurStocke(image, TypeFormeImageProf::Avant21, 3, u"C", idents, u"");
  EXPECT_EQ(LireSectionStockee(*avant21, image.Octets()), u"");
  EXPECT_EQ(Professeur(*Cible, 1)->NumeroVilleNaissance, numeroLyon);
  const Cardinal brest = Professeur(*Cible, 2)->NumeroVilleNaissance;
  ASSERT_NE(brest, 0u);
  EXPECT_EQ(Cible->Villes->Contenu(brest)->Nom, u"Brest");
  EXPECT_EQ(Professeur(*Cible, 3)->NumeroVilleNaissance, 0u);
  EXPECT_EQ(Professeur(*Cible, 3)->Commentaire, u"C");

  TNetXi* avant20 = Instancier(InstanciateurProfesseur(), *Cible, cProduitORVO, TypeVersion{16});
  ASSERT_NE(avant20, nullptr);
  EXPECT_EQ(avant20->ClassName(), u"TNetProfesseurFENAvant20_0_0");
  sansReserves();
  TImageSectionStockee courtes;
  courtes.Entete(4, 1);
  ImageProfesseurStocke(courtes, TypeFormeImageProf::FenAvant20, 4, u"Martin", idents, u"Brest");
  EXPECT_EQ(LireSectionStockee(*avant20, courtes.Octets()), u"");
  const TypeProfesseur* m = Professeur(*Cible, 4);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Nom, u"Martin");
  EXPECT_EQ(m->Prenom, u"Prenom");
  EXPECT_EQ(m->NumeroVilleNaissance, brest);
  EXPECT_EQ(m->TentativeConnexionCompteAvecEchec[0], 7);
  EXPECT_EQ(m->NumeroStatut, Cible->Statuts->NumeroDepuisIdent(idents.Statut));
}

TEST_F(NetTableFenProfesseur, TheReservedTeachersAreMadeOnceWithLoginsOfTheirOwnAndNoneWhenOnlyLookingUp)
{
  PreparerArticlesInitiauxProf();
  Instancier(InstanciateurProfesseur(), *Cible, cProduitFenmor, TypeVersion{22});
  Cible->CreerArticlesInitiaux(&TXiProfesseur::InfoClasse, true);
  EXPECT_EQ(Cible->Professeurs->NbArticles(), 0);
  EXPECT_EQ(Cible->Professeurs->ProfesseurVide(), 0u);
  EXPECT_EQ(Cible->Professeurs->ProfesseurNonDesigne(), 0u);

  Cible->CreerArticlesInitiaux(&TXiProfesseur::InfoClasse, false);
  Cible->CreerArticlesInitiaux(&TXiProfesseur::InfoClasse, false);
  ASSERT_EQ(Cible->Professeurs->NbArticles(), 2);
  const TypeProfesseur* vide = Cible->Professeurs->Contenu(Cible->Professeurs->ProfesseurVide());
  const TypeProfesseur* nonDesigne = Cible->Professeurs->Contenu(Cible->Professeurs->ProfesseurNonDesigne());
  ASSERT_TRUE(vide && nonDesigne);
  EXPECT_EQ(vide->Nom, u"");
  EXPECT_EQ(vide->NombreDOccurences, 1);
  EXPECT_EQ(nonDesigne->Nom, u"- Non encore désigné -");
  EXPECT_EQ(nonDesigne->NombreDOccurences, 300);
  for (const TypeProfesseur* p : {vide, nonDesigne})
  {
    EXPECT_NE(p->NumeroContraintes, 0u);
    for (Cardinal a : {p->NumeroAuthentifiant, p->NumeroAuthentifiantENT, p->NumeroAuthentifiantQuorvel})
    {
      const TypeAuthentifiant* login = Cible->Authentifiants->Contenu(a);
      ASSERT_NE(login, nullptr);
      EXPECT_TRUE(login->MotDePasse.ValeurChiffree().empty());
    }
  }
  EXPECT_NE(vide->NumeroAuthentifiant, nonDesigne->NumeroAuthentifiant);
}

TEST_F(NetTableFenProfesseur, TheReaderIsChosenByProductAndVersion)
{
  const TypeCasChoixProfStocke cas[] = {
    {cProduitORVO, TypeVersion{15, 9}, u"TNetProfesseurORVOAvant1600"},
    {cProduitORVO, TypeVersion{16}, u"TNetProfesseurFENAvant20_0_0"},
    {cProduitORVO, TypeVersion{20, 3}, u"TNetProfesseurAvant21"},
    {cProduitORVO, TypeVersion{21, 1}, u"TNetProfesseurAvant22"},
    {cProduitORVO, TypeVersion{22, 0}, u"TNetProfesseur"},
    {cProduitDalmire, TypeVersion{11}, u"indisponible"},
    {cProduitDalmire, TypeVersion{12}, u"TNetProfesseurFENAvant20_0_0"},
    {cProduitFenmor, TypeVersion{19, 9}, u""},
    {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetProfesseurAvant21"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ClasseChoisie(InstanciateurProfesseur(), c.Produit, c.Version), String(c.Classe))
      << "produit " << Integer(c.Produit);
}

TEST_F(NetTableFenProfesseur, APlatformBaseBefore20HasNoSectionButItsReservedTeachersAreMade)
{
  PreparerArticlesInitiauxProf();
  EXPECT_EQ(Instancier(InstanciateurProfesseur(), *Cible, cProduitFenmor, TypeVersion{19}), nullptr);
  Cible->CreerArticlesInitiaux(&TXiProfesseur::InfoClasse, false);
  EXPECT_NE(Cible->Professeurs->ProfesseurVide(), 0u);
}
} // namespace

namespace {
// The layouts of the teachers' tables compile, and every reference names a
// table of the teachers' base.
TEST_F(NetTableFenProfesseur, EveryLayoutOfTheTeachersTablesResolves)
{
  for (const TypeInstanciateurStocke* instanciateur :
       {&InstanciateurAuthentifiant(), &InstanciateurNubrel(), &InstanciateurAutorisationProfesseur(),
        &InstanciateurStatut(), &InstanciateurInspecteurPedagogique(), &InstanciateurProfesseur()})
  {
    EXPECT_NE(Cible->TableDeClasse(instanciateur->ClasseTable), nullptr) << instanciateur->Nom;
    for (const TypeDispositionStockee* d : DispositionsDe(*instanciateur))
    {
      EXPECT_NO_THROW(PlanDe(*d)) << d->NomClasse;
      for (const TypeChampStocke& c : d->Champs)
        if (c.Regle == TypeRegleStockee::rsReference)
        {
          EXPECT_NE(Cible->TableDeClasse(c.Cible), nullptr) << d->NomClasse << " " << ChaineVersUtf8(c.Nom);
        }
    }
  }
}
} // namespace
