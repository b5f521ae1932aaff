// The stored forms of the absences of resources (teachers, groups, classes,
// class parts, rooms): the current layout, the timetabling product's layout
// before 16 (no memo) and the grades product's layout before the shared
// platform (teachers' absences only, the reason optional).
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

XI_DECLARER_RS(RS_AbsenceMotifStandardInexistant, u"Motif standard \"Autres\" inexistant");

// TNetAbsenceRessource.
const TypeDispositionStockee& DispositionAbsenceRessource();
// TNetAbsenceORVOAvant1600: the current layout without the memo.
const TypeDispositionStockee& DispositionAbsenceORVOAvant1600();
// TNetDlmAbsenceRessourceAvantFenmor: a teacher's absence; a reason that is
// 0 or not found (still reported) becomes the standard reason "Autres".
const TypeDispositionStockee& DispositionDlmAbsenceRessourceAvantFenmor();

// TInstanciateurAbsenceRessource: section "ABSENCERESSOURCE", from
// 20.0.0.0 in platform bases, always in the others.
const TypeInstanciateurStocke& InstanciateurAbsenceRessource();
