#include "datamodel/parameters/ParametresPropriete.h"

#include <random>

namespace {
Cardinal IdentifiantAleatoire()
{
  static thread_local std::mt19937 generateur{std::random_device{}()};
  return std::uniform_int_distribution<Cardinal>(0, 65534)(generateur);
}
} // namespace

const TDescriptionParametres<TParametresPropriete>& TParametresPropriete::Description()
{
  using T = TParametresPropriete;
  static const TDescriptionParametres<T> d{
    Valeur(iIdentifiantBase, &T::FIdentifiantBase, Cardinal(0), u"", nullptr, cAnnonceIdentificateur),
    Valeur(iIdentifiantComplementaire, &T::FIdentifiantComplementaire, Cardinal(0)),
    Valeur<CodecDateTime>(iDateDerniereMAJSMS, &T::FDateDerniereMAJSMS, TDateTime(0))};
  return d;
}

void TParametresPropriete::InitialiserParDefaut()
{
  InitialiserValeursDecrites();
  FIdentifiantBase = IdentifiantAleatoire();
  FDateDerniereModification = 0;
  FTexteComplementaire.clear();
  FTypeLecteur = 0;
  FNomSystemeFichiers.clear();
  FIndicateursSystemeFichiers = 0;
  FDateCNIL = 0;
  FDatesReservees = {};
  FGroupeReserve = {};
  FDateEcriture = 0;
  FCarteIdentite.clear();
  FOrigine = {};
}

Boolean TParametresPropriete::MemesValeurs(const TParametresPropriete& AAutre) const
{
  return ValeursDecritesEgales(AAutre) && FDateDerniereModification == AAutre.FDateDerniereModification &&
         FTexteComplementaire == AAutre.FTexteComplementaire && FTypeLecteur == AAutre.FTypeLecteur &&
         FNomSystemeFichiers == AAutre.FNomSystemeFichiers &&
         FIndicateursSystemeFichiers == AAutre.FIndicateursSystemeFichiers &&
         FVersionApplication == AAutre.FVersionApplication && FDateCNIL == AAutre.FDateCNIL &&
         FDatesReservees == AAutre.FDatesReservees && FGroupeReserve == AAutre.FGroupeReserve &&
         FDateEcriture == AAutre.FDateEcriture && FCarteIdentite == AAutre.FCarteIdentite &&
         FOrigine == AAutre.FOrigine;
}

void TParametresPropriete::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres)
{
  if (AppliquerValeurDecrite(AIndice, AParametres))
    return;
  switch (AIndice)
  {
  case iDateDerniereModification:
    ModifierDateDerniereModification(AParametres.GetDateTime(u""));
    break;
  case iDateCNIL:
    ModifierDateCNIL(AParametres.GetDateTime(u""));
    break;
  case iDateReceptCNIL:
    ModifierDateReceptCNIL(AParametres.GetDateTime(u""));
    break;
  default:
    break;
  }
}

void TParametresPropriete::ModifierIdentifiantBase(Cardinal AValeur)
{
  ModifierValeur(iIdentifiantBase, &TParametresPropriete::FIdentifiantBase, AValeur);
}

void TParametresPropriete::ModifierIdentifiantComplementaire(Cardinal AValeur)
{
  ModifierValeur(iIdentifiantComplementaire, &TParametresPropriete::FIdentifiantComplementaire, AValeur);
}

void TParametresPropriete::ModifierDateDerniereMAJSMS(TDateTime AValeur)
{
  ModifierValeur(iDateDerniereMAJSMS, &TParametresPropriete::FDateDerniereMAJSMS, AValeur);
}

void TParametresPropriete::ModifierDateDerniereModification(TDateTime ADate)
{
  if (FDateDerniereModification == ADate)
    return;
  PreparerModification();
  FDateDerniereModification = ADate;
}

void TParametresPropriete::ModifierTexteComplementaire(const String& AValeur)
{
  if (FTexteComplementaire == AValeur)
    return;
  PreparerModification();
  FTexteComplementaire = AValeur;
}
