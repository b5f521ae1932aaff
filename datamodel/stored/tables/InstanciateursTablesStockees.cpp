#include "datamodel/stored/tables/InstanciateursTablesStockees.h"

#include "datamodel/stored/tables/NetTableFen_AbsenceRessource.h"
#include "datamodel/stored/tables/NetTableFen_Alternance.h"
#include "datamodel/stored/tables/NetTableFen_AnnulationCours.h"
#include "datamodel/stored/tables/NetTableFen_Authentifiant.h"
#include "datamodel/stored/tables/NetTableFen_AutorisationProfesseur.h"
#include "datamodel/stored/tables/NetTableFen_BasesProfesseurs.h"
#include "datamodel/stored/tables/NetTableFen_Calendrier.h"
#include "datamodel/stored/tables/NetTableFen_Classe.h"
#include "datamodel/stored/tables/NetTableFen_ContrainteMatiereClasse.h"
#include "datamodel/stored/tables/NetTableFen_ContraintesClasse.h"
#include "datamodel/stored/tables/NetTableFen_ContraintesProfesseur.h"
#include "datamodel/stored/tables/NetTableFen_Cours.h"
#include "datamodel/stored/tables/NetTableFen_Departement.h"
#include "datamodel/stored/tables/NetTableFen_Discipline.h"
#include "datamodel/stored/tables/NetTableFen_Disponibilite.h"
#include "datamodel/stored/tables/NetTableFen_EtiquetteCours.h"
#include "datamodel/stored/tables/NetTableFen_FonctionProf.h"
#include "datamodel/stored/tables/NetTableFen_Grade.h"
#include "datamodel/stored/tables/NetTableFen_Groupe.h"
#include "datamodel/stored/tables/NetTableFen_IPR.h"
#include "datamodel/stored/tables/NetTableFen_JourFerie.h"
#include "datamodel/stored/tables/NetTableFen_LibelleCours.h"
#include "datamodel/stored/tables/NetTableFen_Matiere.h"
#include "datamodel/stored/tables/NetTableFen_MemoCours.h"
#include "datamodel/stored/tables/NetTableFen_Modalite.h"
#include "datamodel/stored/tables/NetTableFen_ModaliteAffectation.h"
#include "datamodel/stored/tables/NetTableFen_ModaliteService.h"
#include "datamodel/stored/tables/NetTableFen_ModificationRessource.h"
#include "datamodel/stored/tables/NetTableFen_MotifAbsenceRessource.h"
#include "datamodel/stored/tables/NetTableFen_NatureSupport.h"
#include "datamodel/stored/tables/NetTableFen_Niveau.h"
#include "datamodel/stored/tables/NetTableFen_Nubrel.h"
#include "datamodel/stored/tables/NetTableFen_PartieDeClasse.h"
#include "datamodel/stored/tables/NetTableFen_Partition.h"
#include "datamodel/stored/tables/NetTableFen_PeriodeCalendrier.h"
#include "datamodel/stored/tables/NetTableFen_Personnel.h"
#include "datamodel/stored/tables/NetTableFen_PoleDisciplinaire.h"
#include "datamodel/stored/tables/NetTableFen_Ponderation.h"
#include "datamodel/stored/tables/NetTableFen_PrefsOptim.h"
#include "datamodel/stored/tables/NetTableFen_PreselectionSemaine.h"
#include "datamodel/stored/tables/NetTableFen_PrioriteRessourceGroupeDeSalles.h"
#include "datamodel/stored/tables/NetTableFen_Professeur.h"
#include "datamodel/stored/tables/NetTableFen_RelationAbsenceRessourceProf.h"
#include "datamodel/stored/tables/NetTableFen_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "datamodel/stored/tables/NetTableFen_RelationAssouplissementMatiereRessource.h"
#include "datamodel/stored/tables/NetTableFen_RelationClasseMatiere.h"
#include "datamodel/stored/tables/NetTableFen_RelationCours.h"
#include "datamodel/stored/tables/NetTableFen_RelationCoursEtiquette.h"
#include "datamodel/stored/tables/NetTableFen_RelationCoursRessource.h"
#include "datamodel/stored/tables/NetTableFen_RelationCoursSubstitut.h"
#include "datamodel/stored/tables/NetTableFen_RelationGroupeComposante.h"
#include "datamodel/stored/tables/NetTableFen_RelationIPRDiscipline.h"
#include "datamodel/stored/tables/NetTableFen_RelationPartiesDeClasse.h"
#include "datamodel/stored/tables/NetTableFen_RelationPersonnelRessource.h"
#include "datamodel/stored/tables/NetTableFen_RelationProfMatiere.h"
#include "datamodel/stored/tables/NetTableFen_RelationProfNiveau.h"
#include "datamodel/stored/tables/NetTableFen_RelationProfPoleDisciplinaire.h"
#include "datamodel/stored/tables/NetTableFen_RelationProfsIncompatibles.h"
#include "datamodel/stored/tables/NetTableFen_RelationRemplacantMatiere.h"
#include "datamodel/stored/tables/NetTableFen_RelationSalles.h"
#include "datamodel/stored/tables/NetTableFen_RelationViolationCours.h"
#include "datamodel/stored/tables/NetTableFen_Salle.h"
#include "datamodel/stored/tables/NetTableFen_Sequence.h"
#include "datamodel/stored/tables/NetTableFen_SequenceAbsence.h"
#include "datamodel/stored/tables/NetTableFen_SequenceGrille.h"
#include "datamodel/stored/tables/NetTableFen_Service.h"
#include "datamodel/stored/tables/NetTableFen_Site.h"
#include "datamodel/stored/tables/NetTableFen_Statut.h"
#include "datamodel/stored/tables/NetTableFen_TrajetSite.h"
#include "datamodel/stored/tables/NetTableFen_Violation.h"

