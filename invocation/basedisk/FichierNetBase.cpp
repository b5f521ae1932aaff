#include "invocation/basedisk/FichierNetBase.h"

#include "foundation/runtime/Format.h"
#include "invocation/basedisk/FluxTamponne.h"
#include "invocation/basedisk/NetBase.h"
#include "invocation/basefile/NetDatabaseFormatter.h"
#include "invocation/basefile/NetXi.h"

#include <algorithm>
#include <filesystem>

namespace {

// The buffers between the sections and the disk file.
constexpr Integer cTailleTamponEcriture = 1 << 20;
constexpr Integer cTailleTamponLecture = 1 << 20;

std::filesystem::path Chemin(const String& ANom)
{
  return std::filesystem::path(ChaineVersUtf8(ANom));
}

template <class E>
[[noreturn]] void Lever(const String& AMessage, const Intf<IErreur>& AErreur = nullptr)
{
  Intf<IErreur> erreur = AErreur;
  if (!erreur)
    erreur = Intf<IErreur>(Creer<TErreur>(AMessage));
  else if (!AMessage.empty())
    AjouterErreurAuResultat(Intf<IResultat>(Creer<TErreur>(AMessage)), erreur, AMessage);
  throw E(Intf<IResultat>(erreur));
}

// The result an exception carries, or a new error with its message.
Intf<IResultat> ResultatDe(const Exception& AException)
{
  if (const auto* net = dynamic_cast<const EExceptionNet*>(&AException))
    if (Intf<IResultat> r = const_cast<EExceptionNet*>(net)->GetResultat())
      return r;
  return Intf<IResultat>(Creer<TErreur>(AException.Message()));
}

} // namespace

TFichierNetBase::TFichierNetBase(TNetBase* ABase, String AExtension)
  : TObjetInterfacable(false), FBase(ABase), FExtension(std::move(AExtension))
{
}

TFichierNetBase::~TFichierNetBase() = default;

Boolean TFichierNetBase::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<ISupportNetFormatter>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

// --- Name ---

void TFichierNetBase::SetExtension(const String& AExtension)
{
  FExtension = AExtension;
  if (!FNomFichier.empty())
    FNomFichier = Utf8VersChaine(Chemin(FNomFichier).replace_extension(Chemin(FExtension)).string());
}

void TFichierNetBase::SetNomFichier(const String& ANom, Boolean APrendreExtension, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  if (ANom.empty())
    return;
  const String extension = ExtensionFichier(ANom);
  if (APrendreExtension && !extension.empty())
    FExtension = extension;
  FNomFichier = Utf8VersChaine(Chemin(ANom).replace_extension(Chemin(FExtension)).string());
}

Boolean TFichierNetBase::Existe() const
{
  std::error_code e;
  return !FNomFichier.empty() && std::filesystem::exists(Chemin(FNomFichier), e);
}

Boolean TFichierNetBase::Supprimer()
{
  if (!Existe())
    return true;
  std::error_code e;
  std::filesystem::remove(Chemin(FNomFichier), e);
  return !Existe();
}

// --- The open file ---

Boolean TFichierNetBase::HandleValide() const
{
  return FFichierOuvert && FFichierOuvert->FichierAccessible();
}

void TFichierNetBase::SetFichierOuvert(Possede<TFichierReseau> AFichier)
{
  FFichierOuvert = std::move(AFichier);
}

void TFichierNetBase::CreerFichier(TypeModeOuvertureFichier AMode, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  FFichierOuvert.reset();
  try
  {
    FFichierOuvert = CreerPossede<TFichierReseau>(FNomFichier, false, false, true, AMode);
  }
  catch (const Exception& e)
  {
    AErreur = Intf<IErreur>(Creer<TErreur>(Format(RS_ImpossibleCreerFichier_S, {FNomFichier})));
    AjouterErreurAuResultat(Intf<IResultat>(Creer<TErreur>(e.Message())), AErreur, String());
  }
}

