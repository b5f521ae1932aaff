// How students' absences and lateness are managed: how half-days are
// counted, the letters and texts sent for an unknown reason, the default
// lateness, what teachers and internships allow, the automatic summons,
// and the thresholds at which the family and the authority are alerted.
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"

// The letter and text templates used when the reason is unknown.
struct TypeLettresEtSMSTypesMotifInconnu
{
  Cardinal LettreTypeAbsenceDeMotifInconnu = 0; // "LTA"
  Cardinal LettreTypeRetardDeMotifInconnu = 0;  // "LTR"
  Cardinal SMSTypeAbsenceDeMotifInconnu = 0;    // "STA"
  Cardinal SMSTypeRetardDeMotifInconnu = 0;     // "STR"

  friend bool operator==(const TypeLettresEtSMSTypesMotifInconnu&, const TypeLettresEtSMSTypesMotifInconnu&) = default;
};

class TParametresAbsenceEleve : public TParametresDecrits<TParametresAbsenceEleve>
{
  XI_DECLARER_CLASSE(TParametresAbsenceEleve, TParametresDecrits<TParametresAbsenceEleve>)

  enum : Cardinal
  {
    iDemiJourneeBruteBulletin = 0,
    iReglementAbsenceAuto = 1,
    iLettresEtSMSTypesMotifInconnu = 2,
    iPriseEnCompteCoursCalculDansDJ = 3,
    iSaisieAbsOuverteAutorisee = 4,
    iDureeRetardDefaut = 5,
    iAutorisationProfASupprimerAbsenceVS = 6,
    iSaisieAbsDElevesEnStageAutorise = 7,
    iPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = 8,
    iConvocationAutomatiqueSurAbsence = 9,
    iConvocationDossierVieScolaire = 10,
    iMesureAbsenteismeSelonNonJustifie = 11,
    iSeuilDJAlerteFamille = 12,
    iSeuilDJAlerteAcademie = 13
  };

  TParametresAbsenceEleve() = default;

  static const TDescriptionParametres<TParametresAbsenceEleve>& Description();

  void InitialiserParDefaut() override;
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresAbsenceEleve& AAutre) const;

  void ModifierDemiJourneeBruteBulletin(Boolean AValeur);
  void ModifierReglementAbsenceAuto(Boolean AValeur);
  // Records the tags of the numbers that differ.
  void ModifierLettresEtSMSTypesMotifInconnu(const TypeLettresEtSMSTypesMotifInconnu& AValeur);
  void ModifierPriseEnCompteCoursCalculDansDJ(Boolean AValeur);
  void ModifierSaisieAbsOuverteAutorisee(Boolean AValeur);
  // In minutes.
  void ModifierDureeRetardDefaut(Cardinal AValeur);
  void ModifierAutorisationProfASupprimerAbsenceVS(Boolean AValeur);
  void ModifierSaisieAbsDElevesEnStageAutorise(Boolean AValeur);
  void ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(Boolean AValeur);
  void ModifierConvocationAutomatiqueSurAbsence(Boolean AValeur);
  void ModifierConvocationDossierVieScolaire(Boolean AValeur);
  void ModifierMesureAbsenteismeSelonNonJustifie(Boolean AValeur);
  // In half-days.
  void ModifierSeuilDJAlerteFamille(Integer AValeur);
  void ModifierSeuilDJAlerteAcademie(Integer AValeur);

  Boolean DemiJourneeBruteBulletin() const { return FDemiJourneeBruteBulletin; }
  Boolean ReglementAbsenceAuto() const { return FReglementAbsenceAuto; }
  const TypeLettresEtSMSTypesMotifInconnu& LettresEtSMSTypesMotifInconnu() const
  {
    return FLettresEtSMSTypesMotifInconnu;
  }
  Boolean PriseEnCompteCoursCalculDansDJ() const { return FPriseEnCompteCoursCalculDansDJ; }
  Boolean SaisieAbsOuverteAutorisee() const { return FSaisieAbsOuverteAutorisee; }
  Cardinal DureeRetardDefaut() const { return FDureeRetardDefaut; }
  Boolean AutorisationProfASupprimerAbsenceVS() const { return FAutorisationProfASupprimerAbsenceVS; }
  Boolean SaisieAbsDElevesEnStageAutorise() const { return FSaisieAbsDElevesEnStageAutorise; }
  Boolean PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ() const
  {
    return FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ;
  }
  Boolean ConvocationAutomatiqueSurAbsence() const { return FConvocationAutomatiqueSurAbsence; }
  Boolean ConvocationDossierVieScolaire() const { return FConvocationDossierVieScolaire; }
  Boolean MesureAbsenteismeSelonNonJustifie() const { return FMesureAbsenteismeSelonNonJustifie; }
  Integer SeuilDJAlerteFamille() const { return FSeuilDJAlerteFamille; }
  Integer SeuilDJAlerteAcademie() const { return FSeuilDJAlerteAcademie; }
  // The internship setting counts only under the program's option that
  // takes internship half-days out of the absence count.
  Boolean PriseEnCompteAbsStageEffective() const;

private:
  Boolean FDemiJourneeBruteBulletin = true;
  Boolean FReglementAbsenceAuto = false;
  TypeLettresEtSMSTypesMotifInconnu FLettresEtSMSTypesMotifInconnu;
  Boolean FPriseEnCompteCoursCalculDansDJ = false;
  Boolean FSaisieAbsOuverteAutorisee = false;
  Cardinal FDureeRetardDefaut = 5;
  Boolean FAutorisationProfASupprimerAbsenceVS = false;
  Boolean FSaisieAbsDElevesEnStageAutorise = false;
  Boolean FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = false;
  Boolean FConvocationAutomatiqueSurAbsence = false;
  Boolean FConvocationDossierVieScolaire = true;
  Boolean FMesureAbsenteismeSelonNonJustifie = true;
  Integer FSeuilDJAlerteFamille = 3;
  Integer FSeuilDJAlerteAcademie = 13;
};
