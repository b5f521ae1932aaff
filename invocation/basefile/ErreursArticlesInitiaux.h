// The failures of a base's initial-row managers, handed to the error result
// of the read or creation that ran them, so that the person opening the
// base learns which reserved rows are missing.
#pragma once

#include "engine/base/BaseXi.h"
#include "invocation/results/Resultat.h"

XI_DECLARER_RS(RS_ErreurArticlesInitiaux, u"Erreur création articles initiaux");

// Takes the base's pending failures: one error RS_ErreurArticlesInitiaux
// holding one error each, or none when there are none (or no base).
Intf<IErreur> PrendreErreursArticlesInitiaux(TBaseXi* ABase);
