// Small formatting routines: telephone numbers, date and time format
// strings, generated short names, text comparison and character styles.
#pragma once

#include "foundation/runtime/Types.h"

// A mobile number with its international prefix.
struct TypeTelephonePortable
{
  String Indicatif;
  String Numero;
};

// The characters at or below the space removed at both ends.
String Rogner(StringView ATexte);

class TUtilitaireTelephone
{
public:
  TUtilitaireTelephone() = delete;

  // Padded with spaces to the 12 characters of the entry mask.
  static String FormateNumeroDeTelephonePourTMaskEdit(StringView ANoTelephone);
  // Five pairs joined by spaces when the number is at most ten characters.
  static String FormateNumeroDeTelephoneAvecEspaces(StringView ANoTelephone);
  static String FormateNumeroDeTelephonePortable(const TypeTelephonePortable& ATelephonePortable,
                                                 Boolean AAvecIndicatif);
  // Spaces, full stops, slashes and hyphens removed.
  static String StrTelephoneToNumeroTelephone(StringView AStrTelephone);
};

// Format strings of the run-time date formatting.
class TUtilitaireDate
{
public:
  TUtilitaireDate() = delete;

  static constexpr Char SeparateurDate = u'/';
  static constexpr Char SeparateurHeure = u':';

  static String GetFormatDateCourt(Boolean AAvecChiffre, Boolean AAvecAnnee);
  static String GetFormatDateLong(Boolean AAvecAnnee);
  static String GetFormatDatePourComparaison(Boolean AAvecHeure);
  static String GetFormatHeure(Boolean AAvecSeconde);
  // The current date and time when AHeure is infinite, otherwise AHeure.
  static TDateTime DateTimeExecution(TDateTime AHeure);
};

// Trimmed texts compared ignoring case and accents: True when they differ.
Boolean ChainesDifferentes(StringView A, StringView B);

// A unique short name: the name without an earlier "_<digits>" suffix, cut
// so that "_" and the number on ANbChiffres digits fit in ALongueurMax. A
// number too long for its digits gives the name followed by "_ERREUR", cut.
String NomAvecSuffixeNumerique(StringView ANom, Integer ALongueurMax, Integer ANumero, Integer ANbChiffres);

// The program's set of three character styles (0 to 7) in the rich-text
// editor's order: the first two bits exchanged; anything else gives ADefaut.
Integer ConvertirStylePolice(Integer AStyle, Integer ADefaut);
