#include "datamodel/stored/tables/NetTableFen_Cours.h"

#include "datamodel/parameters/OptionsFenmor.h"
#include "datamodel/parameters/ParametresAnnee.h"
#include "datamodel/parameters/ParametresGrille.h"
#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
// Told of the presidents of council courses, as the presidents' converter
// is.
class TPresidentsCoursEssai : public TObjetInterfacable, public virtual IPresidentsCoursConseil
{
  XI_DECLARER_CLASSE(TPresidentsCoursEssai, TObjetInterfacable)

public:
  TPresidentsCoursEssai() : TObjetInterfacable(false) {}

  void EnregistrerPresidentCours(Cardinal AIdentPresident, Cardinal AIdentCours) override
  {
    Presidents.emplace_back(AIdentPresident, AIdentCours);
  }

  std::vector<std::pair<Cardinal, Cardinal>> Presidents;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IPresidentsCoursConseil>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

class NetTableFenCours : public TEcoleStockeeEssai
{
protected:
  // The serialisers go before the converters they were given.
  void TearDown() override { Crees.clear(); }

  // The stored record of the current layout, field by field.
  struct TypeImageCours
  {
    Cardinal Ident = 0;
    Cardinal IdentORVO = 0;
    Byte Statut = 0;
    Byte ChoixSemaine = 0;
    TypeDomaine Domaines[4];
    Cardinal Place = 0;
    Cardinal Duree = 0;
    Cardinal IdentLibelle = 0;
    Byte Enumerations[6] = {};
    Cardinal Identifiant = 0;
    Byte Modalite = 0;
    Byte InterClasse = 0;
    Word Infos = 0;
    Double Modif = 0;
    Byte Fractionnable = 0;
    Cardinal References[6] = {};
    Byte Fin[8] = {};
  };

  static void AjouterImageCours(TImageSectionStockee& AImage, const TypeImageCours& A, Boolean ACanari = true)
  {
    if (ACanari)
      AImage.Canari();
    AImage.Entier(A.Ident).Entier(A.IdentORVO).Octet(A.Statut).Octet(A.ChoixSemaine);
    for (const TypeDomaine& d : A.Domaines)
      AImage.Entier64(static_cast<Int64>(d.Valeur()));
    AImage.Entier(A.Place).Entier(A.Duree).Entier(A.IdentLibelle);
    for (Byte e : A.Enumerations)
      AImage.Octet(e);
    AImage.Entier(A.Identifiant).Octet(A.Modalite).Octet(A.InterClasse).Mot(A.Infos).Reel(A.Modif);
    AImage.Octet(A.Fractionnable);
    for (Cardinal r : A.References)
      AImage.Entier(r);
    for (Byte b : A.Fin)
      AImage.Octet(b);
  }

  // The rows a course of Source refers to, with their idents, in Cible.
  TypeImageCours ImageCoursSimple(Cardinal AIdent, Byte AParente, Cardinal AIdentifiant)
  {
    TypeImageCours c;
    c.Ident = AIdent;
    c.Duree = 1;
    c.Enumerations[5] = AParente;
    c.Identifiant = AIdentifiant;
    c.References[0] = Source->Matieres->IdentDepuisNumero(Ecole.Maths);
    c.References[2] = Cible->Ponderations->IdentDepuisNumero(Cible->Ponderations->PonderationParDefaut());
    c.References[3] = Cible->Alternances->IdentDepuisNumero(Cible->Alternances->AlternanceVide());
    c.References[4] = Cible->Modalites->IdentDepuisNumero(Cible->Modalites->ModaliteParDefaut());
    return c;
  }

  TypeCours LireCours(TBaseEcoleEssai* ABase, Cardinal AIdent)
  {
    TypeCours c;
    const Cardinal n = ABase->Cours->NumeroDepuisIdent(AIdent);
    EXPECT_NE(n, 0u) << AIdent;
    if (n != 0)
      ABase->Cours->LireArticle(n, c);
    return c;
  }

