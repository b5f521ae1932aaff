// A stored layout: how one version of one table's stored record is laid
// out in a base file, and how each of its fields fills the table's record.
// Layouts are data, not classes: each names the serialiser class it stands
// for (errors print that name), the table class and record it fills, and its
// stored fields in order, each with its stored kind (stated, since stored
// widths differ from memory), the record field it fills (or none) and one
// rule. A layout is compiled once into a flat list of operations (field
// offsets, widths and bounds resolved against the record's field
// descriptions), so that nothing is looked up by name per article; a layout
// that does not resolve is refused then, with its class and field named.
//
// The stored record itself is written and read field by field by
// TSerialisateurEnregistrementStocke, from a field description that the
// compilation derives from the layout.
#pragma once

#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Encodages.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"
#include "invocation/results/Resultat.h"
#include "invocation/services/SerialisateurParametre.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

XI_DECLARER_EXCEPTION(EDispositionInvalide, Exception);

XI_DECLARER_RS(RS_DispositionChampInconnu_S_S_S, u"Disposition %s : le champ \"%s\" n'existe pas dans %s");
XI_DECLARER_RS(RS_DispositionGenreIncompatible_S_S_S,
               u"Disposition %s : le champ stocké \"%s\" ne peut pas remplir le champ \"%s\"");
XI_DECLARER_RS(RS_DispositionCibleAbsente_S_S, u"Disposition %s : la référence \"%s\" n'a pas de table cible");
XI_DECLARER_RS(RS_DispositionRegleIncomplete_S_S, u"Disposition %s : la règle du champ \"%s\" est incomplète");
XI_DECLARER_RS(RS_DispositionTropGrande_S, u"Disposition %s : l'enregistrement stocké dépasse la taille prévue");
XI_DECLARER_RS(RS_DispositionEcritureImpossible_S,
               u"Disposition %s : un lecteur d'une ancienne disposition ne peut pas écrire");

// --- Stored kinds ---

// The kind of a stored field, which fixes its bytes in the file.
enum class TypeGenreStocke : Byte
{
  // No stored bytes: a rule on the record alone (constant, on creation).
  gsAucun,
  gsCardinal,
  gsInteger,
  gsWord,
  gsSmallInt,
  gsByte,
  // One byte, 0 or 1.
  gsBoolean,
  // One byte, the ordinal.
  gsEnumeration,
  // Four bytes, the ordinal (the shared letter tables).
  gsEnumeration32,
  gsInt64,
  gsDouble,
  gsDateTime,
  // The formatter's string.
  gsString,
  // A Word length then Capacite UTF-16 code units, zeros included.
  gsChaineCourte,
  // Capacite bytes as they are (a set's image).
  gsOctets,
  // A 32-bit count then that many bytes (a byte array).
  gsTableauOctets,
  // A ciphered value: a byte array then its 32-bit comparison mode.
  gsValeurChiffree
};

// --- Rules ---

enum class TypeRegleStockee : Byte
{
  // The value, converted between the stored and the record's widths; a
  // short string to or from a string.
  rsCopie,
  // A stored ident of an article of the target table, the record holding
  // its number.
  rsReference,
  // The same, the target table chosen by a kind field of the record.
  rsReferenceParGenre,
  // An older value mapped to the record's value (numbers, or labels).
  rsTableValeurs,
  // A field an older layout lacks: the record field gets a constant.
  rsConstante,
  // On creation only (operation 0): the record field gets a constant.
  rsSurCreation,
  // A stored field that fills nothing.
  rsAbandonne,
  // A value that functions of the layout convert (an opaque value, an
  // older fixed form).
  rsConversion
};

// What a stored ident of 0 means.
enum class TypeZeroReference : Byte
{
  // No article: 0, no error.
  zrAccepte,
  // An error, 0.
  zrRequis,
  // The target's reserved article (its number, from the layout's
  // function).
  zrReserve,
  // Reading: 0 or an ident not found gives the target's reserved article,
  // without an error; writing: required.
  zrReserveSiInconnu
};

class TXiClientServeur_;

// The number of a target table's reserved article; 0 when it has none yet.
using TFonctionArticleReserve = Cardinal (*)(TXiClientServeur_* ATable);

// One target of a reference chosen by a kind field.
struct TypeCibleGenre
{
  Int64 Genre = 0;
  TClass Table = nullptr;
};

