// The services of school life and health: students' absence and lateness
// reasons, absence sequences, punishments and sanctions, medical
// information, symptoms and infirmary visits, students' case files. Their
// operations come with the services that implement them; until then each
// interface is declared without any, so that its GUID and its accessor
// ServiceX(list, out IServiceX) exist for the code that looks it up.
#pragma once

#include "services/interfaces/AccesServices.h"

// S(X, GUID of IServiceX, its operations).
#define XI_SERVICES_VIE_SCOLAIRE(S)                                                                                    \
  S(MotifAbsenceEleve, "{8102F935-0DC1-481C-9EB2-3F0DCD51F92F}", XI_METHODES_AUCUNE)                                   \
  S(MotifRetard, "{8490AD12-CA46-49F6-B7F6-316AD50B4DA3}", XI_METHODES_AUCUNE)                                         \
  S(SequenceAbsence, "{777D381F-2830-486A-9F86-B35087449C29}", XI_METHODES_AUCUNE)                                     \
  S(NaturePunition, "{F54FBCD5-4190-412E-B48F-164240EB6B3A}", XI_METHODES_AUCUNE)                                      \
  S(NatureSanction, "{F5D8EAE5-7502-4702-9DD1-18D1150F5F41}", XI_METHODES_AUCUNE)                                      \
  S(Punition, "{69702F09-599E-48DF-A287-33D49B6FBD73}", XI_METHODES_AUCUNE)                                            \
  S(ReportPunition, "{A2ED10A0-0901-46B0-93F8-F6186393AE7E}", XI_METHODES_AUCUNE)                                      \
  S(InfoMedicale, "{9DF9A06B-7F7D-4D9B-BE3E-2FBDC0C4926B}", XI_METHODES_AUCUNE)                                        \
  S(SymptomeMedical, "{6E72DC35-A7FD-40B7-BFE2-AE23A242A4DD}", XI_METHODES_AUCUNE)                                     \
  S(RelationActeMedicalPassageInfirmerie, "{988B6FC3-8451-4A43-A188-C76A95451F9C}", XI_METHODES_AUCUNE)                \
  S(RelationSymptomeMedicalPassageInfirmerie, "{647A1C26-46B6-403E-86FA-55DEA3DE9045}", XI_METHODES_AUCUNE)            \
  S(LieuDossier, "{377F8B67-BFEA-4424-B5F5-D419F0573FCE}", XI_METHODES_AUCUNE)                                         \
  S(ObjetDossier, "{050F5373-3098-415C-9F3D-7C7CD9092C4D}", XI_METHODES_AUCUNE)

XI_SERVICES_VIE_SCOLAIRE(XI_DECLARER_SERVICE_ET_ACCES)
