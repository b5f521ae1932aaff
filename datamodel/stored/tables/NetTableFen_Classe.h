// The stored forms of the classes table: the current layout and the
// timetabling product's layout of versions 16 to 19; the choice among the
// readers by product and version, and the empty class.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"
#include "datamodel/stored/tables/ArticleInitialParFonctions.h"

// TNetClasse.
const TypeDispositionStockee& DispositionClasse();
// TNetClasseORVOAvantFenmor: short names, references required where the
// timetabling product always set them.
const TypeDispositionStockee& DispositionClasseORVOAvantFenmor();

// TInstanciateurClasse: section "CLASSE", from 20.0.0.0 in platform bases.
const TypeInstanciateurStocke& InstanciateurClasse();

// The empty class: the class of origin OCCL_Vide, else the class with the
// empty name (which takes that origin), else a new one.
const TypeArticleInitialParFonctions& ArticleInitialClasse();
