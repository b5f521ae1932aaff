// The serialiser of a table section made from a stored layout, and the
// instanciator as data: which layout reads a stored base of a given product
// and version, from which version the table is stored, its initial-row
// manager and its hand-written registrations. One generic serialiser class
// serves every table: it answers to the class name its layout gives, so
// errors name "TNetGroupeAvant21" as the file's history knows it.
#pragma once

#include "datamodel/stored/layouts/DispositionStockee.h"
#include "engine/tables/ArticlesInitiaux.h"
#include "foundation/runtime/Version.h"
#include "invocation/basefile/NetXi.h"

#include <functional>
#include <span>
#include <vector>

XI_DECLARER_EXCEPTION(EExceptionLecteurIndisponible, Exception);

XI_DECLARER_RS(RS_ArticleInexistantStocke_S, u"Article inexistant %s");
XI_DECLARER_RS(RS_DetailIdent_S_D, u"%s - IDENT = %d");
XI_DECLARER_RS(RS_DetailNumero_S_D, u"%s - Numero = %d");
XI_DECLARER_RS(RS_ValeurStockeeHorsBornes_S_D, u"Valeur hors bornes pour le champ \"%s\" (%d) : valeur par défaut");
XI_DECLARER_RS(RS_ChaineStockeeTropLongue_S_D_D,
               u"Chaîne trop longue pour le champ \"%s\" (%d caractères pour %d) : coupée");
XI_DECLARER_RS(RS_ValeurStockeeRefusee_S_S, u"Valeur refusée pour le champ \"%s\" : %s");
XI_DECLARER_RS(RS_ExceptionConversionArticle_S_S, u"Exception lors de la conversion (%s) : %s");
XI_DECLARER_RS(RS_ReferenceDiffereeRefusee_S_S, u"LireArticle %s : Erreur de modification - %s");
XI_DECLARER_RS(RS_LecteurIndisponible_S_D_S_S,
               u"La base ne peut pas être ouverte : sa table %s (produit %d, version %s) demande le lecteur %s, "
               u"qui n'est pas disponible");

// Answers to its layout's class name; its parent is this class.
class TNetTableStockee : public TNetXi
{
public:
  using inherited = TNetXi;
  static constexpr TInfoClasse InfoClasse{"TNetTableStockee", &TNetXi::InfoClasse};
  TClass ClassType() const override { return &FClasse; }

  // ATable may be nil (a table the program no longer has).
  TNetTableStockee(const TypeDispositionStockee& ADisposition, const Intf<IInfosNetBase>& ABase,
                   std::vector<Byte> ANumerosVersion, String ATag, TXiClientServeur_* ATable, TBaseXi* ABaseXi,
                   Boolean AAvecCanaris = true);
  void AfterConstruction() override;

  const TPlanDisposition& Plan() const { return *FPlan; }
  const TypeDispositionStockee& Disposition() const { return FPlan->Disposition(); }

  void CreerSerialisateur(const TypeOptionsNetTable& AOptions, Intf<ISerialisateurParametre>& ASerialisateur) override;
  void GetOptions(TypeOptionsNetTable& AOptions) override;
  // Any exception while converting becomes EExceptionDeserialisationArticle
  // for that article alone.
  void VersTable(const void* AStocke, void* ATable, Intf<IErreur>& AErreur, Integer AOperation) override;
  // A reader of an older layout raises EDispositionInvalide.
  void VersStockage(const void* ATable, void* AStocke, Intf<IErreur>& AErreur, Cardinal AArticle,
                    Boolean AFlag) override;
  // The changes' notification comes with the transactional serialiser.
  void NotifierModification(Integer, Cardinal) override {}
  // The layout's hooks, when it has them.
  void ApresLectureArticle(const void* AStocke, Cardinal ANumero, Intf<IErreur>& AErreur, void* ATable) override;
  void ApresModification(Integer AOperation, Cardinal AArticle) override;
  void AvantLectureNet(Intf<IErreur>& AErreur) override;

