// The school-holiday calendar "vacances.xml" of the program's folder: for
// one zone, the holidays around one school year, from which a new base
// takes the first and last days of its year.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/IntervalDateTime.h"

XI_DECLARER_EXCEPTION(EVacancesScolaires, Exception);
XI_DECLARER_RS(RS_FichierVacancesIllisible_S_S, u"Le fichier des vacances scolaires \"%0:s\" est illisible : %1:s");
XI_DECLARER_RS(RS_DateVacancesIncorrecte_SSS,
               u"Le fichier des vacances scolaires \"%0:s\" contient une date incorrecte (%1:s=\"%2:s\").");

enum TypeZoneDeVacances : Byte
{
  ZoneNulle,
  ZoneA,
  ZoneB,
  ZoneC,
  ZoneCorse,
  ZoneGuadeloupe,
  ZoneMartinique,
  ZoneGuyane,
  ZoneReunion,
  ZoneMayotte,
  ZoneCaledonie,
  ZonePolynesie,
  ZoneStPierreMiquelon,
  ZoneWallisFutuna
};

// The label of the zone in the file; empty for ZoneNulle.
String LibelleZoneDeVacances(TypeZoneDeVacances AZone);
// Their school year follows the calendar year.
Boolean EstZoneAustrale(TypeZoneDeVacances AZone);

// "vacances.xml" beside the running program.
String CheminFichierVacances();

class TRecuperateurDatesAnneeScolaireZone
{
public:
  // Reads the file at once. A missing file gives no holidays; a file that
  // cannot be parsed or holds an impossible date raises EVacancesScolaires
  // and keeps nothing.
  TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone, TDateTime ADateLimitePourCalcul,
                                      TDateTime ADateDepartPourCalcul, const String& ACheminFichier);
  TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone, TDateTime ADateLimitePourCalcul,
                                      TDateTime ADateDepartPourCalcul);

  Boolean LesVacancesScolairesSontDefinies() const { return !FVacances.empty(); }
  // The day classes resume after the holiday around 1 August (1 January in
  // the southern zones); 0 when there is none.
  TDateTime GetDateDebutAnneeScolaire() const;
  // The last day of classes before the holiday around 31 July of the next
  // year (31 December); 0 when there is none.
  TDateTime GetDateFinAnneeScolaire() const;
  // Each holiday as its days off: the day after its start to the day
  // before its end.
  TIntervalDatetimeDynArray VacancesFeries() const;
  const TIntervalDatetimeDynArray& Vacances() const { return FVacances; }
  Integer AnneePourCalcul() const { return FAnneePourCalcul; }

private:
  void Lire(const String& ACheminFichier);
  TDateTime VacanceContenant(TDateTime AReference, Boolean ADebut) const;

  TypeZoneDeVacances FZone;
  Integer FAnneePourCalcul = 0;
  TIntervalDatetimeDynArray FVacances;
};

// 1 September of this year and 363 days later; in France the dates of
// zone A's school year when the holiday file gives them (ATrouvees).
void DatesAnneeScolaireParDefaut(TDateTime& ADebut, TDateTime& AFin, Boolean& ATrouvees, const String& ACheminFichier);
void DatesAnneeScolaireParDefaut(TDateTime& ADebut, TDateTime& AFin, Boolean& ATrouvees);
