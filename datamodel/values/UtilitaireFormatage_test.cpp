#include "datamodel/values/UtilitaireFormatage.h"

#include "datamodel/values/JoursSemaine.h"

#include <gtest/gtest.h>

#include "foundation/runtime/TexteEssai_test.h"
#include <string>

TEST(UtilitaireFormatage, TelephoneNumbers)
{
  EXPECT_EQ(U8(TUtilitaireTelephone::FormateNumeroDeTelephoneAvecEspaces(u"0123456789")), "01 23 45 67 89");
  EXPECT_EQ(U8(TUtilitaireTelephone::FormateNumeroDeTelephoneAvecEspaces(u"012345")), "01 23 45  ");
  EXPECT_EQ(U8(TUtilitaireTelephone::FormateNumeroDeTelephoneAvecEspaces(u"+33123456789")), "+33123456789");
  EXPECT_EQ(U8(TUtilitaireTelephone::FormateNumeroDeTelephonePourTMaskEdit(u"0123")), "0123        ");
  EXPECT_EQ(U8(TUtilitaireTelephone::FormateNumeroDeTelephonePourTMaskEdit(u"  ")), "");
  EXPECT_EQ(U8(TUtilitaireTelephone::FormateNumeroDeTelephonePortable({u"+33", u"0612345678"}, true)),
            "(+33) 06 12 34 56 78");
  EXPECT_EQ(U8(TUtilitaireTelephone::FormateNumeroDeTelephonePortable({u"  ", u"0612345678"}, true)), "06 12 34 56 78");
  EXPECT_EQ(U8(TUtilitaireTelephone::StrTelephoneToNumeroTelephone(u" 01.23/45-67 89 ")), "0123456789");
}

TEST(UtilitaireFormatage, GeneratedShortNames)
{
  EXPECT_EQ(U8(NomAvecSuffixeNumerique(u"Groupe_07", 12, 8, 2)), "Groupe_08");
  EXPECT_EQ(U8(NomAvecSuffixeNumerique(u"Groupe_07", 12, 123, 2)), "Groupe_07_ER");
  EXPECT_EQ(U8(NomAvecSuffixeNumerique(u"Un nom bien trop long", 12, 3, 2)), "Un nom bi_03");
  EXPECT_EQ(U8(NomAvecSuffixeNumerique(u"A_1_2", 12, 3, 3)), "A_1_003");
  EXPECT_EQ(U8(NomAvecSuffixeNumerique(u"A", 2, 3, 2)), "A_");
}

TEST(UtilitaireFormatage, ComparisonsFormatsStylesAndDays)
{
  EXPECT_FALSE(ChainesDifferentes(u" Élève ", u"eleve"));
  EXPECT_TRUE(ChainesDifferentes(u"élève", u"élevé s"));
  EXPECT_EQ(U8(TUtilitaireDate::GetFormatDateCourt(true, true)), "dd/mm/yy");
  EXPECT_EQ(U8(TUtilitaireDate::GetFormatDateCourt(false, true)), "dd mmm yy");
  EXPECT_EQ(U8(TUtilitaireDate::GetFormatHeure(true)), "hh:mm:ss");
  EXPECT_EQ(U8(TUtilitaireDate::GetFormatDatePourComparaison(true)), "yyyymmddhhnn");
  const Integer attendus[] = {0, 2, 1, 3, 4, 6, 5, 7};
  for (Integer style = 0; style < 8; ++style)
    EXPECT_EQ(ConvertirStylePolice(style, -1), attendus[style]);
  EXPECT_EQ(ConvertirStylePolice(8, -1), -1);
  const TypeJoursSemaine jours = TMethodesJoursSemaine::CardinalEnEnsemble(0x1FF);
  EXPECT_EQ(jours.NombreElements(), 7);
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(TMethodesJoursSemaine::CardinalEnEnsemble(0x85)), 0x05u);
}
