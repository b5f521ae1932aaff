#include "datamodel/scheduling/IdentiteViolation.h"

#include <array>

const TDescriptionRecord& DecrireRecord(const TypeIdentiteViolation*)
{
  using I = TypeIdentiteViolation;
  static const TDescriptionRecord d{
    "TypeIdentiteViolation",
    {Champ(u"FGenreRessource", &I::FGenreRessource), Champ(u"FNumeroRessource", &I::FNumeroRessource),
     Champ(u"FPremierJour", &I::FPremierJour), Champ(u"FDernierJour", &I::FDernierJour), Champ(u"FPlage", &I::FPlage),
     Champ(u"FDiagnostic", &I::FDiagnostic), Champ(u"FNumeroContrainteMatiere", &I::FNumeroContrainteMatiere)}};
  return d;
}

namespace {
// The identity's 13 bytes in comparison order, whatever the machine's.
std::array<Byte, 13> Octets(const TypeIdentiteViolation& A)
{
  auto octet = [](Cardinal AValeur, Integer ARang) { return static_cast<Byte>(AValeur >> (8 * ARang)); };
  return {static_cast<Byte>(A.FGenreRessource),
          octet(A.FNumeroRessource, 0),
          octet(A.FNumeroRessource, 1),
          octet(A.FNumeroRessource, 2),
          octet(A.FNumeroRessource, 3),
          A.FPremierJour,
          A.FDernierJour,
          static_cast<Byte>(A.FPlage),
          static_cast<Byte>(A.FDiagnostic),
          octet(A.FNumeroContrainteMatiere, 0),
          octet(A.FNumeroContrainteMatiere, 1),
          octet(A.FNumeroContrainteMatiere, 2),
          octet(A.FNumeroContrainteMatiere, 3)};
}
} // namespace

Integer ComparerIdentitesViolations(const TypeIdentiteViolation& A, const TypeIdentiteViolation& B)
{
  const auto a = Octets(A);
  const auto b = Octets(B);
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i])
      return a[i] < b[i] ? -1 : 1;
  return 0;
}
