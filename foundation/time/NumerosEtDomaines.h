// Article numbers with their weeks: what the week-domain associations hand
// out, one record per article, and the list that gathers them.
#pragma once

#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

#include <vector>

struct TypeNumeroEtDomaine
{
  Cardinal Numero;
  TypeDomaine Domaine;
  Integer NbOccurrences;
};

using TypeNumerosEtDomaines = std::vector<TypeNumeroEtDomaine>;

// Gathers records one by one; the buffer's length is the capacity.
struct TypeListeNumerosEtDomaines
{
  TypeNumerosEtDomaines FItems;
  Integer FNbItems = 0;

  void Clear();
  // Grows a full buffer by 10 records while it holds fewer than 30, then by 100.
  void Ajouter(Cardinal ANumero, const TypeDomaine& ADomaine, Integer ANbOccurrences);
  // Trims the buffer to the records held and answers a copy of them.
  TypeNumerosEtDomaines Items();
};
