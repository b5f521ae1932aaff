#include "foundation/containers/EnsembleEnum.h"

#include <gtest/gtest.h>

namespace {
enum class TypeJour : Byte
{
  Lundi,
  Mardi,
  Mercredi,
  Jeudi,
  Vendredi,
  Samedi,
  Dimanche
};
using TypeJours = TEnsembleEnum<TypeJour, 7>;
enum class TypeGrand : Byte
{
  Premier = 0,
  Dernier = 39
};
using TypeGrands = TEnsembleEnum<TypeGrand, 40>;
} // namespace

TEST(EnsembleEnum, OperatorsFollowSetAlgebra)
{
  const TypeJours debut{TypeJour::Lundi, TypeJour::Mardi, TypeJour::Mercredi};
  const TypeJours milieu{TypeJour::Mercredi, TypeJour::Jeudi};
  EXPECT_EQ(debut + milieu, (TypeJours{TypeJour::Lundi, TypeJour::Mardi, TypeJour::Mercredi, TypeJour::Jeudi}));
  EXPECT_EQ(debut * milieu, TypeJours{TypeJour::Mercredi});
  EXPECT_EQ(debut - milieu, (TypeJours{TypeJour::Lundi, TypeJour::Mardi}));
  EXPECT_TRUE(TypeJours{TypeJour::Mardi} <= debut);
  EXPECT_FALSE(milieu <= debut);
  EXPECT_TRUE(TypeJours{} <= milieu);
  EXPECT_EQ(TypeJours::Tout().Cardinal(), 7u);
}

TEST(EnsembleEnum, ByteImageHasTheStoredSizeAndRoundTrips)
{
  TypeJours j{TypeJour::Lundi, TypeJour::Dimanche};
  EXPECT_EQ(j.Octets(), std::vector<Byte>{0x41});
  TypeGrands g{TypeGrand::Premier, TypeGrand::Dernier};
  ASSERT_EQ(TypeGrands::TailleOctets(), 5u);
  EXPECT_EQ(g.Octets(), (std::vector<Byte>{0x01, 0, 0, 0, 0x80}));
  auto octets = g.Octets();
  EXPECT_EQ(TypeGrands::DepuisOctets(octets.data(), octets.size()), g);
  const Byte horsValeurs = 0xFF;
  EXPECT_EQ(TypeJours::DepuisOctets(&horsValeurs, 1), TypeJours::Tout());
}