  // For the hooks: the integer value of the stored field ANom of the
  // stored record being converted (while reading an article, in
  // ApresLecture and ApresAjout); false when there is none or the layout
  // has no such integer field.
  Boolean EntierStocke(StringView ANom, Int64& AValeur) const;
  // Sets AChamp to that value when there is one; leaves it alone otherwise.
  template <class T>
  void LireChampEntier(StringView ANom, T& AChamp) const
  {
    Int64 valeur = 0;
    if (EntierStocke(ANom, valeur))
      AChamp = static_cast<T>(valeur);
  }
  // The same for a stored text (a string or a short string).
  Boolean TexteStocke(StringView ANom, String& ATexte) const;

  // Reading-side translation (0 with an error when not found, as the rule
  // says for 0).
  Cardinal IdentVersNumero(TXiClientServeur_* ACible, TClass AClasseCible, Cardinal AIdent, Boolean AZeroErreur,
                           Intf<IErreur>& AErreur);
  Cardinal NumeroVersIdent(TXiClientServeur_* ACible, TClass AClasseCible, Cardinal ANumero, Boolean AZeroErreur,
                           Intf<IErreur>& AErreur);

  // Whether a section written to a plain binary formatter goes straight
  // from the records to its bytes (the same bytes); on by default, off to
  // compare with the way through the stored record.
  void DefinirEcritureDirecte(Boolean AActive) { FEcritureDirecteActive = AActive; }
  // The same for reading: a section on a plain binary formatter is taken
  // in large blocks and each article decoded from them (the same records
  // and errors).
  void DefinirLectureDirecte(Boolean AActive) { FLectureDirecteActive = AActive; }

  // Read straight from the section's blocks while its articles are read.
  void LireEnregistrement(const Intf<IFormatter>& AFormatter, TConteneurParametre* ABuffer) override;

  // The table read, as its own class (for the hooks).
  template <class X>
  X* TableDe() const
  {
    return dynamic_cast<X*>(Table());
  }

  // A reference to a table whose section the base reads later is resolved
  // once every section is read, with the errors its read would have given.
  void DebuterLectureBase(std::span<TNetXi* const> ASections) override;
  void ResoudreReferencesDifferees(Intf<IErreur>& AErreur) override;
  void TerminerLectureBase() override;

protected:
  void EcrireArticles(const Intf<IFormatter>& AFormatter, const TCardinalDynArray& ANumeros, const String& AMessage,
                      Intf<IErreur>& AErreur) override;
  void LierReferencesDifferees(Cardinal ANumero) override;
  void DebuterLectureArticles(const Intf<IFormatter>& AFormatter) override;
  void TerminerLectureArticles(const Intf<IFormatter>& AFormatter) override;
  Integer LireCanari(const Intf<IFormatter>& AFormatter, Cardinal& ACanari) override;
  void OublierReferencesDifferees(Cardinal ANumero) override;

private:
  // One reference that waits: the article (its number and ident once it is
  // created), the operation that reads the field, the stored ident, the
  // target chosen.
  struct TypeReferenceDifferee
  {
    Cardinal Numero = 0;
    Cardinal IdentArticle = 0;
    std::size_t Operation = 0;
    Cardinal Ident = 0;
    TXiClientServeur_* Cible = nullptr;
    TClass ClasseCible = nullptr;
    Boolean ParGenre = false;
  };
  // Keeps the reference of operation AOperation of the article being read
  // when its target's section is not read yet (true), else false: it is
  // resolved now.
  Boolean DiffererReference(std::size_t AOperation, Cardinal AIdent, TXiClientServeur_* ACible, TClass AClasseCible,
                            Boolean AParGenre);
  // What a reference that waits holds meanwhile: a number no article has,
  // unique in the table, so that the article's unique indexes take it.
  static constexpr Cardinal cAttenteReferenceDifferee = 0xFFFFFFFFu;
  Cardinal AttenteDifferee() const;
  // The number the reference gives now that every section is read; its
  // errors as at reading.
  Cardinal ResoudreReferenceDifferee(const TypeReferenceDifferee& AReference, Intf<IErreur>& AErreur);
  // The references of one article (ADebut, AFin in FReferencesDifferees)
  // written into it; its errors.
  void ResoudreReferencesArticle(std::size_t ADebut, std::size_t AFin, Intf<IErreur>& AErreur);

