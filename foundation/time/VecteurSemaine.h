// Per-week vectors: one number for each week 1 to 52 of the school year,
// combined week by week with another vector or a constant, restricted to a
// set of weeks, and searched for the weeks above, below or at a value. One
// design over 32-bit unsigned and 32-bit signed numbers; arithmetic wraps
// modulo 2^32, min and max follow the type's own order.
//
// Weeks outside 1 to 52, a list position out of range and a source list
// shorter than the list it is combined into raise ERangeError.
#pragma once

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Objet.h"
#include "foundation/time/Domaine.h"

#include <limits>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

template <class T>
class TVecteurSemaine : public TObject
{
  static_assert(std::is_same_v<T, Cardinal> || std::is_same_v<T, Integer>, "32-bit values only");

public:
  enum TypeOperation : Byte
  {
    opAjouter,
    opSoustraire,
    opMultiplier,
    opMin,
    opMax
  };

  TVecteurSemaine() = default;

  void Vider() { FTab.FValeurs.fill(T{}); }

  T GetValeur(Cardinal indice) const { return FTab[indice]; }
  void SetValeur(Cardinal indice, T valeur) { FTab[indice] = valeur; }
  void SetValeurs(const TypeDomaineHebdomadaire& indices, T valeur)
  {
    for (Cardinal s = 1; s <= NombreSemainesAnnee; ++s)
      if (indices.Contient(static_cast<int>(s)))
        FTab[s] = valeur;
  }

  void Incrementer(Cardinal indice, T valeur) { FTab[indice] = Operer(opAjouter, FTab[indice], valeur); }
  void Decrementer(Cardinal indice, T valeur) { FTab[indice] = Operer(opSoustraire, FTab[indice], valeur); }
  void Incrementer(const TypeDomaineHebdomadaire& indices, T valeur) { OpererScalaire(opAjouter, valeur, indices); }
  void Decrementer(const TypeDomaineHebdomadaire& indices, T valeur) { OpererScalaire(opSoustraire, valeur, indices); }
  void Multiplier(T valeur) { OpererScalaire(opMultiplier, valeur, Toutes()); }

  void Ajouter(const TVecteurSemaine& source) { OpererVecteur(opAjouter, source.Valeurs(), Toutes()); }
  void Ajouter(const TVecteurSemaine& source, const TypeDomaineHebdomadaire& indices)
  {
    OpererVecteur(opAjouter, source.Valeurs(), indices);
  }
  void Soustraire(const TVecteurSemaine& source) { OpererVecteur(opSoustraire, source.Valeurs(), Toutes()); }
  void Soustraire(const TVecteurSemaine& source, const TypeDomaineHebdomadaire& indices)
  {
    OpererVecteur(opSoustraire, source.Valeurs(), indices);
  }

  void GarderMin(const TVecteurSemaine& source) { OpererVecteur(opMin, source.Valeurs(), Toutes()); }
  void GarderMin(const TVecteurSemaine& source, const TypeDomaineHebdomadaire& indices)
  {
    OpererVecteur(opMin, source.Valeurs(), indices);
  }
  void GarderMax(const TVecteurSemaine& source) { OpererVecteur(opMax, source.Valeurs(), Toutes()); }
  void GarderMax(const TVecteurSemaine& source, const TypeDomaineHebdomadaire& indices)
  {
    OpererVecteur(opMax, source.Valeurs(), indices);
  }
  void GarderMin(T valeur) { OpererScalaire(opMin, valeur, Toutes()); }
  void GarderMin(T valeur, const TypeDomaineHebdomadaire& indices) { OpererScalaire(opMin, valeur, indices); }
  void GarderMax(T valeur) { OpererScalaire(opMax, valeur, Toutes()); }
  void GarderMax(T valeur, const TypeDomaineHebdomadaire& indices) { OpererScalaire(opMax, valeur, indices); }

  // The operation with the constant on every week of the set from
  // indiceDebut to 52.
  void OpererScalaire(TypeOperation operation, T valeur, const TypeDomaineHebdomadaire& filtreIndices,
                      Cardinal indiceDebut = 1)
  {
    VerifierSemaine(indiceDebut);
    for (Cardinal s = indiceDebut; s <= NombreSemainesAnnee; ++s)
      if (filtreIndices.Contient(static_cast<int>(s)))
        FTab[s] = Operer(operation, FTab[s], valeur);
  }

