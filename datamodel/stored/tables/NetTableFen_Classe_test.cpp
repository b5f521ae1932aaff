#include "datamodel/stored/tables/NetTableFen_Classe.h"

#include "datamodel/scheduling/EcoleEssai_test.h"
#include "datamodel/stored/layouts/SectionStockee_test.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

namespace {
// The rows a class refers to, made alike in both bases (same idents).
struct TypeCiblesClasseStockee
{
  Cardinal Niveau = 0;
  Cardinal Martin = 0;
  Cardinal Durand = 0;
  Cardinal Division = 0;
  Cardinal Contraintes = 0;
};

TypeCiblesClasseStockee RemplirCiblesClasseStockee(TBaseEcoleEssai& ABase)
{
  TypeCiblesClasseStockee c;
  TypeNiveau n = ABase.Niveaux->ContenuParDefaut();
  n.Libelle = u"6EME";
  c.Niveau = ABase.Niveaux->Creer(n);
  c.Martin = ABase.CreerProfesseur(u"Martin");
  c.Durand = ABase.CreerProfesseur(u"Durand");
  TypeDivisionGEP d{0, u"6A-GEP"};
  c.Division = ABase.DivisionsGEP->Creer(d);
  TypeContraintesClasse k = ABase.ContraintesClasses->ContenuParDefaut();
  c.Contraintes = ABase.ContraintesClasses->Creer(k);
  return c;
}

// The stored image of one class, field by field as the file has it.
void ImageClasseStockee(TImageSectionStockee& AImage, TBaseEcoleEssai& ABase, const TypeClasse& AClasse)
{
  auto ident = [](TXiClientServeur_* ATable, Cardinal ANumero) {
    return ANumero == 0 ? 0u : ATable->IdentDepuisNumero(ANumero);
  };
  AImage.Canari().Entier(AClasse.Ident).Octet(AClasse.OrigineCreation).Texte(AClasse.Nom);
  AImage.Entier(ident(ABase.Calendriers, AClasse.NumeroCalendrierPreferentiel)).Octet(AClasse.GenreNotation);
  AImage.Entier(ident(ABase.Niveaux, AClasse.NumeroNiveau));
  AImage.Entier(ident(ABase.Professeurs, AClasse.NumeroProfPrincipal));
  AImage.Entier(ident(ABase.Professeurs, AClasse.NumeroProfPrincipal2));
  AImage.Octet(AClasse.BulletinPersonnalise).Octet(AClasse.RelevePersonnalise);
  AImage.Entier(ident(ABase.Examens, AClasse.NumeroExamenScolaire));
  AImage.Entier(ident(ABase.Filieres, AClasse.NumeroFiliere));
  AImage.Texte(AClasse.Infos).Entier(AClasse.Effectif).Entier(ident(ABase.DivisionsGEP, AClasse.NumeroDivisionGEP));
  AImage.Texte(AClasse.NomDivisionGEP).Entier(ident(ABase.Etablissements, AClasse.NumeroEtablissementBase));
  AImage.Entier(static_cast<Cardinal>(AClasse.Couleur));
  AImage.Entier(ident(ABase.ContraintesClasses, AClasse.NumeroContraintes));
  for (TDateTime d : AClasse.DatesSaisieOrientations)
    AImage.Reel(d);
  for (Boolean b : AClasse.PublierSaisieOrientations)
    AImage.Octet(b);
  AImage.Octet(AClasse.PublierBrevet).Reel(AClasse.DatePublierBrevet);
  AImage.Octet(AClasse.PublierCompetence).Reel(AClasse.DatePublierCompetence);
  AImage.Entier(ident(ABase.MaquettesReleve, AClasse.NumeroMaquetteReleve)).Texte(AClasse.SuffixePourGroupe);
}

class NetTableFenClasse : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
    InitialiserNetXi();
    Source = CreerPossede<TBaseEcoleEssai>();
    Cible = CreerPossede<TBaseEcoleEssai>();
  }

  TypeClasse LireClasse(TBaseEcoleEssai& ABase, Cardinal AIdent)
  {
    TypeClasse c;
    const Cardinal numero = ABase.Classes->NumeroDepuisIdent(AIdent);
    EXPECT_NE(numero, 0u) << AIdent;
    if (numero != 0)
      ABase.Classes->LireArticle(numero, c);
    return c;
  }

  TNetXi* Instancier(TBaseEcoleEssai& ABase, Byte AProduit, const TypeVersion& AVersion)
  {
    return ::Instancier(InstanciateurClasse(), ContexteInstanciationEssai(ABase, AProduit, AVersion, Crees));
  }

  Possede<TBaseEcoleEssai> Source;
  Possede<TBaseEcoleEssai> Cible;
  // Freed before the bases they point at.
  std::vector<Possede<TNetXi>> Crees;
};

