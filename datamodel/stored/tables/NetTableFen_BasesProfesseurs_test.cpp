#include "datamodel/stored/tables/NetTableFen_BasesProfesseurs.h"

#include "datamodel/stored/tables/TablesDiversesStockees_test.h"

namespace {
class NetTableFenBasesProfesseurs : public TDiversStockesEssai
{
protected:
  void SetUp() override
  {
    TDiversStockesEssai::SetUp();
    EcoleSource = CreerPossede<TBaseEcoleDiversStockesEssai>();
    EcoleCible = CreerPossede<TBaseEcoleDiversStockesEssai>();
    Martin = EcoleSource->CreerProfesseur(u"Martin");
    Durand = EcoleSource->CreerProfesseur(u"Durand");
    RecopierDiversStockesAvecIdents<TypeProfesseur>(EcoleSource->Professeurs, EcoleCible->Professeurs,
                                                    {Martin, Durand});
    IdentDurand = EcoleSource->Professeurs->IdentDepuisNumero(Durand);
  }

  Possede<TBaseEcoleDiversStockesEssai> EcoleSource;
  Possede<TBaseEcoleDiversStockesEssai> EcoleCible;
  Cardinal Martin = 0;
  Cardinal Durand = 0;
  Cardinal IdentDurand = 0;
};

TEST_F(NetTableFenBasesProfesseurs, CurrentLayoutWritesImportThenExport)
{
  TypeBasesProfesseurs b;
  b.NumeroProfesseur = Durand;
  b.NoGeneration = 3;
  b.Vecteur = VBP_Email;
  b.InfosRecuperees[ImportBaseProfesseur] = {1, 2, 3, 4, 45901.5, u"Secrétariat"};
  b.InfosRecuperees[ExportBaseProfesseur] = {5, 6, 7, 8, 45902.25, u"Direction"};
  AjouterDiversStockeIdent(EcoleSource->BasesProfesseurs, b, 1);

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionBasesProfesseurs(), *EcoleSource,
                                                            u"BASESPROFESSEURS");
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Entier(IdentDurand).Entier(3).Octet(VBP_Email);
  image.Entier(1).Entier(2).Entier(3).Entier(4).Reel(45901.5).Texte(u"Secrétariat");
  image.Entier(5).Entier(6).Entier(7).Entier(8).Reel(45902.25).Texte(u"Direction");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionBasesProfesseurs(), *EcoleSource, DispositionBasesProfesseurs(),
                                     *EcoleCible, u"BASESPROFESSEURS"),
            u"");
  const auto r = LireDiversStockeIdent<TypeBasesProfesseurs>(EcoleCible->BasesProfesseurs, 1);
  EXPECT_EQ(r.NumeroProfesseur, EcoleCible->Professeurs->NumeroDepuisIdent(IdentDurand));
  EXPECT_NE(r.NumeroProfesseur, Durand);
  EXPECT_EQ(r.Vecteur, VBP_Email);
  EXPECT_EQ(r.InfosRecuperees[ImportBaseProfesseur].NbOrientationsEleve, 4u);
  EXPECT_EQ(r.InfosRecuperees[ImportBaseProfesseur].NomExecuteur, u"Secrétariat");
  EXPECT_EQ(r.InfosRecuperees[ExportBaseProfesseur].NbDevoirs, 5u);
  EXPECT_EQ(r.InfosRecuperees[ExportBaseProfesseur].Date, 45902.25);
  EXPECT_EQ(r.InfosRecuperees[ExportBaseProfesseur].NomExecuteur, u"Direction");
}

TEST_F(NetTableFenBasesProfesseurs, GradesBasesBefore20KeepARunnerNameOfThirtyCharacters)
{
  const String trente = u"Administrateur du réseau local";
  ASSERT_EQ(trente.size(), 30u);
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionBasesProfesseursDlmAvantFenmor(), *EcoleCible,
                                                           u"BASESPROFESSEURS");
  TImageSectionStockee image;
  image.Entete(2, 1).Canari().Entier(2).Entier(IdentDurand).Entier(1).Octet(VBP_Disquette);
  image.Entier(1).Entier(0).Entier(0).Entier(0).Reel(45000).ChaineCourte(trente, 30);
  image.Entier(0).Entier(0).Entier(9).Entier(0).Reel(45001).ChaineCourte(u"", 30);
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const auto r = LireDiversStockeIdent<TypeBasesProfesseurs>(EcoleCible->BasesProfesseurs, 2);
  EXPECT_EQ(r.InfosRecuperees[ImportBaseProfesseur].NomExecuteur, trente);
  EXPECT_EQ(r.InfosRecuperees[ExportBaseProfesseur].NbAppreciations, 9u);
  EXPECT_EQ(r.Vecteur, VBP_Disquette);

  VerifierChoix(InstanciateurBasesProfesseurs(), *EcoleCible,
                {
                  {cProduitDalmire, TypeVersion{8}, u"TNetBasesProfesseursDlmAvantFenmor"},
                  {cProduitDalmire, TypeVersion{19, 9}, u"TNetBasesProfesseursDlmAvantFenmor"},
                  {cProduitDalmire, TypeVersion{20}, u"TNetBasesProfesseurs"},
                  {cProduitORVO, TypeVersion{19}, u""},
                  {cProduitFenmor, TypeVersion{20, 0, 0}, u""},
                  {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetBasesProfesseurs"},
                });
}

TEST_F(NetTableFenBasesProfesseurs, ATeacherNotFoundIsReportedAndTheRowKept)
{
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionBasesProfesseurs(), *EcoleCible,
                                                           u"BASESPROFESSEURS");
  TImageSectionStockee image;
  image.Entete(3, 1).Canari().Entier(3).Entier(999).Entier(1).Octet(0);
  for (int i = 0; i < 2; ++i)
    image.Entier(0).Entier(0).Entier(0).Entier(0).Reel(0).Texte(u"");
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  EXPECT_NE(erreurs.find(u"Article inexistant TXiProfesseur - IDENT = 999"), String::npos) << ChaineVersUtf8(erreurs);
  EXPECT_EQ(LireDiversStockeIdent<TypeBasesProfesseurs>(EcoleCible->BasesProfesseurs, 3).NumeroProfesseur, 0u);
}
} // namespace
