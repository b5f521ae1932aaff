#include "foundation/runtime/DateHeure.h"

#include "foundation/runtime/Exceptions.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

XI_DECLARER_RS(RS_DateHeureIncorrecte, u"Date et heure incorrectes");

namespace {
constexpr Int64 MillisecondesParJour = 86400000;
// 0001-01-01 and 9999-12-31 as day numbers of TDateTime.
constexpr Int64 PremierJour = -693593;
constexpr Int64 DernierJour = 2958465;

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
Int64 JoursDepuisEpoque(Int64 a, unsigned m, unsigned j)
{
  a -= m <= 2;
  const Int64 ere = (a >= 0 ? a : a - 399) / 400;
  const unsigned anneeEre = static_cast<unsigned>(a - ere * 400);
  const unsigned jourAnnee = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + j - 1;
  const unsigned jourEre = anneeEre * 365 + anneeEre / 4 - anneeEre / 100 + jourAnnee;
  return ere * 146097 + static_cast<Int64>(jourEre) - 719468;
}

void DateDepuisEpoque(Int64 z, Int64& a, unsigned& m, unsigned& j)
{
  z += 719468;
  const Int64 ere = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned jourEre = static_cast<unsigned>(z - ere * 146097);
  const unsigned anneeEre = (jourEre - jourEre / 1460 + jourEre / 36524 - jourEre / 146096) / 365;
  const unsigned jourAnnee = jourEre - (365 * anneeEre + anneeEre / 4 - anneeEre / 100);
  const unsigned mp = (5 * jourAnnee + 2) / 153;
  j = jourAnnee - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  a = static_cast<Int64>(anneeEre) + ere * 400 + (m <= 2);
}

// 1899-12-30 in days since 1970-01-01.
const Int64 OrigineDateTime = JoursDepuisEpoque(1899, 12, 30);

bool EstBissextile(unsigned a)
{
  return a % 4 == 0 && (a % 100 != 0 || a % 400 == 0);
}
} // namespace

TDateTime Now()
{
  const auto maintenant = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(maintenant);
  std::tm local{};
  localtime_r(&t, &local);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(maintenant.time_since_epoch()).count() % 1000;
  return EncodeDateTime(static_cast<Word>(local.tm_year + 1900), static_cast<Word>(local.tm_mon + 1),
                        static_cast<Word>(local.tm_mday), static_cast<Word>(local.tm_hour),
                        static_cast<Word>(local.tm_min), static_cast<Word>(std::min(local.tm_sec, 59)),
                        static_cast<Word>(ms < 0 ? ms + 1000 : ms));
}

void DecodeDateTime(TDateTime valeur, Word& annee, Word& mois, Word& jour, Word& heure, Word& minute, Word& seconde,
                    Word& milliseconde)
{
  if (!std::isfinite(valeur) || valeur >= static_cast<double>(DernierJour + 1))
    throw EConvertError(RS_DateHeureIncorrecte);
  // Far before year 1 the day is meaningless: only the time of day is kept.
  const double borne = static_cast<double>(PremierJour - 1);
  Int64 jours = valeur < borne ? PremierJour - 1 : static_cast<Int64>(std::trunc(valeur));
  Int64 ms = std::llround(std::fabs(valeur - std::trunc(valeur)) * static_cast<double>(MillisecondesParJour));
  if (ms >= MillisecondesParJour)
  {
    // Rounding reached midnight: the day moves away from the origin.
    ms -= MillisecondesParJour;
    jours += valeur < 0 ? -1 : 1;
  }
  heure = static_cast<Word>(ms / 3600000);
  minute = static_cast<Word>(ms / 60000 % 60);
  seconde = static_cast<Word>(ms / 1000 % 60);
  milliseconde = static_cast<Word>(ms % 1000);
  if (jours < PremierJour || jours > DernierJour)
  {
    annee = mois = jour = 0;
    if (jours > DernierJour)
      throw EConvertError(RS_DateHeureIncorrecte);
    return;
  }
  Int64 a;
  unsigned m, j;
  DateDepuisEpoque(jours + OrigineDateTime, a, m, j);
  annee = static_cast<Word>(a);
  mois = static_cast<Word>(m);
  jour = static_cast<Word>(j);
}

TDateTime EncodeDateTime(Word annee, Word mois, Word jour, Word heure, Word minute, Word seconde, Word milliseconde)
{
  static constexpr unsigned JoursDuMois[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (annee < 1 || annee > 9999 || mois < 1 || mois > 12 || jour < 1 || heure > 23 || minute > 59 || seconde > 59 ||
      milliseconde > 999)
    throw EConvertError(RS_DateHeureIncorrecte);
  const unsigned maxJour = JoursDuMois[mois - 1] + (mois == 2 && EstBissextile(annee) ? 1 : 0);
  if (jour > maxJour)
    throw EConvertError(RS_DateHeureIncorrecte);
  const double jours = static_cast<double>(JoursDepuisEpoque(annee, mois, jour) - OrigineDateTime);
  const double fraction = static_cast<double>(((heure * 60 + minute) * 60 + seconde) * 1000 + milliseconde) /
                          MillisecondesParJour;
  // Before the origin the fraction still counts forward from midnight.
  return jours >= 0 ? jours + fraction : jours - fraction;
}

Integer DayOfWeek(TDateTime date)
{
  // Day 0 (30 December 1899) was a Saturday.
  const Int64 jour = static_cast<Int64>(std::trunc(date));
  return static_cast<Integer>(((jour + 6) % 7 + 7) % 7) + 1;
}
