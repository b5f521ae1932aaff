// The weekly time grid every course is placed in: open days and the first
// day of the week, sequences per day, their length and the places they are
// cut into, the lunch break and its services, the breaks between classes,
// the free half-days and the place that splits the day for absences. The
// sizes the placement engine and the grid windows use derive from these.
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"
#include "datamodel/parameters/TypesGrille.h"
#include "datamodel/values/JoursSemaine.h"
#include "foundation/time/Duree.h"

XI_DECLARER_RS(RS_SemaineIncorrecte_D, u"Semaine incorrecte (%d)");
XI_DECLARER_RS(RS_JourGrilleIncorrect_D, u"Jour de la grille incorrect (%d)");
XI_DECLARER_RS(RS_DemiJourneeIncorrecte_D, u"Demi-journée incorrecte (%d)");
XI_DECLARER_RS(RS_NumeroJourIncorrect_D, u"Numéro de jour incorrect (%d)");
XI_DECLARER_RS(RS_DureeSequenceIncorrecte, u"Durée de séquence incorrecte");

class TParametresGrille : public TParametresDecrits<TParametresGrille>
{
  XI_DECLARER_CLASSE(TParametresGrille, TParametresDecrits<TParametresGrille>)

  enum : Cardinal
  {
    iPlacesParSequence = 0,
    iSequencesParJour = 1,
    iDureeSequence = 2,
    iPremierJourSemaine = 4,
    iRemplissageCellule = 9,
    iServiceActif = 10,
    iServicesInactifsDepuis = 11,
    iEffectifService = 12,
    iDebutFinService = 13,
    iDebutFinDemiPension = 14,
    iActivations = 15,
    iJourneeContinue = 16,
    iJoursConcernesDemiPension = 17,
    iInterClasseActive = 18,
    iInterClassePlace = 19,
    iJoursLibres = 20,
    iAvecHeuresPleinesApresMidi = 21,
    iGrilleImposeeparORVO = 22,
    iJoursOuvres = 23,
    iPlaceDemiJourneeAbsence = 24
  };

  TParametresGrille();

  static const TDescriptionParametres<TParametresGrille>& Description();

  // The country's default grid.
  void InitialiserParDefaut() override;
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  void AppliquerParametresDefaut(const TypeDefautsGrille& ADefauts);
  // Every value, the derived ones aside, equal.
  Boolean MemesValeurs(const TParametresGrille& AAutre) const;

  // --- Setters ---
  void ModifierPlacesParSequence(Cardinal AValeur);
  void ModifierSequencesParJour(Cardinal AValeur);
  // NaN, infinite and negative lengths are refused (ERangeError).
  void ModifierDureeSequence(const TypeDuree& AValeur);
  // A day number 1 (Sunday) to 7 (Saturday).
  void ModifierPremierJourSemaine(Cardinal AValeur);
  void ModifierJoursOuvres(const TypeTableauJours& AJours);
  // Services 0 to 3, weeks 1 to 52 and grid days 0 to 6 are checked
  // (ERangeError) before anything changes.
  void ModifierDemiPensionServiceRemplissage(Integer AService, const TypeRemplissage& AValeur);
  void ModifierDemiPensionServiceRemplissageCellule(Integer AService, Cardinal ASemaine, Integer AJour,
                                                    Cardinal AValeur);
  void ModifierDemiPensionServiceActif(Integer AService, Boolean AValeur);
  void MettreDemiPensionServicesInactifFrom(Integer AService);
  void ModifierDemiPensionServiceEffectif(Integer AService, Cardinal AValeur);
  void ModifierDemiPensionServiceDebutFin(Integer AService, Cardinal ADebut, Cardinal AFin);
  void ModifierDemiPensionDebutFin(Cardinal ADebut, Cardinal AFin);
  void ModifierDemiPensionActivations(Boolean AActivation, Boolean AActivationRepartition);
  // Resets the lunch break and all four services.
  void ModifierJourneeContinue(Boolean AValeur);
  void ModifierJoursConcernesDemiPension(Integer AJour, Boolean AValeur);
  void ModifierInterClasseActive(TypeInterClasseDemiJournee AInterClasse, Boolean AValeur);
  void ModifierInterClassePlace(TypeInterClasseDemiJournee AInterClasse, Byte AValeur);
  void ModifierJoursLibres(TypeDemiJournee ADemiJour, Integer AJour, Boolean AValeur);
  void ModifierAvecHeuresPleinesApresMidi(Boolean AValeur);
  void ModifierGrilleImposeeparORVO(Boolean AValeur);
  void ModifierPlaceDemiJourneeAbsence(Cardinal AValeur);

  // --- Setters without recording, for the stored form ---
  void SetPlacesParSequence(Cardinal AValeur);
  void SetSequencesParJour(Cardinal AValeur);
  void SetDureeSequence(const TypeDuree& AValeur);
  void SetJoursOuvres(const TypeTableauJours& AJours);
  void SetPremierJourSemaine(Cardinal AValeur);
  void SetDemiPension(const TypeDemiPension& AValeur) { FDemiPension = AValeur; }
  void SetJoursConcernesDemiPension(const TypeTableauJours& AValeur) { FJoursConcernesDemiPension = AValeur; }
  void SetInterClasse(const TypeInterClasse& AValeur) { FInterClasse = AValeur; }
  void SetJoursLibres(const TypeDemiJoursLibres& AValeur) { FJoursLibres = AValeur; }

