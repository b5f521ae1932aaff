// Whether gaps around the lunch break count in the timetable statistics of
// teachers and of classes.
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"

class TParametresStatistiques : public TParametresDecrits<TParametresStatistiques>
{
  XI_DECLARER_CLASSE(TParametresStatistiques, TParametresDecrits<TParametresStatistiques>)

  enum : Cardinal
  {
    iCompterTrousAutourDPProf = 0,
    iCompterTrousAutourDPClasse = 1
  };

  TParametresStatistiques() = default;

  static const TDescriptionParametres<TParametresStatistiques>& Description();

  // The country's defaults.
  void InitialiserParDefaut() override;
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresStatistiques& AAutre) const { return ValeursDecritesEgales(AAutre); }

  void ModifierCompterTrousAutourDPProf(Boolean AValeur);
  void ModifierCompterTrousAutourDPClasse(Boolean AValeur);

  Boolean CompterTrousAutourDPProf() const { return FCompterTrousAutourDPProf; }
  Boolean CompterTrousAutourDPClasse() const { return FCompterTrousAutourDPClasse; }

private:
  Boolean FCompterTrousAutourDPProf = false;
  Boolean FCompterTrousAutourDPClasse = false;
};
