// A resource's week by kind of availability: for each kind (wishes, soft and
// hard unavailabilities, first and second priorities), the set of places
// where it applies.
#pragma once

#include "datamodel/values/DescriptionsEnumerations.h"
#include "foundation/containers/Ensembles.h"
#include "foundation/containers/Mappings.h"
#include "foundation/runtime/Types.h"

enum TypeGenreDisponibilite : Byte
{
  GD_Voeu,
  GD_IndisponibiliteSouple,
  GD_IndisponibiliteDure,
  GD_Priorite1,
  GD_Priorite2
};
XI_DECRIRE_ENUMERATION(TypeGenreDisponibilite, u"GD_Voeu", u"GD_IndisponibiliteSouple", u"GD_IndisponibiliteDure",
                       u"GD_Priorite1", u"GD_Priorite2")

using TypeMappingGenreDisponibiliteEnsembleCardinal = TypeMapping<TypeGenreDisponibilite, TypeEnsembleCardinal>;
