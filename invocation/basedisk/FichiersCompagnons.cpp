#include "invocation/basedisk/FichiersCompagnons.h"

#include "foundation/runtime/Chaine.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"
#include "invocation/basedisk/FluxFichierPartage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {
namespace fs = std::filesystem;

fs::path CheminDe(const String& ANom)
{
  return fs::path(ChaineVersUtf8(ANom));
}

String ChaineDe(const fs::path& AChemin)
{
  return Utf8VersChaine(AChemin.string());
}

String Rogner(const String& ATexte)
{
  String t = ATexte;
  SupprimerEspaces(t);
  return t;
}

Intf<IErreur> Erreur(const String& AMessage)
{
  return Intf<IErreur>(Creer<TErreur>(AMessage));
}

// Writes through a temporary file of the target's folder, flushed, then
// renamed over the target, the folder flushed last: until the rename the
// target keeps its former content, and a failure removes the temporary file.
template <class TRemplir>
void EcrireSurPlace(const fs::path& ACible, mode_t AMode, TRemplir&& ARemplir)
{
  const fs::path dossier = ACible.has_parent_path() ? ACible.parent_path() : fs::path(".");
  std::string modele = (dossier / ("." + ACible.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(modele.data());
  if (fd < 0)
    throw EInOutError(MessageSysteme(errno));
  auto echec = [&](int AErreur) {
    ::close(fd);
    ::unlink(modele.c_str());
    throw EInOutError(MessageSysteme(AErreur));
  };
  try
  {
    ARemplir(fd);
  }
  catch (...)
  {
    ::close(fd);
    ::unlink(modele.c_str());
    throw;
  }
  if (::fchmod(fd, AMode) != 0 || ::fsync(fd) != 0)
    echec(errno);
  if (::close(fd) != 0)
  {
    const int e = errno;
    ::unlink(modele.c_str());
    throw EInOutError(MessageSysteme(e));
  }
  if (::rename(modele.c_str(), ACible.c_str()) != 0)
  {
    const int e = errno;
    ::unlink(modele.c_str());
    throw EInOutError(MessageSysteme(e));
  }
  const int fdDossier = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fdDossier >= 0)
  {
    const int r = ::fsync(fdDossier);
    const int e = errno;
    ::close(fdDossier);
    if (r != 0)
      throw EInOutError(MessageSysteme(e));
  }
}

void EcrireTout(int AFd, const Byte* AOctets, std::size_t ANombre)
{
  while (ANombre > 0)
  {
    const ssize_t n = ::write(AFd, AOctets, ANombre);
    if (n < 0)
    {
      if (errno == EINTR)
        continue;
      throw EInOutError(MessageSysteme(errno));
    }
    AOctets += n;
    ANombre -= static_cast<std::size_t>(n);
  }
}

void CreerDossierParent(const fs::path& AChemin)
{
  if (!AChemin.has_parent_path())
    return;
  std::error_code ec;
  fs::create_directories(AChemin.parent_path(), ec);
  if (ec)
    throw EInOutError(Utf8VersChaine(ec.message()));
}

Boolean ExtensionDansListe(const String& AExtension, const std::vector<String>& AListe)
{
  for (const String& e : AListe)
    if (ComparerChaines(AExtension, e, ocIgnorerCasse) == 0)
      return true;
  return false;
}
} // namespace

const std::vector<String>& TFichiersCompagnons::ExtensionsNonAssociees()
{
  static const std::vector<String> extensions{u".sem", u".bak",  u".tmp", u".zip", u".sav",
                                              u".ivb", u".arch", u".cfg", u".sauv"};
  return extensions;
}

TypeSelectionCompagnons TFichiersCompagnons::SelectionParDefaut()
{
  return TypeSelectionCompagnons{ExtensionsNonAssociees(), true, true};
}

String TFichiersCompagnons::DossierBase(const String& ANomFichierBase)
{
  const fs::path chemin = CheminDe(ANomFichierBase);
  return ChaineDe(chemin.parent_path() / CheminDe(Rogner(ChaineDe(chemin.stem()))));
}

