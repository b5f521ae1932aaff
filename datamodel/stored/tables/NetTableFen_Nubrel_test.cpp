#include "datamodel/stored/tables/NetTableFen_Nubrel.h"

#include "datamodel/stored/tables/BaseProfesseursStockes_test.h"

namespace {
using NetTableFenNubrel = TProfesseursStockesEssai;

TEST_F(NetTableFenNubrel, AnAccountIsWrittenAsItsImageAndReadBackWithItsPasswordUntouched)
{
  TypeNubrel n{};
  Source->Nubrels->InitialiserContenu(&n);
  n.Email = u"prof@exemple.fr";
  n.MotDePasse.SetValeurEnClair(u"pw");
  n.Guid = u"{0A}";
  n.Etat = ENB_EchecModification;
  n.Details = u"refusé";
  n.Synchronise = true;
  Source->Nubrels->Creer(n);

  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Texte(u"prof@exemple.fr");
  image.Entier(static_cast<Cardinal>(n.MotDePasse.ValeurChiffree().size()));
  for (Byte b : n.MotDePasse.ValeurChiffree())
    image.Octet(b);
  image.Entier(0).Texte(u"{0A}").Octet(4).Texte(u"refusé");
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionNubrel(), *Source, u"NUBREL");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionNubrel(), *Cible, u"NUBREL");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  TypeNubrel lu{};
  ASSERT_TRUE(Cible->Nubrels->ChercherArticle(Cible->Nubrels->NumeroDepuisIdent(1), lu));
  const TypeNubrel* r = &lu;
  EXPECT_EQ(r->Email, u"prof@exemple.fr");
  EXPECT_EQ(r->MotDePasse.ValeurChiffree(), n.MotDePasse.ValeurChiffree());
  EXPECT_EQ(r->Guid, u"{0A}");
  EXPECT_EQ(r->Etat, ENB_EchecModification);
  EXPECT_EQ(r->Details, u"refusé");
}

TEST_F(NetTableFenNubrel, AccountsAreStoredFrom21InEveryProduct)
{
  const TypeCasChoixProfStocke cas[] = {
    {cProduitFenmor, TypeVersion{20, 9}, u""},         {cProduitORVO, TypeVersion{20, 9}, u""},
    {cProduitDalmire, TypeVersion{20, 9}, u""},        {cProduitFenmor, TypeVersion{21, 0, 0, 0}, u"TNetNubrel"},
    {cProduitDalmire, TypeVersion{22}, u"TNetNubrel"}, {cProduitNonAssigne, TypeVersion{3}, u"TNetNubrel"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ClasseChoisie(InstanciateurNubrel(), c.Produit, c.Version), String(c.Classe))
      << "produit " << Integer(c.Produit);
}
} // namespace