  // The base's year: from 1 September 2025, weeks 1 to 44.
  static TParametresAnnee* AjouterAnnee(TBaseXi* ABase)
  {
    auto* grille = Creer<TParametresGrille>();
    ABase->AjouterParametresBase(grille);
    auto* annee = Creer<TParametresAnnee>(grille);
    ABase->AjouterParametresBase(annee);
    annee->ModifierPremiereEtDerniereDate(cPremiereDateEssai, cDerniereDateEssai, true);
    return annee;
  }

  TDictionnaireConvertisseurs Convertisseurs;
};

TEST_F(NetTableFenCours, CurrentLayoutIsItsImageAndReadsBackIntoABaseHoldingTheTargets)
{
  TypeCours c = Source->Cours->ContenuParDefaut();
  c.IdentOrvo = 77;
  c.StatutCours = TypeStatutCours::EnseignementRemplacement;
  c.ChoixSemaine = {TypeSemaineFrequence::S2};
  c.DomaineCours = TBaseEcoleEssai::Semaines(3, 5);
  c.DomainePotentiel = TBaseEcoleEssai::Semaines(1, 10);
  c.DomaineAppel = TBaseEcoleEssai::Semaines(4, 4);
  c.Place = 12;
  c.Duree = 3;
  c.NumeroLibelle = Source->Libelles->LibelleDOrigine(OCLC_Pre_TD);
  c.Etat = TypeEtatCours::Impose;
  c.Periode = SemaineQ;
  c.RaisonEchec = TypeRaisonEchec::PasDePlace;
  c.ModeRepartition = TypeModeRepartition::Alterne;
  c.ModeRepartitionReel = TypeModeRepartition::SimpleQ;
  c.IdentifiantCours = 40;
  c.ModaliteDElection = TypeModaliteDElection::Facultative;
  c.AvecInterClasse = true;
  c.InfosCours.Inclure(0);
  c.InfosCours.Inclure(9);
  c.DerniereModif = 45000.25;
  c.Fractionnable = true;
  c.NumeroMatiere = Ecole.Latin;
  c.NumeroSite = Source->Sites->SitePrincipal();
  c.NumeroAlternance = Source->Alternances->AlternanceDOrigine(OCA_Pre_Q1);
  c.CoursFilsVolatiles = true;
  c.StatusExportationDalmire = SDL_NonExporte;
  c.StatutExportationSTSWEB = SESTS_ManuelNonExporter;
  c.CoEnseignement = true;
  c.ImpressionMonoBloc = {TISC_Groupes};
  c.ImpressionSeancesProfs = TISP_Groupes;
  c.VerrouJaune = true;
  // Never stored.
  c.Familles.Inclure(2);
  c.ValeurTri1 = 5;
  const Cardinal numero = Source->Cours->Creer(c);
  GarderSeulement(Source->Cours, {numero});
  Reporter<TypeMatiere>(Source->Matieres, Cible->Matieres, {Ecole.Latin});
  ASSERT_NE(Homologue(Source->Matieres, Cible->Matieres, Ecole.Latin), Ecole.Latin);

  TypeImageCours attendu;
  attendu.Ident = c.Ident;
  attendu.IdentORVO = 77;
  attendu.Statut = 2;
  attendu.ChoixSemaine = 2;
  attendu.Domaines[0] = c.DomaineCours;
  attendu.Domaines[1] = c.DomainePotentiel;
  attendu.Domaines[2] = c.DomaineAppel;
  attendu.Place = 12;
  attendu.Duree = 3;
  attendu.IdentLibelle = Source->Libelles->IdentDepuisNumero(c.NumeroLibelle);
  const Byte enumerations[] = {1, 3, 2, 2, 3, 0};
  std::copy(std::begin(enumerations), std::end(enumerations), attendu.Enumerations);
  attendu.Identifiant = 40;
  attendu.Modalite = 3;
  attendu.InterClasse = 1;
  attendu.Infos = 0x0201;
  attendu.Modif = 45000.25;
  attendu.Fractionnable = 1;
  attendu.References[0] = Source->Matieres->IdentDepuisNumero(Ecole.Latin);
  attendu.References[1] = Source->Sites->IdentDepuisNumero(c.NumeroSite);
  attendu.References[2] = Source->Ponderations->IdentDepuisNumero(c.NumeroPonderation);
  attendu.References[3] = Source->Alternances->IdentDepuisNumero(c.NumeroAlternance);
  attendu.References[4] = Source->Modalites->IdentDepuisNumero(c.NumeroModalite);
  const Byte fin[] = {1, 2, 1, 1, 0, 2, 3, 1};
  std::copy(std::begin(fin), std::end(fin), attendu.Fin);
  TImageSectionStockee image;
  image.Entete(Source->Cours->DernierIdent(), 1);
  AjouterImageCours(image, attendu);
  {
    Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionCours(), *Source, u"COURS");
    EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());
  }

  EXPECT_EQ(TransfererSectionStockee(DispositionCours(), *Source, DispositionCours(), *Cible, u"COURS"), u"");
  ASSERT_EQ(Cible->Cours->NbArticles(), 1);
  const Cardinal lu = Cible->Cours->NumeroDepuisIdent(c.Ident);
  const TypeCours r = LireCours(Cible, c.Ident);
  EXPECT_EQ(r.NumeroMatiere, Homologue(Source->Matieres, Cible->Matieres, Ecole.Latin));
  EXPECT_EQ(r.NumeroAlternance, Cible->Alternances->AlternanceDOrigine(OCA_Pre_Q1));
  EXPECT_EQ(r.NumeroLibelle, Cible->Libelles->LibelleDOrigine(OCLC_Pre_TD));
  EXPECT_EQ(r.NumeroSite, Cible->Sites->SitePrincipal());
  EXPECT_EQ(r.NumeroCalendrier, 0u);
  EXPECT_EQ(r.IdentOrvo, 77u);
  EXPECT_EQ(r.DomaineCours, c.DomaineCours);
  EXPECT_EQ(r.DomaineAppel, c.DomaineAppel);
  EXPECT_TRUE(r.InfosCours.Contient(9));
  EXPECT_EQ(r.DerniereModif, 45000.25);
  EXPECT_EQ(r.ImpressionSeancesProfs, TISP_Groupes);
  EXPECT_TRUE(r.VerrouJaune);
  // Not stored: the new course's values; the father is the course itself.
  EXPECT_EQ(r.ValeurTri1, 0);
  EXPECT_TRUE(r.Familles.EstVide());
  EXPECT_EQ(r.NumeroCoursPere, lu);
  EXPECT_EQ(Cible->Cours->IdentifiantCours(), 40u);

  // Written again from the base read: the same bytes.
  Possede<TNetTableStockee> reecriture = CreerNetTableStockee(DispositionCours(), *Cible, u"COURS");
  EXPECT_EQ(EcrireSectionStockee(*reecriture), image.Octets());
}

