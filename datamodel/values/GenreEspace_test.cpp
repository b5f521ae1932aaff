#include "datamodel/values/GenreEspace.h"

#include "datamodel/values/MappingGenreDisponibilite.h"

#include <gtest/gtest.h>

namespace {
TEST(GenreEspace, LabelsAndConversions)
{
  EXPECT_EQ(TTypeGenreEspace::StrEspace(Espace_Parent, true), u"Espace Parents");
  EXPECT_EQ(TTypeGenreEspace::StrEspace(Espace_Parent, false), u" Parents");
  EXPECT_EQ(TTypeGenreEspace::StrEspace(Mobile_Parent, true), u"");
  EXPECT_EQ(TTypeGenreEspace::StrEspace(Espace_Commun, true), u"");
  EXPECT_EQ(TTypeGenreEspace::GetPublicDEspace(Espace_Commun), InternetPublic_Parent);
  EXPECT_EQ(TTypeGenreEspace::EspaceMobileToEspace(TTypeGenreEspace::EspaceToEspaceMobile(Espace_Eleve)), Espace_Eleve);
  EXPECT_EQ(TTypeGenreEspace::ToStr(Espace_Etablissement), u"Espace_Etablissement");
  const TypeListeEspaces l = TTypeGenreEspace::GetListeEspaces(true, false);
  EXPECT_TRUE(l.Contient(Mobile_Professeur));
  EXPECT_FALSE(l.Contient(Mobile_Commun));
  EXPECT_FALSE(l.Contient(Espace_Commun));
}

TEST(MappingGenreDisponibilite, SetsOfPlacesByKind)
{
  TypeMappingGenreDisponibiliteEnsembleCardinal m;
  m.Init(true);
  m.AddTo(GD_Voeu, 12);
  EXPECT_TRUE(m.Contains(GD_Voeu, 12));
  m.RemoveOf(GD_Voeu, 12);
  EXPECT_TRUE(m.HasKey(GD_Voeu));
  EXPECT_EQ(m.GetValue(GD_Voeu).Count(), 0);
  m.AddTo(GD_Priorite1, 3);
  m.AddTo(GD_Priorite1, 4);
  m.AddTo(GD_Voeu, 4);
  m.AddTo(GD_Voeu, 3);
  TypeGenreDisponibilite cle = GD_Priorite2;
  EXPECT_TRUE(m.HasValue(m.GetValue(GD_Priorite1), cle));
  EXPECT_EQ(cle, GD_Voeu);
}
} // namespace
