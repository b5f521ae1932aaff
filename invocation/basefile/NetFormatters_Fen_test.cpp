#include "invocation/basefile/NetFormatters_Fen.h"

#include "invocation/basefile/EnteteNetFichier.h"
#include "invocation/basefile/FichierBaseEssai_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

void Mot(std::vector<Byte>& AOctets, std::size_t APosition, Word AValeur)
{
  if (AOctets.size() < APosition + 2)
    AOctets.resize(APosition + 2);
  AOctets[APosition] = static_cast<Byte>(AValeur);
  AOctets[APosition + 1] = static_cast<Byte>(AValeur >> 8);
}

void NetVersion(std::vector<Byte>& AOctets, std::size_t APosition, const TypeVersion& AVersion)
{
  if (AOctets.size() < APosition + TypeNetVersion::Taille)
    AOctets.resize(APosition + TypeNetVersion::Taille);
  TypeNetVersion::DepuisVersion(AVersion).Encoder(AOctets.data() + APosition);
}

// The bytes of a file written by a database formatter of that class.
std::vector<Byte> FichierEcritPar(TClasseNetFormatter AClasse, const TypeVersion& AVersion)
{
  auto* support = Creer<TSupportEssai>();
  Intf<ISupportNetFormatter> garde(support);
  support->VersionEcriture = AVersion;
  support->Ajouter(u"SALLE", {1});
  EcrireBaseEssai(support, AClasse);
  return std::vector<Byte>(support->Flux.Memory(), support->Flux.Memory() + support->Flux.GetSize());
}

struct Reconnaissance
{
  Integer statut = 0;
  TClasseNetFormatter classe = nullptr;
  Byte codeProduit = 0;
  TypeVersion version;
  Int64 positionApres = -1;
};

Reconnaissance Reconnaitre(const std::vector<Byte>& AOctets, Int64 APosition = 0)
{
  TMemoryStream flux;
  flux.Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
  flux.SetPosition(APosition);
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
  Intf<IListeNetFormatterClass> liste(Creer<TListeNetFormatterClassFen>());
  Reconnaissance r;
  r.statut = liste->LireVersionFormatter(Intf<IFormatter>(f.get()), u".fen", r.codeProduit, r.version, r.classe);
  r.positionApres = flux.GetPosition();
  return r;
}

TEST(ListeNetFormatterClassFen, EveryListedClassIsChosenForItsFilesWithItsVersionAndProduct)
{
  const TypeVersion v{9, 1, 2, 3};
  std::vector<Byte> orvo10;
  Mot(orvo10, 0, 0xBDED);
  NetVersion(orvo10, 20, TypeVersion{{9, 1, 2, 3}, u"EDT"});
  orvo10.resize(20 + 276);
  std::vector<Byte> orvoAvant10;
  for (std::size_t i = 0; i < 7; ++i)
    Mot(orvoAvant10, 2 * i, std::vector<Word>{0xFFFF, 9, 1, 2, 3, 0, 7}[i]);
  std::vector<Byte> fichierDlm;
  Mot(fichierDlm, 0, 0xFF00);
  NetVersion(fichierDlm, 4, v);
  std::vector<Byte> agrege;
  Mot(agrege, 0, 0xFFF0);
  NetVersion(agrege, 4, v);
  agrege.resize(316);
  std::vector<Byte> dlmAncien;
  for (std::size_t i = 0; i < 5; ++i)
    Mot(dlmAncien, 2 * i, std::vector<Word>{9, 0, 2, 3, 0}[i]);
  std::vector<Byte> dalmire;
  for (std::size_t i = 0; i < 7; ++i)
    Mot(dalmire, 2 * i, std::vector<Word>{0xFFFF, 0, 9, 0, 2, 3, 0}[i]);

  struct Cas
  {
    std::vector<Byte> octets;
    TClasseNetFormatter classe;
    Byte codeProduit;
    TypeVersion version;
  };
  const std::vector<Cas> cas{
    {FichierEcritPar(&cNetFormatterFen22, v), &cNetFormatterFen22, 1, v},
    {orvo10, &cWinFormatterORVO10, 2, v},
    {orvoAvant10, &cWinFormatterORVOAvant10, 2, v},
    {FichierEcritPar(&cWinFormatterORVO14, v), &cWinFormatterORVO14, 2, v},
    {FichierEcritPar(&cWinFormatterORVO15, v), &cWinFormatterORVO15, 2, v},
    {FichierEcritPar(&cWinFormatterORVO16, v), &cWinFormatterORVO16, 2, v},
    {fichierDlm, &cDlmFormatterFichierDlm, 3, v},
    {agrege, &cDlmFormatterFichierDlmAgrege, 3, v},
    // The old-header test wants the second number 0.
    {dlmAncien, &cDlmFormatterFichierDlmAncien, 3, TypeVersion{9, 0, 2, 3}},
    {dalmire, &cDlmFormatterDalmireAncienMonoFichier, 3, TypeVersion{9, 0, 2, 3}},
    {FichierEcritPar(&cDlmFormatterDlmMonoFichier, v), &cDlmFormatterDlmMonoFichier, 3, v},
  };
  Intf<IListeNetFormatterClass> liste(Creer<TListeNetFormatterClassFen>());
  EXPECT_EQ(&cNetFormatterFen22, liste->GetFormatterClassCourant());
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(ChaineVersUtf8(c.classe->NomClasse));
    const Reconnaissance r = Reconnaitre(c.octets, 5);
    EXPECT_EQ(1, r.statut);
    EXPECT_EQ(c.classe, r.classe);
    EXPECT_EQ(c.codeProduit, r.codeProduit);
    EXPECT_EQ(c.version, r.version);
    EXPECT_EQ(5, r.positionApres);
  }
}

