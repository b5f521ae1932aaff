#include "datamodel/parameters/ArrayDemiJourOfTDateTime.h"

#include "foundation/runtime/Format.h"

XI_DECLARER_RS(RS_DemiJourneeDatesIncorrecte_D, u"Demi-journée incorrecte (%d)");

namespace {
std::size_t RangDemiJourneeDates(TypeDemiJournee ADemiJournee)
{
  if (ADemiJournee != Matin && ADemiJournee != ApresMidi)
    throw ERangeError(Format(RS_DemiJourneeDatesIncorrecte_D, {Integer(ADemiJournee)}));
  return ADemiJournee;
}
} // namespace

const TypeEnsembleDateTime& TArrayDemiJourOfTDateTime::Dates(TypeDemiJournee ADemiJournee) const
{
  return FDates[RangDemiJourneeDates(ADemiJournee)];
}

TypeEnsembleDateTime& TArrayDemiJourOfTDateTime::Dates(TypeDemiJournee ADemiJournee)
{
  return FDates[RangDemiJourneeDates(ADemiJournee)];
}

void TArrayDemiJourOfTDateTime::AjouterOuEnlever(TypeDemiJournee ADemiJournee, Boolean AAjouter, TDateTime ADate)
{
  if (AAjouter)
    Ajouter(ADemiJournee, ADate);
  else
    Enlever(ADemiJournee, ADate);
}

void TArrayDemiJourOfTDateTime::Serialiser(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat)
{
  inherited::Serialiser(AFormatter, AFormat);
  for (const TypeEnsembleDateTime& dates : FDates)
  {
    AFormatter->EcrireInteger(dates.Count());
    for (TDateTime date : dates.GetItems())
      AFormatter->EcrireTDateTime(date);
  }
}

void TArrayDemiJourOfTDateTime::Deserialiser(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat)
{
  inherited::Deserialiser(AFormatter, AFormat);
  // A formatter that does not raise on errors answers -1: raised here too.
  std::array<TypeEnsembleDateTime, 2> lues;
  for (TypeEnsembleDateTime& dates : lues)
  {
    Integer nombre = 0;
    if (LireNombreElements(AFormatter, nombre, sizeof(TDateTime)) < 0)
      throw EReadError(RS_ErreurLectureFlux);
    for (Integer i = 0; i < nombre; ++i)
    {
      TDateTime date = 0;
      if (AFormatter->LireTDateTime(date) < 0)
        throw EReadError(RS_ErreurLectureFlux);
      dates.Add(date);
    }
  }
  FDates = lues;
}
