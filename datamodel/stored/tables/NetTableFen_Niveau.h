// The stored forms of the levels table: the current layout, the platform's
// layouts before 21 and 22, the timetabling product's before 16 and the
// grades product's before 12; the choice among them and the seven
// predefined levels.
#pragma once

#include "datamodel/parameters/ParametresSelonPays.h"
#include "datamodel/stored/layouts/TableStockee.h"
#include "datamodel/timetable/Niveau.h"

// TNetNiveau: the options of the families' requests and of the decisions,
// and the maximum of requests, two stages each.
const TypeDispositionStockee& DispositionNiveau();
// TNetNiveauFenmorAvant22_0_0: one stage, not carried over.
const TypeDispositionStockee& DispositionNiveauFenmorAvant22_0_0();
// TNetNiveauFenmorAvant21_0_0: the origin before the label, on 4 bytes.
const TypeDispositionStockee& DispositionNiveauFenmorAvant21_0_0();
// TNetNiveauORVOAvant1600 and TNetNiveauDlmAvant12_0_0: the origin from
// the label.
const TypeDispositionStockee& DispositionNiveauORVOAvant1600();
const TypeDispositionStockee& DispositionNiveauDlmAvant12_0_0();

// TInstanciateurNiveau: section "NIVEAU", from 20.0.0.0 in platform bases.
const TypeInstanciateurStocke& InstanciateurNiveau();

// The predefined level a label names ("6EME" ... "TERMINALE", whole label,
// any case); OCN_Utilisateur for any other.
TypeOrigineCreationNiveau OrigineNiveauDeLibelle(StringView ALibelle);
// Whether the predefined levels take their translated texts back: a base
// before 22 opened where the program is distributed in Italy.
Boolean RenommerNiveauxPredefinis(TypePaysDistribution APays, const TypeVersion& AVersion);
