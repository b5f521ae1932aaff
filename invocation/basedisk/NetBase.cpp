#include "invocation/basedisk/NetBase.h"

#include "engine/base/Verifiable.h"
#include "engine/tables/CourantXi.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/InformationApplication.h"
#include "invocation/basefile/ErreursArticlesInitiaux.h"
#include "invocation/services/GenerateurGuid.h"

#include <algorithm>
#include <filesystem>

namespace {

Intf<IErreur> NouvelleErreur(const String& AMessage)
{
  return Intf<IErreur>(Creer<TErreur>(AMessage));
}

Intf<IResultat> ResultatDe(const Exception& AException)
{
  if (const auto* net = dynamic_cast<const EExceptionNet*>(&AException))
    if (Intf<IResultat> r = const_cast<EExceptionNet*>(net)->GetResultat())
      return r;
  return Intf<IResultat>(Creer<TErreur>(AException.Message()));
}

String Absolu(const String& ANom)
{
  std::error_code e;
  const auto chemin = std::filesystem::absolute(std::filesystem::path(ChaineVersUtf8(ANom)), e);
  return e ? ANom : Utf8VersChaine(chemin.lexically_normal().string());
}

// Re-enables the base's events on every way out.
class TGardeEvenementsBase
{
public:
  explicit TGardeEvenementsBase(TBaseXi* ABase) : FBase(ABase)
  {
    if (FBase && FBase->Publisher())
      FBase->Publisher()->InhiberEvenementsBase();
  }
  ~TGardeEvenementsBase() { Liberer(); }
  void Liberer()
  {
    if (FBase && FBase->Publisher())
      FBase->Publisher()->DesinhiberEvenementsBase();
    FBase = nullptr;
  }
  TGardeEvenementsBase(const TGardeEvenementsBase&) = delete;
  TGardeEvenementsBase& operator=(const TGardeEvenementsBase&) = delete;

private:
  TBaseXi* FBase;
};

// The table sections through a read of the whole base: told it begins,
// asked to resolve what waited for later sections, told it ends on every
// way out.
class TGardeLectureSections
{
public:
  explicit TGardeLectureSections(const std::vector<TNetXi*>& ASections) : FSections(ASections)
  {
    for (TNetXi* section : FSections)
      section->DebuterLectureBase(FSections);
  }
  ~TGardeLectureSections() { Terminer(); }
  void ResoudreReferencesDifferees(Intf<IErreur>& AErreur)
  {
    for (TNetXi* section : FSections)
    {
      Intf<IErreur> erreur;
      section->ResoudreReferencesDifferees(erreur);
      AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreurLectureBase);
    }
    Terminer();
  }
  TGardeLectureSections(const TGardeLectureSections&) = delete;
  TGardeLectureSections& operator=(const TGardeLectureSections&) = delete;

private:
  void Terminer()
  {
    for (TNetXi* section : FSections)
      section->TerminerLectureBase();
    FSections.clear();
  }

  std::vector<TNetXi*> FSections;
};

// The file object steps the progress while it is set, and never after.
class TGardeProgressionFichier
{
public:
  TGardeProgressionFichier(TFichierNetBase* AFichier, IProgression* AProgression) : FFichier(AFichier)
  {
    FFichier->SetProgression(AProgression);
  }
  ~TGardeProgressionFichier() { FFichier->SetProgression(nullptr); }
  TGardeProgressionFichier(const TGardeProgressionFichier&) = delete;
  TGardeProgressionFichier& operator=(const TGardeProgressionFichier&) = delete;

private:
  TFichierNetBase* FFichier;
};

// Closes the progress display on every way out.
class TGardeFinProgression
{
public:
  explicit TGardeFinProgression(IProgression* AProgression) : FProgression(AProgression) {}
  ~TGardeFinProgression()
  {
    if (FProgression)
      FProgression->Terminer();
  }
  TGardeFinProgression(const TGardeFinProgression&) = delete;
  TGardeFinProgression& operator=(const TGardeFinProgression&) = delete;

private:
  IProgression* FProgression;
};

String TexteVersionBase(const TypeVersion& AVersion)
{
  const TypeVersion quatre(AVersion, 4);
  if (Intf<IInformationApplication> infos = GetInformationApplication())
    return infos->TexteVersion(quatre);
  String texte;
  for (std::size_t i = 0; i < quatre.Numeros.size(); ++i)
    texte += (i ? u"." : u"") + IntToStr(quatre.Numeros[i]);
  return texte;
}

// Writing runs code of the layers above (controllers, steps, sections)
// that may move the tables' current articles: they and the status of the
// last access are left as they were found. Terminer restores on the way
// out of a success, where a failure to restore may be reported.
class TGardeCourantsNetBase
{
public:
  explicit TGardeCourantsNetBase(TNetBase* ABase) : FBase(ABase), FResultat(ResultatDernierAcces)
  {
    FBase->SauverCourants();
  }
  ~TGardeCourantsNetBase()
  {
    if (!FBase)
      return;
    try
    {
      FBase->RestaurerCourants(1);
    }
    catch (...)
    {
      // The failure of the write is already on its way out.
    }
    ResultatDernierAcces = FResultat;
  }
  void Terminer()
  {
    TNetBase* base = FBase;
    FBase = nullptr;
    base->RestaurerCourants(1);
    ResultatDernierAcces = FResultat;
  }
  TGardeCourantsNetBase(const TGardeCourantsNetBase&) = delete;
  TGardeCourantsNetBase& operator=(const TGardeCourantsNetBase&) = delete;

private:
  TNetBase* FBase;
  Integer FResultat;
};

void RetirerVerificateur(const Intf<IVerificateurNetBase>& AVerificateur)
{
  if (AVerificateur)
    if (Intf<IVerifiable> verifiable = AVerificateur.Query<IVerifiable>())
      TSingletonVerifiables::Enlever(Intf<IInterface>(verifiable));
}

} // namespace

void TRelaisInfosNetBase::GetVersionFichier(TypeVersion& AVersion)
{
  if (FBase)
    FBase->GetVersionFichier(AVersion);
  else
    AVersion = TypeVersion();
}

void TRelaisInfosNetBase::GetVersion(TypeVersion& AVersion)
{
  if (FBase)
    FBase->GetVersion(AVersion);
  else
    AVersion = TypeVersion();
}

TypeVersion TRelaisInfosNetBase::GetVersionApplication()
{
  return FBase ? FBase->GetVersionApplication() : TypeVersion();
}

Cardinal TRelaisInfosNetBase::GetOptions()
{
  return FBase ? FBase->GetOptions() : 0;
}

Boolean TRelaisInfosNetBase::EstChargementServeur()
{
  return FBase && FBase->EstChargementServeur();
}

Boolean TRelaisInfosNetBase::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IInfosNetBase>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

