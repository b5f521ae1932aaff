#include "datamodel/resources/IncompatibiliteMatiereClasse.h"

Boolean IncompatibilitesCombinables(TypeIncompatibiliteMatiereClasse AIncompatibilite1,
                                    TypeIncompatibiliteMatiereClasse AIncompatibilite2)
{
  using I = TypeIncompatibilitesMatiereClasse;
  if (AIncompatibilite1 == AIncompatibilite2)
    return false;
  auto avec = [AIncompatibilite2](const I& AAdmises) { return AAdmises.Contient(AIncompatibilite2); };
  if (AIncompatibilite1 == OrdreHebdo || AIncompatibilite1 == SuccessionImposee || AIncompatibilite2 == OrdreHebdo ||
      AIncompatibilite2 == SuccessionImposee)
    switch (AIncompatibilite1)
    {
    case DeuxJours:
    case OrdreHebdo:
      return avec(I{SuccessionImposee});
    case SuccessionImposee:
      return avec(I{OrdreHebdo, DeuxJours});
    default:
      return false;
    }
  const I toutes = I::Tout();
  switch (AIncompatibilite1)
  {
  case MemeDemiJournee:
    return avec(toutes - I{MaxHJournee});
  case MemeJournee:
  case DeuxJours:
    return true;
  case SuccessionInterdite:
    return avec(toutes - I{MaxHDemiJournee, MaxHJournee});
  case MaxHDemiJournee:
    return avec(toutes - I{SuccessionInterdite, MaxHJournee});
  case MaxHJournee:
    return avec(toutes - I{MemeDemiJournee, SuccessionInterdite, MaxHDemiJournee});
  default:
    return false;
  }
}

std::array<String, 3> LibellesCourtsSuccession()
{
  return {String(), RS_SucessionDemiJourneeCourt, RS_SucessionJplus1Court};
}

std::array<String, 3> LibellesLongsSuccession()
{
  return {RS_SucessionAucune, RS_SucessionDemiJourneeLong, RS_SucessionJplus1Long};
}
