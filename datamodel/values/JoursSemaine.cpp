#include "datamodel/values/JoursSemaine.h"

TypeJoursSemaine TMethodesJoursSemaine::CardinalEnEnsemble(Cardinal AVal)
{
  TypeJoursSemaine jours;
  jours.Mots()[0] = static_cast<Byte>(AVal & 127u);
  return jours;
}

Cardinal TMethodesJoursSemaine::EnsembleEnCardinal(const TypeJoursSemaine& AVal)
{
  return AVal.Mots()[0] & 127u;
}
