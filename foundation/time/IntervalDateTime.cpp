#include "foundation/time/IntervalDateTime.h"

#include <algorithm>

TypeIntervalDateTime IntervalDateTime(TDateTime ADebut, TDateTime AFin)
{
  return TypeIntervalDateTime{ADebut, AFin};
}

Boolean DateDansIntervalle(TDateTime ADate, TDateTime ADebut, TDateTime AFin)
{
  return ADebut <= ADate && ADate <= AFin;
}

Boolean IntervallesSeChevauchent(TTableauOuvert<TypeIntervalDateTime> AListe, const TypeIntervalDateTime& AIntervalle)
{
  return std::any_of(AListe.begin(), AListe.end(), [&](const TypeIntervalDateTime& element) {
    return AIntervalle.DateDebut <= element.DateFin && AIntervalle.DateFin >= element.DateDebut;
  });
}

Boolean ListesIntervallesEgales(TTableauOuvert<TypeIntervalDateTime> A, TTableauOuvert<TypeIntervalDateTime> B)
{
  return std::equal(A.begin(), A.end(), B.begin(), B.end());
}
