// The stored forms of the subjects table: the current layout, the two
// layouts of the timetabling product before the shared platform and the
// grades product's layout before 12; the choice among them and the empty
// subject.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetMatiere.
const TypeDispositionStockee& DispositionMatiere();
// TNetMatiereORVOAvant2000: no speciality, the language flag from the
// meta-subject.
const TypeDispositionStockee& DispositionMatiereORVOAvant2000();
// TNetMatiereORVOAvant1600: short strings, a required discipline, no
// meta-subject.
const TypeDispositionStockee& DispositionMatiereORVOAvant1600();
// TNetMatiereDlmAvant1200: short strings; the ministry code is not kept.
const TypeDispositionStockee& DispositionMatiereDlmAvant1200();

// Registered by the subjects' instanciator of a grades-product base before
// 12: once the subjects are read, the teachers' converter registered under
// cNomConvertisseurMatierePasEncoreLueDlmAvant12 cleans their preferred
// subjects; its errors are the section's.
inline constexpr StringView cNomNettoyageMatiereSubstitutDlmAvant12 = u"NettoyageMatiereSubstitutDlmAvant12";

// TInstanciateurMatiere: section "MATIERE", from 20.0.0.0 in platform
// bases.
const TypeInstanciateurStocke& InstanciateurMatiere();

// The meta-subject labelled "LV1", "LV2" or "LV3" (any case): its subjects
// are modern languages.
Boolean EstLibelleMetaMatiereLVE(StringView ALibelle);