TEST(ListeNetFormatterClassFen, ClassesGiveTheirEncodingAndHeaderManagement)
{
  struct Cas
  {
    TClasseNetFormatter classe;
    Boolean ansi;
    Boolean enteteBase;
    Boolean litLesSections;
  };
  for (const Cas& c :
       {Cas{&cNetFormatterFen22, false, true, true}, Cas{&cWinFormatterORVO14, true, false, true},
        Cas{&cWinFormatterORVO15, true, true, true}, Cas{&cWinFormatterORVO16, false, true, true},
        Cas{&cWinFormatterORVO10, true, false, false}, Cas{&cDlmFormatterDlmMonoFichier, false, true, true},
        Cas{&cDlmFormatterFichierDlmAncien, true, false, false}})
  {
    SCOPED_TRACE(ChaineVersUtf8(c.classe->NomClasse));
    EXPECT_EQ(c.ansi ? TEncoding::Default() : TEncoding::UTF8(), c.classe->Encodage());
    EXPECT_EQ(c.enteteBase, c.classe->GestionEnteteNetBase);
    EXPECT_EQ(c.litLesSections, c.classe->LitLesSections);
    EXPECT_EQ(c.litLesSections, c.classe->HeriteDe(&cNetDatabaseFormatter));
  }
}

TEST(ListeNetFormatterClassFen, ShortOrUnknownFilesGetTheirStatuses)
{
  // 0 or 1 byte: offered with the word 0, which nobody accepts.
  EXPECT_EQ(cStatutFormatInconnu, Reconnaitre({}).statut);
  EXPECT_EQ(cStatutFormatInconnu, Reconnaitre({0x53}).statut);
  EXPECT_EQ(nullptr, Reconnaitre({0x53}).classe);
  EXPECT_EQ(cStatutFormatInconnu, Reconnaitre({0x34, 0x12, 0, 0}).statut);
  // Recognised but too short for its version.
  const Reconnaissance r = Reconnaitre({0x53, 0x16, 1, 1, 0, 0});
  EXPECT_EQ(&cNetFormatterFen22, r.classe);
  EXPECT_EQ(-1, r.statut);
  EXPECT_TRUE(r.version.Numeros.empty());
}

TEST(ListeNetFormatterClassFen, ReadsTheVersionOfAFileOnDisk)
{
  Intf<IListeNetFormatterClass> liste(Creer<TListeNetFormatterClassFen>());
  TClasseNetFormatter classe = &cWinFormatterORVO10;
  Byte code = 0;
  TypeVersion version{1};
  const std::filesystem::path chemin = std::filesystem::temp_directory_path() / "fmta_version_essai.fen";
  std::filesystem::remove(chemin);
  EXPECT_EQ(cStatutFichierInexistant,
            liste->LireVersionFichier(Utf8VersChaine(chemin.string()), classe, code, version));
  EXPECT_EQ(nullptr, classe);
  EXPECT_TRUE(version.Numeros.empty());

  const std::vector<Byte> octets = FichierEcritPar(&cWinFormatterORVO16, TypeVersion{16, 2});
  {
    std::ofstream f(chemin, std::ios::binary);
    f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  }
  EXPECT_EQ(1, liste->LireVersionFichier(Utf8VersChaine(chemin.string()), classe, code, version));
  EXPECT_EQ(&cWinFormatterORVO16, classe);
  EXPECT_EQ(2, code);
  EXPECT_EQ((TypeVersion{16, 2, 0, 0}), version);
  std::filesystem::remove(chemin);
}

