// What the school exchanges with the ministry's staffing system: whether
// its training codes follow that system, the number of the next service to
// generate, and whether the base was made from its export.
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"

class TParametresGEP : public TParametresDecrits<TParametresGEP>
{
  XI_DECLARER_CLASSE(TParametresGEP, TParametresDecrits<TParametresGEP>)

  enum : Cardinal
  {
    iConformiteMEFSDepuisGEP = 0,
    iNumeroServiceGEPAGenerer = 1,
    iBaseCreeeAPartirDePROECO = 2
  };

  TParametresGEP() = default;

  static const TDescriptionParametres<TParametresGEP>& Description();

  void InitialiserParDefaut() override { InitialiserValeursDecrites(); }
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresGEP& AAutre) const { return ValeursDecritesEgales(AAutre); }

  void ModifierConformiteMEFSDepuisGEP(Boolean AValeur);
  void ModifierNumeroServiceGEPAGenerer(Cardinal AValeur);
  void ModifierBaseCreeeAPartirDePROECO(Boolean AValeur);

  Boolean ConformiteMEFSDepuisGEP() const { return FConformiteMEFSDepuisGEP; }
  Cardinal NumeroServiceGEPAGenerer() const { return FNumeroServiceGEPAGenerer; }
  Boolean BaseCreeeAPartirDePROECO() const { return FBaseCreeeAPartirDePROECO; }

private:
  Boolean FConformiteMEFSDepuisGEP = false;
  Cardinal FNumeroServiceGEPAGenerer = 0;
  Boolean FBaseCreeeAPartirDePROECO = false;
};
