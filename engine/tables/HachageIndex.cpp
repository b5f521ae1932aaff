#include "engine/tables/HachageIndex.h"

#include "foundation/runtime/Exceptions.h"

#include <algorithm>

namespace {
constexpr std::size_t cCapaciteMinimale = 16;
} // namespace

void THachageIndex::Ajouter(Cardinal AHachage, Cardinal ANumero, TArticleXi_* AArticle)
{
  const TypeCase c{AHachage, ANumero, AArticle};
  Placer(c);
  Noter(true, c);
}

Boolean THachageIndex::Retirer(Cardinal AHachage, Cardinal ANumero)
{
  const TypeCase c = Oter(AHachage, ANumero);
  if (c.Numero == 0)
    return false;
  Noter(false, c);
  return true;
}

Boolean THachageIndex::Contient(Cardinal AHachage, Cardinal ANumero) const
{
  if (FNombre == 0)
    return false;
  for (std::size_t i = AHachage & FMasque; FCases[i].Numero != 0; i = (i + 1) & FMasque)
    if (FCases[i].Numero == ANumero && FCases[i].Hachage == AHachage)
      return true;
  return false;
}

void THachageIndex::Vider()
{
  if (!FNiveaux.empty())
    for (const TypeCase& c : FCases)
      if (c.Numero != 0)
        FJournal.push_back({false, c});
  FCases.clear();
  FMasque = 0;
  FNombre = 0;
}

void THachageIndex::Placer(const TypeCase& ACase)
{
  // At most three quarters full: probes stay short.
  if (static_cast<std::size_t>(FNombre + 1) * 4 > FCases.size() * 3)
    Agrandir();
  std::size_t i = ACase.Hachage & FMasque;
  while (FCases[i].Numero != 0)
    i = (i + 1) & FMasque;
  FCases[i] = ACase;
  ++FNombre;
}

THachageIndex::TypeCase THachageIndex::Oter(Cardinal AHachage, Cardinal ANumero)
{
  if (FNombre == 0)
    return {};
  std::size_t i = AHachage & FMasque;
  for (;; i = (i + 1) & FMasque)
  {
    if (FCases[i].Numero == 0)
      return {};
    if (FCases[i].Numero == ANumero && FCases[i].Hachage == AHachage)
      break;
  }
  const TypeCase otee = FCases[i];
  // Backward shift: an entry after the hole moves into it unless its home
  // slot lies cyclically in (hole, entry].
  std::size_t trou = i;
  for (std::size_t j = (i + 1) & FMasque; FCases[j].Numero != 0; j = (j + 1) & FMasque)
  {
    const std::size_t origine = FCases[j].Hachage & FMasque;
    if (((j - origine) & FMasque) >= ((j - trou) & FMasque))
    {
      FCases[trou] = FCases[j];
      trou = j;
    }
  }
  FCases[trou] = {};
  --FNombre;
  return otee;
}

void THachageIndex::Agrandir()
{
  Redimensionner(std::max(cCapaciteMinimale, FCases.size() * 2));
}

void THachageIndex::Reserver(Integer ANombre)
{
  // The slots that keep ANombre couples at most three quarters full.
  std::size_t capacite = std::max(cCapaciteMinimale, FCases.size());
  while (static_cast<std::size_t>(std::max(ANombre, 0)) * 4 > capacite * 3)
    capacite *= 2;
  if (capacite > FCases.size())
    Redimensionner(capacite);
}

void THachageIndex::Redimensionner(std::size_t ACapacite)
{
  std::vector<TypeCase> anciennes(ACapacite);
  anciennes.swap(FCases);
  FMasque = FCases.size() - 1;
  for (const TypeCase& c : anciennes)
    if (c.Numero != 0)
    {
      std::size_t i = c.Hachage & FMasque;
      while (FCases[i].Numero != 0)
        i = (i + 1) & FMasque;
      FCases[i] = c;
    }
}

void THachageIndex::Noter(Boolean AAjout, const TypeCase& ACase)
{
  if (!FNiveaux.empty())
    FJournal.push_back({AAjout, ACase});
}

void THachageIndex::InitTrans()
{
  FNiveaux.push_back(FJournal.size());
}

void THachageIndex::Commit()
{
  if (FNiveaux.empty())
    throw EInvalidOperation(RS_HachageSansTransaction);
  FNiveaux.pop_back();
  // The enclosing level keeps the changes to undo them; none left: no one
  // will.
  if (FNiveaux.empty())
    FJournal.clear();
}

void THachageIndex::Rollback()
{
  if (FNiveaux.empty())
    throw EInvalidOperation(RS_HachageSansTransaction);
  const std::size_t debut = FNiveaux.back();
  FNiveaux.pop_back();
  while (FJournal.size() > debut)
  {
    const TypeChangement c = FJournal.back();
    FJournal.pop_back();
    if (c.Ajout)
      Oter(c.Case.Hachage, c.Case.Numero);
    else
      Placer(c.Case);
  }
}
