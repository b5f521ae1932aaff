// The base object: the persistent side of a base. It binds a base of tables
// (TBaseXi) to its file through its file object, holds the base's data
// sections by name, its versions, its identifier and its states, creates a
// base and its file, opens and reads a file (converting an older one),
// reads a base sent as a stream, writes the base, records the commands
// made between two writes, and closes it. What is particular to one kind
// of base comes from its customisation (the base instanciator).
#pragma once

#include "engine/base/BaseXi.h"
#include "invocation/basedisk/BaseDeDonnees.h"
#include "invocation/basedisk/EnregistrerSous.h"
#include "invocation/basedisk/FichierNetBase.h"
#include "invocation/basedisk/FichiersCompagnons.h"
#include "invocation/basedisk/NetBaseListee.h"
#include "invocation/basedisk/NetSessionDeTravail.h"
#include "invocation/basefile/DictionnaireConvertisseurs.h"
#include "invocation/basefile/InstanciateurBase.h"
#include "invocation/basefile/LectureEcritureCommandesModifications.h"
#include "invocation/basefile/NetXi.h"

#include <functional>
#include <map>
#include <vector>

XI_DECLARER_RS(RS_LectureBaseUlterieureImpossible, u"Lecture de base ultérieure impossible");
XI_DECLARER_RS(RS_FichierNExistePasBase, u"Le fichier n'existe pas !");
XI_DECLARER_RS(RS_FichierUtiliseAutreProcessusBase, u"Le fichier est utilisé par un autre processus");
XI_DECLARER_RS(RS_FichierInvalide, u"Fichier invalide");
XI_DECLARER_RS(RS_ErreurLectureBase, u"Erreur lecture base");
XI_DECLARER_RS(RS_ErreurEcritureBase, u"Erreur écriture base");
XI_DECLARER_RS(RS_ErreurCreationBase, u"Erreur création base");
XI_DECLARER_RS(RS_ErreursLireBaseDepuisStream, u"Erreurs LireBaseDepuisStream");
XI_DECLARER_RS(RS_PatchsCorrectifs, u"PATCHS CORRECTIFS");
XI_DECLARER_RS(RS_ErreurEcritureFichierFlush, u"Erreur écriture fichier : Flush");
XI_DECLARER_RS(RS_BaseSansFichier, u"La base n'a pas de fichier");
XI_DECLARER_RS(RS_CopieSansPersonnalisation, u"Copie impossible : la base n'a pas de personnalisation");
XI_DECLARER_RS(RS_ConversionBase_S_S, u"Conversion de la base de %s en %s");
XI_DECLARER_RS(RS_LectureBase_S, u"Lecture de la base %s");
XI_DECLARER_RS(RS_CreationBase_S, u"Création de la base %s");
XI_DECLARER_RS(RS_EnregistrementBaseEnCours, u"Enregistrement base en cours");
XI_DECLARER_RS(RS_JournalAnomalie, u"Anomalie");
XI_DECLARER_RS(RS_JournalCategorieBase, u"Base");
XI_DECLARER_RS(RS_JournalFlushEnErreur, u"Flush en erreur");
XI_DECLARER_RS(RS_JournalFermetureBase, u"Erreur écriture fichier : fermeture base");

class TNetBase;

enum class TypeEvenementNetBase : Byte
{
  evt_NomBaseChange,
  evt_ChargementBaseChange,
  evt_AvantLectureDonnees,
  evt_FinLectureDonnees,
  evt_FinLectureBase,
  evt_FinLectureParametresUtilisateurs,
  evt_DebutEnregistrerSous,
  evt_FinEnregistrerSous,
  evt_AvantEcritureBase,
  evt_AvantFermetureBase,
  evt_DestructionBase
};

using TEvenementNetBase = std::function<void(TNetBase* ANetBase, TypeEvenementNetBase AEvenement)>;

// A list of correction patchers, run after every read.
struct IPatcheursNetBase : virtual IInterface
{
  static constexpr TGUID IID = "{5C0E2A91-7B4D-4E63-9F18-2D6A8C3B7E40}"_guid;

  // AConverti: the data read were older than the program.
  virtual void Executer(TNetBase* ANetBase, const TypeVersion& AVersionFichier, Boolean AConverti,
                        Intf<IErreur>& AErreur) = 0;

protected:
  ~IPatcheursNetBase() = default;
};

