// The stored forms of the disciplines of each pedagogical inspector: the
// current layout and the grades product's layout before 12, whose
// inspector is an agent of that product, renumbered by the translator its
// agents' reader fills.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// The translator from the grades product's agents to the inspectors.
inline constexpr const char16_t* cTranslateurAgentDlmEnInspecteur = u"AgentDlmEnInspecteurPedagogique";

// TNetRelationInspecteurDiscipline.
const TypeDispositionStockee& DispositionRelationInspecteurDiscipline();
// TNetRelationInspecteurDisciplineDlmAvant12_0_0.
const TypeDispositionStockee& DispositionRelationInspecteurDisciplineDlmAvant12_0_0();

// TInstanciateurRelationInspecteurDiscipline: section
// "RELATIONINSPECTEURDISCIPLINE", from 20.0.0.0 in platform and timetabling
// bases, always in grades-product bases.
const TypeInstanciateurStocke& InstanciateurRelationInspecteurDiscipline();