TEST_F(NetTableFenClasse, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  const TypeCiblesClasseStockee cibles = RemplirCiblesClasseStockee(*Source);
  RemplirCiblesClasseStockee(*Cible);
  TypeClasse c = Source->Classes->ContenuParDefaut();
  c.Nom = u"6A";
  c.GenreNotation = Semestrielle;
  c.NumeroNiveau = cibles.Niveau;
  c.NumeroProfPrincipal = cibles.Martin;
  c.NumeroProfPrincipal2 = cibles.Durand;
  c.BulletinPersonnalise = true;
  c.Infos = u"Bilangue";
  c.Effectif = 28;
  c.NumeroDivisionGEP = cibles.Division;
  c.NomDivisionGEP = u"6A-GEP";
  c.NumeroContraintes = cibles.Contraintes;
  c.Couleur = 0x123456;
  c.DatesSaisieOrientations[DSO_Avis] = 45900.5;
  c.PublierSaisieOrientations[PSO_Decision] = true;
  c.PublierBrevet = false;
  c.DatePublierBrevet = 45000;
  c.DatePublierCompetence = 45001.25;
  c.SuffixePourGroupe = u"_a";
  // Memory only.
  c.EstExtrait = true;
  c.EstExtraitPostBac = true;
  c.Visible = false;
  const Cardinal numero = Source->Classes->Creer(c);
  const Cardinal ident = Source->Classes->IdentDepuisNumero(numero);

  TImageSectionStockee image;
  image.Entete(Source->Classes->DernierIdent(), static_cast<Cardinal>(Source->Classes->NbArticles()));
  for (Cardinal n : Source->Classes->NumerosOrdreIdent())
  {
    TypeClasse r;
    Source->Classes->LireArticle(n, r);
    ImageClasseStockee(image, *Source, r);
  }
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionClasse(), *Source, u"CLASSE");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  Cible->Classes->Vider();
  EXPECT_EQ(TransfererSectionStockee(DispositionClasse(), *Source, DispositionClasse(), *Cible, u"CLASSE"), u"");
  EXPECT_EQ(Cible->Classes->NbArticles(), Source->Classes->NbArticles());
  const TypeClasse r = LireClasse(*Cible, ident);
  EXPECT_EQ(r.Nom, u"6A");
  EXPECT_EQ(r.GenreNotation, Semestrielle);
  EXPECT_EQ(r.NumeroNiveau, cibles.Niveau);
  EXPECT_EQ(r.NumeroProfPrincipal, cibles.Martin);
  EXPECT_EQ(r.NumeroProfPrincipal2, cibles.Durand);
  EXPECT_TRUE(r.BulletinPersonnalise);
  EXPECT_EQ(r.Infos, u"Bilangue");
  EXPECT_EQ(r.Effectif, 28u);
  EXPECT_EQ(r.NumeroDivisionGEP, cibles.Division);
  EXPECT_EQ(r.NomDivisionGEP, u"6A-GEP");
  EXPECT_EQ(r.NumeroContraintes, cibles.Contraintes);
  EXPECT_EQ(r.NumeroEtablissementBase, c.NumeroEtablissementBase);
  EXPECT_EQ(r.NumeroMaquetteReleve, c.NumeroMaquetteReleve);
  EXPECT_EQ(r.Couleur, 0x123456);
  EXPECT_EQ(r.DatesSaisieOrientations[DSO_Avis], 45900.5);
  EXPECT_TRUE(r.PublierSaisieOrientations[PSO_Decision]);
  EXPECT_FALSE(r.PublierBrevet);
  EXPECT_EQ(r.DatePublierBrevet, 45000);
  EXPECT_EQ(r.DatePublierCompetence, 45001.25);
  EXPECT_EQ(r.SuffixePourGroupe, u"_a");
  // A class read is shown and not extracted for the post-baccalaureate
  // export.
  EXPECT_TRUE(r.Visible);
  EXPECT_FALSE(r.EstExtraitPostBac);
  EXPECT_FALSE(r.EstExtrait);
  EXPECT_EQ(LireClasse(*Cible, Source->Classes->IdentDepuisNumero(Source->Classes->ClasseVide())).OrigineCreation,
            OCCL_Vide);
}