void TFichierNetBase::Ouvrir(TypeModeOuvertureFichier AMode, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  if (FFichierOuvert)
    return;
  if (!Existe())
  {
    AErreur = Intf<IErreur>(Creer<TErreur>(Format(RS_FichierNExistePas_S, {FNomFichier})));
    return;
  }
  try
  {
    FFichierOuvert = CreerPossede<TFichierReseau>(FNomFichier, false, false, false, AMode);
    // Held for writing, the file is ours to tidy.
    if (ModeAvecEcriture(AMode))
      TFluxFichierPartage::SupprimerTemporairesAbandonnes(FNomFichier);
  }
  catch (const Exception& e)
  {
    AErreur = Intf<IErreur>(Creer<TErreur>(Format(RS_ImpossibleOuvrirFichier_S, {FNomFichier})));
    AjouterErreurAuResultat(Intf<IResultat>(Creer<TErreur>(e.Message())), AErreur, String());
  }
}

void TFichierNetBase::Fermer()
{
  FFichierOuvert.reset();
}

void TFichierNetBase::Flush()
{
  FEcrituresEnAttente = false;
  if (!FFichierOuvert)
    return;
  try
  {
    FFichierOuvert->Synchroniser();
  }
  catch (const Exception& e)
  {
    throw EExceptionEcritureFichierPhysique(Intf<IResultat>(Creer<TErreur>(e.Message())));
  }
}

Int64 TFichierNetBase::Taille() const
{
  if (FFichierOuvert)
    return FFichierOuvert->Flux()->GetSize();
  std::error_code e;
  const auto taille = std::filesystem::file_size(Chemin(FNomFichier), e);
  return e ? 0 : static_cast<Int64>(taille);
}

void TFichierNetBase::VerifierOuRouvrir(Boolean APeutRouvrir)
{
  if (HandleValide())
    return;
  if (!APeutRouvrir)
    Lever<EExceptionEcritureFichier>(RS_FichierOuvertInvalide);
  FFichierOuvert.reset();
  Intf<IErreur> erreur;
  Ouvrir(FBase->ModeOuverture(), erreur);
  if (erreur)
  {
    Intf<IErreur> titre;
    AjouterErreurAuResultat(Intf<IResultat>(erreur), titre, RS_ReouvertureFichierImpossible);
    throw EExceptionEcritureFichier(Intf<IResultat>(titre));
  }
}

// --- Copies ---

void TFichierNetBase::TesterCible(const String& ANom, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  std::error_code e;
  if (!std::filesystem::exists(Chemin(ANom), e))
    return;
  try
  {
    TFluxFichierPartage essai(ANom, TypeModeOuvertureFichier::GOF_LectureEcriture, false);
  }
  catch (const Exception&)
  {
    AErreur = Intf<IErreur>(Creer<TErreur>(Format(RS_ImpossibleCopierFichier_S_S, {FNomFichier, ANom})));
  }
}

void TFichierNetBase::CopierVers(const String& ANom, Boolean ADepuisDisque, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  try
  {
    if (ADepuisDisque && Existe())
    {
      // Read under a shared open, written through a replacement: the target
      // is whole or untouched.
      TFichierReseau source(FNomFichier, false, false, false, TypeModeOuvertureFichier::GOF_LectureSeule);
      TFichierReseau copie(&source, false, true, true, TypeModeOuvertureFichier::GOF_LectureEcriture, ANom);
      return;
    }
    if (FFichierOuvert)
    {
      TFichierReseau copie(FFichierOuvert.get(), false, true, true, TypeModeOuvertureFichier::GOF_LectureEcriture,
                           ANom);
      return;
    }
  }
  catch (const Exception& e)
  {
    AErreur = Intf<IErreur>(Creer<TErreur>(Format(RS_ImpossibleCopierFichier_S_S, {FNomFichier, ANom})));
    AjouterErreurAuResultat(Intf<IResultat>(Creer<TErreur>(e.Message())), AErreur, String());
    return;
  }
  AErreur = Intf<IErreur>(Creer<TErreur>(Format(RS_ImpossibleCopierFichier_S_S, {FNomFichier, ANom})));
}

void TFichierNetBase::EcrireDansFormatter(const Intf<IBinaryFormatter>& AFormatter)
{
  const Boolean ferme = !FFichierOuvert;
  Possede<TFichierReseau> lecture;
  TFichierReseau* fichier = FFichierOuvert.get();
  if (ferme)
  {
    lecture = CreerPossede<TFichierReseau>(FNomFichier, false, false, false,
                                           TypeModeOuvertureFichier::GOF_LectureSeule);
    fichier = lecture.get();
  }
  TStream* flux = fichier->Flux();
  const Int64 position = flux->GetPosition();
  AFormatter->EcrireFlux(flux);
  flux->SetPosition(position);
}

