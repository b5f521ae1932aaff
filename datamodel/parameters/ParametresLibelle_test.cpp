#include "datamodel/parameters/ParametresLibelle.h"

#include "datamodel/parameters/ParametresSelonPays.h"
#include "datamodel/parameters/PersistanceParametres_test.h"

#include "foundation/runtime/TexteEssai_test.h"
#include <gtest/gtest.h>

namespace {
constexpr Double Minute = 1.0 / 1440;

// Four one-hour sequences of two places each.
struct TLibelles
{
  Possede<TParametresGrille> Grille = [] {
    Possede<TParametresGrille> grille = CreerPossede<TParametresGrille>();
    TypeDefautsGrille defauts;
    DefautsGrille(defauts);
    defauts.PlacesParSequence = 2;
    defauts.SequencesParJour = 4;
    grille->AppliquerParametresDefaut(defauts);
    return grille;
  }();
  TBlocEnregistre<TParametresLibelle> Libelles{Grille.get()};
};
} // namespace

TEST(ParametresLibelle, DefaultHoursOfAGridWithTwoPlacesPerHour)
{
  TLibelles l;
  const TParametresLibelle& libelles = *l.Libelles.Bloc;
  ASSERT_EQ(libelles.LibellesHoraires()[H_Debut].size(), 9u);
  ASSERT_EQ(libelles.LibellesHoraires()[H_Fin].size(), 9u);
  const char* debuts[] = {"08h00", "08h30", "09h00", "09h30", "10h00", "10h30", "11h00", "11h30", "12h00"};
  for (Cardinal place = 0; place < 9; ++place)
  {
    EXPECT_EQ(U8(libelles.GetStrHeureLibelleHoraire(H_Debut, place)), debuts[place]);
    EXPECT_NEAR(libelles.GetHeureLibelleHoraire(H_Fin, place), (480 + 30 * (place + 1)) * Minute, 1e-12);
    EXPECT_EQ(libelles.GetAffichageHeureLibelleHoraire(H_Debut, place, Ecran), place % 2 == 0) << place;
    EXPECT_EQ(libelles.GetAffichageHeureLibelleHoraire(H_Debut, place, Imprimante), place % 2 == 0) << place;
    EXPECT_EQ(libelles.GetAffichageHeureLibelleHoraire(H_Fin, place, Ecran), place % 2 == 1 && place < 8) << place;
  }
  ASSERT_EQ(libelles.Sequences().size(), 4u);
  EXPECT_EQ(U8(libelles.GetStrSequence(3)), "4");
  EXPECT_TRUE(libelles.GetAffichageSequence(0, Imprimante));
  EXPECT_EQ(U8(libelles.GetStrHeureFinPlace(7)), "12h00") << "the last place ends with its own end";
  EXPECT_EQ(U8(libelles.GetStrHeureFinPlace(6)), "11h30") << "a place ends where the next starts";
  EXPECT_EQ(U8(libelles.GetStrHeureDebutPlace(8)), "12h00");
  EXPECT_EQ(U8(libelles.GetStrHeureLibelleHoraire(H_Debut, 9)), "");
  EXPECT_EQ(U8(libelles.LibelleSemaineA()), "Q1");
  EXPECT_TRUE(libelles.EstInitialise());
}

