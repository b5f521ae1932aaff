// Client/server tables: every table of the school's base. On top of the
// current article, such a table gives each article an ident (a number that
// no modification changes, unlike the article's number after a reload),
// knows which of its fields refer to articles of other tables (by number, by
// ident, or in a table chosen by a kind field of the same record), and offers
// checked changes that raise French exceptions instead of status codes. A
// checked change that would break a reference is refused before anything
// changes; on the client, a change handler installed on the table receives
// the checked change instead of the table (the networked base sends it to
// the server, whose answer comes back as an unchecked change).
//
// Lifecycle: the base creates its tables, gives each the kind-to-tables
// association, then calls DeclarerReferencements on every table (each
// declaration registers itself with its destination tables, so they must
// all exist), fills them and calls ApresChargementTable.
#pragma once

#include "engine/tables/CourantXi.h"
#include "engine/tables/IndexXi.h"
#include "engine/tables/InfosChamps.h"
#include "engine/tables/TableXi.h"
#include "engine/tables/TransactionsXi.h"
#include "foundation/containers/Listes.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/Types.h"

#include <map>
#include <utility>
#include <vector>

XI_DECLARER_RS(RS_ErreurReferencement, u"Erreur de référencement");
XI_DECLARER_RS(RS_SuppressionImpossible, u"Erreur : suppression de l'article impossible");
XI_DECLARER_RS(RS_SuppressionArticleReference, u"Tentative de suppression d'un article référencé");
XI_DECLARER_RS(RS_ModificationChampProtege, u"Tentative de modification d'un champ protégé");
XI_DECLARER_RS(RS_ErreurModification, u"Erreur : modification de l'article impossible");
XI_DECLARER_RS(RS_ErreurCreation, u"Erreur : création de l'article impossible");
XI_DECLARER_RS(RS_ReferenceChampInvalide, u"Reference champ invalide : ");
XI_DECLARER_RS(RS_ReferencementNonDeclare, u"Referencement non declare sur champ : ");

class TXiClientServeur_;
class TReferencement;

using TReferencements = std::vector<TReferencement*>;
using TXiClientServeurDynArray = std::vector<TXiClientServeur_*>;

// --- Interfaces ---

// The client-side change handler of a table: it receives the checked
// changes once the table's own checks passed, instead of the table.
struct IPersistanceXi : virtual IInterface
{
  static constexpr TGUID IID = "{138BD8AB-C48E-4CFB-A310-A11BED962A40}"_guid;
  // The new article's number; 0 when nothing was created.
  virtual Cardinal CreerArticle(const void* AContenu) = 0;
  virtual void ModifierArticle(Cardinal ANumero, const void* AContenu) = 0;
  virtual void SupprimerArticle(Cardinal ANumero) = 0;
};

struct IXiClientServeur : virtual IInterface
{
  static constexpr TGUID IID = "{A2413BD6-3364-4962-806E-9F975AB2BE78}"_guid;
  virtual Intf<IPersistanceXi> GetGestionnaireModifications() = 0;
  virtual void SetGestionnaireModifications(const Intf<IPersistanceXi>& AGestionnaire) = 0;
};

// --- Exceptions ---

XI_DECLARER_EXCEPTION(EOperationImpossibleCS, Exception);

// "Erreur de référencement"; with the library option debug, followed by the
// text of each violated declaration.
class EExceptionReferencementInvalide : public EOperationImpossibleCS
{
  XI_DECLARER_CLASSE(EExceptionReferencementInvalide, EOperationImpossibleCS)

  explicit EExceptionReferencementInvalide(TReferencements AReferencements);

  const TReferencements& ReferencementsInvalides() const { return FReferencementsInvalides; }

private:
  TReferencements FReferencementsInvalides;
};

// "Tentative de suppression d'un article référencé"; with the library option
// debug, followed by each inverse declaration that has referencing articles
// and their numbers (only then are those declarations kept).
class EExceptionReferencementArticleSurSuppression : public EOperationImpossibleCS
{
  XI_DECLARER_CLASSE(EExceptionReferencementArticleSurSuppression, EOperationImpossibleCS)

  EExceptionReferencementArticleSurSuppression(TXiClientServeur_* ATable, const TReferencements& AInverses,
                                               Cardinal ANumeroArticle);

