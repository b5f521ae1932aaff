// Stable merge sort of a range of an array, in O(n log n) comparisons and
// close to n comparisons when the data is already made of a few sorted
// runs: natural runs are found, short ones extended by insertion,
// and pending runs merged with galloping. The whole sort is iterative, so
// its stack use does not depend on the size of the range.
#pragma once

#include "foundation/runtime/Assertion.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>

XI_DECLARER_RS(RS_TriFromIndexSuperieurToIndex, u"fromIndex > toIndex");
XI_DECLARER_RS(RS_TriFromIndexNegatif, u"fromIndex < 0");
XI_DECLARER_RS(RS_TriToIndexSuperieurArrayLen, u"toIndex > arrayLen");
XI_DECLARER_RS(RS_TriContratComparaisonViole, u"Comparison method violates its general contract!");

// Raises EArgumentException with the text: kept out of the templates.
[[noreturn]] void LeverErreurTriFusion(const TChaineRessource& AMessage);

// Sort and SortRange take any callable comparing two elements X and Y and
// answering a negative number when X comes before Y, 0 when they are
// equivalent and a positive number when X comes after Y. Elements are only
// moved whole, never copied.
template <class T>
class TMergeSort
{
public:
  using TypeComparaison = std::function<Integer(const T& X, const T& Y)>;

  static constexpr Integer LongueurMinimaleFusion = 32;
  static constexpr Integer LongueurInsertionLineaire = 16;
  static constexpr Integer SeuilGalopInitial = 7;
  static constexpr Integer BorneContinuationGalop = 7;
  static constexpr Integer TailleStockageInitiale = 256;
  static constexpr Integer TaillePileRuns = 85;

  TMergeSort() = delete;

  template <class TComparaison>
  static void Sort(std::span<T> ATableau, TComparaison&& AComparaison)
  {
    // Positions are 32-bit: a longer array cannot be sorted whole.
    if (ATableau.size() > 0x7FFFFFFF)
      LeverErreurTriFusion(RS_TriToIndexSuperieurArrayLen);
    SortRange(ATableau, AComparaison, 0, static_cast<Integer>(ATableau.size()));
  }

  // Sorts the positions fromIndex <= i < toIndex and leaves the others.
  template <class TComparaison>
  static void SortRange(std::span<T> ATableau, TComparaison&& AComparaison, Integer fromIndex, Integer toIndex)
  {
    if (fromIndex > toIndex)
      LeverErreurTriFusion(RS_TriFromIndexSuperieurToIndex);
    if (fromIndex < 0)
      LeverErreurTriFusion(RS_TriFromIndexNegatif);
    if (static_cast<std::size_t>(toIndex) > ATableau.size())
      LeverErreurTriFusion(RS_TriToIndexSuperieurArrayLen);

    Integer restants = toIndex - fromIndex;
    if (restants < 2)
      return;
    T* a = ATableau.data();
    Etat<TComparaison> etat(AComparaison, a);
    Integer lo = fromIndex;
    if (restants < LongueurMinimaleFusion)
    {
      const Integer longueurRun = etat.TrouverRun(lo, toIndex);
      etat.InsertionDansRun(lo, toIndex, lo + longueurRun);
      return;
    }

    const Integer minRun = MinRunLength(restants);
    do
    {
      Integer longueurRun = etat.TrouverRun(lo, toIndex);
      if (longueurRun < minRun)
      {
        const Integer force = restants <= minRun ? restants : minRun;
        etat.InsertionDansRun(lo, lo + force, lo + longueurRun);
        longueurRun = force;
      }
      etat.EmpilerRun(lo, longueurRun);
      etat.Reduire();
      lo += longueurRun;
      restants -= longueurRun;
    } while (restants != 0);
    etat.ReduireTout();
  }

