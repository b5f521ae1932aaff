// The stored forms of the teachers' service modalities: the current layout, the
// short-string layout every base below 20 wrote, and the timetabling
// product's layout before 16, which has no origin (the label gives it); the
// predefined rows.
#pragma once

#include "datamodel/parameters/ParametresSelonPays.h"
#include "datamodel/stored/layouts/ArticlesInitiauxStockes.h"
#include "datamodel/stored/layouts/TableStockee.h"

#include <utility>
#include <vector>

// TNetModaliteService.
const TypeDispositionStockee& DispositionModaliteService();
// TNetModaliteServiceFenAvant2000: the label a short string of 25.
const TypeDispositionStockee& DispositionModaliteServiceFenAvant2000();
// TNetModaliteServiceORVOAvant1600: no origin.
const TypeDispositionStockee& DispositionModaliteServiceORVOAvant1600();

// The labels that give an old row its origin, in the order they are tried
// (case ignored), for a country of distribution.
std::vector<std::pair<String, Int64>> LibellesOrigineModaliteService(TypePaysDistribution APays);
// The origin of an old row of that label; 0 (a user's row) when none.
Int64 OrigineModaliteServiceDepuisLibelle(const String& ALibelle, TypePaysDistribution APays);

// TInstanciateurModaliteService: section "MODALITESERVICE", from 20.0.0.0 in
// platform bases and 12.0.0.0 in grades-product bases.
const TypeInstanciateurStocke& InstanciateurModaliteService();

// The predefined rows, in creation order: "MI-TMPS" (3), "TMPS PLEIN" (1), "TMPS PART" (2).
const TypeArticlesInitiauxStockes& ArticlesInitiauxModaliteService();
