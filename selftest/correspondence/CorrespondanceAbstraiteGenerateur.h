// The developer operations over the abstract description: export a
// selection of a base as XML, create a base from a document, duplicate or
// import into the open base, copy and anonymise documents, compare a
// document with the base written from it, and reduce a failing document.
// What is product-specific comes from a TGenerateurCorrespondance.
//
// A document is the root element named by the generator, its first child
// "InfoBase" (the base description), then the containers, then the links.
// A document is read whole, and refused whole, before anything is written
// into a base.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Flux.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"
#include "selftest/correspondence/CorrespondanceAbstraite.h"

XI_DECLARER_RS(RS_CorrRacineAbsente_S, u"Document refusé : l'élément racine \"%0:s\" est absent");
XI_DECLARER_RS(RS_CorrInfoBaseAbsente, u"Document refusé : l'élément \"InfoBase\" est absent");
XI_DECLARER_RS(RS_CorrSelectionDupliquer, u"Selectionnez les élément a dupliquer");
XI_DECLARER_RS(RS_CorrSelectionEnregistrer, u"Selectionnez les élément a enregistrer");
XI_DECLARER_RS(RS_CorrSelectionComparer, u"Selectionnez les élément a comparer");

inline constexpr StringView cNoeudInfoBase = u"InfoBase";

// The product's side of the operations. The descriptions it creates belong
// to the caller.
class TGenerateurCorrespondance : public TObject
{
  XI_DECLARER_CLASSE(TGenerateurCorrespondance, TObject)

  explicit TGenerateurCorrespondance(TAccesBaseCorrespondance* AIBase = nullptr) : FIBase(AIBase) {}

  // The current selection of the client's window.
  virtual String GetTypeSelection() = 0;
  virtual TypeEnsembleCardinal GetRessourcesSelection() = 0;
  // A description whose content the developer chooses; null when cancelled.
  virtual Possede<TCorrespondanceBaseXML> GenererParGui(StringView ATitle) = 0;
  // Reads a base or a document completely.
  virtual Possede<TCorrespondanceBaseXML> GenererLectureNormale() = 0;
  // Reads what is then written into a base.
  virtual Possede<TCorrespondanceBaseXML> GenererEcritureNormale() = 0;
  // The complete description with anonymised names.
  virtual Possede<TCorrespondanceBaseXML> GenererXMLAnonyme() = 0;
  virtual Possede<TInfoBaseXML> GenererInfoBase() = 0;
  // Closes the base OuvrirBase opened, or else the current one.
  virtual Boolean FermerBase() = 0;
  virtual Boolean OuvrirBase(const String& AFichier) = 0;
  // Every article number of a type in the current base.
  virtual TypeEnsembleCardinal ListeRessources(StringView AType) = 0;
  // The base files' extension, with its dot.
  virtual String GetExt() = 0;
  virtual String GetNoeudRacine() = 0;
  virtual String GetFiltre() = 0;
  // A developer's hook.
  virtual Boolean TestDebug1(StringView LType, const TypeEnsembleCardinal& LListe);

  TAccesBaseCorrespondance* IBase() const { return FIBase; }
  void SetIBase(TAccesBaseCorrespondance* AIBase) { FIBase = AIBase; }

protected:
  TAccesBaseCorrespondance* FIBase;
};

// The selected articles and what they refer to are written again into the
// same base, their names prefixed with "_".
void DupliquerSelection(StringView AType, const TypeEnsembleCardinal& AListe, TGenerateurCorrespondance& AGenerateur);
// The selected articles and what they refer to, as a document written at
// the stream's position; what was built is written even when a failure
// interrupts it (the failure then propagates).
void ExporterXML(StringView AType, const TypeEnsembleCardinal& AListe, TStream& AFlux,
                 TGenerateurCorrespondance& AGenerateur, Boolean AParGui);
// What wrote a base from a document, kept by a caller that compares the
// base with it afterwards (the correspondence refers to the description:
// it goes first).
struct TypeEcritureBaseXML
{
  Possede<TInfoBaseXML> Info;
  Possede<TCorrespondanceBaseXML> Correspondance;
};

// False when the description cannot create the base; a document whose
// containers the base refuses raises EConteneurBase (nothing of them is
// written). AEcriture, when given, receives what wrote the base.
Boolean CreerBaseDepuisXML(TStream& AFlux, const String& AFichier, TGenerateurCorrespondance& AGenerateur,
                           TypeEcritureBaseXML* AEcriture = nullptr);
// Writes the document into a new base; when that fails, the reduced
// document (the failing container and what it depends on) goes to
// AFluxSortie and the answer is true.
Boolean ReduireEchecXML(TStream& AFlux, const String& AFichier, TStream& AFluxSortie,
                        TGenerateurCorrespondance& AGenerateur, Boolean AAleatoire);
// Repeated reductions (ANbPasses, at least 1; every pass but the last
// shuffles the failing type); the last document that still failed goes to
// AFluxSortie. AFlux is read from its start.
Boolean MinimiserEchecXML(TStream& AFlux, const String& AFichier, TStream& AFluxSortie, Integer ANbPasses,
                          TGenerateurCorrespondance& AGenerateur);
// Writes the document into a new base, reads it back and compares: false
// with the differences when they differ.
Boolean ComparerXMLEtBase(TStream& AFlux, const String& AFichier, TGenerateurCorrespondance& AGenerateur,
                          TDynErreurAbs& AErreurs);
// Adds the document's containers to the open base, names prefixed with "_".
void ImporterXMLDansBase(TStream& AFlux, TGenerateurCorrespondance& AGenerateur);
// Reads a document and writes it again.
void RecopierXML(TStream& AFlux, TStream& AFluxSortie, TGenerateurCorrespondance& AGenerateur);
// The same through the anonymising description.
void AnonymiserXML(TStream& AFlux, TStream& AFluxSortie, TGenerateurCorrespondance& AGenerateur);
// Opens the base file and exports its courses; false when it cannot be opened.
Boolean ExporterCoursDeBase(const String& AFichier, TStream& AFlux, TGenerateurCorrespondance& AGenerateur);
