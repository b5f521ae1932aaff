// Conversions between the program's ways of writing a time of day or a
// duration: minutes, hundredths of an hour (centihours), seconds,
// TDateTime values and texts such as 8h30 or 1,50. Every routine works on
// the absolute value and puts "-" in front of the finished text when the
// value was negative.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Modules.h"
#include "foundation/runtime/Types.h"

XI_DECLARER_RS(RS_HeureIncorrecte, u"Argument incorrect pour le codage de l'heure");

// Separator between hours and minutes, between hours and hundredths (the
// user's decimal separator, taken when the unit initialises), and the unit
// texts of minutes and seconds.
extern Char CaractereHeure;
extern Char SeparateurCentiemes;
extern String UniteMinutes;
extern Char CaractereSecondes;

class TCustomTime
{
public:
  TCustomTime() = delete;

  enum TypeFormatHeure : Byte
  {
    FH_HeuresMinutesSecondes,
    FH_HeuresMinutes,
    FH_CentiemesHeures
  };

  // "." when the hour character is "h", otherwise "h".
  static Char SeparateurHeureEtranger();

  // A number written through a digit template read from its end: "0" a
  // digit, "#" a digit or a space, "*" the digits that exist, "[...]" left
  // out once the number is exhausted, anything else copied.
  static String FormaterNombreSelonModele(StringView AModele, Int64 ANombre);
  static String FormaterHeure(Int64 ASecondes, TypeFormatHeure AFormat, StringView ASeparateur, StringView AStrFormatH,
                              StringView AStrFormatM, StringView AStrFormatS);
  // Seconds as hours and minutes (30 spare seconds are dropped, 31 make a
  // minute), or as hours and hundredths.
  static void TempsEnChaine(Int64 ASecondes, StringView ARemplissage, Boolean AEnCentiemes, Boolean AAvecMn,
                            String& AChaine, StringView ACaracHeure, Boolean AAvecSepMilliers);
  static String HeureEnChaine(Integer AHeureCentieme, Boolean AEnCentiemes, Boolean AFormat, StringView ACarSepar);
  // ANbPlaces counts thousandths of a place; APlacesHeure places make an
  // hour. Empty when there is no place per hour.
  static String DureePlaceEnChaine(Boolean AEnHeure, Cardinal APlacesHeure, Integer ANbPlaces);
  // ADuree in centihours, or in minutes when not ADureeEnCentieme.
  static String DureeEnChaineSelonFormat(Integer ADuree, Boolean ADureeEnCentieme, Boolean AFormatCentieme);

  // "1h30", "-2h10", "45" (minutes); a part that is not an integer raises
  // EConvertError.
  static Integer StringToMinute(StringView AChaine);
  static String MinuteToString(Integer AMinutes);
  static Integer CentihourToMinute(Integer ACentihours);
  static Integer MinuteToCentihour(Integer AMinutes);
  static Double MinuteToHour(Integer AMinutes);
  // "1,50" gives 150, "1,5" 105.
  static Integer StringToCentihour(StringView AChaine);
  // With AMinimiser, no trailing zero: 1,5 and 1 rather than 1,50 and 1,00.
  static String CentihourToString(Integer ACentihours, Boolean AMinimiser);

  // The absolute difference in whole minutes.
  static Integer DifferenceDateTime(TDateTime D1, TDateTime D2);
  // A count that orders differences finely: the hundredths of a second plus
  // the milliseconds; only ever compared with another.
  static Integer DifferenceDateTimeMS(TDateTime D1, TDateTime D2);

  // Checks and completes a five-character hour typed in a mask (hours,
  // hours, separator, minutes, minutes): blanks become zeros, a lone first
  // digit moves right; an hour above 23 or minutes above 59 are refused.
  static Boolean ValideTime(String& AChaine, Char AAbreviationHeure);
  static Boolean ValideTime(String& AChaine);
  // True, the text emptied, when the mask holds no digit.
  static Boolean EmptyTime(String& AChaine);

  // 1.0 when the hours, as a 16-bit unsigned number, pass 23; minutes above
  // 59 raise EConvertError.
  static TDateTime EncoderHeures(Integer AHeures, Integer AMinutes);
  static Integer DateTimeEnMinutes(TDateTime ADateTime);
  static TDateTime MinutesEnDateTime(Integer AMinutes);
};

void InitialiserTimes();
inline constexpr TypeModule ModuleTimes{"Times", &InitialiserTimes, nullptr};