  // The run length below which a run is extended by binary insertion, from
  // 16 to 32, chosen so that the number of runs is a power of two or just
  // below one.
  static constexpr Integer MinRunLength(Integer n)
  {
    Integer r = 0;
    while (n >= LongueurMinimaleFusion)
    {
      r |= n & 1;
      n >>= 1;
    }
    return n + r;
  }

private:
  // The working state of one sort.
  template <class TComparaison>
  class Etat
  {
  public:
    Etat(TComparaison& AComparaison, T* ATableau) : FComparaison(AComparaison), FTableau(ATableau) {}

    // The run starting at lo, made ascending: a strictly descending run is
    // reversed in place. Equal elements never join a descending run, so
    // reversing cannot swap them.
    Integer TrouverRun(Integer lo, Integer hi)
    {
      T* a = FTableau;
      Integer runHi = lo + 1;
      if (runHi == hi)
        return 1;
      if (Comparer(a[runHi++], a[lo]) < 0)
      {
        while (runHi < hi && Comparer(a[runHi], a[runHi - 1]) < 0)
          ++runHi;
        std::reverse(a + lo, a + runHi);
      }
      else
      {
        while (runHi < hi && Comparer(a[runHi], a[runHi - 1]) >= 0)
          ++runHi;
      }
      return runHi - lo;
    }

    // Extends the sorted prefix [lo, debut) to [lo, hi). Each element is
    // placed after every element that does not come after it. Past the
    // first elements the place is found by a binary search, done before the
    // element leaves its place, so a comparison that raises loses nothing.
    void InsertionDansRun(Integer lo, Integer hi, Integer debut)
    {
      T* a = FTableau;
      if (debut == lo)
        ++debut;
      // While the sorted prefix is short, each element walks down it: a few
      // more comparisons than a binary search, but no chain of dependent
      // loads and no call to move a handful of elements. A comparison that
      // raises finds the element out of the array and the hole where it
      // stands: it goes back into the hole.
      const Integer finLineaire = std::min(hi, lo + LongueurInsertionLineaire);
      for (; debut < finLineaire; ++debut)
      {
        if (Comparer(a[debut], a[debut - 1]) >= 0)
          continue;
        T element = std::move(a[debut]);
        Integer j = debut;
        try
        {
          do
          {
            a[j] = std::move(a[j - 1]);
            --j;
          } while (j > lo && Comparer(element, a[j - 1]) < 0);
        }
        catch (...)
        {
          a[j] = std::move(element);
          throw;
        }
        a[j] = std::move(element);
      }
      for (; debut < hi; ++debut)
      {
        const T& pivot = a[debut];
        // The first place whose element comes after the pivot lies in
        // [gauche, gauche + longueur]; halved by arithmetic rather than by
        // a branch on the comparison.
        Integer gauche = lo;
        Integer longueur = debut - lo;
        while (longueur > 1)
        {
          const Integer moitie = longueur / 2;
          gauche += moitie & ((Comparer(pivot, a[gauche + moitie]) < 0 ? 1 : 0) - 1);
          longueur -= moitie;
        }
        gauche += Comparer(pivot, a[gauche]) < 0 ? 0 : 1;
        const Integer n = debut - gauche;
        if (n == 0)
          continue;
        T element = std::move(a[debut]);
        if (n <= 2)
        {
          if (n == 2)
            a[gauche + 2] = std::move(a[gauche + 1]);
          a[gauche + 1] = std::move(a[gauche]);
        }
        else
          std::move_backward(a + gauche, a + debut, a + debut + 1);
        a[gauche] = std::move(element);
      }
    }

    void EmpilerRun(Integer ABase, Integer ALongueur)
    {
      // The collapse rules keep the run lengths growing fast enough that 85
      // entries hold any 32-bit range; a full stack means a broken rule.
      XI_VERIFIE(FNombreRuns < TaillePileRuns, "pile des runs pleine");
      FRuns[FNombreRuns++] = {ABase, ALongueur};
    }

    void Reduire()
    {
      while (FNombreRuns > 1)
      {
        Integer i = FNombreRuns - 2;
        if (i > 0 && FRuns[i - 1].Longueur <= FRuns[i].Longueur + FRuns[i + 1].Longueur)
        {
          if (FRuns[i - 1].Longueur < FRuns[i + 1].Longueur)
            --i;
          FusionnerRuns(i);
        }
        else if (FRuns[i].Longueur <= FRuns[i + 1].Longueur)
          FusionnerRuns(i);
        else
          break;
      }
    }

