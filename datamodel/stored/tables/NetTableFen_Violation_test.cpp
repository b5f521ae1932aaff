#include "datamodel/stored/tables/NetTableFen_Violation.h"

#include "datamodel/parameters/ParametresCalculateur.h"
#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
class NetTableFenViolation : public TEcoleStockeeEssai
{
protected:
  void SetUp() override
  {
    TEcoleStockeeEssai::SetUp();
    TypeContrainteMatiereClasse c = Source->ContraintesMatieres->ContenuParDefaut();
    c.NumeroClasse = Ecole.Classe6A;
    c.NumeroMatiere1 = Ecole.Maths;
    c.NumeroMatiere2 = Ecole.Francais;
    Contrainte = Source->ContraintesMatieres->Creer(c);
    ASSERT_NE(Contrainte, 0u);
    Reporter<TypeClasse>(Source->Classes, Cible->Classes, {Ecole.Classe6A, Ecole.Classe6B});
    Reporter<TypeProfesseur>(Source->Professeurs, Cible->Professeurs, {Ecole.Martin, Ecole.Durand});
    Reporter<TypeContrainteMatiereClasse>(Source->ContraintesMatieres, Cible->ContraintesMatieres, {Contrainte});
  }

  // The stored identity, last in the record.
  static void Identite(TImageSectionStockee& AImage, Byte AGenre, Cardinal AIdent, Byte ADiagnostic,
                       Cardinal AContrainte)
  {
    AImage.Octet(AGenre).Entier(AIdent).Octet(1).Octet(3).Octet(pvMatin).Octet(ADiagnostic).Entier(AContrainte);
  }
  // A violation before its identity: no weeks, quantities or accomplices.
  static void DebutVide(TImageSectionStockee& AImage, Cardinal AIdent)
  {
    AImage.Entier(AIdent).Entier64(0);
    for (Integer i = 0; i < 1092; ++i)
      AImage.Octet(0);
    for (Integer i = 0; i < 52; ++i)
      AImage.Entier(0);
    AImage.Entier(0).Entier(0);
  }

  TypeViolation LireViolation(TBaseEcoleEssai& ABase, Cardinal AIdent)
  {
    TypeViolation v;
    const Cardinal n = ABase.Violations->NumeroDepuisIdent(AIdent);
    EXPECT_NE(n, 0u) << AIdent;
    if (n != 0)
      ABase.Violations->LireArticle(n, v);
    return v;
  }

  Cardinal Ident(TXiClientServeur_* ATable, Cardinal ANumero) const { return ATable->IdentDepuisNumero(ANumero); }

  Cardinal Contrainte = 0;
};

