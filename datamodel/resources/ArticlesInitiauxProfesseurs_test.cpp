#include "datamodel/resources/ArticlesInitiauxProfesseurs.h"

#include "datamodel/resources/BaseProfesseurs_test.h"

#include <gtest/gtest.h>

namespace {
class ArticlesInitiauxPoles : public ::testing::Test
{
protected:
  Possede<TBaseProfesseursEssai> Base = CreerPossede<TBaseProfesseursEssai>();
  TXiPoleDisciplinaire* Poles = Base->Poles;

  Cardinal CreerPoleUtilisateur(const String& ALibelle)
  {
    TypePoleDisciplinaire p{0, OCPD_Utilisateur, ALibelle, 0};
    return Poles->Creer(p);
  }
};

TEST_F(ArticlesInitiauxPoles, TheStandardPolesBearTheirLabelsAndAreMadeOnce)
{
  const std::pair<TypeOrigineCreationPoleDisciplinaire, const char16_t*> attendus[] = {
    {OCPD_Vide, u""},
    {OCPD_Expl_Artistique, u"Pôle artistique"},
    {OCPD_Expl_Litteraire, u"Pôle littéraire"},
    {OCPD_Expl_Scientifique, u"Pôle scientifique"}};
  for (const auto& [origine, libelle] : attendus)
  {
    const Cardinal n = Poles->PoleDOrigine(origine);
    ASSERT_NE(n, 0u) << static_cast<Integer>(origine);
    EXPECT_EQ(Poles->Contenu(n)->Libelle, libelle);
  }
  EXPECT_EQ(Poles->NbArticles(), 4);
  Base->CreerArticlesInitiaux(&TXiPoleDisciplinaire::InfoClasse, false);
  EXPECT_EQ(Poles->NbArticles(), 4);
}

// A pole of a standard label but no origin (entered by a user, or from a
// base that kept no origins) becomes the standard pole: no second pole.
TEST_F(ArticlesInitiauxPoles, APoleOfAStandardLabelWithoutOriginIsAdopted)
{
  Poles->Vider();
  const Cardinal artistique = CreerPoleUtilisateur(u"Pôle artistique");
  const Cardinal sport = CreerPoleUtilisateur(u"Sport");

  Base->CreerArticlesInitiaux(&TXiPoleDisciplinaire::InfoClasse, false);
  EXPECT_EQ(Poles->NbArticles(), 5);
  EXPECT_EQ(Poles->PoleDOrigine(OCPD_Expl_Artistique), artistique);
  EXPECT_EQ(Poles->Contenu(sport)->OrigineCreation, OCPD_Utilisateur);
  EXPECT_NE(Poles->ArticleParDefaut(), 0u);
  EXPECT_NE(Poles->PoleDOrigine(OCPD_Expl_Scientifique), 0u);
}
} // namespace
