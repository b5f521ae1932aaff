#include "platform/xml/UtilitaireXML.h"

#include "foundation/runtime/Format.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <filesystem>
#include <memory>

namespace {

void TracerUtilitaireXML(TCustomTraceur* ATraceur, StringView ALigne)
{
  if (ATraceur)
    ATraceur->TracerChaine(ALigne);
}

TStatutXML StatutUtilitaireXML(String AMessage, Byte AStatut)
{
  return TypeStatutXML{std::move(AMessage), AStatut};
}

// The first error the schema validation reports, with its line.
struct TPremiereErreurSchemaXML
{
  Boolean Trouvee = false;
  Integer Ligne = 0;
  Integer Code = 0;
  String Raison;
};

void NoterErreurSchemaXML(void* AContexte, xmlError* AErreur)
{
  auto* premiere = static_cast<TPremiereErreurSchemaXML*>(AContexte);
  if (premiere->Trouvee || !AErreur)
    return;
  premiere->Trouvee = true;
  premiere->Ligne = AErreur->line;
  premiere->Code = AErreur->code;
  premiere->Raison = AErreur->message ? Utf8VersChaine(AErreur->message) : String(u"erreur inconnue");
  while (!premiere->Raison.empty() && (premiere->Raison.back() == u'\n' || premiere->Raison.back() == u' '))
    premiere->Raison.pop_back();
}

Boolean CaractereLibreUrlXML(unsigned char c, Boolean AEchapperPourcent, Boolean AEchapperBarre)
{
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
    return true;
  if (c == '%')
    return !AEchapperPourcent;
  if (c == '/')
    return !AEchapperBarre;
  return c < 128 && std::string_view("-._~!$&'()*+,;=:@").find(static_cast<char>(c)) != std::string_view::npos;
}

String EncoderUrlXML(StringView ATexte, Boolean AEchapperPourcent, Boolean AEchapperBarre)
{
  static constexpr char chiffres[] = "0123456789ABCDEF";
  std::string resultat;
  for (unsigned char c : ChaineVersUtf8(ATexte))
    if (CaractereLibreUrlXML(c, AEchapperPourcent, AEchapperBarre))
      resultat += static_cast<char>(c);
    else
    {
      resultat += '%';
      resultat += chiffres[c >> 4];
      resultat += chiffres[c & 15];
    }
  return Utf8VersChaine(resultat);
}

// The pieces between "/", empty ones (doubled or leading "/") left out.
std::vector<String> DecouperCheminUrlXML(StringView AChemin)
{
  std::vector<String> morceaux;
  size_t debut = 0;
  while (debut <= AChemin.size())
  {
    size_t fin = AChemin.find(u'/', debut);
    if (fin == StringView::npos)
      fin = AChemin.size();
    if (fin > debut)
      morceaux.emplace_back(AChemin.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return morceaux;
}

} // namespace

TStatutXML TUtilitaireXML::VerifierExistanceFichier(const String& AFileName)
{
  std::error_code erreur;
  if (!AFileName.empty() && std::filesystem::is_regular_file(std::filesystem::path(ChaineVersUtf8(AFileName)), erreur))
    return std::nullopt;
  return StatutUtilitaireXML(Format(RS_XMLFichierAbsent_S, {AFileName}), cStatutFichier);
}

TStatutXML TUtilitaireXML::ChargerXML(const String& AFileName, TDocumentXML& AXMLDocument, TCustomTraceur* ATraceur)
{
  if (TStatutXML statut = VerifierExistanceFichier(AFileName))
  {
    TracerUtilitaireXML(ATraceur, statut->Message);
    TracerUtilitaireXML(ATraceur, String(RS_XMLInitialisationDocument));
    return statut;
  }
  try
  {
    AXMLDocument.ChargerFichier(AFileName);
    return std::nullopt;
  }
  catch (const EErreurXML& e)
  {
    const String raison = e.Raison().empty() ? e.Message() : e.Raison();
    if (e.Ligne() > 0 || e.Code() != 0)
    {
      TracerUtilitaireXML(ATraceur, Format(u"ErreurStatut ligne %0:d", {e.Ligne()}));
      TracerUtilitaireXML(ATraceur, Format(u"Raison %0:s", {raison}));
      TracerUtilitaireXML(ATraceur, Format(u"Code %0:d ", {e.Code()}));
    }
    else
      TracerUtilitaireXML(ATraceur, e.Message());
    String message = Format(RS_XMLErreurChargement_S_D, {raison, e.Ligne()});
    return StatutUtilitaireXML(std::move(message), cStatutErreur);
  }
}

TStatutXML TUtilitaireXML::ValiderXML(const TDocumentXML& AXMLDoc, const String& ASchemaFileName,
                                      TCustomTraceur* ATraceur)
{
  if (TStatutXML statut = VerifierExistanceFichier(ASchemaFileName))
  {
    TracerUtilitaireXML(ATraceur, statut->Message);
    return statut;
  }
  // The document is validated as written out, so that the line of an error
  // is a line of its text.
  TDocumentXML copie;
  try
  {
    copie.ChargerTexte(AXMLDoc.TexteUtf8(true), u"document");
  }
  catch (const EErreurXML& e)
  {
    TracerUtilitaireXML(ATraceur, e.Message());
    return StatutUtilitaireXML(Format(RS_XMLErreurChargement_S_D, {e.Message(), 0}), cStatutErreur);
  }
  TDocumentXML schema;
  try
  {
    schema.ChargerFichier(ASchemaFileName);
  }
  catch (const EErreurXML& e)
  {
    TracerUtilitaireXML(ATraceur, String(RS_XMLSchemaNonAjoute));
    return StatutUtilitaireXML(String(u"Statut dans l'ajout du schema : ") + e.ClassName(), cStatutErreur);
  }

  // The parser's objects, freed on every path.
  using TContexteSchema = std::unique_ptr<xmlSchemaParserCtxt, void (*)(xmlSchemaParserCtxt*)>;
  using TSchema = std::unique_ptr<xmlSchema, void (*)(xmlSchema*)>;
  using TContexteValidation = std::unique_ptr<xmlSchemaValidCtxt, void (*)(xmlSchemaValidCtxt*)>;
  // The schema document is handed over copied: the parser context keeps
  // what it was given.
  xmlDoc* documentSchema = xmlCopyDoc(static_cast<xmlDoc*>(schema.FDocument), 1);
  TContexteSchema contexte(documentSchema ? xmlSchemaNewDocParserCtxt(documentSchema) : nullptr,
                           xmlSchemaFreeParserCtxt);
  TPremiereErreurSchemaXML erreurSchema;
  if (contexte)
    xmlSchemaSetParserStructuredErrors(contexte.get(), &NoterErreurSchemaXML, &erreurSchema);
  TSchema modele(contexte ? xmlSchemaParse(contexte.get()) : nullptr, xmlSchemaFree);
  if (documentSchema)
    xmlFreeDoc(documentSchema);
  if (!modele)
  {
    TracerUtilitaireXML(ATraceur, String(RS_XMLSchemaNonAjoute));
    return StatutUtilitaireXML(String(u"Statut dans l'ajout du schema : ") + erreurSchema.Raison, cStatutErreur);
  }
  TContexteValidation validation(xmlSchemaNewValidCtxt(modele.get()), xmlSchemaFreeValidCtxt);
  if (!validation)
  {
    TracerUtilitaireXML(ATraceur, String(RS_XMLInitialisationValidation));
    return StatutUtilitaireXML(String(RS_XMLInitialisationValidation), cStatutErreur);
  }
  TPremiereErreurSchemaXML erreur;
  xmlSchemaSetValidStructuredErrors(validation.get(), &NoterErreurSchemaXML, &erreur);
  const int resultat = xmlSchemaValidateDoc(validation.get(), static_cast<xmlDoc*>(copie.FDocument));
  if (resultat == 0)
  {
    TracerUtilitaireXML(ATraceur, String(u"Validé par le schéma : ") + ASchemaFileName);
    return std::nullopt;
  }
  if (resultat > 0 || erreur.Trouvee)
  {
    TracerUtilitaireXML(ATraceur, Format(u"Erreur ligne %0:d", {erreur.Ligne}));
    TracerUtilitaireXML(ATraceur, Format(u"Raison %0:s", {erreur.Raison}));
    TracerUtilitaireXML(ATraceur, Format(u"Code %0:d ", {erreur.Code}));
    return StatutUtilitaireXML(Format(RS_XMLFichierNonValide_S_D, {erreur.Raison, erreur.Ligne}), cStatutFichier);
  }
  String message = Format(RS_XMLErreurChargement_S_D, {StringView(u"erreur interne de validation"), 0});
  TracerUtilitaireXML(ATraceur, message);
  return StatutUtilitaireXML(std::move(message), cStatutErreur);
}

TNoeudXML TUtilitaireXML::InitialiserEnteteFichierExport(TDocumentXML& AXMLDoc, StringView ANomRoot)
{
  return AXMLDoc.CreerRacine(ANomRoot);
}

TStatutXML TUtilitaireXML::AjouterXMLNode(TNoeudXML ANoeudXML, StringView ANom, TNoeudXML& ANoeudResultat)
{
  try
  {
    ANoeudResultat = ANoeudXML.AjouterEnfant(ANom);
    return std::nullopt;
  }
  catch (const EErreurXML&)
  {
    ANoeudResultat = TNoeudXML();
    return StatutUtilitaireXML(Format(RS_XMLAjoutNoeud_S, {ANom}), cStatutErreur);
  }
}

TStatutXML TUtilitaireXML::AjouterXMLNodeAttribut(TNoeudXML ANoeudXML, StringView ANom, StringView AValeur)
{
  try
  {
    ANoeudXML.EcrireAttribut(ANom, AValeur);
    return std::nullopt;
  }
  catch (const EErreurXML&)
  {
    return StatutUtilitaireXML(Format(RS_XMLAjoutAttribut_S, {ANom}), cStatutErreur);
  }
}

TStatutXML TUtilitaireXML::AjouterXMLNodeElement(TNoeudXML ANoeudXML, StringView ANom, StringView AValeur)
{
  try
  {
    ANoeudXML.AjouterEnfantTexte(ANom, AValeur);
    return std::nullopt;
  }
  catch (const EErreurXML&)
  {
    return StatutUtilitaireXML(Format(RS_XMLAjoutElement_S, {ANom}), cStatutErreur);
  }
}

String TUtilitaireXML::GetXMLAttributValue(TNoeudXML AXMLNode, StringView AXMLNodeName)
{
  return AXMLNode.Attribut(AXMLNodeName);
}

TStatutXML TUtilitaireXML::SupprimerNode(TNoeudXML& ANoeudXML)
{
  const String nom = ANoeudXML.Nom();
  try
  {
    ANoeudXML.Supprimer();
    return std::nullopt;
  }
  catch (const EErreurXML&)
  {
    return StatutUtilitaireXML(Format(RS_XMLSuppressionElement_S, {nom}), cStatutErreur);
  }
}

void TUtilitaireXML::GetNombreTotalNoeudFils(TNoeudXML AXMLNode, Integer& ANombre)
{
  if (!AXMLNode)
    return;
  ANombre += static_cast<Integer>(AXMLNode.Attributs().size());
  if (AXMLNode.ATexteSeul())
    return;
  ANombre += AXMLNode.NombreNoeudsFils();
  for (TNoeudXML enfant : AXMLNode.Enfants())
    GetNombreTotalNoeudFils(enfant, ANombre);
}

String TUtilitaireXML::Fichier2Url(StringView AChaine)
{
  String nom(AChaine);
  const Boolean avecLecteur = nom.size() >= 2 && nom[1] == u':' &&
                              ((nom[0] >= u'A' && nom[0] <= u'Z') || (nom[0] >= u'a' && nom[0] <= u'z'));
  const Boolean absolu = avecLecteur || (!nom.empty() && (nom[0] == u'/' || nom[0] == u'\\'));
  if (!absolu)
  {
    std::error_code erreur;
    std::filesystem::path complet = std::filesystem::absolute(std::filesystem::path(ChaineVersUtf8(nom)), erreur);
    if (!erreur)
      nom = Utf8VersChaine(complet.string());
  }
  for (Char& c : nom)
    if (c == u'\\')
      c = u'/';

  // The extension: from the last "." that no ":" follows.
  String extension;
  const size_t point = nom.rfind(u'.');
  if (point != String::npos && nom.find(u':', point) == String::npos)
  {
    extension = nom.substr(point);
    nom.erase(point);
  }

  String debut;
  Boolean unc = false;
  if (avecLecteur)
  {
    debut = nom.substr(0, 2);
    nom.erase(0, 2);
  }
  else
    unc = nom.starts_with(u"//");

  String chemin;
  for (const String& morceau : DecouperCheminUrlXML(nom))
    chemin += u"/" + EncoderSegmentUrl(morceau);

  // A drive or a share gives "file:///C:/..." or "file:////serveur/...";
  // a name of this system, "file:///dossier/...".
  if (avecLecteur)
    return u"file:///" + debut + chemin + extension;
  return (unc ? u"file:///" : u"file://") + chemin + extension;
}

String EncoderUrl(StringView ATexte, Cardinal AOptions)
{
  return EncoderUrlXML(ATexte, (AOptions & cUrlEscapePercent) != 0, false);
}

String EncoderSegmentUrl(StringView ATexte)
{
  return EncoderUrlXML(ATexte, true, true);
}