String TFichiersCompagnons::DossierUtilisateurs(const String& ANomFichierBase)
{
  return ChaineDe(CheminDe(DossierBase(ANomFichierBase)) / CheminDe(String(cDossierUtilisateurs)));
}

String TFichiersCompagnons::NomFichierUtilisateur(const String& ANomFichierBase, Cardinal ANumero1, Cardinal ANumero2,
                                                  Cardinal ANumero3, const String& AExtension)
{
  return Format(u"%s/%s/%.2x_%.8x_%.2x.%s",
                {DossierBase(ANomFichierBase), String(cDossierUtilisateurs), ANumero1, ANumero2, ANumero3, AExtension});
}

std::vector<String> TFichiersCompagnons::ListeFichiersAssocies(const String& ANomFichierBase,
                                                               const TypeSelectionCompagnons& ASelection,
                                                               const String& ANomFichierOuvert)
{
  std::vector<String> liste;
  liste.reserve(100);
  const fs::path base = CheminDe(ANomFichierBase);
  const fs::path dossier = base.has_parent_path() ? base.parent_path() : fs::path(".");
  std::error_code ec;
  if (ASelection.Exclusion || !ASelection.Extensions.empty())
  {
    const std::string nom = base.stem().string();
    for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec))
    {
      if (!it->is_regular_file(ec))
        continue;
      const fs::path& fichier = it->path();
      if (fichier.stem().string() != nom)
        continue;
      const Boolean dansListe = ExtensionDansListe(ChaineDe(fichier.extension()), ASelection.Extensions);
      if (ASelection.Exclusion == dansListe)
        continue;
      const String nomComplet = ChaineDe(fichier);
      if (!ANomFichierOuvert.empty() && MemeFichier(nomComplet, ANomFichierOuvert))
        continue;
      liste.push_back(nomComplet);
    }
  }
  if (ASelection.AvecDossierUtilisateurs)
  {
    ec.clear();
    for (fs::directory_iterator it(CheminDe(DossierUtilisateurs(ANomFichierBase)), ec), fin; !ec && it != fin;
         it.increment(ec))
      if (it->is_regular_file(ec))
        liste.push_back(ChaineDe(it->path()));
  }
  return liste;
}

String TFichiersCompagnons::NomCompagnonCible(const String& AFichier, const String& ASource, const String& ACible)
{
  const String prefixeSource = DossierBase(ASource);
  const String prefixeCible = DossierBase(ACible);
  if (AFichier.compare(0, prefixeSource.size(), prefixeSource) == 0)
    return prefixeCible + AFichier.substr(prefixeSource.size());
  // Not under the base's prefix: beside the target, under its own name.
  return ChaineDe(CheminDe(ACible).parent_path() / CheminDe(AFichier).filename());
}

Boolean TFichiersCompagnons::CopierFichiersAssocies(const String& ASource, const String& ACible,
                                                    const std::vector<String>& AListe, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  for (const String& fichier : AListe)
  {
    std::error_code ec;
    if (!fs::exists(CheminDe(fichier), ec))
      continue;
    const String cible = NomCompagnonCible(fichier, ASource, ACible);
    try
    {
      CopierFichier(fichier, cible);
    }
    catch (const Exception& e)
    {
      AErreur = Erreur(Format(RS_ErreurCopieFichier_S_S, {fichier, cible}) + u" " + e.Message());
      return false;
    }
  }
  return true;
}

Boolean TFichiersCompagnons::CopierFichierBase(const String& ASource, const String& ACible, TStream* AFluxOuvert,
                                               Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  try
  {
    if (MemeFichier(ASource, ACible))
      throw EInOutError(u"même fichier");
    CreerDossierParent(CheminDe(ACible));
    // Opened as a replacement in the write mode: another open for writing
    // refuses it, and the target keeps its content until Valider.
    TFluxFichierPartage cible(ACible, TypeModeOuvertureFichier::GOF_LectureEcriture, true, true);
    if (AFluxOuvert)
    {
      const Int64 position = AFluxOuvert->GetPosition();
      try
      {
        cible.CopyFrom(AFluxOuvert, 0);
      }
      catch (...)
      {
        AFluxOuvert->SetPosition(position);
        throw;
      }
      AFluxOuvert->SetPosition(position);
    }
    else
    {
      TFluxFichierPartage source(ASource, TypeModeOuvertureFichier::GOF_LectureSeule, false);
      if (source.GetSize() > 0)
        cible.CopyFrom(&source, 0);
    }
    cible.Valider();
  }
  catch (const Exception& e)
  {
    AErreur = Erreur(Format(RS_ErreurCopieFichier_S_S, {ASource, ACible}) + u" " + e.Message());
    return false;
  }
  return true;
}