TEST_F(NetTableFenCours, CoursesKeepTheirFatherAfterReading)
{
  GarderSeulement(Cible->Cours, {});
  // The course relation already names the father (number 1) of the child
  // (number 2), as the courses read will be numbered.
  TypeRelationCours relation;
  relation.Ident = 1;
  relation.NumeroCoursPere = 1;
  relation.NumeroCoursFils = 2;
  ASSERT_NE(Cible->RelationsCours->AjouterArticle(relation), 0u);

  TImageSectionStockee image;
  image.Entete(14, 4);
  AjouterImageCours(image, ImageCoursSimple(11, 1, 5));
  AjouterImageCours(image, ImageCoursSimple(12, 2, 9));
  AjouterImageCours(image, ImageCoursSimple(13, 0, 7));
  AjouterImageCours(image, ImageCoursSimple(14, 2, 0));
  Reporter<TypeMatiere>(Source->Matieres, Cible->Matieres, {Ecole.Maths});
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionCours(), *Cible, u"COURS");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const Cardinal pere = Cible->Cours->NumeroDepuisIdent(11);
  ASSERT_EQ(pere, 1u);
  ASSERT_EQ(Cible->Cours->NumeroDepuisIdent(12), 2u);
  EXPECT_EQ(LireCours(Cible, 11).NumeroCoursPere, pere);
  EXPECT_EQ(LireCours(Cible, 12).NumeroCoursPere, pere);
  EXPECT_EQ(Cible->Cours->NumeroCoursPere(2), pere);
  EXPECT_EQ(LireCours(Cible, 13).NumeroCoursPere, Cible->Cours->NumeroDepuisIdent(13));
  // A child whose relation is not read yet keeps none.
  EXPECT_EQ(LireCours(Cible, 14).NumeroCoursPere, 0u);
  EXPECT_EQ(Cible->Cours->IdentifiantCours(), 9u);

  // A course created through the serialiser gets its father and its
  // identifier noted.
  TypeCours nouveau = Cible->Cours->ContenuParDefaut();
  nouveau.NumeroMatiere = Homologue(Source->Matieres, Cible->Matieres, Ecole.Maths);
  nouveau.Duree = 1;
  nouveau.IdentifiantCours = 30;
  const Cardinal n = Cible->Cours->Creer(nouveau);
  EXPECT_EQ(nouveau.Ident, 15u);
  EXPECT_EQ(LireCours(Cible, 15).NumeroCoursPere, n);
  EXPECT_EQ(Cible->Cours->IdentifiantCours(), 30u);
}

