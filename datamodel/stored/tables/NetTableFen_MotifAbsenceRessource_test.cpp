#include "datamodel/stored/tables/NetTableFen_MotifAbsenceRessource.h"

#include "datamodel/stored/tables/TablesDiversesStockees_test.h"

#include <array>

namespace {
using NetTableFenMotifAbsenceRessource = TDiversStockesEssai;

std::array<TypeStatutMotif, 5> StatutsMotifEssai(const TypeMotifAbsenceRessource& AMotif)
{
  return {AMotif.StatutMotif[0], AMotif.StatutMotif[1], AMotif.StatutMotif[2], AMotif.StatutMotif[3],
          AMotif.StatutMotif[4]};
}

TEST_F(NetTableFenMotifAbsenceRessource, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypeMotifAbsenceRessource m;
  m.OrigineCreation = OCMAR_Utilisateur;
  m.CouleurMotif = 0x00123456;
  m.StatutMotif[0] = Accompagnateur;
  m.StatutMotif[2] = AbsEleve;
  m.StatutMotif[4] = Administratif;
  m.Libelle = u"Voyage";
  m.StatutDEP = depRaisonIndividuelle;
  AjouterDiversStockeIdent(Source->Motifs, m, 20);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionMotifAbsenceRessource(), *Source,
                                                            u"MOTIFABSENCERESSOURCE");
  TImageSectionStockee image;
  image.Entete(20, 1).Canari().Entier(20).Octet(0).Entier(0x00123456);
  image.Octet(Accompagnateur).Octet(SMAucun).Octet(AbsEleve).Octet(SMAucun).Octet(Administratif);
  image.Texte(u"Voyage").Octet(depRaisonIndividuelle);
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());
  EXPECT_EQ(TransfererSectionStockee(DispositionMotifAbsenceRessource(), *Source, DispositionMotifAbsenceRessource(),
                                     *Cible, u"MOTIFABSENCERESSOURCE"),
            u"");
  const auto r = LireDiversStockeIdent<TypeMotifAbsenceRessource>(Cible->Motifs, 20);
  EXPECT_EQ(r.CouleurMotif, 0x00123456);
  EXPECT_EQ(StatutsMotifEssai(r), StatutsMotifEssai(m));
  EXPECT_EQ(r.Libelle, u"Voyage");
  EXPECT_EQ(r.StatutDEP, depRaisonIndividuelle);
}

TEST_F(NetTableFenMotifAbsenceRessource, TimetablingReasonsBefore20StoreTheOriginLast)
{
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionMotifAbsenceRessourceORVOAvantFenmor(), *Cible,
                                                           u"MOTIFABSENCERESSOURCE", false);
  TImageSectionStockee image;
  image.Entete(3, 1).Entier(3).Entier(0x000000FF);
  image.Octet(Personnel).Octet(SMAucun).Octet(SMAucun).Octet(SMAucun).Octet(AbsEleve);
  image.ChaineCourte(u"Garde", 25).Octet(depSystemeEducatif).Octet(OCMAR_Pre_GardeEnfant);
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const auto r = LireDiversStockeIdent<TypeMotifAbsenceRessource>(Cible->Motifs, 3);
  EXPECT_EQ(r.OrigineCreation, OCMAR_Pre_GardeEnfant);
  EXPECT_EQ(r.Libelle, u"Garde");
  EXPECT_EQ(r.StatutDEP, depSystemeEducatif);
  EXPECT_EQ(r.StatutMotif[4], AbsEleve);
}

TEST_F(NetTableFenMotifAbsenceRessource, GradesReasonsAreRecognisedByTheirLabel)
{
  Possede<TNetTableStockee> avant20 = CreerNetTableStockee(DispositionMotifAbsenceRessourceDlmAvantFENMOR(), *Cible,
                                                           u"MOTIFABSENCERESSOURCE");
  TImageSectionStockee image;
  image.Entete(3, 3);
  image.Canari().Entier(1).Entier(5).Octet(Personnel).ChaineCourte(u"MALADIE", 25);
  image.Canari().Entier(2).Entier(6).Octet(Administratif).ChaineCourte(u" \tréunions INTERNES ", 25);
  image.Canari().Entier(3).Entier(7).Octet(Accompagnateur).ChaineCourte(u"Congé", 25);
  EXPECT_EQ(LireSectionStockee(*avant20, image.Octets()), u"");
  const auto maladie = LireDiversStockeIdent<TypeMotifAbsenceRessource>(Cible->Motifs, 1);
  EXPECT_EQ(maladie.OrigineCreation, OCMAR_Pre_Maladie);
  EXPECT_EQ(maladie.Libelle, u"Maladie");
  EXPECT_EQ(maladie.CouleurMotif, 5);
  EXPECT_EQ(StatutsMotifEssai(maladie),
            (std::array<TypeStatutMotif, 5>{Personnel, SMAucun, SMAucun, SMAucun, SMAucun}));
  EXPECT_EQ(maladie.StatutDEP, depAucun);
  const auto reunions = LireDiversStockeIdent<TypeMotifAbsenceRessource>(Cible->Motifs, 2);
  EXPECT_EQ(reunions.OrigineCreation, OCMAR_Pre_ReunionsInternes);
  EXPECT_EQ(reunions.Libelle, u"Réunions internes");
  const auto conge = LireDiversStockeIdent<TypeMotifAbsenceRessource>(Cible->Motifs, 3);
  EXPECT_EQ(conge.OrigineCreation, OCMAR_Utilisateur);
  EXPECT_EQ(conge.Libelle, u"Congé");
  EXPECT_EQ(conge.StatutMotif[0], Accompagnateur);

  // Before 12 the teachers' status had its own numbering.
  Possede<TNetTableStockee> avant12 = CreerNetTableStockee(DispositionMotifAbsenceProfesseurDlmAvant12_0_0(), *Cible,
                                                           u"MOTIFABSENCERESSOURCE");
  TImageSectionStockee ancienne;
  ancienne.Entete(5, 2);
  ancienne.Canari().Entier(4).Entier(0).Octet(1).ChaineCourte(u"Stage", 25);
  ancienne.Canari().Entier(5).Entier(0).Octet(7).ChaineCourte(u"Divers", 25);
  EXPECT_EQ(LireSectionStockee(*avant12, ancienne.Octets()), u"");
  const auto stage = LireDiversStockeIdent<TypeMotifAbsenceRessource>(Cible->Motifs, 4);
  EXPECT_EQ(stage.OrigineCreation, OCMAR_Pre_Stage);
  EXPECT_EQ(stage.StatutMotif[0], Personnel);
  EXPECT_EQ(LireDiversStockeIdent<TypeMotifAbsenceRessource>(Cible->Motifs, 5).StatutMotif[0], SMAucun);

  const struct
  {
    const char16_t* Libelle;
    Integer Origine;
  } cas[] = {{u"Reunions internes", 10}, {u"FONCTIONS ELECTIVES", 9}, {u"Metierama", 14}, {u"Maladies", 0}, {u"", 0},
             {u"garde d'enfant\r\n", 2}};
  for (const auto& c : cas)
    EXPECT_EQ(TMotifsAbsenceParDefaut::Reconnaitre(c.Libelle), c.Origine) << ChaineVersUtf8(c.Libelle);
}

