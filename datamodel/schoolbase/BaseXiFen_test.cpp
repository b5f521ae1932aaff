#include "datamodel/schoolbase/BaseXiFen.h"

#include "datamodel/resources/ArticlesInitiauxProfesseurs.h"
#include "datamodel/timetable/ArticlesInitiauxTables.h"

#include <gtest/gtest.h>

#include <set>

using namespace testing;

namespace {
struct TBaseXiFenEssai
{
  Possede<TBaseXiFen> Base = CreerPossede<TBaseXiFen>();
  TBaseXiFen* B = Base.get();
};

// Counts the writes a table receives.
class THookCompteurBaseXiFen : public THookXi
{
  XI_DECLARER_CLASSE(THookCompteurBaseXiFen, THookXi)

public:
  explicit THookCompteurBaseXiFen(TXi* ATable) : THookXi(ATable) {}

  void ApresModification(Cardinal ANumero) override { Modifies.push_back(ANumero); }
  TObject* DebutTransaction() override { return nullptr; }

  std::vector<Cardinal> Modifies;
};

// Refuses to delete one article.
class THookRefusBaseXiFen : public THookXi
{
  XI_DECLARER_CLASSE(THookRefusBaseXiFen, THookXi)

public:
  THookRefusBaseXiFen(TXi* ATable, Cardinal ARefuse) : THookXi(ATable), FRefuse(ARefuse) {}

  Boolean PeutSupprimer(Cardinal ANumero, const void*) override { return ANumero != FRefuse; }
  TObject* DebutTransaction() override { return nullptr; }

private:
  Cardinal FRefuse;
};

// A medical file carrying the given items, and the file's links.
struct TypeDossierEssaiBaseXiFen
{
  Cardinal Dossier = 0;
  std::vector<Cardinal> Relations;
};

TypeDossierEssaiBaseXiFen CreerDossierBaseXiFen(TBaseXiFen& ABase, std::initializer_list<Cardinal> AInfos)
{
  TypeDossierEssaiBaseXiFen d;
  TypeDossierMedical dossier{};
  d.Dossier = ABase.DossierMedical->Creer(dossier);
  for (Cardinal info : AInfos)
  {
    TypeRelationDossierInfoMedical r{};
    r.NumeroDossierMedical = d.Dossier;
    r.NumeroInfoMedicale = info;
    d.Relations.push_back(ABase.RelationDossierInfoMedical->Creer(r));
  }
  return d;
}

Cardinal CreerInfoBaseXiFen(TBaseXiFen& ABase, const String& ALibelle)
{
  TypeInfoMedicale info{};
  info.Libelle = ALibelle;
  return ABase.InfoMedicale->Creer(info);
}

// The protected rows a course refers to, as a new base gets them.
void CreerArticlesCoursBaseXiFen(TBaseXiFen& ABase)
{
  auto declarer = [&ABase](TXi* ATable, IGestionnaireArticlesInitiaux* AGestionnaire) {
    ABase.DeclarerGestionnaireArticlesInitiaux(ATable->ClassType(), Intf<IGestionnaireArticlesInitiaux>(AGestionnaire));
  };
  declarer(ABase.Site, Creer<TGestionnaireArticlesInitiauxSite>(ABase.Site));
  declarer(ABase.Alternance, Creer<TGestionnaireArticlesInitiauxAlternance>(ABase.Alternance, 52));
  declarer(ABase.Ponderation,
           Creer<TGestionnaireArticlesInitiauxPonderation>(ABase.Ponderation, TRatiosPonderations{}));
  declarer(ABase.Modalite, Creer<TGestionnaireArticlesInitiauxModalite>(ABase.Modalite));
  declarer(ABase.Matiere, Creer<TGestionnaireArticlesInitiauxMatiere>(ABase.Matiere));
  declarer(ABase.Salle, Creer<TGestionnaireArticlesInitiauxSalle>(ABase.Salle));
  declarer(ABase.Statut, Creer<TGestionnaireArticlesInitiauxStatut>(ABase.Statut));
  declarer(ABase.ModaliteAffectation,
           Creer<TGestionnaireArticlesInitiauxModaliteAffectation>(ABase.ModaliteAffectation));
  declarer(ABase.ModaliteService, Creer<TGestionnaireArticlesInitiauxModaliteService>(ABase.ModaliteService));
  declarer(ABase.NatureSupport, Creer<TGestionnaireArticlesInitiauxNatureSupport>(ABase.NatureSupport));
  declarer(ABase.AutorisationProfesseur,
           Creer<TGestionnaireArticlesInitiauxAutorisationProfesseur>(ABase.AutorisationProfesseur));
  ABase.CreerArticlesInitiaux(nullptr, false);
}
} // namespace

