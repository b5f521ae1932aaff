#include "engine/tables/HachageIndex.h"

#include "foundation/runtime/Exceptions.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {
constexpr std::size_t cCapaciteMinimale = 16;
// Huge pages are worth asking for from this size on (the size of one).
constexpr std::size_t cTailleGrandePage = std::size_t{2} << 20;
} // namespace

THachageIndex::THachageIndex() : FCases(&FVide)
{
}

void THachageIndex::GarderCles()
{
  if (FNombre != 0 || !FJournal.empty())
    throw EInvalidOperation(RS_HachageClesSurTableNonVide);
  FGardeCles = true;
}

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
  for (std::size_t i = Origine(AHachage) & FMasque; FCases[i].Numero != 0; i = (i + 1) & FMasque)
    if (FCases[i].Numero == ANumero && FCases[i].Hachage == AHachage)
      return true;
  return false;
}

void THachageIndex::Vider()
{
  if (!FNiveaux.empty())
    for (std::size_t i = 0; i < FCapacite; ++i)
      if (FCases[i].Numero != 0)
        FJournal.push_back({false, FCases[i]});
  FMemoire.reset();
  FCapacite = 0;
  FCases = &FVide;
  FMasque = 0;
  FNombre = 0;
}

void THachageIndex::Placer(const TypeCase& ACase)
{
  // At most seven eighths full: probes stay within a line or two, and the
  // slots of a hundred thousand keys stay small enough for the caches
  // (three quarters doubled them there and slowed every lookup).
  if (static_cast<std::size_t>(FNombre + 1) * 8 > FCapacite * 7)
    Agrandir();
  std::size_t i = Origine(ACase.Hachage) & FMasque;
  while (FCases[i].Numero != 0)
    i = (i + 1) & FMasque;
  FCases[i] = ACase;
  ++FNombre;
}

THachageIndex::TypeCase THachageIndex::Oter(Cardinal AHachage, Cardinal ANumero)
{
  if (FNombre == 0)
    return {};
  std::size_t i = Origine(AHachage) & FMasque;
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
    const std::size_t origine = Origine(FCases[j].Hachage) & FMasque;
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
  Redimensionner(std::max(cCapaciteMinimale, FCapacite * 2));
}

void THachageIndex::Reserver(Integer ANombre)
{
  // The slots that keep ANombre couples at most seven eighths full.
  std::size_t capacite = std::max(cCapaciteMinimale, FCapacite);
  while (static_cast<std::size_t>(std::max(ANombre, 0)) * 8 > capacite * 7)
    capacite *= 2;
  if (capacite > FCapacite)
    Redimensionner(capacite);
}

void THachageIndex::Redimensionner(std::size_t ACapacite)
{
  TypeMemoire nouvelles = AllouerCases(ACapacite);
  TypeMemoire anciennes = std::move(FMemoire);
  const std::size_t ancienneCapacite = FCapacite;
  FMemoire = std::move(nouvelles);
  FCapacite = ACapacite;
  FCases = FMemoire.get();
  FMasque = ACapacite - 1;
  for (std::size_t k = 0; k < ancienneCapacite; ++k)
    if (const TypeCase& c = anciennes[k]; c.Numero != 0)
    {
      std::size_t i = Origine(c.Hachage) & FMasque;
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

void THachageIndex::TypeLiberation::operator()(TypeCase* ACases) const
{
  std::free(ACases);
}

THachageIndex::TypeMemoire THachageIndex::AllouerCases(std::size_t ANombre)
{
  static_assert(std::is_trivially_copyable_v<TypeCase> && std::is_trivially_destructible_v<TypeCase>);
  if (ANombre > SIZE_MAX / sizeof(TypeCase))
    throw std::bad_alloc();
  const std::size_t octets = ANombre * sizeof(TypeCase);
  void* memoire = nullptr;
  if (octets >= cTailleGrandePage)
  {
    // Whole huge pages, aligned on one: the system backs them by huge
    // pages when it can (only a hint: without them, plain pages).
    const std::size_t arrondi = (octets + cTailleGrandePage - 1) / cTailleGrandePage * cTailleGrandePage;
    memoire = std::aligned_alloc(cTailleGrandePage, arrondi);
#ifdef MADV_HUGEPAGE
    if (memoire)
      madvise(memoire, arrondi, MADV_HUGEPAGE);
#endif
  }
  else
    memoire = std::malloc(octets);
  if (!memoire)
    throw std::bad_alloc();
  TypeCase* cases = static_cast<TypeCase*>(memoire);
  std::uninitialized_value_construct_n(cases, ANombre);
  return TypeMemoire(cases);
}
