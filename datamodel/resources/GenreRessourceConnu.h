// Refuses a row whose resource kind is none of the five: the reference by
// kind has no table for it and would let any number pass.
#pragma once

#include "datamodel/values/GenreRessource.h"
#include "engine/tables/TableXi.h"
#include "foundation/runtime/Types.h"

#include <cstddef>
#include <functional>
#include <utility>

class THookGenreRessourceConnu : public THookXi
{
  XI_DECLARER_CLASSE(THookGenreRessourceConnu, THookXi)

  // AGenre: the kind field of a row of the table.
  THookGenreRessourceConnu(TXi* ATable, std::function<TypeGenreRessource(const void*)> AGenre)
    : THookXi(ATable), FGenre(std::move(AGenre))
  {
  }

  Boolean EstConnu(const void* AContenu) const
  {
    return static_cast<std::size_t>(FGenre(AContenu)) < NombreGenresRessource;
  }
  Boolean PeutCreer(Cardinal, const void* AContenu) override { return EstConnu(AContenu); }
  Boolean PeutModifier(Cardinal, const void*, const void* ANouveau) override { return EstConnu(ANouveau); }
  // Nothing of its own to keep with a level.
  TObject* DebutTransaction() override { return nullptr; }

private:
  std::function<TypeGenreRessource(const void*)> FGenre;
};
