// The services of letters, text messages and publication on the internet.
// A letter template and an internet category are each one service with two
// interfaces (the second for what only the server does), registered under
// both GUIDs. Their operations come with the services that implement them;
// until then each interface is declared without any, so that its GUID and
// its accessor ServiceX(list, out IServiceX) exist for the code that looks
// it up.
#pragma once

#include "services/interfaces/AccesServices.h"

// S(X, GUID of IServiceX, its operations).
#define XI_SERVICES_COMMUNICATION(S)                                                                                   \
  S(LettreType, "{03D0FE5C-6DBD-4565-9432-513B787B8AC8}", XI_METHODES_AUCUNE)                                          \
  S(LettreTypeServeur, "{52CD4C7E-7831-41D5-B553-BA9821D8BFC5}", XI_METHODES_AUCUNE)                                   \
  S(SMSType, "{8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}", XI_METHODES_AUCUNE)                                             \
  S(InternetCategorie, "{F7EBF9A1-FAD6-4F92-9936-0AF38292D508}", XI_METHODES_AUCUNE)                                   \
  S(InternetCategorieServeur, "{75320013-4E5E-4F36-BE48-93EEA57B1E09}", XI_METHODES_AUCUNE)                            \
  S(PublicationSurInternet, "{31A1F17D-0981-4547-8E5A-BDBE8DB05EAA}", XI_METHODES_AUCUNE)

XI_SERVICES_COMMUNICATION(XI_DECLARER_SERVICE_ET_ACCES)
