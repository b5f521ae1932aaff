#include "datamodel/timetable/ArticlesInitiauxTables.h"

#include <gtest/gtest.h>

namespace {
class ArticlesInitiauxNiveau : public ::testing::Test
{
protected:
  Possede<TXiNiveau> Table = CreerPossede<TXiNiveau>();

  Cardinal Creer(const char16_t* ALibelle, TypeOrigineCreationNiveau AOrigine = OCN_Utilisateur)
  {
    TypeNiveau n = Table->ContenuParDefaut();
    n.Libelle = ALibelle;
    n.OrigineCreation = AOrigine;
    return Table->Creer(n);
  }
  void Assurer(Boolean ARenommer = false)
  {
    Intf<IGestionnaireArticlesInitiaux> g(::Creer<TGestionnaireArticlesInitiauxNiveau>(Table.get(), ARenommer));
    g->CreerArticlesSysteme(false);
  }
};

TEST_F(ArticlesInitiauxNiveau, CreatesTheSevenLevelsOnceAndNotesThem)
{
  Assurer();
  ASSERT_EQ(Table->NbArticles(), 7);
  const std::pair<TypeOrigineCreationNiveau, const char16_t*> attendus[] = {
    {OCN_Pre_6EME, u"6EME"}, {OCN_Pre_5EME, u"5EME"}, {OCN_Pre_4EME, u"4EME"},          {OCN_Pre_3EME, u"3EME"},
    {OCN_Pre_2ND, u"2NDE"},  {OCN_Pre_1ERE, u"1ERE"}, {OCN_Pre_TERMINALE, u"TERMINALE"}};
  for (const auto& [origine, libelle] : attendus)
  {
    const Cardinal n = Table->NiveauDOrigine(origine);
    EXPECT_EQ(Table->ValeurChamp(n, &TypeNiveau::Libelle), libelle);
    EXPECT_EQ(Table->RangNiveauReserve(n), Cardinal(origine));
    EXPECT_FALSE(Table->SuppressionAutorisee(n));
  }
  Assurer();
  EXPECT_EQ(Table->NbArticles(), 7);
}

TEST_F(ArticlesInitiauxNiveau, AUserLevelOfThatLabelBecomesThePredefinedOne)
{
  const Cardinal seconde = Creer(u"2NDE");
  const Cardinal sixieme = Creer(u"Sixième", OCN_Pre_6EME);
  Assurer();
  EXPECT_EQ(Table->NbArticles(), 7) << "the five other levels only";
  EXPECT_EQ(Table->NiveauDOrigine(OCN_Pre_2ND), seconde);
  EXPECT_EQ(Table->Niveau2ND(), seconde);
  EXPECT_EQ(Table->Niveau6EME(), sixieme);
  EXPECT_NE(Table->NiveauTERMINALE(), 0u);
  EXPECT_EQ(Table->RangNiveauReserve(seconde), Cardinal{OCN_Pre_2ND});
  EXPECT_EQ(Table->NiveauDOrigine(OCN_Pre_6EME), sixieme);
  EXPECT_EQ(Table->ValeurChamp(sixieme, &TypeNiveau::Libelle), u"Sixième") << "kept without the renaming flag";
  EXPECT_EQ(Table->NiveauDeLibelle(u"6EME"), 0u);
  Assurer(true);
  EXPECT_EQ(Table->ValeurChamp(sixieme, &TypeNiveau::Libelle), u"6EME");
}

class ArticlesInitiauxEtiquettes : public ::testing::Test
{
protected:
  Possede<TXiEtiquetteCours> Table = CreerPossede<TXiEtiquetteCours>();

  Cardinal Creer(const char16_t* ARaison, TypeOrigineCreationEtiquetteCours AOrigine = OCEC_Utilisateur)
  {
    TypeEtiquetteCours e = Table->ContenuParDefaut();
    e.Raison = ARaison;
    e.OrigineCreation = AOrigine;
    return Table->Creer(e);
  }
  void Assurer()
  {
    Intf<IGestionnaireArticlesInitiaux> g(::Creer<TGestionnaireArticlesInitiauxEtiquetteCours>(Table.get()));
    g->CreerArticlesSysteme(false);
  }
};

TEST_F(ArticlesInitiauxEtiquettes, CreatesTheSeventeenLabelsWithTheirTextsAsDefaults)
{
  Assurer();
  ASSERT_EQ(Table->NbArticles(), 17);
  ASSERT_EQ(EtiquettesPredefinies().size(), OriginesPredefinies.Cardinal());
  EXPECT_FALSE(OriginesPredefinies.Contient(OCEC_Utilisateur));
  for (const TypeEtiquettePredefinie& p : EtiquettesPredefinies())
  {
    const Cardinal n = Table->GetNumeroStd(p.Origine);
    ASSERT_NE(n, 0u) << p.Origine;
    EXPECT_TRUE(Table->EstEtiquetteParDefaut(n));
    EXPECT_FALSE(Table->SuppressionAutorisee(n));
  }
  EXPECT_EQ(Table->GetCodeStd(OCEC_Pre_Deplace), u"DP");
  EXPECT_EQ(Table->GetRaisonStd(OCEC_Pre_AbsProfMotifAdmn), u"motif administratif");
  EXPECT_EQ(Table->GetLibelleStd(OCEC_Pre_AbsenceClasse, TypeGenreRessource::Professeur), u"Classe absente");
  EXPECT_EQ(Table->GetLibelleStd(OCEC_Pre_AbsenceClasse, TypeGenreRessource::Classe), u"Absente");
  EXPECT_EQ(Table->GetLibelleStd(OCEC_Pre_AbsenceClasse, TypeGenreRessource::Groupe), u"Absente");
  EXPECT_EQ(Table->GetLibelleStd(OCEC_Pre_AbsProfMotifAcc, TypeGenreRessource::Salle), u"Prof. absent");
  EXPECT_EQ(Table->GetCodeStd(OCEC_Pre_ATraiter), u"?");
  Assurer();
  EXPECT_EQ(Table->NbArticles(), 17);
}

TEST_F(ArticlesInitiauxEtiquettes, ReasonsArePutBackAndAUsersLabelOfAReasonIsTakenOver)
{
  const Cardinal annule = Creer(u"Annulé", OCEC_Pre_Annule);
  const Cardinal permanence = Creer(u"Permanence");
  const Cardinal sortie = Creer(u"Sortie");
  Assurer();
  EXPECT_EQ(Table->NbArticles(), 18);
  EXPECT_EQ(Table->GetRaisonEtiquette(annule), u"Annulation de séance");
  EXPECT_EQ(Table->GetNumeroStd(OCEC_Pre_Permanence), permanence);
  EXPECT_TRUE(Table->EstEtiquetteParDefaut(permanence));
  EXPECT_FALSE(Table->EstEtiquetteParDefaut(sortie));
  EXPECT_EQ(Table->EtiquetteDeRaison(u"Sortie"), sortie);
  EXPECT_EQ(Table->EtiquetteDeRaison(u"sortie"), 0u);
}
} // namespace
