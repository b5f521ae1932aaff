// The services of the establishments' world: sectors of activity,
// internship kinds, recruitment zones, teachers' other establishments.
// Their operations come with the services that implement them; until then
// each interface is declared without any, so that its GUID and its accessor
// ServiceX(list, out IServiceX) exist for the code that looks it up.
#pragma once

#include "services/interfaces/AccesServices.h"

// S(X, GUID of IServiceX, its operations).
#define XI_SERVICES_ETABLISSEMENTS(S)                                                                                  \
  S(SecteurDActivite, "{AA732514-208E-491F-8848-ADBF23DB116F}", XI_METHODES_AUCUNE)                                    \
  S(TypeDeStage, "{1EBEBAC8-6BC2-48E6-9B0E-13228C1ADE52}", XI_METHODES_AUCUNE)                                         \
  S(Zone, "{2C25FF07-E67B-4C56-B771-2F43F28226A3}", XI_METHODES_AUCUNE)                                                \
  S(RelationProfesseurEtablissementVS, "{D6D9115A-AC85-44ED-BA3F-F9127FE75B3B}", XI_METHODES_AUCUNE)

XI_SERVICES_ETABLISSEMENTS(XI_DECLARER_SERVICE_ET_ACCES)