// Checks a base after reading; its result is added to the read error.
struct IVerificateurNetBase : virtual IInterface
{
  static constexpr TGUID IID = "{A3F6D2C8-1E4B-4B7A-8C59-6F0D3E2B1A94}"_guid;

  virtual Intf<IResultat> Verifier() = 0;

protected:
  ~IVerificateurNetBase() = default;
};

// Told how each mode of an open went: the first success ends the tries; a
// failure gives the mode tried next (GOF_Aucun when none is left).
struct IEcouteurOuvertureNetBase : virtual IInterface
{
  static constexpr TGUID IID = "{6E2B9C47-A81D-4F35-B0E6-3D7A52C1F984}"_guid;

  virtual void OuvertureReussie(TNetBase* ANetBase, TypeModeOuvertureFichier AMode) = 0;
  virtual void OuvertureEchouee(TNetBase* ANetBase, TypeModeOuvertureFichier AMode, TFichierNetBase* AFichier,
                                TypeModeOuvertureFichier AModeSuivant) = 0;

protected:
  ~IEcouteurOuvertureNetBase() = default;
};

// The opening and closing of a base, announced to the application through
// its multicast manager (the same arguments as TNotifOpenCloseBaseXi, in
// the managers' method form).
using TNotifOpenCloseBaseXiMethode = TMethode<TBaseXi*, TypeOperationOuverture>;
using TInvocateurOpenCloseBaseXi = TObjInvocateurMultiplePtrMethode<TBaseXi*, TypeOperationOuverture>;

// What the base asks of its customisation about its file, besides
// IPersonnalisationNetBase; the same object answers both.
struct IPersonnalisationFichierNetBase : virtual IInterface
{
  static constexpr TGUID IID = "{E7B14C39-0D2A-4F85-B6E3-91C4A5D8F027}"_guid;

  // The base's file object, owned by the base.
  virtual TFichierNetBase* CreerFichierParametres(TNetBase* ANetBase) = 0;
  // The modes an open tries, in order.
  virtual std::vector<TypeModeOuvertureFichier> ModesOuverture(TNetBase* ANetBase) = 0;
  // The base's work session, on the base's own multicast manager.
  virtual Intf<ISessionDeTravail> CreerSessionDeTravail(TGestionnaireInvocateursMultiples* AInvocateurs,
                                                        TNetBase* ANetBase) = 0;
  virtual std::vector<Intf<IPatcheursNetBase>> CreerPatcheurs(TNetBase* ANetBase) = 0;
  // Nil: no verifier.
  virtual Intf<IVerificateurNetBase> CreerVerificateur(TNetBase* ANetBase) = 0;

protected:
  ~IPersonnalisationFichierNetBase() = default;
};

// Prepares the file object before a read and gives it back after.
class TFournisseurFluxLecture
{
public:
  virtual ~TFournisseurFluxLecture() = default;
  virtual void Preparer(TFichierNetBase* AFichier) = 0;
  virtual void Liberer(TFichierNetBase* AFichier) { AFichier->FinLectureEnMemoire(); }
};

// Reads the locked open file.
class TFournisseurFluxLectureFichiersVerrouilles : public TFournisseurFluxLecture
{
public:
  void Preparer(TFichierNetBase* AFichier) override { AFichier->DebutLectureEnMemoire(); }
};

// Reads a base held as an embedded stream by a formatter.
class TFournisseurFluxLectureFluxAgglomere : public TFournisseurFluxLecture
{
public:
  explicit TFournisseurFluxLectureFluxAgglomere(Intf<IBinaryFormatter> AFormatter) : FFormatter(std::move(AFormatter))
  {
  }
  void Preparer(TFichierNetBase* AFichier) override { AFichier->DebutLectureDepuisFlux(FFormatter); }

private:
  Intf<IBinaryFormatter> FFormatter;
};

// What the base's sections hold of it: a counted relay, so that the
// sections the base owns never keep it alive.
class TRelaisInfosNetBase : public TObjetInterfacable, public virtual IInfosNetBase
{
  XI_DECLARER_CLASSE(TRelaisInfosNetBase, TObjetInterfacable)