TEST_F(NetTableFenClasse, RequiredReferencesOfAClassAreReported)
{
  Cible->Classes->Vider();
  // Establishment and constraints 0.
  TypeClasse c{};
  c.Ident = 5;
  c.Nom = u"5B";
  TImageSectionStockee image;
  image.Entete(5, 1);
  ImageClasseStockee(image, *Cible, c);
  std::vector<Byte> octets = image.Octets();
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionClasse(), *Cible, u"CLASSE");
  const String erreurs = LireSectionStockee(*lecture, octets);
  for (const char16_t* attendu :
       {u"Erreur conversion déserialisation CLASSE (TNetClasse)",
        u"Article inexistant TXiEtablissementBase - IDENT = 0", u"Article inexistant TXiContraintesClasse - IDENT = 0"})
    EXPECT_NE(erreurs.find(attendu), String::npos) << ChaineVersUtf8(attendu) << "\n" << ChaineVersUtf8(erreurs);
}

TEST_F(NetTableFenClasse, TimetablingProductClassesDropTheEmptyTeacher)
{
  const TypeCiblesClasseStockee cibles = RemplirCiblesClasseStockee(*Cible);
  Cible->Classes->Vider();
  auto ident = [](TXiClientServeur_* ATable, Cardinal ANumero) { return ATable->IdentDepuisNumero(ANumero); };
  const Cardinal vide = Cible->Professeurs->ProfesseurVide();
  ASSERT_NE(vide, 0u);
  TImageSectionStockee image;
  image.Entete(3, 1);
  image.Canari().Entier(3).ChaineCourte(u"4C", 16).ChaineCourte(u"Options", 40).Entier(24);
  image.Entier(0).Entier(ident(Cible->Niveaux, cibles.Niveau));
  image.Entier(ident(Cible->Professeurs, vide)).Entier(ident(Cible->Professeurs, cibles.Durand));
  image.Entier(ident(Cible->DivisionsGEP, cibles.Division)).ChaineCourte(u"4C-GEP", 16);
  image.Entier(ident(Cible->Etablissements, Cible->Etablissements->EtablissementDeRang(Et_Principal)));
  image.Octet(0x7F).Entier(0x00FF00).Entier(ident(Cible->ContraintesClasses, cibles.Contraintes));
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionClasseORVOAvantFenmor(), *Cible, u"CLASSE");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const TypeClasse c = LireClasse(*Cible, 3);
  EXPECT_EQ(c.Nom, u"4C");
  EXPECT_EQ(c.Infos, u"Options");
  EXPECT_EQ(c.Effectif, 24u);
  EXPECT_EQ(c.NumeroNiveau, cibles.Niveau);
  EXPECT_EQ(c.NumeroProfPrincipal, 0u);
  EXPECT_EQ(c.NumeroProfPrincipal2, cibles.Durand);
  EXPECT_EQ(c.NumeroDivisionGEP, cibles.Division);
  EXPECT_EQ(c.NomDivisionGEP, u"4C-GEP");
  EXPECT_EQ(c.Couleur, 0x00FF00);
  EXPECT_EQ(c.NumeroContraintes, cibles.Contraintes);
  EXPECT_TRUE(c.Visible);
}

