// Indexes of a table: hooks that keep the numbers of the table's articles in
// an order and answer which articles have a key, which one is the n-th, and
// which one follows a given one. The table asks them before every change and
// tells them after, so they stay exact without being rebuilt, and they follow
// its transactions.
//
// A comparison index orders its entries by key (the index's comparison), then
// by mode (unique entries before non-unique ones of equal key), then by
// number. Unique entries are placed at once (the question that accepts them
// has already searched their place); non-unique ones wait in a set of pending
// numbers and are sorted and merged in one pass at the next read, so that
// loading many articles costs one sort.
//
// An index whose entries can only be unique and whose key fields have a
// hash consistent with their comparers (integers, enumerations, Booleans,
// GUIDs by their bytes; texts by their collation key; dates and exact reals
// by value, but not reals compared with a tolerance: that equality is not
// transitive, no hash agrees with it) keeps beside it a hash table from key
// to article: it answers the uniqueness check and the
// equality lookups on the whole key, and lets unique entries wait among the
// pending numbers too, so that creating many articles under a unique index
// costs one sort rather than one shift of the sorted numbers each. A key of
// four bytes at most stands in its slot itself: a lookup on one such field
// reads the slot alone.
//
// An index ordered by its key fields whose first ones are integers,
// enumerations, characters or Booleans keeps beside each sorted number a
// 64-bit sort key packing as many of those fields as fit, so that a step of
// a binary search compares two numbers in one array; it reads the article
// only when the packed fields are equal and the key goes on past them, or
// to break a tie by mode.
#pragma once

#include "engine/tables/CollectionsTransactionnelles.h"
#include "engine/tables/HachageIndex.h"
#include "engine/tables/InfosChamps.h"
#include "engine/tables/TableXi.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

XI_DECLARER_RS(RS_ErreurTri, u"Erreur de tri !");
XI_DECLARER_RS(RS_ErreurTriModeIndexation, u"Erreur de tri (mode indexation) !");
XI_DECLARER_RS(RS_ErreurTriDoublon, u"Erreur de tri (doublon) !");
XI_DECLARER_RS(RS_ErreurTriCle, u"Erreur de tri (clé de tri)");
XI_DECLARER_RS(RS_ErreurTriNumerosNonUnique, u"Erreur de tri (numéros articles sur tri non unique)");
XI_DECLARER_RS(RS_ChampFiltreNonBooleen_S,
               u"Erreur lors de la création de l'index : le champ \"%s\" n'est pas booléen");
XI_DECLARER_RS(RS_IndexSansComparaison, u"Index sans comparaison");

// How an article takes part in an index, as the index's filter gives it for
// each content.
enum TypeModeIndexation : Byte
{
  modeNonIndexe = 0,
  modeUnique = 1,
  modeNonUnique = 2
};

// A filter: a method (code and object) giving a content's mode.
struct TypeFiltreIndex
{
  TypeModeIndexation (*Code)(void* AObjet, const void* AContenu) = nullptr;
  void* Objet = nullptr;

  TypeModeIndexation operator()(const void* AContenu) const { return Code(Objet, AContenu); }
  bool operator==(const TypeFiltreIndex&) const = default;

  // The method AMethode of AObjet.
  template <auto AMethode, class C>
  static TypeFiltreIndex Methode(C* AObjet)
  {
    return {[](void* o, const void* c) { return (static_cast<C*>(o)->*AMethode)(c); }, AObjet};
  }
};

// A comparison: a method (code and object) comparing two record contents on
// their first ALevel key fields (all when ALevel <= 0): negative, 0 or
// positive.
struct TypeComparaisonIndex
{
  Integer (*Code)(void* AObjet, const void* AContenu1, const void* AContenu2, Integer ALevel) = nullptr;
  void* Objet = nullptr;

  Integer operator()(const void* AContenu1, const void* AContenu2, Integer ALevel) const
  {
    return Code(Objet, AContenu1, AContenu2, ALevel);
  }

  template <auto AMethode, class C>
  static TypeComparaisonIndex Methode(C* AObjet)
  {
    return {[](void* o, const void* a, const void* b, Integer n) { return (static_cast<C*>(o)->*AMethode)(a, b, n); },
            AObjet};
  }
};

using TArrayArticles_ = std::vector<TArticleXi_*>;

// --- Indexes ---

