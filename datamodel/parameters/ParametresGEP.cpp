#include "datamodel/parameters/ParametresGEP.h"

const TDescriptionParametres<TParametresGEP>& TParametresGEP::Description()
{
  using T = TParametresGEP;
  static const TDescriptionParametres<TParametresGEP> d{
    Valeur(iConformiteMEFSDepuisGEP, &T::FConformiteMEFSDepuisGEP, false),
    Valeur(iNumeroServiceGEPAGenerer, &T::FNumeroServiceGEPAGenerer, Cardinal(0)),
    Valeur(iBaseCreeeAPartirDePROECO, &T::FBaseCreeeAPartirDePROECO, false)};
  return d;
}

void TParametresGEP::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres)
{
  AppliquerValeurDecrite(AIndice, AParametres);
}

void TParametresGEP::ModifierConformiteMEFSDepuisGEP(Boolean AValeur)
{
  ModifierValeur(iConformiteMEFSDepuisGEP, &TParametresGEP::FConformiteMEFSDepuisGEP, AValeur);
}

void TParametresGEP::ModifierNumeroServiceGEPAGenerer(Cardinal AValeur)
{
  ModifierValeur(iNumeroServiceGEPAGenerer, &TParametresGEP::FNumeroServiceGEPAGenerer, AValeur);
}

void TParametresGEP::ModifierBaseCreeeAPartirDePROECO(Boolean AValeur)
{
  ModifierValeur(iBaseCreeeAPartirDePROECO, &TParametresGEP::FBaseCreeeAPartirDePROECO, AValeur);
}