  const TReferencements& ReferencementsInverses() const { return FReferencementsInverses; }
  TXiClientServeur_* Table() const { return FTable; }
  Cardinal NumeroArticle() const { return FNumeroArticle; }

private:
  TReferencements FReferencementsInverses;
  TXiClientServeur_* FTable;
  Cardinal FNumeroArticle;
};

// "Erreur : suppression de l'article impossible": a hook refused it.
class EExceptionSuppressionImpossible : public EOperationImpossibleCS
{
  XI_DECLARER_CLASSE(EExceptionSuppressionImpossible, EOperationImpossibleCS)

  EExceptionSuppressionImpossible();
};

// "Erreur : modification de l'article impossible".
class EExceptionModificationImpossible : public EOperationImpossibleCS
{
  XI_DECLARER_CLASSE(EExceptionModificationImpossible, EOperationImpossibleCS)

  EExceptionModificationImpossible();
};

// "Erreur : création de l'article impossible"; with the library option
// debug, followed by a line feed, a carriage return and the table's text.
class EExceptionCreationImpossible : public EOperationImpossibleCS
{
  XI_DECLARER_CLASSE(EExceptionCreationImpossible, EOperationImpossibleCS)

  explicit EExceptionCreationImpossible(const TXiClientServeur_* ATable);
};

// "Tentative de modification d'un champ protégé (ident)".
class EExceptionModificationIdent : public Exception
{
  XI_DECLARER_CLASSE(EExceptionModificationIdent, Exception)

  EExceptionModificationIdent();
};

// --- Forbidden values ---

// A chain of article numbers a declaration refuses although they exist;
// freeing a node frees the rest of the chain.
class TListeValInterdites : public TObject
{
  XI_DECLARER_CLASSE(TListeValInterdites, TObject)

  TListeValInterdites(Cardinal AValeur, TListeValInterdites* ANext) : FValeur(AValeur), FNext(ANext) {}
  ~TListeValInterdites() override;

  // Whether the chain from this node holds the value (false for nil).
  static Boolean Contient(const TListeValInterdites* AListe, Cardinal AValeur);

  Cardinal FValeur;
  TListeValInterdites* FNext;
};

// --- Kinds to tables ---

// Called by TraduireReferences for every reference of a content: the value
// the field takes, given the destination table, the referenced article's
// number and whether the field holds idents.
using TFonctionTraductionReference = Cardinal (*)(void* AData, TXiClientServeur_* ATableDest, Cardinal ANumero,
                                                  Boolean AParIdent);

// For each enumeration type, the table of each of its values (nil entries
// allowed). One per base, filled before the tables declare their referencing.
class TAssocParGenreValeurEtTable : public TObject
{
  XI_DECLARER_CLASSE(TAssocParGenreValeurEtTable, TObject)

  TAssocParGenreValeurEtTable() = default;

  // The first declaration for an enumeration creates its array, one nil
  // entry per value. A value outside the enumeration raises ERangeError.
  void Declarer(const TTypeInfo* AEnumeration, Integer AValeur, TXiClientServeur_* ATable);
  // Empty when nothing was declared for that enumeration.
  TXiClientServeurDynArray TablesDeGenre(const TTypeInfo* AEnumeration) const;
  // Nil when the enumeration was not declared or the value has no table.
  TXiClientServeur_* TableDuGenre(const TTypeInfo* AEnumeration, Integer AValeur) const;

private:
  std::map<const TTypeInfo*, TXiClientServeurDynArray> FAssoc;
};

// --- Referencing declarations ---

// That a field of the owner table holds a reference to an article.
class TReferencement : public TObject
{
  XI_DECLARER_CLASSE(TReferencement, TObject)

  TReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp) : FChamp(AChamp), FOwner(AOwner) {}

  TInfoChamp* Champ() const { return FChamp; }
  TXiClientServeur_* Owner() const { return FOwner; }

  virtual Boolean EstValide(const void* AContenu) = 0;
  // The referenced table for that content, nil when none.
  virtual TXiClientServeur_* TableDestination(const void* AContenu) = 0;
  // The referenced article's number.
  virtual Cardinal NumeroReference(const void* AContenu) = 0;
  virtual void TraduireReference(void* AContenu, TFonctionTraductionReference AFonction, void* AData) = 0;
  // The owner is one of the destinations.
  Boolean EstAutoReference();
  // Registers as an inverse referencing of each destination table, once.
  virtual void DeclarerDansDestinations();
  virtual Boolean MemeReference(const void* AContenu1, const void* AContenu2);
  virtual TXiClientServeurDynArray TablesDestination() = 0;
  // The owner's articles that reference that article of ATableDest; with
  // AIgnorerAutoreference, an article referencing itself is left out.
  virtual TypeListeCardinal ListeNumerosReferencant(TXiClientServeur_* ATableDest, Cardinal ANumeroArticle,
                                                    Boolean AIgnorerAutoreference) = 0;

  // "TXiCours : (par_ident, null_ok) Salle -> TXiSalles".
  virtual String ToString() const = 0;
  // The text followed by "[1, 4]".
  String ToStringAvecNumeros(const TypeListeCardinal& ANumeros) const;

protected:
  friend class TXiClientServeur_;

  // The destination table is being destroyed: the declaration no longer
  // points at it.
  virtual void OublierDestination(TXiClientServeur_* ATable) = 0;

  Cardinal Valeur(const void* AContenu) const;

  TInfoChamp* FChamp;
  TXiClientServeur_* FOwner;
};

class TImplReferencement : public TReferencement
{
  XI_DECLARER_CLASSE(TImplReferencement, TReferencement)

  TImplReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp, Boolean ANullAutorise, Boolean AParIdent)
    : TReferencement(AOwner, AChamp), FNullAutorise(ANullAutorise), FParIdent(AParIdent)
  {
  }

  Boolean EstValide(const void* AContenu) override;
  Cardinal NumeroReference(const void* AContenu) override;
  void TraduireReference(void* AContenu, TFonctionTraductionReference AFonction, void* AData) override;
  String ToString() const override;

  // The forbidden values for that content (nil when none).
  virtual const TListeValInterdites* ValeursInterdites(const void* AContenu) = 0;
  virtual String DescriptionDestination() const = 0;

  Boolean NullAutorise() const { return FNullAutorise; }
  Boolean ParIdent() const { return FParIdent; }

protected:
  // Finds or creates the search index over the given leading fields.
  void PreparerIndexRecherche(TTableauOuvert<TInfoChamp*> AChamps);
  // Appends to AResultat the owner's articles whose key (the kind when
  // AGenre >= 0, then the field) holds AValeur, but AExclu.
  void Rechercher(Integer AGenre, Cardinal AValeur, Cardinal AExclu, TypeListeCardinal& AResultat);
  // The value a referencing field holds for article ANumero of ATableDest,
  // and the number excluded from the search; false when nothing can
  // reference it.
  Boolean PreparerCle(TXiClientServeur_* ATableDest, Cardinal ANumero, Boolean AIgnorerAutoreference, Cardinal& AValeur,
                      Cardinal& AExclu) const;

  Boolean FNullAutorise;
  Boolean FParIdent;
  TIndexComparaison_* FIndexRecherche_ = nullptr;
  Integer FNbChamps = 1;
};

// A reference to one table.
class TReferencementSimple : public TImplReferencement
{
  XI_DECLARER_CLASSE(TReferencementSimple, TImplReferencement)

  TReferencementSimple(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TXiClientServeur_* ATableDest,
                       Boolean ANullAutorise, Boolean AParIdent);
  ~TReferencementSimple() override;

  TXiClientServeur_* TableDestination(const void* AContenu) override;
  TXiClientServeurDynArray TablesDestination() override;
  TypeListeCardinal ListeNumerosReferencant(TXiClientServeur_* ATableDest, Cardinal ANumeroArticle,
                                            Boolean AIgnorerAutoreference) override;
  const TListeValInterdites* ValeursInterdites(const void* AContenu) override;
  String DescriptionDestination() const override;

  void AjouterValeurInterdite(Cardinal AValeur);

protected:
  void OublierDestination(TXiClientServeur_* ATable) override;

private:
  TXiClientServeur_* FTableDest;
  TListeValInterdites* FValsInterdites = nullptr;
};

// A reference to the table that the kind field of the same record chooses.
class TReferencementParGenre : public TImplReferencement
{
  XI_DECLARER_CLASSE(TReferencementParGenre, TImplReferencement)

  TReferencementParGenre(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TInfoChamp* AChampGenre,
                         const TTypeInfo* ATypeInfoChampGenre, TXiClientServeurDynArray ATables, Boolean ANullAutorise,
                         Boolean AParIdent);
  ~TReferencementParGenre() override;

