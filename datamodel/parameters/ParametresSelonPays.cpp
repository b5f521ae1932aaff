#include "datamodel/parameters/ParametresSelonPays.h"

void ParametresDefautSelonPays(TypeParametresSelonPays& APays, TypePaysDistribution ADistribution)
{
  APays = TypeParametresSelonPays{};
  APays.PlacesParSequenceDef = 2;
  APays.SequencesParJourDef = 10;
  APays.RegrouperAutourDemiPensionDef = false;
  APays.CompterTrousAutourDPProfDef = true;
  APays.CompterTrousAutourDPClasseDef = true;
  APays.EtalerCoursSurSemaineDef = false;
  APays.OptionsCalculDef = {10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30};
  APays.TailleNumeroNationalEleve = 13;
  APays.QuotiteProfesseurParDefautDef = TypeDuree(0.75);
  APays.NombreSemainesParDefaut = 36;
  // Wednesday and Saturday afternoons.
  APays.JoursLibresDef[NombreJoursSemaine + 2] = true;
  APays.JoursLibresDef[NombreJoursSemaine + 5] = true;
  APays.VerrouillageActifDef = false;
  APays.NbSemainesT1 = 12;
  APays.NbSemainesT2 = 12;
  APays.NbSemainesS1 = 18;
  APays.IndicatifTelephoniqueDef = u"+33";
  APays.OptionsSecondairesEtalementCours = {-10, -50, true};
  switch (ADistribution)
  {
  case ITALIE:
    APays.PlacesParSequenceDef = 1;
    APays.CompterTrousAutourDPProfDef = false;
    APays.CompterTrousAutourDPClasseDef = false;
    APays.EtalerCoursSurSemaineDef = true;
    APays.OptionsCalculDef = {10, -10, -100, -100, -100, -50, 15, 30, -20, -70, -30};
    APays.TailleNumeroNationalEleve = 16;
    APays.QuotiteProfesseurParDefautDef = TypeDuree(0);
    APays.NombreSemainesParDefaut = 33;
    APays.JoursLibresDef = {};
    APays.JoursLibresDef[NombreJoursSemaine + 5] = true;
    APays.VerrouillageActifDef = true;
    APays.NbSemainesT1 = 14;
    APays.NbSemainesT2 = 14;
    APays.NbSemainesS1 = 20;
    APays.IndicatifTelephoniqueDef = u"+39";
    APays.OptionsSecondairesEtalementCours = {30, 0, false};
    break;
  case BELGIQUE:
    APays.IndicatifTelephoniqueDef = u"+32";
    break;
  case SUISSE:
    APays.IndicatifTelephoniqueDef = u"+41";
    break;
  case PAYSBAS:
    APays.IndicatifTelephoniqueDef = u"+31";
    break;
  case ALLEMAGNE:
    APays.PlacesParSequenceDef = 4;
    APays.SequencesParJourDef = 8;
    APays.IndicatifTelephoniqueDef = u"+49";
    break;
  case ANGLETERRE:
    APays.IndicatifTelephoniqueDef = u"+44";
    break;
  case MAROC:
    APays.IndicatifTelephoniqueDef = u"+212";
    break;
  case FRANCE:
    break;
  }
}

void ParametresDefautSelonPays(TypeParametresSelonPays& APays)
{
  ParametresDefautSelonPays(APays, PaysDistribution());
}

const TypeParametresSelonPays& ParametresPays()
{
  static const TypeParametresSelonPays pays = [] {
    TypeParametresSelonPays p;
    ParametresDefautSelonPays(p);
    return p;
  }();
  return pays;
}

void DefautsGrille(TypeDefautsGrille& ADefauts, const TypeParametresSelonPays& APays)
{
  ADefauts.JoursOuvres = {true, true, true, true, true, true, false};
  ADefauts.PremierJourSemaine = 2;
  ADefauts.PlacesParSequence = APays.PlacesParSequenceDef;
  ADefauts.SequencesParJour = APays.SequencesParJourDef;
  ADefauts.DureeSequence = TypeDuree(1.0 / 24);
}

void DefautsGrille(TypeDefautsGrille& ADefauts)
{
  DefautsGrille(ADefauts, ParametresPays());
}
