#include "datamodel/parameters/ParametresContact.h"

#include "datamodel/parameters/ParametresSelonPays.h"

const TDescriptionParametres<TParametresContact>& TParametresContact::Description()
{
  // The country's prefix is set by InitialiserParDefaut.
  static const TDescriptionParametres<TParametresContact> d{
    Valeur(iIndicatifTelephonique, &TParametresContact::FIndicatifTelephonique, String())};
  return d;
}

void TParametresContact::InitialiserParDefaut()
{
  InitialiserValeursDecrites();
  FIndicatifTelephonique = ParametresPays().IndicatifTelephoniqueDef;
}

void TParametresContact::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres)
{
  AppliquerValeurDecrite(AIndice, AParametres);
}

void TParametresContact::ModifierIndicatifTelephonique(const String& AValeur)
{
  ModifierValeur(iIndicatifTelephonique, &TParametresContact::FIndicatifTelephonique, AValeur);
}
