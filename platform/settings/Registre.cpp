#include "platform/settings/Registre.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>

namespace {
namespace fs = std::filesystem;

constexpr char FichierMachine[] = "registre-machine.conf";
constexpr char FichierUtilisateur[] = "registre-utilisateur.conf";

using TypeCles = std::map<std::string, std::string>;
using TypeRegistre = std::map<std::string, TypeCles>;

// Backslashes, line ends, brackets and '=' are escaped, so that any path,
// key or value reads back as written.
std::string Echapper(const std::string& ATexte)
{
  std::string resultat;
  for (char c : ATexte)
    switch (c)
    {
    case '\\':
      resultat += "\\\\";
      break;
    case '\n':
      resultat += "\\n";
      break;
    case '\r':
      resultat += "\\r";
      break;
    case '=':
      resultat += "\\e";
      break;
    case '[':
      resultat += "\\o";
      break;
    case ']':
      resultat += "\\c";
      break;
    default:
      resultat += c;
    }
  return resultat;
}

std::string Restaurer(const std::string& ATexte)
{
  std::string resultat;
  for (std::size_t i = 0; i < ATexte.size(); ++i)
  {
    if (ATexte[i] != '\\' || i + 1 == ATexte.size())
    {
      resultat += ATexte[i];
      continue;
    }
    switch (ATexte[++i])
    {
    case 'n':
      resultat += '\n';
      break;
    case 'r':
      resultat += '\r';
      break;
    case 'e':
      resultat += '=';
      break;
    case 'o':
      resultat += '[';
      break;
    case 'c':
      resultat += ']';
      break;
    default:
      resultat += ATexte[i];
    }
  }
  return resultat;
}

// False when the file exists but cannot be read.
bool Charger(const fs::path& AFichier, TypeRegistre& ARegistre)
{
  std::error_code erreur;
  if (!fs::exists(AFichier, erreur))
    return true;
  std::ifstream entree(AFichier, std::ios::binary);
  if (!entree)
    return false;
  std::string ligne;
  TypeCles* cles = nullptr;
  while (std::getline(entree, ligne))
  {
    if (ligne.size() >= 2 && ligne.front() == '[' && ligne.back() == ']')
      cles = &ARegistre[Restaurer(ligne.substr(1, ligne.size() - 2))];
    else if (const std::size_t egal = ligne.find('='); cles && egal != std::string::npos)
      (*cles)[Restaurer(ligne.substr(0, egal))] = Restaurer(ligne.substr(egal + 1));
  }
  return !entree.bad();
}

bool Enregistrer(const fs::path& AFichier, const TypeRegistre& ARegistre)
{
  std::ostringstream texte;
  for (const auto& [chemin, cles] : ARegistre)
  {
    texte << '[' << Echapper(chemin) << "]\n";
    for (const auto& [cle, valeur] : cles)
      texte << Echapper(cle) << '=' << Echapper(valeur) << '\n';
  }
  const fs::path temporaire = AFichier.string() + ".tmp";
  {
    std::ofstream sortie(temporaire, std::ios::binary | std::ios::trunc);
    if (!sortie)
      return false;
    sortie << texte.str();
    sortie.flush();
    if (!sortie)
      return false;
  }
  std::error_code erreur;
  fs::permissions(temporaire, fs::perms::owner_read | fs::perms::owner_write, erreur);
  fs::rename(temporaire, AFichier, erreur);
  if (erreur)
  {
    fs::remove(temporaire, erreur);
    return false;
  }
  return true;
}

String Entre(const String& ATexte)
{
  return u"\"" + ATexte + u"\"";
}
} // namespace

String TRegistre::DossierReglages()
{
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  fs::path base;
  if (xdg && *xdg && fs::path(xdg).is_absolute())
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = fs::path(home) / ".config";
  else
    base = fs::temp_directory_path();
  return Utf8VersChaine((base / "EmploiDuTemps").string());
}

TRegistre::TRegistre() : FDossier(DossierReglages())
{
}

TRegistre::TRegistre(const String& ADossier) : FDossier(ADossier)
{
}

void TRegistre::EcrireClef(const String& APath, const String& AKey, const String& AValue)
{
  Ecrire(FichierMachine, APath, AKey, AValue);
}

void TRegistre::EcrireUserClef(const String& APath, const String& AKey, const String& AValue)
{
  Ecrire(FichierUtilisateur, APath, AKey, AValue);
}

String TRegistre::LireClef(const String& APath, const String& AKey)
{
  return Lire(FichierMachine, APath, AKey);
}

String TRegistre::LireUserClef(const String& APath, const String& AKey)
{
  return Lire(FichierUtilisateur, APath, AKey);
}

void TRegistre::Ecrire(const char* AFichier, const String& APath, const String& AKey, const String& AValue)
{
  FWasError = false;
  FErrorMessage.clear();
  const fs::path dossier(ChaineVersUtf8(FDossier));
  const fs::path fichier = dossier / AFichier;
  std::error_code erreur;
  fs::create_directories(dossier, erreur);
  TypeRegistre registre;
  if (erreur || !Charger(fichier, registre))
  {
    FWasError = true;
    FErrorMessage = u"CreateKey failed for path " + Entre(APath);
    return;
  }
  registre[ChaineVersUtf8(APath)][ChaineVersUtf8(AKey)] = ChaineVersUtf8(AValue);
  if (!Enregistrer(fichier, registre))
  {
    FWasError = true;
    FErrorMessage = u"RegSetValueEx failed for path " + Entre(APath) + u" key " + Entre(AKey);
  }
}

String TRegistre::Lire(const char* AFichier, const String& APath, const String& AKey)
{
  FWasError = false;
  FErrorMessage.clear();
  TypeRegistre registre;
  const fs::path fichier = fs::path(ChaineVersUtf8(FDossier)) / AFichier;
  const bool lu = Charger(fichier, registre);
  const auto chemin = registre.find(ChaineVersUtf8(APath));
  if (!lu || chemin == registre.end())
  {
    FWasError = true;
    FErrorMessage = u"OpenKey failed for path " + Entre(APath);
    return {};
  }
  const auto cle = chemin->second.find(ChaineVersUtf8(AKey));
  if (cle == chemin->second.end())
  {
    FWasError = true;
    FErrorMessage = u"Key " + Entre(AKey) + u" not found in path " + Entre(APath);
    return {};
  }
  return Utf8VersChaine(cle->second);
}
