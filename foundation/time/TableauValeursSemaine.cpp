#include "foundation/time/TableauValeursSemaine.h"

#include <limits>

namespace {
// The weeks 1 to 52 of the domain, ascending.
template <class F>
void PourChaqueSemaine(const TypeDomaine& ADomaine, F AFaire)
{
  for (TypeIntervalleDomaineHebdomadaire s = 1; s <= NombreSemainesAnnee; ++s)
    if (ADomaine.Contient(s))
      AFaire(s);
}

// False when a positive value is brought down to 0. A negative amount
// taken away would push past the type's largest value: it stops at +∞, the
// largest value being that infinity.
template <class T>
Boolean EnleverValeur(T& AValeur, T AMontant)
{
  if (AValeur <= 0)
    return true;
  if (AMontant >= AValeur)
  {
    AValeur = 0;
    return false;
  }
  const Int64 reste = static_cast<Int64>(AValeur) - AMontant;
  AValeur = reste > std::numeric_limits<T>::max() ? std::numeric_limits<T>::max() : static_cast<T>(reste);
  return true;
}
} // namespace

void TFixedArrayOfTypeValeur::SetValeurMot1Hebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine, SmallInt AValeur)
{
  TypeValeur2Mots mots = FValeurs[ASemaine].Mots();
  mots.Un = AValeur;
  FValeurs[ASemaine].SetMots(mots);
}

void TFixedArrayOfTypeValeur::SetValeurMot2Hebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine, SmallInt AValeur)
{
  TypeValeur2Mots mots = FValeurs[ASemaine].Mots();
  mots.Deux = AValeur;
  FValeurs[ASemaine].SetMots(mots);
}

Integer TFixedArrayOfTypeValeur::GetValeur(const TypeDomaine& ADomaine, TypeMinOuMax AMinOuMax) const
{
  if (AMinOuMax == MM_ValMin)
  {
    Integer minimum = PlusInfiniEntier;
    PourChaqueSemaine(ADomaine, [&](Cardinal s) {
      if (FValeurs[s].Val < minimum)
        minimum = FValeurs[s].Val;
    });
    return minimum;
  }
  Integer maximum = MoinsInfiniEntier;
  PourChaqueSemaine(ADomaine, [&](Cardinal s) {
    if (FValeurs[s].Val > maximum)
      maximum = FValeurs[s].Val;
  });
  return maximum;
}

void TFixedArrayOfTypeValeur::SetValeur(const TypeDomaine& ADomaine, TypeMinOuMax, Integer AValeur)
{
  PourChaqueSemaine(ADomaine, [&](Cardinal s) { FValeurs[s].Val = AValeur; });
}

BitSet TFixedArrayOfTypeValeur::GetValeurBits(const TypeDomaine& ADomaine) const
{
  return TypeValeur{GetValeur(ADomaine, MM_ValMin)}.Ens();
}

void TFixedArrayOfTypeValeur::SetValeurBits(const TypeDomaine& ADomaine, const BitSet& AValeur)
{
  PourChaqueSemaine(ADomaine, [&](Cardinal s) { FValeurs[s].SetEns(AValeur); });
}

TypeValeur2Mots TFixedArrayOfTypeValeur::GetValeur2Mots(const TypeDomaine& ADomaine) const
{
  return TypeValeur{GetValeur(ADomaine, MM_ValMin)}.Mots();
}

void TFixedArrayOfTypeValeur::SetValeur2Mots(const TypeDomaine& ADomaine, const TypeValeur2Mots& AValeur)
{
  PourChaqueSemaine(ADomaine, [&](Cardinal s) { FValeurs[s].SetMots(AValeur); });
}

SmallInt TFixedArrayOfTypeValeur::GetValeurMot1(const TypeDomaine& ADomaine) const
{
  SmallInt minimum = PlusInfiniSmallInt;
  PourChaqueSemaine(ADomaine, [&](Cardinal s) {
    if (FValeurs[s].Mots().Un < minimum)
      minimum = FValeurs[s].Mots().Un;
  });
  return minimum;
}

void TFixedArrayOfTypeValeur::SetValeurMot1(const TypeDomaine& ADomaine, SmallInt AValeur)
{
  PourChaqueSemaine(ADomaine, [&](Cardinal s) { SetValeurMot1Hebdomadaire(s, AValeur); });
}

SmallInt TFixedArrayOfTypeValeur::GetValeurMot2(const TypeDomaine& ADomaine) const
{
  SmallInt minimum = PlusInfiniSmallInt;
  PourChaqueSemaine(ADomaine, [&](Cardinal s) {
    if (FValeurs[s].Mots().Deux < minimum)
      minimum = FValeurs[s].Mots().Deux;
  });
  return minimum;
}

void TFixedArrayOfTypeValeur::SetValeurMot2(const TypeDomaine& ADomaine, SmallInt AValeur)
{
  PourChaqueSemaine(ADomaine, [&](Cardinal s) { SetValeurMot2Hebdomadaire(s, AValeur); });
}

void TFixedArrayOfTypeValeur::Copier(const TFixedArrayOfTypeValeur& ASource)
{
  FValeurs = ASource.FValeurs;
}

void TFixedArrayOfTypeValeur::Copier(const TFixedArrayOfTypeValeur& ASource, const TypeDomaine& ADomaine,
                                     Integer AValeurEntiere)
{
  PourChaqueSemaine(ADomaine, [&](Cardinal s) {
    if (AValeurEntiere == PlusInfiniEntier || ASource.FValeurs[s].Val == AValeurEntiere)
      FValeurs[s] = ASource.FValeurs[s];
  });
}

