// The absenteeism survey: the absence threshold counted, the school's
// closing half-days and the number of open half-days.
#pragma once

#include "datamodel/parameters/ArrayDemiJourOfTDateTime.h"
#include "datamodel/parameters/DescriptionParametres.h"

class TParametresDEP : public TParametresDecrits<TParametresDEP>
{
  XI_DECLARER_CLASSE(TParametresDEP, TParametresDecrits<TParametresDEP>)

  enum : Cardinal
  {
    iSeuilDEP = 1,
    iJoursFermeture = 2,
    iNbDemiJourneesOuvrees = 3
  };

  // Two hours, in days.
  static constexpr Double cSeuilDEPParDefaut = 2.0 / 24;

  TParametresDEP();
  ~TParametresDEP() override;

  static const TDescriptionParametres<TParametresDEP>& Description();

  void InitialiserParDefaut() override;
  // A half-day this program does not know is ignored, as an unknown change
  // is.
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresDEP& AAutre) const;

  // Compared exactly.
  void ModifierSeuilDEP(Double AValeur);
  void ModifierNbDemiJourneesOuvrees(Integer AValeur);
  // Recorded even when the date is already there (or already absent):
  // tags "DJ" (the half-day), "JO" (the date), "OA" (added).
  void ModifierJourFermeture(TypeDemiJournee ADemiJournee, TDateTime AJour, Boolean AOnAjoute);
  // Both sets copied, without recording (the stored form).
  void SetJoursFermeture(const TArrayDemiJourOfTDateTime& AValeur) { FJoursFermeture->Assign(AValeur); }

  Double GetSeuilDEP() const { return FSeuilDEP; }
  const TArrayDemiJourOfTDateTime& JoursFermeture() const { return *FJoursFermeture; }
  Integer NbDemiJourneesOuvrees() const { return FNbDemiJourneesOuvrees; }

private:
  Double FSeuilDEP = cSeuilDEPParDefaut;
  TArrayDemiJourOfTDateTime* FJoursFermeture;
  Integer FNbDemiJourneesOuvrees = 0;
};