TEST_F(NetTableFenCours, ReferencesNotFoundAreReportedAndTheCourseIsKept)
{
  TypeImageCours c = ImageCoursSimple(3, 0, 0);
  c.References[0] = 0;
  c.References[1] = 55;
  TImageSectionStockee image;
  image.Entete(3, 1);
  AjouterImageCours(image, c);
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionCours(), *Cible, u"COURS");
  AttendreErreursStockees(LireSectionStockee(*lecture, image.Octets()),
                          {u"Erreur conversion déserialisation COURS (TNetCours)",
                           u"Article inexistant TXiMatiere - IDENT = 0", u"Article inexistant TXiSite - IDENT = 55"});
  const TypeCours r = LireCours(Cible, 3);
  EXPECT_EQ(r.NumeroSite, 0u);
  EXPECT_EQ(r.NumeroMatiere, 0u);
}

TEST_F(NetTableFenCours, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoix(InstanciateurCours(), {{cProduitORVO, TypeVersion{15, 9}, u"TNetCoursORVOAvant1600"},
                                       {cProduitORVO, TypeVersion{16}, u"TNetCoursORVOAvantFenmor"},
                                       {cProduitORVO, TypeVersion{19, 255}, u"TNetCoursORVOAvantFenmor"},
                                       {cProduitORVO, TypeVersion{20}, u"TNetCours"},
                                       {cProduitDalmire, TypeVersion{19, 9}, u"TNetCoursDlmAvant20_0_0"},
                                       {cProduitDalmire, TypeVersion{20}, u"TNetCours"},
                                       {cProduitFenmor, TypeVersion{19, 5}, u""},
                                       {cProduitFenmor, TypeVersion{20, 0, 0}, u""},
                                       {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetCours"},
                                       {cProduitNonAssigne, TypeVersion(), u"TNetCours"}});
}

TEST_F(NetTableFenCours, OlderTimetableCoursesNameTheirCouncilPresident)
{
  auto* presidents = Creer<TPresidentsCoursEssai>();
  Convertisseurs.AjouterConvertisseur(String(cNomConvertisseurPresidentsConseil), presidents);
  Reporter<TypeMatiere>(Source->Matieres, Cible->Matieres, {Ecole.Maths});
  // The older record: no ORVO ident, no roll-call weeks, the president
  // before the exports.
  const auto ancien = [&](TImageSectionStockee& AImage, Cardinal AIdent, Byte AStatut, Cardinal APresident,
                          Boolean AVerrou) {
    const TypeImageCours c = ImageCoursSimple(AIdent, 0, 0);
    AImage.Entier(c.Ident).Octet(AStatut).Octet(3);
    AImage.Entier64(static_cast<Int64>(TBaseEcoleEssai::Semaines(2, 3).Valeur())).Entier64(0);
    AImage.Entier(4).Entier(1).Entier(0);
    for (Byte e : c.Enumerations)
      AImage.Octet(e);
    AImage.Entier(0).Octet(0).Octet(0).Mot(0).Reel(0).Octet(0);
    for (Cardinal r : c.References)
      AImage.Entier(r);
    AImage.Octet(0).Entier(APresident).Octet(0).Octet(0).Octet(0).Octet(0).Octet(0).Octet(0);
    if (AVerrou)
      AImage.Octet(1);
  };
  TNetXi* avantFenmor = Instancier(InstanciateurCours(), *Cible, cProduitORVO, TypeVersion{17}, &Convertisseurs);
  ASSERT_NE(avantFenmor, nullptr);
  TImageSectionStockee image;
  image.Entete(3, 3).Canari();
  ancien(image, 1, 1, 12, true);
  image.Canari();
  ancien(image, 2, 1, 0, true);
  image.Canari();
  ancien(image, 3, 0, 8, true);
  EXPECT_EQ(LireSectionStockee(*avantFenmor, image.Octets()), u"");
  EXPECT_EQ(presidents->Presidents, (std::vector<std::pair<Cardinal, Cardinal>>{{12, 1}}));
  const TypeCours conseil = LireCours(Cible, 1);
  EXPECT_EQ(conseil.StatutCours, TypeStatutCours::ConseilDeClasse);
  EXPECT_EQ(conseil.DomaineCours, TBaseEcoleEssai::Semaines(2, 3));
  EXPECT_EQ(conseil.ChoixSemaine, (TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2}));
  EXPECT_TRUE(conseil.VerrouJaune);
  EXPECT_EQ(conseil.IdentOrvo, 0u);
  EXPECT_EQ(conseil.NumeroCoursPere, Cible->Cours->NumeroDepuisIdent(1));

  // Before 16: no markers, no yellow lock.
  Crees.clear();
  GarderSeulement(Cible->Cours, {});
  TNetXi* avant16 = Instancier(InstanciateurCours(), *Cible, cProduitORVO, TypeVersion{15}, &Convertisseurs);
  ASSERT_NE(avant16, nullptr);
  TImageSectionStockee image15;
  image15.Entete(4, 1);
  ancien(image15, 4, 1, 20, false);
  EXPECT_EQ(LireSectionStockee(*avant16, image15.Octets()), u"");
  EXPECT_FALSE(LireCours(Cible, 4).VerrouJaune);
  EXPECT_EQ(presidents->Presidents.back(), (std::pair<Cardinal, Cardinal>{20, 4}));
}

