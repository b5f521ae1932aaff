#include "datamodel/parameters/ParametresDEP.h"

#include "datamodel/parameters/PersistanceParametres_test.h"
#include "foundation/runtime/Flux.h"
#include "invocation/formats/BinaryFormatter.h"

#include <gtest/gtest.h>

TEST(ParametresDEP, ClosingDaysAreRecordedEvenWhenAlreadyThere)
{
  TBlocEnregistre<TParametresDEP> d;
  TParametresDEP& dep = *d.Bloc;
  EXPECT_DOUBLE_EQ(dep.GetSeuilDEP(), 2.0 / 24);
  dep.ModifierJourFermeture(Matin, 46000, true);
  dep.ModifierJourFermeture(Matin, 46000, true);
  dep.ModifierJourFermeture(ApresMidi, 46001, true);
  dep.ModifierJourFermeture(ApresMidi, 46001, false);
  ASSERT_EQ(d.Persistance->Modifications.size(), 4u);
  EXPECT_EQ(d.Persistance->Modifications[1].Noms(), (std::vector<String>{u"DJ", u"JO", u"OA"}));
  EXPECT_TRUE(dep.JoursFermeture().Contient(Matin, 46000));
  EXPECT_FALSE(dep.JoursFermeture().Contient(ApresMidi, 46001));
  EXPECT_THROW(dep.ModifierJourFermeture(static_cast<TypeDemiJournee>(2), 46000, true), ERangeError);
  dep.ModifierSeuilDEP(0.125);
  dep.ModifierNbDemiJourneesOuvrees(300);

  TBlocEnregistre<TParametresDEP> autre;
  d.Persistance->Rejouer(*autre.Bloc);
  EXPECT_TRUE(autre.Bloc->MemesValeurs(dep));

  // A failed recording puts the half-day back as it was.
  d.Persistance->EchecEnregistrement = true;
  EXPECT_THROW(dep.ModifierJourFermeture(Matin, 46002, true), Exception);
  EXPECT_FALSE(dep.JoursFermeture().Contient(Matin, 46002));
  EXPECT_TRUE(dep.JoursFermeture().Contient(Matin, 46000));
}

TEST(ArrayDemiJourOfTDateTime, WrittenAndReadBackGivesTheSameDates)
{
  Possede<TArrayDemiJourOfTDateTime> dates = CreerPossede<TArrayDemiJourOfTDateTime>();
  dates->Ajouter(Matin, 46010.5);
  dates->Ajouter(Matin, 46003);
  dates->Ajouter(ApresMidi, 46004);
  TMemoryStream flux;
  {
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
    dates->Serialiser(Intf<IFormatter>(f.get()), &TFSComplet::InfoFormat);
  }
  EXPECT_EQ(flux.GetSize(), Int64(4 + 2 * 8 + 4 + 8));
  flux.SetPosition(0);
  Possede<TArrayDemiJourOfTDateTime> relues = CreerPossede<TArrayDemiJourOfTDateTime>();
  relues->Ajouter(ApresMidi, 1);
  {
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
    relues->Deserialiser(Intf<IFormatter>(f.get()), &TFSComplet::InfoFormat);
  }
  EXPECT_TRUE(*relues == *dates);

  // A count the bytes cannot hold is refused and changes nothing.
  TMemoryStream tronque;
  const Integer trop = 1000;
  tronque.Write(&trop, sizeof(trop));
  tronque.SetPosition(0);
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(TEncoding::UTF8(), true, &tronque, false);
  EXPECT_THROW(relues->Deserialiser(Intf<IFormatter>(f.get()), &TFSComplet::InfoFormat), Exception);
  EXPECT_TRUE(*relues == *dates);
}
