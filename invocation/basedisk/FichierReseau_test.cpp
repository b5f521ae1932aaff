#include "invocation/basedisk/FichierReseau.h"

#include "invocation/basedisk/NetBaseEssai_test.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using M = TypeModeOuvertureFichier;

void EcrireTexte(const String& ANom, const std::string& ATexte)
{
  std::ofstream(ChaineVersUtf8(ANom), std::ios::binary) << ATexte;
}

std::string LireTexte(const String& ANom)
{
  std::ifstream f(ChaineVersUtf8(ANom), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string ContenuFlux(TStream* AFlux)
{
  std::string s(static_cast<std::size_t>(AFlux->GetSize()), '\0');
  AFlux->SetPosition(0);
  AFlux->ReadBuffer(s.data(), static_cast<Int64>(s.size()));
  return s;
}

struct TypeCasPartage
{
  M Tenu;
  M Demande;
  bool Admis;
};

// Each open states what it does and what it refuses to the others; a
// second open is admitted only when neither refuses what the other does.
const TypeCasPartage cCasPartage[] = {
  {M::GOF_Aucun, M::GOF_LectureSeule, true},
  {M::GOF_Aucun, M::GOF_Aucun, true},
  {M::GOF_Aucun, M::GOF_LectureEcriture, false},
  {M::GOF_LectureEcriture, M::GOF_LectureSeule, true},
  {M::GOF_LectureEcriture, M::GOF_Aucun, false},
  {M::GOF_LectureEcriture, M::GOF_LectureEcriture, false},
  {M::GOF_LectureEcriture, M::GOF_LectureSeuleExclusive, false},
  {M::GOF_LectureSeule, M::GOF_LectureEcriture, true},
  {M::GOF_LectureSeule, M::GOF_LectureEcritureExclusive, false},
  {M::GOF_LectureEcritureExclusive, M::GOF_LectureSeule, false},
  {M::GOF_LectureSeuleExclusive, M::GOF_LectureSeule, true},
};

TEST(FichierReseau, SharingModesAdmitOrRefuseASecondOpen)
{
  TDossierEssai dossier;
  const String nom = dossier.Nom("partage.fen");
  EcrireTexte(nom, "contenu");
  for (const TypeCasPartage& cas : cCasPartage)
  {
    TFichierReseau tenu(nom, false, false, false, cas.Tenu);
    bool admis = true;
    try
    {
      TFichierReseau demande(nom, false, false, false, cas.Demande);
    }
    catch (const EFOpenError& e)
    {
      admis = false;
      EXPECT_NE(e.Message().find(u"utilisé par un autre processus"), String::npos);
    }
    EXPECT_EQ(admis, cas.Admis) << static_cast<int>(cas.Tenu) << " puis " << static_cast<int>(cas.Demande);
  }
  // Once the holder is gone, the file is free again.
  TFichierReseau seul(nom, false, false, false, M::GOF_LectureEcritureExclusive);
  EXPECT_EQ(ContenuFlux(seul.Flux()), "contenu");
}

TEST(FichierReseau, AMissingFileIsCreatedOnlyWhenAsked)
{
  TDossierEssai dossier;
  const String nom = dossier.Nom("absent.fen");
  try
  {
    TFichierReseau f(nom, false, false, false, M::GOF_LectureEcriture);
    FAIL() << "échec attendu";
  }
  catch (const EFCreateError& e)
  {
    EXPECT_EQ(e.Message(), u"Impossible de créer le fichier " + nom);
  }
  EXPECT_EQ(dossier.NombreFichiers(), 0u);

  TFichierReseau cree(nom, false, false, true, M::GOF_LectureEcriture);
  EXPECT_TRUE(cree.FichierAccessible());
  EXPECT_EQ(cree.Flux()->GetSize(), 0);
  EXPECT_EQ(dossier.NombreFichiers(), 1u);
}

TEST(FichierReseau, AReplacedFileKeepsItsContentUntilTheNewOneIsOnDisk)
{
  TDossierEssai dossier;
  const String nom = dossier.Nom("base.fen");
  EcrireTexte(nom, "ancien contenu");
  {
    TFichierReseau abandonne(nom, false, true, false, M::GOF_LectureEcriture);
    EXPECT_EQ(abandonne.Flux()->GetSize(), 0);
    abandonne.Flux()->WriteBuffer("jamais", 6);
  }
  EXPECT_EQ(LireTexte(nom), "ancien contenu");
  EXPECT_EQ(dossier.NombreFichiers(), 1u);

  TFichierReseau remplacant(nom, false, true, false, M::GOF_LectureEcriture);
  remplacant.Flux()->WriteBuffer("nouveau", 7);
  EXPECT_EQ(LireTexte(nom), "ancien contenu");
  remplacant.Synchroniser();
  EXPECT_EQ(LireTexte(nom), "nouveau");
  EXPECT_EQ(dossier.NombreFichiers(), 1u);
  // The locks moved with the content: the name is still held.
  EXPECT_THROW(TFichierReseau(nom, false, false, false, M::GOF_LectureEcriture), EFOpenError);
}

TEST(FichierReseau, ReplacingAFileHeldForWritingLeavesItInPlace)
{
  TDossierEssai dossier;
  const String nom = dossier.Nom("base.fen");
  EcrireTexte(nom, "tenu");
  TFichierReseau tenu(nom, false, false, false, M::GOF_LectureEcriture);
  EXPECT_THROW(TFichierReseau(nom, true, true, true, M::GOF_LectureEcriture), EFOpenError);
  EXPECT_EQ(LireTexte(nom), "tenu");
  EXPECT_EQ(dossier.NombreFichiers(), 1u);
}

TEST(FichierReseau, WholeContentReplacedWhileAReaderKeepsTheOld)
{
  TDossierEssai dossier;
  const String nom = dossier.Nom("base.fen");
  EcrireTexte(nom, "version 1");
  TFichierReseau ecrivain(nom, false, false, false, M::GOF_LectureEcriture);
  TFichierReseau lecteur(nom, false, false, false, M::GOF_LectureSeule);
  const std::string nouveau = "version 2, plus longue";
  ecrivain.FluxFichier()->RemplacerContenu(nouveau.data(), static_cast<Int64>(nouveau.size()));
  EXPECT_EQ(ContenuFlux(lecteur.Flux()), "version 1");
  EXPECT_EQ(ContenuFlux(ecrivain.Flux()), nouveau);
  EXPECT_EQ(LireTexte(nom), nouveau);
  EXPECT_EQ(dossier.NombreFichiers(), 1u);
}

TEST(FichierReseau, ACopyHoldsTheSourceStreamWhole)
{
  TDossierEssai dossier;
  auto* vide = Creer<TMemoryStream>();
  TFichierReseau sourceVide(vide, true);
  TFichierReseau copieVide(&sourceVide, false, true, true, M::GOF_LectureEcriture, dossier.Nom("vide.fen"));
  EXPECT_EQ(LireTexte(dossier.Nom("vide.fen")), "");

  auto* plein = Creer<TMemoryStream>();
  plein->WriteBuffer("octets de la base", 17);
  TFichierReseau source(plein, true);
  EcrireTexte(dossier.Nom("copie.fen"), "à remplacer");
  {
    TFichierReseau copie(&source, false, true, true, M::GOF_LectureEcriture, dossier.Nom("copie.fen"));
    EXPECT_EQ(ContenuFlux(copie.Flux()), "octets de la base");
  }
  EXPECT_EQ(LireTexte(dossier.Nom("copie.fen")), "octets de la base");
  EXPECT_EQ(dossier.NombreFichiers(), 2u);
}

} // namespace
