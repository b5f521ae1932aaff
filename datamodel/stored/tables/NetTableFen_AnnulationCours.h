// The stored forms of the course cancellations: the current layout, the
// timetabling product's layouts before 16 and before the shared platform
// (older causes), and the grades product's before the platform (a cause
// coded in the absence's ident).
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"
#include "foundation/runtime/ChaineRessource.h"

XI_DECLARER_RS(RS_AbsenceInexistanteAnnulation, u"Absence inexistante");
XI_DECLARER_RS(RS_EtiquetageConseilImpossible_S, u"Le cours n'a pas pu être étiqueté pour le conseil : %s");

// TNetAnnulationCours.
const TypeDispositionStockee& DispositionAnnulationCours();
// TNetAnnulationCoursORVOAvantFenmor: the older causes.
const TypeDispositionStockee& DispositionAnnulationCoursORVOAvantFenmor();
// TNetAnnulationCoursORVOAvant1600: a positive cause is an absence's
// ident, else a coded cause.
const TypeDispositionStockee& DispositionAnnulationCoursORVOAvant1600();
// TNetAnnulationCoursDlmAvantFenmor: the same, -3 cancelling for a
// council.
const TypeDispositionStockee& DispositionAnnulationCoursDlmAvantFenmor();

// TInstanciateurAnnulationCours: section "ANNULATIONCOURS", from 20.0.0.0
// in platform bases and 8.0.1.0 in grades-product bases.
const TypeInstanciateurStocke& InstanciateurAnnulationCours();

// The course is labelled cancelled for a council on each week of the
// domain that bears no label yet.
void EtiqueterCoursPourConseilSiPasDeja(TBaseXi* ABase, Cardinal ACours, const TypeDomaine& ADomaine);