TEST(BaseXiFen, BuildsEveryDeclaredPositionInOrder)
{
  TBaseXiFenEssai e;
  ASSERT_EQ(e.B->NombreTables(), NombreTablesFen);
  const auto tables = TBaseXiFen::DeclarationTables();
  Integer baties = 0;
  for (Integer i = 0; i < NombreTablesFen; ++i)
  {
    SCOPED_TRACE(ChaineVersUtf8(tables[i].Nom));
    EXPECT_EQ(tables[i].Position, i + 1);
    TXiClientServeur_* table = e.B->GetTableFromIndex(i);
    if (!tables[i].Classe)
    {
      EXPECT_EQ(table, nullptr) << "a table not built keeps an empty position";
      continue;
    }
    ++baties;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->ClassType(), tables[i].Classe);
    EXPECT_EQ(e.B->GetTableFromType(tables[i].Classe), table);
  }
  EXPECT_GE(baties, 90);
  // Both ends of the list are tables of the students' model, not built yet.
  EXPECT_EQ(String(tables[0].Nom), u"ActeMedical");
  EXPECT_EQ(String(tables[NombreTablesFen - 1].Nom), u"VisaCahierDeTexte");
  EXPECT_EQ(e.B->GetTableFromIndex(0), nullptr);
  // The typed references are the registered tables.
  EXPECT_EQ(e.B->GetTableFromIndex(ptfCours), e.B->Cours);
  EXPECT_EQ(e.B->GetTableFromIndex(ptfProfesseur), e.B->Professeur);
  EXPECT_EQ(e.B->GetTableFromIndex(ptfRelationViolationCours), e.B->RelationViolationCours);
  EXPECT_EQ(ptfCours, 131);
  EXPECT_THROW(e.B->GetTableFromIndex(NombreTablesFen), EListError);
}

TEST(BaseXiFen, RegistersTheBuiltBlocksInDeclaredOrder)
{
  TBaseXiFenEssai e;
  const auto blocs = TBaseXiFen::DeclarationBlocs();
  ASSERT_EQ(blocs.size(), std::size_t(NombreBlocsFen));
  Integer rang = 0;
  for (Integer p = 0; p < NombreBlocsFen; ++p)
  {
    SCOPED_TRACE(ChaineVersUtf8(blocs[p].Nom));
    TParametresBase* bloc = e.B->ParametresDePosition(static_cast<TypePositionBlocFen>(p));
    if (!blocs[p].Classe)
    {
      EXPECT_EQ(bloc, nullptr);
      continue;
    }
    ASSERT_NE(bloc, nullptr);
    EXPECT_EQ(bloc->ClassType(), blocs[p].Classe);
    EXPECT_EQ(e.B->GetParametresBaseFromIndex(rang++), bloc) << "registered in declaration order";
    EXPECT_EQ(bloc->Publisher(), e.B->Publisher());
  }
  EXPECT_THROW(e.B->GetParametresBaseFromIndex(rang), EListError);
  EXPECT_EQ(e.B->ParametresDePosition(pbfAnnee), e.B->ParametresAnnee);
  EXPECT_EQ(e.B->ParametresDePosition(pbfGrille), e.B->ParametresGrille);
  EXPECT_THROW(e.B->ParametresDePosition(NombreBlocsFen), EListError);
}