// --- Sections and commands ---

void TFichierNetBase::EnregistrerNetDonnee(TCustomNetDonnee* ADonnee)
{
  if (std::find(FNetDonnees.begin(), FNetDonnees.end(), ADonnee) == FNetDonnees.end())
    FNetDonnees.push_back(ADonnee);
}

void TFichierNetBase::RetirerNetDonnee(TCustomNetDonnee* ADonnee)
{
  std::erase(FNetDonnees, ADonnee);
}

void TFichierNetBase::EcrireCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes)
{
  FEcrituresEnAttente = true;
  if (!FFichierOuvert)
    Lever<EExceptionEcritureFichier>(Format(RS_ErreurEcritureCommandes_S, {FNomFichier}));
  TBytes octets;
  for (const TypeCommandeSerialisee& c : ACommandes)
    if (c.Actions.Contient(TypeActionCommandeSerialisee::ACS_EcritureDansFichier))
      octets.insert(octets.end(), c.Flux.begin(), c.Flux.end());
  if (octets.empty())
    return;
  TStream* flux = FFichierOuvert->Flux();
  Int64 fin = -1;
  try
  {
    fin = flux->Seek(0, TSeekOrigin::soEnd);
    // One write: a crash leaves at most the last commands cut short, which
    // reading recognises.
    const Int64 ecrit = flux->Write(octets.data(), static_cast<Int64>(octets.size()));
    if (ecrit != static_cast<Int64>(octets.size()))
      throw EWriteError(Format(RS_EcritureIncomplete_S, {FNomFichier}));
  }
  catch (const Exception& e)
  {
    // Nothing may follow a partial command: the file goes back to its end.
    if (fin >= 0)
    {
      try
      {
        flux->SetSize(fin);
      }
      catch (const Exception&)
      {
      }
    }
    Intf<IErreur> erreur;
    AjouterErreurAuResultat(Intf<IResultat>(Creer<TErreur>(e.Message())), erreur,
                            Format(RS_ErreurEcritureCommandes_S, {FNomFichier}));
    throw EExceptionEcritureFichier(Intf<IResultat>(erreur));
  }
}

// --- Whole base ---

Intf<IFormatter> TFichierNetBase::GetFormatter()
{
  if (FFichierMemoire)
    return FFichierMemoire->GetFormatter();
  return FFichierOuvert ? FFichierOuvert->GetFormatter() : nullptr;
}

void TFichierNetBase::DebutLectureEnMemoire()
{
  if (!FFichierOuvert)
    Lever<EExceptionLectureFichier>(Format(RS_FichierNonVerrouille_S, {FNomFichier}));
  // Read through a buffer, within the size the file has now: a copy of
  // the whole file in memory would cost as much memory again as the base.
  try
  {
    FFichierMemoire = CreerPossede<TFichierReseau>(Creer<TFluxTamponne>(FFichierOuvert->Flux(), cTailleTamponLecture),
                                                   true);
  }
  catch (const EStreamError&)
  {
    Lever<EExceptionLectureFichier>(Format(RS_CopieFichierIncomplete_S, {FNomFichier}));
  }
  FFinComplete = -1;
}

void TFichierNetBase::DebutLectureDepuisFlux(const Intf<IBinaryFormatter>& ABinaire)
{
  auto* memoire = Creer<TMemoryStream>();
  FFichierMemoire = CreerPossede<TFichierReseau>(memoire, true);
  ABinaire->LireFlux(memoire);
  memoire->SetPosition(0);
  FFinComplete = -1;
}

void TFichierNetBase::FinLectureEnMemoire()
{
  FFichierMemoire.reset();
  if (FFinComplete < 0 || !FFichierOuvert || !ModeAvecEcriture(FBase->ModeOuverture()))
    return;
  // Appending after a torn command would bury the next ones behind it.
  TStream* flux = FFichierOuvert->Flux();
  if (flux->GetSize() > FFinComplete)
  {
    flux->SetSize(FFinComplete);
    FFichierOuvert->Synchroniser();
  }
  FFinComplete = -1;
}

