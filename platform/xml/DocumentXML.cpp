#include "platform/xml/DocumentXML.h"

#include "foundation/runtime/Format.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>

namespace {

// No entity substitution, no DTD loaded, no network; big line numbers so
// that a message names the true line of a long file.
constexpr int cOptionsLectureXML = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS |
                                   XML_PARSE_BIG_LINES;

void InitialiserLibrairieXML()
{
  static std::once_flag fait;
  std::call_once(fait, [] {
    xmlInitParser();
    // Whatever asks for an external resource (a schema's import) never
    // reaches the network.
    xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
  });
}

const xmlChar* OctetsXML(const std::string& texte)
{
  return reinterpret_cast<const xmlChar*>(texte.c_str());
}

String ChaineDepuisXML(const xmlChar* texte)
{
  return texte ? Utf8VersChaine(reinterpret_cast<const char*>(texte)) : String();
}

// A text libxml2 allocated, freed on every path.
struct TTexteLibXML
{
  xmlChar* FTexte;
  explicit TTexteLibXML(xmlChar* texte) : FTexte(texte) {}
  ~TTexteLibXML()
  {
    if (FTexte)
      xmlFree(FTexte);
  }
  TTexteLibXML(const TTexteLibXML&) = delete;
  TTexteLibXML& operator=(const TTexteLibXML&) = delete;
};

// XML 1.0 refuses control characters and lone surrogates: such a text
// would be written and never read back, so it is refused at once.
void VerifierTexteXML(StringView texte)
{
  for (size_t i = 0; i < texte.size(); ++i)
  {
    const Char c = texte[i];
    Boolean valide = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c <= 0xFFFD);
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < texte.size() && texte[i + 1] >= 0xDC00 && texte[i + 1] <= 0xDFFF)
    {
      valide = true;
      ++i;
    }
    if (!valide)
      throw EErreurXML(Format(RS_XMLCaractereInterdit_D, {static_cast<Integer>(c)}));
  }
}

std::string NomXML(StringView nom)
{
  std::string octets = ChaineVersUtf8(nom);
  if (nom.empty() || xmlValidateName(OctetsXML(octets), 0) != 0)
    throw EErreurXML(Format(RS_XMLNomInvalide_S, {nom}));
  return octets;
}

std::string ValeurXML(StringView valeur)
{
  VerifierTexteXML(valeur);
  return ChaineVersUtf8(valeur);
}

xmlNode* ElementDepuis(xmlNode* noeud)
{
  while (noeud && noeud->type != XML_ELEMENT_NODE)
    noeud = noeud->next;
  return noeud;
}

// A declared entity would be expanded by every read of a text: such a
// document is refused rather than trusted.
Boolean DeclareDesEntites(xmlDoc* document)
{
  for (xmlDtd* dtd : {document->intSubset, document->extSubset})
    if (dtd && (dtd->entities || dtd->pentities))
      return true;
  return false;
}

} // namespace

void* TNoeudXML::Verifie() const
{
  if (!FNoeud)
    throw EErreurXML(String(RS_XMLNoeudVide));
  return FNoeud;
}

String TNoeudXML::Nom() const
{
  return FNoeud ? ChaineDepuisXML(static_cast<xmlNode*>(FNoeud)->name) : String();
}

Integer TNoeudXML::Ligne() const
{
  return FNoeud ? static_cast<Integer>(xmlGetLineNo(static_cast<xmlNode*>(FNoeud))) : 0;
}

Boolean TNoeudXML::AAttribut(StringView nom) const
{
  return FNoeud && xmlHasProp(static_cast<xmlNode*>(FNoeud), OctetsXML(ChaineVersUtf8(nom))) != nullptr;
}

Boolean TNoeudXML::LireAttribut(StringView nom, String& valeur) const
{
  if (!FNoeud)
    return false;
  const std::string octets = ChaineVersUtf8(nom);
  xmlAttr* attribut = xmlHasProp(static_cast<xmlNode*>(FNoeud), OctetsXML(octets));
  if (!attribut)
    return false;
  TTexteLibXML texte(xmlNodeListGetString(static_cast<xmlNode*>(FNoeud)->doc, attribut->children, 1));
  valeur = ChaineDepuisXML(texte.FTexte);
  return true;
}

String TNoeudXML::Attribut(StringView nom) const
{
  String valeur;
  LireAttribut(nom, valeur);
  return valeur;
}

void TNoeudXML::EcrireAttribut(StringView nom, StringView valeur)
{
  xmlNode* noeud = static_cast<xmlNode*>(Verifie());
  const std::string n = NomXML(nom);
  const std::string v = ValeurXML(valeur);
  // xmlSetProp takes the value as plain text: it is escaped when written.
  if (!xmlSetProp(noeud, OctetsXML(n), OctetsXML(v)))
    throw EErreurXML(Format(RS_XMLNomInvalide_S, {nom}));
}