TEST(BaseXiFen, IndexAndClassLookupsAgreeOverTheWholeDeclaration)
{
  const auto tables = TBaseXiFen::DeclarationTables();
  std::set<String> noms;
  for (Integer i = 0; i < NombreTablesFen; ++i)
  {
    EXPECT_TRUE(noms.insert(tables[i].Nom).second) << ChaineVersUtf8(tables[i].Nom);
    const TClass classe = TBaseXiFen::ClasseTableDIndex(i);
    EXPECT_EQ(classe, tables[i].Classe);
    if (classe)
    {
      EXPECT_EQ(TBaseXiFen::IndexTableDeClasse(classe), i);
      EXPECT_EQ(String(u"TXi") + tables[i].Nom, classe->NomClasse());
    }
  }
  EXPECT_EQ(TBaseXiFen::IndexTableDeClasse(&TXiCours_Base::InfoClasse), -1) << "only the declared class itself";
  EXPECT_EQ(TBaseXiFen::IndexTableDeClasse(nullptr), -1);
  EXPECT_THROW(TBaseXiFen::ClasseTableDIndex(-1), EListError);
  EXPECT_THROW(TBaseXiFen::ClasseTableDIndex(NombreTablesFen), EListError);
}

TEST(BaseXiFen, KindsLeadToTheirTables)
{
  TBaseXiFenEssai e;
  TBaseXiFen* b = e.B;
  using G = TypeGenreRessource;
  EXPECT_EQ(b->TableDeGenreRessource(G::PartieDivision), b->PartieDeClasse);
  EXPECT_EQ(b->TableDeGenreRessource(G::Salle), b->Salle);
  EXPECT_EQ(b->TableDeGenreRessource(G::Professeur), b->Professeur);
  EXPECT_EQ(b->TableDeGenreArticleDispo(GA_Cours), b->Cours);
  EXPECT_EQ(b->TableDeGenreFamille(FAM_Aucun), nullptr);
  EXPECT_EQ(b->TableDeGenreFamille(FAM_Eleve), b->Eleve);
  EXPECT_EQ(b->TableDeGenreRessourceEx(PersonnelEx), b->Personnel);
  EXPECT_EQ(b->TableDeGenreRessourceEx(InvalideEx), nullptr);
  EXPECT_EQ(b->TableDeGenreConvocationConseil(GCC_President), b->Personnel);
  EXPECT_EQ(b->TableDeGenreConvocationConseil(GCC_AutrePersonnel), b->Personnel);
  EXPECT_EQ(b->TableDeGenreRencontre(GR_Aucun), nullptr);
  EXPECT_EQ(b->TableDuGenre(cacAbsence), b->AbsenceRessource);
  EXPECT_EQ(b->TableDuGenre(cacManuelle), nullptr);
  EXPECT_EQ(b->TableDuGenre(GS_SousMatiere), b->SousMatiere);
  EXPECT_EQ(b->TableDuGenre(GAPMatiere), b->Matiere);
  EXPECT_EQ(b->TableDuGenre(GPDP_Utilisateur), b->CopieUtilisateur);
  EXPECT_EQ(b->TableDuGenre(Espace_Etablissement), b->Personnel);
  EXPECT_EQ(b->TableDeParticipantConseil(PC_Professeur), b->Professeur);
  EXPECT_EQ(b->TableDuGenre(tgr_ClassePartie), b->DivisionGEP);
  EXPECT_EQ(b->TableDuGenre(EstUnGroupeGEP), b->GroupeGEP);
  EXPECT_EQ(b->TableDuGenre(GPDS_Salle), b->Salle);
  EXPECT_EQ(b->TableDuGenre(InternetPublic_Personnel), b->Personnel);
  // Declared before its table is built: an empty cell, not an error.
  EXPECT_EQ(b->TableDeGenreRessourceEx(ResponsableEx), nullptr);
  EXPECT_EQ(b->TableDuGenre(GRQ_Responsable), nullptr);
  EXPECT_EQ(b->TableDuGenre(CVS_Comportement), nullptr);

  // The fixed class answers and the base's association agree.
  for (Integer v = 0; v <= InvalideEx; ++v)
  {
    const auto genre = static_cast<TypeGenreRessourceEx>(v);
    const TClass classe = TBaseXiFen::ClasseTableDeGenreRessourceEx(genre);
    EXPECT_EQ(b->TableDeGenreRessourceEx(genre), classe ? b->GetTableFromType(classe) : nullptr) << v;
  }
  for (G g : GenresRessource)
    EXPECT_EQ(b->TableDeGenreRessource(g)->ClassType(), TBaseXiFen::ClasseTableDeGenreRessource(g));
}