TNetBase::TNetBase(void* AProprietaire, const Intf<IPersonnalisationNetBase>& APersonnalisation, Cardinal AOptions,
                   TBaseXi* ABaseXi, TGestionnaireInvocateursMultiples* AInvocateursApplication)
  : TObjetInterfacable(false), FProprietaire(AProprietaire), FInvocateursApplication(AInvocateursApplication),
    FPersonnalisation(APersonnalisation), FBaseXi(ABaseXi), FEtats(AOptions)
{
  FRelais = Intf<IInfosNetBase>(::Creer<TRelaisInfosNetBase>(static_cast<IInfosNetBase*>(this)));
  if (FPersonnalisation)
  {
    FListe = FPersonnalisation->CreerListeFormatters();
    FPersonnalisationFichier = FPersonnalisation.Query<IPersonnalisationFichierNetBase>();
  }
}

void TNetBase::AfterConstruction()
{
  inherited::AfterConstruction();
  TFichierNetBase* fichier = FPersonnalisationFichier ? FPersonnalisationFichier->CreerFichierParametres(this)
                                                      : nullptr;
  FFichier.reset(fichier ? fichier : ::Creer<TFichierNetBase>(this, String(u".bas")));
  FFichier->SetInvocateurs(FInvocateursApplication);
  if (FPersonnalisation)
    FContexte = FPersonnalisation->CreerContexteSerialisation(static_cast<ISupportNetFormatter*>(FFichier.get()),
                                                              FBaseXi);
  if (FListe)
    FCommandes = CreerPossede<TLectureEcritureCommandesModifications>(FListe, FContexte);
  FInvocateurs = CreerPossede<TGestionnaireInvocateursMultiples>();
  if (FPersonnalisationFichier)
    FSession = FPersonnalisationFichier->CreerSessionDeTravail(FInvocateurs.get(), this);
  // A working copy keeps nothing of its maker.
  if (AEtat(TypeEtatNetBase::enbCopieDeTravail))
  {
    FPersonnalisation = nullptr;
    FPersonnalisationFichier = nullptr;
  }
}

TNetBase::~TNetBase()
{
  // The instanciator must not keep publishing a base that is gone.
  if (FPersonnalisation)
    FPersonnalisation->AvantDechargement(Intf<INetBaseInstanciee>(static_cast<INetBaseInstanciee*>(this)));
  if ((FProxiesLocaux || FProxiesClient) && FBaseXi && !AEtat(TypeEtatNetBase::enbCopieDeTravail))
    TSetupBaseXi::SetProxies(FBaseXi, nullptr);
  FProxiesClient.reset();
  FProxiesLocaux.reset();
  FSession = nullptr;
  FSource = nullptr;
  FControleursPostLecture.clear();
  FControleursPreEcriture.clear();
  FObservateurControle = nullptr;
  SetVerificateur(nullptr);
  FCommandes.reset();
  ViderNetDonnees();
  FFichier.reset();
  FContexte = nullptr;
  FConvertisseurs.reset();
  static_cast<TRelaisInfosNetBase*>(dynamic_cast<TObject*>(FRelais.Get()))->Detacher();
  FRelais = nullptr;
  Annoncer(TypeEvenementNetBase::evt_DestructionBase);
}

Boolean TNetBase::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IInfosNetBase, INetBaseInstanciee, IBaseDeDonnees, IControleBase, INetBaseListee,
                          IParametresUtilisateurNetBase>(this, iid, objet) ||
         inherited::TrouverInterface(iid, objet);
}

void TNetBase::Annoncer(TypeEvenementNetBase AEvenement)
{
  for (const TEvenementNetBase& abonne : std::vector<TEvenementNetBase>(FAbonnes))
    abonne(this, AEvenement);
}

void TNetBase::AnnoncerOuvertureFermeture(TypeOperationOuverture AOperation)
{
  if (TInvocateurOpenCloseBaseXi* invocateur = InvocateurOpenClose(FInvocateursApplication))
    invocateur->GetDeclencheur()(FBaseXi, AOperation);
}

void TNetBase::TerminerSessionDeTravail()
{
  if (FSession)
    FSession->TerminerSession();
}

// --- States ---

void TNetBase::AjouterEtat(TypeEtatNetBase AEtat)
{
  const Cardinal bit = 1u << static_cast<Byte>(AEtat);
  if (FEtats & bit)
    return;
  FEtats |= bit;
  if (AEtat == TypeEtatNetBase::enbEnvoiPartiel)
    for (TCustomNetDonnee* d : FFichier->NetDonnees())
      d->SetEnvoiPartiel(true);
}

void TNetBase::RetirerEtat(TypeEtatNetBase AEtat)
{
  const Cardinal bit = 1u << static_cast<Byte>(AEtat);
  if (!(FEtats & bit))
    return;
  FEtats &= ~bit;
  if (AEtat == TypeEtatNetBase::enbEnvoiPartiel)
    for (TCustomNetDonnee* d : FFichier->NetDonnees())
      d->SetEnvoiPartiel(false);
}

Boolean TNetBase::EstChargementServeur()
{
  return AEtat(TypeEtatNetBase::enbLectureDepuisFlux) && !AEtat(TypeEtatNetBase::enbArchive);
}

// --- Versions, identifier, names ---

void TNetBase::SetVersion(const TypeVersion& AVersion, Boolean AVersionFichierAussi)
{
  if (!EstChargementServeur() && AVersionFichierAussi && !AVersion.Numeros.empty() && !(AVersion == FVersion) &&
      !FConvertisseurs)
    FConvertisseurs = CreerPossede<TDictionnaireConvertisseurs>();
  const Boolean vide = FVersion.Numeros.empty();
  if (!vide && TypeVersion(AVersion, 3) == TypeVersion(FVersion, 3))
  {
    FVersion = AVersion;
    if (AVersionFichierAussi)
      FVersionFichier = AVersion;
    return;
  }
  if (!vide && TypeVersion(FVersion, 2) < TypeVersion(AVersion, 2))
    NouvelIdentifiant();
  FVersion = AVersion;
  if (AVersionFichierAussi)
    FVersionFichier = AVersion;
  ReconstruireNetDonnees();
}

void TNetBase::ReconstruireNetDonnees()
{
  ViderNetDonnees();
  if (FVersion.Numeros.empty())
  {
    FVersionFichier = TypeVersion();
    return;
  }
  CreerNetDonnees();
  if (TypeVersion(FVersion, 3) < TypeVersion(FVersionApplication, 3))
    AjouterEtat(TypeEtatNetBase::enbDonneesAnciennes);
  else
    RetirerEtat(TypeEtatNetBase::enbDonneesAnciennes);
}

void TNetBase::EnteteLue(const TypeVersion& AVersion)
{
  SetVersion(AVersion, true);
  // The sections of a stream are known once its header is read.
  if (FProgressionFlux)
    FProgressionFlux->Initialiser(NombreNetTables() + 1);
}

