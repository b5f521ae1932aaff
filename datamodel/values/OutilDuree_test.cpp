#include "datamodel/values/OutilDuree.h"

#include "foundation/runtime/DictionnaireExtensions.h"
#include "foundation/runtime/ThreadPrincipal.h"

#include <gtest/gtest.h>

#include "foundation/runtime/TexteEssai_test.h"
#include <string>

namespace {
constexpr Double Heure = 1.0 / 24;
} // namespace

TEST(OutilDuree, TheDisplayFormatChoosesTheWrittenForm)
{
  Intf<IOutilDuree> outil(Creer<TOutilDuree>());
  EXPECT_EQ(U8(outil->FormaterDuree(TypeDuree(1.5 * Heure))), "1h30");
  EXPECT_EQ(outil->LireMinutes(u"1h30"), 90);
  outil->SetFormatAffichage(FormatAffichageCentiemes);
  EXPECT_EQ(U8(outil->FormaterDuree(TypeDuree(1.5 * Heure))), "1,50");
  EXPECT_EQ(outil->LireMinutes(u"0,33"), 20);
  EXPECT_EQ(outil->LireMinutes(u"n'importe"), 0);
  // These ignore the display format.
  EXPECT_EQ(U8(outil->FormaterMinutesEnHeuresEtMinutes(75)), "1h15");
  EXPECT_EQ(U8(outil->FormaterEnHeuresMinutesEtSecondes(TypeDuree(Heure))), "1h 00mn 00s");
  EXPECT_EQ(U8(outil->FormaterEnCentiemesMinimise(TypeDuree(2 * Heure))), "2");
  EXPECT_EQ(U8(outil->FormaterPourDebogage(TypeDuree(1.5))), "1.5 soit 1 jour 12 heures");
  EXPECT_EQ(U8(outil->FormaterNombreDUnites(2, 3)), "1,50");
  EXPECT_EQ(U8(outil->FormaterDureeMultipliee(TypeDuree(Heure), 2.5)), "2,50");
}

TEST(OutilDuree, UnitsCountsAndDivisions)
{
  Intf<IOutilDuree> outil(Creer<TOutilDuree>());
  const TypeDuree deuxHeures(2 * Heure);
  EXPECT_EQ(outil->NombreDUnites(TypeDuree(7.5 * Heure), deuxHeures, OptionArrondiInferieur), 3);
  EXPECT_EQ(outil->NombreDUnites(TypeDuree(7.5 * Heure), deuxHeures, OptionArrondiSuperieur), 4);
  EXPECT_EQ(outil->NombreDUnites(TypeDuree(Heure), deuxHeures, OptionArrondiInferieur | OptionAuMoinsUn), 1);
  EXPECT_EQ(outil->NombreDUnites(TypeDuree(Heure), deuxHeures, OptionArrondiInferieur), 0);
  // An exact multiple is exact whatever the rounding asked.
  EXPECT_EQ(outil->NombreDUnites(TypeDuree(6 * Heure), deuxHeures, OptionArrondiSuperieur), 3);
  EXPECT_DOUBLE_EQ(outil->ArrondirAUnite(TypeDuree(7.5 * Heure), deuxHeures, OptionArrondiSuperieur).FValeur,
                   8 * Heure);
  EXPECT_EQ(outil->NombreDUnitesDuMultiple(3, TypeDuree(Heure), deuxHeures, OptionArrondiSuperieur), 2);
  EXPECT_EQ(outil->DiviserDuree(TypeDuree(Heure), TypeDuree(0)), 2147483647);
  EXPECT_EQ(outil->DiviserDuree(TypeDuree(7 * Heure), deuxHeures), 3);
  EXPECT_EQ(outil->DureeEnNombre(TypeDuree(1.5 * Heure), 60), 90);
  EXPECT_DOUBLE_EQ(outil->NombreEnDuree(2, 3).FValeur, 1.5 * Heure);
}

TEST(OutilDuree, ReachedThroughTheExtensionRegistry)
{
  DefinirThreadPrincipal();
  EXPECT_FALSE(OutilDuree());
  Intf<IOutilDuree> outil(Creer<TOutilDuree>());
  TSingletonDictionnaireExtensions::AjouterExtension(IOutilDuree::IID, Intf<IInterface>(outil.Get()));
  EXPECT_EQ(OutilDuree().Get(), outil.Get());
  TSingletonDictionnaireExtensions::SupprimerExtension(IOutilDuree::IID);
  EXPECT_FALSE(OutilDuree());
}