class TIndexXi : public THookXi
{
  XI_DECLARER_CLASSE(TIndexXi, THookXi)

  // AObjet (nil allowed) is owned: freed with the index unless it is the
  // index itself.
  TIndexXi(TXi* ATable, TObject* AObjet, TypeComparaisonIndex AComparaison);
  ~TIndexXi() override;

  // One step of a walk: the rank after ARang and its number (0 past the
  // end).
  virtual void Suivant(Cardinal& ARang, Cardinal& ANumero) = 0;
  // The number at a 1-based rank, 0 outside 1..count.
  virtual Cardinal NumeroAuRang(Cardinal ARang) = 0;
  // The 1-based rank of a number, 0 when it is not in the index.
  virtual Cardinal RangDe(Cardinal ANumero) = 0;
  // All numbers in index order.
  virtual TCardinalDynArray Numeros() = 0;
  virtual Integer Nombre() = 0;

  TObject* DebutTransaction() override { return nullptr; }

  // The index's comparison; 0 for an index that has none (creation order).
  Integer Comparer(const void* AContenu1, const void* AContenu2, Integer ALevel) const
  {
    return FComparaison.Code ? FComparaison(AContenu1, AContenu2, ALevel) : 0;
  }
  Boolean AUneComparaison() const { return FComparaison.Code != nullptr; }

  // The class name, a space and the owned object's text (for a field
  // comparer its bracketed list of fields).
  virtual String ToString() const;

protected:
  TObject* FObjet;
  TypeComparaisonIndex FComparaison;
};

// The creation-order index: the existing numbers, ascending. It stores
// nothing: it answers by arithmetic on the table's free numbers.
class TIndexCreation_ : public TIndexXi
{
  XI_DECLARER_CLASSE(TIndexCreation_, TIndexXi)

  explicit TIndexCreation_(TXi* ATable) : TIndexXi(ATable, nullptr, {}) {}

  void Suivant(Cardinal& ARang, Cardinal& ANumero) override;
  Cardinal NumeroAuRang(Cardinal ARang) override;
  Cardinal RangDe(Cardinal ANumero) override;
  TCardinalDynArray Numeros() override;
  Integer Nombre() override;
};

// The filters of indexes declared unique or non-unique without a field
// filter.
class TAuxDeclIndex : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TAuxDeclIndex, TClasseNonInstanciable)

  static TypeModeIndexation DeclIndexUnique(void* AObjet, const void* AContenu);
  static TypeModeIndexation DeclIndexNonUnique(void* AObjet, const void* AContenu);
};

// A filter on a Boolean field: each content's mode is the entry of FVals for
// the field's value.
class TFiltreChampBool : public TObject
{
  XI_DECLARER_CLASSE(TFiltreChampBool, TObject)

  TFiltreChampBool(Integer AOffset, TypeModeIndexation AValFaux, TypeModeIndexation AValVrai)
    : FOffset(AOffset), FVals{AValFaux, AValVrai}
  {
  }

  TypeModeIndexation Filtrer(const void* AContenu_) const
  {
    return FVals[*(static_cast<const Byte*>(AContenu_) + FOffset) != 0 ? 1 : 0];
  }

  Integer FOffset;
  TypeModeIndexation FVals[2];
};

struct TIndexComparaison_DeclarationComparateur;

class TIndexComparaison_ : public TIndexXi
{
  XI_DECLARER_CLASSE(TIndexComparaison_, TIndexXi)

  // The sorted numbers, in index order.
  class TListeTrieeParNumeros : public TListe_Transactionnelle
  {
    XI_DECLARER_CLASSE(TListeTrieeParNumeros, TListe_Transactionnelle)
  };

  // On a field comparer (owned): it gives the comparison and the key
  // fields. AObjetFiltre (nil allowed) is owned. The index registers itself
  // as a hook of the table, which owns it from then on. An index declared on
  // a table that already has articles starts empty.
  TIndexComparaison_(TXi* ATable, Possede<TObject> AObjetFiltre, TypeFiltreIndex AFiltre,
                     Possede<TComparateurChamps> AComparateur);
  // The same, comparing through ACompilee (its object is the comparer): a
  // comparison compiled for the record type that orders exactly as the
  // comparer does. Without code, the comparer's own.
  TIndexComparaison_(TXi* ATable, Possede<TObject> AObjetFiltre, TypeFiltreIndex AFiltre,
                     Possede<TComparateurChamps> AComparateur, TypeComparaisonIndex ACompilee);
  // The same with a given comparison and key fields; AObjet (nil allowed)
  // is owned.
  TIndexComparaison_(TXi* ATable, Possede<TObject> AObjetFiltre, TypeFiltreIndex AFiltre,
                     TypeComparaisonIndex AComparaison, Possede<TObject> AObjet, TInfoChampDynArray AChamps);
  ~TIndexComparaison_() override;