TEST_F(NetTableFenCours, GradesProductCoursesBefore20TakeTheCurrentStatusAndTheirWeeks)
{
  // The rows the courses fall back on are made before the section.
  GarderSeulement(Cible->Cours, {});
  GarderSeulement(Cible->Relations, {});
  GarderSeulement(Cible->Alternances, {});
  Cible->Alternances->NoterAlternanceReservee(OCA_Vide, 0);
  Reporter<TypeMatiere>(Source->Matieres, Cible->Matieres, {Ecole.Maths});
  TNetXi* dlm = Instancier(InstanciateurCours(), *Cible, cProduitDalmire, TypeVersion{19}, &Convertisseurs);
  ASSERT_NE(dlm, nullptr);
  const auto cours = [&](TImageSectionStockee& AImage, Cardinal AIdent, Byte AStatut, Cardinal AIdentClasse) {
    AImage.Canari().Entier(AIdent).Entier(500 + AIdent).Entier(Source->Matieres->IdentDepuisNumero(Ecole.Maths));
    AImage.Entier(AIdentClasse).Entier(0).Entier(6).Entier(2).Octet(SemaineB);
    AImage.Entier64(static_cast<Int64>(TBaseEcoleEssai::Semaines(3, 9).Valeur())).ChaineCourte(u"S12", 30);
    AImage.Entier64(static_cast<Int64>(TBaseEcoleEssai::Semaines(4, 4).Valeur())).Octet(AStatut).Entier64(0);
  };
  TImageSectionStockee image;
  image.Entete(2, 2);
  cours(image, 1, CoursPermanence, 0);
  cours(image, 2, 9, 321);
  AttendreErreursStockees(LireSectionStockee(*dlm, image.Octets()),
                          {u"Erreur conversion déserialisation COURS (TNetCoursDlmAvant20_0_0)",
                           u"Article inexistant TXiClasse - IDENT = 321"});
  ASSERT_NE(Cible->Alternances->AlternanceVide(), 0u);
  const TypeCours p = LireCours(Cible, 1);
  EXPECT_EQ(p.StatutCours, TypeStatutCours::EnseignementPermanence);
  EXPECT_EQ(p.Etat, TypeEtatCours::Pose);
  EXPECT_EQ(p.Parente, TypeParenteCours::CoursSimple);
  EXPECT_EQ(p.DomaineCours, TBaseEcoleEssai::Semaines(3, 9));
  EXPECT_EQ(p.DomainePotentiel, p.DomaineCours);
  EXPECT_EQ(p.DomaineAppel, TBaseEcoleEssai::Semaines(4, 4));
  EXPECT_EQ(p.IdentOrvo, 501u);
  EXPECT_EQ(p.Periode, SemaineB);
  EXPECT_EQ(p.NumeroAlternance, Cible->Alternances->AlternanceVide());
  EXPECT_EQ(LireCours(Cible, 2).StatutCours, TypeStatutCours::EnseignementNormal);
}

