#include "foundation/runtime/DateHeure.h"

#include "foundation/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
struct TParties
{
  Word A, M, J, H, N, S, Ms;
  friend bool operator==(const TParties&, const TParties&) = default;
};

TParties Decoder(TDateTime d)
{
  TParties p{};
  DecodeDateTime(d, p.A, p.M, p.J, p.H, p.N, p.S, p.Ms);
  return p;
}
} // namespace

TEST(DateHeure, DaysCountFromTheLastDaysOf1899)
{
  struct
  {
    TDateTime Valeur;
    TParties Parties;
  } cas[] = {
    {0.0, {1899, 12, 30, 0, 0, 0, 0}},
    {2.5, {1900, 1, 1, 12, 0, 0, 0}},
    {-1.25, {1899, 12, 29, 6, 0, 0, 0}}, // the fraction counts forward even before the origin
    {45358.0, {2024, 3, 7, 0, 0, 0, 0}},
    {45350.0, {2024, 2, 28, 0, 0, 0, 0}},
    {45351.0, {2024, 2, 29, 0, 0, 0, 0}},
    {1.0 - 1e-10, {1899, 12, 31, 0, 0, 0, 0}}, // rounds up to the next midnight
    {-693593.0, {1, 1, 1, 0, 0, 0, 0}},
    {-693594.5, {0, 0, 0, 12, 0, 0, 0}}, // before year 1
    {2958465.5, {9999, 12, 31, 12, 0, 0, 0}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Decoder(c.Valeur), c.Parties) << c.Valeur;
}

TEST(DateHeure, EncodeAndDecodeRoundTrip)
{
  const TDateTime d = EncodeDateTime(2024, 3, 7, 9, 5, 3, 250);
  EXPECT_EQ(Decoder(d), (TParties{2024, 3, 7, 9, 5, 3, 250}));
  EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
  EXPECT_EQ(Decoder(EncodeDateTime(1, 1, 1, 23, 59, 59, 999)), (TParties{1, 1, 1, 23, 59, 59, 999}));
}

TEST(DateHeure, BadValuesAreRefused)
{
  EXPECT_THROW(EncodeDateTime(2023, 2, 29, 0, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeDateTime(2024, 13, 1, 0, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeDateTime(2024, 1, 1, 24, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeDateTime(0, 1, 1, 0, 0, 0, 0), EConvertError);
  EXPECT_THROW(Decoder(std::numeric_limits<double>::quiet_NaN()), EConvertError);
  EXPECT_THROW(Decoder(std::numeric_limits<double>::infinity()), EConvertError);
  EXPECT_THROW(Decoder(2958466.0), EConvertError);
  EXPECT_EQ(Decoder(-1e300).A, 0);
}

TEST(DateHeure, NowIsToday)
{
  const TDateTime maintenant = Now();
  EXPECT_GT(maintenant, EncodeDateTime(2020, 1, 1, 0, 0, 0, 0));
  EXPECT_LT(maintenant, EncodeDateTime(2200, 1, 1, 0, 0, 0, 0));
}

TEST(DateHeure, DayOfWeekCountsFromSunday)
{
  struct Cas
  {
    TDateTime Date;
    Integer Jour;
  };
  const Cas cas[] = {
    {0.0, 7},                                      // 30/12/1899, a Saturday
    {0.75, 7},                                     // the time of day does not count
    {1.0, 1},                                      // 31/12/1899, a Sunday
    {-1.0, 6},                                     // 29/12/1899, a Friday
    {EncodeDateTime(2026, 12, 16, 0, 0, 0, 0), 4}, // a Wednesday
    {EncodeDateTime(2000, 2, 29, 0, 0, 0, 0), 3},  // a Tuesday
  };
  for (const Cas& c : cas)
    EXPECT_EQ(DayOfWeek(c.Date), c.Jour) << c.Date;
}