TEST(BaseXiFen, FixedKindClassesWithoutABase)
{
  EXPECT_EQ(TBaseXiFen::ClasseTableDeGenreRessourceEx(PersonnelEx), &TXiPersonnel::InfoClasse);
  EXPECT_EQ(TBaseXiFen::ClasseTableDeGenreRessourceEx(InvalideEx), nullptr);
  EXPECT_EQ(TBaseXiFen::ClasseTableDeGenreFamille(FAM_Aucun), nullptr);
  EXPECT_EQ(TBaseXiFen::ClasseTableDeGenreFamille(FAM_Cours), &TXiCours::InfoClasse);
  EXPECT_EQ(TBaseXiFen::ClasseTableDeGenreArticleDispo(GA_Salle), &TXiSalle::InfoClasse);
  EXPECT_EQ(TBaseXiFen::ClasseTableDeGenreConvocationConseil(GCC_President), &TXiPersonnel::InfoClasse);
  EXPECT_EQ(TBaseXiFen::ClasseTableDeGenreRencontre(GR_Professeur), &TXiProfesseur::InfoClasse);
  EXPECT_EQ(TBaseXiFen::ClasseTableDeGenreRencontre(GR_Aucun), nullptr);
  EXPECT_EQ(TBaseXiFen::ClasseTableDeParticipantConseil(PC_Eleve), &TXiEleve::InfoClasse);
  EXPECT_EQ(TBaseXiFen::ClasseTableDeParticipantConseil(PC_Responsable), nullptr) << "the guardians are not built yet";
}

TEST(BaseXiFen, RefusesUnknownKindsAndValuesOutOfRange)
{
  TBaseXiFenEssai e;
  const auto horsLimites = static_cast<TypeGenreRessource>(NombreGenresRessource);
  EXPECT_THROW(TBaseXiFen::ClasseTableDeGenreRessource(horsLimites), ERangeError) << "never the teachers";
  EXPECT_THROW(e.B->TableDeGenreRessource(horsLimites), ERangeError);
  EXPECT_THROW(e.B->TableDeGenreFamille(static_cast<TypeGenreFamille>(8)), ERangeError);
  EXPECT_THROW(TBaseXiFen::ClasseTableDeGenreRessourceEx(static_cast<TypeGenreRessourceEx>(9)), ERangeError);
  EXPECT_THROW(TBaseXiFen::ClasseTableDeParticipantConseil(static_cast<TypeParticipantConseil>(4)), ERangeError);
  // A kind the base declares nothing for.
  try
  {
    e.B->TableDuGenre(TypeStatutCours::EnseignementNormal);
    FAIL() << "an undeclared kind must be refused";
  }
  catch (const ERangeError& x)
  {
    EXPECT_NE(ChaineVersUtf8(x.Message()).find("TypeStatutCours"), std::string::npos);
  }
}

