#include "datamodel/parameters/ParametresStatistiques.h"

#include "datamodel/parameters/ParametresSelonPays.h"

const TDescriptionParametres<TParametresStatistiques>& TParametresStatistiques::Description()
{
  using T = TParametresStatistiques;
  static const TDescriptionParametres<T> d{
    Valeur(iCompterTrousAutourDPProf, &T::FCompterTrousAutourDPProf, ParametresPays().CompterTrousAutourDPProfDef),
    Valeur(iCompterTrousAutourDPClasse, &T::FCompterTrousAutourDPClasse,
           ParametresPays().CompterTrousAutourDPClasseDef)};
  return d;
}

void TParametresStatistiques::InitialiserParDefaut()
{
  InitialiserValeursDecrites();
}

void TParametresStatistiques::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres)
{
  AppliquerValeurDecrite(AIndice, AParametres);
}

void TParametresStatistiques::ModifierCompterTrousAutourDPProf(Boolean AValeur)
{
  ModifierValeur(iCompterTrousAutourDPProf, &TParametresStatistiques::FCompterTrousAutourDPProf, AValeur);
}

void TParametresStatistiques::ModifierCompterTrousAutourDPClasse(Boolean AValeur)
{
  ModifierValeur(iCompterTrousAutourDPClasse, &TParametresStatistiques::FCompterTrousAutourDPClasse, AValeur);
}