  void ConvertirLecture(const TypeEnregistrementStocke& AStocke, Byte* ARecord, Intf<IErreur>& AErreur,
                        Integer AOperation);
  // Operation AIndice by its rule, whatever its kind.
  void ConvertirOperationLecture(std::size_t AIndice, const TypeEnregistrementStocke& AStocke, Byte* ARecord,
                                 Intf<IErreur>& AErreur, Integer AOperation);
  void PreparerLecture();
  void ConvertirEcriture(const Byte* ARecord, TypeEnregistrementStocke& AStocke, Intf<IErreur>& AErreur);
  // The stored bytes of operation AIndice (neither a string nor a byte
  // array) written at AStocke, from the record ARecord.
  void EcrireOctetsOperation(std::size_t AIndice, const Byte* ARecord, Byte* AStocke, Intf<IErreur>& AErreur);
  // Writing straight from the record to the section's bytes: each step of
  // the record's image (a run of fixed fields, or a string) and where each
  // operation's bytes go in its run.
  void PreparerEcritureDirecte();
  Boolean EcritureDirecte(IFormatter& AFormatter) const;
  // The record's image appended to ASortie; its errors in AErreur.
  void EcrireImageArticle(const Byte* ARecord, std::vector<Byte>& ASortie, Intf<IErreur>& AErreur);
  TXiClientServeur_* TableCible(TClass AClasse) const;
  // Reading from blocks: whether this section reads so from AFormatter;
  // ANombre bytes made available at FBloc[FDebutBloc] (false when the
  // stream has fewer left); the stored record decoded from them.
  Boolean LectureDirecte(IFormatter& AFormatter) const;
  Boolean RemplirBloc(std::size_t ANombre);
  void LireImageBloc(TypeEnregistrementStocke& AStocke);

  const TPlanDisposition* FPlan;
  TInfoClasse FClasse;
  Boolean FAvecCanaris;
  // Per operation: its target table (references), resolved once.
  std::vector<TXiClientServeur_*> FCibles;
  std::vector<std::vector<std::pair<Int64, TXiClientServeur_*>>> FCiblesParGenre;
  struct TypePasEcriture
  {
    // A string: the operation that copies it (-1: an empty string).
    Integer Chaine = -1;
    // A run's size; -1 for a string.
    Integer Taille = -1;
    // A run's operations in FOperationsEcriture.
    Integer Premier = 0;
    Integer Nombre = 0;
  };
  struct TypeOperationEcriture
  {
    enum TypeGenre : Byte
    {
      geRien,
      // Taille bytes of the record as they are.
      geCopie,
      geGeneral
    };
    TypeGenre Genre = geGeneral;
    Integer Operation = 0;
    Integer OffsetImage = 0;
    Integer OffsetMemoire = 0;
    Integer Taille = 0;
  };
  // Per operation, how a read takes it.
  struct TypeOperationLecture
  {
    enum TypeGenre : Byte
    {
      // Taille bytes as they are.
      glCopie,
      // Taille unsigned bytes, written as they are when within Min..Max.
      glBornee,
      // A string to a string.
      glChaine,
      // A short string of capacity Taille to a string, when within it.
      glChaineCourte,
      // The constant Valeur (on creation only with SurCreation).
      glConstante,
      // An ident to a number, found at once.
      glReference,
      // Anything else, by its rule.
      glGeneral
    };
    TypeGenre Genre = glGeneral;
    Boolean ZeroAccepte = false;
    Boolean SurCreation = false;
    Integer Taille = 0;
    Integer TailleMemoire = 0;
    Integer OffsetStocke = 0;
    Integer OffsetMemoire = 0;
    Integer Operation = 0;
    Int64 Min = 0;
    Int64 Max = 0;
    Int64 Valeur = 0;
  };
  std::vector<TypeOperationLecture> FOperationsLecture;
  std::vector<TypePasEcriture> FPasEcriture;
  std::vector<TypeOperationEcriture> FOperationsEcriture;
  Boolean FEcritureDirectePossible = false;
  Boolean FEcritureDirecteActive = true;
  Boolean FLectureDirecteActive = true;
  // While a section is read from blocks: its stream (nil otherwise), the
  // block and the part of it not read yet.
  TStream* FFluxBloc = nullptr;
  std::vector<Byte> FBloc;
  std::size_t FDebutBloc = 0;
  std::size_t FFinBloc = 0;
  // The stored record being converted, for EntierStocke; nil otherwise.
  const TypeEnregistrementStocke* FStockeCourant = nullptr;
  // While the base is read whole: the targets whose section it holds (this
  // one's excepted), what waits, and where the article being read's begin.
  std::vector<std::pair<const TXiClientServeur_*, const TNetXi*>> FSectionsCibles;
  std::vector<TypeReferenceDifferee> FReferencesDifferees;
  std::size_t FPremiereNonLiee = 0;
};

