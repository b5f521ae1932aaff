// How the school is reached: the telephone prefix its numbers are given.
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"

class TParametresContact : public TParametresDecrits<TParametresContact>
{
  XI_DECLARER_CLASSE(TParametresContact, TParametresDecrits<TParametresContact>)

  enum : Cardinal
  {
    iIndicatifTelephonique = 0
  };

  TParametresContact() = default;

  static const TDescriptionParametres<TParametresContact>& Description();

  // The country's prefix.
  void InitialiserParDefaut() override;
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresContact& AAutre) const { return ValeursDecritesEgales(AAutre); }

  void ModifierIndicatifTelephonique(const String& AValeur);

  const String& IndicatifTelephonique() const { return FIndicatifTelephonique; }

private:
  String FIndicatifTelephonique;
};
