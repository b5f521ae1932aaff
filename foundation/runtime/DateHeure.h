// Dates and times as the program holds them: a TDateTime counts days since
// 1899-12-30, its fraction being the time of day. For a negative value the
// whole part is the day and the fraction, taken positive, the time.
#pragma once

#include "foundation/runtime/Types.h"

// The local date and time now.
TDateTime Now();

// Splits a date-time into its parts, rounded to the millisecond. A date
// before 1 January 0001 gives year, month and day 0. A value that is not a
// number or lies after 31 December 9999 raises EConvertError.
void DecodeDateTime(TDateTime valeur, Word& annee, Word& mois, Word& jour, Word& heure, Word& minute, Word& seconde,
                    Word& milliseconde);

// The date-time of the given parts; parts out of range raise EConvertError.
TDateTime EncodeDateTime(Word annee, Word mois, Word jour, Word heure, Word minute, Word seconde, Word milliseconde);

// The day of the week of a date: 1 Sunday ... 7 Saturday.
Integer DayOfWeek(TDateTime date);
