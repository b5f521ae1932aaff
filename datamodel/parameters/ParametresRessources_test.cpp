#include "datamodel/parameters/ParametresRessources.h"

#include "datamodel/parameters/PersistanceParametres_test.h"

#include <gtest/gtest.h>

TEST(ParametresRessources, DefaultsAndThePatternAsACardinal)
{
  TBlocEnregistre<TParametresRessources> r;
  const TParametresRessources& ressources = *r.Bloc;
  EXPECT_EQ(TypeNommageGroupe::PatternEnCardinal(ressources.NommageGroupes().PatternNom), 100926210u);
  EXPECT_EQ(TypeNommageGroupe::CardinalEnPattern(100926210u), ressources.NommageGroupes().PatternNom);
  EXPECT_EQ(ChaineVersUtf8(ressources.NommageGroupes().SuffixeNom), "Gr.");
  EXPECT_EQ(ChaineVersUtf8(ressources.NommageParties().FPartitionGarconsFilles), "Fille/Garçon");
  EXPECT_DOUBLE_EQ(ressources.GetQuotiteProfesseurParDefaut().FValeur, 0.75);
}

TEST(ParametresRessources, OnlyTheChangedFieldsTravelAndReplayKeepsTheRest)
{
  TBlocEnregistre<TParametresRessources> r;
  TParametresRessources& ressources = *r.Bloc;
  TypeNommageGroupe groupes = ressources.NommageGroupes();
  groupes.SuffixeNom = u"G";
  ressources.ModifierNommageGroupes(groupes);
  EXPECT_EQ(r.Persistance->Modifications.back().Noms(), (std::vector<String>{u"SuffixeNom"}));
  TypeNommagePartie parties = ressources.NommageParties();
  parties.FPrefixerAvecMatiere = false;
  parties.FNomPartieFille = u"F";
  ressources.ModifierNommageParties(parties);
  EXPECT_EQ(r.Persistance->Modifications.back().Noms(), (std::vector<String>{u"PrefAvecMatiere", u"NomPartFille"}));
  groupes.PatternNom = {eongNiveau, eongNumABC, eongVide, eongVide};
  ressources.ModifierNommageGroupes(groupes);
  ressources.ModifierQuotiteProfesseurParDefaut(0.5);

  TBlocEnregistre<TParametresRessources> autre;
  r.Persistance->Rejouer(*autre.Bloc);
  EXPECT_TRUE(autre.Bloc->MemesValeurs(ressources));
}