Boolean TFichiersCompagnons::ZipperFichiersAssocies(TCompresseurZip* ACompresseur, const std::vector<String>& AListe)
{
  Boolean tous = true;
  for (const String& fichier : AListe)
    if (!ACompresseur->AjouterFichier(fichier, true))
      tous = false;
  return tous;
}

Boolean TFichiersCompagnons::SupprimerFichiers(const String& ANomFichierBase, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  std::error_code ec;
  const fs::path base = CheminDe(ANomFichierBase);
  if (fs::exists(base, ec) && !fs::remove(base, ec))
  {
    AErreur = Erreur(Format(RS_ErreurSuppressionFichier_S_S, {ANomFichierBase, Utf8VersChaine(ec.message())}));
    return false;
  }
  if (ec)
  {
    AErreur = Erreur(Format(RS_ErreurSuppressionFichier_S_S, {ANomFichierBase, Utf8VersChaine(ec.message())}));
    return false;
  }
  const TypeSelectionCompagnons utilisateurs{{}, false, true};
  for (const String& fichier : ListeFichiersAssocies(ANomFichierBase, utilisateurs))
    if (!fs::remove(CheminDe(fichier), ec) && ec && !AErreur)
      AErreur = Erreur(Format(RS_ErreurSuppressionFichier_S_S, {fichier, Utf8VersChaine(ec.message())}));
  return true;
}

Boolean TFichiersCompagnons::MemeFichier(const String& ANom1, const String& ANom2)
{
  const fs::path a = CheminDe(ANom1);
  const fs::path b = CheminDe(ANom2);
  std::error_code ec;
  if (fs::exists(a, ec) && fs::exists(b, ec))
    return fs::equivalent(a, b, ec);
  return fs::absolute(a, ec).lexically_normal() == fs::absolute(b, ec).lexically_normal();
}

void TFichiersCompagnons::CopierFichier(const String& ASource, const String& ACible)
{
  const fs::path source = CheminDe(ASource);
  const fs::path cible = CheminDe(ACible);
  const int fdSource = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (fdSource < 0)
    throw EInOutError(MessageSysteme(errno));
  struct stat etat;
  if (::fstat(fdSource, &etat) != 0)
  {
    const int e = errno;
    ::close(fdSource);
    throw EInOutError(MessageSysteme(e));
  }
  try
  {
    CreerDossierParent(cible);
    EcrireSurPlace(cible, etat.st_mode & 07777, [&](int AFd) {
      Byte tampon[65536];
      for (;;)
      {
        const ssize_t n = ::read(fdSource, tampon, sizeof tampon);
        if (n < 0)
        {
          if (errno == EINTR)
            continue;
          throw EInOutError(MessageSysteme(errno));
        }
        if (n == 0)
          break;
        EcrireTout(AFd, tampon, static_cast<std::size_t>(n));
      }
    });
  }
  catch (...)
  {
    ::close(fdSource);
    throw;
  }
  ::close(fdSource);
}

void TFichiersCompagnons::EcrireFichier(const String& ANomFichier, TStream* AContenu)
{
  const fs::path cible = CheminDe(ANomFichier);
  CreerDossierParent(cible);
  EcrireSurPlace(cible, 0644, [&](int AFd) {
    AContenu->SetPosition(0);
    Byte tampon[65536];
    for (;;)
    {
      const Int64 n = AContenu->Read(tampon, sizeof tampon);
      if (n <= 0)
        break;
      EcrireTout(AFd, tampon, static_cast<std::size_t>(n));
    }
  });
}

