// The services of grades, competences, guidance and the lesson book:
// grading periods, exams and certificates, report templates, mentions,
// observations, acquisition levels and competence relations, streams,
// specialities, options and orientations, progressions and homework
// templates. Their operations come with the services that implement them;
// until then each interface is declared without any, so that its GUID and
// its accessor ServiceX(list, out IServiceX) exist for the code that looks
// it up.
#pragma once

#include "services/interfaces/AccesServices.h"

// S(X, GUID of IServiceX, its operations).
#define XI_SERVICES_PEDAGOGIE(S)                                                                                       \
  S(PeriodeNotation, "{ECA55ED4-9EEF-435C-838D-A09E88E6F328}", XI_METHODES_AUCUNE)                                     \
  S(RelationNiveauPeriodeNotation, "{CC4CDC90-8106-41E8-A82D-090E5FC8CAAE}", XI_METHODES_AUCUNE)                       \
  S(ExamenScolaire, "{D824167E-1FB7-4536-ADF8-97A9C9BB9196}", XI_METHODES_AUCUNE)                                      \
  S(InfosBrevetEleve, "{17FD1167-B235-43BB-AADC-773FE2F8111E}", XI_METHODES_AUCUNE)                                    \
  S(MaquetteReleve, "{2F55CB2A-D529-4360-BA80-3391F81E07E8}", XI_METHODES_AUCUNE)                                      \
  S(Mention, "{D8C06B3A-4F51-4669-8614-89CFD8649A1D}", XI_METHODES_AUCUNE)                                             \
  S(Observation, "{39B275E6-AE1E-4F83-8010-52BE6F980EBE}", XI_METHODES_AUCUNE)                                         \
  S(NiveauDAcquisition, "{3020DE2F-EA34-4740-9ED1-398B18C0327D}", XI_METHODES_AUCUNE)                                  \
  S(RelationClassePilierDeCompetence, "{5D0FC770-8DA8-408B-8CD1-D801FAB7906D}", XI_METHODES_AUCUNE)                    \
  S(RelationEleveCompetence, "{F6490704-911A-4759-8785-02A41875EBB1}", XI_METHODES_AUCUNE)                             \
  S(RelationElevePilierDeCompetence, "{1851F5E9-3102-4322-BED1-89C3B71EFADB}", XI_METHODES_AUCUNE)                     \
  S(RelationEleveSousItem, "{3FB3E4B8-BF53-4E1E-BBB4-285CA2BA99D3}", XI_METHODES_AUCUNE)                               \
  S(Filiere, "{C75F00F6-BF95-4B49-A337-6B4E1E978314}", XI_METHODES_AUCUNE)                                             \
  S(Specialite, "{467A8837-B8BB-4319-B946-892B8937073B}", XI_METHODES_AUCUNE)                                          \
  S(Option, "{594F6BB7-4E53-4A37-A738-6BE65148A60A}", XI_METHODES_AUCUNE)                                              \
  S(RelationSpecialiteOption, "{E5C4ECE9-F9A4-4730-942C-D220C55F440C}", XI_METHODES_AUCUNE)                            \
  S(Orientation, "{A30E0AF4-866A-45CA-9A09-21F69F4C0D9D}", XI_METHODES_AUCUNE)                                         \
  S(RelationOrientationNiveau, "{5650693F-D055-4DB6-A604-268DDE2B32B3}", XI_METHODES_AUCUNE)                           \
  S(ModeleOrientation, "{97485690-254D-423B-A2D9-1746E99BFC70}", XI_METHODES_AUCUNE)                                   \
  S(Progression, "{98FEDD67-6ACB-42DF-8CB9-CDDF30649B22}", XI_METHODES_AUCUNE)                                         \
  S(ModeleTravailAFaire, "{3D1502E3-AD23-46D3-8CBC-2BA0727E7626}", XI_METHODES_AUCUNE)                                 \
  S(RelationCahierDeTexteElement, "{EA5FCD2B-85C3-40BA-B987-4C19337FDD6B}", XI_METHODES_AUCUNE)

XI_SERVICES_PEDAGOGIE(XI_DECLARER_SERVICE_ET_ACCES)