  // --- Values ---
  Cardinal PlacesParSequence() const { return FPlacesParSequence; }
  Cardinal SequencesParJour() const { return FSequencesParJour; }
  TypeDuree DureeSequence() const { return FDureeSequence; }
  Cardinal PremierJourSemaine() const { return FPremierJourSemaine; }
  const TypeTableauJours& JoursOuvres() const { return FJoursOuvres; }
  const TypeDemiPension& DemiPension() const { return FDemiPension; }
  Boolean JourneeContinue() const { return FJourneeContinue; }
  const TypeTableauJours& JoursConcernesDemiPension() const { return FJoursConcernesDemiPension; }
  const TypeInterClasse& InterClasse() const { return FInterClasse; }
  const TypeDemiJoursLibres& JoursLibres() const { return FJoursLibres; }
  Boolean AvecHeuresPleinesApresMidi() const { return FAvecHeuresPleinesApresMidi; }
  Boolean GrilleImposeeparORVO() const { return FGrilleImposeeparORVO; }
  Cardinal PlaceDemiJourneeAbsence() const { return FPlaceDemiJourneeAbsence; }

  // --- Derived sizes ---
  Cardinal JoursParSemaine() const { return FJoursParSemaine; }
  Cardinal JoursParSemaineMoins1() const { return FJoursParSemaineMoins1; }
  Cardinal PlacesParJour() const { return FPlacesParJour; }
  Cardinal PlacesParJourMoins1() const { return FPlacesParJourMoins1; }
  Cardinal PlacesParSemaine() const { return FPlacesParSemaine; }
  Cardinal PlacesParSemaineMoins1() const { return FPlacesParSemaineMoins1; }
  Cardinal BitsetsParSemaine() const { return FBitsetsParSemaine; }
  Cardinal BitsetsParSemaineMoins1() const { return FBitsetsParSemaineMoins1; }
  TypeDuree DureePlace() const { return FDureePlace; }
  Integer DureeSequenceEnMinutes() const { return FDureeSequenceEnMinutes; }
  Integer DureePlaceEnMinutes() const { return FDureePlaceEnMinutes; }
  Cardinal PlacesParSemaineDeSeptJours() const { return FPlacesParSemaineDeSeptJours; }

  // --- Queries ---
  void GetInfoGrille(TypeInfoGrilleCalcul& AInfo) const;
  // 2147483647 when the divisor is zero.
  Integer NombreSequencesDeDuree(const TypeDuree& ADuree) const;
  Integer NombreMaxSequencesParJour() const;
  TypeDuree DureeDeNombrePlaces(Double ANombre) const;
  Integer NombrePlacesDeDuree(const TypeDuree& ADuree) const;
  Integer JourSemaineEnJourGrille(Integer ADayOfWeek) const;
  Integer JourGrilleEnJourSemaine(Integer AJour) const;
  Integer JourGrilleDeDate(TDateTime ADate) const;
  Boolean EstJourOuvre(TDateTime ADate) const;
  // Nothing moves when no day is open.
  TDateTime AjouterJoursOuvres(Integer ANombre, TDateTime ADate) const;
  TDateTime RetirerJoursOuvres(Integer ANombre, TDateTime ADate) const;
  TDateTime DebutSemaineGrille(TDateTime ADate) const;
  TDateTime FinSemaineGrille(TDateTime ADate) const;
  Integer DernierJourOuvre() const;
  Integer JourSemaineDernierJourOuvre() const;
  Integer NombreJoursOuvres(Integer AJour) const;
  Integer RangJourOuvreDeDate(TDateTime ADate) const;
  Integer JourOuvreDeRang(Integer ARang) const;
  Integer JourSemaineDeRang(Integer ARang) const;
  String NomJourGrille(Integer AJour, Boolean ANomLong) const;
  Integer JourAncienFormatEnJourGrille(Integer AJour) const;
  Integer NombreJoursOuvresEntre(TDateTime ADebut, TDateTime AFin) const;
  // False for a grid without places.
  Boolean EstDemiJourLibre(Cardinal APlace) const;
  Boolean EstPlaceDemiJourneeFermee(Cardinal APlace) const;
  TypeJoursSemaine JoursConcernesDemiPensionEnEnsemble() const;

private:
  void RecalculerGrille();
  void InitialiserDemiPension(Boolean AAutoriserJourneeContinue);
  TypeServiceDemiPension& Service(Integer AService);

  Cardinal FPlacesParSequence = 0;
  Cardinal FSequencesParJour = 0;
  TypeDuree FDureeSequence;
  Cardinal FPremierJourSemaine = 2;
  TypeTableauJours FJoursOuvres{};
  TypeDemiPension FDemiPension;
  Boolean FJourneeContinue = false;
  TypeTableauJours FJoursConcernesDemiPension{};
  TypeInterClasse FInterClasse;
  TypeDemiJoursLibres FJoursLibres{};
  Boolean FAvecHeuresPleinesApresMidi = false;
  Boolean FGrilleImposeeparORVO = false;
  Cardinal FPlaceDemiJourneeAbsence = 0;

  Cardinal FJoursParSemaine = 0;
  Cardinal FJoursParSemaineMoins1 = 0;
  Cardinal FPlacesParJour = 0;
  Cardinal FPlacesParJourMoins1 = 0;
  Cardinal FPlacesParSemaine = 0;
  Cardinal FPlacesParSemaineMoins1 = 0;
  Cardinal FBitsetsParSemaine = 0;
  Cardinal FBitsetsParSemaineMoins1 = 0;
  TypeDuree FDureePlace;
  Integer FDureeSequenceEnMinutes = 0;
  Integer FDureePlaceEnMinutes = 0;
  Cardinal FPlacesParSemaineDeSeptJours = 0;
};

// Checks shared by the blocks: raise ERangeError with the index.
void VerifierJourGrille(Integer AJour);
void VerifierSemaine(Cardinal ASemaine);
