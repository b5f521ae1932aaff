// The operations through which exports, imports and ministry files load,
// validate and build XML documents. They raise nothing: each answers a
// status, none for success, and traces what went wrong when a tracer is
// given.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/runtime/Traces.h"
#include "foundation/runtime/Types.h"
#include "platform/xml/DocumentXML.h"

#include <optional>

XI_DECLARER_RS(RS_XMLFichierAbsent_S, u"Le fichier %0:s n'existe pas ou ne se trouve pas dans ce répertoire.");
XI_DECLARER_RS(RS_XMLInitialisationDocument, u"L'initialisation du document a échoué");
XI_DECLARER_RS(RS_XMLErreurChargement_S_D, u"Erreur lors du chargement du fichier : %0:s à la ligne %1:d");
XI_DECLARER_RS(RS_XMLFichierNonValide_S_D, u"Le fichier n'est pas valide : %0:s à la ligne %1:d");
XI_DECLARER_RS(RS_XMLSchemaNonAjoute, u"Le schéma n'a pas pu étre ajouté");
XI_DECLARER_RS(RS_XMLInitialisationValidation, u"L'initialisation de la validation a échoué");
XI_DECLARER_RS(RS_XMLAjoutNoeud_S, u"L'ajout du noeud %0:s à échoué");
XI_DECLARER_RS(RS_XMLAjoutAttribut_S, u"L'ajout de l'attribut %0:s à échoué");
XI_DECLARER_RS(RS_XMLAjoutElement_S, u"L'ajout de l'element %0:s à échoué");
XI_DECLARER_RS(RS_XMLSuppressionElement_S, u"La suppression de l'element %0:s à échoué");

// A failed operation: its message and its status flags.
struct TypeStatutXML
{
  String Message;
  Byte Statut;
};
// None when the operation succeeded.
using TStatutXML = std::optional<TypeStatutXML>;

class TUtilitaireXML : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TUtilitaireXML, TClasseNonInstanciable)

public:
  // A missing or invalid file (flags 4 and 128); every other failure
  // (flags 4 and 64).
  static constexpr Byte cStatutFichier = 132;
  static constexpr Byte cStatutErreur = 68;

  static TStatutXML VerifierExistanceFichier(const String& AFileName);
  // The document is left alone when the file is missing or malformed.
  static TStatutXML ChargerXML(const String& AFileName, TDocumentXML& AXMLDocument, TCustomTraceur* ATraceur);
  // Validates the document against an XML schema file (imports of the
  // schema never reach the network).
  static TStatutXML ValiderXML(const TDocumentXML& AXMLDoc, const String& ASchemaFileName, TCustomTraceur* ATraceur);
  // Replaces the document's content by the root element ANomRoot and
  // answers it; the document is written as version "1.0", UTF-8.
  static TNoeudXML InitialiserEnteteFichierExport(TDocumentXML& AXMLDoc, StringView ANomRoot);
  static TStatutXML AjouterXMLNode(TNoeudXML ANoeudXML, StringView ANom, TNoeudXML& ANoeudResultat);
  static TStatutXML AjouterXMLNodeAttribut(TNoeudXML ANoeudXML, StringView ANom, StringView AValeur);
  static TStatutXML AjouterXMLNodeElement(TNoeudXML ANoeudXML, StringView ANom, StringView AValeur);
  // Empty when the attribute is absent.
  static String GetXMLAttributValue(TNoeudXML AXMLNode, StringView AXMLNodeName);
  // The handle is null afterwards.
  static TStatutXML SupprimerNode(TNoeudXML& ANoeudXML);
  // Adds the attributes and child nodes of the node and, recursively, of its
  // children; a node whose only child is a text adds its attributes only.
  static void GetNombreTotalNoeudFils(TNoeudXML AXMLNode, Integer& ANombre);
  // A file name as a "file:" URL: an absolute name stays as given, a
  // relative one is taken from the current folder; backslashes become "/",
  // each path segment is escaped and the extension is put back as it was.
  static String Fichier2Url(StringView AChaine);
};

// Escapes the UTF-8 bytes of the text: letters, digits and "-._~!$&'()*+,;=:@/"
// stay, and "%" too unless AOptions holds cUrlEscapePercent; every other
// byte becomes "%" and two upper-case hexadecimal digits.
inline constexpr Cardinal cUrlEscapePercent = 4096;
String EncoderUrl(StringView ATexte, Cardinal AOptions);
// One segment of a path: "%" and "/" are escaped too.
String EncoderSegmentUrl(StringView ATexte);
