// The version of a program, or of what a program wrote (a base file, a
// stream): its numbers, most significant first, and the name of the
// application. Versions compare number by number, the names aside; a version
// that is a prefix of another is the older (1.2 < 1.2.0), and numbers compare
// as numbers (1.9 < 1.10).
#pragma once

#include "foundation/runtime/Types.h"

#include <compare>
#include <initializer_list>
#include <vector>

struct TypeVersion
{
  std::vector<Byte> Numeros;
  String NomApplication;

  TypeVersion() = default;
  TypeVersion(std::initializer_list<Byte> ANumeros, String ANomApplication = {});
  TypeVersion(std::vector<Byte> ANumeros, String ANomApplication);
  // The source's first ANombre numbers, extended with zeros when it has
  // fewer; the source's name.
  TypeVersion(const TypeVersion& ASource, Integer ANombre);

  // The numbers from APremier (0-based) to the end, in decimal, joined by
  // ASeparateur; empty when APremier is not below the count.
  String EnChaine(StringView ASeparateur = u".", Integer APremier = 0) const;
  // The first number; 0 for a version without numbers.
  Byte VersionMajeure() const;

  // -1, 0 or 1: the first differing number decides, else the shorter is the
  // smaller.
  static Integer ComparerNumeros(const std::vector<Byte>& A, const std::vector<Byte>& B);
  // ComparerNumeros of the numbers; the names are not compared.
  static Integer Comparer(const TypeVersion& A, const TypeVersion& B);

  friend bool operator==(const TypeVersion& A, const TypeVersion& B) { return Comparer(A, B) == 0; }
  friend std::strong_ordering operator<=>(const TypeVersion& A, const TypeVersion& B) { return Comparer(A, B) <=> 0; }
};