String TNetBase::GetIdentifiant() const
{
  return AEtat(TypeEtatNetBase::enbEcriturePourEnvoi) ? String() : FIdentifiant;
}

void TNetBase::NouvelIdentifiant()
{
  TKwFactoryGUID::CreateGUID(FIdentifiant);
}

Boolean TNetBase::SetNomFichier(const String& ANom, Boolean ANomSeul)
{
  const String ancien = FNomFichier;
  const String nom = ANom.empty() ? ANom : Absolu(ANom);
  if (ANomSeul)
    FNomFichier = nom;
  else
  {
    const String precedent = FFichier->GetNomFichier();
    Intf<IErreur> erreur;
    FFichier->SetNomFichier(nom, false, erreur);
    if (erreur)
    {
      FFichier->SetNomFichier(precedent, false, erreur);
      return false;
    }
    FNomFichier = FFichier->GetNomFichier();
  }
  if (FNomFichier != ancien)
    Annoncer(TypeEvenementNetBase::evt_NomBaseChange);
  return true;
}

// --- Data sections ---

void TNetBase::AjouterNetDonnee(TCustomNetDonnee* ADonnee)
{
  FNetDonnees.emplace_back(ADonnee);
  FNetDonneesParNom[ADonnee->NomDonnee()] = ADonnee;
  if (auto* netXi = dynamic_cast<TNetXi*>(ADonnee))
    FNetTables.push_back(netXi);
  FFichier->EnregistrerNetDonnee(ADonnee);
}

TNetXi* TNetBase::AjouterNetTable(TNetXi* ANetXi)
{
  AjouterNetDonnee(ANetXi);
  return ANetXi;
}

void TNetBase::ConserverNetDonnee(TNetDonneeConservee* ADonnee)
{
  AjouterNetDonnee(ADonnee);
}

void TNetBase::ViderNetDonnees()
{
  FNetTables.clear();
  FNetDonneesParNom.clear();
  // Last registered first: a section may refer to those made before it.
  while (!FNetDonnees.empty())
  {
    if (FFichier)
      FFichier->RetirerNetDonnee(FNetDonnees.back().get());
    FNetDonnees.pop_back();
  }
}

TCustomNetDonnee* TNetBase::GetNetDonneeParNomExact(StringView ANom) const
{
  const auto it = FNetDonneesParNom.find(String(ANom));
  return it == FNetDonneesParNom.end() ? nullptr : it->second;
}

TCustomNetDonnee* TNetBase::GetNetDonneeParNom(StringView ANom)
{
  if (FTranslateur)
    return GetNetDonneeParNomExact(FTranslateur->TraduireNomNetDonnee(ANom, FVersionFichier));
  return GetNetDonneeParNomExact(ANom);
}

TNetXi* TNetBase::GetNetTableParNom(StringView ANom)
{
  const String nom = FTranslateur ? FTranslateur->TraduireNomNetDonnee(ANom, FVersionFichier) : String(ANom);
  for (TNetXi* netXi : FNetTables)
    if (netXi->NomDonnee() == nom)
      return netXi;
  return nullptr;
}

TNetXi* TNetBase::CreerNetTable(TClass ATable, const std::vector<Byte>& ANumerosVersion,
                                const std::function<TNetXi*(TXiClientServeur_* ATable)>& ACreer)
{
  auto* table = dynamic_cast<TXiClientServeur_*>(FBaseXi->GetTableFromType(ATable));
  if (TypeVersion::ComparerNumeros(FVersion.Numeros, ANumerosVersion) >= 0)
  {
    TNetXi* netXi = ACreer(table);
    netXi->SetConvertisseurs(FConvertisseurs.get());
    netXi->SetSessionDeTravail(FSession);
    return AjouterNetTable(netXi);
  }
  if (table)
    table->SetGestionnaireModifications(Intf<IPersistanceXi>(::Creer<TPersistanceBidonPourIdentsAuto>(table)));
  return nullptr;
}

// --- Format ---

Integer TNetBase::ControlerFormatFichier(Integer AStatut, const TypeVersion& AVersion, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  if (AStatut == 1 && TypeVersion(AVersion, 3) > TypeVersion(FVersionApplication, 3))
  {
    AErreur = NouvelleErreur(RS_LectureBaseUlterieureImpossible);
    return -1;
  }
  return 0;
}

void TNetBase::VerifierFormat(Integer AStatut, const TypeVersion& AVersion)
{
  Intf<IErreur> erreur;
  if (ControlerFormatFichier(AStatut, AVersion, erreur) == 0)
  {
    // A version read (1) is a file this base accepts.
    if (AStatut == cStatutFichierInexistant)
      erreur = NouvelleErreur(RS_FichierNExistePasBase);
    else if (AStatut == cStatutErreurLecture)
      erreur = NouvelleErreur(RS_FichierUtiliseAutreProcessusBase);
    else if (AStatut == cStatutFormatInconnu)
      erreur = NouvelleErreur(RS_FichierInvalide);
  }
  if (erreur)
    throw EExceptionNet(Intf<IResultat>(erreur));
}

// --- Opening the file ---

void TNetBase::OuvrirFichier(const std::vector<TypeModeOuvertureFichier>& AModes, IEcouteurOuvertureNetBase* AEcouteur)
{
  for (std::size_t i = 0; i < AModes.size(); ++i)
  {
    const TypeModeOuvertureFichier mode = AModes[i];
    FFichier->Fermer();
    Intf<IErreur> erreur;
    const Boolean existe = FFichier->Existe();
    if (existe)
      FFichier->Ouvrir(mode, erreur);
    else if (AEtat(TypeEtatNetBase::enbCreation) || AEtat(TypeEtatNetBase::enbCopieEnPreparation) ||
             AEtat(TypeEtatNetBase::enbEcriture))
      FFichier->CreerFichier(mode, erreur);
    else
      erreur = NouvelleErreur(Format(RS_FichierNExistePas_S, {FFichier->GetNomFichier()}));
    if (!erreur && FFichier->GetFichierOuvert())
    {
      FModeOuverture = mode;
      if (AEcouteur)
        AEcouteur->OuvertureReussie(this, mode);
      return;
    }
    FFichier->Fermer();
    if (AEcouteur)
      AEcouteur->OuvertureEchouee(this, mode, FFichier.get(),
                                  i + 1 < AModes.size() ? AModes[i + 1] : TypeModeOuvertureFichier::GOF_Aucun);
  }
}

// --- Life cycle ---

