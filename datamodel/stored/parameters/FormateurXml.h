// A small XML text formatter: nested elements holding text, no attributes,
// no spaces or line breaks. Writing goes to a UTF-8 text with, first, a
// byte-order mark and the declaration; reading loads the whole text once
// (entities are never expanded, nothing is fetched) and then walks its
// elements and texts in document order.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"

#include <string>
#include <vector>

XI_DECLARER_RS(RS_XmlMalForme, u"XML mal formé");
XI_DECLARER_RS(RS_TypeNoeudInattendu, u"Type de noeud inattendu");
XI_DECLARER_RS(RS_BalisesXmlDiscordantes, u"Des balises XML ouvrantes et fermantes ne concordent pas.");

class TFormateurXml : public TObject
{
  XI_DECLARER_CLASSE(TFormateurXml, TObject)

  // AEntete: the byte-order mark and the declaration precede the first
  // element written.
  explicit TFormateurXml(Boolean AEntete = true);
  // Loads the text to read (UTF-8, a byte-order mark allowed); "XML mal
  // formé" when it does not parse.
  void ChargerTexte(const std::string& ATexteUtf8);

  // --- Writing ---
  void OuvrirElement(StringView ANom);
  // "Des balises XML ouvrantes et fermantes ne concordent pas." when none
  // is open.
  void FermerElement();
  // "&", "<" and ">" escaped; quotes left as they are.
  void EcrireChaine(StringView ATexte);
  void EcrireCardinal(Cardinal AValeur);
  // yyyy-mm-ddThh:nn:ss.
  void EcrireDateTime(TDateTime AValeur);
  const std::string& TexteUtf8() const { return FTexte; }

  // --- Reading ---
  // The next node must be the element of that exact name ("Type de noeud
  // inattendu" otherwise).
  void OuvrirLectureElement(StringView ANom);
  // The next node's text when it is a text, else empty without moving.
  String LireTexte();
  void FermerLectureElement() {}

private:
  struct TypeNoeud
  {
    Boolean EstTexte = false;
    String Valeur;
  };

  Boolean FEntete;
  Boolean FEnteteEcrite = false;
  std::string FTexte;
  std::vector<String> FOuverts;
  std::vector<TypeNoeud> FNoeuds;
  std::size_t FPosition = 0;
};

// yyyy-mm-ddThh:nn:ss (a space allowed for the T); false when the text is
// not such a date.
Boolean DateXmlEnDateTime(StringView ATexte, TDateTime& AValeur);
