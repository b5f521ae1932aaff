#include "datamodel/scheduling/PrefOptimAmenagement.h"

namespace {
// Constants of the unit, not translated.
constexpr const char16_t* cLibelles[] = {u"Aucune", u"Finir tôt", u"Commencer tard", u"Equilibrer les journées",
                                         u"Regrouper les journées"};
constexpr std::size_t cNombre = sizeof(cLibelles) / sizeof(cLibelles[0]);
} // namespace

String TMethodesPrefsOptim::Libelle(TypePrefAmenagementOptim APreference)
{
  const auto i = static_cast<std::size_t>(APreference);
  return i < cNombre ? String(cLibelles[i]) : String();
}

void TMethodesPrefsOptim::GetListeLibelles(TListeLibellesPrefsOptim& AListe)
{
  AListe.clear();
  for (std::size_t i = 0; i < cNombre; ++i)
    AListe.emplace_back(cLibelles[i], static_cast<TypePrefAmenagementOptim>(i));
}
