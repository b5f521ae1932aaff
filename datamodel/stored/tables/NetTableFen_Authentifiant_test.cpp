#include "datamodel/stored/tables/NetTableFen_Authentifiant.h"

#include "datamodel/stored/tables/BaseProfesseursStockes_test.h"

#include <cstring>

namespace {
// The image of a ciphered value: its bytes, then its mode.
void ImageValeurChiffree(TImageSectionStockee& AImage, const TBytes& AOctets, Cardinal AMode)
{
  AImage.Entier(static_cast<Cardinal>(AOctets.size()));
  for (Byte b : AOctets)
    AImage.Octet(b);
  AImage.Entier(AMode);
}

// An older fixed form of that text under that key.
template <class TAncien>
TAncien AncienneFormeAuthentifiant(StringView ATexte, Cardinal ACle)
{
  TAncien ancien{};
  TBytes clair(sizeof(ancien) - 4, 0);
  for (std::size_t i = 0; i < ATexte.size(); ++i)
  {
    clair[2 * i] = static_cast<Byte>(ATexte[i]);
    clair[2 * i + 1] = static_cast<Byte>(ATexte[i] >> 8);
  }
  TBytes octets(sizeof(ancien));
  std::memcpy(octets.data(), &ACle, 4);
  Combiner(clair.data(), octets.data() + 4, clair.size(), ACle);
  std::memcpy(ancien.data(), octets.data(), sizeof(ancien));
  return ancien;
}

void ImageAncienneForme(TImageSectionStockee& AImage, const auto& AAncien)
{
  for (Cardinal mot : AAncien)
    AImage.Entier(mot);
}

using NetTableFenAuthentifiant = TProfesseursStockesEssai;

TEST_F(NetTableFenAuthentifiant, CurrentLayoutIsWrittenAsItsImageAndReadBackUnchanged)
{
  TypeAuthentifiant a = Source->Authentifiants->ContenuParDefaut();
  a.GenreAuthentifiant = GAut_ENT;
  a.GenreConnexion = GConnex_Academie;
  a.Login.SetValeurEnClair(u"jdupont");
  a.MotDePasse.SetValeurEnClair(u"s3cret");
  for (Integer i = 0; i < cTailleEmpreinteMD5; ++i)
    a.MD5MotDePasse[i] = static_cast<Byte>(i + 1);
  a.MasquerMDP = true;
  a.GenreModifMDP = TMMDP_Utilisateur;
  a.DateModifMDP = 45000.5;
  Source->Authentifiants->Creer(a);
  TypeAuthentifiant vierge = Source->Authentifiants->ContenuParDefaut();
  Source->Authentifiants->Creer(vierge);

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionAuthentifiant(), *Source, u"AUTHENTIFIANT");
  TImageSectionStockee image;
  image.Entete(2, 2);
  image.Canari().Entier(1).Octet(1).Octet(4);
  ImageValeurChiffree(image, a.Login.ValeurChiffree(), TypeLoginChiffre::ModeInitial);
  ImageValeurChiffree(image, a.MotDePasse.ValeurChiffree(), TypeMotDePasseChiffre::ModeInitial);
  for (Integer i = 0; i < cTailleEmpreinteMD5; ++i)
    image.Octet(static_cast<Byte>(i + 1));
  image.Octet(1).Octet(2).Reel(45000.5);
  image.Canari().Entier(2).Octet(0).Octet(0).Entier(0).Entier(0).Entier(0).Entier(0);
  for (Integer i = 0; i < cTailleEmpreinteMD5; ++i)
    image.Octet(0);
  image.Octet(0).Octet(0).Reel(0);
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(
    TransfererSectionStockee(DispositionAuthentifiant(), *Source, DispositionAuthentifiant(), *Cible, u"AUTHENTIFIANT"),
    u"");
  const TypeAuthentifiant* r = Cible->Authentifiants->Contenu(Cible->Authentifiants->NumeroDepuisIdent(1));
  ASSERT_NE(r, nullptr);
  // The ciphered bytes are kept as they are.
  EXPECT_EQ(r->Login.ValeurChiffree(), a.Login.ValeurChiffree());
  EXPECT_TRUE(r->Login.MemeValeurQue(u"JDUPONT"));
  EXPECT_TRUE(r->MotDePasse.MemeValeurQue(u"s3cret"));
  EXPECT_FALSE(r->MotDePasse.MemeValeurQue(u"S3CRET"));
  EXPECT_EQ(std::memcmp(r->MD5MotDePasse, a.MD5MotDePasse, cTailleEmpreinteMD5), 0);
  EXPECT_EQ(r->GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(r->GenreConnexion, GConnex_Academie);
  EXPECT_TRUE(r->MasquerMDP);
  EXPECT_EQ(r->GenreModifMDP, TMMDP_Utilisateur);
  EXPECT_EQ(r->DateModifMDP, 45000.5);
  const TypeAuthentifiant* vide = Cible->Authentifiants->Contenu(Cible->Authentifiants->NumeroDepuisIdent(2));
  ASSERT_NE(vide, nullptr);
  EXPECT_TRUE(vide->MotDePasse.ValeurChiffree().empty());
}

TEST_F(NetTableFenAuthentifiant, AMalformedCipheredValueIsTheArticlesErrorAndNothingElseIsLost)
{
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Octet(0).Octet(0);
  // Three bytes cannot be a ciphered text; the mode 7 is not one either.
  ImageValeurChiffree(image, {0xFF, 0xFE, 0xFD}, 1);
  ImageValeurChiffree(image, {}, 7);
  for (Integer i = 0; i < cTailleEmpreinteMD5; ++i)
    image.Octet(0);
  image.Octet(1).Octet(0).Reel(2.0);
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionAuthentifiant(), *Cible, u"AUTHENTIFIANT");
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  EXPECT_NE(erreurs.find(u"Valeur refusée pour le champ \"Login\""), String::npos) << ChaineVersUtf8(erreurs);
  EXPECT_NE(erreurs.find(u"Valeur refusée pour le champ \"MotDePasse\""), String::npos) << ChaineVersUtf8(erreurs);
  const TypeAuthentifiant* r = Cible->Authentifiants->Contenu(Cible->Authentifiants->NumeroDepuisIdent(1));
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->Login.ValeurChiffree().empty());
  EXPECT_TRUE(r->MasquerMDP);
  EXPECT_EQ(r->DateModifMDP, 2.0);
}