  // --- Hook ---

  Boolean PeutCreer(Cardinal ANumero, const void* AContenu) override;
  void ApresCreation(Cardinal ANumero) override;
  Boolean PeutModifier(Cardinal ANumero, const void* AAncien, const void* ANouveau) override;
  void ApresModification(Cardinal ANumero) override;
  Boolean PeutSupprimer(Cardinal ANumero, const void* AContenu) override;
  void ApresSuppression(Cardinal ANumero) override;
  void Vider() override;
  // The hash table and the pending numbers sized for that many more
  // entries.
  void PreparerAjouts(Integer ANombre) override;
  TObject* DebutTransaction() override;
  void AnnulerTransaction(TObject* ASauvegarde) override;
  void ValiderTransaction(TObject* ASauvegarde) override;

  // --- Reads (each places the pending numbers first) ---

  void Suivant(Cardinal& ARang, Cardinal& ANumero) override;
  Cardinal NumeroAuRang(Cardinal ARang) override;
  Cardinal RangDe(Cardinal ANumero) override;
  TCardinalDynArray Numeros() override;
  Integer Nombre() override;

  // Changes with every change of the sorted or the pending numbers: a walk
  // that read the sorted numbers at the same version may step on them.
  Cardinal Version() const { return FVersion; }
  // The sorted numbers as they stand (nil when numbers are pending), and
  // their count.
  const Cardinal* NumerosPlaces(Cardinal& ANombre) const
  {
    ANombre = static_cast<Cardinal>(FNumerosTries->Count());
    return FNumerosEnAttente->Count() == 0 ? FNumerosTries->Valeurs() : nullptr;
  }

  // The 1-based position of the first entry whose key is not below that of
  // AContenu on the first ALevel key fields (all when ALevel <= 0); count + 1
  // when every key is below. ATrouve: an entry with an equal key exists
  // (the position is then the first of them).
  Integer Chercher(const void* AContenu, Integer ALevel, Boolean& ATrouve);
  // The number of the first entry with an equal key, 0 when none.
  Cardinal ChercherNumero(const void* AContenu, Integer ALevel)
  {
    // The hottest path: a whole key of one field of eight bytes at most,
    // answered by the hash table in line.
    // One key field: every level reads all of it.
    if (FRecherche != 0)
      return ChercherUnChamp(AContenu).Numero;
    return ChercherNumeroGeneral(AContenu, ALevel);
  }
  // The article of the first entry with an equal key, nil when none: on the
  // hash table, one read fewer than the number then its article.
  TArticleXi_* ChercherArticle(const void* AContenu, Integer ALevel)
  {
    if (FRecherche != 0)
      return ChercherUnChamp(AContenu).Article;
    return ChercherArticleGeneral(AContenu, ALevel);
  }
  // The numbers of all entries with an equal key, in index order.
  TCardinalDynArray ChercherNumeros(const void* AContenu, Integer ALevel);
  TArrayArticles_ ChercherArticles(const void* AContenu, Integer ALevel);
  Integer NombreEgaux(const void* AContenu, Integer ALevel);

  // The given numbers that exist and that the filter does not exclude, in
  // index order; with ASansDoublons a number given twice comes once.
  TCardinalDynArray TrierNumeros(TTableauOuvert<Cardinal> ANumeros, Boolean ASansDoublons);

  const TInfoChampDynArray& ChampsCle() const { return FChampsCle; }
  TypeFiltreIndex Filtre() const { return FFiltre; }
  // Declared unique or non-unique without a field filter.
  Boolean SansFiltreChamp() const;
  Boolean DeclareUnique() const;

