#include "foundation/time/AssociationsDomaines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using VC = std::vector<Cardinal>;

template <class TIterateur>
auto Tout(TIterateur&& iterateur)
{
  std::vector<std::decay_t<decltype(iterateur.Current())>> elements;
  for (const auto& e : iterateur)
    elements.push_back(e);
  return elements;
}
} // namespace

TEST(AssociationsDomaines, SontNommeesCommeLeProgrammeLesNomme)
{
  TAssociationCardinalDomaine a;
  EXPECT_EQ(a.ClassName(), u"TAssociationCardinalDomaine");
  EXPECT_EQ(a.ClassType()->Parent->NomClasse(), u"TAssociationCardinalDomaine_BASE");
}

TEST(AssociationsDomaines, LesDomainesNeComptentQueLesSemainesDeLAnnee)
{
  TAssociationCardinalDomaine a;
  TypeDomaine d;
  d.AjouterIntervalle(2, 4);

  EXPECT_EQ(a.AjouterDomaine(1, DomaineVide), DomaineVide);
  EXPECT_FALSE(a.ExisteClef(1)) << "an empty domain added to an absent key leaves it absent";

  EXPECT_EQ(a.AjouterDomaine(1, d), d);
  const TypeDomaine avec53 = a.AjouterSemaine(1, 53);
  EXPECT_TRUE(avec53.Contient(53)) << "the answer holds the spare week";
  EXPECT_FALSE(a.GetValeur(1).Contient(53)) << "what is stored does not";
  EXPECT_EQ(a.AjouterSemaine(1, 60).Valeur(), d.Valeur()) << "a week above 55 adds nothing";
  EXPECT_FALSE(a.AjouterSemaine(2, 0).EstVide());
  EXPECT_FALSE(a.ExisteClef(2)) << "week 0 alone stores nothing";
  EXPECT_TRUE(a.AjouterSemaine(2, 9).Contient(9));

  TypeDomaine tout;
  tout.AjouterIntervalle(1, 10);
  EXPECT_TRUE(a.EnleverDomaine(1, tout).EstVide());
  EXPECT_FALSE(a.ExisteClef(1)) << "a domain left without weeks removes the key";

  a.AjouterDomaine(7, d);
  const TypeNumerosEtDomaines nd = a.NumerosEtDomaines();
  ASSERT_EQ(nd.size(), 2u);
  EXPECT_EQ(nd[0].Numero, 2u);
  EXPECT_TRUE(nd[0].Domaine.Contient(9));
  EXPECT_EQ(nd[1].Numero, 7u);
  EXPECT_EQ(nd[1].Domaine, d);
  EXPECT_EQ(nd[1].NbOccurrences, 0);
}

TEST(AssociationsDomaines, DomainValuesHaveNoReverseLookup)
{
  MappingCardinalDomaine m;
  m.Init(false);
  TypeDomaine d;
  d.AjouterIntervalle(1, 5);
  TypeDomaine lu = DomaineComplet;
  EXPECT_FALSE(m.TryGetValue(1, lu)) << "an absent key leaves the variable unchanged";
  EXPECT_EQ(lu, DomaineComplet);
  m.SetValue(3, d);
  m.SetValue(1, DomaineComplet);
  m.SetValue(2, DomaineVide);
  EXPECT_THROW(m.Init(true), EArgumentException);
  EXPECT_FALSE(m.AvecLookupInverse());
  EXPECT_EQ(m.Count(), 3);
  EXPECT_EQ(m.GetValue(3), d);
  EXPECT_EQ(m.GetValue(9), DomaineVide);
  EXPECT_EQ(Tout(m.Keys(true, false)), (VC{1, 2, 3}));
  EXPECT_THROW(m.KeyOfIndex(0, true), EInvalidOperation);
  m.DelKey(1);
  EXPECT_EQ(m.ValueOfIndex(1, false), d);
}
