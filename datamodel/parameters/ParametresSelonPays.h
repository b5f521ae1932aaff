// The defaults that depend on the country the program is distributed for,
// which is fixed when the program is built (XI_PAYS_DISTRIBUTION, France
// unless said otherwise).
#pragma once

#include "datamodel/parameters/TypesCalculateur.h"
#include "datamodel/parameters/TypesGrille.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Duree.h"

enum TypePaysDistribution : Byte
{
  FRANCE,
  ITALIE,
  BELGIQUE,
  SUISSE,
  PAYSBAS,
  ALLEMAGNE,
  ANGLETERRE,
  MAROC
};

#ifndef XI_PAYS_DISTRIBUTION
#define XI_PAYS_DISTRIBUTION FRANCE
#endif

constexpr TypePaysDistribution PaysDistribution()
{
  return XI_PAYS_DISTRIBUTION;
}

struct TypeOptionsSecondairesEtalementCours
{
  Integer Regroupement = 0;
  Integer JourneeLibre = 0;
  Boolean EtatCoche = false;
};

struct TypeParametresSelonPays
{
  Cardinal PlacesParSequenceDef = 0;
  Cardinal SequencesParJourDef = 0;
  Boolean RegrouperAutourDemiPensionDef = false;
  Boolean CompterTrousAutourDPProfDef = false;
  Boolean CompterTrousAutourDPClasseDef = false;
  Boolean EtalerCoursSurSemaineDef = false;
  TypeOptions OptionsCalculDef{};
  Integer TailleNumeroNationalEleve = 0;
  TypeDuree QuotiteProfesseurParDefautDef;
  Integer NombreSemainesParDefaut = 0;
  // Positions count grid days from Monday.
  TypeDemiJoursLibres JoursLibresDef{};
  Boolean VerrouillageActifDef = false;
  Integer NbSemainesT1 = 0;
  Integer NbSemainesT2 = 0;
  Integer NbSemainesS1 = 0;
  String IndicatifTelephoniqueDef;
  TypeOptionsSecondairesEtalementCours OptionsSecondairesEtalementCours;
};

// The French values, then those of the country.
void ParametresDefautSelonPays(TypeParametresSelonPays& APays, TypePaysDistribution ADistribution);
void ParametresDefautSelonPays(TypeParametresSelonPays& APays);
// The country's values, computed once.
const TypeParametresSelonPays& ParametresPays();

void DefautsGrille(TypeDefautsGrille& ADefauts, const TypeParametresSelonPays& APays);
void DefautsGrille(TypeDefautsGrille& ADefauts);