    void ReduireTout()
    {
      while (FNombreRuns > 1)
      {
        Integer i = FNombreRuns - 2;
        if (i > 0 && FRuns[i - 1].Longueur < FRuns[i + 1].Longueur)
          --i;
        FusionnerRuns(i);
      }
    }

  private:
    struct TypeRun
    {
      Integer Base;
      Integer Longueur;
    };

    Integer Comparer(const T& X, const T& Y) { return FComparaison(X, Y); }

    // AOui (1) or ANon (0) by arithmetic: the compiler would turn a
    // conditional back into a branch, which random data mispredicts half
    // the time.
    static T* Choisir(Integer AUn, T* AOui, T* ANon)
    {
      const auto oui = reinterpret_cast<std::uintptr_t>(AOui);
      const auto non = reinterpret_cast<std::uintptr_t>(ANon);
      return reinterpret_cast<T*>(non ^ ((oui ^ non) & (std::uintptr_t{0} - static_cast<std::uintptr_t>(AUn))));
    }

    void FusionnerRuns(Integer i)
    {
      T* a = FTableau;
      Integer base1 = FRuns[i].Base;
      Integer longueur1 = FRuns[i].Longueur;
      const Integer base2 = FRuns[i + 1].Base;
      Integer longueur2 = FRuns[i + 1].Longueur;

      FRuns[i].Longueur = longueur1 + longueur2;
      if (i == FNombreRuns - 3)
        FRuns[i + 1] = FRuns[i + 2];
      --FNombreRuns;

      // Elements of run 1 not after run 2's first element are in place, and
      // so are those of run 2 not before run 1's last element.
      const Integer k = GalopDroite(a[base2], a + base1, longueur1, 0);
      base1 += k;
      longueur1 -= k;
      if (longueur1 == 0)
        return;
      longueur2 = GalopGauche(a[base1 + longueur1 - 1], a + base2, longueur2, longueur2 - 1);
      if (longueur2 == 0)
        return;
      if (longueur1 <= longueur2)
        FusionnerBas(base1, longueur1, base2, longueur2);
      else
        FusionnerHaut(base1, longueur1, base2, longueur2);
    }

    // The next probe offset: 1, 3, 7, 15 ... capped at the run's end.
    static Integer DecalageSuivant(Integer ADecalage, Integer AMaximum)
    {
      return ADecalage >= (1 << 30) ? AMaximum : ADecalage * 2 + 1;
    }

    // The leftmost position of run[0 .. longueur) where the key may go:
    // before every element equal to it.
    Integer GalopGauche(const T& ACle, const T* ARun, Integer ALongueur, Integer AIndice)
    {
      Integer dernierDecalage = 0;
      Integer decalage = 1;
      if (Comparer(ACle, ARun[AIndice]) > 0)
      {
        const Integer maximum = ALongueur - AIndice;
        while (decalage < maximum && Comparer(ACle, ARun[AIndice + decalage]) > 0)
        {
          dernierDecalage = decalage;
          decalage = DecalageSuivant(decalage, maximum);
        }
        if (decalage > maximum)
          decalage = maximum;
        dernierDecalage += AIndice;
        decalage += AIndice;
      }
      else
      {
        const Integer maximum = AIndice + 1;
        while (decalage < maximum && Comparer(ACle, ARun[AIndice - decalage]) <= 0)
        {
          dernierDecalage = decalage;
          decalage = DecalageSuivant(decalage, maximum);
        }
        if (decalage > maximum)
          decalage = maximum;
        const Integer t = dernierDecalage;
        dernierDecalage = AIndice - decalage;
        decalage = AIndice - t;
      }
      ++dernierDecalage;
      while (dernierDecalage < decalage)
      {
        const Integer m = dernierDecalage + (decalage - dernierDecalage) / 2;
        if (Comparer(ACle, ARun[m]) > 0)
          dernierDecalage = m + 1;
        else
          decalage = m;
      }
      return decalage;
    }

