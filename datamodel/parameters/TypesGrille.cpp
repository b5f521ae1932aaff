#include "datamodel/parameters/TypesGrille.h"

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

XI_DECLARER_RS(RS_ServiceDemiPensionIncorrect_D, u"Service de demi-pension incorrect (%d)");
XI_DECLARER_RS(RS_DemiJourneeInterClasseIncorrecte_D, u"Demi-journée d'interclasse incorrecte (%d)");

const TypeServiceDemiPension& TypeDemiPension::GetService(Integer AService) const
{
  if (AService < 0 || AService >= NombreServicesDemiPension)
    throw ERangeError(Format(RS_ServiceDemiPensionIncorrect_D, {AService}));
  return FServices[static_cast<std::size_t>(AService)];
}

namespace {
std::size_t IndiceInterClasse(TypeInterClasseDemiJournee AInterClasse)
{
  if (AInterClasse != icMatin && AInterClasse != icApresMidi)
    throw ERangeError(Format(RS_DemiJourneeInterClasseIncorrecte_D, {Integer(AInterClasse)}));
  return AInterClasse - 1u;
}
} // namespace

Boolean TypeInterClasse::GetActive(TypeInterClasseDemiJournee AInterClasse) const
{
  return FActive[IndiceInterClasse(AInterClasse)];
}

Byte TypeInterClasse::GetPlace(TypeInterClasseDemiJournee AInterClasse) const
{
  return FPlace[IndiceInterClasse(AInterClasse)];
}
