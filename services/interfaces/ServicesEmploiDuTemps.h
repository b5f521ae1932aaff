// The services of the timetable's reference and relation tables: course
// labels and tags, calendar periods and their alternations, weightings,
// sites, resource absence reasons, teacher natures and history, subject
// departments, staff relations, rights precisions, meeting subjects. Their
// operations come with the services that implement them; until then each
// interface is declared without any, so that its GUID and its accessor
// ServiceX(list, out IServiceX) exist for the code that looks it up.
#pragma once

#include "services/interfaces/AccesServices.h"

// S(X, GUID of IServiceX, its operations).
#define XI_SERVICES_EMPLOI_DU_TEMPS(S)                                                                                 \
  S(EtiquetteCours, "{89DC68C1-7B0E-49CB-A813-3A642801BD34}", XI_METHODES_AUCUNE)                                      \
  S(LibelleCours, "{03941B19-F3F2-405B-B1E1-35AF189E5C7F}", XI_METHODES_AUCUNE)                                        \
  S(PeriodeCalendrier, "{683BC482-BA4C-4238-B428-23EDF83BD238}", XI_METHODES_AUCUNE)                                   \
  S(RelationAlternancePeriodeCalendrierCalendrier, "{EDC1E850-3839-4614-AC12-4756319F6289}", XI_METHODES_AUCUNE)       \
  S(RelationAssouplissementMatiereRessource, "{8367DF09-EDF5-4359-881A-2FA04CDF98FD}", XI_METHODES_AUCUNE)             \
  S(Ponderation, "{D9627821-9CAD-48E0-B6F9-CC8A76104839}", XI_METHODES_AUCUNE)                                         \
  S(Site, "{2EFC789A-666C-4D48-8B2D-37558576B415}", XI_METHODES_AUCUNE)                                                \
  S(MotifAbsenceRessource, "{FB84C0BE-F0C1-4C87-8F7A-7E27283A5F82}", XI_METHODES_AUCUNE)                               \
  S(Nature, "{5762A400-627A-49CC-BC84-5D4EE2112B87}", XI_METHODES_AUCUNE)                                              \
  S(PoleDisciplinaire, "{8DE94C4B-2944-43C4-954E-F186EDB74A1D}", XI_METHODES_AUCUNE)                                   \
  S(PrecisionDroit, "{6DF05687-ED38-4C2C-A9A2-C4500193D075}", XI_METHODES_AUCUNE)                                      \
  S(RelationPersonnelRessource, "{F1919D81-985C-439A-A33A-72255477B5F0}", XI_METHODES_AUCUNE)                          \
  S(ProfesseurHistorique, "{9158996A-9B3F-4FF7-B4C2-6BBFE54517C4}", XI_METHODES_AUCUNE)                                \
  S(RelationRencontreMatiere, "{E354D3C8-B8D9-49DB-841B-736EA48D1B97}", XI_METHODES_AUCUNE)

XI_SERVICES_EMPLOI_DU_TEMPS(XI_DECLARER_SERVICE_ET_ACCES)
