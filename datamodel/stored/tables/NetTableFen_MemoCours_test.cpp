#include "datamodel/stored/tables/NetTableFen_MemoCours.h"

#include "datamodel/stored/tables/TablesDiversesStockees_test.h"

namespace {
class NetTableFenMemoCours : public TDiversStockesEssai
{
protected:
  void SetUp() override
  {
    TDiversStockesEssai::SetUp();
    EcoleSource = CreerPossede<TBaseEcoleDiversStockesEssai>();
    EcoleCible = CreerPossede<TBaseEcoleDiversStockesEssai>();
    const Cardinal maths = EcoleSource->CreerMatiere(u"Maths");
    CoursA = EcoleSource->CreerCours(maths, 0, 2, TBaseEcoleEssai::Semaines(1, 52));
    CoursB = EcoleSource->CreerCours(maths, 4, 2, TBaseEcoleEssai::Semaines(1, 26));
    RecopierDiversStockesAvecIdents<TypeCours>(EcoleSource->Cours, EcoleCible->Cours, {CoursA, CoursB});
    IdentB = EcoleSource->Cours->IdentDepuisNumero(CoursB);
  }

  Possede<TBaseEcoleDiversStockesEssai> EcoleSource;
  Possede<TBaseEcoleDiversStockesEssai> EcoleCible;
  Cardinal CoursA = 0;
  Cardinal CoursB = 0;
  Cardinal IdentB = 0;
};

TEST_F(NetTableFenMemoCours, TheMemoKeepsItsCourseAndItsWeeks)
{
  TypeDomaine semaines = TBaseEcoleEssai::Semaines(1, 3);
  semaines.AjouterSemaine(52);
  TypeMemoCours m;
  m.Libelle = u"Sortie au musée";
  m.NumeroCours = CoursB;
  m.Domaine = semaines;
  AjouterDiversStockeIdent(EcoleSource->Memos, m, 2);

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionMemoCours(), *EcoleSource, u"MEMOCOURS");
  TImageSectionStockee image;
  image.Entete(2, 1).Canari().Entier(2).Texte(u"Sortie au musée").Entier(IdentB);
  image.Entier64(static_cast<Int64>(semaines.Valeur()));
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(
    TransfererSectionStockee(DispositionMemoCours(), *EcoleSource, DispositionMemoCours(), *EcoleCible, u"MEMOCOURS"),
    u"");
  const auto r = LireDiversStockeIdent<TypeMemoCours>(EcoleCible->Memos, 2);
  EXPECT_EQ(r.Libelle, u"Sortie au musée");
  EXPECT_EQ(r.NumeroCours, EcoleCible->Cours->NumeroDepuisIdent(IdentB));
  EXPECT_NE(r.NumeroCours, CoursB);
  EXPECT_EQ(r.Domaine, semaines);
}

TEST_F(NetTableFenMemoCours, ACourseOfIdent0IsNoneAndAnUnknownOneIsReported)
{
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionMemoCours(), *EcoleCible, u"MEMOCOURS");
  TImageSectionStockee image;
  image.Entete(2, 2);
  image.Canari().Entier(1).Texte(u"Sans cours").Entier(0).Entier64(2);
  image.Canari().Entier(2).Texte(u"Perdu").Entier(9999).Entier64(4);
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  EXPECT_NE(erreurs.find(u"Article inexistant TXiCours - IDENT = 9999"), String::npos) << ChaineVersUtf8(erreurs);
  EXPECT_EQ(erreurs.find(u"IDENT = 0"), String::npos) << ChaineVersUtf8(erreurs);
  EXPECT_EQ(LireDiversStockeIdent<TypeMemoCours>(EcoleCible->Memos, 1).NumeroCours, 0u);
  EXPECT_EQ(LireDiversStockeIdent<TypeMemoCours>(EcoleCible->Memos, 2).NumeroCours, 0u);
}

TEST_F(NetTableFenMemoCours, PlatformBasesBefore22HoldNoMemos)
{
  VerifierChoix(InstanciateurMemoCours(), *EcoleCible,
                {
                  {cProduitFenmor, TypeVersion{21, 9}, u""},
                  {cProduitFenmor, TypeVersion{22, 0, 0}, u""},
                  {cProduitFenmor, TypeVersion{22, 0, 0, 0}, u"TNetMemoCours"},
                  {cProduitORVO, TypeVersion{15}, u"TNetMemoCours"},
                });
}
} // namespace
