// The program's one XML layer: a document and handles on its elements. The
// parser library stays behind these types. Reading never expands entities,
// never loads an external DTD and never goes to the network; a malformed
// text raises EErreurXML naming the line and the column.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Flux.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"

#include <string>
#include <string_view>
#include <vector>

XI_DECLARER_RS(RS_XMLMalForme_S_D_D_S, u"Document XML mal formé (%0:s), ligne %1:d, colonne %2:d : %3:s");
XI_DECLARER_RS(RS_XMLFichierIllisible_S, u"Le fichier XML \"%0:s\" ne peut être lu");
XI_DECLARER_RS(RS_XMLFichierNonEcrit_S, u"Le fichier XML \"%0:s\" ne peut être écrit");
XI_DECLARER_RS(RS_XMLSansRacine, u"Le document XML n'a pas d'élément racine");
XI_DECLARER_RS(RS_XMLNomInvalide_S, u"Nom d'élément ou d'attribut XML invalide : \"%0:s\"");
XI_DECLARER_RS(RS_XMLNoeudVide, u"Opération sur un noeud XML vide");
XI_DECLARER_RS(RS_XMLCaractereInterdit_D, u"Caractère interdit dans un texte XML (code %0:d)");
XI_DECLARER_RS(RS_XMLEntitesRefusees_S,
               u"Document XML refusé (%0:s) : il déclare des entités, qui ne sont pas lues par sécurité");

// A malformed document, an unreadable file, an invalid name. Ligne and
// Colonne are 0 when the failure has no place in a text; Raison is the
// parser's own words, Code its error number (0 when the parser gave none).
class EErreurXML : public Exception
{
  XI_DECLARER_CLASSE(EErreurXML, Exception)

  explicit EErreurXML(String message, Integer ligne = 0, Integer colonne = 0, String raison = {}, Integer code = 0)
    : Exception(std::move(message)), FLigne(ligne), FColonne(colonne), FRaison(std::move(raison)), FCode(code)
  {
  }
  Integer Ligne() const { return FLigne; }
  Integer Colonne() const { return FColonne; }
  const String& Raison() const { return FRaison; }
  Integer Code() const { return FCode; }

private:
  Integer FLigne;
  Integer FColonne;
  String FRaison;
  Integer FCode;
};

struct TypeAttributXML
{
  String Nom;
  String Valeur;
};

// A handle on one element of a TDocumentXML: copied freely, valid while its
// document lives and the element is not removed. A null handle answers
// false to bool(), empty texts and null handles; writing through it raises.
class TNoeudXML
{
public:
  TNoeudXML() = default;

  explicit operator bool() const { return FNoeud != nullptr; }
  friend bool operator==(const TNoeudXML&, const TNoeudXML&) = default;

  String Nom() const;
  // The line of the element in the text it was read from (0 when built).
  Integer Ligne() const;

  // Attributes. LireAttribut answers false, leaving valeur alone, when the
  // attribute is absent; a present empty attribute answers true.
  Boolean AAttribut(StringView nom) const;
  Boolean LireAttribut(StringView nom, String& valeur) const;
  // The attribute's text, empty when absent.
  String Attribut(StringView nom) const;
  void EcrireAttribut(StringView nom, StringView valeur);
  void SupprimerAttribut(StringView nom);
  // In document order.
  std::vector<TypeAttributXML> Attributs() const;

  // The text content (of the element and its descendants).
  String Texte() const;
  // Replaces the element's content by the text.
  void EcrireTexte(StringView texte);

  // Element children only (text, comments and processing instructions are
  // skipped).
  TNoeudXML Parent() const;
  TNoeudXML PremierEnfant() const;
  TNoeudXML Suivant() const;
  // The first child element of that name, null when none.
  TNoeudXML Enfant(StringView nom) const;
  std::vector<TNoeudXML> Enfants() const;
  std::vector<TNoeudXML> Enfants(StringView nom) const;
  // The number of child nodes of any kind (text included).
  Integer NombreNoeudsFils() const;
  // True when the element's only child node is a text.
  Boolean ATexteSeul() const;

  // Appends a new child element; with texte, holding that text.
  TNoeudXML AjouterEnfant(StringView nom);
  TNoeudXML AjouterEnfantTexte(StringView nom, StringView texte);
  // Unlinks the element from its parent and frees it with its
  // descendants: every handle on them is invalid afterwards.
  void Supprimer();

private:
  friend class TDocumentXML;
  explicit TNoeudXML(void* noeud) : FNoeud(noeud) {}
  void* Verifie() const;
  void* FNoeud = nullptr;
};

// One XML document, owned. Written as version "1.0", encoding "UTF-8".
class TDocumentXML : public TObject
{
  XI_DECLARER_CLASSE(TDocumentXML, TObject)

  // An empty document (no root element yet).
  TDocumentXML();
  ~TDocumentXML() override;
  TDocumentXML(const TDocumentXML&) = delete;
  TDocumentXML& operator=(const TDocumentXML&) = delete;

  // Each replaces the document's content, or raises EErreurXML and leaves
  // it unchanged. source names the text in messages (a file name).
  void ChargerTexte(std::string_view utf8, StringView source = u"texte");
  void ChargerFichier(const String& chemin);
  // From the stream's position to its end.
  void ChargerFlux(TStream& flux, StringView source = u"flux");

  // The root element, null when the document has none.
  TNoeudXML Racine() const;
  // Replaces the document's content by a lone root element.
  TNoeudXML CreerRacine(StringView nom);

  // The document as UTF-8 text with its declaration; indented on demand.
  std::string TexteUtf8(Boolean indenter = true) const;
  // Written at the stream's position.
  void EnregistrerFlux(TStream& flux, Boolean indenter = true) const;
  // Written to a temporary file of the same folder, then renamed over the
  // file: a failed write leaves the old file whole.
  void EnregistrerFichier(const String& chemin, Boolean indenter = true) const;

private:
  friend class TUtilitaireXML;
  void Remplacer(void* document);
  void* FDocument = nullptr;
};