    // The rightmost position where the key may go: after every equal element.
    Integer GalopDroite(const T& ACle, const T* ARun, Integer ALongueur, Integer AIndice)
    {
      Integer dernierDecalage = 0;
      Integer decalage = 1;
      if (Comparer(ACle, ARun[AIndice]) < 0)
      {
        const Integer maximum = AIndice + 1;
        while (decalage < maximum && Comparer(ACle, ARun[AIndice - decalage]) < 0)
        {
          dernierDecalage = decalage;
          decalage = DecalageSuivant(decalage, maximum);
        }
        if (decalage > maximum)
          decalage = maximum;
        const Integer t = dernierDecalage;
        dernierDecalage = AIndice - decalage;
        decalage = AIndice - t;
      }
      else
      {
        const Integer maximum = ALongueur - AIndice;
        while (decalage < maximum && Comparer(ACle, ARun[AIndice + decalage]) >= 0)
        {
          dernierDecalage = decalage;
          decalage = DecalageSuivant(decalage, maximum);
        }
        if (decalage > maximum)
          decalage = maximum;
        dernierDecalage += AIndice;
        decalage += AIndice;
      }
      ++dernierDecalage;
      while (dernierDecalage < decalage)
      {
        const Integer m = dernierDecalage + (decalage - dernierDecalage) / 2;
        if (Comparer(ACle, ARun[m]) < 0)
          decalage = m;
        else
          dernierDecalage = m + 1;
      }
      return decalage;
    }

    // A buffer of at least m elements: the one held in the state while it
    // is enough, then heap buffers of the next power of two above m.
    T* Stockage(Integer m)
    {
      if (FLongueurStockage < m)
      {
        Integer taille = m;
        if (m < (1 << 30))
        {
          taille = 1;
          while (taille <= m)
            taille *= 2;
        }
        // The new buffer exists before the old one goes, so a failed
        // allocation leaves the state usable.
        auto nouveau = std::make_unique<T[]>(static_cast<std::size_t>(taille));
        FStockageTas = std::move(nouveau);
        FStockage = FStockageTas.get();
        FLongueurStockage = taille;
      }
      return FStockage;
    }

