#include "datamodel/stored/tables/NetTableFen_Service.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
// One stored service, as the test writes it by hand.
struct TypeServiceImageStockee
{
  Cardinal Ident = 0;
  Boolean EstService = true;
  Cardinal IdentServicePere = 0;
  Cardinal IdentMatiere = 0;
  Cardinal IdentProfesseur = 0;
  Cardinal IdentClasse = 0;
  Cardinal IdentGroupe = 0;
  Boolean EstEnCoEnseignement = false;
  Boolean EstIssuDeCoEnseignement = false;
};

class NetTableFenService : public TEcoleStockeeEssai
{
protected:
  void SetUp() override
  {
    TEcoleStockeeEssai::SetUp();
    Maths = Cible->CreerMatiere(u"Maths");
    Physique = Cible->CreerMatiere(u"Physique");
    TypeSousMatiere s{0, u"Maths", Physique};
    SousMathsMemeLibelle = Cible->SousMatieres->Creer(s);
    s.Libelle = u"MATHS";
    SousMathsCasse = Cible->SousMatieres->Creer(s);
    Professeur = Cible->CreerProfesseur(u"Morel");
    Classe = Cible->CreerClasse(u"5C");
    Groupe = Cible->CreerGroupe(u"Option");
  }

  Cardinal IdentCible(TXiClientServeur_* ATable, Cardinal ANumero) { return ATable->IdentDepuisNumero(ANumero); }

  // Fields 1 to 30 (without field 29 in the grades product's older layout).
  static void Ajouter(TImageSectionStockee& AImage, const TypeServiceImageStockee& AService, Boolean AAvecIssu)
  {
    AImage.Canari().Entier(AService.Ident).Octet(AService.EstService);
    // Fields 3 to 15: the display options alternate, then not customised.
    for (Integer i = 0; i < 12; ++i)
      AImage.Octet(i % 2);
    AImage.Octet(0).Entier(AService.IdentServicePere).Entier(0).Entier(0).Entier(AService.IdentMatiere);
    AImage.Entier(AService.IdentProfesseur).Entier(AService.IdentClasse).Entier(AService.IdentGroupe).Entier(0);
    AImage.Entier(2).Entier(3).Entier(4).Entier(90).Octet(AService.EstEnCoEnseignement);
    if (AAvecIssu)
      AImage.Octet(AService.EstIssuDeCoEnseignement);
    AImage.Octet(1);
  }

  TypeService LireService(Cardinal AIdent)
  {
    TypeService s;
    const Cardinal n = Cible->Services->NumeroDepuisIdent(AIdent);
    EXPECT_NE(n, 0u) << AIdent;
    if (n != 0)
      Cible->Services->LireArticle(n, s);
    return s;
  }

  Cardinal Maths = 0;
  Cardinal Physique = 0;
  Cardinal SousMathsMemeLibelle = 0;
  Cardinal SousMathsCasse = 0;
  Cardinal Professeur = 0;
  Cardinal Classe = 0;
  Cardinal Groupe = 0;
};

TEST_F(NetTableFenService, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  const Cardinal maths = Ecole.Maths;
  const Cardinal classe = Ecole.Classe6A;
  TypeService s = Source->Services->ContenuParDefaut();
  s.GenreService = GS_Matiere;
  for (Boolean TypeService::*b :
       {&TypeService::AfficherSousMatiere, &TypeService::AfficherProfResponsable,
        &TypeService::AfficherToutProfSurLigneResponsable, &TypeService::AfficherMatiereSousService,
        &TypeService::AfficherMoyenneRegroupement, &TypeService::Facultatif})
    s.*b = true;
  for (Boolean TypeService::*b :
       {&TypeService::AfficherSurMatiere, &TypeService::AfficherMoyenneSousMatiere,
        &TypeService::AfficherProfSousMatiere, &TypeService::AfficherMatiereProfSurMemeLigne,
        &TypeService::AvecMoyenneMatiere, &TypeService::AppreciationParSousService, &TypeService::EstPersonnalise})
    s.*b = false;
  s.Visible = false;
  s.NumeroMatiere = maths;
  s.NumeroProfesseur = Ecole.Martin;
  s.NumeroClasse = classe;
  s.OrdreRegroupement = 2;
  s.OrdreDansRegroupement = 3;
  s.OrdreDansReleve = 4;
  s.VolumeHoraire = 90;
  s.EstEnCoEnseignement = true;
  s.EstIssuDeCoEnseignement = true;
  s.VisibleDansReleve = true;
  Source->Services->Creer(s);
  GarderSeulement(Source->Services, {Source->Services->NumeroDepuisIdent(s.Ident)});

  TImageSectionStockee image;
  image.Entete(Source->Services->DernierIdent(), 1);
  TypeServiceImageStockee stocke{s.Ident,
                                 true,
                                 0,
                                 Source->Matieres->IdentDepuisNumero(maths),
                                 Source->Professeurs->IdentDepuisNumero(Ecole.Martin),
                                 Source->Classes->IdentDepuisNumero(classe),
                                 0,
                                 true,
                                 true};
  Ajouter(image, stocke, true);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionService(), *Source, u"SERVICE");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  // The same school built again holds the targets under the same idents.
  TEcoleEssai autre;
  GarderSeulement(autre.B->Services, {});
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionService(), *autre.B, u"SERVICE");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const TypeService* trouve = autre.B->Services->Contenu(autre.B->Services->NumeroDepuisIdent(s.Ident));
  ASSERT_NE(trouve, nullptr);
  const TypeService r = *trouve;
  EXPECT_EQ(r.GenreService, GS_Matiere);
  EXPECT_TRUE(r.AfficherSousMatiere);
  EXPECT_FALSE(r.AfficherSurMatiere);
  EXPECT_TRUE(r.Facultatif);
  // Never stored, always True once read.
  EXPECT_TRUE(r.Visible);
  EXPECT_EQ(r.NumeroMatiere, Homologue(Source->Matieres, autre.B->Matieres, maths));
  EXPECT_EQ(r.NumeroClasse, Homologue(Source->Classes, autre.B->Classes, classe));
  EXPECT_EQ(r.NumeroGroupe, 0u);
  EXPECT_EQ(r.VolumeHoraire, 90u);
  EXPECT_TRUE(r.EstIssuDeCoEnseignement);
}

