#include "datamodel/stored/tables/NetTableFen_AutorisationProfesseur.h"

#include "datamodel/resources/ConvertisseurDroitProfDeORVO.h"
#include "datamodel/stored/tables/BaseProfesseursStockes_test.h"
#include "foundation/runtime/DictionnaireExtensions.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/runtime/ThreadPrincipal.h"

namespace {
class TConversionProfilsStockesEssai : public TObjetInterfacable, public virtual IConversionDroitProfDeORVO
{
  XI_DECLARER_CLASSE(TConversionProfilsStockesEssai, TObjetInterfacable)

  TConversionProfilsStockesEssai() : TObjetInterfacable(true) {}
  TBytes DroitsParDefaut(TypeOrigineCreationAutorisationProfesseur AOrigine) override
  {
    return TBytes{static_cast<Byte>(0xA0 + AOrigine), 0x01};
  }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IConversionDroitProfDeORVO>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

class NetTableFenAutorisationProfesseur : public TProfesseursStockesEssai
{
protected:
  void SetUp() override
  {
    DefinirThreadPrincipal();
    TSingletonDictionnaireExtensions::AjouterExtension(IConversionDroitProfDeORVO::IID,
                                                       Intf<IInterface>(::Creer<TConversionProfilsStockesEssai>()));
    TProfesseursStockesEssai::SetUp();
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IConversionDroitProfDeORVO::IID); }

  // The bytes of a rights record of ATaille bytes, zero but at the given
  // offsets.
  static void ImageDroits(TImageSectionStockee& AImage, Integer ATaille,
                          std::initializer_list<std::pair<Integer, Byte>> AOctets)
  {
    std::vector<Byte> octets(static_cast<std::size_t>(ATaille), 0);
    for (const auto& [offset, valeur] : AOctets)
      octets[static_cast<std::size_t>(offset)] = valeur;
    for (Byte b : octets)
      AImage.Octet(b);
  }

  const TypeAutorisationProfesseur* Profil(TBaseProfesseursEssai& ABase, Cardinal AIdent)
  {
    return ABase.Autorisations->Contenu(ABase.Autorisations->NumeroDepuisIdent(AIdent));
  }
};

TEST_F(NetTableFenAutorisationProfesseur, RightsRecordsAreStoredFieldByFieldAsDeclared)
{
  TypeAutorisationProfesseur a{};
  a.Libelle = u"P";
  a.AutQuorvel.AccesHistorique = true;
  a.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint = 5000;
  a.AutModeEnseignant.AccesVacances = true;
  a.AutInternet.AutAbsence.NbSemainesApres = 2;
  a.AutInternet.AutStage.PublipostageAbsence = true;
  a.AutOrvo = {1, 2, 3};
  a.DeconnexionAuto = true;
  a.DelaiDeconnexion = 1800;
  a.OngletsPublies = TypeGenresOngletInternet{Onglet_Accueil, Onglet_Saisie_CarnetCorrespondance};
  Source->Autorisations->Creer(a);

  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Entier(0).Texte(u"P");
  ImageDroits(image, 15, {{3, 1}});
  ImageDroits(image, 132, {{66, 0x88}, {67, 0x13}, {131, 1}});
  ImageDroits(image, 132, {{30, 2}, {126, 1}});
  image.Entier(3).Octet(1).Octet(2).Octet(3).Octet(1).Entier(1800);
  ImageDroits(image, 10, {{0, 0x80}, {9, 0x40}});
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionAutorisationProfesseur(), *Source,
                                                            u"AUTORISATIONPROFESSEUR");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionAutorisationProfesseur(), *Source, DispositionAutorisationProfesseur(),
                                     *Cible, u"AUTORISATIONPROFESSEUR"),
            u"");
  const TypeAutorisationProfesseur* r = Profil(*Cible, 1);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Libelle, u"P");
  EXPECT_TRUE(r->AutQuorvel.AccesHistorique);
  EXPECT_FALSE(r->AutQuorvel.SaisieNotes);
  EXPECT_EQ(r->AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint, 5000);
  EXPECT_TRUE(r->AutModeEnseignant.AccesVacances);
  EXPECT_EQ(r->AutInternet.AutAbsence.NbSemainesApres, 2u);
  EXPECT_TRUE(r->AutInternet.AutStage.PublipostageAbsence);
  EXPECT_FALSE(r->AutInternet.AccesVacances);
  EXPECT_EQ(r->AutOrvo, (TBytes{1, 2, 3}));
  EXPECT_TRUE(r->DeconnexionAuto);
  EXPECT_EQ(r->DelaiDeconnexion, 1800u);
  EXPECT_EQ(r->OngletsPublies, a.OngletsPublies);
}

