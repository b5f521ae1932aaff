// The stored forms of the sequences on which attendance is taken (M1 to
// M5, S0 to S4 ...): the current layout, the grades product's layout before
// the shared platform (short strings, the origin told by the code), and the
// ten sequences an empty table receives.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"
#include "datamodel/timetable/Sequence.h"
#include "engine/tables/ArticlesInitiaux.h"

#include <utility>
#include <vector>

// TNetSequenceAbsence.
const TypeDispositionStockee& DispositionSequenceAbsence();
// TNetSequenceAbsenceDlmAvantFenmor.
const TypeDispositionStockee& DispositionSequenceAbsenceDlmAvantFenmor();

// TInstanciateurSequenceAbsence: section "SEQUENCEABSENCE", from 20.0.0.0
// in platform and timetabling bases, always in the others.
const TypeInstanciateurStocke& InstanciateurSequenceAbsence();

// The ten standard sequences, given only to a table that was empty: each
// is looked up by its code and created when missing. A sequence that cannot
// be made does not stop the others; it is kept in Erreurs().
class TGestionnaireArticlesInitiauxSequenceAbsence : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxSequenceAbsence, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxSequenceAbsence(TXiSequenceAbsence* ATable) : FTable(ATable) {}

  void CreerArticlesSiVide(Integer ANbArticlesAvant) override;

  // The sequence of a code, from its hour texts ("08H00", "8h30",
  // "08:30"); the time of a text that is no hour raises EConvertError and
  // nothing is created.
  static Cardinal Creer(TXiSequenceAbsence* ATable, const String& ACode, const String& AChaineHeureDebut,
                        const String& AChaineHeureFin, TypeGenreSequence AGenre);
  // The time of an hour text as Creer reads it.
  static TDateTime HeureDepuisChaine(const String& AChaine);

  const std::vector<String>& Erreurs() const { return FErreurs; }
  std::vector<String> PrendreErreurs() override { return std::exchange(FErreurs, {}); }

private:
  TXiSequenceAbsence* FTable;
  std::vector<String> FErreurs;
};
