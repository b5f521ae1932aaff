// The stored forms of the course-resource relation: the current layout, the
// two layouts the timetabling product wrote before 16.0.3 and before 20,
// and the grades product's course-teacher layout before 20. Also the
// targets of a reference by resource kind, which every table naming a
// resource of any kind shares.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

#include <vector>

// Teachers, groups, classes, parts of classes and rooms, by the stored
// value of their kind.
std::vector<TypeCibleGenre> CiblesGenresRessource();

// TNetRelationCoursRessource.
const TypeDispositionStockee& DispositionRelationCoursRessource();
// NomGroupe a short string of 16.
const TypeDispositionStockee& DispositionRelationCoursRessourceORVOAvant16_0_3();
// As the previous one, then the owner teacher (read and dropped).
const TypeDispositionStockee& DispositionRelationCoursRessourceORVOAvant20_0_0();
// Course and teacher only.
const TypeDispositionStockee& DispositionRelationCoursProfesseurDlmAvant20_0_0();

// Section "RELATIONCOURSRESSOURCE".
const TypeInstanciateurStocke& InstanciateurRelationCoursRessource();
