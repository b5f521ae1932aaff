// The stored forms of the classes table: the current layout and the
// timetabling product's layouts before 20 and before 16; the choice among
// the readers by product and version, and the empty class.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"
#include "datamodel/stored/tables/ArticleInitialParFonctions.h"
#include "foundation/runtime/ChaineRessource.h"

// TNetClasse.
const TypeDispositionStockee& DispositionClasse();
// TNetClasseORVOAvantFenmor: short names, references required where the
// timetabling product always set them.
const TypeDispositionStockee& DispositionClasseORVOAvantFenmor();

// TNetClasseORVOAvant1600: as from 16, with the class's own constraints
// (made into a constraints row) and the school's old ident, translated by
// the establishments' reader of these bases.
const TypeDispositionStockee& DispositionClasseORVOAvant1600();

// The translation of the school's old idents into base establishments'.
inline constexpr StringView cTranslationEtablissementORVOAvantFenmor = u"SuppressionEtablissementORVOAvantFenmor";

XI_DECLARER_RS(RS_ContraintesClasseNonCreees_S, u"Contraintes de la classe non créées : %s");

// TInstanciateurClasse: section "CLASSE", from 20.0.0.0 in platform bases.
// The grades product's readers wait for the historical classes and the
// notation periods.
const TypeInstanciateurStocke& InstanciateurClasse();

// The empty class: the class of origin OCCL_Vide, else the class with the
// empty name (which takes that origin), else a new one.
const TypeArticleInitialParFonctions& ArticleInitialClasse();