TEST_F(NetTableFenMotifAbsenceRessource, EveryBaseGetsTheFifteenDefaultReasons)
{
  TypeMotifAbsenceRessource syndicat = Cible->Motifs->ContenuParDefaut();
  syndicat.Libelle = u"Syndicat";
  const Cardinal sien = AjouterDiversStockeIdent(Cible->Motifs, syndicat, 1);
  Instancier(InstanciateurMotifAbsenceRessource(), *Cible, cProduitFenmor, TypeVersion{22});
  Cible->CreerArticlesInitiaux(&TXiMotifAbsenceRessource::InfoClasse, true);
  EXPECT_EQ(Cible->Motifs->NbArticles(), 1);
  EXPECT_EQ(Cible->Motifs->GetMotifStandard(OCMAR_Pre_Syndicat), sien);
  EXPECT_EQ(Cible->Motifs->GetMotifStandard(OCMAR_Pre_Maladie), 0u);

  Cible->CreerArticlesInitiaux(&TXiMotifAbsenceRessource::InfoClasse, false);
  EXPECT_EQ(Cible->Motifs->NbArticles(), 15);
  // Found by its label, it keeps its own origin.
  EXPECT_EQ(Cible->Motifs->GetMotifStandard(OCMAR_Pre_Syndicat), sien);
  EXPECT_EQ(Cible->Motifs->Contenu(sien)->OrigineCreation, OCMAR_Utilisateur);
  for (Integer origine = 1; origine <= 15; ++origine)
    EXPECT_NE(Cible->Motifs->GetMotifStandard(static_cast<TypeOrigineCreationMotifAbsenceRessource>(origine)), 0u)
      << origine;
  const auto* sortie = Cible->Motifs->Contenu(Cible->Motifs->GetMotifStandard(OCMAR_Pre_SortiePedagogique));
  ASSERT_NE(sortie, nullptr);
  EXPECT_EQ(sortie->Libelle, u"Sortie pédagogique");
  EXPECT_EQ(sortie->CouleurMotif, 0x00800080);
  EXPECT_EQ(StatutsMotifEssai(*sortie),
            (std::array<TypeStatutMotif, 5>{Accompagnateur, AbsEleve, AbsEleve, AbsEleve, SMAucun}));
  const auto* stage = Cible->Motifs->Contenu(Cible->Motifs->GetMotifStandard(OCMAR_Pre_Stage));
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->CouleurMotif, 0x00FF00FF);
  EXPECT_EQ(stage->StatutMotif[0], SMAucun);
  EXPECT_EQ(TMotifsAbsenceParDefaut::GetLibelle(0), u"");
  EXPECT_EQ(TMotifsAbsenceParDefaut::GetLibelle(16), u"");
}

TEST_F(NetTableFenMotifAbsenceRessource, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoix(InstanciateurMotifAbsenceRessource(), *Cible,
                {
                  {cProduitORVO, TypeVersion{19, 9}, u"TNetMotifAbsenceRessourceORVOAvantFenmor"},
                  {cProduitORVO, TypeVersion{20}, u"TNetMotifAbsenceRessource"},
                  {cProduitDalmire, TypeVersion{11, 9}, u"TNetMotifAbsenceProfesseurDlmAvant12_0_0"},
                  {cProduitDalmire, TypeVersion{12}, u"TNetMotifAbsenceRessourceDlmAvantFENMOR"},
                  {cProduitDalmire, TypeVersion{19}, u"TNetMotifAbsenceRessourceDlmAvantFENMOR"},
                  {cProduitDalmire, TypeVersion{20}, u"TNetMotifAbsenceRessource"},
                  {cProduitFenmor, TypeVersion{19}, u""},
                  {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetMotifAbsenceRessource"},
                });
}
} // namespace
