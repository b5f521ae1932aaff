#include "datamodel/scheduling/PrefsOptim.h"

#include "datamodel/scheduling/EcoleEssai_test.h"
#include "datamodel/scheduling/PrefOptimAmenagement.h"
#include "datamodel/scheduling/PreselectionSemaine.h"
#include "datamodel/scheduling/PrioriteRessourceGroupeDeSalles.h"

#include <gtest/gtest.h>

namespace {
using G = TypeGenreRessource;

TEST(PrefsOptim, OnePreferenceAResourceAndADefaultOneOtherwise)
{
  TEcoleEssai e;
  TXiPrefsOptim* t = e.B->PrefsOptim;
  TypePrefsOptim p;
  t->LirePreference(G::Professeur, e.Martin, p);
  EXPECT_EQ(p.GenreRessource, G::Professeur);
  EXPECT_EQ(p.NumeroRessource, e.Martin);
  EXPECT_EQ(p.Preference, paoAucune);
  EXPECT_EQ(p.NbTrous, 2);

  p.Preference = paoCondenser;
  p.NbTrous = 0;
  const Cardinal martin = t->Creer(p);
  EXPECT_THROW(t->Creer(p), EOperationImpossibleCS);
  TypePrefsOptim lue;
  t->LirePreference(G::Professeur, e.Martin, lue);
  EXPECT_EQ(lue.Preference, paoCondenser);
  EXPECT_EQ(lue.NbTrous, 0);
  EXPECT_EQ(t->PreferenceDeRessource(G::Professeur, e.Martin), martin);
  EXPECT_EQ(t->PreferencesDeRessource(e.Martin, G::Professeur), (TCardinalDynArray{martin}));
  EXPECT_TRUE(t->PreferencesDeRessource(e.Martin, G::Classe).empty());
  p.GenreRessource = G::Classe;
  p.NumeroRessource = 9999;
  EXPECT_THROW(t->Creer(p), EOperationImpossibleCS);
}

TEST(PrefsOptim, LabelsInValueOrder)
{
  TListeLibellesPrefsOptim liste{{u"reste", paoMatin}};
  TMethodesPrefsOptim::GetListeLibelles(liste);
  ASSERT_EQ(liste.size(), 5u);
  EXPECT_EQ(liste[1], (std::pair<String, TypePrefAmenagementOptim>{u"Finir tôt", paoMatin}));
  EXPECT_EQ(liste[4].second, paoCondenser);
  EXPECT_EQ(TMethodesPrefsOptim::Libelle(paoRepartir), u"Equilibrer les journées");
  EXPECT_EQ(TMethodesPrefsOptim::Libelle(static_cast<TypePrefAmenagementOptim>(9)), u"");
}

TEST(PreselectionSemaine, NamesAreUniqueWeeksNeedNotBe)
{
  TEcoleEssai e;
  TXiPreselectionSemaine* t = e.B->Preselections;
  TypePreselectionSemaine p{0, u"Semestre 1", e.Semestre1};
  t->Creer(p);
  p.Domaine = e.Semestre2;
  EXPECT_THROW(t->Creer(p), EOperationImpossibleCS);
  p.Libelle = u"Premier semestre";
  p.Domaine = e.Semestre1;
  t->Creer(p);
  EXPECT_EQ(t->NbArticles(), 2);
}

TEST(PrioriteRessourceGroupeDeSalles, PrioritiesByRoomGroupAndByResource)
{
  TEcoleEssai e;
  TXiPrioriteRessourceGroupeDeSalles* t = e.B->PrioritesGroupesDeSalles;
  TypePrioriteRessourceGroupeDeSalles p = t->ContenuParDefaut();
  EXPECT_EQ(p.GenreRessource, G::Classe);
  p.NumeroGroupeDeSalles = e.Labos;
  p.NumeroRessource = e.Classe6B;
  p.PrioriteRessource = 2;
  const Cardinal b = t->Creer(p);
  EXPECT_THROW(t->Creer(p), EOperationImpossibleCS);
  p.NumeroRessource = e.Classe6A;
  p.PrioriteRessource = 1;
  const Cardinal a = t->Creer(p);
  p.GenreRessource = G::Professeur;
  p.NumeroRessource = e.Martin;
  const Cardinal martin = t->Creer(p);
  EXPECT_EQ(t->PrioritesDuGroupeDeSalles(e.Labos), (TCardinalDynArray{martin, a, b}));
  EXPECT_EQ(t->PrioritesDeRessource(e.Classe6B, G::Classe), (TCardinalDynArray{b}));

  ASSERT_NE(e.B->Salles->SalleVide(), 0u);
  p.NumeroGroupeDeSalles = e.B->Salles->SalleVide();
  p.NumeroRessource = e.Durand;
  EXPECT_THROW(t->Creer(p), EOperationImpossibleCS);
}
} // namespace
