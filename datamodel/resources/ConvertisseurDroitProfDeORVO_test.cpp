#include "datamodel/resources/ConvertisseurDroitProfDeORVO.h"

#include <gtest/gtest.h>

namespace {
// The kind-1 bytes of rights whose transversal set is ATransversaux.
TBytes DroitsProfilEssai(std::initializer_list<Integer> ATransversaux)
{
  TypeDroitsFonctionnelsORVO d;
  d.RemplirParDefaut(OCAPr_Pre_Profil1);
  d.FDFTransversaux = TypeDroitsGroupeUtilisateurs();
  for (Integer droit : ATransversaux)
    d.FDFTransversaux.Inclure(droit);
  return d.VersFormatMemoire(GA_Modif);
}

TEST(ConvertisseurDroitProfDeORVO, EachVersionsStepsApplyFromItsOwnOn)
{
  const struct
  {
    TypeVersion Version;
    std::initializer_list<Integer> Avant;
    std::initializer_list<Integer> Apres;
  } cas[] = {
    // P4 alone.
    {TypeVersion{22, 0, 1, 1}, {80, 81, 89, 168, 181, 182, 185, 186}, {89, 168, 169, 182, 186}},
    {TypeVersion{22, 0, 1, 1}, {80, 142, 162, 181, 182, 187}, {80, 142, 162, 181}},
    // P2 then P4.
    {TypeVersion{20, 0, 0, 0}, {142, 162, 178, 179, 181}, {142, 162, 181}},
    {TypeVersion{20, 0, 0, 0}, {89, 142, 162, 178, 179}, {89, 142, 162, 178}},
    // P1, P2, P3 and P4.
    {TypeVersion{16, 0, 2, 4}, {80, 81, 89, 168, 169, 179, 185}, {89, 167, 177}},
    {TypeVersion{16, 0, 2, 4}, {81, 142, 162, 167, 177}, {142, 162, 177}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ConvertirDroitsProfilStockes(c.Version, DroitsProfilEssai(c.Avant)), DroitsProfilEssai(c.Apres))
      << static_cast<Integer>(c.Version.Numeros.front());
}

TEST(ConvertisseurDroitProfDeORVO, BytesOfAnyOtherVersionAreKeptAsTheyAre)
{
  const TBytes octets{1, 2, 3};
  for (const TypeVersion& v : {TypeVersion{22, 0, 1}, TypeVersion{16, 0, 2, 4, 0}, TypeVersion{23}, TypeVersion()})
    EXPECT_EQ(ConvertirDroitsProfilStockes(v, octets), octets);
}

TEST(ConvertisseurDroitProfDeORVO, APredefinedProfilesRightsAreItsDefaultsInTheKind1Form)
{
  Possede<TConvertisseurDroitProfDeORVO> convertisseur = CreerPossede<TConvertisseurDroitProfDeORVO>();
  for (const auto origine : {OCAPr_Utilisateur, OCAPr_Pre_Profil1, OCAPr_Pre_Profil2})
  {
    TypeDroitsFonctionnelsORVO attendu;
    attendu.RemplirParDefaut(origine);
    const TBytes octets = convertisseur->DroitsParDefaut(origine);
    EXPECT_EQ(octets.size(), static_cast<std::size_t>(TypeDroitsFonctionnelsORVO::TailleFormatMemoire));
    TypeDroitsFonctionnelsORVO relu;
    relu.DepuisFormatMemoire(GA_Modif, octets);
    attendu.Filtrer(GA_Modif);
    EXPECT_TRUE(relu.EstEgalA(attendu)) << Integer(origine);
  }
}
} // namespace
