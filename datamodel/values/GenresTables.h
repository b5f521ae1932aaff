// The kinds whose values lead to the tables of the school base (which
// table holds the articles of each value is the base's declaration). Their
// descriptions give the base their ranges at run time.
#pragma once

#include "datamodel/values/DescriptionsEnumerations.h"
#include "foundation/runtime/Types.h"

// Who a message goes to.
enum TypeGenreIndividuMessage : Byte
{
  GIM_Professeur,
  GIM_Responsable,
  GIM_Eleve,
  GIM_Personnel,
  GIM_MaitreDeStage,
  GIM_IPR,
  GIM_RespEntreprise
};
XI_DECRIRE_ENUMERATION(TypeGenreIndividuMessage, u"GIM_Professeur", u"GIM_Responsable", u"GIM_Eleve", u"GIM_Personnel",
                       u"GIM_MaitreDeStage", u"GIM_IPR", u"GIM_RespEntreprise")

// What a staffing-system relation joins: a division and its parts, a group and its components.
enum TypeGenreRelationRessourceGEP : Byte
{
  tgr_ClassePartie,
  tgr_GroupeComposante
};
XI_DECRIRE_ENUMERATION(TypeGenreRelationRessourceGEP, u"tgr_ClassePartie", u"tgr_GroupeComposante")

// The resources matched with the other timetable files.
enum TypeCorrespondanceRessourceOrvo : Byte
{
  MatiereOrvo,
  ProfOrvo,
  ClasseOrvo,
  GroupeOrvo
};
XI_DECRIRE_ENUMERATION(TypeCorrespondanceRessourceOrvo, u"MatiereOrvo", u"ProfOrvo", u"ClasseOrvo", u"GroupeOrvo")

// Whether a staffing-system service is given to a division or a group.
enum TypeGenreGroupeServiceGEP : Byte
{
  EstUneDivisionGEP,
  EstUnGroupeGEP
};
XI_DECRIRE_ENUMERATION(TypeGenreGroupeServiceGEP, u"EstUneDivisionGEP", u"EstUnGroupeGEP")

// A student's absence or lateness.
enum TypeGenreAbsence : Byte
{
  T_Absence,
  T_Retard
};
XI_DECRIRE_ENUMERATION(TypeGenreAbsence, u"T_Absence", u"T_Retard")

// A class of this year or of an earlier one.
enum TypeGenreClasseHistorique : Byte
{
  CH_Classe,
  CH_ClasseHistorique
};
XI_DECRIRE_ENUMERATION(TypeGenreClasseHistorique, u"CH_Classe", u"CH_ClasseHistorique")

// A student of this year or of an earlier one.
enum TypeGenreEleveHistorique : Byte
{
  EH_Eleve,
  EH_EleveHistorique
};
XI_DECRIRE_ENUMERATION(TypeGenreEleveHistorique, u"EH_Eleve", u"EH_EleveHistorique")

// A teacher of this year or of an earlier one.
enum TypeGenreProfesseurHistorique : Byte
{
  PH_Professeur,
  PH_ProfesseurHistorique
};
XI_DECRIRE_ENUMERATION(TypeGenreProfesseurHistorique, u"PH_Professeur", u"PH_ProfesseurHistorique")

// Whose photograph it is.
enum TypeGenreRessourcePhoto : Byte
{
  PHOTO_Eleve,
  PHOTO_Professeur,
  PHOTO_Personnel
};
XI_DECRIRE_ENUMERATION(TypeGenreRessourcePhoto, u"PHOTO_Eleve", u"PHOTO_Professeur", u"PHOTO_Personnel")

// Who takes part in a class council.
enum TypeParticipantConseil : Byte
{
  PC_Professeur,
  PC_Eleve,
  PC_Responsable,
  PC_Personnel
};
XI_DECRIRE_ENUMERATION(TypeParticipantConseil, u"PC_Professeur", u"PC_Eleve", u"PC_Responsable", u"PC_Personnel")

// What a right's precision applies to.
enum TypeGenrePrecisionDroitSur : Byte
{
  GPDS_Cours,
  GPDS_Salle
};
XI_DECRIRE_ENUMERATION(TypeGenrePrecisionDroitSur, u"GPDS_Cours", u"GPDS_Salle")