  // Sorts and merges the pending numbers into the sorted numbers.
  void PlacerNumerosEnAttente();
  // Its two ways: comparing entries, or sorting by the bytes of sort keys
  // that hold every key field.
  void PlacerParComparaisons();
  void PlacerParClesExactes();
  // Calls AVisiter(numero, contenu, mode) for each pending number whose
  // article is still there and which the filter still indexes.
  template <class TVisiter>
  void VisiterEnAttente(TVisiter&& AVisiter) const;
  // Checks the order of the sorted numbers, raising at the first pair out of
  // order: run around every change when the library option xi.verifindexes
  // is on.
  void VerifierTri();
  // The index keeps a hash table of its keys.
  Boolean AUnHachage() const { return FHachage.has_value(); }
  // The hash table keeps the keys in its slots (a key of four bytes at
  // most).
  Boolean GardeClesHachees() const { return FHachage && FHachage->GardeCles(); }
  // The index compares through a comparison compiled for its record type.
  Boolean AUneComparaisonCompilee() const { return FComparaisonCompilee; }
  // The key fields packed in the sort keys beside the sorted numbers (0:
  // no sort keys).
  Integer NbChampsCleTriee() const { return FNbChampsPrefixe; }

private:
  TIndexComparaison_(TXi* ATable, Possede<TObject> AObjetFiltre, TypeFiltreIndex AFiltre,
                     TIndexComparaison_DeclarationComparateur&& ADeclaration);
  // ADesChamps: AComparaison is the comparer's (AObjet), through it or
  // compiled from the same fields.
  TIndexComparaison_(TXi* ATable, Possede<TObject> AObjetFiltre, TypeFiltreIndex AFiltre,
                     TypeComparaisonIndex AComparaison, Possede<TObject> AObjet, TInfoChampDynArray AChamps,
                     Boolean ADesChamps);

  // Where the entry of a number stood when a change was asked.
  enum TypeEtatModification : Byte
  {
    emInchange,
    emNonIndexe,
    emDansListe,
    emEnAttente
  };

  const void* ContenuNumero(Cardinal ANumero) const;
  // Entry A against the sought (contenu, mode, numero): key, then mode, then
  // number.
  Integer ComparerEntrees(const void* AContenu1, TypeModeIndexation AMode1, Cardinal ANumero1, const void* AContenu2,
                          TypeModeIndexation AMode2, Cardinal ANumero2) const;
  // The 0-based position where (AContenu, AMode, ANumero) goes among the
  // sorted numbers from ADebut, comparing keys on ALevel fields.
  Integer Rechercher(const void* AContenu, TypeModeIndexation AMode, Cardinal ANumero, Integer ALevel,
                     Integer ADebut) const;
  // Whether an entry other than ANumero has the key of AContenu, around the
  // position APos that Rechercher gave.
  Boolean CleEgaleAutre(Integer APos, const void* AContenu, Cardinal ANumero) const;
  // The 1-based rank where the entry of that very number sits, 0 when none.
  Cardinal RangExact(const void* AContenu, TypeModeIndexation AMode, Cardinal ANumero) const;
  // The 1-based rank of the number by a walk over the sorted numbers.
  Cardinal RangParParcours(Cardinal ANumero) const;
  // Finds where the entry of ANumero stands (its stored content and mode).
  void Localiser(Cardinal ANumero, const void* AContenu, TypeModeIndexation AMode);
  // A placement ran between the question and its notification: the
  // remembered rank and position no longer hold. Locates the entry again and
  // tells whether the new position must be searched again.
  Boolean Relocaliser(Cardinal ANumero);
  void InsererUnique(Cardinal ANumero, Integer APosition);

  // The sorted numbers and their sort keys change together.
  void InsererTrie(Integer APosition, Cardinal ANumero, const void* AContenu);
  void SupprimerTrie(Integer APosition);
  void DeplacerTrie(Integer AAncienne, Integer ANouvelle, const void* AContenu);
  // The sort key of a content: its first packed key fields, each as an
  // unsigned number ordered as its comparer orders (descending ones
  // inverted), the first in the high bits.
  std::uint64_t CleTriee(const void* AContenu) const;
  void PreparerClesTriees();
  // Rechercher on the sort keys, ACleTriee being the sort key of AContenu.
  Integer RechercherParCles(const void* AContenu, std::uint64_t ACleTriee, TypeModeIndexation AMode, Cardinal ANumero,
                            Integer ALevel, Integer ADebut) const;
  // Whether the entry at APos has the key of AContenu on ALevel fields.
  Boolean CleEgaleALaPosition(Integer APos, const void* AContenu, std::uint64_t ACleTriee, Integer ALevel) const;
  // The key fields a comparison on ALevel reads.
  Integer NiveauEffectif(Integer ALevel) const
  {
    const Integer n = static_cast<Integer>(FChampsCle.size());
    return ALevel <= 0 || ALevel > n ? n : ALevel;
  }

