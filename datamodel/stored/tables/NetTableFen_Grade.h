// The stored forms of the teachers' grades: the current layout, the one
// before 20 and the timetabling product's before 16, whose origin follows
// from the label; the three predefined grades.
#pragma once

#include "datamodel/resources/Grade.h"
#include "datamodel/stored/layouts/ArticlesInitiauxStockes.h"
#include "datamodel/stored/layouts/TableStockee.h"
#include "foundation/runtime/ChaineRessource.h"

XI_DECLARER_RS(RS_GradePEGC, u"PEGC");
XI_DECLARER_RS(RS_GradeAGREGE, u"AGREGE");
XI_DECLARER_RS(RS_GradeAE, u"AE");

// TNetGrade.
const TypeDispositionStockee& DispositionGrade();
// TNetGradeFenAvant2000: the label as a short string.
const TypeDispositionStockee& DispositionGradeFenAvant2000();
// TNetGradeORVOAvant1600: the label alone.
const TypeDispositionStockee& DispositionGradeORVOAvant1600();

// TInstanciateurGrade: section "GRADE", from 20.0.0.0 in platform bases and
// 12.0.0.0 in grades-product bases.
const TypeInstanciateurStocke& InstanciateurGrade();

// PEGC, AGREGE and AE, found by origin, else by label.
const TypeArticlesInitiauxStockes& ArticlesInitiauxGrade();

// The predefined grade an older label names (any case); OCG_Utilisateur for
// any other.
TypeOrigineCreationGrade OrigineGradeDeLibelle(StringView ALibelle);
