// The schools kept in the repository are what their generators write.
#include "selftest/ecoles/GenerateurEcole.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string LireFichierEcoles(const char* ANom)
{
  std::ifstream entree(std::filesystem::path(XI_DOSSIER_ECOLES) / ANom, std::ios::binary);
  std::ostringstream texte;
  texte << entree.rdbuf();
  return texte.str();
}

} // namespace

TEST(EcolesFichiers, StoredSchoolsAreWhatTheGeneratorsWrite)
{
  const std::string stockee = LireFichierEcoles("EcoleTest.xml");
  ASSERT_FALSE(stockee.empty());
  EXPECT_EQ(stockee, GenererEcoleTestXML());
}