TEST_F(NetTableFenViolation, CurrentLayoutIsWrittenAsItsImageAndReadBackByteForByte)
{
  TypeViolation v{};
  v.FIdentite.FGenreRessource = TypeGenreRessource::Classe;
  v.FIdentite.FNumeroRessource = Ecole.Classe6A;
  v.FIdentite.FPremierJour = 1;
  v.FIdentite.FDernierJour = 3;
  v.FIdentite.FPlage = pvMatin;
  v.FIdentite.FDiagnostic = DiagOrdreHebdo;
  v.FIdentite.FNumeroContrainteMatiere = Contrainte;
  v.FDomaineViole = Ecole.Semestre1;
  // Whatever variant the quantities hold, their bytes travel as they are.
  for (Integer s = 0; s < 52; ++s)
  {
    for (Integer o = 0; o < TypeQuantiteViolation::cTaille; ++o)
      v.FQuantiteHebdo[s].FOctets[o] = static_cast<Byte>(s * 7 + o * 13 + 1);
    v.FNbComplicesHebdo[s] = s - 3;
  }
  v.FDebutDP = 5;
  v.FDureeDP = 2;
  GarderSeulement(Source->Violations, {});
  Source->Violations->Creer(v);

  TImageSectionStockee image;
  image.Entete(Source->Violations->DernierIdent(), 1).Canari().Entier(v.Ident);
  image.Entier64(static_cast<Int64>(Ecole.Semestre1.Valeur()));
  for (const TypeQuantiteViolation& q : v.FQuantiteHebdo)
    for (Byte o : q.FOctets)
      image.Octet(o);
  for (Integer n : v.FNbComplicesHebdo)
    image.Entier(static_cast<Cardinal>(n));
  image.Entier(5).Entier(2);
  Identite(image, 2, Ident(Source->Classes, Ecole.Classe6A), DiagOrdreHebdo,
           Ident(Source->ContraintesMatieres, Contrainte));
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionViolation(), *Source, u"VIOLATION");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionViolation(), *Cible, u"VIOLATION");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const TypeViolation r = LireViolation(*Cible, v.Ident);
  EXPECT_EQ(r.FIdentite.FGenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(r.FIdentite.FNumeroRessource, Homologue(Source->Classes, Cible->Classes, Ecole.Classe6A));
  EXPECT_NE(r.FIdentite.FNumeroRessource, Ecole.Classe6A);
  EXPECT_EQ(r.FIdentite.FPremierJour, 1);
  EXPECT_EQ(r.FIdentite.FDernierJour, 3);
  EXPECT_EQ(r.FIdentite.FPlage, pvMatin);
  EXPECT_EQ(r.FIdentite.FDiagnostic, DiagOrdreHebdo);
  EXPECT_EQ(r.FIdentite.FNumeroContrainteMatiere,
            Homologue(Source->ContraintesMatieres, Cible->ContraintesMatieres, Contrainte));
  EXPECT_EQ(r.FDomaineViole, Ecole.Semestre1);
  for (Integer s = 0; s < 52; ++s)
  {
    EXPECT_EQ(r.FQuantiteHebdo[s], v.FQuantiteHebdo[s]) << s;
    EXPECT_EQ(r.FNbComplicesHebdo[s], s - 3) << s;
  }
  EXPECT_EQ(r.FDebutDP, 5u);
  EXPECT_EQ(r.FDureeDP, 2u);
}

TEST_F(NetTableFenViolation, TheIdentityFollowsItsKindAndDiagnostic)
{
  struct TypeCasIdentiteViolation
  {
    Byte Genre;
    Cardinal IdentRessource;
    Byte Diagnostic;
    Cardinal IdentContrainte;
    TXi* TableRessource;
    Cardinal RessourceSource;
    Boolean AvecContrainte;
    const char16_t* Erreur;
  };
  const Cardinal contrainte = Ident(Source->ContraintesMatieres, Contrainte);
  const Cardinal martin = Ident(Source->Professeurs, Ecole.Martin);
  const Cardinal classe = Ident(Source->Classes, Ecole.Classe6A);
  const TypeCasIdentiteViolation cas[] = {
    // A teacher has no subject constraint, whatever was stored.
    {0, martin, DiagOrdreHebdo, contrainte, Source->Professeurs, Ecole.Martin, false, nullptr},
    // A class's subject rule needs its constraint.
    {2, classe, DiagOrdreHebdo, 0, Source->Classes, Ecole.Classe6A, false,
     u"Article inexistant TXiContrainteMatiereClasse - IDENT = 0"},
    {2, classe, DiagEnchainementImposeJournee, contrainte, Source->Classes, Ecole.Classe6A, true, nullptr},
    // Another diagnostic of a class: none.
    {2, classe, DiagAucun, contrainte, Source->Classes, Ecole.Classe6A, false, nullptr},
    // A group's stored ident is never taken for an article number.
    {1, 5, DiagAucun, 0, nullptr, 0, false, u"Ressource invalide dans identité violation - IDENT = 5"},
  };
  Cardinal ident = 1;
  for (const TypeCasIdentiteViolation& c : cas)
  {
    SCOPED_TRACE(ident);
    TImageSectionStockee image;
    image.Entete(ident, 1).Canari();
    DebutVide(image, ident);
    Identite(image, c.Genre, c.IdentRessource, c.Diagnostic, c.IdentContrainte);
    Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionViolation(), *Cible, u"VIOLATION");
    const String erreurs = LireSectionStockee(*lecture, image.Octets());
    if (c.Erreur)
      AttendreErreursStockees(erreurs, {c.Erreur});
    else
      EXPECT_EQ(erreurs, u"");
    const TypeViolation r = LireViolation(*Cible, ident);
    EXPECT_EQ(r.FIdentite.FNumeroRessource,
              c.TableRessource ? c.TableRessource == Source->Classes
                                   ? Homologue(Source->Classes, Cible->Classes, c.RessourceSource)
                                   : Homologue(Source->Professeurs, Cible->Professeurs, c.RessourceSource)
                               : 0u);
    EXPECT_EQ(r.FIdentite.FNumeroContrainteMatiere,
              c.AvecContrainte ? Homologue(Source->ContraintesMatieres, Cible->ContraintesMatieres, Contrainte) : 0u);
    ++ident;
  }
}

