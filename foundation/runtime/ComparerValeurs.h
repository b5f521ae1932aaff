// Chained comparisons: each routine compares two values of one kind, puts
// -1, 0 or 1 in R and answers whether they differ, so that a comparator
// written key after key stops at the first key that tells:
//
//   Integer r;
//   if (ComparerValeurs(a.Nom, b.Nom, r) || ComparerValeurs(a.Numero, b.Numero, r)) ...
//
// Booleans and enumerations compare through their numeric values (false
// before true).
#pragma once

#include "foundation/runtime/Types.h"

Boolean ComparerValeurs(Integer a, Integer b, Integer& r);
Boolean ComparerValeurs(Cardinal a, Cardinal b, Integer& r);
Boolean ComparerValeurs(Word a, Word b, Integer& r);
Boolean ComparerValeurs(Byte a, Byte b, Integer& r);
// Exact: only equal values give 0.
Boolean ComparerValeurs(Double a, Double b, Integer& r);

// Equal when the bits are identical or the values lie within the larger of
// 1e-12 and 1e-12 times the smaller magnitude.
Boolean ComparerValeursAvecTolerance(Double a, Double b, Integer& r);

// By year and month only; days and times are ignored.
Boolean ComparerMois(TDateTime a, TDateTime b, Integer& r);

// Byte by byte as unsigned numbers over `longueur` bytes.
Boolean ComparerOctets(const void* a, const void* b, std::size_t longueur, Integer& r);

// Texts in the user's locale (see TexteLocal): ignoring case; with case; in
// string sort ignoring case; the same with an empty text after every
// non-empty one.
Boolean ComparerTextes(StringView a, StringView b, Integer& r);
Boolean ComparerTextesCasse(StringView a, StringView b, Integer& r);
Boolean ComparerTextesTri(StringView a, StringView b, Integer& r);
Boolean ComparerTextesTriVidesEnFin(StringView a, StringView b, Integer& r);