// The stored value of a field that a conversion reads or writes: its fixed
// bytes (gsOctets: Capacite bytes; gsValeurChiffree: the four bytes of its
// mode; a scalar kind: its width) and its byte array (gsTableauOctets,
// gsValeurChiffree).
struct TypeValeurStockeeConvertie
{
  TBytes* Tableau = nullptr;
  Byte* Octets = nullptr;
  Integer Taille = 0;
};

// Reading fills the record field at AChamp; an exception is the article's
// error and the field keeps its default. Writing fills the stored value.
using TLectureChampStocke = void (*)(const TypeValeurStockeeConvertie& AValeur, void* AChamp);
using TEcritureChampStocke = void (*)(const void* AChamp, const TypeValeurStockeeConvertie& AValeur);

struct TypeChampStocke
{
  // The stored name; "" for a rule without stored bytes.
  String Nom;
  TypeGenreStocke Genre = TypeGenreStocke::gsAucun;
  // gsChaineCourte: characters; gsOctets: bytes.
  Integer Capacite = 0;
  // The record field filled ("Champ", "Record.Champ", "Tableau[Valeur]");
  // "" when the field is dropped.
  String Champ;
  TypeRegleStockee Regle = TypeRegleStockee::rsCopie;

  // rsReference.
  TClass Cible = nullptr;
  TypeZeroReference Zero = TypeZeroReference::zrAccepte;
  TFonctionArticleReserve Reserve = nullptr;
  // rsReferenceParGenre: the record's kind field, its targets, and the
  // text naming what a kind outside them misses ("Ressource inexistante").
  String ChampGenre;
  std::vector<TypeCibleGenre> Cibles;
  String TexteInexistant;
  // rsReferenceParGenre: a kind outside the targets copies the value as it
  // is (a plain number, not a reference) instead of the error; Zero says
  // whether 0 is an error for the kinds of the targets.
  Boolean CopieHorsCibles = false;

  // rsTableValeurs: older value to record value, else Defaut; with
  // OctetBas only the stored value's low byte counts. Labels are compared
  // without regard to case.
  std::vector<std::pair<Int64, Int64>> Valeurs;
  std::vector<std::pair<String, Int64>> Libelles;
  Boolean OctetBas = false;
  Int64 Defaut = 0;

  // rsConstante, rsSurCreation: the value (Texte for a text field).
  Int64 Entier = 0;
  String Texte;

  // rsConversion: Ecriture nil in an older layout.
  TLectureChampStocke Lecture = nullptr;
  TEcritureChampStocke Ecriture = nullptr;
};

// --- Declaring fields ---

// The stored field ANom of kind AGenre copied to the record field of the
// same name (or AChamp).
TypeChampStocke ChampCopie(StringView ANom, TypeGenreStocke AGenre, StringView AChamp = {});
// A short string of ACapacite characters, copied to a text field.
TypeChampStocke ChampChaineCourte(StringView ANom, Integer ACapacite, StringView AChamp = {});
// ACapacite bytes copied to a set of that size, to a fixed array of plain
// values of that size, or 8 to a week domain.
TypeChampStocke ChampOctets(StringView ANom, Integer ACapacite, StringView AChamp = {});
TypeChampStocke ChampReference(StringView ANom, StringView AChamp, TClass ACible,
                               TypeZeroReference AZero = TypeZeroReference::zrAccepte,
                               TFonctionArticleReserve AReserve = nullptr);
TypeChampStocke ChampReferenceParGenre(StringView ANom, StringView AChamp, StringView AChampGenre,
                                       std::vector<TypeCibleGenre> ACibles, StringView ATexteInexistant);
TypeChampStocke ChampTableValeurs(StringView ANom, TypeGenreStocke AGenre, StringView AChamp,
                                  std::vector<std::pair<Int64, Int64>> AValeurs, Int64 ADefaut,
                                  Boolean AOctetBas = false);
// A stored text (AGenre gsString or gsChaineCourte of ACapacite) mapped by
// label.
TypeChampStocke ChampTableLibelles(StringView ANom, TypeGenreStocke AGenre, Integer ACapacite, StringView AChamp,
                                   std::vector<std::pair<String, Int64>> ALibelles, Int64 ADefaut);