  // Value i pairs with week indiceDebut + i; the operation applies on the
  // weeks of the set until week 52 or the last value.
  void OpererVecteur(TypeOperation operation, std::span<const T> valeurs, const TypeDomaineHebdomadaire& filtreIndices,
                     Cardinal indiceDebut = 1)
  {
    VerifierSemaine(indiceDebut);
    for (std::size_t i = 0; i < valeurs.size() && indiceDebut + i <= NombreSemainesAnnee; ++i)
    {
      const Cardinal s = indiceDebut + static_cast<Cardinal>(i);
      if (filtreIndices.Contient(static_cast<int>(s)))
        FTab[s] = Operer(operation, FTab[s], valeurs[i]);
    }
  }

  // Over no week: the type's smallest (largest) value.
  T GetValeurMax(const TypeDomaineHebdomadaire& indices) const
  {
    T maximum = std::numeric_limits<T>::min();
    for (Cardinal s = 1; s <= NombreSemainesAnnee; ++s)
      if (indices.Contient(static_cast<int>(s)) && FTab[s] > maximum)
        maximum = FTab[s];
    return maximum;
  }
  T GetValeurMin(const TypeDomaineHebdomadaire& indices) const
  {
    T minimum = std::numeric_limits<T>::max();
    for (Cardinal s = 1; s <= NombreSemainesAnnee; ++s)
      if (indices.Contient(static_cast<int>(s)) && FTab[s] < minimum)
        minimum = FTab[s];
    return minimum;
  }

  // True when every week of the set holds the same value, given in valeur
  // (0 for an empty set); otherwise false with the first week's value.
  bool ValeurHomogene(const TypeDomaineHebdomadaire& indices, T& valeur) const
  {
    valeur = T{};
    bool premiere = true;
    for (Cardinal s = 1; s <= NombreSemainesAnnee; ++s)
    {
      if (!indices.Contient(static_cast<int>(s)))
        continue;
      if (premiere)
      {
        valeur = FTab[s];
        premiere = false;
      }
      else if (FTab[s] != valeur)
        return false;
    }
    return true;
  }

  TypeDomaineHebdomadaire OuEstPlusGrand(T seuil) const
  {
    return Ou([seuil](T v) { return v > seuil; });
  }
  TypeDomaineHebdomadaire OuEstPlusPetit(T seuil) const
  {
    return Ou([seuil](T v) { return v < seuil; });
  }
  TypeDomaineHebdomadaire OuEstEgal(T valeur) const
  {
    return Ou([valeur](T v) { return v == valeur; });
  }
  TypeDomaineHebdomadaire OuEstPlusGrand(const TVecteurSemaine& seuils) const
  {
    return OuParSemaine(seuils, [](T v, T seuil) { return v > seuil; });
  }
  TypeDomaineHebdomadaire OuEstPlusPetit(const TVecteurSemaine& seuils) const
  {
    return OuParSemaine(seuils, [](T v, T seuil) { return v < seuil; });
  }

private:
  static TypeDomaineHebdomadaire Toutes() { return DomaineComplet; }

  static void VerifierSemaine(Cardinal semaine)
  {
    if (semaine < 1 || semaine > NombreSemainesAnnee)
      LeverErreurEtendue();
  }

  std::span<const T> Valeurs() const { return FTab.FValeurs; }

  // Unsigned arithmetic: the signed member wraps the same way without
  // undefined behaviour.
  static T Operer(TypeOperation operation, T a, T b)
  {
    const Cardinal ua = static_cast<Cardinal>(a);
    const Cardinal ub = static_cast<Cardinal>(b);
    switch (operation)
    {
    case opAjouter:
      return static_cast<T>(ua + ub);
    case opSoustraire:
      return static_cast<T>(ua - ub);
    case opMultiplier:
      return static_cast<T>(ua * ub);
    case opMin:
      return b < a ? b : a;
    case opMax:
      return b > a ? b : a;
    }
    LeverErreurEtendue();
  }

  template <class Predicat>
  TypeDomaineHebdomadaire Ou(Predicat predicat) const
  {
    TypeDomaineHebdomadaire semaines;
    for (Cardinal s = 1; s <= NombreSemainesAnnee; ++s)
      if (predicat(FTab[s]))
        semaines.Inclure(static_cast<int>(s));
    return semaines;
  }

