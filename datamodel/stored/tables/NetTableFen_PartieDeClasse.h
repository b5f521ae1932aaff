// The stored forms of the parts of classes: the current layout and the
// timetabling product's layout before 20 (short names); the empty part.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"
#include "datamodel/stored/tables/ArticleInitialParFonctions.h"

// TNetPartieDeClasse.
const TypeDispositionStockee& DispositionPartieDeClasse();
// TNetPartieDeClasseORVOAvantFenmor.
const TypeDispositionStockee& DispositionPartieDeClasseORVOAvantFenmor();

// TInstanciateurPartieDeClasse: section "PARTIEDECLASSE", from 20.0.0.0 in
// platform and grades-product bases.
const TypeInstanciateurStocke& InstanciateurPartieDeClasse();

class TXiClasse;

// The part with the empty name in no partition; made in the empty class
// that AClasses keeps.
TypeArticleInitialParFonctions ArticleInitialPartieDeClasse(TXiClasse* AClasses);