  explicit TRelaisInfosNetBase(IInfosNetBase* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  // The base is going: the relay answers as a base without content.
  void Detacher() { FBase = nullptr; }

  void GetVersionFichier(TypeVersion& AVersion) override;
  void GetVersion(TypeVersion& AVersion) override;
  TypeVersion GetVersionApplication() override;
  Cardinal GetOptions() override;
  Boolean EstChargementServeur() override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  IInfosNetBase* FBase;
};

// The three numbers of a user and workstation that name per-user files.
struct TypeNumerosUtilisateur
{
  Cardinal Numero1 = 0;
  Cardinal Numero2 = 0;
  Cardinal Numero3 = 0;
};

class TNetBase : public TObjetInterfacable,
                 public virtual IInfosNetBase,
                 public virtual INetBaseInstanciee,
                 public virtual IBaseDeDonnees,
                 public virtual IControleBase,
                 public virtual INetBaseListee,
                 public virtual IParametresUtilisateurNetBase
{
  XI_DECLARER_CLASSE(TNetBase, TObjetInterfacable)

  // ABaseXi is not owned. AOptions: the initial state elements (7, 9).
  // AInvocateursApplication: the application's multicast manager, told of
  // the base's opening and closing (nil: nobody); not owned.
  TNetBase(void* AProprietaire, const Intf<IPersonnalisationNetBase>& APersonnalisation, Cardinal AOptions,
           TBaseXi* ABaseXi, TGestionnaireInvocateursMultiples* AInvocateursApplication = nullptr);
  ~TNetBase() override;
  // Asks the customisation for the file object, the context and the
  // commands writer; the descendants' virtuals are reachable from here.
  void AfterConstruction() override;

  // --- States ---

  void AjouterEtat(TypeEtatNetBase AEtat);
  void RetirerEtat(TypeEtatNetBase AEtat);
  Boolean AEtat(TypeEtatNetBase AEtat) const { return EtatNetBasePresent(FEtats, AEtat); }
  Boolean EstChargee() const { return AEtat(TypeEtatNetBase::enbChargee); }
  Boolean EstSecondaire() const { return FProprietaire != nullptr; }
  void* Proprietaire() const { return FProprietaire; }

  // --- IBaseDeDonnees ---

  Boolean EstSecondaire() override { return FProprietaire != nullptr; }
  Integer GetGenreBaseDeDonnees() override { return 0; }

  // --- IControleBase ---

  Boolean GetControleActif() override { return FControleActif; }
  void SetControleActif(Boolean AActif) override { FControleActif = AActif; }
  Boolean GetControlee() override { return FControlee; }
  void SetControle(Boolean AControlee) override;
  void SetObservateurControle(const Intf<IObservateurControleBase>& AObservateur)
  {
    FObservateurControle = AObservateur;
  }

  // --- Controllers ---

  void SetControleursPostLecture(std::vector<Intf<IControleurPostLecture>> AControleurs)
  {
    FControleursPostLecture = std::move(AControleurs);
  }
  void SetControleursPreEcriture(std::vector<Intf<IControleurPreEcriture>> AControleurs)
  {
    FControleursPreEcriture = std::move(AControleurs);
  }
  // Each raises to refuse (EExceptionControlePostLecture,
  // EExceptionControlePreEcriture).
  void ControlerApresLecture();
  void ControlerAvantEcriture();

  // --- INetBaseListee ---

  Intf<ISessionDeTravail> GetSessionDeTravail() override { return FSession; }
  String GetNomAffiche() override { return NomAffichage(); }
  // The display name when set, else the file's name without its folder.
  String NomAffichage() const;
  void SetNomAffichage(const String& ANom) { FNomAffichage = ANom; }

  // --- IInfosNetBase ---

  void GetVersionFichier(TypeVersion& AVersion) override { AVersion = FVersionFichier; }
  void GetVersion(TypeVersion& AVersion) override { AVersion = FVersion; }
  TypeVersion GetVersionApplication() override { return FVersionApplication; }
  Cardinal GetOptions() override { return FEtats; }
  Boolean EstChargementServeur() override;

  // --- INetBaseInstanciee ---

  Integer GetRang() override { return EstSecondaire() ? 1 : 0; }
  TBaseXi* GetBaseXi() override { return FBaseXi; }
  // The current list: the client's when set, else the local one.
  TListeProxiesServicesInvocables* GetListeProxies() override;
  Intf<IContexteSerialisation> GetContexteSerialisation() override { return FContexte; }

  // Nil in a working copy.
  const Intf<IPersonnalisationNetBase>& Personnalisation() const { return FPersonnalisation; }

  // What a section of this base is given.
  const Intf<IInfosNetBase>& InfosBase() const { return FRelais; }

  // --- Versions, identifier, names ---

  // The program's version (from the application; tests set it).
  void SetVersionApplication(const TypeVersion& AVersion) { FVersionApplication = AVersion; }
  const TypeVersion& Version() const { return FVersion; }
  const TypeVersion& VersionFichier() const { return FVersionFichier; }
  // Rebuilds the data sections when the version changes beyond its fourth
  // number; a new identifier when the first two numbers grow.
  void SetVersion(const TypeVersion& AVersion, Boolean AVersionFichierAussi);
  // Empty while the base is written for sending.
  String GetIdentifiant() const;
  void SetIdentifiant(const String& AIdentifiant) { FIdentifiant = AIdentifiant; }
  void NouvelIdentifiant();
  Byte CodeProduit() const { return FCodeProduit; }
  const String& NomFichier() const { return FNomFichier; }
  String GetNomFichierComplet() const { return FFichier ? FFichier->GetNomFichier() : String(); }
  // ANomSeul: the name as it stands; otherwise the file object's name
  // (with its extension). False when the file object refused it.
  virtual Boolean SetNomFichier(const String& ANom, Boolean ANomSeul = false);
  TypeModeOuvertureFichier ModeOuverture() const { return FModeOuverture; }
  TFichierNetBase* Fichier() const { return FFichier.get(); }
  // Nil when the customisation gives none.
  const Intf<ISessionDeTravail>& SessionDeTravail() const { return FSession; }
  // The base's own multicast manager (its events to the program).
  TGestionnaireInvocateursMultiples* Invocateurs() const { return FInvocateurs.get(); }
  // The application's, given at creation; nil when none.
  TGestionnaireInvocateursMultiples* InvocateursApplication() const { return FInvocateursApplication; }
  // Where the application's listeners of openings and closings register
  // (nil without application invokers).
  static TInvocateurOpenCloseBaseXi* InvocateurOpenClose(TGestionnaireInvocateursMultiples* AInvocateurs)
  {
    return AInvocateurs ? AInvocateurs->InvocateurMethode<TBaseXi*, TypeOperationOuverture>() : nullptr;
  }
  TLectureEcritureCommandesModifications* Commandes() const { return FCommandes.get(); }
  TDictionnaireConvertisseurs* Convertisseurs() const { return FConvertisseurs.get(); }
  const Intf<IListeNetFormatterClass>& ListeFormatters() const { return FListe; }
  void SetCodeProduit(Byte ACode) { FCodeProduit = ACode; }
  // The file's header was read: its version becomes the data's and the
  // file's (a base read from a stream starts again from empty).
  void EnteteLue(const TypeVersion& AVersion);

  // --- Data sections ---

  // The base takes it.
  void AjouterNetDonnee(TCustomNetDonnee* ADonnee);
  void ViderNetDonnees();
  // Translated as the file being read names it, then looked up.
  TCustomNetDonnee* GetNetDonneeParNom(StringView ANom);
  // Exactly that name.
  TCustomNetDonnee* GetNetDonneeParNomExact(StringView ANom) const;
  TNetXi* GetNetTableParNom(StringView ANom);
  TNetXi* GetNetTableParNum(Integer AIndice) const { return FNetTables.at(static_cast<std::size_t>(AIndice)); }
  Integer NombreNetTables() const { return static_cast<Integer>(FNetTables.size()); }
  // A section of the file no section of the base reads: kept and written
  // back.
  void ConserverNetDonnee(TNetDonneeConservee* ADonnee);
  void SetTranslateur(INetTranslateurNomNetDonnee* ATranslateur) { FTranslateur = ATranslateur; }
  // The serialiser of a table when the data version is at least
  // ANumerosVersion, registered; otherwise the table gets a persistence
  // that only numbers its idents, and the answer is nil.
  // ACreer makes the serialiser of the table (of class ATable in the base
  // of tables).
  TNetXi* CreerNetTable(TClass ATable, const std::vector<Byte>& ANumerosVersion,
                        const std::function<TNetXi*(TXiClientServeur_* ATable)>& ACreer);

  // --- Events ---

  void AbonnerEvenements(TEvenementNetBase AAbonne) { FAbonnes.push_back(std::move(AAbonne)); }

  // --- Life cycle ---

  // A new base: an empty base, then its file written, read back and
  // written again.
  void Creer(const String& ANomFichier, Intf<IErreur>& AErreur);
  void CreerBaseVide(Boolean ANotifier, Intf<IErreur>& AErreur);
  // AEcouteur (not owned, may be nil) is told how each open mode went.
  void CreerBase(const String& ANomFichier, std::vector<TypeModeOuvertureFichier> AModes, Intf<IErreur>& AErreur,
                 IProgression* AProgression = nullptr, IEcouteurOuvertureNetBase* AEcouteur = nullptr);
  // Opens an existing base file; AErreur receives what the read reported
  // (a torn last command among it).
  void Ouvrir(const String& ANomFichier, std::vector<TypeModeOuvertureFichier> AModes, Intf<IErreur>& AErreur,
              IProgression* AProgression = nullptr, IEcouteurOuvertureNetBase* AEcouteur = nullptr);
  // Reads a base sent as an embedded stream.
  // AParametresUtilisateur: the user parameters sent with it (nil: none).
  void LireBaseDepuisStream(const Intf<IBinaryFormatter>& AFormatter, Intf<IErreur>& AErreur,
                            TBinaryFormatter* AParametresUtilisateur = nullptr, IProgression* AProgression = nullptr);
  void Lire(TFournisseurFluxLecture& AFournisseur, Intf<IErreur>& AErreur, IProgression* AProgression = nullptr);
  // Writes the whole base into ACible (an embedded stream) or its file.
  // The pre-write controllers run first.
  void Ecrire(const Intf<IBinaryFormatter>& ACible, Intf<IErreur>& AErreur, IProgression* AProgression = nullptr);
  // The base, then its user parameters when it keeps some (their failure
  // is not the save's).
  void Enregistrer(Intf<IErreur>& AErreur, IProgression* AProgression = nullptr);
  // The whole base written as a new file (a file already there keeps its
  // content until the new one is on disk). ACopie: the base keeps its
  // file; otherwise it lives in the new one. Raises EExceptionEcritureFichier.
  // What the save-as routines call to write.
  void EcrireSous(const String& ANomFichier, Boolean ACopie);
  void FermerBase();
  void Fermer() { FermerBase(); }
  void Decharger();
  void Reinitialiser();
  // Tries the modes in order until one opens the file; when all fail the
  // file stays closed.
  void OuvrirFichier(const std::vector<TypeModeOuvertureFichier>& AModes,
                     IEcouteurOuvertureNetBase* AEcouteur = nullptr);

  // --- Service proxies ---

  // The base takes the list; the previous one is freed.
  void SetProxiesLocaux(TListeProxiesServicesInvocables* AProxies);
  void SetProxiesClient(TListeProxiesServicesInvocables* AProxies);
  TListeProxiesServicesInvocables* ProxiesLocaux() const { return FProxiesLocaux.get(); }
  // While above 0 the base of tables uses the local proxies.
  void EntrerSectionServeur();
  void SortirSectionServeur();

  // The whole file as an embedded stream; with AVerifier the handle is
  // checked first, and reopened when it no longer answers.
  void EcrireFichierDansFormatter(const Intf<IBinaryFormatter>& AFormatter, Boolean AVerifier);

  // --- Commands and transactions ---

  // Serialises the command and appends it to the file (those it is
  // marked for); flushed at the end of the transaction.
  void EnregistrerCommande(TCommandeModification* ACommande);
  Boolean DebuterTransaction() override;
  // Flushes the appended commands; a flush that fails closes the base and
  // raises EExceptionArretServeurNecessaire, with an entry in the event
  // journal.
  void TerminerTransaction() override;

  // --- Copies ---

  // A working copy of this base (same class, customisation and base of
  // tables, option 9), with its identifier and state; the caller owns it.
  TNetBase* CreerCopie();
  // The copy's source, its state and its data version.
  void CopierDepuis(TNetBase* ASource);
  TNetBase* Source() const { return FSource; }
  // The product code, and the file's extension when it differs.
  virtual void CopierEtat(TNetBase* AAutre);

  // --- Save-as ---

  // The base saved under another name (imposed by AInfos, or chosen by
  // the user through ChoisirNomFichier; a refusal raises
  // EExceptionAbandonUtilisateur with nothing changed) with its companion
  // and complementary files; it then lives in the new file.
  // evt_DebutEnregistrerSous before writing, evt_FinEnregistrerSous and
  // ApresEnregistrerSous once written; a failure leaves the base in its
  // file and every file as it was, and AErreur says why.
  void EnregistrerSous(const TInfosFichierEnregistrerSous* AInfos, Intf<IErreur>& AErreur,
                       const TypeSelectionCompagnons& ASelection = TFichiersCompagnons::SelectionParDefaut());
  // A copy written elsewhere, the base unchanged; never raises.
  void EnregistrerUneCopieSous(const String& ANomFichier, Boolean ASupprimerAvant, Intf<IErreur>& AErreur,
                               const TypeSelectionCompagnons& ASelection = TFichiersCompagnons::SelectionParDefaut());
  // What the save-as routines need of this base.
  TypeBaseEnregistrable BaseEnregistrable();
  // Deletes the base file and its per-user files; True when the file is gone.
  Boolean SupprimerFichiers();
  // The companion files of the base's file, then its complementary files.
  std::vector<String>
  ListeFichiersAssocies(const TypeSelectionCompagnons& ASelection = TFichiersCompagnons::SelectionParDefaut()) const;
  // Files outside the base's name that belong to it all the same (full
  // names); copied with it by a save-as or a copy. None here.
  virtual std::vector<String> ListeFichiersComplementaires() const { return {}; }
  // Asks the user for the file of a save-as, starting in AInitialDir;
  // False: refused. Here nobody is asked (the window layer shows its
  // dialog).
  virtual Boolean ChoisirNomFichier(const String& AInitialDir, String& ANomFichier);

  // --- Current articles ---

  // Saves the current article of every table of the base of tables; each
  // save is undone by one level of RestaurerCourants.
  virtual void SauverCourants();
  // Restores ANiveaux saved levels of every table's current article (the
  // table ends on the oldest of them); a table with fewer levels saved
  // restores those it has.
  virtual void RestaurerCourants(Integer ANiveaux = 1);

  // --- User parameters ---

  // The user whose parameters are read and written with the base.
  void SetNumerosUtilisateur(const TypeNumerosUtilisateur& ANumeros) { FNumerosUtilisateur = ANumeros; }
  const TypeNumerosUtilisateur& NumerosUtilisateur() const { return FNumerosUtilisateur; }
  // Whether the base keeps user parameters, when reading or writing.
  virtual Boolean AvecParametresUtilisateur(Boolean /*ALecture*/) { return false; }
  // Without user parameters to read, the initial ones are set.
  virtual Boolean ReinitialiserSansParametresUtilisateur() { return true; }
  virtual String NomFichierParametresUtilisateur(const TypeNumerosUtilisateur& ANumeros) const;
  virtual String NomFichierParametresImpression(const TypeNumerosUtilisateur& ANumeros) const;
  // From the user's file; a failure falls back to the initial parameters
  // (AErreur says why).
  void ChargerParametresUtilisateur(const TypeNumerosUtilisateur& ANumeros, Intf<IErreur>& AErreur);
  // False with the error when the file could not be written.
  Boolean SauverParametresUtilisateur(const TypeNumerosUtilisateur& ANumeros, Intf<IErreur>& AErreur);
  void EcrireInfosUtilisateurDansStream(TStream* AFlux, Intf<IErreur>& AErreur);
  // With ASauverParametres and user parameters, they are written first
  // (a failure does not stop the closing).
  void Fermer(Boolean ASauverParametres);

  // --- IParametresUtilisateurNetBase (the content belongs to descendants) ---

  void LireParametresUtilisateur(TBinaryFormatter*) override {}
  void EcrireParametresUtilisateur(TBinaryFormatter*) override {}
  void InitialiserParametresUtilisateur() override;
  // Announces evt_FinLectureParametresUtilisateurs.
  void ApresLectureParametresUtilisateur() override;

  // --- Verifier ---

  // The previous one leaves the verifiers service; the new one joins it
  // (when it is a verifiable).
  void SetVerificateur(const Intf<IVerificateurNetBase>& AVerificateur);
  const Intf<IVerificateurNetBase>& Verificateur() const { return FVerificateur; }

  // Fails with the file format's status messages (raised as EExceptionNet).
  virtual Integer ControlerFormatFichier(Integer AStatut, const TypeVersion& AVersion, Intf<IErreur>& AErreur);
  void VerifierFormat(Integer AStatut, const TypeVersion& AVersion);

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

  // The descendants create their table serialisers, then the parameter
  // sections.
  virtual void CreerNetDonnees() { CreerNetParametres(); }
  virtual void CreerNetParametres() {}
  virtual void ControlerAvantLecture(Intf<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void TraiterApresLecture(Intf<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void FinChargement() {}
  virtual void NotifierEtape(Integer, Intf<IErreur>& AErreur) { AErreur = nullptr; }
  virtual Boolean AvantLecture() { return true; }
  virtual Boolean ApresConversion(const TypeVersion&) { return true; }
  virtual void AbandonOuverture() {}
  // The work session ends after each write.
  virtual void TerminerSessionDeTravail();
  virtual void InitialiserParametresUtilisateur(Intf<IErreur>& AErreur) { AErreur = nullptr; }
  // After a save-as, with the former file name.
  virtual void ApresEnregistrerSous(const String&) {}
  // The copy of CreerCopie: descendants make one of their class.
  virtual TNetBase* NouvelleCopie(Cardinal AOptions);

  void Annoncer(TypeEvenementNetBase AEvenement);
  // To the application's listeners, when there are application invokers.
  void AnnoncerOuvertureFermeture(TypeOperationOuverture AOperation);

private:
  TNetXi* AjouterNetTable(TNetXi* ANetXi);
  void ReconstruireNetDonnees();
  void LancerCorrections(Intf<IErreur>& AErreur);
  void ChoisirProxies();
  void TitreLecture(IProgression* AProgression);

  void* FProprietaire;
  TGestionnaireInvocateursMultiples* FInvocateursApplication;
  Possede<TGestionnaireInvocateursMultiples> FInvocateurs;
  Intf<ISessionDeTravail> FSession;
  Intf<IInfosNetBase> FRelais;
  Intf<IPersonnalisationNetBase> FPersonnalisation;
  Intf<IPersonnalisationFichierNetBase> FPersonnalisationFichier;
  Intf<IListeNetFormatterClass> FListe;
  TBaseXi* FBaseXi;
  Cardinal FEtats = 0;
  Boolean FTransactionOuverte = false;
  String FIdentifiant;
  TypeVersion FVersion;
  TypeVersion FVersionFichier;
  TypeVersion FVersionApplication;
  Byte FCodeProduit = 0;
  String FNomFichier;
  TypeModeOuvertureFichier FModeOuverture = TypeModeOuvertureFichier::GOF_Aucun;
  Possede<TFichierNetBase> FFichier;
  Intf<IContexteSerialisation> FContexte;
  Possede<TLectureEcritureCommandesModifications> FCommandes;
  Possede<TDictionnaireConvertisseurs> FConvertisseurs;
  INetTranslateurNomNetDonnee* FTranslateur = nullptr;
  Intf<IVerificateurNetBase> FVerificateur;
  // Registration order; owned.
  std::vector<Possede<TCustomNetDonnee>> FNetDonnees;
  std::map<String, TCustomNetDonnee*> FNetDonneesParNom;
  std::vector<TNetXi*> FNetTables;
  std::vector<TEvenementNetBase> FAbonnes;
  Possede<TListeProxiesServicesInvocables> FProxiesLocaux;
  Possede<TListeProxiesServicesInvocables> FProxiesClient;
  Integer FSectionsServeur = 0;
  Boolean FControleActif = false;
  Boolean FControlee = false;
  Intf<IObservateurControleBase> FObservateurControle;
  std::vector<Intf<IControleurPostLecture>> FControleursPostLecture;
  std::vector<Intf<IControleurPreEcriture>> FControleursPreEcriture;
  TNetBase* FSource = nullptr;
  String FNomAffichage;
  TypeNumerosUtilisateur FNumerosUtilisateur;
  // The progress of the stream being read.
  IProgression* FProgressionFlux = nullptr;
};