void TFichierNetBase::Lire(std::vector<String>* ANoms, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  const String titre = Format(RS_ErreurLectureNetFichier_S, {FNomFichier});
  FNombreCommandesLues = 0;
  Possede<TNetFormatter> formatter;
  try
  {
    TClasseNetFormatter classe = GetFormatter()
                                   ? FBase->ListeFormatters()->FormatterClassDeFichier(
                                       Intf<ISupportNetFormatter>(static_cast<ISupportNetFormatter*>(this)))
                                   : nullptr;
    if (!classe)
      Lever<EExceptionFormatFichierInconnu>(RS_FormatFichierInconnuNetFichier, AErreur);
    if (FBase->AEtat(TypeEtatNetBase::enbLectureDepuisFlux))
      FBase->SetCodeProduit(classe->CodeProduit);
    formatter.reset(classe->Creer(Intf<ISupportNetFormatter>(static_cast<ISupportNetFormatter*>(this))));
    formatter->SetContexteSerialisation(FBase->GetContexteSerialisation());
    if (!FBase->EstChargementServeur())
      FBase->SetTranslateur(formatter.get());

    Intf<IErreur> erreur;
    formatter->LireEnteteFichier(erreur);
    AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, titre);

    const String titreDonnees = Format(RS_ErreurLectureDonnees_S, {FNomFichier});
    while (formatter->ExisteNetDonneeSuivante())
    {
      TCustomNetDonnee* donnee = nullptr;
      formatter->LireNetDonnee(donnee, erreur);
      auto* netXi = dynamic_cast<TNetXi*>(donnee);
      if (netXi && netXi->Table() && ANoms)
        ANoms->push_back(netXi->Table()->ClassName());
      AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, titreDonnees);
      if (netXi && FProgression)
        FProgression->Avancer();
    }
    LireCommandes(formatter.get(), AErreur);
  }
  catch (const EExceptionLectureCommandesSurConversion&)
  {
    FBase->SetTranslateur(nullptr);
    throw;
  }
  catch (const EExceptionFormatFichierInconnu&)
  {
    FBase->SetTranslateur(nullptr);
    throw;
  }
  catch (const EExceptionAbandonLecture&)
  {
    FBase->SetTranslateur(nullptr);
    throw;
  }
  catch (const EExceptionFichierManquant&)
  {
    FBase->SetTranslateur(nullptr);
    throw;
  }
  catch (const Exception& e)
  {
    FBase->SetTranslateur(nullptr);
    AjouterErreurAuResultat(ResultatDe(e), AErreur, titre);
    throw EExceptionLectureFichier(Intf<IResultat>(AErreur));
  }
  FBase->SetTranslateur(nullptr);
}

void TFichierNetBase::LireCommandes(TNetFormatter* AFormatter, Intf<IErreur>& AErreur)
{
  TStream* flux = AFormatter->GetFlux();
  const String titre = Format(RS_ErreurLectureCommande_S, {FNomFichier});
  for (;;)
  {
    const Int64 debut = flux->GetPosition();
    if (!AFormatter->ExisteCommandeSuivante())
    {
      if (flux->Restant() > 0)
        FFinComplete = debut;
      break;
    }
    // A frame whose size or bytes are missing is the command a crash cut
    // short: the complete ones stand.
    Integer taille = -1;
    if (flux->Restant() >= 4)
    {
      const Int64 position = flux->GetPosition();
      flux->ReadBuffer(&taille, 4);
      flux->SetPosition(position);
    }
    if (taille < 0 || taille > flux->Restant() - 4)
    {
      FFinComplete = debut;
      break;
    }
    if (FNombreCommandesLues == 0)
    {
      const TypeVersion programme(FBase->GetVersionApplication(), 3);
      if (TypeVersion(FBase->Version(), 3) < programme)
        Lever<EExceptionLectureCommandesSurConversion>(RS_CommandesConversion, AErreur);
    }
    TCommandeModification* commande = nullptr;
    Intf<IErreur> erreur;
    AFormatter->LireCommande(commande, erreur);
    AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, titre);
    if (commande)
    {
      try
      {
        commande->Appliquer(erreur);
      }
      catch (...)
      {
        Liberer(commande);
        throw;
      }
      Liberer(commande);
      AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, titre);
    }
    ++FNombreCommandesLues;
  }
  if (FFinComplete >= 0)
  {
    const Int64 ignores = flux->GetSize() - FFinComplete;
    AjouterErreurAuResultat(
      Intf<IResultat>(Creer<TErreur>(Format(RS_DerniereCommandeIncomplete_S_D_D,
                                            {FNomFichier, FNombreCommandesLues, static_cast<Integer>(ignores)}))),
      AErreur, titre);
  }
}