TypeChampStocke ChampAbandonne(StringView ANom, TypeGenreStocke AGenre, Integer ACapacite = 0);
TypeChampStocke ChampConstante(StringView AChamp, Int64 AValeur);
TypeChampStocke ChampConstanteTexte(StringView AChamp, StringView AValeur);
TypeChampStocke ChampSurCreation(StringView AChamp, Int64 AValeur);
// The stored field ANom of kind AGenre (ACapacite for gsOctets) converted
// to and from the record field AChamp by the functions.
TypeChampStocke ChampConversion(StringView ANom, TypeGenreStocke AGenre, Integer ACapacite, StringView AChamp,
                                TLectureChampStocke ALecture, TEcritureChampStocke AEcriture = nullptr);

// --- The layout ---

class TNetTableStockee;

// Written by hand where a rule does not say it: called after the rules,
// on the record (AOperation as the table layer gives it). An exception
// refuses the article.
using THookLectureStockee =
  std::function<void(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>& AErreur, Integer AOperation)>;
// After an article was added by reading (a section, or a command replayed
// while the base is read): its number and its record as the table holds
// it. An exception becomes the article's error.
using THookAjoutStocke =
  std::function<void(TNetTableStockee& ANetTable, Cardinal ANumero, void* ARecord, Intf<IErreur>& AErreur)>;
// After a change made through the table or a command applied outside a
// read (AOperation: cOperationCreation, ...; ANumero 0 for a command's
// deletion).
using THookChangementStocke = std::function<void(TNetTableStockee& ANetTable, Integer AOperation, Cardinal ANumero)>;
// Before the section is read. An exception becomes the section's error.
using THookAvantLectureStockee = std::function<void(TNetTableStockee& ANetTable)>;

struct TypeDispositionStockee
{
  // The serialiser class it stands for: "TNetGroupeAvant21".
  const char* NomClasse = "";
  // The table class and its record's description.
  TClass ClasseTable = nullptr;
  const TDescriptionRecord* Record = nullptr;
  std::vector<TypeChampStocke> Champs;
  // The current layout writes; older ones only read.
  Boolean Courante = false;
  THookLectureStockee ApresLecture;
  THookAjoutStocke ApresAjout = nullptr;
  THookChangementStocke ApresChangement = nullptr;
  THookAvantLectureStockee AvantLecture = nullptr;
};

// --- The stored record in memory ---

// One stored record of any layout: its scalar fields at the offsets the
// compilation gives, its strings in slots. The sizes in use are set on the
// buffer that a serialiser keeps, so that clearing it per article touches
// only them.
struct TypeEnregistrementStocke
{
  static constexpr Integer cTailleOctets = 4096;
  static constexpr Integer cNombreChaines = 48;
  static constexpr Integer cNombreTableaux = 8;

  Integer TailleUtilisee = 0;
  Integer ChainesUtilisees = 0;
  Integer TableauxUtilises = 0;
  alignas(8) Byte Octets[cTailleOctets] = {};
  String Chaines[cNombreChaines];
  // The byte arrays (gsTableauOctets, gsValeurChiffree).
  TBytes Tableaux[cNombreTableaux];
};

const TypeOperationsValeur* OperationsEnregistrementStocke();

// --- The compiled layout ---

// How a record field is held.
enum class TypeFormeMemoire : Byte
{
  fmAucune,
  fmEntier,
  fmReel,
  fmChaine,
  fmChaineCourte,
  fmOctets,
  // A byte array (TBytes).
  fmTableauOctets,
  // Whatever a conversion's functions handle.
  fmConvertie
};

struct TypeOperationStockee
{
  // Into TypeDispositionStockee::Champs.
  Integer IndiceChamp = 0;
  TypeRegleStockee Regle = TypeRegleStockee::rsCopie;
  TypeGenreStocke Genre = TypeGenreStocke::gsAucun;
  // In TypeEnregistrementStocke::Octets; the slot of a gsString.
  Integer OffsetStocke = 0;
  Integer Capacite = 0;
  // The stored width of a scalar kind (LargeurGenreStocke); 0 otherwise.
  Integer TailleStockee = 0;