TEST(NetFormatter, SectionNamesAreTranslatedByVersionAndProduct)
{
  struct Cas
  {
    TClasseNetFormatter classe;
    const char16_t* nom;
    TypeVersion version;
    const char16_t* attendu;
  };
  const std::vector<Cas> cas{
    {&cWinFormatterORVO15, u"PERIODE", {15}, u"PERIODECALENDRIER"},
    {&cWinFormatterORVO15, u"periode", {15, 9}, u"PERIODECALENDRIER"},
    {&cWinFormatterORVO16, u"PERIODE", {16}, u"PERIODE"},
    {&cWinFormatterORVO16, u"PRESIDENTCONSEIL", {19, 9}, u"PRESIDENTCONSEILORVOAVANTFENMOR"},
    {&cWinFormatterORVO16, u"PRESIDENTCONSEIL", {20}, u"PRESIDENTCONSEIL"},
    {&cWinFormatterORVO14, u"LETTRETYPE", {14}, u"LETTRETYPE"},
    {&cDlmFormatterDlmMonoFichier, u"ABSENCE", {11}, u"ABSENCEELEVE"},
    {&cDlmFormatterDlmMonoFichier, u"ABSENCE", {12}, u"ABSENCE"},
    {&cDlmFormatterDlmMonoFichier, u"LIEU", {11}, u"LIEUDlmAVANTFENMOR"},
    {&cDlmFormatterDlmMonoFichier, u"RELATIONDOSSIERINFOMEDICALE", {19}, u"RELATIONDOSSIERINFOMEDICALE"},
    {&cNetFormatterFen22, u"PERIODE", {1}, u"PERIODE"},
    {&cWinFormatterORVO10, u"PERIODE", {9}, u"PERIODE"},
    {&cWinFormatterORVO15, u"INCONNUE", {1}, u"INCONNUE"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(ChaineVersUtf8(c.nom));
    EXPECT_EQ(c.attendu, c.classe->TraduireNomNetDonnee(c.nom, c.version));
  }
}

TEST(NetFormatter, OldHeaderTestNeedsAllTenBytesAndKeepsThePosition)
{
  struct Cas
  {
    std::vector<Word> mots;
    Boolean passe;
  };
  for (const Cas& c : {Cas{{10, 0, 99, 99, 0}, true}, Cas{{11, 0, 0, 0, 0}, false}, Cas{{0, 1, 0, 0, 0}, false},
                       Cas{{0, 0, 100, 0, 0}, false}, Cas{{0, 0, 0, 100, 0}, false}, Cas{{0, 0, 0, 0, 1}, false},
                       Cas{{0, 0, 0, 0}, false}})
  {
    std::vector<Byte> octets;
    for (std::size_t i = 0; i < c.mots.size(); ++i)
      Mot(octets, 2 * i, c.mots[i]);
    TMemoryStream flux;
    flux.Write(octets.data(), static_cast<Int64>(octets.size()));
    flux.SetPosition(3);
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
    EXPECT_EQ(c.passe, TestAncienEnTete(*f, 0));
    EXPECT_EQ(3, flux.GetPosition());
  }
}

TEST(EnteteNetFichier, ShortStringLengthIsClampedToItsCapacity)
{
  TypeEnteteNetBase entete;
  entete.NombreNetDonnees = 2;
  entete.IdentifiantBase = u"{0E3AF5B6-1C2D-4E5F-8A9B-0C1D2E3F4A5B}";
  auto octets = entete.Encoder();
  octets[4] = 200;
  const TypeEnteteNetBase relue = TypeEnteteNetBase::Decoder(octets.data());
  EXPECT_EQ(2, relue.NombreNetDonnees);
  EXPECT_EQ(u"{0E3AF5B6-1C2D-4E5F-8A9B-0C1D2E3F4A5B}", relue.IdentifiantBase);

  const TypeNetVersion v = TypeNetVersion::DepuisVersion(TypeVersion{{22, 1}, u"X"});
  EXPECT_EQ((TypeVersion{{22, 1, 0, 0}, u"X"}), v.VersVersion());
  EXPECT_EQ(u"X", v.VersVersion().NomApplication);
}

} // namespace