    // Merges two adjacent runs with the first, the shorter, moved out to the
    // storage; the merge fills the array from the left. Ties take run 1
    // first. Between comparisons the hole left in the array is exactly as
    // long as what remains in the storage, so if a comparison raises the
    // storage is moved back into it and no element is lost.
    void FusionnerBas(Integer base1, Integer longueur1, Integer base2, Integer longueur2)
    {
      T* a = FTableau;
      T* tmp = Stockage(longueur1);
      std::move(a + base1, a + base1 + longueur1, tmp);
      Integer curseur1 = 0;
      Integer curseur2 = base2;
      Integer destination = base1;

      a[destination++] = std::move(a[curseur2++]);
      if (--longueur2 == 0)
      {
        std::move(tmp + curseur1, tmp + curseur1 + longueur1, a + destination);
        return;
      }
      if (longueur1 == 1)
      {
        std::move(a + curseur2, a + curseur2 + longueur2, a + destination);
        a[destination + longueur2] = std::move(tmp[curseur1]);
        return;
      }

      Integer seuilGalop = FSeuilGalop;
      try
      {
        for (;;)
        {
          Integer compte1 = 0;
          Integer compte2 = 0;
          // One element at a time until one side keeps winning.
          // The side is chosen by selection rather than by a branch, which
          // random data would mispredict half the time. One count is 0.
          {
            // On pointers, the cursors and lengths worked out once the loop
            // ends, or when a comparison raises, so that the clean-up below
            // finds them exact.
            T* p1 = tmp + curseur1;
            T* p2 = a + curseur2;
            T* const dernier1 = p1 + (longueur1 - 1);
            T* const fin2 = p2 + longueur2;
            T* d = a + destination;
            auto rattraper = [&]() {
              const Integer pris1 = static_cast<Integer>(p1 - (tmp + curseur1));
              const Integer pris2 = static_cast<Integer>(p2 - (a + curseur2));
              curseur1 += pris1;
              longueur1 -= pris1;
              curseur2 += pris2;
              longueur2 -= pris2;
              destination += pris1 + pris2;
            };
            Boolean fini;
            try
            {
              do
              {
                const Integer deux = Comparer(*p2, *p1) < 0 ? 1 : 0;
                *d++ = std::move(*Choisir(deux, p2, p1));
                p2 += deux;
                p1 += 1 - deux;
                compte2 = (compte2 + 1) & -deux;
                compte1 = (compte1 + 1) & (deux - 1);
                fini = (p2 == fin2) | (p1 == dernier1);
              } while (!fini && (compte1 | compte2) < seuilGalop);
            }
            catch (...)
            {
              rattraper();
              throw;
            }
            rattraper();
            if (fini)
              goto fin;
          }

          // Galloping: whole blocks from either side.
          do
          {
            compte1 = GalopDroite(a[curseur2], tmp + curseur1, longueur1, 0);
            if (compte1 != 0)
            {
              std::move(tmp + curseur1, tmp + curseur1 + compte1, a + destination);
              destination += compte1;
              curseur1 += compte1;
              longueur1 -= compte1;
              if (longueur1 <= 1)
                goto fin;
            }
            a[destination++] = std::move(a[curseur2++]);
            if (--longueur2 == 0)
              goto fin;

            compte2 = GalopGauche(tmp[curseur1], a + curseur2, longueur2, 0);
            if (compte2 != 0)
            {
              std::move(a + curseur2, a + curseur2 + compte2, a + destination);
              destination += compte2;
              curseur2 += compte2;
              longueur2 -= compte2;
              if (longueur2 == 0)
                goto fin;
            }
            a[destination++] = std::move(tmp[curseur1++]);
            if (--longueur1 == 1)
              goto fin;
            --seuilGalop;
          } while (compte1 >= BorneContinuationGalop || compte2 >= BorneContinuationGalop);
          if (seuilGalop < 0)
            seuilGalop = 0;
          seuilGalop += 2;
        }
      }
      catch (...)
      {
        std::move(tmp + curseur1, tmp + curseur1 + longueur1, a + destination);
        throw;
      }
    fin:
      FSeuilGalop = seuilGalop < 1 ? 1 : seuilGalop;

      if (longueur1 == 1)
      {
        std::move(a + curseur2, a + curseur2 + longueur2, a + destination);
        a[destination + longueur2] = std::move(tmp[curseur1]);
      }
      else if (longueur1 == 0)
        LeverErreurTriFusion(RS_TriContratComparaisonViole);
      else
        std::move(tmp + curseur1, tmp + curseur1 + longueur1, a + destination);
    }