// A class of the timetabling product before 16: no canary, its own
// constraints, the school's old ident 41 and the empty teacher as first
// principal teacher.
TEST_F(NetTableFenClasse, OlderTimetablingClassesGetAConstraintsRowAndTheirEstablishmentTranslated)
{
  const TypeCiblesClasseStockee cibles = RemplirCiblesClasseStockee(*Cible);
  Cible->Classes->Vider();
  Cible->MaquettesReleve->Vider();
  auto ident = [](TXiClientServeur_* ATable, Cardinal ANumero) { return ATable->IdentDepuisNumero(ANumero); };
  const Cardinal principal = Cible->Etablissements->EtablissementDeRang(Et_Principal);
  ASSERT_NE(principal, 0u);
  TImageSectionStockee image;
  image.Entete(3, 1);
  image.Entier(3).ChaineCourte(u"4C", 16).ChaineCourte(u"Options", 40).Entier(24);
  image.Octet(1).Entier(6).Entier(4).Entier(3).Entier(5).Entier(2);
  image.Entier(0).Entier(ident(Cible->Niveaux, cibles.Niveau));
  image.Entier(ident(Cible->Professeurs, Cible->Professeurs->ProfesseurVide()));
  image.Entier(ident(Cible->Professeurs, cibles.Durand));
  image.Entier(ident(Cible->DivisionsGEP, cibles.Division)).ChaineCourte(u"4C-GEP", 16);
  image.Entier(41).Entier(1).Entier(2).Entier(3).Entier(4).Octet(0x15);

  for (const Boolean avecTranslation : {true, false})
  {
    Cible->Classes->Vider();
    TDictionnaireConvertisseurs convertisseurs;
    if (avecTranslation)
    {
      convertisseurs.AjouterTranslateurCardinal(String(cTranslationEtablissementORVOAvantFenmor));
      convertisseurs.AjouterTranslation(cTranslationEtablissementORVOAvantFenmor, 41,
                                        ident(Cible->Etablissements, principal));
    }
    TNetXi* netXi = Instancier(*Cible, cProduitORVO, TypeVersion{15});
    ASSERT_NE(netXi, nullptr);
    netXi->SetConvertisseurs(&convertisseurs);
    const Integer contraintesAvant = Cible->ContraintesClasses->NbArticles();
    const String erreurs = LireSectionStockee(*netXi, image.Octets());

    const TypeClasse c = LireClasse(*Cible, 3);
    EXPECT_EQ(c.Nom, u"4C");
    EXPECT_EQ(c.Infos, u"Options");
    EXPECT_EQ(c.Effectif, 24u);
    EXPECT_EQ(c.NumeroNiveau, cibles.Niveau);
    EXPECT_EQ(c.NumeroProfPrincipal, 0u);
    EXPECT_EQ(c.NumeroProfPrincipal2, cibles.Durand);
    EXPECT_EQ(c.NumeroDivisionGEP, cibles.Division);
    EXPECT_EQ(c.NomDivisionGEP, u"4C-GEP");
    EXPECT_TRUE(c.Visible);
    // A row of its own (the empty class made after the section has another).
    EXPECT_GE(Cible->ContraintesClasses->NbArticles(), contraintesAvant + 1);
    EXPECT_NE(c.NumeroContraintes, cibles.Contraintes);
    const TypeContraintesClasse* k = Cible->ContraintesClasses->Contenu(c.NumeroContraintes);
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->TravailEnDemiJournee);
    EXPECT_EQ(k->MaxHeuresParJour, 6u);
    EXPECT_EQ(k->MaxHeuresMatin, 4u);
    EXPECT_EQ(k->MaxHeuresApresMidi, 3u);
    EXPECT_EQ(k->MaxMatinsTravailles, 5u);
    EXPECT_EQ(k->MaxApresMidisTravailles, 2u);
    EXPECT_EQ(k->JoursEcourtesAuPlusTotGarantis, 1u);
    EXPECT_EQ(k->NombreHeuresEcourteesAuPlusTot, 2u);
    EXPECT_EQ(k->JoursEcourtesAuPlusTardGarantis, 3u);
    EXPECT_EQ(k->NombreHeuresEcourteesAuPlusTard, 4u);
    EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(k->JoursConcernesDemiPension), 0x15u);
    // The report templates the classes name exist before they are read.
    EXPECT_GT(Cible->MaquettesReleve->NbArticles(), 0);
    if (avecTranslation)
    {
      EXPECT_EQ(erreurs, u"");
      EXPECT_EQ(c.NumeroEtablissementBase, principal);
    }
    else
    {
      // Without the establishments' reader the class is kept, the missing
      // establishment said.
      EXPECT_NE(erreurs.find(u"Article inexistant TXiEtablissementBase - IDENT = 0"), String::npos)
        << ChaineVersUtf8(erreurs);
      EXPECT_EQ(c.NumeroEtablissementBase, 0u);
    }
  }
}