  template <class Predicat>
  TypeDomaineHebdomadaire OuParSemaine(const TVecteurSemaine& seuils, Predicat predicat) const
  {
    TypeDomaineHebdomadaire semaines;
    for (Cardinal s = 1; s <= NombreSemainesAnnee; ++s)
      if (predicat(FTab[s], seuils.FTab[s]))
        semaines.Inclure(static_cast<int>(s));
    return semaines;
  }

  TypeTableauParSemaine<T> FTab;
};

// A list of vectors fixed in number at creation, all owned by the list.
template <class V>
class TListeVecteursSemaine : public TObject
{
public:
  using TypeValeur = decltype(std::declval<const V&>().GetValeur(1));

  explicit TListeVecteursSemaine(Integer nbVecteurs)
  {
    if (nbVecteurs < 0)
      LeverErreurEtendue();
    FVecteurs.reserve(static_cast<std::size_t>(nbVecteurs));
    for (Integer i = 0; i < nbVecteurs; ++i)
      FVecteurs.push_back(CreerPossede<V>());
  }

  Integer NbVecteurs() const { return static_cast<Integer>(FVecteurs.size()); }
  // Still owned by the list.
  V* GetVecteur(Integer n) const
  {
    if (n < 0 || n >= NbVecteurs())
      LeverErreurEtendue();
    return FVecteurs[static_cast<std::size_t>(n)].get();
  }

  // Vector i of this list with vector i of the source.
  void Ajouter(const TListeVecteursSemaine& source)
  {
    VerifierSource(source);
    for (std::size_t i = 0; i < FVecteurs.size(); ++i)
      FVecteurs[i]->Ajouter(*source.FVecteurs[i]);
  }
  void Soustraire(const TListeVecteursSemaine& source)
  {
    VerifierSource(source);
    for (std::size_t i = 0; i < FVecteurs.size(); ++i)
      FVecteurs[i]->Soustraire(*source.FVecteurs[i]);
  }
  // Every vector of this list with the one vector.
  void Ajouter(const V& source)
  {
    for (auto& v : FVecteurs)
      v->Ajouter(source);
  }
  void Soustraire(const V& source)
  {
    for (auto& v : FVecteurs)
      v->Soustraire(source);
  }

  void Vider()
  {
    for (auto& v : FVecteurs)
      v->Vider();
  }
  void Incrementer(const TypeDomaineHebdomadaire& indices, TypeValeur valeur)
  {
    for (auto& v : FVecteurs)
      v->Incrementer(indices, valeur);
  }
  void Decrementer(const TypeDomaineHebdomadaire& indices, TypeValeur valeur)
  {
    for (auto& v : FVecteurs)
      v->Decrementer(indices, valeur);
  }
  void Multiplier(TypeValeur valeur)
  {
    for (auto& v : FVecteurs)
      v->Multiplier(valeur);
  }

private:
  // Checked before any vector changes, so that a short source leaves the
  // list as it was.
  void VerifierSource(const TListeVecteursSemaine& source) const
  {
    if (source.FVecteurs.size() < FVecteurs.size())
      LeverErreurEtendue();
  }

  std::vector<Possede<V>> FVecteurs;
};

class TVecteurSemaineCardinal : public TVecteurSemaine<Cardinal>
{
  XI_DECLARER_CLASSE(TVecteurSemaineCardinal, TVecteurSemaine<Cardinal>)
};

class TVecteurSemaineInteger : public TVecteurSemaine<Integer>
{
  XI_DECLARER_CLASSE(TVecteurSemaineInteger, TVecteurSemaine<Integer>)
};

class TVecteursSemaineCardinal : public TListeVecteursSemaine<TVecteurSemaineCardinal>
{
  XI_DECLARER_CLASSE(TVecteursSemaineCardinal, TListeVecteursSemaine<TVecteurSemaineCardinal>)
  using inherited::inherited;
};

class TListeVecteursSemaineInteger : public TListeVecteursSemaine<TVecteurSemaineInteger>
{
  XI_DECLARER_CLASSE(TListeVecteursSemaineInteger, TListeVecteursSemaine<TVecteurSemaineInteger>)
  using inherited::inherited;
};

// Compiled once, in VecteurSemaine.cpp.
extern template class TVecteurSemaine<Cardinal>;
extern template class TVecteurSemaine<Integer>;
extern template class TListeVecteursSemaine<TVecteurSemaineCardinal>;
extern template class TListeVecteursSemaine<TVecteurSemaineInteger>;
