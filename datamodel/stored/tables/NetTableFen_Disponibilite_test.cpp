#include "datamodel/stored/tables/NetTableFen_Disponibilite.h"

#include "datamodel/stored/tables/TablesDiversesStockees_test.h"

namespace {
class NetTableFenDisponibilite : public TDiversStockesEssai
{
protected:
  void SetUp() override
  {
    TDiversStockesEssai::SetUp();
    EcoleSource = CreerPossede<TBaseEcoleDiversStockesEssai>();
    EcoleCible = CreerPossede<TBaseEcoleDiversStockesEssai>();
    Martin = EcoleSource->CreerProfesseur(u"Martin");
    Durand = EcoleSource->CreerProfesseur(u"Durand");
    S101 = EcoleSource->CreerSalle(u"S101");
    S102 = EcoleSource->CreerSalle(u"S102");
    RecopierDiversStockesAvecIdents<TypeProfesseur>(EcoleSource->Professeurs, EcoleCible->Professeurs,
                                                    {Martin, Durand});
    RecopierDiversStockesAvecIdents<TypeSalle>(EcoleSource->Salles, EcoleCible->Salles, {S101, S102});
  }

  Possede<TBaseEcoleDiversStockesEssai> EcoleSource;
  Possede<TBaseEcoleDiversStockesEssai> EcoleCible;
  Cardinal Martin = 0;
  Cardinal Durand = 0;
  Cardinal S101 = 0;
  Cardinal S102 = 0;
};

TEST_F(NetTableFenDisponibilite, TheOwnerIsTranslatedThroughTheTableOfItsKind)
{
  const TypeDomaine semaines = TBaseEcoleEssai::Semaines(3, 10);
  TypeDisponibilite d;
  d.GenreArticle = GA_Professeur;
  d.NumeroArticle = Martin;
  d.PlaceDebut = 4;
  d.PlaceFin = 7;
  d.GenreDisponibilite = GD_IndisponibiliteDure;
  d.DomaineDisponibilite = semaines;
  AjouterDiversStockeIdent(EcoleSource->Disponibilites, d, 1);
  d.GenreArticle = GA_Salle;
  d.NumeroArticle = S102;
  d.GenreDisponibilite = GD_Priorite2;
  AjouterDiversStockeIdent(EcoleSource->Disponibilites, d, 2);

  const Cardinal martin = EcoleSource->Professeurs->IdentDepuisNumero(Martin);
  const Cardinal s102 = EcoleSource->Salles->IdentDepuisNumero(S102);
  {
    Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionDisponibilite(), *EcoleSource,
                                                              u"DISPONIBILITE");
    TImageSectionStockee image;
    image.Entete(2, 2);
    image.Canari().Entier(1).Octet(GA_Professeur).Entier(martin).Entier(4).Entier(7).Octet(GD_IndisponibiliteDure);
    image.Entier64(static_cast<Int64>(semaines.Valeur()));
    image.Canari().Entier(2).Octet(GA_Salle).Entier(s102).Entier(4).Entier(7).Octet(GD_Priorite2);
    image.Entier64(static_cast<Int64>(semaines.Valeur()));
    EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());
  }
  EXPECT_EQ(TransfererSectionStockee(DispositionDisponibilite(), *EcoleSource, DispositionDisponibilite(), *EcoleCible,
                                     u"DISPONIBILITE"),
            u"");
  const auto p = LireDiversStockeIdent<TypeDisponibilite>(EcoleCible->Disponibilites, 1);
  EXPECT_EQ(p.NumeroArticle, EcoleCible->Professeurs->NumeroDepuisIdent(martin));
  EXPECT_NE(p.NumeroArticle, Martin);
  EXPECT_EQ(p.GenreDisponibilite, GD_IndisponibiliteDure);
  EXPECT_EQ(p.DomaineDisponibilite, semaines);
  const auto s = LireDiversStockeIdent<TypeDisponibilite>(EcoleCible->Disponibilites, 2);
  EXPECT_EQ(s.GenreArticle, GA_Salle);
  EXPECT_EQ(s.NumeroArticle, EcoleCible->Salles->NumeroDepuisIdent(s102));
  EXPECT_NE(s.NumeroArticle, S102);
}

TEST_F(NetTableFenDisponibilite, AKindBeyondCoursesHasNoOwnerAndIsReported)
{
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionDisponibilite(), *EcoleCible, u"DISPONIBILITE");
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Octet(4).Entier(7).Entier(0).Entier(1).Octet(GD_Voeu).Entier64(2);
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  EXPECT_NE(erreurs.find(u"ArticleDispo référencé inexistant"), String::npos) << ChaineVersUtf8(erreurs);
  EXPECT_EQ(LireDiversStockeIdent<TypeDisponibilite>(EcoleCible->Disponibilites, 1).NumeroArticle, 0u);

  VerifierChoix(InstanciateurDisponibilite(), *EcoleCible,
                {
                  {cProduitORVO, TypeVersion{10}, u"TNetDisponibilite"},
                  {cProduitDalmire, TypeVersion{19}, u""},
                  {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetDisponibilite"},
                });
}
} // namespace
