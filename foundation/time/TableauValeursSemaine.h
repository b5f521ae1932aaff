// One 32-bit value for each week 1 to 52 of the school year, worked on week
// by week or over a week domain. A value reads as a signed count, as a set
// of 32 flags or as two signed 16-bit counts, so one array serves counts,
// flags and pairs of counts per week. Additions saturate at the infinities
// of the saturating arithmetic; the taking-away forms tell which weeks they
// exhausted.
//
// A week number outside 1 to 52 raises ERangeError; a domain contributes
// its weeks 1 to 52 only.
#pragma once

#include "foundation/containers/Arithmetique.h"
#include "foundation/containers/LongSet.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

#include <type_traits>

// Un is the low half of the 32-bit value, Deux the high half.
struct TypeValeur2Mots
{
  SmallInt Un = 0;
  SmallInt Deux = 0;

  friend bool operator==(const TypeValeur2Mots&, const TypeValeur2Mots&) = default;
};

// The three readings share the same 32 bits: Val itself, bit b of Val as
// element b of Ens, and the two halves of Val as Mots.
struct TypeValeur
{
  Integer Val = 0;

  BitSet Ens() const { return TMethodesBitSet::CardinalEnBitSet(static_cast<Cardinal>(Val)); }
  void SetEns(const BitSet& AEns) { Val = static_cast<Integer>(TMethodesBitSet::BitSetEnCardinal(AEns)); }

  TypeValeur2Mots Mots() const
  {
    const Cardinal bits = static_cast<Cardinal>(Val);
    return {static_cast<SmallInt>(bits & 0xFFFFu), static_cast<SmallInt>(bits >> 16)};
  }
  void SetMots(const TypeValeur2Mots& AMots)
  {
    Val = static_cast<Integer>(static_cast<Cardinal>(static_cast<Word>(AMots.Un)) |
                               (static_cast<Cardinal>(static_cast<Word>(AMots.Deux)) << 16));
  }

  static TypeValeur DepuisEns(const BitSet& AEns)
  {
    TypeValeur v;
    v.SetEns(AEns);
    return v;
  }
  static TypeValeur DepuisMots(const TypeValeur2Mots& AMots)
  {
    TypeValeur v;
    v.SetMots(AMots);
    return v;
  }

  friend bool operator==(const TypeValeur&, const TypeValeur&) = default;
};

static_assert(sizeof(TypeValeur) == 4 && std::is_trivially_copyable_v<TypeValeur>, "a week's value is 4 bytes");

class TFixedArrayOfTypeValeur : public TObject
{
  XI_DECLARER_CLASSE(TFixedArrayOfTypeValeur, TObject)

  TFixedArrayOfTypeValeur() = default;

