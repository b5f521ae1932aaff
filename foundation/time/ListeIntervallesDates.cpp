#include "foundation/time/ListeIntervallesDates.h"

#include <algorithm>
#include <cmath>

// Compiled once here.
template class TSequencePartagee<TypeIntervalDateTime, TOrdreElements<TypeIntervalDateTime>>;
template class TypeListe<TypeIntervalDateTime, TOrdreElements<TypeIntervalDateTime>, false>;

namespace {
// The whole day of a date-time.
TDateTime Jour(TDateTime date)
{
  return std::trunc(date);
}
} // namespace

TIntervalDatetimeDynArray NormaliserIntervalles(TTableauOuvert<TypeIntervalDateTime> AIntervalles)
{
  if (AIntervalles.size() <= 1)
    return TIntervalDatetimeDynArray(AIntervalles.begin(), AIntervalles.end());
  TypeListeIntervalDatetime liste;
  liste.SetItems(AIntervalles);
  liste.SortInPlace();

  TIntervalDatetimeDynArray resultat;
  TypeIntervalDateTime courant = liste.GetVal(0);
  for (Integer i = 1; i < liste.Count(); ++i)
  {
    const TypeIntervalDateTime suivant = liste.GetVal(i);
    // The next day still continues the current interval.
    if (suivant.DateDebut - 1 <= courant.DateFin)
      courant.DateFin = std::max(courant.DateFin, suivant.DateFin);
    else
    {
      resultat.push_back(courant);
      courant = suivant;
    }
  }
  resultat.push_back(courant);
  return resultat;
}

TIntervalDatetimeDynArray IntersectionIntervalles(TTableauOuvert<TypeIntervalDateTime> A,
                                                  TTableauOuvert<TypeIntervalDateTime> B)
{
  if (A.empty() || B.empty())
    return {};
  const TIntervalDatetimeDynArray a = NormaliserIntervalles(A);
  const TIntervalDatetimeDynArray b = NormaliserIntervalles(B);
  TIntervalDatetimeDynArray resultat;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size())
  {
    const TypeIntervalDateTime& x = a[i];
    const TypeIntervalDateTime& y = b[j];
    if (x.DateFin >= y.DateDebut && x.DateDebut <= y.DateFin)
      resultat.push_back({std::max(x.DateDebut, y.DateDebut), std::min(x.DateFin, y.DateFin)});
    // The interval that ends first can meet nothing further on the other side.
    if (x.DateFin > y.DateFin)
      ++j;
    else
    {
      if (x.DateFin == y.DateFin)
        ++j;
      ++i;
    }
  }
  return NormaliserIntervalles(resultat);
}

TIntervalDatetimeDynArray DifferenceIntervalles(TTableauOuvert<TypeIntervalDateTime> A,
                                                TTableauOuvert<TypeIntervalDateTime> B)
{
  if (A.empty() || B.empty())
    return TIntervalDatetimeDynArray(A.begin(), A.end());
  const TIntervalDatetimeDynArray a = NormaliserIntervalles(A);
  const TIntervalDatetimeDynArray b = NormaliserIntervalles(B);
  TIntervalDatetimeDynArray resultat;
  // B is sorted: where one interval of A stopped reading it, the next one
  // resumes.
  std::size_t j = 0;
  for (const TypeIntervalDateTime& x : a)
  {
    TDateTime debutMorceau = x.DateDebut;
    bool fini = false;
    while (!fini && j < b.size())
    {
      const TypeIntervalDateTime& y = b[j];
      if (y.DateDebut > x.DateFin)
      {
        resultat.push_back({debutMorceau, x.DateFin});
        fini = true;
        break;
      }
      if (y.DateDebut > x.DateDebut)
        resultat.push_back({debutMorceau, Jour(y.DateDebut - 1)});
      if (y.DateFin >= x.DateFin)
        fini = true;
      else
      {
        // Y's last day is taken out even when it is the piece's first one.
        if (y.DateFin >= debutMorceau)
          debutMorceau = Jour(y.DateFin + 1);
        ++j;
      }
    }
    if (!fini)
      resultat.push_back({debutMorceau, x.DateFin});
  }
  return NormaliserIntervalles(resultat);
}
