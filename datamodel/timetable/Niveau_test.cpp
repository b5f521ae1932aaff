#include "datamodel/timetable/Niveau.h"

#include <gtest/gtest.h>

namespace {
class Niveau : public ::testing::Test
{
protected:
  Possede<TXiNiveau> Table = CreerPossede<TXiNiveau>();

  Cardinal Creer(const char16_t* ALibelle, TypeOrigineCreationNiveau AOrigine)
  {
    TypeNiveau n = Table->ContenuParDefaut();
    n.Libelle = ALibelle;
    n.OrigineCreation = AOrigine;
    const Cardinal numero = Table->Creer(n);
    if (AOrigine != OCN_Utilisateur)
      Table->NoterNiveauReserve(AOrigine, numero);
    return numero;
  }
};

TEST_F(Niveau, PredefinedLevelsAreProtectedAndSortFirst)
{
  const Cardinal cap = Creer(u"CAP", OCN_Utilisateur);
  const Cardinal seconde = Creer(u"2nde", OCN_Pre_2ND);
  const Cardinal cinquieme = Creer(u"5e", OCN_Pre_5EME);
  const Cardinal terminale = Creer(u"Tle", OCN_Pre_TERMINALE);
  const Cardinal bts = Creer(u"BTS", OCN_Utilisateur);

  const TypeNiveau defaut = Table->ContenuParDefaut();
  EXPECT_EQ(defaut.OptionsDemandeFamille[1], TypeOptionsDemandeFamille::Tout());
  EXPECT_FALSE(defaut.OptionsDecisionOrientation[0].Contient(ODO_AvecZone));
  EXPECT_EQ(defaut.NombreMaxDemandeFamille[0], 4);

  EXPECT_FALSE(Table->SuppressionAutorisee(cinquieme));
  EXPECT_FALSE(Table->ModificationAutorisee(cinquieme));
  EXPECT_TRUE(Table->SuppressionAutorisee(cap));
  EXPECT_EQ(Table->NiveauReserveDeTexte(u"Seconde"), seconde);
  EXPECT_EQ(Table->NiveauReserveDeTexte(u"terminale"), terminale);
  EXPECT_EQ(Table->NiveauReserveDeTexte(u"CAP"), 0u);
  EXPECT_EQ(Table->LibelleNiveau(cinquieme, true), u"5e (2)");
  EXPECT_EQ(Table->LibelleNiveau(cap, true), u"CAP");
  EXPECT_TRUE(Table->EstNiveauCollege(cinquieme));
  EXPECT_TRUE(Table->EstNiveauLycee(seconde));

  TXiNiveau::TIterateur it;
  Table->OuvrirParcoursIndex(Table->IndexTri, it);
  TCardinalDynArray ordre;
  while (Table->ParcoursSuivant(it))
    ordre.push_back(it.Numero());
  EXPECT_EQ(ordre, (TCardinalDynArray{cinquieme, seconde, terminale, bts, cap}));

  Table->Vider();
  EXPECT_EQ(Table->RangNiveauReserve(cinquieme), 0u);
}
} // namespace
