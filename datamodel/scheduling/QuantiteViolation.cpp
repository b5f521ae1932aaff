#include "datamodel/scheduling/QuantiteViolation.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Flux.h"
#include "foundation/runtime/Format.h"

#include <algorithm>
#include <cstring>

XI_DECLARER_RS(RS_QuantiteViolationIncomplete, u"Quantité de violation incomplète : 21 octets attendus");
XI_DECLARER_RS(RS_JourViolationInvalide_D, u"Jour de violation invalide (%0:d)");

namespace {
std::size_t Jour(TypeJourViole AJour)
{
  if (AJour >= NombreJoursViolation)
    throw ERangeError(Format(RS_JourViolationInvalide_D, {static_cast<Integer>(AJour)}));
  return AJour;
}
} // namespace

TypeNbCoursDemiJours TypeQuantiteViolation::DemiJours(TypeJourViole AJour) const
{
  const std::size_t d = 3 * Jour(AJour);
  return {static_cast<ShortInt>(FOctets[d]), static_cast<ShortInt>(FOctets[d + 1]),
          static_cast<ShortInt>(FOctets[d + 2])};
}

void TypeQuantiteViolation::SetDemiJours(TypeJourViole AJour, const TypeNbCoursDemiJours& AValeur)
{
  const std::size_t d = 3 * Jour(AJour);
  FOctets[d] = static_cast<Byte>(AValeur.TotalMatin);
  FOctets[d + 1] = static_cast<Byte>(AValeur.TotalMidi);
  FOctets[d + 2] = static_cast<Byte>(AValeur.TotalSoir);
}

BitSet TypeQuantiteViolation::ServicesOqp() const
{
  BitSet services;
  for (int bit = 0; bit < 32; ++bit)
    if (FOctets[bit / 8] & (1u << (bit % 8)))
      services.Inclure(bit);
  return services;
}

void TypeQuantiteViolation::SetServicesOqp(const BitSet& AValeur)
{
  for (int octet = 0; octet < 4; ++octet)
    FOctets[octet] = 0;
  for (int bit = 0; bit < 32; ++bit)
    if (AValeur.Contient(bit))
      FOctets[bit / 8] |= static_cast<Byte>(1u << (bit % 8));
}

TypeNbCoursLimitesAuPlus TypeQuantiteViolation::LimitesAuPlus(TypeJourViole AJour) const
{
  const std::size_t d = 2 * Jour(AJour);
  return {static_cast<ShortInt>(FOctets[d]), static_cast<ShortInt>(FOctets[d + 1])};
}

void TypeQuantiteViolation::SetLimitesAuPlus(TypeJourViole AJour, const TypeNbCoursLimitesAuPlus& AValeur)
{
  const std::size_t d = 2 * Jour(AJour);
  FOctets[d] = static_cast<Byte>(AValeur.TotalAuPlusTot);
  FOctets[d + 1] = static_cast<Byte>(AValeur.TotalAuPlusTard);
}

void TypeQuantiteViolation::Serialiser(const Intf<IFormatterTypesSimples>& AFormatter) const
{
  AFormatter->EcrireOctets(FOctets, cTaille);
}

void TypeQuantiteViolation::Deserialiser(const Intf<IFormatterTypesSimples>& AFormatter)
{
  Byte lus[cTaille];
  if (AFormatter->LireOctets(lus, cTaille) != cTaille)
    throw EReadError(RS_QuantiteViolationIncomplete);
  std::copy(std::begin(lus), std::end(lus), std::begin(FOctets));
}

bool operator==(const TypeQuantiteViolation& A, const TypeQuantiteViolation& B)
{
  return std::equal(std::begin(A.FOctets), std::end(A.FOctets), std::begin(B.FOctets));
}

const TDescriptionRecord& DecrireRecord(const TypeQuantiteViolation*)
{
  static const TDescriptionRecord d{"TypeQuantiteViolation", {Champ(u"FOctets", &TypeQuantiteViolation::FOctets)}};
  return d;
}
