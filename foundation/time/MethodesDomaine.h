// Operations over week domains for the course and calendar windows: tests
// and transformations (one run, fortnightly rhythm, extension, first weeks),
// creation from dates and texts, conversions, and the French rendering of a
// domain as dates ("du 17 au 23 septembre 2012") or as week numbers
// ("semaine 3 - 7", "[1..3,7]").
#pragma once

#include "foundation/containers/Listes.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

#include <span>

XI_DECLARER_RS(RS_DomaineDu, u"du");
XI_DECLARER_RS(RS_DomaineLe, u"le");
XI_DECLARER_RS(RS_DomaineAu, u"au");
XI_DECLARER_RS(RS_DomaineEntreLe, u"entre le");
XI_DECLARER_RS(RS_DomaineEtLe, u"et le");
XI_DECLARER_RS(RS_Semaine, u"semaine");

// The numbers of a bracketed week list such as "[1..3,7]", ranges expanded
// upwards and wrapping from 53 to 1 ("[50..2]" gives 50, 51, 52, 53, 1, 2).
// A text without its brackets gives an empty list; a piece that is not an
// integer, or a range with a bound outside 1 to 53 (it has no expansion),
// empties the whole list. A range left open at the end adds nothing.
TypeListeCardinal AnalyserListeSemaines(StringView AValeur);

// The date renderings share these parameters:
// - ADateDebutPremiereSemaine: the first day of week 1;
// - AIndJourSemDeb, AIndJourSemFin: the first and last day shown, as offsets
//   0 to 6 within a week;
// - ADateMin, ADateMax: whole-day bounds the start and end dates are held to;
// - AFormatDate: an optional keyword ("duau", "entrele", "tiret", or "le"
//   for the first week alone) then a date pattern of j (day name), d, m and
//   y letters, with "fyy" for a year shown only when the two dates fall in
//   different years: "duau dd mmmm yyyy", "tiret dd mm", "d mmmm"...
class TMethodesDomaine : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TMethodesDomaine, TClasseNonInstanciable)

  // True when weeks 1 to 52 of the domain are one run; false when empty.
  static Boolean EstContinu(const TypeDomaine& ADomaine);
  // The run from the first week to the last; an empty domain becomes all 0.
  static void RendreContinu(TypeDomaine& ADomaine);
  // Fills the gaps of every fortnightly sequence: [1,3,5,9] becomes [1..5,9].
  static void RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine);
  // Removes the weeks ADebut to AFin; nothing when AFin < ADebut.
  static void SupprimerLesSemaines(Cardinal ADebut, Cardinal AFin, TypeDomaine& ADomaine);
  // Toggles every week 1 to 52 of AMasque.
  static void InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque);
  // A week of the domain: its rank among the domain's weeks. A week not in
  // it: its rank among the weeks that are not.
  static Cardinal RangSemaine(Cardinal ASemaine, const TypeDomaine& ADomaine);
  // The raw 64-bit values compared as signed numbers.
  static Boolean PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2);
  // The first ANombreSemaines weeks of the domain (all when it has fewer).
  static TypeDomaine PremieresSemaines(const TypeDomaine& ADomaine, Integer ANombreSemaines);
  // Every run widened by the given numbers of weeks within 1 to 52; a run
  // swallowed by an earlier run's extension is not extended again. True
  // when the result differs from the domain.
  static Boolean Etendre(Integer ANombreSemainesAvant, Integer ANombreSemainesApres, const TypeDomaine& ADomaine,
                         TypeDomaine& ADomaineEtendu);
  // At the start of the domain, a series of at least two single weeks two
  // weeks apart: its first and last week and true. Otherwise the first run
  // and false (0, 0 and false for an empty domain).
  static void EstEnQuinzaine(const TypeDomaine& ADomaine, Cardinal& ADebut, Cardinal& AFin, Boolean& AEstEnQuinzaine);

  // The school week of ADate alone, or with AOnRemplit the weeks 1 to it
  // (1 to the week before without ADateComprise). A date before week 1 gives
  // the empty domain; one after week 52 gives the full domain with
  // AOnRemplit and the empty domain without.
  static TypeDomaine CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, Boolean AOnRemplit,
                                     Boolean ADateComprise);
  // The weeks between the two dates' school weeks, in either order; empty
  // when either falls outside weeks 1 to 52.
  static TypeDomaine CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate);
  // Reads the 52-character form of ToStringWithoutBracket: week i is present
  // when character i is not "0". Shorter texts give the empty domain.
  static TypeDomaine CreerDepuisString(StringView AValeur);
  // Reads a bracketed week list (AnalyserListeSemaines); numbers outside
  // weeks 1 to 52 are left out. With ACalendaire the numbers are calendar
  // weeks of the school year starting at APremiereDate.
  static TypeDomaine CreerDepuisStrDomaine(StringView AValeur, Boolean ACalendaire, TDateTime APremiereDate);
  // The weeks of month rank 1 to 13; empty for another rank.
  static TypeDomaine SemainesDuMois(Byte AMois, TDateTime APremiereDate);

  static Int64 DomaineEnInt64(const TypeDomaine& ADomaine);
  static TypeDomaine Int64EnDomaine(Int64 AValeur);
  // Bit m - 1 for each month rank m from 1 to 13.
  static Cardinal TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine);
  static TypeDomaineMensuel CardinalToTypeDomaineMensuel(Cardinal AValeur);

  // 52 characters, "1" for a week present and "0" for one absent.
  static String ToStringWithoutBracket(const TypeDomaine& AValeur);
  // The bracketed form, in school weeks or, with ACalendaire, in the
  // calendar weeks of each run's first and last week: [50..3] may span the
  // turn of the year.
  static String ToStrDomaine(const TypeDomaine& ADomaine, Boolean ACalendaire, TDateTime APremiereDate);
  // "semaine 3 - 7", or "semaine 3" for one week.
  static String ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                    Boolean AAvecSemainesCalendaires);
  // The domain's span as one date or a range of dates; "?" when empty.
  static String ToStrDate(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                          TDateTime ADateMax, Cardinal AIndJourSemDeb, Cardinal AIndJourSemFin, StringView AFormatDate);
  // The day AIndJourSemDeb of the first week; "?" when empty.
  static String ToStrDatePremiereSemaine(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                         TDateTime ADateMin, Cardinal AIndJourSemDeb, StringView AFormatDate);
  // Each run rendered by ToStrDate, joined by " " (or " separator "); empty
  // text for an empty domain.
  static String ToStrDates(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                           TDateTime ADateMax, Cardinal AIndJourSemDeb, Cardinal AIndJourSemFin,
                           StringView AFormatDate);
  static String ToStrDatesAvecSeparateur(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                         TDateTime ADateMin, TDateTime ADateMax, Cardinal AIndJourSemDeb,
                                         Cardinal AIndJourSemFin, StringView AFormatDate, StringView ASeparateur);

  // Bits 1 to ANombreBits of a set held in bytes (bit b in byte b div 8) in
  // the bracketed form. A bit beyond the bytes given raises ERangeError.
  static String TraceDebug(std::span<const Byte> ASet, Integer ANombreBits);
};