// Why a student is summoned by the school-life office.
enum TypeGenreConvocationVieScolaire : Byte
{
  CVS_Retard,
  CVS_Absence,
  CVS_Observation,
  CVS_Punition,
  CVS_Comportement
};
XI_DECRIRE_ENUMERATION(TypeGenreConvocationVieScolaire, u"CVS_Retard", u"CVS_Absence", u"CVS_Observation",
                       u"CVS_Punition", u"CVS_Comportement")

// The events a student's file holds.
enum TypeGenreElementDossier : Byte
{
  GE_Absence,
  GE_Retard,
  GE_Dispense,
  GE_Punition,
  GE_Sanction,
  GE_Communication,
  GE_ConvocationVS
};
XI_DECRIRE_ENUMERATION(TypeGenreElementDossier, u"GE_Absence", u"GE_Retard", u"GE_Dispense", u"GE_Punition",
                       u"GE_Sanction", u"GE_Communication", u"GE_ConvocationVS")

// Absences and lateness followed up.
enum TypeGenreAbsenceRetard : Byte
{
  GAR_Absence,
  GAR_Retard,
  GAR_AbsenceRepas,
  GAR_AbsenceInternat
};
XI_DECRIRE_ENUMERATION(TypeGenreAbsenceRetard, u"GAR_Absence", u"GAR_Retard", u"GAR_AbsenceRepas",
                       u"GAR_AbsenceInternat")

// Who assessed, among staff, inspectors and teachers of this year or earlier.
enum TypeGenreIndividu : Byte
{
  tGI_Administratif,
  tGI_Inspecteur,
  tGI_Personnel,
  tGI_Professeur,
  tGI_ProfesseurHistorique,
  tGI_PersonnelHistorique
};
XI_DECRIRE_ENUMERATION(TypeGenreIndividu, u"tGI_Administratif", u"tGI_Inspecteur", u"tGI_Personnel", u"tGI_Professeur",
                       u"tGI_ProfesseurHistorique", u"tGI_PersonnelHistorique")

// An assessment of this year or of an earlier one.
enum TypeGenreEvaluation : Byte
{
  tGE_Evaluation,
  tGE_EvaluationHistorique
};
XI_DECRIRE_ENUMERATION(TypeGenreEvaluation, u"tGE_Evaluation", u"tGE_EvaluationHistorique")

// An element of the class workbook: lesson content or homework.
enum TypeGenreElementCDT : Byte
{
  tGECDT_ContenuDeCours,
  tGECDT_TravailAFaire
};
XI_DECRIRE_ENUMERATION(TypeGenreElementCDT, u"tGECDT_ContenuDeCours", u"tGECDT_TravailAFaire")

// The binder an edition belongs to.
enum TypeGenreClasseurEdition : Byte
{
  GCE_CahierDeTexte,
  GCE_Progression
};
XI_DECRIRE_ENUMERATION(TypeGenreClasseurEdition, u"GCE_CahierDeTexte", u"GCE_Progression")

// What uses a questionnaire.
enum TypeGenreExploitantQuestionnaire : Byte
{
  GEQ_TravailAFaire,
  GEQ_Devoir,
  GEQ_Competence
};
XI_DECRIRE_ENUMERATION(TypeGenreExploitantQuestionnaire, u"GEQ_TravailAFaire", u"GEQ_Devoir", u"GEQ_Competence")

// Who owns a questionnaire.
enum TypeGenreProprietaireQuestionnaire : Byte
{
  GPQ_Professeur,
  GPQ_Personnel
};
XI_DECRIRE_ENUMERATION(TypeGenreProprietaireQuestionnaire, u"GPQ_Professeur", u"GPQ_Personnel")

// Who answers a questionnaire.
enum TypeGenreRepondantQuestionnaire : Byte
{
  GRQ_Eleve,
  GRQ_Responsable
};
XI_DECRIRE_ENUMERATION(TypeGenreRepondantQuestionnaire, u"GRQ_Eleve", u"GRQ_Responsable")
