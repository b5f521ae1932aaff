#include "datamodel/values/FrequencePlace.h"

TypeFrequencePlace GenrePeriodeEnFrequencePlace(TypeGenrePeriode AGenre)
{
  return AGenre == SemaineA ? QZ1 : AGenre == SemaineB ? QZ2 : H;
}

TypeGenrePeriode FrequencePlaceEnGenrePeriode(TypeFrequencePlace AFrequence)
{
  return AFrequence == QZ1 ? SemaineA : AFrequence == QZ2 ? SemaineB : SemaineAB;
}
