#include "datamodel/parameters/DossierProgramme.h"

#include <filesystem>

String DossierProgramme()
{
  std::error_code erreur;
  const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", erreur);
  return Utf8VersChaine((programme.parent_path() / "").string());
}