  // The hash table, when the filter gives only unique entries and every key
  // field has a hash that agrees with its comparer.
  void PreparerHachage();
  // The value a key's slot holds: its hash, equal for keys the key fields'
  // comparers hold equal, or the key itself when the slots keep keys.
  Cardinal Hacher(const void* AContenu) const;
  // Whether an entry of the hash table names the table's live article of
  // that number.
  Boolean EntreeVivante(Cardinal ANumero, const TArticleXi_* AArticle) const
  {
    return FTable->TrouverArticle(ANumero) == AArticle;
  }
  // Every entry of the hash table names a live article and, when the slot
  // keeps the key, one of that key. Not so while the table tells its hooks
  // of a deletion or a rollback (another hook may read this index before it
  // has heard), for an index declared inside a transaction (it never hears
  // of that level's rollback), nor, for kept keys, between a modification's
  // question and its notification (the article already has its new key):
  // there each entry is checked before it answers. The checks cost reads on
  // the hottest path, so the lookup tests one byte of the index (FRecherche)
  // and the table's announcement, and the checked path is out of line.
  //
  // A whole key of one field by the hash table, its width chosen once.
  THachageIndex::TypeTrouve ChercherUnChamp(const void* AContenu) const
  {
    const Byte recherche = FRecherche;
    if ((recherche & cRechercheVerifiee) == 0 && !FTable->AnnonceLiberations())
      switch (recherche)
      {
      case 8:
        return ChercherUnChampDe<std::uint64_t>(AContenu);
      case 4:
        return ChercherUnChampDe<std::uint32_t>(AContenu);
      case 2:
        return ChercherUnChampDe<std::uint16_t>(AContenu);
      default:
        return ChercherUnChampDe<std::uint8_t>(AContenu);
      }
    return ChercherUnChampVerifie(AContenu);
  }
  template <class V>
  THachageIndex::TypeTrouve ChercherUnChampDe(const void* AContenu) const
  {
    V cle;
    std::memcpy(&cle, static_cast<const Byte*>(AContenu) + FOffsetCleUnChamp, sizeof cle);
    if constexpr (sizeof(V) <= 4)
      // The key in the slot: the article is not read.
      return FHachage->ChercherCle(cle);
    else
    {
      // The field read straight from the article, past its header.
      const Integer decalage = FDecalageCleArticle;
      return FHachage->ChercherHachage(THachageIndex::HacherCle(cle), [&](Cardinal, TArticleXi_* AArticle) {
        V valeur;
        std::memcpy(&valeur, reinterpret_cast<const Byte*>(AArticle) + decalage, sizeof valeur);
        return valeur == cle;
      });
    }
  }
  // ChercherUnChamp checking that each entry names a live article of that
  // key.
  THachageIndex::TypeTrouve ChercherUnChampVerifie(const void* AContenu) const;
  template <class V>
  THachageIndex::TypeTrouve ChercherUnChampVerifieDe(const void* AContenu) const;
  // FRecherche from the key and from what must be checked.
  void PreparerRecherche();
  // The stored article enters the hash table.
  void AjouterHachage(Cardinal ANumero);
  Boolean MemeCle(const void* AContenu1, const void* AContenu2) const;
  // The entry whose whole key is that of AContenu, by the hash table.
  THachageIndex::TypeTrouve ChercherParHachage(const void* AContenu) const;
  // Whether an entry other than ANumero has the key of AContenu, by the
  // hash table.
  Boolean CleEgaleAutreHachee(const void* AContenu, Cardinal ANumero) const;
  // A change of the article under a hash table: the old entry out, the new
  // one among the pending numbers.
  void ApresModificationHachee(Cardinal ANumero);
  // A read on the whole key that the hash table answers.
  Boolean ParHachage(Integer ALevel) const;
  Cardinal ChercherNumeroGeneral(const void* AContenu, Integer ALevel);
  TArticleXi_* ChercherArticleGeneral(const void* AContenu, Integer ALevel);
  // A field of 1, 2, 4 or 8 bytes as a number.
  static std::uint64_t LireCleUnChamp(const Byte* AOctets, Integer ATaille)
  {
    switch (ATaille)
    {
    case 1:
      return *AOctets;
    case 2:
    {
      std::uint16_t v;
      std::memcpy(&v, AOctets, 2);
      return v;
    }
    case 4:
    {
      std::uint32_t v;
      std::memcpy(&v, AOctets, 4);
      return v;
    }
    default:
    {
      std::uint64_t v;
      std::memcpy(&v, AOctets, 8);
      return v;
    }
    }
  }