TEST_F(NetTableFenCours, OldStatusesMapToTheCurrentOnes)
{
  const std::pair<Byte, TypeStatutCours> cas[] = {{CoursNormal, TypeStatutCours::EnseignementNormal},
                                                  {CoursAnnule, TypeStatutCours::EnseignementAnnule},
                                                  {CoursRemplacement, TypeStatutCours::EnseignementRemplacement},
                                                  {CoursPermanence, TypeStatutCours::EnseignementPermanence},
                                                  {4, TypeStatutCours::EnseignementNormal},
                                                  {255, TypeStatutCours::EnseignementNormal}};
  for (const auto& [ancien, actuel] : cas)
    EXPECT_EQ(ConvertirOldStatutCours(ancien), actuel) << Integer(ancien);
}

TEST_F(NetTableFenCours, TheRepairsAreRegisteredForGradesBasesBefore22Only)
{
  const std::tuple<Byte, TypeVersion, Boolean> cas[] = {{cProduitDalmire, TypeVersion{19}, true},
                                                        {cProduitDalmire, TypeVersion{21, 5}, true},
                                                        {cProduitDalmire, TypeVersion{22}, false},
                                                        {cProduitFenmor, TypeVersion{21}, false},
                                                        {cProduitORVO, TypeVersion{17}, false}};
  for (const auto& [produit, version, attendu] : cas)
  {
    TDictionnaireConvertisseurs dictionnaire;
    Instancier(InstanciateurCours(), *Cible, produit, version, &dictionnaire);
    EXPECT_EQ(dictionnaire.ContainsKey(cNomConvertisseurCoEnseignementCours), attendu) << Integer(produit);
    EXPECT_EQ(dictionnaire.ContainsKey(cNomConvertisseurDomaineCours), attendu) << Integer(produit);
    Crees.clear();
  }
}

