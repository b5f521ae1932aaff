// The stored forms of the teachers' assignment modalities: the current layout, the
// short-string layout every base below 20 wrote, and the timetabling
// product's layout before 16, which has no origin (the label gives it); the
// predefined rows.
#pragma once

#include "datamodel/parameters/ParametresSelonPays.h"
#include "datamodel/stored/layouts/ArticlesInitiauxStockes.h"
#include "datamodel/stored/layouts/TableStockee.h"

#include <utility>
#include <vector>

// TNetModaliteAffectation.
const TypeDispositionStockee& DispositionModaliteAffectation();
// TNetModaliteAffectationFenAvant2000: the label a short string of 25.
const TypeDispositionStockee& DispositionModaliteAffectationFenAvant2000();
// TNetModaliteAffectationORVOAvant1600: no origin.
const TypeDispositionStockee& DispositionModaliteAffectationORVOAvant1600();

// The labels that give an old row its origin, in the order they are tried
// (case ignored), for a country of distribution.
std::vector<std::pair<String, Int64>> LibellesOrigineModaliteAffectation(TypePaysDistribution APays);
// The origin of an old row of that label; 0 (a user's row) when none.
Int64 OrigineModaliteAffectationDepuisLibelle(const String& ALibelle, TypePaysDistribution APays);

// TInstanciateurModaliteAffectation: section "MODALITEAFFECTATION", from 20.0.0.0 in
// platform bases and 12.0.0.0 in grades-product bases.
const TypeInstanciateurStocke& InstanciateurModaliteAffectation();

// The predefined rows, in creation order: "POSTE DEF" (1), "REMPLACEME" (2).
const TypeArticlesInitiauxStockes& ArticlesInitiauxModaliteAffectation();
