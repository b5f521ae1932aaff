// A folder of base files with their companions, made for one test and
// removed after it.
#pragma once

#include "foundation/runtime/Types.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class DossierBasesTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    FDossier = std::filesystem::temp_directory_path() /
               ("basedisk_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(FDossier);
    std::filesystem::create_directories(FDossier);
  }
  void TearDown() override
  {
    std::error_code ec;
    std::filesystem::permissions(FDossier, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(FDossier, ec);
  }

  String Chemin(const std::string& ARelatif) const { return Utf8VersChaine((FDossier / ARelatif).string()); }
  void Ecrire(const std::string& ARelatif, const std::string& AContenu) const
  {
    std::filesystem::create_directories((FDossier / ARelatif).parent_path());
    std::ofstream(FDossier / ARelatif, std::ios::binary) << AContenu;
  }
  std::string Lire(const std::string& ARelatif) const
  {
    std::ifstream f(FDossier / ARelatif, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  Boolean Existe(const std::string& ARelatif) const { return std::filesystem::exists(FDossier / ARelatif); }
  // The names relative to the folder, sorted.
  std::vector<std::string> Relatifs(const std::vector<String>& ANoms) const
  {
    std::vector<std::string> r;
    for (const String& n : ANoms)
      r.push_back(std::filesystem::path(ChaineVersUtf8(n)).lexically_relative(FDossier).generic_string());
    std::sort(r.begin(), r.end());
    return r;
  }
  // Every file under the folder, relative, sorted (temporary files show).
  std::vector<std::string> TousLesFichiers() const
  {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(FDossier))
      if (e.is_regular_file())
        r.push_back(e.path().lexically_relative(FDossier).generic_string());
    std::sort(r.begin(), r.end());
    return r;
  }

  // A base "Ecole.xb" with two companions, files that are not companions,
  // and two per-user files.
  void CreerEcole()
  {
    Ecrire("Ecole.xb", "base");
    Ecrire("Ecole.ini", "ini");
    Ecrire("Ecole.sem", "sem");
    Ecrire("Ecole.BAK", "bak");
    Ecrire("Ecole.notes", "notes");
    Ecrire("Autre.ini", "autre");
    Ecrire("Ecole/UTILISATEURS/01_00000002_03.util", "util");
    Ecrire("Ecole/UTILISATEURS/01_00000002_03.imp", "imp");
    std::filesystem::create_directories(FDossier / "Ecole/UTILISATEURS/sous");
  }

  std::filesystem::path FDossier;
};