TEST_F(NetTableFenCours, CoursesWithTwoDifferentTeachersBecomeCoTaught)
{
  Source->Lier(Ecole.MathsA, TypeGenreRessource::Professeur, Ecole.Durand, Ecole.Annee);
  Source->Lier(Ecole.MathsB, TypeGenreRessource::Professeur, Ecole.Martin, Ecole.Semestre2);
  auto* convertisseur = Creer<TConvertisseurMAJCoEnseignementCoursAvantDlm22>(Source);
  Convertisseurs.AjouterConvertisseur(String(cNomConvertisseurCoEnseignementCours), convertisseur);
  Intf<IErreur> erreur;
  Convertisseurs.TraiterPostLecture(erreur);
  EXPECT_FALSE(erreur);
  EXPECT_TRUE(Source->Cours->Contenu(Ecole.MathsA)->CoEnseignement);
  EXPECT_FALSE(Source->Cours->Contenu(Ecole.MathsB)->CoEnseignement);
  EXPECT_FALSE(Source->Cours->Contenu(Ecole.Chorale)->CoEnseignement);
}

TEST_F(NetTableFenCours, TheDomainRepairConvertsCourseByCourseAndGathersItsFailures)
{
  TParametresAnnee* annee = AjouterAnnee(Source);
  const TypeDomaine an = annee->DomaineAnnee();
  ASSERT_TRUE(an.Contient(5) && an.Contient(6) && an.Contient(20));
  // Maths A lacks weeks 5 and 6; Maths B covers the year; the choir is a
  // study course; French already has the cancellation its conversion
  // would make, so that one is refused.
  TypeDomaine sans56 = an;
  sans56.EnleverSemaine(5);
  sans56.EnleverSemaine(6);
  const auto changer = [&](Cardinal ACours, const TypeDomaine& ADomaine, TypeStatutCours AStatut) {
    TypeCours c = *Source->Cours->Contenu(ACours);
    c.DomaineCours = ADomaine;
    c.StatutCours = AStatut;
    c.Periode = SemaineA;
    ASSERT_TRUE(Source->Cours->ModifierArticle(ACours, c));
  };
  changer(Ecole.MathsA, sans56, TypeStatutCours::EnseignementNormal);
  changer(Ecole.MathsB, an, TypeStatutCours::EnseignementNormal);
  changer(Ecole.Chorale, TBaseEcoleEssai::Semaines(7, 9), TypeStatutCours::EnseignementPermanence);
  changer(Ecole.FrancaisA1, TBaseEcoleEssai::Semaines(1, 3), TypeStatutCours::EnseignementNormal);
  const TypeCours francais = *Source->Cours->Contenu(Ecole.FrancaisA1);
  TypeAnnulationCours existante = Source->Annulations->ContenuParDefaut();
  existante.NumeroCours = Ecole.FrancaisA1;
  existante.GenreCauseAnnulation = cacDalmire;
  existante.DomaineAnnulation = TBaseEcoleEssai::Semaines(30, 30);
  Source->Annulations->Creer(existante);
  const Integer annulationsAvant = Source->Annulations->NbArticles();

  auto* convertisseur = Creer<TConvertisseurDomaineCoursAvantDlm22>(Source);
  Convertisseurs.AjouterConvertisseurPostTable(
    String(cNomConvertisseurDomaineCours), convertisseur,
    {&TXiAnnulationCours::InfoClasse, &TXiRelationCoursRessource::InfoClasse});
  Intf<IErreur> erreur;
  // The first table read: nothing yet.
  Convertisseurs.TraiterPostTable(&TXiAnnulationCours::InfoClasse, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(Source->Cours->Contenu(Ecole.MathsA)->DomaineCours, sans56);

  Convertisseurs.TraiterPostTable(&TXiRelationCoursRessource::InfoClasse, erreur);
  ASSERT_TRUE(erreur);
  const String attendu = u"Cours (IDENT = " + IntToStr(static_cast<Integer>(francais.Ident)) + u") non converti";
  const String texte = FormaterResultatAvecDetail(Intf<IResultat>(erreur));
  EXPECT_NE(texte.find(attendu), String::npos) << ChaineVersUtf8(texte);
  // Only the course that failed.
  EXPECT_EQ(texte.find(u"non converti"), texte.rfind(u"non converti")) << ChaineVersUtf8(texte);

  const TypeCours a = *Source->Cours->Contenu(Ecole.MathsA);
  EXPECT_EQ(a.DomaineCours, an);
  EXPECT_EQ(a.DomainePotentiel, DomaineComplet);
  EXPECT_EQ(a.Periode, SemaineAB);
  EXPECT_EQ(a.ChoixSemaine, (TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2}));
  const TCardinalDynArray annulationsA = Source->Annulations->AnnulationsDuCours(Ecole.MathsA);
  ASSERT_EQ(annulationsA.size(), 1u);
  const TypeAnnulationCours* annulation = Source->Annulations->Contenu(annulationsA[0]);
  EXPECT_EQ(annulation->GenreCauseAnnulation, cacDalmire);
  EXPECT_EQ(annulation->NumeroCauseAnnulation, 0u);
  EXPECT_EQ(annulation->DomaineAnnulation, TBaseEcoleEssai::Semaines(5, 6));

  EXPECT_TRUE(Source->Annulations->AnnulationsDuCours(Ecole.MathsB).empty());
  EXPECT_EQ(Source->Cours->Contenu(Ecole.MathsB)->DomainePotentiel, DomaineComplet);
  const TypeCours chorale = *Source->Cours->Contenu(Ecole.Chorale);
  EXPECT_EQ(chorale.DomainePotentiel, TBaseEcoleEssai::Semaines(7, 9));
  EXPECT_EQ(chorale.DomaineCours, TBaseEcoleEssai::Semaines(7, 9));
  // The course that failed is left as read, with only the cancellation it
  // had.
  EXPECT_EQ(Source->Cours->Contenu(Ecole.FrancaisA1)->DomaineCours, TBaseEcoleEssai::Semaines(1, 3));
  EXPECT_EQ(Source->Annulations->AnnulationsDuCours(Ecole.FrancaisA1).size(), 1u);
  EXPECT_EQ(Source->Cours->Contenu(Ecole.FrancaisA1)->DomainePotentiel, francais.DomainePotentiel);
  // Maths A's and the second-term Latin course's.
  EXPECT_EQ(Source->Annulations->NbArticles(), annulationsAvant + 2);
  EXPECT_EQ(Source->Annulations->AnnulationsDuCours(Ecole.LatinGroupe).size(), 1u);
  // The relations take their course's weeks.
  for (Cardinal r : Source->RelationsCoursRessources->RelationsDuCours(Ecole.MathsA))
    EXPECT_EQ(Source->RelationsCoursRessources->Contenu(r)->DomaineRelation, an);
  for (Cardinal r : Source->RelationsCoursRessources->RelationsDuCours(Ecole.Chorale))
    EXPECT_EQ(Source->RelationsCoursRessources->Contenu(r)->DomaineRelation, TBaseEcoleEssai::Semaines(7, 9));
}