  TXiClientServeur_* TableDestination(const void* AContenu) override;
  TXiClientServeurDynArray TablesDestination() override;
  Boolean MemeReference(const void* AContenu1, const void* AContenu2) override;
  TypeListeCardinal ListeNumerosReferencant(TXiClientServeur_* ATableDest, Cardinal ANumeroArticle,
                                            Boolean AIgnorerAutoreference) override;
  const TListeValInterdites* ValeursInterdites(const void* AContenu) override;
  String DescriptionDestination() const override;

  // AGenre must be below MaxValGenre, else ERangeError.
  void AjouterValeurInterdite(Integer AGenre, Cardinal AValeur);
  // How many kind values had an entry when the declaration was made.
  Integer MaxValGenre() const { return FMaxValGenre; }
  TInfoChamp* ChampGenre() const { return FChampGenre; }

protected:
  void OublierDestination(TXiClientServeur_* ATable) override;

private:
  Integer Genre(const void* AContenu) const;

  Integer FMaxValGenre;
  TInfoChamp* FChampGenre;
  const TTypeInfo* FTypeInfoChampGenre;
  TXiClientServeurDynArray FTables;
  std::vector<TListeValInterdites*> FValsInterdites;
};

// --- The table ---

// A snapshot also holds the ident counter, so that a rollback restores it.
class TEtatXiClientServeur : public TEtatXi
{
  XI_DECLARER_CLASSE(TEtatXiClientServeur, TEtatXi)

  TEtatXiClientServeur() = default;

  Cardinal CompteurIdent = 0;
};

class TXiClientServeur_ : public TXiCourant, public virtual IXiClientServeur
{
  XI_DECLARER_CLASSE(TXiClientServeur_, TXiCourant)

  // The ident field is the 32-bit unsigned field named "ident" (any case).
  explicit TXiClientServeur_(TClasseArticleXi AClasseArticle);
  // Frees the referencings; the declarations of other tables stop pointing
  // at this one.
  ~TXiClientServeur_() override;

  // Creates the ident index as ModeIndexIdent says, once the constructors
  // have run.
  void AfterConstruction() override;

  // --- Steps of a base's life ---

  // Called once every table exists and has the association. Nothing here.
  virtual void DeclarerReferencements();
  // Called after a base was read or created. Nothing here.
  virtual void ApresChargementTable();
  // The index on "ident"; nil when the record has no ident field.
  virtual TIndexComparaison_* CreerIndexIdent(Boolean AUnique);
  virtual TypeModeIndexation ModeIndexIdent();

  void DefinirAssocParGenre(TAssocParGenreValeurEtTable* AAssoc) { FAssocParGenre = AAssoc; }
  TAssocParGenreValeurEtTable* AssocParGenre() const { return FAssocParGenre; }

  // --- Idents ---

  Cardinal NouvelIdent();
  void DefinirDernierIdent(Cardinal AIdent);
  Cardinal DernierIdent() const { return FCompteurIdent; }
  // 0 (and nothing written) without ident index.
  Cardinal IdentDuContenu(const void* AContenu) const;
  void DefinirIdentContenu(void* AContenu, Cardinal AIdent) const;
  // 0 when none, or without ident index.
  Cardinal NumeroDepuisIdent(Cardinal AIdent);
  Cardinal IdentDepuisNumero(Cardinal ANumero) const;
  // The same, 0 for 0, else EExceptionArticleInexistant when no answer.
  Cardinal NumeroDepuisIdentVerifie(Cardinal AIdent);
  Cardinal IdentDepuisNumeroVerifie(Cardinal ANumero);
  // The numbers in ident order (creation order without ident index).
  TCardinalDynArray NumerosOrdreIdent();
  TIndexComparaison_* IndexIdent() const { return FIndexIdent; }
  TInfoChamp* InfoChampIdent() const { return FInfoChampIdent; }

  // --- Checked changes ---

  // The record receives its ident. Refused: EExceptionReferencementInvalide,
  // EExceptionCreationImpossible (the ident is given back and the record
  // keeps its former ident).
  Cardinal Creer(void* AContenu);
  void Modifier(Cardinal ANumero, const void* AContenu);
  void Supprimer(Cardinal ANumero);