TEST(ParametresLibelle, HoursTypedAndPassedOn)
{
  TLibelles l;
  TParametresLibelle& libelles = *l.Libelles.Bloc;
  TPersistanceEssai& p = *l.Libelles.Persistance;
  // The current hour with its own text: nothing, not even the fill command.
  libelles.RemplirLibelleHeures(3, H_Fin, true, true, libelles.GetHeureLibelleHoraire(H_Fin, 3));
  libelles.ModifierHeureLibelleHoraire(H_Debut, 2, libelles.GetHeureLibelleHoraire(H_Debut, 2));
  EXPECT_TRUE(p.Modifications.empty());
  EXPECT_EQ(p.NbPreparations, 0);

  const TDateTime debut3 = libelles.GetHeureLibelleHoraire(H_Debut, 3);
  libelles.RemplirLibelleHeures(3, H_Fin, true, true, libelles.GetHeureLibelleHoraire(H_Fin, 3) + 10 * Minute);
  EXPECT_EQ(libelles.GetHeureLibelleHoraire(H_Debut, 3), debut3);
  EXPECT_EQ(U8(libelles.GetStrHeureLibelleHoraire(H_Fin, 3)), "10h10");
  EXPECT_EQ(U8(libelles.GetStrHeureLibelleHoraire(H_Debut, 4)), "10h10");
  EXPECT_EQ(U8(libelles.GetStrHeureLibelleHoraire(H_Fin, 8)), "12h40");
  EXPECT_EQ(U8(libelles.GetStrHeureLibelleHoraire(H_Debut, 2)), "09h00");
  EXPECT_EQ(p.Modifications.back().Indice, TParametresLibelle::iRemplirLibelleHeures);

  // A text typed over an hour is put back by setting the same hour.
  libelles.ModifierStrLibelleHoraire(H_Debut, 0, u"8:00");
  const std::size_t avant = p.Modifications.size();
  libelles.ModifierHeureLibelleHoraire(H_Debut, 0, 8.0 / 24);
  ASSERT_EQ(p.Modifications.size(), avant + 1);
  EXPECT_EQ(p.Modifications.back().Indice, TParametresLibelle::iHeureLibelleHoraire);
  EXPECT_EQ(U8(libelles.GetStrHeureLibelleHoraire(H_Debut, 0)), "08h00");

  EXPECT_THROW(libelles.ModifierHeureLibelleHoraire(H_Debut, 9, 0.5), ERangeError);
  EXPECT_THROW(libelles.ModifierStrSequence(4, u"x"), ERangeError);
}

TEST(ParametresLibelle, EverySetterRecordsWhatReplaysIntoAnEqualBlock)
{
  TLibelles l;
  TParametresLibelle& libelles = *l.Libelles.Bloc;
  libelles.ModifierLibelleSemaineA(u"Semaine A");
  libelles.ModifierLibelleSemaineB(u"Semaine B");
  libelles.RemplirLibelleHeures(0, H_Debut, false, false, 7.5 / 24);
  libelles.RemplirLibelleHeures(5, H_Debut, true, true, 10.5 / 24);
  libelles.ModifierStrLibelleHoraire(H_Fin, 8, u"fin");
  libelles.ModifierAfficherHeureLibelleHoraire(H_Fin, 8, Imprimante, true);
  libelles.ModifierStrSequence(1, u"M2");
  libelles.ModifierAffichageSequence(2, Ecran, false);

  TLibelles autre;
  EXPECT_FALSE(autre.Libelles.Bloc->MemesValeurs(libelles));
  l.Libelles.Persistance->Rejouer(*autre.Libelles.Bloc);
  EXPECT_TRUE(autre.Libelles.Bloc->MemesValeurs(libelles));

  // A reset records an empty list: -1 as its highest index.
  libelles.InitialiserLibellesHoraires();
  EXPECT_EQ(l.Libelles.Persistance->Modifications.back().IndiceMax, -1);
  EXPECT_EQ(U8(libelles.GetStrHeureLibelleHoraire(H_Debut, 0)), "");
}

TEST(ParametresLibelle, HourTexts)
{
  Integer h, m;
  DecomposerHeure(u" 8 h 30", h, m);
  EXPECT_EQ(h, 8);
  EXPECT_EQ(m, 30);
  DecomposerHeure(u"9", h, m);
  EXPECT_EQ(h * 100 + m, 900);
  DecomposerHeure(u"xh30", h, m);
  EXPECT_EQ(h * 100 + m, 0);
  EXPECT_DOUBLE_EQ(ChaineEnHeure(u"8h30"), 8.5 / 24);
  EXPECT_EQ(ChaineEnHeure(u"25h00"), 1.0);
  EXPECT_EQ(ChaineEnHeure(u""), 0.0);
  String texte = u"8h30";
  NormaliserChaineHeure(texte);
  EXPECT_EQ(U8(texte), "08h30");
  texte = u"08:30";
  NormaliserChaineHeure(texte);
  EXPECT_EQ(U8(texte), "08h30");
}