  // Per week.
  TypeValeur GetValeurHebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine) const { return FValeurs[ASemaine]; }
  void SetValeurHebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine, const TypeValeur& AValeur)
  {
    FValeurs[ASemaine] = AValeur;
  }
  const TypeValeur& operator[](TypeIntervalleDomaineHebdomadaire ASemaine) const { return FValeurs[ASemaine]; }
  TypeValeur& operator[](TypeIntervalleDomaineHebdomadaire ASemaine) { return FValeurs[ASemaine]; }

  Integer GetValeurEntiereHebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine) const
  {
    return FValeurs[ASemaine].Val;
  }
  void SetValeurEntiereHebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine, Integer AValeur)
  {
    FValeurs[ASemaine].Val = AValeur;
  }
  BitSet GetValeurBitsHebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine) const
  {
    return FValeurs[ASemaine].Ens();
  }
  void SetValeurBitsHebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine, const BitSet& AValeur)
  {
    FValeurs[ASemaine].SetEns(AValeur);
  }
  TypeValeur2Mots GetValeur2MotsHebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine) const
  {
    return FValeurs[ASemaine].Mots();
  }
  void SetValeur2MotsHebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine, const TypeValeur2Mots& AValeur)
  {
    FValeurs[ASemaine].SetMots(AValeur);
  }
  SmallInt GetValeurMot1Hebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine) const
  {
    return FValeurs[ASemaine].Mots().Un;
  }
  void SetValeurMot1Hebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine, SmallInt AValeur);
  SmallInt GetValeurMot2Hebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine) const
  {
    return FValeurs[ASemaine].Mots().Deux;
  }
  void SetValeurMot2Hebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine, SmallInt AValeur);

  // Over a domain: reads combine its weeks (an empty domain reads as the
  // starting value, +∞ for a minimum, -∞ for a maximum), writes store into
  // each of them. AMinOuMax plays no part in the writes.
  Integer GetValeur(const TypeDomaine& ADomaine, TypeMinOuMax AMinOuMax) const;
  void SetValeur(const TypeDomaine& ADomaine, TypeMinOuMax AMinOuMax, Integer AValeur);
  Integer GetValeurEntiere(const TypeDomaine& ADomaine, TypeMinOuMax AMinOuMax) const
  {
    return GetValeur(ADomaine, AMinOuMax);
  }
  void SetValeurEntiere(const TypeDomaine& ADomaine, TypeMinOuMax AMinOuMax, Integer AValeur)
  {
    SetValeur(ADomaine, AMinOuMax, AValeur);
  }
  // The smallest Val of the weeks, read as flags or as two words.
  BitSet GetValeurBits(const TypeDomaine& ADomaine) const;
  void SetValeurBits(const TypeDomaine& ADomaine, const BitSet& AValeur);
  TypeValeur2Mots GetValeur2Mots(const TypeDomaine& ADomaine) const;
  void SetValeur2Mots(const TypeDomaine& ADomaine, const TypeValeur2Mots& AValeur);
  // The smallest word of the weeks, from 32767; a write keeps the other word.
  SmallInt GetValeurMot1(const TypeDomaine& ADomaine) const;
  void SetValeurMot1(const TypeDomaine& ADomaine, SmallInt AValeur);
  SmallInt GetValeurMot2(const TypeDomaine& ADomaine) const;
  void SetValeurMot2(const TypeDomaine& ADomaine, SmallInt AValeur);

  // Copying and filling.
  void Copier(const TFixedArrayOfTypeValeur& ASource);
  // The source's value on the weeks of the domain where the source holds
  // AValeurEntiere; on all of them when AValeurEntiere is +∞.
  void Copier(const TFixedArrayOfTypeValeur& ASource, const TypeDomaine& ADomaine,
              Integer AValeurEntiere = PlusInfiniEntier);
  void RemplacerValeurEntiere(Integer AAncienneValeur, Integer ANouvelleValeur, const TypeDomaine& ADomaineFiltre);
  // The weeks of the filter get the value, every other week 0.
  void Initialiser(Integer AValeurInitiale, const TypeDomaine& ADomaineFiltre);
  void Initialiser(SmallInt AValeurMot1, SmallInt AValeurMot2, const TypeDomaine& ADomaineFiltre);

  // Adding, with saturation.
  void Ajouter(Integer AValeur, TypeIntervalleDomaineHebdomadaire ASemaine);
  void Ajouter(Integer AValeur, const TypeDomaine& ADomaine);
  void Ajouter(const TFixedArrayOfTypeValeur& AValeurs, const TypeDomaine& ADomaine);
  void PrendreMaxValeurEntiere(const TFixedArrayOfTypeValeur& AValeurs, const TypeDomaine& ADomaine);
  void Ajouter(SmallInt AValeurMot1, SmallInt AValeurMot2, TypeIntervalleDomaineHebdomadaire ASemaine);
  void Ajouter(SmallInt AValeurMot1, SmallInt AValeurMot2, const TypeDomaine& ADomaine);

  // Taking away. A week holding nothing (a value ≤ 0, an empty set) is left
  // alone and answers true; false means this call exhausted the week. The
  // domain forms answer the weeks they exhausted.
  Boolean Enlever(Integer AValeur, TypeIntervalleDomaineHebdomadaire ASemaine);
  TypeDomaine Enlever(Integer AValeur, const TypeDomaine& ADomaine);
  Boolean Enlever(const BitSet& AValeur, TypeIntervalleDomaineHebdomadaire ASemaine);
  TypeDomaine Enlever(const BitSet& AValeur, const TypeDomaine& ADomaine);
  // Deux is reduced only when Un was not exhausted.
  Boolean Enlever(SmallInt AValeurMot1, SmallInt AValeurMot2, TypeIntervalleDomaineHebdomadaire ASemaine);
  TypeDomaine Enlever(SmallInt AValeurMot1, SmallInt AValeurMot2, const TypeDomaine& ADomaine);

private:
  TypeTableauParSemaine<TypeValeur> FValeurs;
};