TEST_F(NetTableFenAutorisationProfesseur, TheOriginIsReadFromTheLowByteOfItsStoredWord)
{
  TImageSectionStockee image;
  image.Entete(2, 2);
  for (const auto& [ident, origine] : {std::pair<Cardinal, Cardinal>{1, 0x102}, {2, 7}})
  {
    image.Canari().Entier(ident).Entier(origine).Texte(ident == 1 ? u"A" : u"B");
    ImageDroits(image, 15 + 132 + 132, {});
    image.Entier(0).Octet(0).Entier(0);
    ImageDroits(image, 10, {});
  }
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionAutorisationProfesseur(), *Cible,
                                                           u"AUTORISATIONPROFESSEUR");
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  ASSERT_NE(Profil(*Cible, 1), nullptr);
  EXPECT_EQ(Profil(*Cible, 1)->OrigineCreation, OCAPr_Pre_Profil2);
  // Beyond the origins: the article's error, the user's origin.
  EXPECT_NE(erreurs.find(u"OrigineCreation"), String::npos) << ChaineVersUtf8(erreurs);
  ASSERT_NE(Profil(*Cible, 2), nullptr);
  EXPECT_EQ(Profil(*Cible, 2)->OrigineCreation, OCAPr_Utilisateur);
}

TEST_F(NetTableFenAutorisationProfesseur, ANewBaseGetsBothPredefinedProfilesWithTheirRights)
{
  Instancier(InstanciateurAutorisationProfesseur(), *Cible, cProduitFenmor, TypeVersion{22, 1});
  Cible->CreerArticlesInitiaux(&TXiAutorisationProfesseur::InfoClasse, false);
  ASSERT_EQ(Cible->Autorisations->NbArticles(), 2);
  TypeAutorisationProfesseur p1, p2;
  ASSERT_TRUE(Cible->Autorisations->ChercherArticle(Cible->Autorisations->ProfilDOrigine(OCAPr_Pre_Profil1), p1));
  ASSERT_TRUE(Cible->Autorisations->ChercherArticle(Cible->Autorisations->ProfilDOrigine(OCAPr_Pre_Profil2), p2));
  EXPECT_EQ(p1.Libelle, u"Profil 1");
  EXPECT_EQ(p2.Libelle, u"Profil 2");
  EXPECT_EQ(p1.AutOrvo, (TBytes{0xA1, 0x01}));
  EXPECT_EQ(p2.AutOrvo, (TBytes{0xA2, 0x01}));
  // Where the two profiles differ, and rights a new user profile has that
  // neither predefined one has.
  const std::pair<const char*, std::pair<Boolean, Boolean>> droits[] = {
    {"AutQuorvel.AccesHistorique", {p1.AutQuorvel.AccesHistorique, p2.AutQuorvel.AccesHistorique}},
    {"AutQuorvel.AutProfPrincipal.SaisieOrientation",
     {p1.AutQuorvel.AutProfPrincipal.SaisieOrientation, p2.AutQuorvel.AutProfPrincipal.SaisieOrientation}},
    {"AutModeEnseignant.MasquerAppreciation",
     {p1.AutModeEnseignant.MasquerAppreciation, p2.AutModeEnseignant.MasquerAppreciation}},
    {"AutModeEnseignant.AccesServiceAutreProfs",
     {p1.AutModeEnseignant.AccesServiceAutreProfs, p2.AutModeEnseignant.AccesServiceAutreProfs}},
    {"AutModeEnseignant.AutAbsence.SaisieDefautCDC",
     {p1.AutModeEnseignant.AutAbsence.SaisieDefautCDC, p2.AutModeEnseignant.AutAbsence.SaisieDefautCDC}},
    {"AutModeEnseignant.AccesPhotoEleve", {p1.AutModeEnseignant.AccesPhotoEleve, p2.AutModeEnseignant.AccesPhotoEleve}},
    {"AutModeEnseignant.AutCahierDeTexte.JoindreDocument",
     {p1.AutModeEnseignant.AutCahierDeTexte.JoindreDocument, p2.AutModeEnseignant.AutCahierDeTexte.JoindreDocument}},
    {"AutInternet.AccesVacances", {p1.AutInternet.AccesVacances, p2.AutInternet.AccesVacances}},
    {"AutInternet.AutProfPrincipal.SaisieAppGenerale",
     {p1.AutInternet.AutProfPrincipal.SaisieAppGenerale, p2.AutInternet.AutProfPrincipal.SaisieAppGenerale}},
    {"AutInternet.AutCompetence.SaisirPilierPerso",
     {p1.AutInternet.AutCompetence.SaisirPilierPerso, p2.AutInternet.AutCompetence.SaisirPilierPerso}},
  };
  const std::pair<Boolean, Boolean> attendus[] = {{true, true},  {false, true}, {true, false},  {false, true},
                                                  {false, true}, {false, true}, {false, false}, {true, true},
                                                  {false, true}, {true, true}};
  for (std::size_t i = 0; i < std::size(droits); ++i)
    EXPECT_EQ(droits[i].second, attendus[i]) << droits[i].first;
  EXPECT_EQ(p1.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint, 5000);
  EXPECT_EQ(p2.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint, 0);
  EXPECT_TRUE(p1.DeconnexionAuto);
  EXPECT_EQ(p1.DelaiDeconnexion, 1800u);

  // Made once.
  Cible->CreerArticlesInitiaux(&TXiAutorisationProfesseur::InfoClasse, false);
  EXPECT_EQ(Cible->Autorisations->NbArticles(), 2);
}