String TFichierNetBase::AvecExtension(const String& ANom) const
{
  return Utf8VersChaine(Chemin(ANom).replace_extension(Chemin(FExtension)).string());
}

Boolean TFichierNetBase::ConstruireImage(const String& ATitre, Intf<IErreur>& AErreur, TStream* AFlux)
{
  Possede<TStream> flux(AFlux);
  TClasseNetFormatter classe = FBase->ListeFormatters()->GetFormatterClassCourant();
  if (!classe)
  {
    AErreur = Intf<IErreur>(Creer<TErreur>(RS_AucuneClasseEcriture));
    return false;
  }
  FFichierMemoire = CreerPossede<TFichierReseau>(flux ? flux.release() : Creer<TMemoryStream>(), true);
  try
  {
    Possede<TNetFormatter> formatter(
      classe->Creer(Intf<ISupportNetFormatter>(static_cast<ISupportNetFormatter*>(this))));
    formatter->SetContexteSerialisation(FBase->GetContexteSerialisation());
    formatter->GetFlux()->SetPosition(0);
    Intf<IErreur> erreur;
    formatter->EcrireEnteteFichier(erreur);
    AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, ATitre);
    const String titreDonnee = Format(RS_ErreurEcritureDonnee_S, {FNomFichier});
    for (TCustomNetDonnee* donnee : std::vector<TCustomNetDonnee*>(FNetDonnees))
    {
      formatter->EcrireNetDonnee(donnee, erreur);
      AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, titreDonnee);
      if (FProgression && dynamic_cast<TNetXi*>(donnee))
        FProgression->Avancer();
    }
  }
  catch (const Exception& e)
  {
    AjouterErreurAuResultat(ResultatDe(e), AErreur, ATitre);
    throw EExceptionEcritureFichier(Intf<IResultat>(AErreur));
  }
  return true;
}

namespace {
// The memory image goes on every way out.
struct TFinImage
{
  Possede<TFichierReseau>& Image;
  ~TFinImage() { Image.reset(); }
};
} // namespace

void TFichierNetBase::Ecrire(const Intf<IBinaryFormatter>& ACible, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  if (!ACible && !FFichierOuvert)
    VerifierOuRouvrir(true);
  const String titre = Format(RS_ErreurEcritureNetFichier_S, {FNomFichier});
  if (!ACible)
    if (TFluxFichierPartage* disque = FFichierOuvert->FluxFichier())
    {
      EcrireSurDisque(disque, titre, AErreur);
      return;
    }
  TFinImage fin{FFichierMemoire};
  if (!ConstruireImage(titre, AErreur))
    return;
  TStream* image = FFichierMemoire->Flux();
  if (ACible)
  {
    ACible->EcrireFlux(image);
    return;
  }
  // An image with a section in error (an article written as a marker)
  // never takes the place of a good file.
  if (AErreur)
  {
    AjouterErreurAuResultat(Intf<IResultat>(Creer<TErreur>(Format(RS_FichierNonRemplaceErreurs_S, {FNomFichier}))),
                            AErreur, titre);
    throw EExceptionEcritureFichier(Intf<IResultat>(AErreur));
  }
  auto* memoire = static_cast<TMemoryStream*>(image);
  try
  {
    TStream* flux = FFichierOuvert->Flux();
    flux->SetSize(0);
    flux->SetPosition(0);
    if (flux->Write(memoire->Memory(), memoire->GetSize()) != memoire->GetSize())
      throw EWriteError(Format(RS_EcritureIncomplete_S, {FNomFichier}));
  }
  catch (const Exception& e)
  {
    AjouterErreurAuResultat(Intf<IResultat>(Creer<TErreur>(e.Message())), AErreur, titre);
    throw EExceptionEcritureFichierPhysique(Intf<IResultat>(AErreur));
  }
  FEcrituresEnAttente = false;
}

