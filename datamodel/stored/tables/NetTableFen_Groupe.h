// The stored forms of the groups table: the current layout, the layout
// before 21, and the three layouts the two sibling products wrote before
// the shared platform; the choice among them and the empty group.
#pragma once

#include "datamodel/stored/layouts/ArticlesInitiauxStockes.h"
#include "datamodel/stored/layouts/TableStockee.h"

// TNetGroupe.
const TypeDispositionStockee& DispositionGroupe();
// TNetGroupeAvant21: the current fields without MAJAutoDepuisORVO.
const TypeDispositionStockee& DispositionGroupeAvant21();
const TypeDispositionStockee& DispositionGroupeORVOAvantFenmor();
const TypeDispositionStockee& DispositionGroupeDlmAvantFenmor();
const TypeDispositionStockee& DispositionGroupeDlmAvant12_0_0();

// TInstanciateurGroupe: section "GROUPE", from 20.0.0.0 in platform bases.
const TypeInstanciateurStocke& InstanciateurGroupe();

// The empty group: origin OCGr_Vide, else a group without name in this
// product, else in the grades product; noted as the table's empty group.
const TypeArticlesInitiauxStockes& ArticlesInitiauxGroupe();