// --- Instanciators as data ---

// Product codes of the stored bases.
inline constexpr Byte cProduitNonAssigne = 0;
inline constexpr Byte cProduitFenmor = 1;
inline constexpr Byte cProduitORVO = 2;
inline constexpr Byte cProduitDalmire = 3;

// One test of the choice: the product (cProduitNonAssigne: any) and the
// data version below Borne (empty: always).
struct TypeChoixDisposition
{
  Byte Produit = cProduitNonAssigne;
  TypeVersion Borne;
  // Nil: no serialiser for that range (the table is not read), unless
  // Manquant names a reader not built yet, which refuses the base.
  const TypeDispositionStockee* Disposition = nullptr;
  const char* Manquant = nullptr;
};

struct TypeVersionMinimale
{
  Byte Produit = cProduitNonAssigne;
  std::vector<Byte> Numeros;
};

// What an instanciator needs of the base it creates a section for (the
// base object gives it; tests build it by hand).
struct TypeContexteInstanciation
{
  // The product that wrote the stored base, the version of its data and of
  // its file.
  Byte Produit = cProduitNonAssigne;
  TypeVersion Version;
  TypeVersion VersionFichier;
  Intf<IInfosNetBase> InfosBase;
  TBaseXi* BaseXi = nullptr;
  // Nil: nothing is registered.
  TDictionnaireConvertisseurs* Convertisseurs = nullptr;
  // The base's registration: the serialiser made by ACreer when the data
  // version is at least the minimum, else nil and the table numbers its
  // idents alone.
  std::function<TNetXi*(TClass ATable, const std::vector<Byte>& AMinimum,
                        const std::function<TNetXi*(TXiClientServeur_* ATable)>& ACreer)>
    CreerNetTable;
};

using TFabriqueGestionnaireArticlesInitiaux =
  std::function<Intf<IGestionnaireArticlesInitiaux>(TBaseXi* ABaseXi, TXiClientServeur_* ATable)>;
// Hand-written registrations (converters, translators); ANetTable may be
// nil.
using TEnregistrementsInstanciateur =
  std::function<void(const TypeContexteInstanciation& AContexte, TNetTableStockee* ANetTable)>;

struct TypeInstanciateurStocke
{
  // "TInstanciateurGroupe".
  const char* Nom = "";
  // The section's name: the table's name in capitals.
  String Tag;
  TClass ClasseTable = nullptr;
  // Per product; a product not listed has none (always stored).
  std::vector<TypeVersionMinimale> VersionsMinimales;
  // Tried in order, the first that holds winning; the last is the current
  // layout (no product, no bound).
  std::vector<TypeChoixDisposition> Choix;
  TFabriqueGestionnaireArticlesInitiaux Gestionnaire;
  TEnregistrementsInstanciateur Enregistrements;
};

// The first choice that holds for that product and version; nil when none.
const TypeChoixDisposition* ChoisirDisposition(const TypeInstanciateurStocke& AInstanciateur, Byte AProduit,
                                               const TypeVersion& AVersion);
std::vector<Byte> VersionMinimale(const TypeInstanciateurStocke& AInstanciateur, Byte AProduit);

// Raises EExceptionLecteurIndisponible when the base needs a reader not
// built, before any section is read.
void VerifierDisponibilite(const TypeInstanciateurStocke& AInstanciateur, Byte AProduit, const TypeVersion& AVersion);

// Creates the section of the table for this base (nil when the stored base
// has none), registers the initial-row manager whatever the answer, then the
// hand-written registrations.
TNetXi* Instancier(const TypeInstanciateurStocke& AInstanciateur, const TypeContexteInstanciation& AContexte);

// Every layout an instanciator names.
std::vector<const TypeDispositionStockee*> DispositionsDe(const TypeInstanciateurStocke& AInstanciateur);
