// How the optimisation should arrange a resource's days, with the label of
// each choice.
#pragma once

#include "datamodel/values/DescriptionsEnumerations.h"
#include "foundation/runtime/Types.h"

#include <utility>
#include <vector>

enum TypePrefAmenagementOptim : Byte
{
  paoAucune,
  paoMatin,
  paoAprem,
  paoRepartir,
  paoCondenser
};
XI_DECRIRE_ENUMERATION(TypePrefAmenagementOptim, u"paoAucune", u"paoMatin", u"paoAprem", u"paoRepartir",
                       u"paoCondenser")

// Each label with the value it stands for.
using TListeLibellesPrefsOptim = std::vector<std::pair<String, TypePrefAmenagementOptim>>;

class TMethodesPrefsOptim
{
public:
  // Empty for a value out of range.
  static String Libelle(TypePrefAmenagementOptim APreference);
  // The list emptied, then the five labels in value order.
  static void GetListeLibelles(TListeLibellesPrefsOptim& AListe);
};