TEST_F(NetTableFenAutorisationProfesseur, AUsersProfileOfThatNameBecomesPredefinedUnlessTheBaseIsOnlyLookedUp)
{
  TypeAutorisationProfesseur a{};
  a.Libelle = u"Profil 1";
  a.AutQuorvel.AccesOrientation = true;
  const Cardinal n = Cible->Autorisations->Creer(a);
  Instancier(InstanciateurAutorisationProfesseur(), *Cible, cProduitFenmor, TypeVersion{22, 1});

  Cible->CreerArticlesInitiaux(&TXiAutorisationProfesseur::InfoClasse, true);
  EXPECT_EQ(Cible->Autorisations->NbArticles(), 1);
  EXPECT_EQ(Cible->Autorisations->ProfilPredefini1(), 0u);

  Cible->CreerArticlesInitiaux(&TXiAutorisationProfesseur::InfoClasse, false);
  EXPECT_EQ(Cible->Autorisations->ProfilPredefini1(), n);
  TypeAutorisationProfesseur r;
  ASSERT_TRUE(Cible->Autorisations->ChercherArticle(n, r));
  // Its own rights stay.
  EXPECT_TRUE(r.AutQuorvel.AccesOrientation);
  EXPECT_FALSE(r.AutQuorvel.SaisieNotes);
  EXPECT_TRUE(r.AutOrvo.empty());
  EXPECT_NE(Cible->Autorisations->ProfilDOrigine(OCAPr_Pre_Profil2), 0u);
  EXPECT_EQ(Cible->Autorisations->NbArticles(), 2);
}

TEST_F(NetTableFenAutorisationProfesseur, RightsOfThisProductWrittenBefore22_0_1_1AreConverted)
{
  TypeDroitsFonctionnelsORVO droits;
  droits.RemplirParDefaut(OCAPr_Pre_Profil1);
  droits.FDFTransversaux.Inclure(182);
  droits.FDFTransversaux.Exclure(89);
  const TBytes anciens = droits.VersFormatMemoire(GA_Modif);
  TypeDroitsFonctionnelsORVO avant;
  avant.DepuisFormatMemoire(GA_Modif, anciens);
  ASSERT_TRUE(avant.FDFTransversaux.Contient(182));
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Entier(0).Texte(u"A");
  ImageDroits(image, 15 + 132 + 132, {});
  image.Entier(static_cast<Cardinal>(anciens.size()));
  for (Byte b : anciens)
    image.Octet(b);
  image.Octet(0).Entier(0);
  ImageDroits(image, 10, {});
  TNetXi* netXi = Instancier(InstanciateurAutorisationProfesseur(), *Cible, cProduitFenmor, TypeVersion{22, 0, 1});
  ASSERT_NE(netXi, nullptr);
  EXPECT_EQ(LireSectionStockee(*netXi, image.Octets()), u"");
  ASSERT_NE(Profil(*Cible, 1), nullptr);
  EXPECT_EQ(Profil(*Cible, 1)->AutOrvo, ConvertirDroitsProfilStockes(TypeVersion{22, 0, 1, 1}, anciens));
  TypeDroitsFonctionnelsORVO relus;
  relus.DepuisFormatMemoire(GA_Modif, Profil(*Cible, 1)->AutOrvo);
  EXPECT_FALSE(relus.FDFTransversaux.Contient(182));
}

TEST_F(NetTableFenAutorisationProfesseur, TheReaderIsChosenByProductAndVersion)
{
  const TypeCasChoixProfStocke cas[] = {
    {cProduitFenmor, TypeVersion{19}, u""},
    {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"indisponible"},
    {cProduitFenmor, TypeVersion{22, 0, 1, 0}, u"TNetAutorisationProfesseurFENAvant22_0_1_1"},
    {cProduitFenmor, TypeVersion{22}, u"TNetAutorisationProfesseurFENAvant22_0_1_1"},
    {cProduitFenmor, TypeVersion{21, 9}, u"indisponible"},
    {cProduitFenmor, TypeVersion{22, 0, 1, 1}, u"TNetAutorisationProfesseur"},
    {cProduitORVO, TypeVersion{15}, u""},
    {cProduitORVO, TypeVersion{16, 0, 2, 3}, u"indisponible"},
    {cProduitDalmire, TypeVersion{10}, u"indisponible"},
    {cProduitDalmire, TypeVersion{23}, u"TNetAutorisationProfesseur"},
    {cProduitNonAssigne, TypeVersion{22, 1}, u"TNetAutorisationProfesseur"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ClasseChoisie(InstanciateurAutorisationProfesseur(), c.Produit, c.Version), String(c.Classe))
      << "produit " << Integer(c.Produit);
}
} // namespace