TEST(BaseXiFen, ResetGivesTheGridAndSizesTheSite)
{
  TBaseXiFenEssai e;
  TypeDescriptionGrille description = DescriptionGrilleParDefaut();
  description.SequencesParJour = 8;
  description.PlacesParSequence = 2;
  e.B->ParametresNotation->ModifierNotationParDefaut(Annuelle);
  e.B->ReinitialiserParametres(description);
  EXPECT_EQ(e.B->ParametresGrille->SequencesParJour(), 8u);
  EXPECT_EQ(e.B->ParametresGrille->PlacesParSequence(), 2u);
  TParametresSite site;
  site.InitialiserSelonPlaces(16);
  EXPECT_TRUE(e.B->ParametresSite->MemesValeurs(site));
  TParametresNotation notation;
  notation.InitialiserParDefaut();
  EXPECT_EQ(e.B->ParametresNotation->NotationParDefaut(), notation.NotationParDefaut()) << "other blocks reset too";

  // A new base, emptied, starts from the country's grid.
  e.B->Vider();
  e.B->ApresVidage();
  const TypeDescriptionGrille pays = DescriptionGrilleParDefaut();
  EXPECT_EQ(e.B->ParametresGrille->SequencesParJour(), pays.SequencesParJour);
  EXPECT_EQ(e.B->ParametresGrille->PlacesParSequence(), pays.PlacesParSequence);
}

TEST(BaseXiFen, TablesReadTheirBlocks)
{
  TBaseXiFenEssai e;
  e.B->ParametresPrevisionnel->ModifierNombreElevesParGroupeParDefaut(22);
  EXPECT_EQ(e.B->Matiere->ContenuParDefaut().EffectifParGroupe, 22u);
  e.B->ParametresNotation->ModifierNotationParDefaut(Semestrielle);
  EXPECT_EQ(e.B->Groupe->ContenuParDefaut().GenreNotation, Semestrielle);
}

TEST(BaseXiFen, AfterReadingSetsTheCourseFlags)
{
  TBaseXiFenEssai e;
  CreerArticlesCoursBaseXiFen(*e.B);
  TXiCours* cours = e.B->Cours;
  const Cardinal q1 = e.B->Alternance->NumeroAlternanceReservee(OCA_Pre_Q1);
  ASSERT_NE(q1, e.B->Alternance->AlternanceVide());
  struct Cas
  {
    TypeStatutCours Statut;
    Cardinal Alternance;
    Boolean Automatique, DansDomaine;
    // After reading.
    Boolean AutomatiqueApres, DansDomaineApres, Ecrit;
  };
  const Cardinal vide = e.B->Alternance->AlternanceVide();
  // Weeks 1 to 10 on fortnight A: only the empty alternance fits.
  const Cas cas[] = {{TypeStatutCours::EnseignementAnnule, vide, true, true, false, false, true},
                     {TypeStatutCours::EnseignementNormal, vide, false, false, true, true, true},
                     {TypeStatutCours::EnseignementNormal, vide, true, true, true, true, false},
                     {TypeStatutCours::EnseignementNormal, q1, true, false, false, true, true},
                     {TypeStatutCours::EnseignementPermanence, q1, false, false, false, false, false}};
  std::vector<Cardinal> numeros, ecrits;
  for (const Cas& c : cas)
  {
    TypeCours contenu = cours->ContenuParDefaut();
    contenu.StatutCours = c.Statut;
    contenu.Periode = SemaineA;
    contenu.DomainePotentiel.AjouterIntervalle(1, 10);
    contenu.NumeroAlternance = c.Alternance;
    contenu.AlternanceAutomatique = c.Automatique;
    contenu.DansDomaine = c.DansDomaine;
    numeros.push_back(cours->Creer(contenu));
    if (c.Ecrit)
      ecrits.push_back(numeros.back());
  }
  auto* compteur = Creer<THookCompteurBaseXiFen>(cours);
  cours->AjouterHook(compteur);

  e.B->ApresChargement();

  for (std::size_t i = 0; i < std::size(cas); ++i)
  {
    TypeCours c;
    cours->LireArticle(numeros[i], c);
    EXPECT_EQ(c.AlternanceAutomatique, cas[i].AutomatiqueApres) << i;
    EXPECT_EQ(c.DansDomaine, cas[i].DansDomaineApres) << i;
  }
  EXPECT_EQ(compteur->Modifies, ecrits) << "a course already right is not written";
}

