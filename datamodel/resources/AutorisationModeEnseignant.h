// The rights records of a teacher authorisation profile: the teacher mode
// and the web space (one record, two fields of the profile), the teacher
// edition of the grades product, and their sub-records. Fields keep their
// order: the stored forms lay them out one after the other.
#pragma once

#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

struct TypeAutorisationDossier
{
  Boolean AccesDossierVieScolaire = false;
  Boolean CreerDossierVieScolaire = false;
  Boolean ModifierDossierVieScolaire = false;
  Boolean CreerMotifDossierVieScolaire = false;
  Boolean SaisiePublicationDossierVieScolaire = false;
};

const TDescriptionRecord& DecrireRecord(const TypeAutorisationDossier*);

struct TypeAutorisationAbsence
{
  Boolean AccederToutesAbsences = false;
  Boolean AccederAbsencesSemaineEnCours = false;
  Cardinal NbSemainesAvant = 0;
  Cardinal NbSemainesApres = 0;
  Boolean AutoriserSaisie = false;
  Cardinal SaisieNbJoursAvant = 0;
  Boolean AccederStatistiqueParClasse = false;
  Boolean SaisirAbsenceHorsDeSesCours = false;
  Boolean SaisieAbsenceOuverte = false;
  Boolean SaisieSimplifiee = false;
  Boolean SaisieObservation = false;
  Boolean SaisiePassageInfirmerie = false;
  Boolean SaisieDefautCDC = false;
  Boolean SaisieObservationAuxParents = false;
  Boolean AfficherSaisieCreneau = false;
  Boolean AfficherSaisieJournee = false;
  Boolean SaisieExclusion = false;
  Boolean SaisieAutrePunition = false;
  Boolean SaisieAbsenceDemiPension = false;
  Boolean AccederDispense = false;
  Boolean SaisieDispense = false;
};

const TDescriptionRecord& DecrireRecord(const TypeAutorisationAbsence*);

struct TypeAutorisationPunition
{
  Boolean AccesPunitions = false;
  Boolean SaisiePunitions = false;
  Boolean CreerMotif = false;
  Boolean AccesStatsPunitions = false;
  Boolean AccesPublipostage = false;
  Boolean PublierPunitions = false;
};

const TDescriptionRecord& DecrireRecord(const TypeAutorisationPunition*);

struct TypeAutorisationSanction
{
  Boolean AccesSanctions = false;
  Boolean SaisieSanctions = false;
  Boolean AccesStatsSanctions = false;
};

const TDescriptionRecord& DecrireRecord(const TypeAutorisationSanction*);

struct TypeAutorisationCahierDeTexte
{
  Boolean SaisieCahierDeTexte = false;
  Boolean ToutConsulter = false;
  Boolean JoindreDocument = false;
  Integer TailleMaxDocJoint = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeAutorisationCahierDeTexte*);

struct TypeAutorisationProfPrincipal
{
  Boolean SaisieAppGenerale = false;
  Boolean ModifAppAutresProfs = false;
  Boolean ModifPhotoEleve = false;
  Boolean ImpressionBulletin = false;
  Boolean SaisieOrientation = false;
  Boolean ModifierMaquetteReleve = false;
  Boolean AccesModeConseilDeClasse = false;
};

const TDescriptionRecord& DecrireRecord(const TypeAutorisationProfPrincipal*);

struct TypeAutorisationNet
{
  Boolean AccesLoginEleve = false;
  Boolean AccesActualites = false;
  Boolean SaisirActualites = false;
  Boolean SaisirFournituresScolaires = false;
};

const TDescriptionRecord& DecrireRecord(const TypeAutorisationNet*);

struct TypeAutorisationCompetence
{
  Boolean SaisirCompetences = false;
  Boolean SaisirPilier1 = false;
  Boolean SaisirNiveauA2 = false;
  Boolean SaisirPilier3 = false;
  Boolean SaisirPilier4 = false;
  Boolean SaisirPilier5 = false;
  Boolean SaisirPilier6 = false;
  Boolean SaisirPilier7 = false;
  Boolean SaisirPilierPerso = false;
  Boolean CreerGrille = false;
  Boolean ModifierGrille = false;
  Boolean SaisirEvaluations = false;
  Boolean ValiderItems = false;
  Boolean ValiderCompetences = false;
  Boolean AccesRecapitulatif = false;
  Boolean AccesBilanClasse = false;
  Boolean ValiderPalier = false;
  Boolean AccesNonAttibue = false;
};

