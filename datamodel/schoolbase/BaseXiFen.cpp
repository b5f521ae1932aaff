#include "datamodel/schoolbase/BaseXiFen.h"

#include "datamodel/parameters/ParametresSelonPays.h"
#include "foundation/runtime/Assertion.h"
#include "foundation/runtime/DateHeure.h"
#include "foundation/runtime/Format.h"

#include <algorithm>

// Each entry's position is its index plus one: a mistyped position stops
// the build.
#define XI_VERIFIER_POSITION_BLOC(P, Nom, ...) static_assert(pbf##Nom == (P)-1, #Nom);
#define XI_VERIFIER_POSITION_TABLE(P, Nom, ...) static_assert(ptf##Nom == (P)-1, #Nom);
XI_BLOCS_BASE_FEN(XI_VERIFIER_POSITION_BLOC, XI_VERIFIER_POSITION_BLOC)
XI_TABLES_BASE_FEN(XI_VERIFIER_POSITION_TABLE, XI_VERIFIER_POSITION_TABLE)
#undef XI_VERIFIER_POSITION_BLOC
#undef XI_VERIFIER_POSITION_TABLE
static_assert(NombreBlocsFen == 22 && NombreTablesFen == 349);

TypeDescriptionGrille DescriptionGrilleParDefaut()
{
  TypeDescriptionGrille description;
  DefautsGrille(description);
  return description;
}

TBaseXiFen::TBaseXiFen(Integer AIndiceBase) : TBaseXi(AIndiceBase)
{
}

// --- The declaration ---

std::span<const TypeDeclarationBaseFen> TBaseXiFen::DeclarationBlocs()
{
#define XI_DECLARATION_BLOC(P, Nom, A) {P, u"" #Nom, &TParametres##Nom::InfoClasse},
#define XI_DECLARATION_BLOC_PREVU(P, Nom) {P, u"" #Nom, nullptr},
  static const TypeDeclarationBaseFen declaration[] = {
    XI_BLOCS_BASE_FEN(XI_DECLARATION_BLOC, XI_DECLARATION_BLOC_PREVU)};
#undef XI_DECLARATION_BLOC
#undef XI_DECLARATION_BLOC_PREVU
  return declaration;
}

std::span<const TypeDeclarationBaseFen> TBaseXiFen::DeclarationTables()
{
#define XI_DECLARATION_TABLE(P, Nom, A) {P, u"" #Nom, &TXi##Nom::InfoClasse},
#define XI_DECLARATION_TABLE_PREVUE(P, Nom) {P, u"" #Nom, nullptr},
  static const TypeDeclarationBaseFen declaration[] = {
    XI_TABLES_BASE_FEN(XI_DECLARATION_TABLE, XI_DECLARATION_TABLE_PREVUE)};
#undef XI_DECLARATION_TABLE
#undef XI_DECLARATION_TABLE_PREVUE
  return declaration;
}

TClass TBaseXiFen::ClasseTableDIndex(Integer AIndex)
{
  if (AIndex < 0 || AIndex >= NombreTablesFen)
    throw EListError(Format(RS_IndexListeHorsLimites_D, {AIndex}));
  return DeclarationTables()[AIndex].Classe;
}

Integer TBaseXiFen::IndexTableDeClasse(TClass AClasse)
{
  if (!AClasse)
    return -1;
  const auto declaration = DeclarationTables();
  const auto it = std::find_if(declaration.begin(), declaration.end(),
                               [AClasse](const TypeDeclarationBaseFen& AEntree) { return AEntree.Classe == AClasse; });
  return it == declaration.end() ? -1 : static_cast<Integer>(it - declaration.begin());
}

TParametresBase* TBaseXiFen::ParametresDePosition(TypePositionBlocFen APosition) const
{
  if (APosition < 0 || APosition >= NombreBlocsFen)
    throw EListError(Format(RS_IndexListeHorsLimites_D, {Integer(APosition)}));
  return FBlocsParPosition.empty() ? nullptr : FBlocsParPosition[APosition];
}

