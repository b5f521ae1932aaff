// Dates kept per half-day (the closing days of the absenteeism survey):
// one sorted set of dates for the mornings, one for the afternoons.
#pragma once

#include "datamodel/parameters/TypesGrille.h"
#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/time/EnsembleDates.h"

#include <array>

class TArrayDemiJourOfTDateTime : public TObjetSerialisable
{
  XI_DECLARER_CLASSE_SERIALISABLE(TArrayDemiJourOfTDateTime, TObjetSerialisable)

  explicit TArrayDemiJourOfTDateTime(Boolean ALibererSurZero = false) : TObjetSerialisable(ALibererSurZero) {}

  void Ajouter(TypeDemiJournee ADemiJournee, TDateTime ADate) { Dates(ADemiJournee).Add(ADate); }
  void Enlever(TypeDemiJournee ADemiJournee, TDateTime ADate) { Dates(ADemiJournee).Remove(ADate); }
  Boolean Contient(TypeDemiJournee ADemiJournee, TDateTime ADate) const { return Dates(ADemiJournee).Contains(ADate); }
  void AjouterOuEnlever(TypeDemiJournee ADemiJournee, Boolean AAjouter, TDateTime ADate);
  void Assign(const TArrayDemiJourOfTDateTime& ASource) { FDates = ASource.FDates; }
  void SetDates(TypeDemiJournee ADemiJournee, const TypeEnsembleDateTime& ADates) { Dates(ADemiJournee) = ADates; }
  void Vider() { FDates = {}; }

  // A half-day outside the two raises ERangeError.
  const TypeEnsembleDateTime& Dates(TypeDemiJournee ADemiJournee) const;
  friend bool operator==(const TArrayDemiJourOfTDateTime& A, const TArrayDemiJourOfTDateTime& B)
  {
    return A.FDates == B.FDates;
  }

  // The mornings then the afternoons: a count, then each date ascending.
  void Serialiser(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Both sets change only once both were read.
  void Deserialiser(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
  TypeEnsembleDateTime& Dates(TypeDemiJournee ADemiJournee);

  std::array<TypeEnsembleDateTime, 2> FDates;
};