void TFixedArrayOfTypeValeur::RemplacerValeurEntiere(Integer AAncienneValeur, Integer ANouvelleValeur,
                                                     const TypeDomaine& ADomaineFiltre)
{
  PourChaqueSemaine(ADomaineFiltre, [&](Cardinal s) {
    if (FValeurs[s].Val == AAncienneValeur)
      FValeurs[s].Val = ANouvelleValeur;
  });
}

void TFixedArrayOfTypeValeur::Initialiser(Integer AValeurInitiale, const TypeDomaine& ADomaineFiltre)
{
  for (Cardinal s = 1; s <= NombreSemainesAnnee; ++s)
    FValeurs[s].Val = ADomaineFiltre.Contient(s) ? AValeurInitiale : 0;
}

void TFixedArrayOfTypeValeur::Initialiser(SmallInt AValeurMot1, SmallInt AValeurMot2, const TypeDomaine& ADomaineFiltre)
{
  for (Cardinal s = 1; s <= NombreSemainesAnnee; ++s)
    FValeurs[s] = ADomaineFiltre.Contient(s) ? TypeValeur::DepuisMots({AValeurMot1, AValeurMot2}) : TypeValeur{};
}

void TFixedArrayOfTypeValeur::Ajouter(Integer AValeur, TypeIntervalleDomaineHebdomadaire ASemaine)
{
  TMethodesMathematique::IncrementerSansDebordement(FValeurs[ASemaine].Val, AValeur);
}

void TFixedArrayOfTypeValeur::Ajouter(Integer AValeur, const TypeDomaine& ADomaine)
{
  PourChaqueSemaine(ADomaine, [&](Cardinal s) { Ajouter(AValeur, s); });
}

void TFixedArrayOfTypeValeur::Ajouter(const TFixedArrayOfTypeValeur& AValeurs, const TypeDomaine& ADomaine)
{
  PourChaqueSemaine(ADomaine, [&](Cardinal s) { Ajouter(AValeurs.FValeurs[s].Val, s); });
}

void TFixedArrayOfTypeValeur::PrendreMaxValeurEntiere(const TFixedArrayOfTypeValeur& AValeurs,
                                                      const TypeDomaine& ADomaine)
{
  PourChaqueSemaine(ADomaine, [&](Cardinal s) {
    if (AValeurs.FValeurs[s].Val > FValeurs[s].Val)
      FValeurs[s].Val = AValeurs.FValeurs[s].Val;
  });
}

void TFixedArrayOfTypeValeur::Ajouter(SmallInt AValeurMot1, SmallInt AValeurMot2,
                                      TypeIntervalleDomaineHebdomadaire ASemaine)
{
  TypeValeur2Mots mots = FValeurs[ASemaine].Mots();
  TMethodesMathematique::IncrementerSansDebordement(mots.Un, AValeurMot1);
  TMethodesMathematique::IncrementerSansDebordement(mots.Deux, AValeurMot2);
  FValeurs[ASemaine].SetMots(mots);
}

void TFixedArrayOfTypeValeur::Ajouter(SmallInt AValeurMot1, SmallInt AValeurMot2, const TypeDomaine& ADomaine)
{
  PourChaqueSemaine(ADomaine, [&](Cardinal s) { Ajouter(AValeurMot1, AValeurMot2, s); });
}

Boolean TFixedArrayOfTypeValeur::Enlever(Integer AValeur, TypeIntervalleDomaineHebdomadaire ASemaine)
{
  return EnleverValeur(FValeurs[ASemaine].Val, AValeur);
}

TypeDomaine TFixedArrayOfTypeValeur::Enlever(Integer AValeur, const TypeDomaine& ADomaine)
{
  TypeDomaine epuisees;
  PourChaqueSemaine(ADomaine, [&](Cardinal s) {
    if (!Enlever(AValeur, s))
      epuisees.AjouterSemaine(s);
  });
  return epuisees;
}

Boolean TFixedArrayOfTypeValeur::Enlever(const BitSet& AValeur, TypeIntervalleDomaineHebdomadaire ASemaine)
{
  TypeValeur& valeur = FValeurs[ASemaine];
  if (valeur.Ens().EstVide())
    return true;
  valeur.SetEns(valeur.Ens() - AValeur);
  return !valeur.Ens().EstVide();
}

TypeDomaine TFixedArrayOfTypeValeur::Enlever(const BitSet& AValeur, const TypeDomaine& ADomaine)
{
  TypeDomaine epuisees;
  PourChaqueSemaine(ADomaine, [&](Cardinal s) {
    if (!Enlever(AValeur, s))
      epuisees.AjouterSemaine(s);
  });
  return epuisees;
}

Boolean TFixedArrayOfTypeValeur::Enlever(SmallInt AValeurMot1, SmallInt AValeurMot2,
                                         TypeIntervalleDomaineHebdomadaire ASemaine)
{
  TypeValeur2Mots mots = FValeurs[ASemaine].Mots();
  const Boolean resultat = EnleverValeur(mots.Un, AValeurMot1) && EnleverValeur(mots.Deux, AValeurMot2);
  FValeurs[ASemaine].SetMots(mots);
  return resultat;
}

TypeDomaine TFixedArrayOfTypeValeur::Enlever(SmallInt AValeurMot1, SmallInt AValeurMot2, const TypeDomaine& ADomaine)
{
  TypeDomaine epuisees;
  PourChaqueSemaine(ADomaine, [&](Cardinal s) {
    if (!Enlever(AValeurMot1, AValeurMot2, s))
      epuisees.AjouterSemaine(s);
  });
  return epuisees;
}