TEST_F(NetTableFenViolation, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoix(InstanciateurViolation(), {{cProduitORVO, TypeVersion{15, 9}, u"TNetViolationAvant1600"},
                                           {cProduitORVO, TypeVersion{16}, u"TNetViolation1600"},
                                           {cProduitFenmor, TypeVersion{19}, u""},
                                           {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetViolation1600"},
                                           {cProduitDalmire, TypeVersion{19}, u""},
                                           {cProduitDalmire, TypeVersion{20, 0, 0, 0}, u"TNetViolation1600"}});
}

TEST_F(NetTableFenViolation, AnOldTimetableBaseLosesItsMarkerAndIsActiveOnlyWithViolationsLeft)
{
  for (const Boolean avecAutre : {false, true})
  {
    SCOPED_TRACE(avecAutre);
    Possede<TParametresGrille> grille = CreerPossede<TParametresGrille>();
    Possede<TBaseEcoleEssai> base = CreerPossede<TBaseEcoleEssai>();
    auto* parametres = Creer<TParametresCalculateur>(grille.get());
    base->AjouterParametresBase(parametres);
    parametres->ModifierViolationsActives(!avecAutre);
    TDictionnaireConvertisseurs convertisseurs;
    std::vector<Possede<TNetXi>> crees;
    TypeContexteInstanciation contexte = ContexteInstanciationEssai(*base, cProduitORVO, TypeVersion{15}, crees);
    contexte.Convertisseurs = &convertisseurs;
    TNetXi* netXi = ::Instancier(InstanciateurViolation(), contexte);
    ASSERT_NE(netXi, nullptr);
    netXi->SetConvertisseurs(&convertisseurs);

    // A timetabling file before 16: no canaries.
    TImageSectionStockee image;
    image.Entete(2, avecAutre ? 2 : 1);
    DebutVide(image, 1);
    image.Octet(1).Entier(0).Octet(0).Octet(6).Octet(pvInvalide).Octet(DiagAucun).Entier(0);
    if (avecAutre)
    {
      DebutVide(image, 2);
      const Cardinal prof = base->CreerProfesseur(u"P");
      image.Octet(0).Entier(base->Professeurs->IdentDepuisNumero(prof));
      image.Octet(0).Octet(4).Octet(pvJournee).Octet(DiagAucun).Entier(0);
    }
    const String erreurs = LireSectionStockee(*netXi, image.Octets());
    EXPECT_EQ(erreurs.find(u"IDENT"), String::npos) << ChaineVersUtf8(erreurs);
    EXPECT_EQ(base->Violations->NbArticles(), avecAutre ? 1 : 0);
    EXPECT_EQ(base->Violations->NumeroDepuisIdent(1), 0u);
    EXPECT_EQ(parametres->ViolationsActives(), avecAutre);
    netXi->SetConvertisseurs(nullptr);
    crees.clear();
  }
}
} // namespace
