#include "datamodel/values/DroitsFonctionnels.h"

#include <gtest/gtest.h>

namespace {
TEST(DroitsFonctionnels, MemoryFormRoundTripsAndReadsTheOlderForm)
{
  for (TypeGenreAutorisation genre : {GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult})
  {
    TypeDroitsFonctionnelsORVO d;
    d.RemplirParDefaut(genre);
    d.FNbSemainesAvantModif = 3;
    const TByteDynArray octets = d.VersFormatMemoire(genre);
    ASSERT_EQ(octets.size(), 80u);
    TypeDroitsFonctionnelsORVO relu;
    relu.DepuisFormatMemoire(genre, octets);
    EXPECT_TRUE(relu.EstEgalA(d)) << genre;
  }
  TypeDroitsFonctionnelsORVO d;
  d.RemplirParDefaut(GA_Admin);
  TByteDynArray ancien = d.VersFormatMemoire(GA_Admin);
  ancien[64] = 5;
  ancien[68] = 6;
  ancien.resize(72);
  TypeDroitsFonctionnelsORVO relu;
  relu.DepuisFormatMemoire(GA_Admin, ancien);
  EXPECT_EQ(relu.FNbSemainesAvantModif, 5u);
  EXPECT_EQ(relu.FNbSemainesApresModif, 6u);

  // A truncated form is never read past its end.
  relu.DepuisFormatMemoire(GA_Admin, TByteDynArray(10, 0xFF));
  EXPECT_EQ(relu.FNbSemainesAvant, 0u);
  EXPECT_EQ(relu.FDFTransversaux, TypeDroitsFonctionnelsORVO::TransversauxPermanents());
}

TEST(DroitsFonctionnels, FiltersKeepTheRightsOfTheKind)
{
  TypeDroitsFonctionnelsORVO admin;
  admin.RemplirParDefaut(GA_Admin);
  admin.Filtrer(GA_Consult);
  TypeDroitsFonctionnelsORVO consult;
  consult.RemplirParDefaut(GA_Consult);
  EXPECT_EQ(admin.FDFElementaires, consult.FDFElementaires);
  TypeDroitsGroupeUtilisateurs attendu = consult.FDFTransversaux;
  attendu.Inclure(94);
  EXPECT_EQ(admin.FDFTransversaux, attendu);
  EXPECT_EQ(admin.FNbSemainesAvant, 52u);

  TypeDroitsFonctionnelsORVO vide;
  vide.Filtrer(GA_Modif);
  EXPECT_EQ(vide.FDFElementaires, TypeDroitsFonctionnelsORVO::ElementairesPermanents());
  EXPECT_FALSE(vide.FDFElementaires.Contient(0));
}

TEST(DroitsFonctionnels, ConsultationFeaturesAdjustTheRights)
{
  TypeDroitsFonctionnelsORVO d;
  d.RemplirParDefaut(GA_Consult);
  d.FNbSemainesAvant = 9;
  TypeFonctionnalitesConsultORVO f;
  d.AdapteAFonctionnalitesConsult(f);
  EXPECT_EQ(d.FNbSemainesAvant, 0u);
  EXPECT_EQ(d.FNbSemainesApres, 0u);
  EXPECT_FALSE(d.FDFTransversaux.Contient(31));
  EXPECT_FALSE(d.FDFElementaires.Contient(116));

  TypeDroitsFonctionnelsORVO prof;
  prof.RemplirParDefaut(OCAPr_Pre_Profil1);
  EXPECT_EQ(prof.FNbSemainesApresModif, 1u);
  prof.AdapteAFonctionnalites(true);
  EXPECT_FALSE(prof.FDFTransversaux.Contient(133));
  prof.AdapteZID();
  EXPECT_TRUE(prof.FDFElementaires.Contient(108));
}
} // namespace
