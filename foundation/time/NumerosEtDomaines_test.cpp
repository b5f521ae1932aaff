#include "foundation/time/NumerosEtDomaines.h"

#include <gtest/gtest.h>

#include <utility>

TEST(NumerosEtDomaines, LeTamponCroitDeDixPuisDeCent)
{
  // (records added, buffer length afterwards)
  const std::pair<Integer, std::size_t> cas[] = {{1, 10},   {10, 10},   {11, 20},  {30, 30},
                                                 {31, 130}, {130, 130}, {131, 230}};
  TypeListeNumerosEtDomaines liste;
  Integer ajoutes = 0;
  for (const auto& [nombre, longueur] : cas)
  {
    while (ajoutes < nombre)
    {
      liste.Ajouter(static_cast<Cardinal>(ajoutes), DomaineComplet, ajoutes);
      ++ajoutes;
    }
    EXPECT_EQ(liste.FNbItems, nombre);
    EXPECT_EQ(liste.FItems.size(), longueur) << nombre << " records";
  }
}

TEST(NumerosEtDomaines, ItemsRendExactementLesEnregistrements)
{
  TypeListeNumerosEtDomaines liste;
  TypeDomaine d;
  d.AjouterIntervalle(3, 5);
  liste.Ajouter(7, d, 2);
  liste.Ajouter(9, DomaineVide, 0);
  const TypeNumerosEtDomaines items = liste.Items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Numero, 7u);
  EXPECT_EQ(items[0].Domaine, d);
  EXPECT_EQ(items[0].NbOccurrences, 2);
  EXPECT_EQ(items[1].Numero, 9u);
  EXPECT_EQ(liste.FItems.size(), 2u);

  // Adding after the trim grows the buffer again and keeps the records.
  liste.Ajouter(11, d, 1);
  EXPECT_EQ(liste.Items().size(), 3u);
  EXPECT_EQ(liste.FItems[2].Numero, 11u);

  liste.Clear();
  EXPECT_EQ(liste.FNbItems, 0);
  EXPECT_TRUE(liste.FItems.empty());
  EXPECT_TRUE(liste.Items().empty());
}