std::span<const TypeInstanciateurStocke* const> InstanciateursTablesStockees()
{
  static const TypeInstanciateurStocke* const instanciateurs[] = {
    &InstanciateurAlternance(),
    &InstanciateurAuthentifiant(),
    &InstanciateurAutorisationProfesseur(),
    &InstanciateurCalendrier(),
    &InstanciateurContraintesClasse(),
    &InstanciateurContraintesProfesseur(),
    &InstanciateurDepartement(),
    &InstanciateurDiscipline(),
    &InstanciateurEtiquetteCours(),
    &InstanciateurFonctionProf(),
    &InstanciateurGrade(),
    &InstanciateurJourFerie(),
    &InstanciateurLibelleCours(),
    &InstanciateurNubrel(),
    &InstanciateurModaliteAffectation(),
    &InstanciateurModalite(),
    &InstanciateurModaliteService(),
    &InstanciateurMotifAbsenceRessource(),
    &InstanciateurNatureSupport(),
    &InstanciateurNiveau(),
    &InstanciateurPeriodeCalendrier(),
    &InstanciateurMatiere(),
    &InstanciateurPonderation(),
    &InstanciateurPreselectionSemaine(),
    &InstanciateurRelationAlternancePeriodeCalendrierCalendrier(),
    &InstanciateurSequence(),
    &InstanciateurSequenceAbsence(),
    &InstanciateurSequenceGrille(),
    &InstanciateurSite(),
    &InstanciateurCours(),
    &InstanciateurRelationCours(),
    &InstanciateurSalle(),
    &InstanciateurRelationSalles(),
    &InstanciateurStatut(),
    &InstanciateurTrajetSite(),
    &InstanciateurInspecteurPedagogique(),
    &InstanciateurPersonnel(),
    &InstanciateurProfesseur(),
    &InstanciateurBasesProfesseurs(),
    &InstanciateurPoleDisciplinaire(),
    &InstanciateurRelationInspecteurDiscipline(),
    &InstanciateurRelationProfMatiere(),
    &InstanciateurRelationProfNiveau(),
    &InstanciateurRelationProfPoleDisciplinaire(),
    &InstanciateurRelationProfsIncompatibles(),
    &InstanciateurRelationRemplacantMatiere(),
    &InstanciateurClasse(),
    &InstanciateurContrainteMatiereClasse(),
    &InstanciateurPartition(),
    &InstanciateurPartieDeClasse(),
    &InstanciateurAbsenceRessource(),
    &InstanciateurGroupe(),
    &InstanciateurModificationRessource(),
    &InstanciateurPrefsOptim(),
    &InstanciateurPrioriteRessourceGroupeDeSalles(),
    &InstanciateurRelationAbsenceRessourceProf(),
    &InstanciateurRelationAssouplissementMatiereRessource(),
    &InstanciateurRelationClasseMatiere(),
    &InstanciateurRelationGroupeComposante(),
    &InstanciateurRelationCoursRessource(),
    &InstanciateurAnnulationCours(),
    &InstanciateurDisponibilite(),
    &InstanciateurMemoCours(),
    &InstanciateurRelationCoursEtiquette(),
    &InstanciateurRelationCoursSubstitut(),
    &InstanciateurRelationPartiesDeClasse(),
    &InstanciateurRelationPersonnelRessource(),
    &InstanciateurService(),
    &InstanciateurViolation(),
    &InstanciateurRelationViolationCours()};
  return instanciateurs;
}