void TNoeudXML::SupprimerAttribut(StringView nom)
{
  xmlNode* noeud = static_cast<xmlNode*>(Verifie());
  if (xmlAttr* attribut = xmlHasProp(noeud, OctetsXML(ChaineVersUtf8(nom))))
    xmlRemoveProp(attribut);
}

std::vector<TypeAttributXML> TNoeudXML::Attributs() const
{
  std::vector<TypeAttributXML> resultat;
  if (!FNoeud)
    return resultat;
  xmlNode* noeud = static_cast<xmlNode*>(FNoeud);
  for (xmlAttr* a = noeud->properties; a; a = a->next)
  {
    TTexteLibXML texte(xmlNodeListGetString(noeud->doc, a->children, 1));
    resultat.push_back({ChaineDepuisXML(a->name), ChaineDepuisXML(texte.FTexte)});
  }
  return resultat;
}

String TNoeudXML::Texte() const
{
  if (!FNoeud)
    return {};
  TTexteLibXML texte(xmlNodeGetContent(static_cast<xmlNode*>(FNoeud)));
  return ChaineDepuisXML(texte.FTexte);
}

void TNoeudXML::EcrireTexte(StringView texte)
{
  xmlNode* noeud = static_cast<xmlNode*>(Verifie());
  const std::string v = ValeurXML(texte);
  while (xmlNode* enfant = noeud->children)
  {
    xmlUnlinkNode(enfant);
    xmlFreeNode(enfant);
  }
  // Added as plain text (xmlNodeSetContent would read "&...;" as references).
  xmlNodeAddContent(noeud, OctetsXML(v));
}

TNoeudXML TNoeudXML::Parent() const
{
  if (!FNoeud)
    return {};
  xmlNode* parent = static_cast<xmlNode*>(FNoeud)->parent;
  return parent && parent->type == XML_ELEMENT_NODE ? TNoeudXML(parent) : TNoeudXML();
}

TNoeudXML TNoeudXML::PremierEnfant() const
{
  return FNoeud ? TNoeudXML(ElementDepuis(static_cast<xmlNode*>(FNoeud)->children)) : TNoeudXML();
}

TNoeudXML TNoeudXML::Suivant() const
{
  return FNoeud ? TNoeudXML(ElementDepuis(static_cast<xmlNode*>(FNoeud)->next)) : TNoeudXML();
}

TNoeudXML TNoeudXML::Enfant(StringView nom) const
{
  for (TNoeudXML e = PremierEnfant(); e; e = e.Suivant())
    if (e.Nom() == nom)
      return e;
  return {};
}

std::vector<TNoeudXML> TNoeudXML::Enfants() const
{
  std::vector<TNoeudXML> resultat;
  for (TNoeudXML e = PremierEnfant(); e; e = e.Suivant())
    resultat.push_back(e);
  return resultat;
}

std::vector<TNoeudXML> TNoeudXML::Enfants(StringView nom) const
{
  std::vector<TNoeudXML> resultat;
  for (TNoeudXML e = PremierEnfant(); e; e = e.Suivant())
    if (e.Nom() == nom)
      resultat.push_back(e);
  return resultat;
}

Integer TNoeudXML::NombreNoeudsFils() const
{
  Integer nombre = 0;
  if (FNoeud)
    for (xmlNode* n = static_cast<xmlNode*>(FNoeud)->children; n; n = n->next)
      ++nombre;
  return nombre;
}

Boolean TNoeudXML::ATexteSeul() const
{
  if (!FNoeud)
    return false;
  xmlNode* premier = static_cast<xmlNode*>(FNoeud)->children;
  return premier && !premier->next && (premier->type == XML_TEXT_NODE || premier->type == XML_CDATA_SECTION_NODE);
}

TNoeudXML TNoeudXML::AjouterEnfant(StringView nom)
{
  xmlNode* noeud = static_cast<xmlNode*>(Verifie());
  const std::string n = NomXML(nom);
  xmlNode* enfant = xmlNewDocNode(noeud->doc, nullptr, OctetsXML(n), nullptr);
  if (!enfant)
    throw EErreurXML(Format(RS_XMLNomInvalide_S, {nom}));
  xmlAddChild(noeud, enfant);
  return TNoeudXML(enfant);
}

TNoeudXML TNoeudXML::AjouterEnfantTexte(StringView nom, StringView texte)
{
  VerifierTexteXML(texte);
  TNoeudXML enfant = AjouterEnfant(nom);
  enfant.EcrireTexte(texte);
  return enfant;
}

void TNoeudXML::Supprimer()
{
  xmlNode* noeud = static_cast<xmlNode*>(Verifie());
  xmlUnlinkNode(noeud);
  xmlFreeNode(noeud);
  FNoeud = nullptr;
}

TDocumentXML::TDocumentXML()
{
  InitialiserLibrairieXML();
  FDocument = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
}