void TNetBase::Reinitialiser()
{
  if (FBaseXi)
  {
    FBaseXi->Vider();
    // An emptied base numbers its idents from the start again, as a base
    // made by a new program does: the protected rows of the tables no
    // section reads take back the idents the sections read refer to.
    for (Integer i = 0; i < FBaseXi->NombreTables(); ++i)
      if (TXiClientServeur_* table = FBaseXi->GetTableFromIndex(i))
        table->DefinirDernierIdent(0);
    TGardeEvenementsBase garde(FBaseXi);
    // The base of tables gives its blocks by index only, raising past the last.
    for (Integer i = 0;; ++i)
    {
      TParametresBase* p = nullptr;
      try
      {
        p = FBaseXi->GetParametresBaseFromIndex(i);
      }
      catch (const EListError&)
      {
        break;
      }
      if (p)
        p->InitialiserParDefaut();
    }
  }
  // The sections kept from the file read before are not this base's.
  std::vector<TCustomNetDonnee*> conservees;
  for (auto& d : FNetDonnees)
    if (dynamic_cast<TNetDonneeConservee*>(d.get()))
      conservees.push_back(d.get());
  for (TCustomNetDonnee* d : conservees)
  {
    FFichier->RetirerNetDonnee(d);
    FNetDonneesParNom.erase(d->NomDonnee());
    std::erase_if(FNetDonnees, [d](const Possede<TCustomNetDonnee>& p) { return p.get() == d; });
  }
  if (FPersonnalisation && !EstChargementServeur())
    FPersonnalisation->InstallerProxies(Intf<INetBaseInstanciee>(static_cast<INetBaseInstanciee*>(this)));
}

void TNetBase::LancerCorrections(Intf<IErreur>& AErreur)
{
  if (!FPersonnalisationFichier)
    return;
  Intf<IErreur> erreurs;
  for (const Intf<IPatcheursNetBase>& patcheurs : FPersonnalisationFichier->CreerPatcheurs(this))
  {
    if (!patcheurs)
      continue;
    Intf<IErreur> erreur;
    try
    {
      patcheurs->Executer(this, FVersionFichier, AEtat(TypeEtatNetBase::enbDonneesAnciennes), erreur);
    }
    catch (const Exception& e)
    {
      erreur = NouvelleErreur(e.Message());
    }
    AjouterErreurAuResultat(Intf<IResultat>(erreur), erreurs, RS_PatchsCorrectifs);
  }
  AjouterErreurAuResultat(Intf<IResultat>(erreurs), AErreur, RS_ErreurLectureBase);
}

void TNetBase::Lire(TFournisseurFluxLecture& AFournisseur, Intf<IErreur>& AErreur, IProgression* AProgression)
{
  AnnoncerOuvertureFermeture(cNotifAvantOuverture);
  Annoncer(TypeEvenementNetBase::evt_AvantLectureDonnees);
  Intf<IErreur> erreur;
  ControlerAvantLecture(erreur);
  AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreurLectureBase);

  RetirerEtat(TypeEtatNetBase::enbChargee);
  TGardeEvenementsBase evenements(FBaseXi);
  AjouterEtat(TypeEtatNetBase::enbLecture);
  // A section may refer to a table whose section comes later: such
  // references wait until every section is read.
  TGardeLectureSections lectureSections(FNetTables);
  try
  {
    // The tables the base has no section for are never read: their
    // protected rows are made before the sections that refer to them
    // (after them, those references would find nothing).
    if (FBaseXi)
      for (Integer i = 0; i < FBaseXi->NombreTables(); ++i)
      {
        TXiClientServeur_* table = FBaseXi->GetTableFromIndex(i);
        if (table && std::none_of(FNetTables.begin(), FNetTables.end(),
                                  [table](const TNetXi* ANetXi) { return ANetXi->Table() == table; }))
          FBaseXi->CreerArticlesInitiaux(table->ClassType(), EstChargementServeur());
      }
    AjouterErreurAuResultat(Intf<IResultat>(PrendreErreursArticlesInitiaux(FBaseXi)), AErreur, RS_ErreurLectureBase);
    std::vector<String> noms;
    AFournisseur.Preparer(FFichier.get());
    try
    {
      TGardeProgressionFichier progression(FFichier.get(), AProgression);
      FFichier->Lire(&noms, erreur);
    }
    catch (...)
    {
      AFournisseur.Liberer(FFichier.get());
      throw;
    }
    AFournisseur.Liberer(FFichier.get());
    AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreurLectureBase);
    // Those the sections' own hooks left behind.
    AjouterErreurAuResultat(Intf<IResultat>(PrendreErreursArticlesInitiaux(FBaseXi)), AErreur, RS_ErreurLectureBase);
    if (AProgression)
      AProgression->Avancer();

    if (FBaseXi)
    {
      for (Integer i = 0; i < FBaseXi->NombreTables(); ++i)
      {
        TXiClientServeur_* table = FBaseXi->GetTableFromIndex(i);
        // A position whose table is not built yet holds none.
        if (table && std::find(noms.begin(), noms.end(), table->ClassName()) == noms.end())
          FBaseXi->CreerArticlesInitiaux(table->ClassType(), EstChargementServeur());
      }
      AjouterErreurAuResultat(Intf<IResultat>(PrendreErreursArticlesInitiaux(FBaseXi)), AErreur, RS_ErreurLectureBase);
      // Every table now holds its rows, protected ones included.
      lectureSections.ResoudreReferencesDifferees(AErreur);
      FBaseXi->NotifierTablesChargees();
    }
    if (FConvertisseurs)
    {
      FConvertisseurs->TraiterPostLecture(erreur);
      AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreurLectureBase);
    }
    RetirerEtat(TypeEtatNetBase::enbLecture);
    if (FPersonnalisation && EstChargementServeur())
      FPersonnalisation->InstallerProxies(Intf<INetBaseInstanciee>(static_cast<INetBaseInstanciee*>(this)));
    Annoncer(TypeEvenementNetBase::evt_FinLectureDonnees);

    if (!AEtat(TypeEtatNetBase::enbSansArticlesInitiaux) && FPersonnalisationFichier)
      SetVerificateur(FPersonnalisationFichier->CreerVerificateur(this));
    NotifierEtape(4, erreur);
    AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreurLectureBase);
    LancerCorrections(AErreur);

    if (FBaseXi)
      FBaseXi->ApresChargement();
    TraiterApresLecture(erreur);
    AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreurLectureBase);
    if (FVerificateur)
      AjouterErreurAuResultat(FVerificateur->Verifier(), AErreur, RS_ErreurLectureBase);
    // Those of converters, corrections and after-read steps.
    AjouterErreurAuResultat(Intf<IResultat>(PrendreErreursArticlesInitiaux(FBaseXi)), AErreur, RS_ErreurLectureBase);

    AjouterEtat(TypeEtatNetBase::enbChargee);
    evenements.Liberer();
    Annoncer(TypeEvenementNetBase::evt_ChargementBaseChange);
    AnnoncerOuvertureFermeture(cNotifApresOuverture);
  }
  catch (const EExceptionLectureCommandesSurConversion&)
  {
    RetirerEtat(TypeEtatNetBase::enbLecture);
    throw;
  }
  catch (const EExceptionAbandonLecture& e)
  {
    RetirerEtat(TypeEtatNetBase::enbLecture);
    AjouterErreurAuResultat(ResultatDe(e), AErreur, RS_ErreurLectureBase);
    throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, Intf<IResultat>(AErreur));
  }
  catch (const Exception& e)
  {
    RetirerEtat(TypeEtatNetBase::enbLecture);
    AjouterErreurAuResultat(ResultatDe(e), AErreur, RS_ErreurLectureBase);
    throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, Intf<IResultat>(AErreur));
  }
}