const TDescriptionRecord& DecrireRecord(const TypeAutorisationCompetence*);

struct TypeAutorisationStage
{
  Boolean ConsulterStage = false;
  Boolean LimiterConsultEleves = false;
  Boolean LimiterConsultClasse = false;
  Boolean SaisieStage = false;
  Boolean LimiterSaisieEleves = false;
  Boolean LimiterSaisieClasse = false;
  Boolean AccesOffreDeStage = false;
  Boolean SaisieOffreDeStage = false;
  Boolean AccesSession = false;
  Boolean SaisieSession = false;
  Boolean AccesEntreprise = false;
  Boolean SaisieEntreprise = false;
  Boolean AccesMaitreDeStage = false;
  Boolean SaisieMaitreDeStage = false;
  Boolean SaisieSuivi = false;
  Boolean PublipostageConvention = false;
  Boolean ModifierConvention = false;
  Boolean PublipostageAbsence = false;
};

const TDescriptionRecord& DecrireRecord(const TypeAutorisationStage*);

struct TypeAutorisationModeEnseignant
{
  Boolean SaisieNotes = false;
  Boolean CreationSousService = false;
  Boolean AccesServiceAutreProfs = false;
  Boolean MasquerAppreciation = false;
  Boolean AccesOrientation = false;
  Boolean AccesDossierEleve = false;
  Boolean AccesStage = false;
  Boolean AccesFicheInfirmerie = false;
  TypeAutorisationDossier AutDossierVieScolaire;
  Boolean AccesPhotoEleve = false;
  Boolean AccesHistorique = false;
  Boolean AccesToutBulletin = false;
  Boolean AccesAgenda = false;
  Boolean SaisieAgenda = false;
  Boolean UniquementMesEvenements = false;
  Boolean UniquementPublicDEvenements = false;
  Boolean ModifToutEvenement = false;
  Boolean AccesMenu = false;
  Boolean AccesAssistantSaisie = false;
  Boolean AccesCorrecteurOrthographique = false;
  TypeAutorisationAbsence AutAbsence;
  TypeAutorisationPunition AutPunition;
  TypeAutorisationSanction AutSanction;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeAutorisationProfPrincipal AutProfPrincipal;
  Boolean ImportQuorvel = false;
  Boolean DeciderReceptionMailParents = false;
  Boolean AutoriserEnvoieMailEtablissement = false;
  Boolean AutoriserTelechargementClient = false;
  TypeAutorisationNet AutNet;
  Boolean AccesNotesEtDevoirs = false;
  Boolean ModifierFicheService = false;
  Boolean ModifCoefGeneral = false;
  Boolean AccesTrombinoProf = false;
  Boolean AccesEmploiDuTemps = false;
  Boolean AccesFicheResponsables = false;
  TypeAutorisationCompetence AutCompetence;
  TypeAutorisationStage AutStage;
  Boolean AccesExportICAL = false;
  Boolean ModifierFicheProf = false;
  Boolean AccesSimulation = false;
  Boolean AccesIdentifiantConnexion = false;
  Boolean AccesVacances = false;
};

const TDescriptionRecord& DecrireRecord(const TypeAutorisationModeEnseignant*);

struct TypeAutorisationQuorvel
{
  Boolean SaisieNotes = false;
  Boolean CreationSousService = false;
  Boolean AccesOrientation = false;
  Boolean AccesHistorique = false;
  Boolean AccesAssistantSaisie = false;
  Boolean AccesCorrecteurOrthographique = false;
  Boolean SaisirNiveauA2 = false;
  Boolean SaisirB2i = false;
  TypeAutorisationProfPrincipal AutProfPrincipal;
};

const TDescriptionRecord& DecrireRecord(const TypeAutorisationQuorvel*);