struct TypeCasChoixClasse
{
  Byte Produit;
  TypeVersion Version;
  // "": no section; "!": a reader not built, the base refused.
  const char16_t* Classe;
};

TEST_F(NetTableFenClasse, TheReaderIsChosenByProductAndVersion)
{
  const TypeCasChoixClasse cas[] = {
    {cProduitDalmire, TypeVersion{11, 9}, u"!"},
    {cProduitDalmire, TypeVersion{19}, u"!"},
    {cProduitDalmire, TypeVersion{20}, u"TNetClasse"},
    {cProduitORVO, TypeVersion{15, 9}, u"TNetClasseORVOAvant1600"},
    {cProduitORVO, TypeVersion{16}, u"TNetClasseORVOAvantFenmor"},
    {cProduitORVO, TypeVersion{19, 255}, u"TNetClasseORVOAvantFenmor"},
    {cProduitORVO, TypeVersion{20}, u"TNetClasse"},
    {cProduitFenmor, TypeVersion{19, 5}, u""},
    {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetClasse"},
    {cProduitNonAssigne, TypeVersion{1}, u"TNetClasse"},
  };
  for (const auto& c : cas)
  {
    if (String(c.Classe) == u"!")
    {
      EXPECT_THROW(Instancier(*Cible, c.Produit, c.Version), EExceptionLecteurIndisponible) << Integer(c.Produit);
      continue;
    }
    TNetXi* netXi = Instancier(*Cible, c.Produit, c.Version);
    EXPECT_EQ(netXi ? netXi->ClassName() : String(), String(c.Classe)) << "produit " << Integer(c.Produit);
    if (netXi)
    {
      EXPECT_EQ(netXi->NomDonnee(), u"CLASSE");
    }
  }
}

TEST_F(NetTableFenClasse, TheEmptyClassIsMadeOnlyWhenNotLookingUp)
{
  Cible->Classes->Vider();
  Cible->Classes->NoterClasseVide(0);
  Instancier(*Cible, cProduitFenmor, TypeVersion{22});
  Cible->CreerArticlesInitiaux(&TXiClasse::InfoClasse, true);
  EXPECT_EQ(Cible->Classes->NbArticles(), 0);
  EXPECT_EQ(Cible->Classes->ClasseVide(), 0u);

  Cible->CreerArticlesInitiaux(&TXiClasse::InfoClasse, false);
  ASSERT_NE(Cible->Classes->ClasseVide(), 0u);
  EXPECT_EQ(Cible->Classes->NbArticles(), 1);
  EXPECT_EQ(Cible->Classes->ValeurChamp(Cible->Classes->ClasseVide(), &TypeClasse::OrigineCreation), OCCL_Vide);
}

TEST_F(NetTableFenClasse, AClassWithTheEmptyNameBecomesTheEmptyClass)
{
  Cible->Classes->Vider();
  Cible->Classes->NoterClasseVide(0);
  const Cardinal sansNom = Cible->CreerClasse(u"");
  Cible->CreerClasse(u"6A");
  Instancier(*Cible, cProduitFenmor, TypeVersion{22});
  // Looking up notes it and changes nothing.
  Cible->CreerArticlesInitiaux(&TXiClasse::InfoClasse, true);
  EXPECT_EQ(Cible->Classes->ClasseVide(), sansNom);
  EXPECT_EQ(Cible->Classes->ValeurChamp(sansNom, &TypeClasse::OrigineCreation), OCCL_Utilisateur);
  Cible->CreerArticlesInitiaux(&TXiClasse::InfoClasse, false);
  EXPECT_EQ(Cible->Classes->ClasseVide(), sansNom);
  EXPECT_EQ(Cible->Classes->NbArticles(), 2);
  EXPECT_EQ(Cible->Classes->ValeurChamp(sansNom, &TypeClasse::OrigineCreation), OCCL_Vide);
}
} // namespace