  // How a key field is hashed and told equal: by its bytes, or through its
  // comparer (texts by their collation key, exact reals by value).
  enum TypeGenreChampHache : Byte
  {
    ghOctets,
    ghTexte,
    ghTexteCourt,
    ghReel
  };
  struct TypeChampHache
  {
    Integer Offset;
    Integer Taille;
    TypeGenreChampHache Genre = ghOctets;
    // The text comparison's options (TexteLocal.h).
    Cardinal Options = 0;
    TComparateur_ Comparateur = nullptr;
  };

  Possede<TListeTrieeParNumeros> FNumerosTries;
  // The sort keys of the sorted numbers, nil when no key field packs.
  Possede<TCles_Transactionnelles> FClesTriees;
  struct TypeChampTrie
  {
    Integer Offset;
    Byte Taille;
    Boolean Signe;
    Boolean Inverse;
    // Where its bits go from the low end of the sort key.
    Byte Decalage;
  };
  std::vector<TypeChampTrie> FChampsPrefixe;
  Integer FNbChampsPrefixe = 0;
  // By count of leading key fields (0 to FNbChampsPrefixe): the bits of the
  // sort key that hold them.
  std::vector<std::uint64_t> FMasquesPrefixe;
  TInfoChampDynArray FChampsCle;
  TypeModeIndexation FModeEnAttente = modeNonIndexe;
  TypeEtatModification FEtatModif = emInchange;
  TypeFiltreIndex FFiltre;
  Possede<TObject> FObjetFiltre;
  Cardinal FRangCache = 0;
  // 1-based rank of the old entry in the sorted numbers (0 when absent).
  Integer FAnciennePosition = 0;
  // 0-based insertion position of a unique entry.
  Integer FNouvellePosition = 0;
  Possede<TEnsemble_Transactionnel> FNumerosEnAttente;
  // Placing the pending numbers shifts ranks: what a question remembered
  // holds only while no placement ran before its notification (another hook
  // may read this index in between).
  Cardinal FNbPlacements = 0;
  Cardinal FNbPlacementsQuestion = 0;
  // What a lookup by ChercherUnChamp reads, side by side: 0, or the width of
  // the one key field, with cRechercheVerifiee when each entry is checked;
  // the field's offset in the content and from the article; the hash table,
  // whose slots come first.
  static constexpr Byte cRechercheVerifiee = 0x80;
  Byte FRecherche = 0;
  Integer FOffsetCleUnChamp = 0;
  Integer FDecalageCleArticle = 0;
  std::optional<THachageIndex> FHachage;
  std::vector<TypeChampHache> FChampsHaches;
  // The key fields hold eight bytes at most.
  Boolean FCleExacte = false;
  // A hash table on a key of one field, of that width.
  Boolean FCleUnChamp = false;
  Integer FTailleCleUnChamp = 0;
  // FComparaison is the comparer's (through it or compiled from the same
  // fields): it orders by the key fields alone.
  Boolean FComparaisonDesChamps = false;
  Boolean FComparaisonCompilee = false;
  // The hash of the entry a change or deletion takes out (when
  // FAncienHache).
  Cardinal FAncienHachage = 0;
  Boolean FAncienHache = false;
  // Declared inside a transaction: see ChercherUnChamp.
  Boolean FEntreesAVerifier = false;
  // A modification's question accepted under kept keys, its notification
  // not yet come: see ChercherUnChamp.
  Boolean FModificationEnCours = false;
  Cardinal FVersion = 1;
  // What a question (creation, change, deletion) leaves for its
  // notification. A hook may change the table from inside a change (a
  // derived field): the inner question and notification then come between
  // the outer ones, so the outer question is put aside and taken back by
  // its own notification.
  struct TypeQuestion
  {
    Cardinal Numero;
    TypeModeIndexation ModeEnAttente;
    TypeEtatModification EtatModif;
    Integer AnciennePosition;
    Integer NouvellePosition;
    Cardinal AncienHachage;
    Boolean AncienHache;
    Boolean ModificationEnCours;
  };
  std::vector<TypeQuestion> FQuestionsSuspendues;
  Boolean FQuestionOuverte = false;
  Cardinal FNumeroQuestion = 0;
  void OuvrirQuestion(Cardinal ANumero);
  void ReprendreQuestion(Cardinal ANumero);
  void FermerQuestion();
  void OublierQuestions();
};

