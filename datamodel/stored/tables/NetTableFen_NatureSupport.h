// The stored forms of the natures of the teachers' posts: the current layout, the
// short-string layout every base below 20 wrote, and the timetabling
// product's layout before 16, which has no origin (the label gives it); the
// predefined rows.
#pragma once

#include "datamodel/parameters/ParametresSelonPays.h"
#include "datamodel/stored/layouts/ArticlesInitiauxStockes.h"
#include "datamodel/stored/layouts/TableStockee.h"

#include <utility>
#include <vector>

// TNetNatureSupport.
const TypeDispositionStockee& DispositionNatureSupport();
// TNetNatureSupportFenAvant2000: the label a short string of 25.
const TypeDispositionStockee& DispositionNatureSupportFenAvant2000();
// TNetNatureSupportORVOAvant1600: no origin.
const TypeDispositionStockee& DispositionNatureSupportORVOAvant1600();

// The labels that give an old row its origin, in the order they are tried
// (case ignored), for a country of distribution (the codes are the same
// everywhere).
std::vector<std::pair<String, Int64>> LibellesOrigineNatureSupport(TypePaysDistribution APays);
// The origin of an old row of that label; 0 (a user's row) when none.
Int64 OrigineNatureSupportDepuisLibelle(const String& ALibelle, TypePaysDistribution APays);

// TInstanciateurNatureSupport: section "NATURESUPPORT", from 20.0.0.0 in
// platform bases and 12.0.0.0 in grades-product bases.
const TypeInstanciateurStocke& InstanciateurNatureSupport();

// The predefined rows, in creation order: "CH" (2), "PEPS" (3), "BMP" (1), "SNB" (4), the ministry's codes.
const TypeArticlesInitiauxStockes& ArticlesInitiauxNatureSupport();
