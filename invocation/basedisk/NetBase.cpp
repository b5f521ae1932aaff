#include "invocation/basedisk/NetBase.h"

#include "foundation/runtime/Format.h"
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
                   TBaseXi* ABaseXi)
  : TObjetInterfacable(false), FProprietaire(AProprietaire), FPersonnalisation(APersonnalisation), FBaseXi(ABaseXi),
    FEtats(AOptions)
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
  FVerificateur = nullptr;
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
  return OffrirInterfaces<IInfosNetBase, INetBaseInstanciee>(this, iid, objet) ||
         inherited::TrouverInterface(iid, objet);
}

void TNetBase::Annoncer(TypeEvenementNetBase AEvenement)
{
  for (const TEvenementNetBase& abonne : std::vector<TEvenementNetBase>(FAbonnes))
    abonne(this, AEvenement);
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

void TNetBase::OuvrirFichier(const std::vector<TypeModeOuvertureFichier>& AModes)
{
  for (TypeModeOuvertureFichier mode : AModes)
  {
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
      return;
    }
    FFichier->Fermer();
  }
}

// --- Life cycle ---

void TNetBase::Reinitialiser()
{
  if (FBaseXi)
  {
    FBaseXi->Vider();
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

void TNetBase::Lire(TFournisseurFluxLecture& AFournisseur, Intf<IErreur>& AErreur)
{
  Annoncer(TypeEvenementNetBase::evt_AvantLectureDonnees);
  Intf<IErreur> erreur;
  ControlerAvantLecture(erreur);
  AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreurLectureBase);

  RetirerEtat(TypeEtatNetBase::enbChargee);
  TGardeEvenementsBase evenements(FBaseXi);
  AjouterEtat(TypeEtatNetBase::enbLecture);
  try
  {
    std::vector<String> noms;
    AFournisseur.Preparer(FFichier.get());
    try
    {
      FFichier->Lire(&noms, erreur);
    }
    catch (...)
    {
      AFournisseur.Liberer(FFichier.get());
      throw;
    }
    AFournisseur.Liberer(FFichier.get());
    AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreurLectureBase);

    if (FBaseXi)
    {
      for (Integer i = 0; i < FBaseXi->NombreTables(); ++i)
      {
        TXiClientServeur_* table = FBaseXi->GetTableFromIndex(i);
        if (std::find(noms.begin(), noms.end(), table->ClassName()) == noms.end())
          FBaseXi->CreerArticlesInitiaux(table->ClassType(), EstChargementServeur());
      }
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
      FVerificateur = FPersonnalisationFichier->CreerVerificateur(this);
    NotifierEtape(4, erreur);
    AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreurLectureBase);
    LancerCorrections(AErreur);

    if (FBaseXi)
      FBaseXi->ApresChargement();
    TraiterApresLecture(erreur);
    AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreurLectureBase);
    if (FVerificateur)
      AjouterErreurAuResultat(FVerificateur->Verifier(), AErreur, RS_ErreurLectureBase);

    AjouterEtat(TypeEtatNetBase::enbChargee);
    evenements.Liberer();
    Annoncer(TypeEvenementNetBase::evt_ChargementBaseChange);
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

void TNetBase::Ouvrir(const String& ANomFichier, std::vector<TypeModeOuvertureFichier> AModes, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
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
    OuvrirFichier(AModes);
    Reinitialiser();
    AvantLecture();
    TFournisseurFluxLectureFichiersVerrouilles fournisseur;
    Lire(fournisseur, AErreur);
    Intf<IErreur> erreur;
    InitialiserParametresUtilisateur(erreur);
    const TypeVersion lue = FVersionFichier;
    SetVersion(FVersionApplication, false);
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

void TNetBase::LireBaseDepuisStream(const Intf<IBinaryFormatter>& AFormatter, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  AjouterEtat(TypeEtatNetBase::enbLectureDepuisFlux);
  try
  {
    Reinitialiser();
    TFournisseurFluxLectureFluxAgglomere fournisseur(AFormatter);
    Intf<IErreur> erreur;
    Lire(fournisseur, erreur);
    AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreursLireBaseDepuisStream);
  }
  catch (...)
  {
    RetirerEtat(TypeEtatNetBase::enbLectureDepuisFlux);
    throw;
  }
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
                         Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  SetNomFichier(ANomFichier);
  AjouterEtat(TypeEtatNetBase::enbCreation);
  if (AModes.empty() && FPersonnalisationFichier)
    AModes = FPersonnalisationFichier->ModesOuverture(this);
  if (AModes.empty())
    AModes = {TypeModeOuvertureFichier::GOF_LectureEcriture};
  try
  {
    OuvrirFichier(AModes);
    Intf<IErreur> erreur;
    Enregistrer(erreur);
    AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreurEcritureBase);
    if (FPersonnalisation)
      FPersonnalisation->ApresChargement(Intf<INetBaseInstanciee>(static_cast<INetBaseInstanciee*>(this)));
    Reinitialiser();
    AvantLecture();
    TFournisseurFluxLectureFichiersVerrouilles fournisseur;
    Lire(fournisseur, AErreur);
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
  CreerBaseVide(false, AErreur);
  CreerBase(ANomFichier, {}, AErreur);
}

void TNetBase::Ecrire(const Intf<IBinaryFormatter>& ACible, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  const Boolean baseElleMeme = !ACible;
  if (baseElleMeme)
  {
    RetirerEtat(TypeEtatNetBase::enbDonneesAnciennes);
    AjouterEtat(TypeEtatNetBase::enbEcriture);
  }
  try
  {
    Intf<IErreur> erreur;
    NotifierEtape(8, erreur);
    AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreurEcritureBase);
    FFichier->Ecrire(ACible, erreur);
    AjouterErreurAuResultat(Intf<IResultat>(erreur), AErreur, RS_ErreurEcritureBase);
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
}

void TNetBase::EcrireSous(const String& ANomFichier, Boolean ACopie)
{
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
  if (ACopie)
    return;
  SetNomFichier(FFichier->GetNomFichier(), true);
  if (!AEtat(TypeEtatNetBase::enbEcritureCache))
    TerminerSessionDeTravail();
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
  Annoncer(TypeEvenementNetBase::evt_AvantFermetureBase);
  Decharger();
  if (FBaseXi)
    FBaseXi->Vider();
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
  catch (const EExceptionEcritureFichierPhysique&)
  {
    FermerBase();
    throw EExceptionArretServeurNecessaire(Intf<IResultat>(NouvelleErreur(RS_ErreurEcritureFichierFlush)));
  }
}