// --- User parameters ---

void TParametresUtilisateurFichier::Charger(IParametresUtilisateurNetBase* ABase, const String& ANomFichier,
                                            Intf<IErreur>& AErreur, const TypeAfficherProgression& AProgression)
{
  AErreur = nullptr;
  Possede<TMemoryStream> contenu = CreerPossede<TMemoryStream>();
  Intf<IErreur> erreurAcces;
  std::error_code ec;
  if (fs::exists(CheminDe(ANomFichier), ec))
  {
    try
    {
      contenu->LoadFromFile(ANomFichier);
    }
    catch (const Exception& e)
    {
      contenu->Clear();
      erreurAcces = Erreur(Format(RS_ErreurAccesParametresUtilisateur_S, {e.Message()}));
    }
  }
  contenu->SetPosition(0);
  Possede<TBinaryFormatter> formatter = CreerPossede<TBinaryFormatter>(TEncoding::UTF8(), true, contenu.get(), false);
  LireDepuisFormatter(ABase, formatter.get(), erreurAcces, AErreur, AProgression);
}

void TParametresUtilisateurFichier::LireDepuisFormatter(IParametresUtilisateurNetBase* ABase,
                                                        TBinaryFormatter* AFormatter,
                                                        const Intf<IErreur>& AErreurPrealable, Intf<IErreur>& AErreur,
                                                        const TypeAfficherProgression& AProgression)
{
  AErreur = AErreurPrealable;
  TStream* flux = AFormatter ? AFormatter->GetFlux() : nullptr;
  Boolean lus = false;
  if (!AErreur && flux && flux->Restant() > 0)
  {
    if (AProgression)
      AProgression(String(RS_ChargementParametresUtilisateur));
    try
    {
      ABase->LireParametresUtilisateur(AFormatter);
      lus = true;
    }
    catch (const Exception& e)
    {
      AErreur = Erreur(Format(RS_ErreurLectureParametresUtilisateur_S, {e.Message()}));
    }
  }
  if (!lus)
    ABase->InitialiserParametresUtilisateur();
  ABase->ApresLectureParametresUtilisateur();
}

Boolean TParametresUtilisateurFichier::Sauver(IParametresUtilisateurNetBase* ABase, const String& ANomFichier,
                                              Intf<IErreur>& AErreur, const TypeAfficherProgression& AProgression)
{
  AErreur = nullptr;
  if (AProgression)
    AProgression(String(RS_EnregistrementParametresUtilisateurs));
  try
  {
    Possede<TMemoryStream> contenu = CreerPossede<TMemoryStream>();
    {
      Possede<TBinaryFormatter> formatter = CreerPossede<TBinaryFormatter>(TEncoding::UTF8(), true, contenu.get(),
                                                                           false);
      ABase->EcrireParametresUtilisateur(formatter.get());
    }
    TFichiersCompagnons::EcrireFichier(ANomFichier, contenu.get());
  }
  catch (const Exception& e)
  {
    AErreur = Erreur(Format(RS_ErreurEcritureParametresUtilisateur_S, {e.Message()}));
    return false;
  }
  return true;
}

void TParametresUtilisateurFichier::EcrireDansStream(IParametresUtilisateurNetBase* ABase, TStream* AFlux,
                                                     Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  Possede<TMemoryStream> contenu = CreerPossede<TMemoryStream>();
  try
  {
    Possede<TBinaryFormatter> formatter = CreerPossede<TBinaryFormatter>(TEncoding::UTF8(), true, contenu.get(), false);
    ABase->EcrireParametresUtilisateur(formatter.get());
  }
  catch (const Exception& e)
  {
    Intf<IResultat> resultat;
    Erreur(e.Message())->AjouterAuResultatOuCreer(resultat, u"TNetBase.EcrireInfosUtilisateurDansStream");
    AErreur = resultat.Query<IErreur>();
    return;
  }
  contenu->SetPosition(0);
  AFlux->CopyFrom(contenu.get(), 0);
}