void TNetBase::Ouvrir(const String& ANomFichier, std::vector<TypeModeOuvertureFichier> AModes, Intf<IErreur>& AErreur,
                      IProgression* AProgression, IEcouteurOuvertureNetBase* AEcouteur)
{
  AErreur = nullptr;
  TGardeFinProgression finProgression(AProgression);
  FIdentifiant.clear();
  FModeOuverture = TypeModeOuvertureFichier::GOF_Aucun;
  if (!FListe)
    throw EExceptionNet(Intf<IResultat>(NouvelleErreur(RS_ListeFormattersAbsente)));
  const String nom = Absolu(ANomFichier);
  TClasseNetFormatter classe = nullptr;
  Byte code = 0;
  TypeVersion version;
  const Integer statut = FListe->LireVersionFichier(nom, classe, code, version);
  VerifierFormat(statut, version);
  FCodeProduit = code;
  SetVersion(version, true);
  SetNomFichier(nom);
  if (AModes.empty())
    AModes = FPersonnalisationFichier ? FPersonnalisationFichier->ModesOuverture(this)
                                      : std::vector<TypeModeOuvertureFichier>{};
  if (AModes.empty())
    AModes = {TypeModeOuvertureFichier::GOF_LectureEcriture};
  try
  {
    OuvrirFichier(AModes, AEcouteur);
    Reinitialiser();
    AvantLecture();
    TitreLecture(AProgression);
    TFournisseurFluxLectureFichiersVerrouilles fournisseur;
    Lire(fournisseur, AErreur, AProgression);
    Intf<IErreur> erreur;
    if (AvecParametresUtilisateur(true))
      ChargerParametresUtilisateur(FNumerosUtilisateur, erreur);
    else if (ReinitialiserSansParametresUtilisateur())
      InitialiserParametresUtilisateur(erreur);
    const TypeVersion lue = FVersionFichier;
    SetVersion(FVersionApplication, false);
    ControlerApresLecture();
    ApresConversion(lue);
    FinChargement();
    if (FPersonnalisation)
      FPersonnalisation->ApresChargement(Intf<INetBaseInstanciee>(static_cast<INetBaseInstanciee*>(this)));
    Annoncer(TypeEvenementNetBase::evt_FinLectureBase);
  }
  catch (const EExceptionLectureCommandesSurConversion& e)
  {
    FFichier->Fermer();
    FermerBase();
    AbandonOuverture();
    AjouterErreurAuResultat(ResultatDe(e), AErreur, RS_ErreurLectureBase);
    throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, Intf<IResultat>(AErreur));
  }
  catch (...)
  {
    FFichier->Fermer();
    FermerBase();
    AbandonOuverture();
    throw;
  }
}

void TNetBase::LireBaseDepuisStream(const Intf<IBinaryFormatter>& AFormatter, Intf<IErreur>& AErreur,
                                    TBinaryFormatter* AParametresUtilisateur, IProgression* AProgression)
{
  AErreur = nullptr;
  TGardeFinProgression finProgression(AProgression);
  AjouterEtat(TypeEtatNetBase::enbLectureDepuisFlux);
  FProgressionFlux = AProgression;
  try
  {
    Reinitialiser();
    TFournisseurFluxLectureFluxAgglomere fournisseur(AFormatter);
    Intf<IErreur> erreur;
    Lire(fournisseur, erreur, AProgression);
    AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreursLireBaseDepuisStream);
    if (AParametresUtilisateur)
    {
      TParametresUtilisateurFichier::LireDepuisFormatter(this, AParametresUtilisateur, nullptr, erreur);
      AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreursLireBaseDepuisStream);
    }
  }
  catch (...)
  {
    FProgressionFlux = nullptr;
    RetirerEtat(TypeEtatNetBase::enbLectureDepuisFlux);
    throw;
  }
  FProgressionFlux = nullptr;
  RetirerEtat(TypeEtatNetBase::enbLectureDepuisFlux);
  FinChargement();
  Annoncer(TypeEvenementNetBase::evt_FinLectureBase);
}

void TNetBase::CreerBaseVide(Boolean ANotifier, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  try
  {
    if (FListe && FListe->GetFormatterClassCourant())
      FCodeProduit = FListe->GetFormatterClassCourant()->CodeProduit;
    SetVersion(FVersionApplication, true);
    {
      TGardeEvenementsBase evenements(FBaseXi);
      Reinitialiser();
      NouvelIdentifiant();
      if (FBaseXi)
      {
        if (!AEtat(TypeEtatNetBase::enbSansArticlesInitiaux))
          FBaseXi->CreerArticlesInitiaux(nullptr, false);
        FBaseXi->NotifierTablesChargees();
      }
      InitialiserParametresUtilisateur(AErreur);
      AjouterErreurAuResultat(Intf<IResultat>(PrendreErreursArticlesInitiaux(FBaseXi)), AErreur, RS_ErreurCreationBase);
    }
    if (ANotifier)
    {
      AjouterEtat(TypeEtatNetBase::enbChargee);
      Annoncer(TypeEvenementNetBase::evt_ChargementBaseChange);
      FinChargement();
      Annoncer(TypeEvenementNetBase::evt_FinLectureBase);
      Annoncer(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
    }
  }
  catch (...)
  {
    FermerBase();
    throw;
  }
}

void TNetBase::CreerBase(const String& ANomFichier, std::vector<TypeModeOuvertureFichier> AModes,
                         Intf<IErreur>& AErreur, IProgression* AProgression, IEcouteurOuvertureNetBase* AEcouteur)
{
  AErreur = nullptr;
  TGardeFinProgression finProgression(AProgression);
  SetNomFichier(ANomFichier);
  AjouterEtat(TypeEtatNetBase::enbCreation);
  if (AModes.empty() && FPersonnalisationFichier)
    AModes = FPersonnalisationFichier->ModesOuverture(this);
  if (AModes.empty())
    AModes = {TypeModeOuvertureFichier::GOF_LectureEcriture};
  try
  {
    OuvrirFichier(AModes, AEcouteur);
    if (AProgression)
      AProgression->SetTitre(Format(RS_CreationBase_S, {GetNomFichierComplet()}));
    Intf<IErreur> erreur;
    Enregistrer(erreur, AProgression);
    AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreurEcritureBase);
    TitreLecture(AProgression);
    if (FPersonnalisation)
      FPersonnalisation->ApresChargement(Intf<INetBaseInstanciee>(static_cast<INetBaseInstanciee*>(this)));
    Reinitialiser();
    AvantLecture();
    TFournisseurFluxLectureFichiersVerrouilles fournisseur;
    Lire(fournisseur, AErreur, AProgression);
    if (AvecParametresUtilisateur(true))
    {
      ChargerParametresUtilisateur(FNumerosUtilisateur, erreur);
      AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreurLectureBase);
    }
    ControlerApresLecture();
    ApresConversion(FVersion);
    FinChargement();
    Annoncer(TypeEvenementNetBase::evt_FinLectureBase);
    Annoncer(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
    Enregistrer(erreur);
    AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreurEcritureBase);
  }
  catch (...)
  {
    RetirerEtat(TypeEtatNetBase::enbCreation);
    FFichier->Fermer();
    FermerBase();
    AbandonOuverture();
    throw;
  }
  RetirerEtat(TypeEtatNetBase::enbCreation);
}

