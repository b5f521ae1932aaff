#include "application/client/LanceurEmploiDuTemps.h"

#include "foundation/runtime/Format.h"
#include "selftest/correspondence/CorrespondanceAbstraite.h"
#include "selftest/ecoles/BaseEcole.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

void EcrireLigneLanceur(std::ostream& AFlux, const String& ATexte)
{
  AFlux << ChaineVersUtf8(ATexte) << "\n";
}

// The folder the base goes into: made when missing, a new temporary one
// when none is given. Empty when it cannot be made (said on AErreurs).
std::filesystem::path DossierLanceur(const std::string& ADossier, std::ostream& AErreurs)
{
  if (ADossier.empty())
  {
    std::string modele = (std::filesystem::temp_directory_path() / "emploi-du-temps-XXXXXX").string();
    if (!::mkdtemp(modele.data()))
    {
      EcrireLigneLanceur(AErreurs, RS_DossierTemporaireImpossible);
      return {};
    }
    return modele;
  }
  std::error_code erreur;
  std::filesystem::create_directories(ADossier, erreur);
  if (!erreur && !std::filesystem::is_directory(ADossier, erreur))
    erreur = std::make_error_code(std::errc::not_a_directory);
  if (erreur)
  {
    EcrireLigneLanceur(AErreurs,
                       Format(RS_DossierImpossible_S_S, {Utf8VersChaine(ADossier), Utf8VersChaine(erreur.message())}));
    return {};
  }
  return ADossier;
}

// A refused document keeps no half-made base file.
struct TBaseCreeeLanceur
{
  std::filesystem::path Fichier;
  bool Gardee = false;
  ~TBaseCreeeLanceur()
  {
    std::error_code e;
    if (!Gardee)
      std::filesystem::remove(Fichier, e);
  }
};

} // namespace

bool LireArgumentsEmploiDuTemps(const std::vector<std::string>& AArguments, const std::string& AEcoleParDefaut,
                                TypeArgumentsEmploiDuTemps& AResultat)
{
  AResultat = {{}, AEcoleParDefaut};
  bool ecoleDonnee = false;
  for (std::size_t i = 0; i < AArguments.size(); ++i)
  {
    const std::string& argument = AArguments[i];
    if (argument == "--ecole")
    {
      if (ecoleDonnee || i + 1 == AArguments.size() || AArguments[i + 1].empty())
        return false;
      AResultat.Ecole = AArguments[++i];
      ecoleDonnee = true;
    }
    else if (argument.empty() || argument[0] == '-' || !AResultat.Dossier.empty())
      return false;
    else
      AResultat.Dossier = argument;
  }
  return true;
}

int LancerEmploiDuTemps(const std::vector<std::string>& AArguments, const std::string& AEcoleParDefaut,
                        std::ostream& ASortie, std::ostream& AErreurs)
{
  TypeArgumentsEmploiDuTemps arguments;
  if (!LireArgumentsEmploiDuTemps(AArguments, AEcoleParDefaut, arguments))
  {
    EcrireLigneLanceur(AErreurs, RS_UsageEmploiDuTemps);
    return 2;
  }
  std::ifstream entree(arguments.Ecole, std::ios::binary);
  std::ostringstream document;
  if (entree)
    document << entree.rdbuf();
  if (!entree || document.str().empty())
  {
    EcrireLigneLanceur(AErreurs, Format(RS_DocumentIlisible_S, {Utf8VersChaine(arguments.Ecole)}));
    return 1;
  }
  const std::filesystem::path dossier = DossierLanceur(arguments.Dossier, AErreurs);
  if (dossier.empty())
    return 1;
  const std::filesystem::path fichier = dossier / (std::filesystem::path(arguments.Ecole).stem().string() + ".orvo");
  std::error_code erreur;
  if (std::filesystem::exists(fichier, erreur))
  {
    EcrireLigneLanceur(AErreurs, Format(RS_BaseExisteDeja_S, {Utf8VersChaine(fichier.string())}));
    return 1;
  }

  const String ecole = Utf8VersChaine(arguments.Ecole);
  TBaseCreeeLanceur creee{fichier};
  try
  {
    InitialiserBasesEcole();
    TBaseEcole base;
    const Cardinal placements = base.CreerDepuisXML(document.str(), Utf8VersChaine(fichier.string()));
    EcrireLigneLanceur(ASortie, Format(RS_EcoleChargee_S, {ecole}));
    EcrireLigneLanceur(ASortie, Format(RS_BaseEnregistree_S, {Utf8VersChaine(fichier.string())}));
    ASortie << BilanBaseEcole(base.Base());
    if (placements != 0)
      EcrireLigneLanceur(ASortie, Format(RS_PlacementsNonEcrits_D, {placements}));
    creee.Gardee = true;
    return 0;
  }
  catch (const EConteneurBase& e)
  {
    EcrireLigneLanceur(AErreurs, Format(RS_DocumentNonCharge_S_S,
                                        {ecole, Format(RS_EcoleDocumentRefuse_S_D_S, {e.FType, e.FNum, e.Message()})}));
  }
  catch (const Exception& e)
  {
    EcrireLigneLanceur(AErreurs, Format(RS_DocumentNonCharge_S_S, {ecole, e.Message()}));
  }
  catch (const std::exception& e)
  {
    EcrireLigneLanceur(AErreurs, Format(RS_DocumentNonCharge_S_S, {ecole, Utf8VersChaine(e.what())}));
  }
  return 1;
}
