// The text forms in which the abstract description of a base writes its
// sets of numbers, days and places, dates and durations, and its small
// utilities (anonymised names, shuffled positions, number maps).
#pragma once

#include "foundation/containers/Ensembles.h"
#include "foundation/containers/Mappings.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

#include <vector>

XI_DECLARER_RS(RS_EnsembleTexteHorsLimites_S,
               u"Ensemble de numéros refusé : \"%0:s\" dépasse les valeurs admises (au plus 1048575)");
XI_DECLARER_RS(RS_DateTexteInvalide_S, u"Date invalide : \"%0:s\" (attendu jj/mm/aaaa)");
XI_DECLARER_RS(RS_DureeTexteInvalide_S, u"Durée invalide : \"%0:s\" (attendu par exemple 1h00)");

// Positions are numbers themselves (days 0 to 6, ...), each holding a set.
using TEnsemblesCardinal = std::vector<TypeEnsembleCardinal>;
using TMappingCorrespondance = MappingCardinalCardinal;

// Values and positions read from a text stay below this: a range of four
// billion numbers in a document would otherwise exhaust the memory.
inline constexpr Cardinal cValeurMaxEnsembleTexte = (1u << 20) - 1;

// Runs of consecutive values as "first..last", single values alone,
// separated by ",": {1, 2, 3, 5, 7, 8, 9} gives "1..3,5,7..9".
String EnsembleVersTexte(const TypeEnsembleCardinal& AEns);
// Tolerant: characters other than digits, "," and ".." are skipped, a range
// whose end is below its start adds nothing. A value above
// cValeurMaxEnsembleTexte raises EConvertError.
TypeEnsembleCardinal TexteVersEnsemble(StringView ATexte);
// Positions sharing one set form one group "(positions; set)"; groups are
// separated by ", ": [{1, 2}, {}, {1, 2}, {5}] gives "(0,2; 1..2), (3; 5)".
String EnsemblesVersTexte(const TEnsemblesCardinal& AEns);
TEnsemblesCardinal TexteVersEnsembles(StringView ATexte);

// ROT13 of the letters A to Z and a to z; applied twice it gives the text back.
String TexteRot13(StringView ATexte);
TCardinalDynArray TableauUnCardinal(Cardinal AValeur);
Boolean TexteDansListe(StringView ATexte, const std::vector<String>& AListe);
// 0 .. ACount - 1, shuffled by the process's generator unless AOrdonne.
TCardinalDynArray PermutationIndices(Cardinal ACount, Boolean AOrdonne);
// The image of every element (0 for an element without a key).
TypeEnsembleCardinal TraduireEnsemble(const TMappingCorrespondance& AMap, const TypeEnsembleCardinal& AEns);
// k -> ASecond(APremier(k)) for every key of APremier, with the reverse lookup.
TMappingCorrespondance ComposerMappings(const TMappingCorrespondance& APremier, const TMappingCorrespondance& ASecond);

// Dates as "dd/mm/yyyy" and durations in minutes as "1h00", "-0h30",
// whatever the locale. Readers are strict and raise EConvertError.
String DateVersTexte(TDateTime ADate);
TDateTime TexteVersDate(StringView ATexte);
String DureeVersTexte(Integer AMinutes);
Integer TexteVersDuree(StringView ATexte);