void TFichierNetBase::EcrireSurDisque(TFluxFichierPartage* ADisque, const String& ATitre, Intf<IErreur>& AErreur)
{
  // Written as it is made, through a buffer, into a temporary file that
  // takes the file's place only once complete and on disk: no image of the
  // whole base in memory.
  try
  {
    ADisque->DebuterRemplacement();
  }
  catch (const Exception& e)
  {
    AjouterErreurAuResultat(Intf<IResultat>(Creer<TErreur>(e.Message())), AErreur, ATitre);
    throw EExceptionEcritureFichierPhysique(Intf<IResultat>(AErreur));
  }
  // Every way out but success leaves the file as it was.
  struct TAbandonRemplacement
  {
    TFluxFichierPartage* Disque;
    Boolean Valide = false;
    ~TAbandonRemplacement()
    {
      if (!Valide)
        Disque->AbandonnerRemplacement();
    }
  } abandon{ADisque};
  TFinImage fin{FFichierMemoire};
  auto* tampon = Creer<TFluxTamponne>(ADisque, cTailleTamponEcriture);
  if (!ConstruireImage(ATitre, AErreur, tampon))
    return;
  // An image with a section in error (an article written as a marker)
  // never takes the place of a good file.
  if (AErreur)
  {
    AjouterErreurAuResultat(Intf<IResultat>(Creer<TErreur>(Format(RS_FichierNonRemplaceErreurs_S, {FNomFichier}))),
                            AErreur, ATitre);
    throw EExceptionEcritureFichier(Intf<IResultat>(AErreur));
  }
  try
  {
    tampon->Vider();
    ADisque->TerminerRemplacement();
  }
  catch (const Exception& e)
  {
    AjouterErreurAuResultat(Intf<IResultat>(Creer<TErreur>(e.Message())), AErreur, ATitre);
    throw EExceptionEcritureFichierPhysique(Intf<IResultat>(AErreur));
  }
  abandon.Valide = true;
  FEcrituresEnAttente = false;
}

void TFichierNetBase::EcrireSous(const String& ANom, Boolean ACopie, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  const String nom = AvecExtension(ANom);
  const String titre = Format(RS_ErreurEcritureNetFichier_S, {nom});
  TFinImage fin{FFichierMemoire};
  if (!ConstruireImage(titre, AErreur))
    return;
  if (AErreur)
  {
    AjouterErreurAuResultat(Intf<IResultat>(Creer<TErreur>(Format(RS_FichierNonRemplaceErreurs_S, {nom}))), AErreur,
                            titre);
    throw EExceptionEcritureFichier(Intf<IResultat>(AErreur));
  }
  Possede<TFichierReseau> nouveau;
  try
  {
    const TypeModeOuvertureFichier mode = ACopie ? TypeModeOuvertureFichier::GOF_LectureEcriture
                                                 : FBase->ModeOuverture();
    nouveau = CreerPossede<TFichierReseau>(FFichierMemoire.get(), false, true, true, mode, nom);
  }
  catch (const Exception& e)
  {
    AjouterErreurAuResultat(Intf<IResultat>(Creer<TErreur>(e.Message())), AErreur, titre);
    throw EExceptionEcritureFichierPhysique(Intf<IResultat>(AErreur));
  }
  if (ACopie)
    return;
  // The new file is held before the old one is let go.
  FFichierOuvert = std::move(nouveau);
  FNomFichier = nom;
  FEcrituresEnAttente = false;
}

void TFichierNetBase::LireParametres(const Intf<IFormatter>&, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
}

void TFichierNetBase::EcrireParametres(const Intf<IFormatter>&, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
}

// --- ISupportNetFormatter ---

TypeVersion TFichierNetBase::GetVersionEcriture()
{
  return FBase->GetVersionApplication();
}

TypeVersion TFichierNetBase::GetVersionFichier()
{
  return FBase->VersionFichier();
}

String TFichierNetBase::GetIdentifiant()
{
  return FBase->GetIdentifiant();
}

void TFichierNetBase::SetIdentifiant(const String& AIdentifiant)
{
  FBase->SetIdentifiant(AIdentifiant);
}

void TFichierNetBase::EnteteLue(const TypeVersion& AVersion)
{
  FBase->EnteteLue(AVersion);
}

TCustomNetDonnee* TFichierNetBase::GetNetDonneeParNom(StringView ANom)
{
  return FBase->GetNetDonneeParNomExact(ANom);
}

void TFichierNetBase::ConserverNetDonnee(TNetDonneeConservee* ADonnee)
{
  FBase->ConserverNetDonnee(ADonnee);
}

Boolean TFichierNetBase::Signaler(const std::function<void(const String& ANomFichier, TStream* AFlux)>& ARappel)
{
  if (!FFichierOuvert || !Existe() || !HandleValide())
    return false;
  ARappel(FNomFichier, FFichierOuvert->Flux());
  return true;
}