TEST_F(NetTableFenCours, TheDomainRepairDoesNothingWhenTheOptionKeepsTheOldDomains)
{
  AjouterAnnee(Source);
  const TypeDomaine avant = Source->Cours->Contenu(Ecole.MathsB)->DomaineCours;
  OptionsFenmor().LireOldDomaineCoursDalmire = true;
  TConvertisseurDomaineCoursAvantDlm22* convertisseur = Creer<TConvertisseurDomaineCoursAvantDlm22>(Source);
  Convertisseurs.AjouterConvertisseurPostTable(String(cNomConvertisseurDomaineCours), convertisseur,
                                               {&TXiAnnulationCours::InfoClasse});
  Intf<IErreur> erreur;
  Convertisseurs.TraiterPostTable(&TXiAnnulationCours::InfoClasse, erreur);
  Convertisseurs.TraiterPostTable(&TXiAnnulationCours::InfoClasse, erreur);
  OptionsFenmor().LireOldDomaineCoursDalmire = false;
  EXPECT_EQ(convertisseur->NombreAppels(), 2);
  EXPECT_EQ(Source->Cours->Contenu(Ecole.MathsB)->DomaineCours, avant);
  EXPECT_TRUE(Source->Annulations->AnnulationsDuCours(Ecole.MathsB).empty());
}
} // namespace
