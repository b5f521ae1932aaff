#include "foundation/time/NumerosEtDomaines.h"

#include "foundation/containers/SequencePartagee.h"

void TypeListeNumerosEtDomaines::Clear()
{
  FItems.clear();
  FNbItems = 0;
}

void TypeListeNumerosEtDomaines::Ajouter(Cardinal ANumero, const TypeDomaine& ADomaine, Integer ANbOccurrences)
{
  if (FNbItems >= TailleTableau(FItems.size()))
  {
    const Int64 capacite = Int64(FNbItems) + (FNbItems <= 29 ? 10 : 100);
    FItems.resize(static_cast<std::size_t>(TailleTableau(static_cast<std::size_t>(capacite))));
  }
  FItems[static_cast<std::size_t>(FNbItems)] = TypeNumeroEtDomaine{ANumero, ADomaine, ANbOccurrences};
  ++FNbItems;
}

TypeNumerosEtDomaines TypeListeNumerosEtDomaines::Items()
{
  FItems.resize(static_cast<std::size_t>(FNbItems));
  return FItems;
}