void TNetBase::Creer(const String& ANomFichier, Intf<IErreur>& AErreur)
{
  SetNomFichier(ANomFichier);
  // CreerBase starts its own result: what the empty base reported is kept
  // beside it.
  Intf<IErreur> erreurVide;
  CreerBaseVide(false, erreurVide);
  Intf<IErreur> erreurFichier;
  CreerBase(ANomFichier, {}, erreurFichier);
  AErreur = nullptr;
  if (erreurVide && erreurFichier)
  {
    AErreur = Intf<IErreur>(::Creer<TErreur>(String(RS_ErreurCreationBase)));
    AErreur->AjouterResultat(Intf<IResultat>(erreurVide));
    AErreur->AjouterResultat(Intf<IResultat>(erreurFichier));
  }
  else
    AErreur = erreurVide ? erreurVide : erreurFichier;
}

void TNetBase::Ecrire(const Intf<IBinaryFormatter>& ACible, Intf<IErreur>& AErreur, IProgression* AProgression)
{
  AErreur = nullptr;
  TGardeCourantsNetBase courants(this);
  ControlerAvantEcriture();
  const Boolean baseElleMeme = !ACible;
  if (baseElleMeme)
  {
    RetirerEtat(TypeEtatNetBase::enbDonneesAnciennes);
    AjouterEtat(TypeEtatNetBase::enbEcriture);
  }
  try
  {
    Intf<IErreur> erreur;
    if (AProgression)
      AProgression->Initialiser(NombreNetTables() + 1);
    NotifierEtape(8, erreur);
    AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreurEcritureBase);
    {
      TGardeProgressionFichier progression(FFichier.get(), AProgression);
      FFichier->Ecrire(ACible, erreur);
    }
    AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreurEcritureBase);
    if (AProgression)
      AProgression->Avancer();
  }
  catch (const Exception& e)
  {
    if (baseElleMeme)
      RetirerEtat(TypeEtatNetBase::enbEcriture);
    AjouterErreurAuResultat(ResultatDe(e), AErreur, RS_ErreurEcritureBase);
    throw EExceptionEcritureFichier(Intf<IResultat>(AErreur));
  }
  if (baseElleMeme)
    RetirerEtat(TypeEtatNetBase::enbEcriture);
  if (!AEtat(TypeEtatNetBase::enbEcritureCache))
    TerminerSessionDeTravail();
  if (baseElleMeme && FControlee && FObservateurControle)
    FObservateurControle->BaseControlee(this);
  courants.Terminer();
}

void TNetBase::Enregistrer(Intf<IErreur>& AErreur, IProgression* AProgression)
{
  if (AProgression)
    AProgression->SetTitre(RS_EnregistrementBaseEnCours);
  Ecrire(nullptr, AErreur, AProgression);
  if (AvecParametresUtilisateur(false))
  {
    // The base is saved; its user parameters are not the save's concern.
    Intf<IErreur> erreur;
    SauverParametresUtilisateur(FNumerosUtilisateur, erreur);
  }
}

void TNetBase::EcrireSous(const String& ANomFichier, Boolean ACopie)
{
  TGardeCourantsNetBase courants(this);
  Intf<IErreur> erreur;
  if (!ACopie)
    AjouterEtat(TypeEtatNetBase::enbEnregistrementSous);
  try
  {
    FFichier->EcrireSous(Absolu(ANomFichier), ACopie, erreur);
  }
  catch (const Exception& e)
  {
    RetirerEtat(TypeEtatNetBase::enbEnregistrementSous);
    Intf<IErreur> titre;
    AjouterErreurAuResultat(ResultatDe(e), titre, RS_ErreurEcritureBase);
    throw EExceptionEcritureFichier(Intf<IResultat>(titre));
  }
  RetirerEtat(TypeEtatNetBase::enbEnregistrementSous);
  if (erreur)
    throw EExceptionEcritureFichier(Intf<IResultat>(erreur));
  if (!ACopie)
  {
    SetNomFichier(FFichier->GetNomFichier(), true);
    if (!AEtat(TypeEtatNetBase::enbEcritureCache))
      TerminerSessionDeTravail();
  }
  courants.Terminer();
}

void TNetBase::Decharger()
{
  const Intf<INetBaseInstanciee> moi(static_cast<INetBaseInstanciee*>(this));
  if (FPersonnalisation)
  {
    FPersonnalisation->AvantDechargement(moi);
    FPersonnalisation->AuDechargement(moi);
  }
  RetirerEtat(TypeEtatNetBase::enbChargee);
  Annoncer(TypeEvenementNetBase::evt_ChargementBaseChange);
  // A closed base holds its file no longer.
  if (FFichier)
    FFichier->Fermer();
  SetNomFichier(String(), true);
  if (FProxiesLocaux)
    FProxiesLocaux->Vider();
  if (FProxiesClient)
    FProxiesClient->Vider();
}

void TNetBase::FermerBase()
{
  AnnoncerOuvertureFermeture(cNotifAvantFermeture);
  Annoncer(TypeEvenementNetBase::evt_AvantFermetureBase);
  Decharger();
  if (FBaseXi)
    FBaseXi->Vider();
  AnnoncerOuvertureFermeture(cNotifApresFermeture);
}

// --- Service proxies ---

TListeProxiesServicesInvocables* TNetBase::GetListeProxies()
{
  return FProxiesClient ? FProxiesClient.get() : FProxiesLocaux.get();
}

