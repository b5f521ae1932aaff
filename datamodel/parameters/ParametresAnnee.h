// The school year: its first and last dates, its weeks counted from the
// first grid day of the week holding the first date, the week sets of the
// two fortnights, the ends of the grading periods and the year's label,
// with the conversions between weeks, dates and intervals.
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"
#include "datamodel/parameters/ParametresGrille.h"
#include "datamodel/values/FrequencePlace.h"
#include "foundation/time/Domaine.h"
#include "foundation/time/IntervalDateTime.h"

#include <array>

XI_DECLARER_RS(RS_DatesAnneeIncorrectes, u"La dernière date de l'année précède sa première date");
XI_DECLARER_RS(RS_FrequenceIncorrecte_D, u"Fréquence incorrecte (%d)");
XI_DECLARER_RS(RS_PeriodeNotationIncorrecte_D, u"Période de notation incorrecte (%d)");

using TypeDomainesFrequences = std::array<TypeDomaine, NombreFrequencesPlace>;
using TypeCouleursFrequences = std::array<Integer, NombreFrequencesPlace>;

enum TypePeriodeNotationOfficielle : Byte
{
  PremierTrimestre,
  SecondTrimestre,
  TroisiemeTrimestre,
  PremierSemestre,
  SecondSemestre,
  PeriodeContinue
};
inline constexpr Integer NombrePeriodesNotation = 6;
using TypeDatesFinPeriodesNotation = std::array<TDateTime, NombrePeriodesNotation>;

inline constexpr Integer CouleurQZ1 = 0x0038BEEA;
inline constexpr Integer CouleurQZ2 = 0x00FFC999;

// --- Fortnight routines ---
// 1 for a week of QZ1, else 2 for one of QZ2, else 0.
Integer FrequenceDeSemaine(const TypeDomainesFrequences& ADomaines, Cardinal ASemaine);
Integer AutreQuinzaine(Integer AFrequence);
// H the weeks 1 to 52 not excluded, shared alternately between QZ1 and QZ2.
void DomainesFrequencesParDefaut(const TypeDomaine& ASemainesExclues, TypeDomainesFrequences& ADomaines);
void AffecterQuinzaineSemaine(TypeDomainesFrequences& ADomaines, Cardinal ASemaine, Integer AQuinzaine,
                              const TypeDomaine& AMasque, Boolean AReequilibrer);
void ReequilibrerQuinzaines(TypeDomainesFrequences& ADomaines, Cardinal ASemaine, Cardinal ASemaineFin,
                            const TypeDomaine& AMasque);
void InverserQuinzaineSemaine(TypeDomainesFrequences& ADomaines, Cardinal ASemaine, Boolean AReequilibrer,
                              const TypeDomaine& AMasque);

class TParametresAnnee : public TParametresDecrits<TParametresAnnee>
{
  XI_DECLARER_CLASSE(TParametresAnnee, TParametresDecrits<TParametresAnnee>)

  enum : Cardinal
  {
    iNombreSemaines = 1,
    iDomainesFrequences = 2,
    iCouleursFrequences = 3,
    iFrequencesActives = 4,
    iDates = 5,
    iDateNotationDebut = 9,
    iDateNotationFin = 10,
    iAnneeScolaire = 11,
    iDatesFinPeriodesNotation = 12
  };

  // The grid block is not owned.
  explicit TParametresAnnee(TParametresGrille* AGrille);

  static const TDescriptionParametres<TParametresAnnee>& Description();

