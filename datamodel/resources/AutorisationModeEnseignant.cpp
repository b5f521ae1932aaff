#include "datamodel/resources/AutorisationModeEnseignant.h"

const TDescriptionRecord& DecrireRecord(const TypeAutorisationDossier*)
{
  using R = TypeAutorisationDossier;
  static const TDescriptionRecord d{
    "TypeAutorisationDossier",
    {Champ(u"AccesDossierVieScolaire", &R::AccesDossierVieScolaire),
     Champ(u"CreerDossierVieScolaire", &R::CreerDossierVieScolaire),
     Champ(u"ModifierDossierVieScolaire", &R::ModifierDossierVieScolaire),
     Champ(u"CreerMotifDossierVieScolaire", &R::CreerMotifDossierVieScolaire),
     Champ(u"SaisiePublicationDossierVieScolaire", &R::SaisiePublicationDossierVieScolaire)}};
  return d;
}

const TDescriptionRecord& DecrireRecord(const TypeAutorisationAbsence*)
{
  using R = TypeAutorisationAbsence;
  static const TDescriptionRecord d{"TypeAutorisationAbsence",
                                    {Champ(u"AccederToutesAbsences", &R::AccederToutesAbsences),
                                     Champ(u"AccederAbsencesSemaineEnCours", &R::AccederAbsencesSemaineEnCours),
                                     Champ(u"NbSemainesAvant", &R::NbSemainesAvant),
                                     Champ(u"NbSemainesApres", &R::NbSemainesApres),
                                     Champ(u"AutoriserSaisie", &R::AutoriserSaisie),
                                     Champ(u"SaisieNbJoursAvant", &R::SaisieNbJoursAvant),
                                     Champ(u"AccederStatistiqueParClasse", &R::AccederStatistiqueParClasse),
                                     Champ(u"SaisirAbsenceHorsDeSesCours", &R::SaisirAbsenceHorsDeSesCours),
                                     Champ(u"SaisieAbsenceOuverte", &R::SaisieAbsenceOuverte),
                                     Champ(u"SaisieSimplifiee", &R::SaisieSimplifiee),
                                     Champ(u"SaisieObservation", &R::SaisieObservation),
                                     Champ(u"SaisiePassageInfirmerie", &R::SaisiePassageInfirmerie),
                                     Champ(u"SaisieDefautCDC", &R::SaisieDefautCDC),
                                     Champ(u"SaisieObservationAuxParents", &R::SaisieObservationAuxParents),
                                     Champ(u"AfficherSaisieCreneau", &R::AfficherSaisieCreneau),
                                     Champ(u"AfficherSaisieJournee", &R::AfficherSaisieJournee),
                                     Champ(u"SaisieExclusion", &R::SaisieExclusion),
                                     Champ(u"SaisieAutrePunition", &R::SaisieAutrePunition),
                                     Champ(u"SaisieAbsenceDemiPension", &R::SaisieAbsenceDemiPension),
                                     Champ(u"AccederDispense", &R::AccederDispense),
                                     Champ(u"SaisieDispense", &R::SaisieDispense)}};
  return d;
}

const TDescriptionRecord& DecrireRecord(const TypeAutorisationPunition*)
{
  using R = TypeAutorisationPunition;
  static const TDescriptionRecord d{
    "TypeAutorisationPunition",
    {Champ(u"AccesPunitions", &R::AccesPunitions), Champ(u"SaisiePunitions", &R::SaisiePunitions),
     Champ(u"CreerMotif", &R::CreerMotif), Champ(u"AccesStatsPunitions", &R::AccesStatsPunitions),
     Champ(u"AccesPublipostage", &R::AccesPublipostage), Champ(u"PublierPunitions", &R::PublierPunitions)}};
  return d;
}

const TDescriptionRecord& DecrireRecord(const TypeAutorisationSanction*)
{
  using R = TypeAutorisationSanction;
  static const TDescriptionRecord d{"TypeAutorisationSanction",
                                    {Champ(u"AccesSanctions", &R::AccesSanctions),
                                     Champ(u"SaisieSanctions", &R::SaisieSanctions),
                                     Champ(u"AccesStatsSanctions", &R::AccesStatsSanctions)}};
  return d;
}

const TDescriptionRecord& DecrireRecord(const TypeAutorisationCahierDeTexte*)
{
  using R = TypeAutorisationCahierDeTexte;
  static const TDescriptionRecord d{
    "TypeAutorisationCahierDeTexte",
    {Champ(u"SaisieCahierDeTexte", &R::SaisieCahierDeTexte), Champ(u"ToutConsulter", &R::ToutConsulter),
     Champ(u"JoindreDocument", &R::JoindreDocument), Champ(u"TailleMaxDocJoint", &R::TailleMaxDocJoint)}};
  return d;
}