struct TypeCasAuthentifiantAvant22
{
  Byte Produit;
  TypeVersion Version;
  Cardinal Mode;
};

TEST_F(NetTableFenAuthentifiant, OlderFixedFormsAreConvertedTheGradesProductsComparingLoosely)
{
  const TypeCasAuthentifiantAvant22 cas[] = {
    {cProduitFenmor, TypeVersion{21, 5}, ocIgnorerCasse},
    {cProduitORVO, TypeVersion{20}, ocIgnorerCasse},
    {cProduitDalmire, TypeVersion{15}, ocIgnorerCasse | ocIgnorerAccents},
  };
  for (const auto& c : cas)
  {
    // The serialisers of the last case go before its base.
    Crees.clear();
    Cible = CreerPossede<TBaseProfesseursStockesEssai>();
    TNetXi* netXi = Instancier(InstanciateurAuthentifiant(), *Cible, c.Produit, c.Version);
    ASSERT_NE(netXi, nullptr);
    EXPECT_EQ(netXi->ClassName(), u"TNetAuthentifiantAvant22");
    TImageSectionStockee image;
    image.Entete(2, 2).Canari().Entier(1).Octet(0).Octet(0);
    ImageAncienneForme(image, AncienneFormeAuthentifiant<TypeLoginChiffreV1>(u"Élise", 0x51A3C27E));
    ImageAncienneForme(image, AncienneFormeAuthentifiant<TypeMotDePasseChiffreV1>(u"Mdp", 0x0BADF00D));
    image.Octet(1).Octet(1).Reel(3.0);
    // A value never set: all zeros.
    image.Canari().Entier(2).Octet(0).Octet(0);
    ImageAncienneForme(image, TypeLoginChiffreV1{});
    ImageAncienneForme(image, TypeMotDePasseChiffreV1{});
    image.Octet(0).Octet(0).Reel(0);
    EXPECT_EQ(LireSectionStockee(*netXi, image.Octets()), u"");
    const TypeAuthentifiant* r = Cible->Authentifiants->Contenu(Cible->Authentifiants->NumeroDepuisIdent(1));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Login.GetValeurEnClair(), u"Élise");
    EXPECT_EQ(r->MotDePasse.GetValeurEnClair(), u"Mdp");
    EXPECT_EQ(r->Login.ModeComparaison(), c.Mode) << Integer(c.Produit);
    EXPECT_EQ(r->MotDePasse.ModeComparaison(), c.Mode) << Integer(c.Produit);
    for (Byte b : r->MD5MotDePasse)
      EXPECT_EQ(b, 0);
    EXPECT_TRUE(r->MasquerMDP);
    EXPECT_EQ(r->GenreModifMDP, TMMDP_RecuperationORVO);
    const TypeAuthentifiant* vide = Cible->Authentifiants->Contenu(Cible->Authentifiants->NumeroDepuisIdent(2));
    ASSERT_NE(vide, nullptr);
    EXPECT_TRUE(vide->Login.ValeurChiffree().empty());
    EXPECT_TRUE(vide->MotDePasse.ValeurChiffree().empty());
  }
}

TEST_F(NetTableFenAuthentifiant, TheReaderIsChosenByProductAndVersion)
{
  const TypeCasChoixProfStocke cas[] = {
    {cProduitFenmor, TypeVersion{19, 9}, u""},
    {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetAuthentifiantAvant22"},
    {cProduitFenmor, TypeVersion{22}, u"TNetAuthentifiant"},
    {cProduitORVO, TypeVersion{15, 9}, u""},
    {cProduitORVO, TypeVersion{16, 0, 0, 0}, u"TNetAuthentifiantAvant22"},
    {cProduitDalmire, TypeVersion{11}, u""},
    {cProduitDalmire, TypeVersion{21, 9}, u"TNetAuthentifiantAvant22"},
    {cProduitDalmire, TypeVersion{22, 0, 1}, u"TNetAuthentifiant"},
    {cProduitNonAssigne, TypeVersion{3}, u"TNetAuthentifiantAvant22"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ClasseChoisie(InstanciateurAuthentifiant(), c.Produit, c.Version), String(c.Classe))
      << "produit " << Integer(c.Produit);
}
} // namespace
