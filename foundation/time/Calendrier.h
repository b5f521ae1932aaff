// The school calendar: how calendar dates relate to the school year. The
// year starts on its first date (normally a Monday); week 1 is the seven
// days that begin on it; month rank 1 is the calendar month that holds it,
// up to rank 13, the same calendar month one year later.
//
// Dates are TDateTime values; their whole part is the day. Weekday numbers
// are 1 = Sunday, 2 = Monday ... 7 = Saturday.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

#include <array>

XI_DECLARER_RS(RS_DateIncorrecte, u"Argument incorrect pour le codage de la date");

// A calendar month 1 to 12, or a month rank 1 to 13.
using TypeNombreMois = Integer;
// A day of a month, 1 to 31.
using TypeNombreJours = Integer;

class TMethodesCalendrier : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TMethodesCalendrier, TClasseNonInstanciable)

  // With calendaire, the ISO 8601 week of the date; otherwise its school
  // week, counted from 1 and going below 1 before the first date.
  static Integer NumeroSemaine(TDateTime date, TDateTime premiereDate, bool calendaire);
  // The school week and the day within it (0 to 6, 0 being the weekday of
  // the first date).
  static void DateEnSemaineEtJour(TDateTime date, TDateTime premiereDate, Integer& semaine, Integer& jour);
  // The date of weekday jourSemaine within school week numeroSemaine, at the
  // first date's time of day.
  static TDateTime Date(Cardinal numeroSemaine, Integer jourSemaine, TDateTime premiereDate);
  // The school week's number, or with calendaire the ISO week of its first
  // day.
  static String NumeroSemaineEnChaine(Cardinal numeroSemaine, TDateTime premiereDate, bool calendaire);
  // The date nombreSemaines weeks after (before) date, in the user's short
  // date format.
  static String PlusXSemainesEnChaine(TDateTime date, Integer nombreSemaines);
  // The date written in the user's short date format; -1 when the text is
  // not a valid date.
  static TDateTime ChaineEnDate(StringView chaine);

  // The nearest Monday, at most three days away.
  static TDateTime LundiLePlusProche(TDateTime date);
  // The nearest day of weekday premierJourSemaine, at most three days away.
  static TDateTime PremierJourSemaineLePlusProche(Cardinal premierJourSemaine, TDateTime date);
  // The nearest last day of a week that starts on premierJourSemaine.
  static TDateTime DernierJourSemaineLePlusProche(Cardinal premierJourSemaine, TDateTime date);
  // The Monday nearest 1 September of the school year holding the date.
  static TDateTime PremierJourAnneeScolaireParDefaut(TDateTime date);
  // "2012-2013" for a date of 2012.
  static String StrAnneeScolaire(TDateTime date);

  static TypeNombreJours NombreJours(Word annee, TypeNombreMois mois);
  // The calendar month of a month rank.
  static TypeNombreMois NumeroDuMoisDeRang(TDateTime premiereDate, Cardinal rangMois);
  // The first day of the month of that rank; with chercherLundi, the Monday
  // on or before it.
  static TDateTime PremierJourDuMois(TDateTime premiereDate, Cardinal rangMois, bool chercherLundi);
  // The year, month and days of a month rank within the school year: rank 1
  // starts on the first date's day, rank 13 ends the day before it.
  static void AnalyserMois(Byte moisRelatif, TDateTime premiereDate, Word& annee, Word& mois, Word& premierJour,
                           Word& dernierJour);
  static void AnalyserMois(Byte moisRelatif, TDateTime premiereDate, Word& annee, Word& mois);
  static TypeNombreMois GetNumeroMoisAbsolu(Byte moisRelatif, TDateTime premiereDate);
  // The school weeks debut..fin that hold a day of the month of rank mois
  // (empty when fin < debut); with corrigerHorsAnnee, none after week 52.
  static void CalculerSemainesDuMoisNumero(TypeNombreMois mois, TDateTime premiereDate, Integer& debut, Integer& fin,
                                           bool corrigerHorsAnnee);
  // The month a school week belongs to (the one holding most of its days),
  // as a calendar month and a rank, and that month's own weeks.
  static void CalculerSemainesEtMoisPourLaSemaineNumero(Cardinal numeroSemaine, TDateTime premiereDate, Integer& debut,
                                                        Integer& fin, TypeNombreMois& mois, TypeNombreMois& numeroMois);

  static String StrNumeroMoisEnFrancais(TypeNombreMois numeroDuMois, bool avecMoisLong, bool premiereLettreMajuscule);
  // "05 09 2012" becomes "05 septembre 2012": the two characters after the
  // first space are the month.
  static void ConvertirLeMoisEnFrancais(String& chaineDate, bool avecMoisLong, bool premiereLettreMajuscule);
  static String JourDelphiToStr(Cardinal jourDelphi, bool nomLong);
};

using TypeTableauAnnuel = std::array<TypeDomaineJours, 12>;

// The days of each month of a year (entry 0 for January).
struct TypeTableauFixeDeDomaineJour
{
  TypeTableauAnnuel FValeurs{};

  void Vider();
  // Entries 0 to 11; another position reads empty and writes nothing.
  TypeDomaineJours GetValeur(Integer indice) const;
  void SetValeur(Integer indice, const TypeDomaineJours& valeur);
  // Months 1 to 12 and days up to 31; anything else reads false and writes
  // nothing.
  bool GetJourDuMois(Word mois, Word jour) const;
  void AjouterJour(Word mois, Word jour);
  void EnleverJour(Word mois, Word jour);
  void Assign(const TypeTableauFixeDeDomaineJour& tableau);
};

static_assert(sizeof(TypeTableauFixeDeDomaineJour) == 48, "the table is stored as its 12 sets of 4 bytes");
