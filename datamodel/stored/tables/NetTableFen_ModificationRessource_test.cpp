#include "datamodel/stored/tables/NetTableFen_ModificationRessource.h"

#include "datamodel/stored/tables/TablesDiversesStockees_test.h"

namespace {
class NetTableFenModificationRessource : public TDiversStockesEssai
{
protected:
  void SetUp() override
  {
    TDiversStockesEssai::SetUp();
    EcoleSource = CreerPossede<TBaseEcoleDiversStockesEssai>();
    EcoleCible = CreerPossede<TBaseEcoleDiversStockesEssai>();
    Classe6A = EcoleSource->CreerClasse(u"6A");
    Classe6B = EcoleSource->CreerClasse(u"6B");
    RecopierDiversStockesAvecIdents<TypeClasse>(EcoleSource->Classes, EcoleCible->Classes, {Classe6A, Classe6B});
    Ident6A = EcoleSource->Classes->IdentDepuisNumero(Classe6A);
  }

  // The week's dates, then the stored record's end.
  static void AjouterDatesModification(TImageSectionStockee& AImage, const TypeModificationRessource& AModification)
  {
    for (TDateTime date : AModification.DatesModification.FValeurs)
      AImage.Reel(date);
  }

  Possede<TBaseEcoleDiversStockesEssai> EcoleSource;
  Possede<TBaseEcoleDiversStockesEssai> EcoleCible;
  Cardinal Classe6A = 0;
  Cardinal Classe6B = 0;
  Cardinal Ident6A = 0;
};

TEST_F(NetTableFenModificationRessource, TheResourceIsTranslatedThroughTheTableOfItsKind)
{
  TypeModificationRessource m;
  m.GenreRessourceEx = ClasseEx;
  m.NumeroRessource = Classe6A;
  m.GenreModification = gmrOrvoActualise;
  m.DatesModification[1] = 45901.25;
  m.DatesModification[52] = 46200.75;
  AjouterDiversStockeIdent(EcoleSource->Modifications, m, 1);
  {
    Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionModificationRessource(), *EcoleSource,
                                                              u"MODIFICATIONRESSOURCE");
    TImageSectionStockee image;
    image.Entete(1, 1).Canari().Entier(1).Octet(ClasseEx).Entier(Ident6A).Octet(gmrOrvoActualise);
    AjouterDatesModification(image, m);
    EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());
  }
  EXPECT_EQ(TransfererSectionStockee(DispositionModificationRessource(), *EcoleSource,
                                     DispositionModificationRessource(), *EcoleCible, u"MODIFICATIONRESSOURCE"),
            u"");
  const auto r = LireDiversStockeIdent<TypeModificationRessource>(EcoleCible->Modifications, 1);
  EXPECT_EQ(r.NumeroRessource, EcoleCible->Classes->NumeroDepuisIdent(Ident6A));
  EXPECT_NE(r.NumeroRessource, Classe6A);
  EXPECT_EQ(r.GenreModification, gmrOrvoActualise);
  EXPECT_EQ(r.DatesModification[1], 45901.25);
  EXPECT_EQ(r.DatesModification[52], 46200.75);
  EXPECT_EQ(r.DatesModification[2], 0);
}

TEST_F(NetTableFenModificationRessource, OldKindsAreRenumberedAndAKindBeyondThemIsInvalid)
{
  TypeModificationRessource m;
  m.DatesModification[3] = 45920;
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionModificationRessourceORVOAvantFenmor(),
                                                           *EcoleCible, u"MODIFICATIONRESSOURCE", false);
  TImageSectionStockee image;
  image.Entete(2, 2);
  image.Entier(1).Octet(2).Entier(Ident6A).Octet(gmrOrvo);
  AjouterDatesModification(image, m);
  image.Entier(2).Octet(7).Entier(5).Octet(gmrOrvo);
  AjouterDatesModification(image, m);
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  EXPECT_NE(erreurs.find(u"Ressource inexistante - IDENT = 5"), String::npos) << ChaineVersUtf8(erreurs);
  const auto classe = LireDiversStockeIdent<TypeModificationRessource>(EcoleCible->Modifications, 1);
  EXPECT_EQ(classe.GenreRessourceEx, ClasseEx);
  EXPECT_EQ(classe.NumeroRessource, EcoleCible->Classes->NumeroDepuisIdent(Ident6A));
  const auto invalide = LireDiversStockeIdent<TypeModificationRessource>(EcoleCible->Modifications, 2);
  EXPECT_EQ(invalide.GenreRessourceEx, InvalideEx);
  EXPECT_EQ(invalide.NumeroRessource, 0u);
  EXPECT_EQ(invalide.DatesModification[3], 45920);

  VerifierChoix(InstanciateurModificationRessource(), *EcoleCible,
                {
                  {cProduitORVO, TypeVersion{19, 9}, u"TNetModificationRessourceORVOAvantFenmor"},
                  {cProduitORVO, TypeVersion{20}, u"TNetModificationRessource"},
                  {cProduitDalmire, TypeVersion{19}, u""},
                  {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetModificationRessource"},
                });
}
} // namespace