void TNetBase::ChoisirProxies()
{
  if (!FBaseXi || AEtat(TypeEtatNetBase::enbCopieDeTravail))
    return;
  TSetupBaseXi::SetProxies(FBaseXi, FSectionsServeur > 0 ? FProxiesLocaux.get() : GetListeProxies());
}

void TNetBase::SetProxiesLocaux(TListeProxiesServicesInvocables* AProxies)
{
  Possede<TListeProxiesServicesInvocables> ancienne = std::move(FProxiesLocaux);
  FProxiesLocaux.reset(AProxies);
  ChoisirProxies();
}

void TNetBase::SetProxiesClient(TListeProxiesServicesInvocables* AProxies)
{
  Possede<TListeProxiesServicesInvocables> ancienne = std::move(FProxiesClient);
  FProxiesClient.reset(AProxies);
  ChoisirProxies();
}

void TNetBase::EntrerSectionServeur()
{
  ++FSectionsServeur;
  ChoisirProxies();
}

void TNetBase::SortirSectionServeur()
{
  if (FSectionsServeur > 0)
    --FSectionsServeur;
  ChoisirProxies();
}

void TNetBase::EcrireFichierDansFormatter(const Intf<IBinaryFormatter>& AFormatter, Boolean AVerifier)
{
  if (AVerifier)
    FFichier->VerifierOuRouvrir(true);
  FFichier->EcrireDansFormatter(AFormatter);
}

// --- Commands and transactions ---

void TNetBase::EnregistrerCommande(TCommandeModification* ACommande)
{
  if (!FCommandes)
    throw EExceptionEcritureFichier(Intf<IResultat>(NouvelleErreur(RS_ListeFormattersAbsente)));
  TypeCommandeSerialisee serialisee;
  FCommandes->SerialiserCommande(ACommande, serialisee);
  FFichier->EcrireCommandes({serialisee});
  // Outside a transaction nobody would flush it later.
  if (!FTransactionOuverte)
    TerminerTransaction();
}

Boolean TNetBase::DebuterTransaction()
{
  if (FTransactionOuverte)
    return false;
  FTransactionOuverte = true;
  return true;
}

void TNetBase::TerminerTransaction()
{
  FTransactionOuverte = false;
  if (!FFichier->EcrituresEnAttente())
    return;
  try
  {
    FFichier->Flush();
  }
  catch (const EExceptionEcritureFichierPhysique& e)
  {
    if (Intf<IJournauxEvenements> journal = JournauxEvenements())
    {
      try
      {
        journal->EcrireEntree(RS_JournalCategorieBase, RS_JournalAnomalie, TypeNiveauJournal::njErreur,
                              RS_JournalFlushEnErreur, String(RS_JournalFermetureBase) + u" : " + e.Message());
      }
      catch (const Exception&)
      {
        // The journal failing must not hide the stop that follows.
      }
    }
    FermerBase();
    throw EExceptionArretServeurNecessaire(Intf<IResultat>(NouvelleErreur(RS_ErreurEcritureFichierFlush)));
  }
}

// --- Progress ---

void TNetBase::TitreLecture(IProgression* AProgression)
{
  if (!AProgression)
    return;
  if (TypeVersion(FVersionFichier, 3) < TypeVersion(FVersionApplication, 3) ||
      AEtat(TypeEtatNetBase::enbDonneesAnciennes))
    AProgression->SetTitre(
      Format(RS_ConversionBase_S_S, {TexteVersionBase(FVersionFichier), TexteVersionBase(FVersionApplication)}));
  else
    AProgression->SetTitre(Format(RS_LectureBase_S, {GetNomFichierComplet()}));
  AProgression->Initialiser(NombreNetTables() + 1);
}

// --- Control ---

void TNetBase::SetControle(Boolean AControlee)
{
  const Boolean devient = AControlee && !FControlee;
  FControlee = AControlee;
  if (devient && FObservateurControle)
    FObservateurControle->BaseControlee(this);
}

void TNetBase::ControlerApresLecture()
{
  for (const Intf<IControleurPostLecture>& controleur :
       std::vector<Intf<IControleurPostLecture>>(FControleursPostLecture))
    if (controleur)
      controleur->ControlerApresLecture(this);
}

void TNetBase::ControlerAvantEcriture()
{
  for (const Intf<IControleurPreEcriture>& controleur :
       std::vector<Intf<IControleurPreEcriture>>(FControleursPreEcriture))
    if (controleur)
      controleur->ControlerAvantEcriture(this);
}

String TNetBase::NomAffichage() const
{
  if (!FNomAffichage.empty())
    return FNomAffichage;
  return Utf8VersChaine(std::filesystem::path(ChaineVersUtf8(FNomFichier)).filename().string());
}

// --- Verifier ---

void TNetBase::SetVerificateur(const Intf<IVerificateurNetBase>& AVerificateur)
{
  if (FVerificateur == AVerificateur)
    return;
  RetirerVerificateur(FVerificateur);
  FVerificateur = AVerificateur;
  if (FVerificateur)
    if (Intf<IVerifiable> verifiable = FVerificateur.Query<IVerifiable>())
      TSingletonVerifiables::Ajouter(Intf<IInterface>(verifiable));
}

// --- Copies ---

TNetBase* TNetBase::NouvelleCopie(Cardinal AOptions)
{
  return ::Creer<TNetBase>(FProprietaire, FPersonnalisation, AOptions, FBaseXi);
}

TNetBase* TNetBase::CreerCopie()
{
  if (!FPersonnalisation)
    throw EExceptionNet(Intf<IResultat>(NouvelleErreur(RS_CopieSansPersonnalisation)));
  Possede<TNetBase> copie(NouvelleCopie(1u << static_cast<Byte>(TypeEtatNetBase::enbCopieDeTravail)));
  copie->SetVersionApplication(FVersionApplication);
  // Made by descendants that know nothing of them.
  copie->FInvocateursApplication = FInvocateursApplication;
  copie->FFichier->SetInvocateurs(FInvocateursApplication);
  copie->SetIdentifiant(FIdentifiant);
  copie->CopierDepuis(this);
  return copie.release();
}

void TNetBase::CopierDepuis(TNetBase* ASource)
{
  FSource = ASource;
  if (!ASource)
    return;
  CopierEtat(ASource);
  SetVersion(ASource->Version(), false);
}

void TNetBase::CopierEtat(TNetBase* AAutre)
{
  FCodeProduit = AAutre->CodeProduit();
  if (AAutre->Fichier() && FFichier && AAutre->Fichier()->GetExtension() != FFichier->GetExtension())
    FFichier->SetExtension(AAutre->Fichier()->GetExtension());
}

// --- Save-as ---