TEST(BaseXiFen, PurgeDeletesOnlyUnreferencedDependentRows)
{
  TBaseXiFenEssai e;
  CreerArticlesCoursBaseXiFen(*e.B);
  TypeCoordonnees adresse{};
  const Cardinal orpheline = e.B->Coordonnees->Creer(adresse);
  const Cardinal utilisee = e.B->Coordonnees->Creer(adresse);
  TypeProfesseur p = e.B->Professeur->ContenuParDefaut();
  p.Nom = u"Martin";
  p.NumeroCoordonnees = utilisee;
  TypeAuthentifiant a{};
  p.NumeroAuthentifiant = e.B->Authentifiant->Creer(a);
  p.NumeroAuthentifiantENT = p.NumeroAuthentifiant;
  p.NumeroAuthentifiantQuorvel = p.NumeroAuthentifiant;
  TypeContraintesProfesseur k = e.B->ContraintesProfesseur->ContenuParDefaut();
  p.NumeroContraintes = e.B->ContraintesProfesseur->Creer(k);
  const Cardinal martin = e.B->Professeur->Creer(p);
  const Cardinal authentifiantOrphelin = e.B->Authentifiant->Creer(a);

  e.B->PurgerArticlesNonReferences();

  EXPECT_FALSE(e.B->Coordonnees->ArticleExiste(orpheline));
  EXPECT_TRUE(e.B->Coordonnees->ArticleExiste(utilisee));
  EXPECT_FALSE(e.B->Authentifiant->ArticleExiste(authentifiantOrphelin));
  EXPECT_TRUE(e.B->Authentifiant->ArticleExiste(p.NumeroAuthentifiant));
  EXPECT_TRUE(e.B->ContraintesProfesseur->ArticleExiste(p.NumeroContraintes));
  EXPECT_TRUE(e.B->Professeur->ArticleExiste(martin));
}

TEST(BaseXiFen, PurgeListsItsSixTablesAndDeletesUnreferencedLessonContentsAndHomework)
{
  TBaseXiFenEssai e;
  const std::vector<TClass> attendues{&TXiCoordonnees::InfoClasse,           &TXiAuthentifiant::InfoClasse,
                                      &TXiContraintesProfesseur::InfoClasse, &TXiContraintesClasse::InfoClasse,
                                      &TXiContenuDeCours::InfoClasse,        &TXiTravailAFaire::InfoClasse};
  EXPECT_EQ(e.B->TablesAPurger(), attendues);
  for (TClass classe : attendues)
    EXPECT_NE(e.B->GetTableFromType(classe), nullptr) << ChaineVersUtf8(classe->NomClasse());

  TypeContenuDeCours contenu{};
  contenu.Titre = u"Les fractions";
  const Cardinal contenu1 = e.B->ContenuDeCours->Creer(contenu);
  const Cardinal contenu2 = e.B->ContenuDeCours->Creer(contenu);
  TypeTravailAFaire travail{};
  travail.GenreTAF = G2_AFaire;
  const Cardinal travail1 = e.B->TravailAFaire->Creer(travail);
  // A refused deletion keeps its row and does not stop the purge.
  e.B->ContenuDeCours->AjouterHook(Creer<THookRefusBaseXiFen>(e.B->ContenuDeCours, contenu1));

  e.B->PurgerArticlesNonReferences();

  EXPECT_TRUE(e.B->ContenuDeCours->ArticleExiste(contenu1));
  EXPECT_FALSE(e.B->ContenuDeCours->ArticleExiste(contenu2));
  EXPECT_FALSE(e.B->TravailAFaire->ArticleExiste(travail1));
}