// An index a table creates for its own needs (the referencing).
class TIndexComparaisonInterne_ : public TIndexComparaison_
{
  XI_DECLARER_CLASSE(TIndexComparaisonInterne_, TIndexComparaison_)

  using TIndexComparaison_::TIndexComparaison_;

  // "IndexReferencement : " then the index's text.
  String ToString() const override;
};

// --- Declaring indexes (operations of the table) ---

// The filter DeclIndexUnique or DeclIndexNonUnique.
TypeFiltreIndex ChoisirDeclarationIndex(Boolean AUnique);

// An empty name: no object and ChoisirDeclarationIndex(AUnique). Otherwise a
// TFiltreChampBool on that Boolean field: the articles whose field is True
// are indexed, or those whose field is False when the name starts with "!".
// An unknown or non-Boolean field raises EExceptionErreurCreationIndex.
void PreparerFiltreIndex(TXi* ATable, StringView ANomChamp, Boolean AUnique, Possede<TObject>& AObjetFiltre,
                         TypeFiltreIndex& AFiltre);

// A non-unique, unfiltered internal index on that comparer (owned by the
// index), registered on the table.
TIndexComparaisonInterne_* CreerIndexInterne(TXi* ATable, Possede<TComparateurChamps> AComparateur);

// The given numbers that exist and that AFiltre (when given) accepts,
// ordered by AComparaison, ties broken by number; with ASansDoublons a number
// given twice comes once.
TCardinalDynArray TrierNumerosParComparateur(TXi* ATable, TTableauOuvert<Cardinal> ANumeros, Boolean ASansDoublons,
                                             const std::function<Boolean(Cardinal, const void*)>& AFiltre,
                                             const std::function<Integer(const void*, const void*)>& AComparaison);

// The table's indexes declared unique without a field filter.
std::vector<TIndexComparaison_*> IndexUniques(TXi* ATable);

// An index declared without a field filter whose first n key fields are
// exactly the n given fields, in any order: a unique one as soon as found,
// else the first non-unique one; nil when none.
TIndexComparaison_* ChercherIndexSurChamps(TXi* ATable, TTableauOuvert<TInfoChamp*> AChamps);

// --- Walking an index ---

struct TIterateurIndexXi
{
  // 0 not started, 1 running, 2 finished.
  Byte FEtat = 0;
  Cardinal FRang = 0;
  TIndexXi* FIndex = nullptr;
  // Apart from FRang: a step stores both, and one wide store of the two
  // would stall the next step's narrow reads of them.
  Cardinal FNumero = 0;
  TXi* FTable = nullptr;
  // FIndex when it is a comparison index: its steps go in line.
  TIndexComparaison_* FComparaison = nullptr;
  // The sorted numbers of FComparaison as they stood at FVersion, nil when
  // unknown; FNumero stands at FRang among them.
  const Cardinal* FNumeros = nullptr;
  Cardinal FNombre = 0;
  Cardinal FVersion = 0;

  // From rank 1.
  void Initialiser(TIndexXi* AIndex);
  // From the first entry whose key is not below that of AContenu; true when
  // an equal key exists. The walk goes on past the equal keys to the end of
  // the index: the caller stops when the key changes.
  Boolean InitialiserSurCle(TIndexComparaison_* AIndex, const void* AContenu, Integer ALevel);
  Boolean MoveNext()
  {
    // The common step: the index has not changed since the last one.
    if (FNumeros && FRang < FNombre && FVersion == FComparaison->Version())
    {
      FNumero = FNumeros[FRang];
      ++FRang;
      return true;
    }
    return MoveNextGeneral();
  }
  // MoveNext, then the current article's content copied into AContenu.
  Boolean Suivant(void* AContenu);
  Cardinal Numero() const { return FNumero; }

private:
  Boolean MoveNextGeneral();
  // Keeps where FNumero stands among the sorted numbers, when it does.
  void Memoriser();
};