TDocumentXML::~TDocumentXML()
{
  if (FDocument)
    xmlFreeDoc(static_cast<xmlDoc*>(FDocument));
}

void TDocumentXML::Remplacer(void* document)
{
  if (FDocument)
    xmlFreeDoc(static_cast<xmlDoc*>(FDocument));
  FDocument = document;
}

void TDocumentXML::ChargerTexte(std::string_view utf8, StringView source)
{
  if (utf8.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
    throw EErreurXML(Format(RS_XMLMalForme_S_D_D_S, {source, 0, 0, StringView(u"document trop grand")}));
  std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxt*)> contexte(xmlNewParserCtxt(), xmlFreeParserCtxt);
  if (!contexte)
    throw EErreurXML(Format(RS_XMLMalForme_S_D_D_S, {source, 0, 0, StringView(u"mémoire insuffisante")}));
  xmlDoc* document = xmlCtxtReadMemory(contexte.get(), utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr,
                                       cOptionsLectureXML);
  if (!document || !contexte->wellFormed)
  {
    if (document)
      xmlFreeDoc(document);
    const xmlError* erreur = xmlCtxtGetLastError(contexte.get());
    Integer ligne = erreur ? erreur->line : 0;
    Integer colonne = erreur ? erreur->int2 : 0;
    String raison = erreur && erreur->message ? Utf8VersChaine(erreur->message) : String(u"erreur inconnue");
    while (!raison.empty() && (raison.back() == u'\n' || raison.back() == u' '))
      raison.pop_back();
    const Integer code = erreur ? erreur->code : 0;
    throw EErreurXML(Format(RS_XMLMalForme_S_D_D_S, {source, ligne, colonne, StringView(raison)}), ligne, colonne,
                     raison, code);
  }
  if (DeclareDesEntites(document))
  {
    xmlFreeDoc(document);
    throw EErreurXML(Format(RS_XMLEntitesRefusees_S, {source}));
  }
  Remplacer(document);
}

void TDocumentXML::ChargerFichier(const String& chemin)
{
  std::ifstream fichier(std::filesystem::path(ChaineVersUtf8(chemin)), std::ios::binary);
  if (!fichier)
    throw EErreurXML(Format(RS_XMLFichierIllisible_S, {chemin}));
  std::string octets((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
  if (fichier.bad())
    throw EErreurXML(Format(RS_XMLFichierIllisible_S, {chemin}));
  ChargerTexte(octets, chemin);
}

void TDocumentXML::ChargerFlux(TStream& flux, StringView source)
{
  std::string octets(static_cast<size_t>(flux.Restant()), '\0');
  flux.ReadBuffer(octets.data(), static_cast<Int64>(octets.size()));
  ChargerTexte(octets, source);
}

TNoeudXML TDocumentXML::Racine() const
{
  return TNoeudXML(xmlDocGetRootElement(static_cast<xmlDoc*>(FDocument)));
}

TNoeudXML TDocumentXML::CreerRacine(StringView nom)
{
  const std::string n = NomXML(nom);
  xmlDoc* document = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  xmlNode* racine = xmlNewDocNode(document, nullptr, OctetsXML(n), nullptr);
  xmlDocSetRootElement(document, racine);
  Remplacer(document);
  return TNoeudXML(racine);
}

std::string TDocumentXML::TexteUtf8(Boolean indenter) const
{
  xmlChar* octets = nullptr;
  int taille = 0;
  xmlDocDumpFormatMemoryEnc(static_cast<xmlDoc*>(FDocument), &octets, &taille, "UTF-8", indenter ? 1 : 0);
  TTexteLibXML garde(octets);
  return octets ? std::string(reinterpret_cast<const char*>(octets), static_cast<size_t>(taille)) : std::string();
}

void TDocumentXML::EnregistrerFlux(TStream& flux, Boolean indenter) const
{
  const std::string texte = TexteUtf8(indenter);
  flux.WriteBuffer(texte.data(), static_cast<Int64>(texte.size()));
}

void TDocumentXML::EnregistrerFichier(const String& chemin, Boolean indenter) const
{
  const std::string texte = TexteUtf8(indenter);
  const std::filesystem::path cible(ChaineVersUtf8(chemin));
  std::filesystem::path temporaire = cible;
  temporaire += ".tmp-xml";
  {
    std::ofstream fichier(temporaire, std::ios::binary | std::ios::trunc);
    fichier.write(texte.data(), static_cast<std::streamsize>(texte.size()));
    fichier.close();
    if (!fichier)
    {
      std::error_code ignore;
      std::filesystem::remove(temporaire, ignore);
      throw EErreurXML(Format(RS_XMLFichierNonEcrit_S, {chemin}));
    }
  }
  std::error_code erreur;
  std::filesystem::rename(temporaire, cible, erreur);
  if (erreur)
  {
    std::filesystem::remove(temporaire, erreur);
    throw EErreurXML(Format(RS_XMLFichierNonEcrit_S, {chemin}));
  }
}