  TypeFormeMemoire Forme = TypeFormeMemoire::fmAucune;
  Integer OffsetMemoire = 0;
  Integer TailleMemoire = 0;
  Boolean SigneMemoire = false;
  // An enumeration or a Boolean: its values run from Min to Max.
  Boolean Bornee = false;
  Int64 Min = 0;
  Int64 Max = 0;
  // fmChaineCourte: the record's capacity.
  Integer CapaciteMemoire = 0;
  // rsReferenceParGenre: the record's kind field.
  Integer OffsetGenre = 0;
  Integer TailleGenre = 0;
  // gsTableauOctets, gsValeurChiffree: the slot of the byte array (the
  // mode of a ciphered value at OffsetStocke).
  Integer IndiceTableau = 0;
  // rsReferenceParGenre: the operation that copies the stored kind into the
  // kind field; -1 when the layout does not store it (the record's kind).
  Integer IndiceGenreStocke = -1;
};

class TPlanDisposition
{
public:
  // Raises EDispositionInvalide on the first field that does not resolve.
  explicit TPlanDisposition(const TypeDispositionStockee& ADisposition);

  const TypeDispositionStockee& Disposition() const { return *FDisposition; }
  const std::vector<TypeOperationStockee>& Operations() const { return FOperations; }
  Integer TailleOctets() const { return FTailleOctets; }
  Integer NombreChaines() const { return FNombreChaines; }
  Integer NombreTableaux() const { return FNombreTableaux; }
  // The stored record's fields, as TSerialisateurEnregistrementStocke takes
  // them.
  const TDescriptionRecord& DescriptionStockee() const { return FDescription; }
  // The serialiser of the stored record (reads straight into the
  // serialiser's own buffer).
  Intf<ISerialisateurParametre> CreerSerialisateur() const;
  // The declared field an operation comes from.
  const TypeChampStocke& Champ(const TypeOperationStockee& AOperation) const
  {
    return FDisposition->Champs[static_cast<std::size_t>(AOperation.IndiceChamp)];
  }

  // The stored record as a binary file holds it, so that the serialiser
  // moves it in a few block transfers instead of one call per field (or per
  // byte): runs of fixed fields, each a packed image whose segments go to
  // the buffer's aligned offsets, with the strings between them.
  struct TypeSegmentImage
  {
    Integer OffsetImage = 0;
    Integer OffsetStocke = 0;
    Integer Taille = 0;
  };
  struct TypePasImage
  {
    // A string slot; -1 for a run of Taille bytes made of the segments
    // [Premier, Premier + Nombre).
    Integer Chaine = -1;
    Integer Taille = 0;
    Integer Premier = 0;
    Integer Nombre = 0;
  };
  // False when the record holds a byte array: it then goes field by field.
  Boolean ImageDirecte() const { return FImageDirecte; }
  const std::vector<TypePasImage>& PasImage() const { return FPasImage; }
  const std::vector<TypeSegmentImage>& SegmentsImage() const { return FSegmentsImage; }
  // The longest run.
  Integer TailleRunMax() const { return FTailleRunMax; }

private:
  void PreparerImage();

  const TypeDispositionStockee* FDisposition;
  std::vector<TypeOperationStockee> FOperations;
  TDescriptionRecord FDescription;
  Integer FTailleOctets = 0;
  Integer FNombreChaines = 0;
  Integer FNombreTableaux = 0;
  Boolean FImageDirecte = true;
  std::vector<TypePasImage> FPasImage;
  std::vector<TypeSegmentImage> FSegmentsImage;
  Integer FTailleRunMax = 0;
};

// The compiled plan of a layout, made on first use and kept.
const TPlanDisposition& PlanDe(const TypeDispositionStockee& ADisposition);

// --- Values of a stored record (for the conversions and the tests) ---

// The stored width of a scalar kind; 0 for the others.
Integer LargeurGenreStocke(TypeGenreStocke AGenre);
// The fixed bytes an operation takes in the file: a short string its length
// and its whole capacity, a byte block its capacity, a scalar its kind's
// width; 0 for a string, a byte array or nothing stored.
Integer LargeurFixeStockee(const TypeOperationStockee& AOperation);

Int64 LireEntierStocke(const TypeEnregistrementStocke& AEnregistrement, const TypeOperationStockee& AOperation);
void EcrireEntierStocke(TypeEnregistrementStocke& AEnregistrement, const TypeOperationStockee& AOperation,
                        Int64 AValeur);