TEST(BaseXiFen, PurgeDeletesTheMedicalFilesNoStudentHasWithTheirItems)
{
  TBaseXiFenEssai e;
  TBaseXiFen& b = *e.B;
  const Cardinal tetanos = CreerInfoBaseXiFen(b, u"Tétanos");
  const Cardinal arachide = CreerInfoBaseXiFen(b, u"Arachide");
  const TypeDossierEssaiBaseXiFen suivi = CreerDossierBaseXiFen(b, {tetanos, arachide});
  const TypeDossierEssaiBaseXiFen orphelin = CreerDossierBaseXiFen(b, {tetanos, arachide});
  const TypeDossierEssaiBaseXiFen vide = CreerDossierBaseXiFen(b, {});
  TypeEleve eleve{};
  eleve.Nom = u"Durand";
  eleve.NumeroDossierMedical = suivi.Dossier;
  const Cardinal durand = b.Eleve->Creer(eleve);
  // A file its own items refer to is still an orphan: the generic purge
  // alone would keep it.
  ASSERT_TRUE(b.DossierMedical->EstReference(orphelin.Dossier));

  b.PurgerArticlesNonReferences();

  EXPECT_TRUE(b.DossierMedical->ArticleExiste(suivi.Dossier));
  for (Cardinal r : suivi.Relations)
    EXPECT_TRUE(b.RelationDossierInfoMedical->ArticleExiste(r)) << r;
  EXPECT_FALSE(b.DossierMedical->ArticleExiste(orphelin.Dossier));
  for (Cardinal r : orphelin.Relations)
    EXPECT_FALSE(b.RelationDossierInfoMedical->ArticleExiste(r)) << r;
  EXPECT_FALSE(b.DossierMedical->ArticleExiste(vide.Dossier));
  EXPECT_EQ(b.RelationDossierInfoMedical->RelationsDuDossierMedical(suivi.Dossier), suivi.Relations);
  // The items and the student are not the purge's.
  EXPECT_TRUE(b.InfoMedicale->ArticleExiste(tetanos));
  EXPECT_TRUE(b.InfoMedicale->ArticleExiste(arachide));
  EXPECT_TRUE(b.Eleve->ArticleExiste(durand));
}

TEST(BaseXiFen, ARefusedDeletionOfAMedicalLinkEndsThePurgeKeepingWhatWasDeleted)
{
  TBaseXiFenEssai e;
  TBaseXiFen& b = *e.B;
  const Cardinal tetanos = CreerInfoBaseXiFen(b, u"Tétanos");
  const Cardinal bcg = CreerInfoBaseXiFen(b, u"BCG");
  const TypeDossierEssaiBaseXiFen premier = CreerDossierBaseXiFen(b, {tetanos});
  const TypeDossierEssaiBaseXiFen bloque = CreerDossierBaseXiFen(b, {tetanos, bcg});
  const TypeDossierEssaiBaseXiFen dernier = CreerDossierBaseXiFen(b, {bcg});
  ASSERT_LT(premier.Dossier, bloque.Dossier);
  ASSERT_LT(bloque.Dossier, dernier.Dossier);
  b.RelationDossierInfoMedical->AjouterHook(
    Creer<THookRefusBaseXiFen>(b.RelationDossierInfoMedical, bloque.Relations.back()));

  EXPECT_THROW(b.PurgerArticlesNonReferences(), EExceptionSuppressionImpossible);

  EXPECT_FALSE(b.DossierMedical->ArticleExiste(premier.Dossier)) << "deleted before the refusal";
  EXPECT_FALSE(b.RelationDossierInfoMedical->ArticleExiste(bloque.Relations.front()));
  EXPECT_TRUE(b.DossierMedical->ArticleExiste(bloque.Dossier));
  EXPECT_TRUE(b.RelationDossierInfoMedical->ArticleExiste(bloque.Relations.back()));
  EXPECT_TRUE(b.DossierMedical->ArticleExiste(dernier.Dossier)) << "the purge stopped at the refusal";
}