  // The year of the holiday file when it gives one, else 1 September.
  void InitialiserParDefaut() override;
  // The same from the holiday file given.
  void InitialiserParDefaut(const String& ACheminVacances);
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresAnnee& AAutre) const;

  // NaN dates and a last date before the first are refused (ERangeError).
  void ModifierPremiereEtDerniereDate(TDateTime APremiere, TDateTime ADerniere, Boolean AForcer);
  void ModifierNombreSemaines(Cardinal AValeur);
  void ModifierDomainesFrequences(TypeFrequencePlace AFreqPlace, const TypeDomaine& AValeur);
  void ModifierCouleursFrequences(TypeFrequencePlace AFreqPlace, Integer AValeur);
  void ModifierFrequencesActives(Boolean AValeur);
  void ModifierDateNotationDebut(TDateTime ADate);
  void ModifierDateNotationFin(TDateTime ADate);
  void ModifierAnneeScolaire(const String& AValeur);
  void ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode, TDateTime ADate);
  // The six notation-period ends spread again over the year's dates,
  // without recording (an older stored form that lacks them).
  void RecalculerFinsPeriodesNotation() { InitialiserFinsPeriodesNotation(); }
  // Without recording, for the stored form.
  void SetFrequences(const TypeDomainesFrequences& ADomaines, const TypeCouleursFrequences& ACouleurs,
                     Boolean AActives);

  TDateTime PremiereDate() const { return FPremiereDate; }
  TDateTime DerniereDate() const { return FDerniereDate; }
  Cardinal NombreSemaines() const { return FNombreSemaines; }
  const TypeDomainesFrequences& DomainesFrequences() const { return FDomainesFrequences; }
  const TypeCouleursFrequences& CouleursFrequences() const { return FCouleursFrequences; }
  Boolean FrequencesActives() const { return FFrequencesActives; }
  TDateTime DateNotationDebut() const { return FDateNotationDebut; }
  TDateTime DateNotationFin() const { return FDateNotationFin; }
  const String& AnneeScolaire() const { return FAnneeScolaire; }
  TDateTime DebutPremiereSemaine() const { return FDebutPremiereSemaine; }
  TDateTime FinDerniereSemaine() const { return FFinDerniereSemaine; }
  const TypeDomaine& DomaineAnnee() const { return FDomaineAnnee; }

  TDateTime GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle APeriode) const;
  TDateTime DateDebutSemaine(Cardinal ASemaine) const;
  Integer NumeroSemaineDeDate(TDateTime ADate, Boolean& ADansAnnee) const;
  Integer NumeroSemaineCourante() const;
  Integer AnneeDePremiereDate() const;
  Boolean EstAvantPremiereDate(Boolean AStrict, TDateTime ADate) const;
  Boolean EstDansAnnee(TDateTime ADate) const;
  TDateTime BornerDateAnnee(TDateTime ADate) const;
  void StrDatesSemaine(Cardinal ASemaine, String& ADebut, String& AFin) const;
  void StrSemaineAvecDates(Cardinal ASemaine, const String& ANumeroAffiche, String& AResultat,
                           const String& APrefixe) const;
  void LibelleAnneeScolaire(const String& APrefixe, String& AResultat) const;
  void BornesDatesDeDomaine(const TypeDomaine& ADomaine, TDateTime& ADebut, TDateTime& AFin) const;
  TIntervalDatetimeDynArray IntervallesDeDomaine(const TypeDomaine& ADomaine) const;
  void DomaineDeDates(TypeDomaine& ADomaine, TDateTime ADebut, TDateTime AFin) const;
  void DomaineDeIntervalle(const TypeIntervalDateTime& AIntervalle, TypeDomaine& ADomaine) const;
  void DomaineDeIntervalles(const TIntervalDatetimeDynArray& AIntervalles, TypeDomaine& ADomaine) const;
  TypeDomaine DomaineDeGenrePeriode(TypeGenrePeriode AGenrePeriode) const;
  Integer FrequenceDeSemaine(Cardinal ASemaine) const;

private:
  void RecalculerSemaines();
  void InitialiserFinsPeriodesNotation();

  TParametresGrille* FGrille;
  Cardinal FNombreSemaines = 0;
  TypeDomainesFrequences FDomainesFrequences{};
  TypeCouleursFrequences FCouleursFrequences{};
  Boolean FFrequencesActives = true;
  TDateTime FPremiereDate = 0;
  TDateTime FDerniereDate = 0;
  TDateTime FDateNotationDebut = 0;
  TDateTime FDateNotationFin = 0;
  String FAnneeScolaire;
  TypeDatesFinPeriodesNotation FDatesFinPeriodesNotation{};

  TDateTime FDebutPremiereSemaine = 0;
  TDateTime FFinDerniereSemaine = 0;
  TypeDomaine FDomaineAnnee;
};