// --- Creation ---

void TBaseXiFen::CreerParametres()
{
  inherited::CreerParametres();
  FBlocsParPosition.assign(NombreBlocsFen, nullptr);
#define XI_CREER_BLOC(P, Nom, A)                                                                                       \
  Parametres##Nom = ::Creer<TParametres##Nom> A;                                                                       \
  AjouterParametresBase(Parametres##Nom);                                                                              \
  FBlocsParPosition[pbf##Nom] = Parametres##Nom;
#define XI_BLOC_NON_CREE(P, Nom)
  XI_BLOCS_BASE_FEN(XI_CREER_BLOC, XI_BLOC_NON_CREE)
#undef XI_CREER_BLOC
#undef XI_BLOC_NON_CREE
}

void TBaseXiFen::CreerTables()
{
  XI_VERIFIE(NombreTables() == 0, "les tables de la base d'établissement sont créées une seule fois");
#define XI_CREER_TABLE(P, Nom, A)                                                                                      \
  Nom = ::Creer<TXi##Nom> A;                                                                                           \
  AjouterTable(Nom);
#define XI_RESERVER_TABLE(P, Nom) AjouterTable(nullptr);
  XI_TABLES_BASE_FEN(XI_CREER_TABLE, XI_RESERVER_TABLE)
#undef XI_CREER_TABLE
#undef XI_RESERVER_TABLE
  XI_VERIFIE(NombreTables() == NombreTablesFen, "une table par position déclarée");
}

// --- What the tables read from the blocks ---

TypeGrilleContraintes TBaseXiFen::GrilleContraintes()
{
  return {[this] { return ParametresGrille->PlacesParSequence(); },
          [this] { return ParametresGrille->JoursConcernesDemiPensionEnEnsemble(); }};
}

TFonctionEffectifParGroupe TBaseXiFen::EffectifParGroupe()
{
  return [this] { return ParametresPrevisionnel->NombreElevesParGroupeParDefaut(); };
}

TypeCadreSessionsConseil TBaseXiFen::CadreSessionsConseil()
{
  TypeCadreSessionsConseil cadre;
  cadre.PremiereDate = [this] { return ParametresAnnee->PremiereDate(); };
  cadre.DerniereDate = [this] { return ParametresAnnee->DerniereDate(); };
  cadre.PlacesParJour = [this] { return ParametresGrille->PlacesParJour(); };
  cadre.PlacesParSequence = [this] { return ParametresGrille->PlacesParSequence(); };
  // The grading periods are not built yet: no year-long period.
  cadre.PeriodeNotationAnnuelle = [] { return Cardinal(0); };
  cadre.Maintenant = [] { return Now(); };
  return cadre;
}

TypeTablesPersonnel TBaseXiFen::TablesPersonnel()
{
  TypeTablesPersonnel tables;
  tables.Authentifiants = Authentifiant;
  tables.Autorisations = AutorisationPersonnel;
  tables.Civilites = Civilite;
  tables.Coordonnees = Coordonnees;
  tables.CopiesUtilisateur = CopieUtilisateur;
  tables.FichiersExternes = FichierExterne;
  tables.Fonctions = FonctionPersonnel;
  tables.Nubrels = Nubrel;
  return tables;
}

TFonctionQuotiteParDefaut TBaseXiFen::QuotiteParDefaut()
{
  return [this] { return ParametresRessources->GetQuotiteProfesseurParDefaut(); };
}

TypeTablesProfesseur TBaseXiFen::TablesProfesseur()
{
  TypeTablesProfesseur tables;
  tables.Authentifiants = Authentifiant;
  tables.Autorisations = AutorisationProfesseur;
  tables.Civilites = Civilite;
  tables.Contraintes = ContraintesProfesseur;
  tables.Coordonnees = Coordonnees;
  tables.Disciplines = Discipline;
  tables.FichiersExternes = FichierExterne;
  tables.Fonctions = FonctionProf;
  tables.Grades = Grade;
  tables.Inspecteurs = InspecteurPedagogique;
  tables.Nubrels = Nubrel;
  tables.Matieres = Matiere;
  tables.ModalitesAffectation = ModaliteAffectation;
  tables.ModalitesService = ModaliteService;
  tables.NaturesSupport = NatureSupport;
  tables.Salles = Salle;
  tables.Statuts = Statut;
  tables.Villes = Ville;
  return tables;
}

TypeParametresClasse TBaseXiFen::ParametresClasse()
{
  return {NotationParDefaut(), [this] { return ParametresAnnee->GetDateFinPeriodeNotation(SecondTrimestre); },
          [this] { return ParametresAnnee->GetDateFinPeriodeNotation(PremierSemestre); },
          [this] { return ParametresAnnee->PremiereDate(); }};
}

TypeTablesClasse TBaseXiFen::TablesClasse()
{
  TypeTablesClasse tables;
  tables.Calendriers = Calendrier;
  tables.Contraintes = ContraintesClasse;
  tables.DivisionsGEP = DivisionGEP;
  tables.Etablissements = EtablissementBase;
  tables.Examens = ExamenScolaire;
  tables.Filieres = Filiere;
  tables.MaquettesReleve = MaquetteReleve;
  tables.Niveaux = Niveau;
  tables.Professeurs = Professeur;
  return tables;
}

TFonctionNotationParDefaut TBaseXiFen::NotationParDefaut()
{
  return [this] { return ParametresNotation->NotationParDefaut(); };
}

TFonctionOptionsServiceParDefaut TBaseXiFen::OptionsService()
{
  return [this] {
    const TypeParametresServiceParDefaut& p = ParametresConfiguration->ParametresServiceParDefaut();
    TypeOptionsServiceParDefaut options;
    options.AfficherSousMatiere = p.AvecSousServices;
    options.AfficherMoyenneSousMatiere = p.AvecMoyennesSousServices;
    options.AvecMoyenneMatiere = p.AvecMoyenneMatiere;
    options.AppreciationParSousService = p.AppreciationParSousService;
    options.AfficherToutProfSurLigneResponsable = p.ToutProfSurLigneResponsable;
    options.AfficherProfSousMatiere = p.ProfSousMatiere;
    options.AfficherMatiereSousService = p.MatiereSousService;
    options.AfficherMatiereProfSurMemeLigne = p.MatiereProfSurMemeLigne;
    return options;
  };
}

// --- Kinds ---

namespace {
template <class T>
const TDescriptionEnumeration& GenreBaseFen()
{
  return DecrireEnumeration(static_cast<const T*>(nullptr));
}

// One kind value and the position of its table.
struct TypeGenreTableBaseFen
{
  const TDescriptionEnumeration& (*Genre)();
  Integer Valeur;
  TypePositionTableFen Table;
};

template <class T>
constexpr TypeGenreTableBaseFen GenreTableBaseFen(T AValeur, TypePositionTableFen ATable)
{
  return {&GenreBaseFen<T>, static_cast<Integer>(AValeur), ATable};
}

// In declaration order, the 33 kinds; a value whose table is not built
// gets an empty cell.
const TypeGenreTableBaseFen GenresTablesBaseFen[] = {
  GenreTableBaseFen(GA_Professeur, ptfProfesseur),
  GenreTableBaseFen(GA_Classe, ptfClasse),
  GenreTableBaseFen(GA_Salle, ptfSalle),
  GenreTableBaseFen(GA_Cours, ptfCours),
  GenreTableBaseFen(cacAbsence, ptfAbsenceRessource),
  GenreTableBaseFen(GIM_Professeur, ptfProfesseur),
  GenreTableBaseFen(GIM_Responsable, ptfResponsable),
  GenreTableBaseFen(GIM_IPR, ptfInspecteurPedagogique),
  GenreTableBaseFen(GIM_Personnel, ptfPersonnel),
  GenreTableBaseFen(GIM_Eleve, ptfEleve),
  GenreTableBaseFen(GIM_MaitreDeStage, ptfMaitreDeStage),
  GenreTableBaseFen(GIM_RespEntreprise, ptfEntreprise),
  GenreTableBaseFen(GAPMatiere, ptfMatiere),
  GenreTableBaseFen(tgr_ClassePartie, ptfDivisionGEP),
  GenreTableBaseFen(tgr_GroupeComposante, ptfGroupeGEP),
  GenreTableBaseFen(FAM_Professeur, ptfProfesseur),
  GenreTableBaseFen(FAM_Classe, ptfClasse),
  GenreTableBaseFen(FAM_Matiere, ptfMatiere),
  GenreTableBaseFen(FAM_Groupe, ptfGroupe),
  GenreTableBaseFen(FAM_Cours, ptfCours),
  GenreTableBaseFen(FAM_Eleve, ptfEleve),
  GenreTableBaseFen(FAM_Salle, ptfSalle),
  GenreTableBaseFen(TypeGenreRessource::Professeur, ptfProfesseur),
  GenreTableBaseFen(TypeGenreRessource::Classe, ptfClasse),
  GenreTableBaseFen(TypeGenreRessource::Salle, ptfSalle),
  GenreTableBaseFen(TypeGenreRessource::PartieDivision, ptfPartieDeClasse),
  GenreTableBaseFen(TypeGenreRessource::Groupe, ptfGroupe),
  GenreTableBaseFen(MatiereOrvo, ptfMatiere),
  GenreTableBaseFen(ProfOrvo, ptfProfesseur),
  GenreTableBaseFen(ClasseOrvo, ptfClasse),
  GenreTableBaseFen(GroupeOrvo, ptfGroupe),
  GenreTableBaseFen(EstUneDivisionGEP, ptfDivisionGEP),
  GenreTableBaseFen(EstUnGroupeGEP, ptfGroupeGEP),
  GenreTableBaseFen(GS_Matiere, ptfMatiere),
  GenreTableBaseFen(GS_SousMatiere, ptfSousMatiere),
  GenreTableBaseFen(ProfesseurEx, ptfProfesseur),
  GenreTableBaseFen(GroupeEx, ptfGroupe),
  GenreTableBaseFen(ClasseEx, ptfClasse),
  GenreTableBaseFen(PartieEx, ptfPartieDeClasse),
  GenreTableBaseFen(SalleEx, ptfSalle),
  GenreTableBaseFen(EleveEx, ptfEleve),
  GenreTableBaseFen(ResponsableEx, ptfResponsable),
  GenreTableBaseFen(PersonnelEx, ptfPersonnel),
  GenreTableBaseFen(T_Absence, ptfMotifAbsenceEleve),
  GenreTableBaseFen(T_Retard, ptfMotifRetard),
  GenreTableBaseFen(CH_Classe, ptfClasse),
  GenreTableBaseFen(CH_ClasseHistorique, ptfClasseHistorique),
  GenreTableBaseFen(EH_Eleve, ptfEleve),
  GenreTableBaseFen(EH_EleveHistorique, ptfEleveHistorique),
  GenreTableBaseFen(PH_Professeur, ptfProfesseur),
  GenreTableBaseFen(PH_ProfesseurHistorique, ptfProfesseurHistorique),
  GenreTableBaseFen(Espace_Professeur, ptfProfesseur),
  GenreTableBaseFen(Espace_Parent, ptfResponsable),
  GenreTableBaseFen(Espace_Eleve, ptfEleve),
  GenreTableBaseFen(Espace_Entreprise, ptfMaitreDeStage),
  GenreTableBaseFen(Espace_Academie, ptfInspecteurPedagogique),
  GenreTableBaseFen(Espace_Etablissement, ptfPersonnel),
  GenreTableBaseFen(InternetPublic_Classe, ptfClasse),
  GenreTableBaseFen(InternetPublic_Groupe, ptfGroupe),
  GenreTableBaseFen(InternetPublic_Professeur, ptfProfesseur),
  GenreTableBaseFen(InternetPublic_Parent, ptfResponsable),
  GenreTableBaseFen(InternetPublic_Eleve, ptfEleve),
  GenreTableBaseFen(InternetPublic_MaitreDeStage, ptfMaitreDeStage),
  GenreTableBaseFen(InternetPublic_Inspecteur, ptfInspecteurPedagogique),
  GenreTableBaseFen(InternetPublic_Personnel, ptfPersonnel),
  GenreTableBaseFen(PHOTO_Eleve, ptfEleve),
  GenreTableBaseFen(PHOTO_Professeur, ptfProfesseur),
  GenreTableBaseFen(PHOTO_Personnel, ptfPersonnel),
  GenreTableBaseFen(PC_Professeur, ptfProfesseur),
  GenreTableBaseFen(PC_Eleve, ptfEleve),
  GenreTableBaseFen(PC_Responsable, ptfResponsable),
  GenreTableBaseFen(PC_Personnel, ptfPersonnel),
  GenreTableBaseFen(GPDP_GroupeUtilisateur, ptfCopieGroupeUtilisateur),
  GenreTableBaseFen(GPDP_Utilisateur, ptfCopieUtilisateur),
  GenreTableBaseFen(GPDP_ProfilProfesseur, ptfAutorisationProfesseur),
  GenreTableBaseFen(GPDP_Professeur, ptfProfesseur),
  GenreTableBaseFen(GPDS_Cours, ptfCours),
  GenreTableBaseFen(GPDS_Salle, ptfSalle),
  GenreTableBaseFen(GCC_President, ptfPersonnel),
  GenreTableBaseFen(GCC_Eleve, ptfEleve),
  GenreTableBaseFen(GCC_Responsable, ptfResponsable),
  GenreTableBaseFen(GCC_AutrePersonnel, ptfPersonnel),
  GenreTableBaseFen(CVS_Retard, ptfRetard),
  GenreTableBaseFen(CVS_Absence, ptfAbsenceEleve),
  GenreTableBaseFen(CVS_Observation, ptfObservationProfesseurEleve),
  GenreTableBaseFen(CVS_Punition, ptfPunition),
  GenreTableBaseFen(GE_Absence, ptfAbsenceEleve),
  GenreTableBaseFen(GE_Retard, ptfRetard),
  GenreTableBaseFen(GE_Dispense, ptfDispense),
  GenreTableBaseFen(GE_Punition, ptfPunition),
  GenreTableBaseFen(GE_Sanction, ptfSanction),
  GenreTableBaseFen(GE_Communication, ptfCommunication),
  GenreTableBaseFen(GE_ConvocationVS, ptfConvocationVieScolaire),
  GenreTableBaseFen(GAR_Absence, ptfAbsenceEleve),
  GenreTableBaseFen(GAR_Retard, ptfRetard),
  GenreTableBaseFen(GAR_AbsenceRepas, ptfAbsenceRepas),
  GenreTableBaseFen(GAR_AbsenceInternat, ptfAbsenceInternat),
  GenreTableBaseFen(GR_Session, ptfSessionRencontre),
  GenreTableBaseFen(GR_Professeur, ptfProfesseur),
  GenreTableBaseFen(GR_Responsable, ptfResponsable),
  GenreTableBaseFen(GR_Rencontre, ptfRencontre),
  GenreTableBaseFen(tGI_Inspecteur, ptfInspecteurPedagogique),
  GenreTableBaseFen(tGI_Personnel, ptfPersonnel),
  GenreTableBaseFen(tGI_Professeur, ptfProfesseur),
  GenreTableBaseFen(tGI_ProfesseurHistorique, ptfProfesseurHistorique),
  GenreTableBaseFen(tGI_PersonnelHistorique, ptfPersonnelHistorique),
  GenreTableBaseFen(tGE_Evaluation, ptfEvaluation),
  GenreTableBaseFen(tGE_EvaluationHistorique, ptfEvaluationHistorique),
  GenreTableBaseFen(tGECDT_ContenuDeCours, ptfContenuDeCours),
  GenreTableBaseFen(tGECDT_TravailAFaire, ptfTravailAFaire),
  GenreTableBaseFen(GCE_CahierDeTexte, ptfCahierDeTexte),
  GenreTableBaseFen(GCE_Progression, ptfDossierProgression),
  GenreTableBaseFen(GEQ_TravailAFaire, ptfTravailAFaire),
  GenreTableBaseFen(GEQ_Devoir, ptfDevoir),
  GenreTableBaseFen(GEQ_Competence, ptfRelationEvaluationSousItem),
  GenreTableBaseFen(GPQ_Professeur, ptfProfesseur),
  GenreTableBaseFen(GPQ_Personnel, ptfPersonnel),
  GenreTableBaseFen(GRQ_Eleve, ptfEleve),
  GenreTableBaseFen(GRQ_Responsable, ptfResponsable)};

[[noreturn]] void RefuserValeurGenreBaseFen(const TDescriptionEnumeration& AGenre, Integer AValeur)
{
  throw ERangeError(Format(RS_ValeurGenreHorsLimites_SD, {Utf8VersChaine(AGenre.Info->Nom), AValeur}));
}

// The declared class of a value, checked against its enumeration.
template <class T>
TClass ClasseDeGenreBaseFen(T AValeur, std::initializer_list<std::pair<T, TypePositionTableFen>> ATables)
{
  const TDescriptionEnumeration& genre = GenreBaseFen<T>();
  const auto valeur = static_cast<Integer>(AValeur);
  if (valeur < 0 || valeur >= static_cast<Integer>(genre.NomsValeurs.size()))
    RefuserValeurGenreBaseFen(genre, valeur);
  for (const auto& [v, table] : ATables)
    if (v == AValeur)
      return TBaseXiFen::DeclarationTables()[table].Classe;
  return nullptr;
}
} // namespace

void TBaseXiFen::DeclarerTablesParGenre()
{
  inherited::DeclarerTablesParGenre();
  for (const TypeGenreTableBaseFen& g : GenresTablesBaseFen)
    AssocParGenre()->Declarer(g.Genre().Info, g.Valeur, GetTableFromIndex(g.Table));
}

TXiClientServeur_* TBaseXiFen::TableDeGenre(const TDescriptionEnumeration& AGenre, Integer AValeur) const
{
  if (AValeur < 0 || AValeur >= static_cast<Integer>(AGenre.NomsValeurs.size()))
    RefuserValeurGenreBaseFen(AGenre, AValeur);
  if (AssocParGenre()->TablesDeGenre(AGenre.Info).empty())
    throw ERangeError(Format(RS_GenreInconnu_S, {Utf8VersChaine(AGenre.Info->Nom)}));
  return AssocParGenre()->TableDuGenre(AGenre.Info, AValeur);
}

TClass TBaseXiFen::ClasseTableDeGenreRessource(TypeGenreRessource AGenre)
{
  using G = TypeGenreRessource;
  return ClasseDeGenreBaseFen(AGenre, {{G::Professeur, ptfProfesseur},
                                       {G::Groupe, ptfGroupe},
                                       {G::Classe, ptfClasse},
                                       {G::PartieDivision, ptfPartieDeClasse},
                                       {G::Salle, ptfSalle}});
}

TClass TBaseXiFen::ClasseTableDeGenreArticleDispo(TypeGenreArticleDispo AGenre)
{
  return ClasseDeGenreBaseFen(
    AGenre, {{GA_Professeur, ptfProfesseur}, {GA_Classe, ptfClasse}, {GA_Salle, ptfSalle}, {GA_Cours, ptfCours}});
}

TClass TBaseXiFen::ClasseTableDeGenreRessourceEx(TypeGenreRessourceEx AGenre)
{
  return ClasseDeGenreBaseFen(AGenre, {{ProfesseurEx, ptfProfesseur},
                                       {GroupeEx, ptfGroupe},
                                       {ClasseEx, ptfClasse},
                                       {PartieEx, ptfPartieDeClasse},
                                       {SalleEx, ptfSalle},
                                       {EleveEx, ptfEleve},
                                       {ResponsableEx, ptfResponsable},
                                       {PersonnelEx, ptfPersonnel}});
}

TClass TBaseXiFen::ClasseTableDeGenreFamille(TypeGenreFamille AGenre)
{
  return ClasseDeGenreBaseFen(AGenre, {{FAM_Classe, ptfClasse},
                                       {FAM_Eleve, ptfEleve},
                                       {FAM_Matiere, ptfMatiere},
                                       {FAM_Professeur, ptfProfesseur},
                                       {FAM_Groupe, ptfGroupe},
                                       {FAM_Salle, ptfSalle},
                                       {FAM_Cours, ptfCours}});
}

TClass TBaseXiFen::ClasseTableDeParticipantConseil(TypeParticipantConseil AGenre)
{
  return ClasseDeGenreBaseFen(AGenre, {{PC_Professeur, ptfProfesseur},
                                       {PC_Eleve, ptfEleve},
                                       {PC_Responsable, ptfResponsable},
                                       {PC_Personnel, ptfPersonnel}});
}

TClass TBaseXiFen::ClasseTableDeGenreConvocationConseil(TypeGenreConvocationConseil AGenre)
{
  return ClasseDeGenreBaseFen(AGenre, {{GCC_President, ptfPersonnel},
                                       {GCC_Eleve, ptfEleve},
                                       {GCC_Responsable, ptfResponsable},
                                       {GCC_AutrePersonnel, ptfPersonnel}});
}

TClass TBaseXiFen::ClasseTableDeGenreRencontre(TypeGenreRencontre AGenre)
{
  return ClasseDeGenreBaseFen(AGenre, {{GR_Session, ptfSessionRencontre},
                                       {GR_Professeur, ptfProfesseur},
                                       {GR_Responsable, ptfResponsable},
                                       {GR_Rencontre, ptfRencontre}});
}

// --- Life of the base ---

void TBaseXiFen::ReinitialiserParametres(const TypeDescriptionGrille& ADescription)
{
  // The year after the grid it reads; the site sized from the grid.
  static constexpr TypePositionBlocFen ordre[] = {
    pbfAbsenceEleve, pbfGrille,    pbfAnnee,         pbfBrevet,       pbfCalculateur, pbfConfiguration,
    pbfContact,      pbfDEP,       pbfExportNotanet, pbfGEP,          pbfIdentite,    pbfImpression,
    pbfLibelle,      pbfMonoposte, pbfNotation,      pbfPrevisionnel, pbfQuorvel,     pbfPropriete,
    pbfRessources,   pbfSite,      pbfStatistiques,  pbfTachesAuto};
  static_assert(std::size(ordre) == NombreBlocsFen);
  for (TypePositionBlocFen position : ordre)
  {
    TParametresBase* bloc = FBlocsParPosition[position];
    if (!bloc)
      continue;
    if (position == pbfGrille)
    {
      ParametresGrille->InitialiserParDefaut();
      ParametresGrille->AppliquerParametresDefaut(ADescription);
    }
    else if (position == pbfSite)
      ParametresSite->InitialiserSelonPlaces(ADescription.SequencesParJour * ADescription.PlacesParSequence);
    else
      bloc->InitialiserParDefaut();
  }
}

void TBaseXiFen::InitialiserParametresParDefaut()
{
  ReinitialiserParametres(DescriptionGrilleParDefaut());
}

void TBaseXiFen::ApresVidage()
{
  inherited::ApresVidage();
  InitialiserParametresParDefaut();
}

std::vector<TClass> TBaseXiFen::TablesAPurger()
{
  return {&TXiCoordonnees::InfoClasse,       &TXiAuthentifiant::InfoClasse,  &TXiContraintesProfesseur::InfoClasse,
          &TXiContraintesClasse::InfoClasse, &TXiContenuDeCours::InfoClasse, &TXiTravailAFaire::InfoClasse};
}

void TBaseXiFen::PurgerArticlesNonReferences()
{
  inherited::PurgerArticlesNonReferences();
  // A file is kept alive by its student only: its own items do not count.
  TCardinalDynArray dossiers = DossierMedical->GetNumerosArticles();
  std::sort(dossiers.begin(), dossiers.end());
  for (Cardinal dossier : dossiers)
  {
    if (!Eleve->ElevesDeDossierMedical(dossier).empty())
      continue;
    for (Cardinal relation : RelationDossierInfoMedical->RelationsDuDossierMedical(dossier))
      RelationDossierInfoMedical->Supprimer(relation);
    DossierMedical->Supprimer(dossier);
  }
}

Cardinal TBaseXiFen::AlternanceDuCours(const TypeCours& ACours)
{
  const Cardinal vide = Alternance->AlternanceVide();
  const TypeDomaine& semaines = ACours.DomainePotentiel;
  if (!(semaines == DomaineComplet) && ACours.Periode != SemaineAB)
    return vide;
  // The wanted frequencies: the period's own for a placed or weekly course,
  // else those its week choice allows.
  TypeChoixFrequencePlace voulues;
  const Boolean pose = ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
  if (pose || ACours.Periode == SemaineAB)
    voulues = {GenrePeriodeEnFrequencePlace(ACours.Periode)};
  else
  {
    const Boolean q = ACours.Periode == SemaineQ;
    if (ACours.Periode == SemaineA || (q && ACours.ChoixSemaine.Contient(TypeSemaineFrequence::S1)))
      voulues = voulues + TypeChoixFrequencePlace{QZ1};
    if (ACours.Periode == SemaineB || (q && ACours.ChoixSemaine.Contient(TypeSemaineFrequence::S2)))
      voulues = voulues + TypeChoixFrequencePlace{QZ2};
  }
  Cardinal resultat = vide;
  std::size_t meilleurScore = 0;
  std::size_t meilleureTaille = 0;
  TXiAlternance::TIterateur it;
  TypeAlternance cle{};
  cle.DomaineAlternance = semaines;
  Alternance->OuvrirParcoursSurCle(Alternance->IndexDomaineCode, cle, 1, it);
  TypeAlternance a;
  while (Alternance->ParcoursSuivantArticle(it, a) && a.DomaineAlternance == semaines)
  {
    if (RelationAlternancePeriodeCalendrierCalendrier->NombreRelationsDeLAlternanceDansCalendrier(
          it.FNumero, ACours.NumeroCalendrier) == 0)
      continue;
    if (a.ChoixFrequence == voulues)
      return it.FNumero;
    const std::size_t score = (a.ChoixFrequence * voulues).Cardinal();
    const std::size_t taille = a.ChoixFrequence.Cardinal();
    if (score > meilleurScore || (score == meilleurScore && score > 0 && taille < meilleureTaille))
    {
      meilleurScore = score;
      meilleureTaille = taille;
      resultat = it.FNumero;
    }
  }
  return resultat;
}

void TBaseXiFen::ApresChargement()
{
  inherited::ApresChargement();
  TCardinalDynArray numeros;
  TXiCours::TIterateur it;
  Cours->OuvrirParcours(it);
  while (Cours->ParcoursSuivant(it))
    numeros.push_back(it.FNumero);
  std::sort(numeros.begin(), numeros.end());
  for (Cardinal numero : numeros)
  {
    TypeCours c;
    Cours->LireArticle(numero, c);
    const Boolean normal = c.StatutCours == TypeStatutCours::EnseignementNormal;
    const Boolean automatique = normal && c.NumeroAlternance == AlternanceDuCours(c);
    if (c.AlternanceAutomatique == automatique && c.DansDomaine == normal)
      continue;
    c.AlternanceAutomatique = automatique;
    c.DansDomaine = normal;
    Cours->Modifier(numero, c);
  }
}
