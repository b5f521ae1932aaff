#include "datamodel/parameters/TypesCalculateur.h"

namespace {
constexpr TypeDiagnostic DiagnosticsDesBits[] = {DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,
                                                 DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteSoupleCours,
                                                 DiagRecreation};
} // namespace

Int64 TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(const TypeDiagnostics& AVal)
{
  Int64 resultat = 0;
  for (int bit = 0; bit < 5; ++bit)
    if (AVal.Contient(DiagnosticsDesBits[bit]))
      resultat |= Int64{1} << bit;
  return resultat;
}

TypeDiagnostics TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(Int64 AValANPA)
{
  TypeDiagnostics resultat;
  for (int bit = 0; bit < 5; ++bit)
    if (AValANPA & (Int64{1} << bit))
      resultat.Inclure(DiagnosticsDesBits[bit]);
  return resultat;
}

Boolean TMethodesDiagnosticsANePasAppliquer::CheckValue(Int64 AValANPA)
{
  return (AValANPA & ~Int64{31}) == 0;
}