TypeBaseEnregistrable TNetBase::BaseEnregistrable()
{
  TypeBaseEnregistrable base;
  base.NomFichier = FNomFichier;
  if (!FNomFichier.empty())
    base.FichiersComplementaires = ListeFichiersComplementaires();
  base.Ecrire = [this](const String& ANomFichier, Boolean ACopie) { EcrireSous(ANomFichier, ACopie); };
  if (AvecParametresUtilisateur(false))
  {
    const TypeNumerosUtilisateur numeros = FNumerosUtilisateur;
    base.NomFichierParametresUtilisateur = [numeros](const String& ANomFichierBase) {
      return TFichiersCompagnons::NomFichierUtilisateur(ANomFichierBase, numeros.Numero1, numeros.Numero2,
                                                        numeros.Numero3, String(cExtensionParametresUtilisateur));
    };
    base.SauverParametresUtilisateur = [this](const String& ANomFichier, Intf<IErreur>& AErreur) {
      TParametresUtilisateurFichier::Sauver(this, ANomFichier, AErreur);
    };
  }
  return base;
}

void TNetBase::EnregistrerSous(const TInfosFichierEnregistrerSous* AInfos, Intf<IErreur>& AErreur,
                               const TypeSelectionCompagnons& ASelection)
{
  AErreur = nullptr;
  const String ancien = FNomFichier;
  TypeBaseEnregistrable base = BaseEnregistrable();
  Boolean ecrite = false;
  base.Ecrire = [this, &ecrite](const String& ANomFichier, Boolean ACopie) {
    Annoncer(TypeEvenementNetBase::evt_DebutEnregistrerSous);
    EcrireSous(ANomFichier, ACopie);
    ecrite = true;
  };
  TEnregistrementSous::EnregistrerSous(
    base, AInfos, [this](const String& AInitialDir, String& ANom) { return ChoisirNomFichier(AInitialDir, ANom); },
    ASelection, AErreur);
  if (!ecrite)
    return;
  Annoncer(TypeEvenementNetBase::evt_FinEnregistrerSous);
  ApresEnregistrerSous(ancien);
}

void TNetBase::EnregistrerUneCopieSous(const String& ANomFichier, Boolean ASupprimerAvant, Intf<IErreur>& AErreur,
                                       const TypeSelectionCompagnons& ASelection)
{
  AErreur = nullptr;
  try
  {
    ControlerAvantEcriture();
  }
  catch (const EExceptionControlePreEcriture& e)
  {
    AErreur = NouvelleErreur(e.Message());
    return;
  }
  catch (const Exception& e)
  {
    AErreur = NouvelleErreur(e.Message());
    return;
  }
  TEnregistrementSous::EnregistrerUneCopieSous(BaseEnregistrable(), ANomFichier, ASupprimerAvant, ASelection, AErreur);
}

Boolean TNetBase::SupprimerFichiers()
{
  const String nom = GetNomFichierComplet();
  if (nom.empty())
    return true;
  // An open file is let go first: its lock would outlive the file.
  FFichier->Fermer();
  Intf<IErreur> erreur;
  return TFichiersCompagnons::SupprimerFichiers(nom, erreur);
}

std::vector<String> TNetBase::ListeFichiersAssocies(const TypeSelectionCompagnons& ASelection) const
{
  if (FNomFichier.empty())
    return {};
  std::vector<String> liste = TFichiersCompagnons::ListeFichiersAssocies(FNomFichier, ASelection, FNomFichier);
  for (const String& fichier : ListeFichiersComplementaires())
    if (!TFichiersCompagnons::MemeFichier(fichier, FNomFichier) &&
        std::none_of(liste.begin(), liste.end(),
                     [&](const String& f) { return TFichiersCompagnons::MemeFichier(f, fichier); }))
      liste.push_back(fichier);
  return liste;
}

Boolean TNetBase::ChoisirNomFichier(const String&, String& ANomFichier)
{
  ANomFichier.clear();
  return false;
}

// --- Current articles ---

void TNetBase::SauverCourants()
{
  if (!FBaseXi)
    return;
  for (Integer i = 0; i < FBaseXi->NombreTables(); ++i)
    if (TXiClientServeur_* table = FBaseXi->GetTableFromIndex(i))
      if (TGestionCourant_* gestion = table->GestionCourant())
        gestion->Sauver();
}

void TNetBase::RestaurerCourants(Integer ANiveaux)
{
  if (!FBaseXi)
    return;
  for (Integer i = FBaseXi->NombreTables() - 1; i >= 0; --i)
    if (TXiClientServeur_* table = FBaseXi->GetTableFromIndex(i))
      if (TGestionCourant_* gestion = table->GestionCourant())
        // A table with no level left restores nothing more.
        for (Integer n = 0; n < ANiveaux; ++n)
          gestion->Restaurer();
}

// --- User parameters ---

String TNetBase::NomFichierParametresUtilisateur(const TypeNumerosUtilisateur& ANumeros) const
{
  return FNomFichier.empty()
           ? String()
           : TFichiersCompagnons::NomFichierUtilisateur(FNomFichier, ANumeros.Numero1, ANumeros.Numero2,
                                                        ANumeros.Numero3, String(cExtensionParametresUtilisateur));
}

String TNetBase::NomFichierParametresImpression(const TypeNumerosUtilisateur& ANumeros) const
{
  return FNomFichier.empty()
           ? String()
           : TFichiersCompagnons::NomFichierUtilisateur(FNomFichier, ANumeros.Numero1, ANumeros.Numero2,
                                                        ANumeros.Numero3, String(cExtensionParametresImpression));
}

void TNetBase::ChargerParametresUtilisateur(const TypeNumerosUtilisateur& ANumeros, Intf<IErreur>& AErreur)
{
  TParametresUtilisateurFichier::Charger(this, NomFichierParametresUtilisateur(ANumeros), AErreur);
}

Boolean TNetBase::SauverParametresUtilisateur(const TypeNumerosUtilisateur& ANumeros, Intf<IErreur>& AErreur)
{
  const String nom = NomFichierParametresUtilisateur(ANumeros);
  if (nom.empty())
  {
    AErreur = NouvelleErreur(RS_BaseSansFichier);
    return false;
  }
  return TParametresUtilisateurFichier::Sauver(this, nom, AErreur);
}

void TNetBase::EcrireInfosUtilisateurDansStream(TStream* AFlux, Intf<IErreur>& AErreur)
{
  TParametresUtilisateurFichier::EcrireDansStream(this, AFlux, AErreur);
}

void TNetBase::InitialiserParametresUtilisateur()
{
  Intf<IErreur> erreur;
  InitialiserParametresUtilisateur(erreur);
}

void TNetBase::ApresLectureParametresUtilisateur()
{
  Annoncer(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
}

void TNetBase::Fermer(Boolean ASauverParametres)
{
  if (ASauverParametres && AvecParametresUtilisateur(false))
  {
    Intf<IErreur> erreur;
    SauverParametresUtilisateur(FNumerosUtilisateur, erreur);
  }
  FermerBase();
}
