#include "datamodel/stored/tables/NetTableFen_ContrainteMatiereClasse.h"

#include "datamodel/stored/tables/TablesDiversesStockees_test.h"

namespace {
class NetTableFenContrainteMatiereClasse : public TDiversStockesEssai
{
protected:
  void SetUp() override
  {
    TDiversStockesEssai::SetUp();
    EcoleSource = CreerPossede<TBaseEcoleDiversStockesEssai>();
    EcoleCible = CreerPossede<TBaseEcoleDiversStockesEssai>();
    Maths = EcoleSource->CreerMatiere(u"Maths");
    Francais = EcoleSource->CreerMatiere(u"Français");
    Classe6A = EcoleSource->CreerClasse(u"6A");
    // The target holds them under other numbers.
    RecopierDiversStockesAvecIdents<TypeMatiere>(EcoleSource->Matieres, EcoleCible->Matieres, {Maths, Francais});
    RecopierDiversStockesAvecIdents<TypeClasse>(EcoleSource->Classes, EcoleCible->Classes, {Classe6A});
  }

  template <class X>
  static Cardinal Ident(X* ATable, Cardinal ANumero)
  {
    return ATable->IdentDepuisNumero(ANumero);
  }

  Possede<TBaseEcoleDiversStockesEssai> EcoleSource;
  Possede<TBaseEcoleDiversStockesEssai> EcoleCible;
  Cardinal Maths = 0;
  Cardinal Francais = 0;
  Cardinal Classe6A = 0;
};

TEST_F(NetTableFenContrainteMatiereClasse, CurrentLayoutTranslatesClassAndSubjects)
{
  TypeContrainteMatiereClasse c;
  c.NumeroClasse = Classe6A;
  c.NumeroMatiere1 = Maths;
  c.NumeroMatiere2 = Francais;
  c.Incompatibilite = MaxHJournee;
  c.MaxHeures = 3;
  c.GenreSuccessionImposee = gsiJplus1;
  AjouterDiversStockeIdent(EcoleSource->ContraintesMatieres, c, 4);
  c.NumeroClasse = 0;
  c.Incompatibilite = MemeJournee;
  c.MaxHeures = 0;
  c.GenreSuccessionImposee = gsiAucune;
  AjouterDiversStockeIdent(EcoleSource->ContraintesMatieres, c, 5);

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionContrainteMatiereClasse(), *EcoleSource,
                                                            u"CONTRAINTEMATIERECLASSE");
  const Cardinal classe = Ident(EcoleSource->Classes, Classe6A);
  const Cardinal maths = Ident(EcoleSource->Matieres, Maths);
  const Cardinal francais = Ident(EcoleSource->Matieres, Francais);
  TImageSectionStockee image;
  image.Entete(5, 2);
  image.Canari().Entier(4).Entier(classe).Entier(maths).Entier(francais).Octet(MaxHJournee).Entier(3).Octet(2);
  image.Canari().Entier(5).Entier(0).Entier(maths).Entier(francais).Octet(MemeJournee).Entier(0).Octet(0);
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionContrainteMatiereClasse(), *EcoleSource,
                                     DispositionContrainteMatiereClasse(), *EcoleCible, u"CONTRAINTEMATIERECLASSE"),
            u"");
  const auto r = LireDiversStockeIdent<TypeContrainteMatiereClasse>(EcoleCible->ContraintesMatieres, 4);
  EXPECT_EQ(r.NumeroClasse, EcoleCible->Classes->NumeroDepuisIdent(classe));
  EXPECT_EQ(r.NumeroMatiere1, EcoleCible->Matieres->NumeroDepuisIdent(maths));
  EXPECT_EQ(r.NumeroMatiere2, EcoleCible->Matieres->NumeroDepuisIdent(francais));
  EXPECT_NE(r.NumeroMatiere1, Maths);
  EXPECT_EQ(r.Incompatibilite, MaxHJournee);
  EXPECT_EQ(r.MaxHeures, 3u);
  EXPECT_EQ(r.GenreSuccessionImposee, gsiJplus1);
  // Class 0: every class, without error.
  EXPECT_EQ(LireDiversStockeIdent<TypeContrainteMatiereClasse>(EcoleCible->ContraintesMatieres, 5).NumeroClasse, 0u);
}

TEST_F(NetTableFenContrainteMatiereClasse, AMissingSecondSubjectIsReported)
{
  const Cardinal maths = Ident(EcoleSource->Matieres, Maths);
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionContrainteMatiereClasse(), *EcoleCible,
                                                           u"CONTRAINTEMATIERECLASSE");
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Entier(0).Entier(maths).Entier(0).Octet(0).Entier(0).Octet(0);
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  EXPECT_NE(erreurs.find(u"Article inexistant TXiMatiere - IDENT = 0"), String::npos) << ChaineVersUtf8(erreurs);
  const auto r = LireDiversStockeIdent<TypeContrainteMatiereClasse>(EcoleCible->ContraintesMatieres, 1);
  EXPECT_EQ(r.NumeroMatiere1, EcoleCible->Matieres->NumeroDepuisIdent(maths));
  EXPECT_EQ(r.NumeroMatiere2, 0u);
}

TEST_F(NetTableFenContrainteMatiereClasse, TimetablingBasesBefore16HaveNoSuccessionKind)
{
  const Cardinal maths = Ident(EcoleSource->Matieres, Maths);
  const Cardinal francais = Ident(EcoleSource->Matieres, Francais);
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionContrainteMatiereClasseORVOAvant1600(),
                                                           *EcoleCible, u"CONTRAINTEMATIERECLASSE", false);
  TImageSectionStockee image;
  image.Entete(2, 1).Entier(2).Entier(0).Entier(maths).Entier(francais).Octet(SuccessionInterdite).Entier(0);
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const auto r = LireDiversStockeIdent<TypeContrainteMatiereClasse>(EcoleCible->ContraintesMatieres, 2);
  EXPECT_EQ(r.Incompatibilite, SuccessionInterdite);
  EXPECT_EQ(r.GenreSuccessionImposee, gsiAucune);

  VerifierChoix(InstanciateurContrainteMatiereClasse(), *EcoleCible,
                {
                  {cProduitORVO, TypeVersion{15, 9}, u"TNetContrainteMatiereClasseORVOAvant1600"},
                  {cProduitORVO, TypeVersion{16}, u"TNetContrainteMatiereClasse"},
                  {cProduitFenmor, TypeVersion{19}, u""},
                  {cProduitDalmire, TypeVersion{19}, u""},
                  {cProduitDalmire, TypeVersion{20, 0, 0, 0}, u"TNetContrainteMatiereClasse"},
                });
}
} // namespace
