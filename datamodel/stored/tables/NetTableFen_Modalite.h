// The stored forms of the teaching modalities: the current layout and the
// timetabling product's before the shared platform, whose origin follows
// from the code; the empty modality and the default one.
#pragma once

#include "datamodel/parameters/ParametresSelonPays.h"
#include "datamodel/stored/layouts/TableStockee.h"
#include "datamodel/timetable/Modalite.h"

// TNetModalite.
const TypeDispositionStockee& DispositionModalite();
// TNetModaliteORVOAvant20_0_0.
const TypeDispositionStockee& DispositionModaliteORVOAvant20_0_0();

// TInstanciateurModalite: section "MODALITE", from 20.0.0.0 in platform and
// grades-product bases.
const TypeInstanciateurStocke& InstanciateurModalite();

// The origin of an older modality: the empty code is the empty modality,
// the country's reference code (any case) the default one.
TypeOrigineCreationModalite OrigineModaliteDeCode(StringView ACode, TypePaysDistribution APays);