TEST_F(NetTableFenService, AServiceNeedsAClassOrAGroupAndASubServiceASubSubject)
{
  const Cardinal classe = IdentCible(Cible->Classes, Classe);
  const Cardinal groupe = IdentCible(Cible->Groupes, Groupe);
  const Cardinal maths = IdentCible(Cible->Matieres, Maths);
  const Cardinal prof = IdentCible(Cible->Professeurs, Professeur);
  // A subject whose ident no sub-subject has.
  Cardinal seuleMatiere = maths;
  for (Integer n = 0; Cible->SousMatieres->NumeroDepuisIdent(seuleMatiere) != 0; ++n)
    seuleMatiere = IdentCible(Cible->Matieres, Cible->CreerMatiere(u"Option " + IntToStr(n)));
  struct TypeCasServiceStocke
  {
    TypeServiceImageStockee Service;
    std::vector<const char16_t*> Erreurs;
  };
  const TypeCasServiceStocke cas[] = {
    {{700, true, 0, maths, prof, classe, 0}, {}},
    {{701, true, 0, maths, prof, 0, groupe}, {}},
    {{702, true, 0, maths, prof, 0, 0}, {u"TXiClasse - IDENT = 0", u"TXiGroupe - IDENT = 0"}},
    // A subject's ident where a sub-subject's is expected.
    {{703, false, 0, seuleMatiere, prof, classe, 0}, {u"TXiSousMatiere - IDENT = "}}};
  for (const TypeCasServiceStocke& c : cas)
  {
    SCOPED_TRACE(c.Service.Ident);
    TImageSectionStockee image;
    image.Entete(c.Service.Ident, 1);
    Ajouter(image, c.Service, true);
    Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionService(), *Cible, u"SERVICE");
    const String erreurs = LireSectionStockee(*lecture, image.Octets());
    if (c.Erreurs.empty())
    {
      EXPECT_EQ(erreurs, u"");
      EXPECT_EQ(LireService(c.Service.Ident).NumeroMatiere, Maths);
    }
    for (const char16_t* attendu : c.Erreurs)
      EXPECT_NE(erreurs.find(attendu), String::npos) << ChaineVersUtf8(attendu) << "\n" << ChaineVersUtf8(erreurs);
  }
}

TEST_F(NetTableFenService, TheGradesProductBefore20FindsCoTeachingFromTheFathersSubjectLabel)
{
  VerifierChoix(InstanciateurService(), {{cProduitDalmire, TypeVersion{19, 9}, u"TNetServiceDlmAvantFenmor"},
                                         {cProduitDalmire, TypeVersion{20}, u"TNetService"},
                                         {cProduitFenmor, TypeVersion{1}, u"TNetService"},
                                         {cProduitORVO, TypeVersion{15}, u"TNetService"}});

  const Cardinal classe = IdentCible(Cible->Classes, Classe);
  const Cardinal prof = IdentCible(Cible->Professeurs, Professeur);
  const Cardinal maths = IdentCible(Cible->Matieres, Maths);
  TNetXi* netXi = Instancier(InstanciateurService(), *Cible, cProduitDalmire, TypeVersion{19, 5});
  ASSERT_NE(netXi, nullptr);
  const Cardinal groupe = IdentCible(Cible->Groupes, Groupe);
  const Cardinal sousMaths = IdentCible(Cible->SousMatieres, SousMathsMemeLibelle);
  TImageSectionStockee image;
  image.Entete(804, 5);
  // Two fathers of subject "Maths", co-taught or not, and sub-services
  // whose sub-subject bears the label "Maths" or "MATHS".
  Ajouter(image, {800, true, 0, maths, prof, classe, 0, true}, false);
  Ajouter(image, {801, true, 0, maths, prof, 0, groupe, false}, false);
  Ajouter(image, {802, false, 800, sousMaths, prof, classe, 0}, false);
  Ajouter(image, {803, false, 800, IdentCible(Cible->SousMatieres, SousMathsCasse), prof, classe, 0}, false);
  Ajouter(image, {804, false, 801, sousMaths, prof, 0, groupe}, false);
  EXPECT_EQ(LireSectionStockee(*netXi, image.Octets()), u"");
  EXPECT_FALSE(LireService(800).EstIssuDeCoEnseignement);
  EXPECT_TRUE(LireService(802).EstIssuDeCoEnseignement);
  EXPECT_FALSE(LireService(803).EstIssuDeCoEnseignement);
  EXPECT_FALSE(LireService(804).EstIssuDeCoEnseignement);
  EXPECT_TRUE(LireService(802).Visible);
}
} // namespace
