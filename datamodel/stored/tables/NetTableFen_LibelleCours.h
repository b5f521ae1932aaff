// The stored forms of the course labels: the current layout and the
// timetabling product's layout before the shared platform, whose origin
// comes from the label; the three predefined labels.
#pragma once

#include "datamodel/parameters/ParametresSelonPays.h"
#include "datamodel/stored/layouts/ArticlesInitiauxStockes.h"
#include "datamodel/stored/layouts/TableStockee.h"

#include <array>

// TNetLibelleCours.
const TypeDispositionStockee& DispositionLibelleCours();
// TNetLibelleCoursORVOAvantFenmor: a label of 20 characters, no origin.
const TypeDispositionStockee& DispositionLibelleCoursORVOAvantFenmor();

// The labels the predefined origins 1 to 3 had in old bases of that
// country of distribution.
std::array<const char16_t*, 3> LibellesPredefinisLibelleCours(TypePaysDistribution APays);
// The origin of an old label (case ignored); 0 for a user's label.
Int64 OrigineLibelleCoursDepuisLibelle(const String& ALibelle, TypePaysDistribution APays);

// TInstanciateurLibelleCours: section "LIBELLECOURS", from 20.0.0.0 in
// platform and grades-product bases.
const TypeInstanciateurStocke& InstanciateurLibelleCours();

// "Cours général" (1), "Travaux dirigés" (2), "Travaux pratiques" (3).
const TypeArticlesInitiauxStockes& ArticlesInitiauxLibelleCours();