    // The mirror image: run 2, the shorter, is moved out and the merge fills
    // the array from the right. Ties still take run 1 first, so run 1's
    // element goes right only when run 2's compares strictly before it.
    void FusionnerHaut(Integer base1, Integer longueur1, Integer base2, Integer longueur2)
    {
      T* a = FTableau;
      T* tmp = Stockage(longueur2);
      std::move(a + base2, a + base2 + longueur2, tmp);
      Integer curseur1 = base1 + longueur1 - 1;
      Integer curseur2 = longueur2 - 1;
      Integer destination = base2 + longueur2 - 1;

      a[destination--] = std::move(a[curseur1--]);
      if (--longueur1 == 0)
      {
        std::move(tmp, tmp + longueur2, a + (destination - (longueur2 - 1)));
        return;
      }
      if (longueur2 == 1)
      {
        destination -= longueur1;
        curseur1 -= longueur1;
        std::move_backward(a + (curseur1 + 1), a + (curseur1 + 1 + longueur1), a + (destination + 1 + longueur1));
        a[destination] = std::move(tmp[curseur2]);
        return;
      }

      Integer seuilGalop = FSeuilGalop;
      try
      {
        for (;;)
        {
          Integer compte1 = 0;
          Integer compte2 = 0;
          {
            // On pointers, as in FusionnerBas.
            T* p1 = a + curseur1;
            T* p2 = tmp + curseur2;
            T* const avant1 = p1 - longueur1;
            T* const premier2 = tmp;
            T* d = a + destination;
            auto rattraper = [&]() {
              const Integer pris1 = static_cast<Integer>((a + curseur1) - p1);
              const Integer pris2 = static_cast<Integer>((tmp + curseur2) - p2);
              curseur1 -= pris1;
              longueur1 -= pris1;
              curseur2 -= pris2;
              longueur2 -= pris2;
              destination -= pris1 + pris2;
            };
            Boolean fini;
            try
            {
              do
              {
                const Integer un = Comparer(*p2, *p1) < 0 ? 1 : 0;
                *d-- = std::move(*Choisir(un, p1, p2));
                p1 -= un;
                p2 -= 1 - un;
                compte1 = (compte1 + 1) & -un;
                compte2 = (compte2 + 1) & (un - 1);
                fini = (p1 == avant1) | (p2 == premier2);
              } while (!fini && (compte1 | compte2) < seuilGalop);
            }
            catch (...)
            {
              rattraper();
              throw;
            }
            rattraper();
            if (fini)
              goto fin;
          }

          do
          {
            compte1 = longueur1 - GalopDroite(tmp[curseur2], a + base1, longueur1, longueur1 - 1);
            if (compte1 != 0)
            {
              destination -= compte1;
              curseur1 -= compte1;
              longueur1 -= compte1;
              std::move_backward(a + (curseur1 + 1), a + (curseur1 + 1 + compte1), a + (destination + 1 + compte1));
              if (longueur1 == 0)
                goto fin;
            }
            a[destination--] = std::move(tmp[curseur2--]);
            if (--longueur2 == 1)
              goto fin;

            compte2 = longueur2 - GalopGauche(a[curseur1], tmp, longueur2, longueur2 - 1);
            if (compte2 != 0)
            {
              destination -= compte2;
              curseur2 -= compte2;
              longueur2 -= compte2;
              std::move(tmp + (curseur2 + 1), tmp + (curseur2 + 1 + compte2), a + (destination + 1));
              if (longueur2 <= 1)
                goto fin;
            }
            a[destination--] = std::move(a[curseur1--]);
            if (--longueur1 == 0)
              goto fin;
            --seuilGalop;
          } while (compte1 >= BorneContinuationGalop || compte2 >= BorneContinuationGalop);
          if (seuilGalop < 0)
            seuilGalop = 0;
          seuilGalop += 2;
        }
      }
      catch (...)
      {
        // The hole is the longueur2 positions ending at destination.
        std::move(tmp, tmp + longueur2, a + (destination - (longueur2 - 1)));
        throw;
      }
    fin:
      FSeuilGalop = seuilGalop < 1 ? 1 : seuilGalop;

      if (longueur2 == 1)
      {
        destination -= longueur1;
        curseur1 -= longueur1;
        std::move_backward(a + (curseur1 + 1), a + (curseur1 + 1 + longueur1), a + (destination + 1 + longueur1));
        a[destination] = std::move(tmp[curseur2]);
      }
      else if (longueur2 == 0)
        LeverErreurTriFusion(RS_TriContratComparaisonViole);
      else
        std::move(tmp, tmp + longueur2, a + (destination - (longueur2 - 1)));
    }

    TComparaison& FComparaison;
    T* FTableau;
    Integer FSeuilGalop = SeuilGalopInitial;
    std::array<T, TailleStockageInitiale> FStockageInitial{};
    std::unique_ptr<T[]> FStockageTas;
    T* FStockage = FStockageInitial.data();
    Integer FLongueurStockage = TailleStockageInitiale;
    std::array<TypeRun, TaillePileRuns> FRuns{};
    Integer FNombreRuns = 0;
  };
};
