#include "datamodel/parameters/ParametresSite.h"

#include "datamodel/parameters/PersistanceParametres_test.h"

#include <gtest/gtest.h>

TEST(ParametresSite, DefaultsFollowThePlacesOfTheDay)
{
  struct Cas
  {
    Cardinal Places, P1, P2, P3;
    Integer Max;
  };
  const Cas cas[] = {{8, 1, 4, 7, 3}, {3, 1, 1, 2, 2}, {1, 1, 1, 1, 3}, {0, 1, 1, 1, 3}, {20, 1, 10, 19, 3}};
  for (const Cas& c : cas)
  {
    Possede<TParametresSite> site = CreerPossede<TParametresSite>();
    site->InitialiserSelonPlaces(c.Places);
    EXPECT_EQ(site->PositionPause(1), c.P1) << c.Places;
    EXPECT_EQ(site->PositionPause(2), c.P2) << c.Places;
    EXPECT_EQ(site->PositionPause(3), c.P3) << c.Places;
    EXPECT_EQ(site->MaxChangementsProfs(), c.Max) << c.Places;
    EXPECT_EQ(site->MaxChangementsEleves(), c.Max) << c.Places;
    EXPECT_FALSE(site->SitesActifs());
  }
}

TEST(ParametresSite, ChangesRecordAndReplay)
{
  TBlocEnregistre<TParametresSite> s;
  TParametresSite& site = *s.Bloc;
  site.ModifierGenreActivation(SurPauses);
  site.ModifierActivationPause(3, true);
  site.ModifierPositionPause(2, 9);
  EXPECT_EQ(s.Persistance->Modifications.back().Noms(), (std::vector<String>{u"PAU", u"POS"}));
  site.ModifierMaxChangementsProfs(1);
  site.ModifierMaxChangementsEleves(2);
  EXPECT_THROW(site.ModifierPositionPause(4, 1), ERangeError);
  EXPECT_TRUE(site.SitesActifs());

  TBlocEnregistre<TParametresSite> autre;
  s.Persistance->Rejouer(*autre.Bloc);
  EXPECT_TRUE(autre.Bloc->MemesValeurs(site));

  // A change for a fourth break is ignored.
  TDictionnaireParametres parametres;
  parametres.Add(u"PAU", TParametresBase::CreerParametreCardinal(4));
  parametres.Add(u"POS", TParametresBase::CreerParametreCardinal(2));
  autre.Bloc->AppliquerModification(TParametresSite::iPositionPause, parametres);
  EXPECT_TRUE(autre.Bloc->MemesValeurs(site));

  Possede<TParametresSite> copie = CreerPossede<TParametresSite>();
  copie->InitialiserParDefaut();
  copie->AffecterDepuis(site, 2, 5, 8);
  EXPECT_EQ(copie->PositionPause(2), 5u);
  EXPECT_TRUE(copie->ActivationPause(3));
  EXPECT_EQ(copie->MaxChangementsEleves(), 2);
}