  Intf<IPersistanceXi> GetGestionnaireModifications() override { return FGestionnaire; }
  void SetGestionnaireModifications(const Intf<IPersistanceXi>& AGestionnaire) override
  {
    FGestionnaire = AGestionnaire;
  }

  // --- Declaring referencing (from DeclarerReferencements) ---

  // One declaration per field matching the name ("Tableau[*]" expands over
  // an enumeration-indexed array).
  void Referencer(StringView ANomChamp, TXiClientServeur_* ATableDest, Boolean ANullAutorise);
  void ReferencerParIdent(StringView ANomChamp, TXiClientServeur_* ATableDest, Boolean ANullAutorise);
  // The destination is the association's table for the kind field's value
  // (an enumeration held in one byte).
  void ReferencerParGenre(const TTypeInfo* AInfos, Boolean AParIdent, Boolean ANullAutorise, StringView ANomChampGenre,
                          StringView ANomChamp);
  void InterdireValeur(StringView ANomChamp, Cardinal AVal);
  void InterdireValeurParGenre(StringView ANomChamp, Integer AGenre, Cardinal AVal);

  const TReferencements& Referencements() const { return FReferencements; }
  const TReferencements& ReferencementsInverses() const { return FReferencementsInverses; }

  // --- Questions about references ---

  TReferencements ReferencementsInvalides(const void* AContenu);
  void VerifierReferencements(const void* AContenu);
  Boolean ReferencesValides(Cardinal ANumero);
  // Some article of some table, the article itself excluded, references it.
  Boolean EstReference(Cardinal ANumero);
  Boolean EstReferencePar(Cardinal ANumero, TXiClientServeur_* ATable);
  Boolean EstReferenceParTables(Cardinal ANumero, const TXiClientServeurDynArray& ATables);
  Integer NombreReferences(Cardinal ANumero);
  TypeListeCardinal NumerosReferencantDansTable(Cardinal ANumero, TXiClientServeur_* ATable);
  std::vector<std::pair<TXiClientServeur_*, Cardinal>> ArticlesReferences(Cardinal ANumero);
  TXiClientServeurDynArray TablesReferencantes() const;
  void TraduireReferences(void* AContenu, Boolean AVerifier, TFonctionTraductionReference AFonction, void* AData);
  TInfoChampDynArray ChampsAutoReferences();
  TIndexComparaison_* PremierIndexUnique();
  TIndexComparaison_* IndexUniqueSansAutoReference();

  // Resuming (false) checks every article; at the first invalid one the
  // checks stay suspended and EExceptionReferencementInvalide is raised.
  void SuspendreVerificationReferences(Boolean ASuspendre);
  Boolean ReferencesSuspendues() const { return FReferencesSuspendues; }

  // A new empty table of the same class and article class, in no base.
  // Classes deriving from this one give their own; here, only a table of
  // this very class can be made.
  virtual TXiClientServeur_* CreerTableDeMemeType();

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

  TEtatXi* CreerEtat() const override;
  void SauverEtat(TEtatXi& AEtat) const override;
  void CopierEtat(const TEtatXi& ASource) override;

private:
  friend class TReferencement;

  void AjouterReferencement(TReferencement* AReferencement);
  void AjouterReferencementInverse(TReferencement* AReferencement);
  void ReferencerChamps(StringView ANomChamp, TXiClientServeur_* ATableDest, Boolean ANullAutorise, Boolean AParIdent);
  // The field of that name for a reference (32 bits); raises "Reference
  // champ invalide" when unknown.
  TInfoChamp* ChampReference(StringView ANomChamp);
  [[noreturn]] static void LeverChampInvalide(StringView ANomChamp);
  [[noreturn]] static void LeverNonDeclare(StringView ANomChamp);

  TClasseArticleXi FClasseArticle;
  Integer FOffsetIdent = -1;
  Cardinal FCompteurIdent = 0;
  TIndexComparaison_* FIndexIdent = nullptr;
  TAssocParGenreValeurEtTable* FAssocParGenre = nullptr;
  Boolean FReferencesSuspendues = false;
  // Owned.
  TReferencements FReferencements;
  // Not owned.
  TReferencements FReferencementsInverses;
  Intf<IPersistanceXi> FGestionnaire;
  TInfoChamp* FInfoChampIdent = nullptr;
};