const TDescriptionRecord& DecrireRecord(const TypeAutorisationProfPrincipal*)
{
  using R = TypeAutorisationProfPrincipal;
  static const TDescriptionRecord d{
    "TypeAutorisationProfPrincipal",
    {Champ(u"SaisieAppGenerale", &R::SaisieAppGenerale), Champ(u"ModifAppAutresProfs", &R::ModifAppAutresProfs),
     Champ(u"ModifPhotoEleve", &R::ModifPhotoEleve), Champ(u"ImpressionBulletin", &R::ImpressionBulletin),
     Champ(u"SaisieOrientation", &R::SaisieOrientation), Champ(u"ModifierMaquetteReleve", &R::ModifierMaquetteReleve),
     Champ(u"AccesModeConseilDeClasse", &R::AccesModeConseilDeClasse)}};
  return d;
}

const TDescriptionRecord& DecrireRecord(const TypeAutorisationNet*)
{
  using R = TypeAutorisationNet;
  static const TDescriptionRecord d{"TypeAutorisationNet",
                                    {Champ(u"AccesLoginEleve", &R::AccesLoginEleve),
                                     Champ(u"AccesActualites", &R::AccesActualites),
                                     Champ(u"SaisirActualites", &R::SaisirActualites),
                                     Champ(u"SaisirFournituresScolaires", &R::SaisirFournituresScolaires)}};
  return d;
}

const TDescriptionRecord& DecrireRecord(const TypeAutorisationCompetence*)
{
  using R = TypeAutorisationCompetence;
  static const TDescriptionRecord d{
    "TypeAutorisationCompetence",
    {Champ(u"SaisirCompetences", &R::SaisirCompetences), Champ(u"SaisirPilier1", &R::SaisirPilier1),
     Champ(u"SaisirNiveauA2", &R::SaisirNiveauA2), Champ(u"SaisirPilier3", &R::SaisirPilier3),
     Champ(u"SaisirPilier4", &R::SaisirPilier4), Champ(u"SaisirPilier5", &R::SaisirPilier5),
     Champ(u"SaisirPilier6", &R::SaisirPilier6), Champ(u"SaisirPilier7", &R::SaisirPilier7),
     Champ(u"SaisirPilierPerso", &R::SaisirPilierPerso), Champ(u"CreerGrille", &R::CreerGrille),
     Champ(u"ModifierGrille", &R::ModifierGrille), Champ(u"SaisirEvaluations", &R::SaisirEvaluations),
     Champ(u"ValiderItems", &R::ValiderItems), Champ(u"ValiderCompetences", &R::ValiderCompetences),
     Champ(u"AccesRecapitulatif", &R::AccesRecapitulatif), Champ(u"AccesBilanClasse", &R::AccesBilanClasse),
     Champ(u"ValiderPalier", &R::ValiderPalier), Champ(u"AccesNonAttibue", &R::AccesNonAttibue)}};
  return d;
}

const TDescriptionRecord& DecrireRecord(const TypeAutorisationStage*)
{
  using R = TypeAutorisationStage;
  static const TDescriptionRecord d{
    "TypeAutorisationStage",
    {Champ(u"ConsulterStage", &R::ConsulterStage), Champ(u"LimiterConsultEleves", &R::LimiterConsultEleves),
     Champ(u"LimiterConsultClasse", &R::LimiterConsultClasse), Champ(u"SaisieStage", &R::SaisieStage),
     Champ(u"LimiterSaisieEleves", &R::LimiterSaisieEleves), Champ(u"LimiterSaisieClasse", &R::LimiterSaisieClasse),
     Champ(u"AccesOffreDeStage", &R::AccesOffreDeStage), Champ(u"SaisieOffreDeStage", &R::SaisieOffreDeStage),
     Champ(u"AccesSession", &R::AccesSession), Champ(u"SaisieSession", &R::SaisieSession),
     Champ(u"AccesEntreprise", &R::AccesEntreprise), Champ(u"SaisieEntreprise", &R::SaisieEntreprise),
     Champ(u"AccesMaitreDeStage", &R::AccesMaitreDeStage), Champ(u"SaisieMaitreDeStage", &R::SaisieMaitreDeStage),
     Champ(u"SaisieSuivi", &R::SaisieSuivi), Champ(u"PublipostageConvention", &R::PublipostageConvention),
     Champ(u"ModifierConvention", &R::ModifierConvention), Champ(u"PublipostageAbsence", &R::PublipostageAbsence)}};
  return d;
}

const TDescriptionRecord& DecrireRecord(const TypeAutorisationModeEnseignant*)
{
  using R = TypeAutorisationModeEnseignant;
  static const TDescriptionRecord d{"TypeAutorisationModeEnseignant",
                                    {Champ(u"SaisieNotes", &R::SaisieNotes),
                                     Champ(u"CreationSousService", &R::CreationSousService),
                                     Champ(u"AccesServiceAutreProfs", &R::AccesServiceAutreProfs),
                                     Champ(u"MasquerAppreciation", &R::MasquerAppreciation),
                                     Champ(u"AccesOrientation", &R::AccesOrientation),
                                     Champ(u"AccesDossierEleve", &R::AccesDossierEleve),
                                     Champ(u"AccesStage", &R::AccesStage),
                                     Champ(u"AccesFicheInfirmerie", &R::AccesFicheInfirmerie),
                                     Champ(u"AutDossierVieScolaire", &R::AutDossierVieScolaire),
                                     Champ(u"AccesPhotoEleve", &R::AccesPhotoEleve),
                                     Champ(u"AccesHistorique", &R::AccesHistorique),
                                     Champ(u"AccesToutBulletin", &R::AccesToutBulletin),
                                     Champ(u"AccesAgenda", &R::AccesAgenda),
                                     Champ(u"SaisieAgenda", &R::SaisieAgenda),
                                     Champ(u"UniquementMesEvenements", &R::UniquementMesEvenements),
                                     Champ(u"UniquementPublicDEvenements", &R::UniquementPublicDEvenements),
                                     Champ(u"ModifToutEvenement", &R::ModifToutEvenement),
                                     Champ(u"AccesMenu", &R::AccesMenu),
                                     Champ(u"AccesAssistantSaisie", &R::AccesAssistantSaisie),
                                     Champ(u"AccesCorrecteurOrthographique", &R::AccesCorrecteurOrthographique),
                                     Champ(u"AutAbsence", &R::AutAbsence),
                                     Champ(u"AutPunition", &R::AutPunition),
                                     Champ(u"AutSanction", &R::AutSanction),
                                     Champ(u"AutCahierDeTexte", &R::AutCahierDeTexte),
                                     Champ(u"AutProfPrincipal", &R::AutProfPrincipal),
                                     Champ(u"ImportQuorvel", &R::ImportQuorvel),
                                     Champ(u"DeciderReceptionMailParents", &R::DeciderReceptionMailParents),
                                     Champ(u"AutoriserEnvoieMailEtablissement", &R::AutoriserEnvoieMailEtablissement),
                                     Champ(u"AutoriserTelechargementClient", &R::AutoriserTelechargementClient),
                                     Champ(u"AutNet", &R::AutNet),
                                     Champ(u"AccesNotesEtDevoirs", &R::AccesNotesEtDevoirs),
                                     Champ(u"ModifierFicheService", &R::ModifierFicheService),
                                     Champ(u"ModifCoefGeneral", &R::ModifCoefGeneral),
                                     Champ(u"AccesTrombinoProf", &R::AccesTrombinoProf),
                                     Champ(u"AccesEmploiDuTemps", &R::AccesEmploiDuTemps),
                                     Champ(u"AccesFicheResponsables", &R::AccesFicheResponsables),
                                     Champ(u"AutCompetence", &R::AutCompetence),
                                     Champ(u"AutStage", &R::AutStage),
                                     Champ(u"AccesExportICAL", &R::AccesExportICAL),
                                     Champ(u"ModifierFicheProf", &R::ModifierFicheProf),
                                     Champ(u"AccesSimulation", &R::AccesSimulation),
                                     Champ(u"AccesIdentifiantConnexion", &R::AccesIdentifiantConnexion),
                                     Champ(u"AccesVacances", &R::AccesVacances)}};
  return d;
}

const TDescriptionRecord& DecrireRecord(const TypeAutorisationQuorvel*)
{
  using R = TypeAutorisationQuorvel;
  static const TDescriptionRecord d{
    "TypeAutorisationQuorvel",
    {Champ(u"SaisieNotes", &R::SaisieNotes), Champ(u"CreationSousService", &R::CreationSousService),
     Champ(u"AccesOrientation", &R::AccesOrientation), Champ(u"AccesHistorique", &R::AccesHistorique),
     Champ(u"AccesAssistantSaisie", &R::AccesAssistantSaisie),
     Champ(u"AccesCorrecteurOrthographique", &R::AccesCorrecteurOrthographique),
     Champ(u"SaisirNiveauA2", &R::SaisirNiveauA2), Champ(u"SaisirB2i", &R::SaisirB2i),
     Champ(u"AutProfPrincipal", &R::AutProfPrincipal)}};
  return d;
}
