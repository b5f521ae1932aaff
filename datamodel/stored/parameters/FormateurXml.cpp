#include "datamodel/stored/parameters/FormateurXml.h"

#include "foundation/runtime/DateHeure.h"
#include "platform/xml/DocumentXML.h"

#include <cstdio>

namespace {
void AjouterNoeudsFormateurXml(const TNoeudXML& ANoeud, std::vector<std::pair<Boolean, String>>& ANoeuds)
{
  ANoeuds.emplace_back(false, ANoeud.Nom());
  if (ANoeud.ATexteSeul())
    ANoeuds.emplace_back(true, ANoeud.Texte());
  for (const TNoeudXML& enfant : ANoeud.Enfants())
    AjouterNoeudsFormateurXml(enfant, ANoeuds);
}
} // namespace

TFormateurXml::TFormateurXml(Boolean AEntete) : FEntete(AEntete)
{
}

void TFormateurXml::ChargerTexte(const std::string& ATexteUtf8)
{
  TDocumentXML document;
  try
  {
    document.ChargerTexte(ATexteUtf8);
  }
  catch (const EErreurXML&)
  {
    throw EConvertError(String(RS_XmlMalForme));
  }
  std::vector<std::pair<Boolean, String>> noeuds;
  if (TNoeudXML racine = document.Racine())
    AjouterNoeudsFormateurXml(racine, noeuds);
  FNoeuds.clear();
  FPosition = 0;
  for (auto& [texte, valeur] : noeuds)
    FNoeuds.push_back({texte, std::move(valeur)});
}

void TFormateurXml::OuvrirElement(StringView ANom)
{
  if (FEntete && !FEnteteEcrite)
  {
    FTexte += "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    FEnteteEcrite = true;
  }
  FTexte += "<" + ChaineVersUtf8(ANom) + ">";
  FOuverts.emplace_back(ANom);
}

void TFormateurXml::FermerElement()
{
  if (FOuverts.empty())
    throw EConvertError(String(RS_BalisesXmlDiscordantes));
  FTexte += "</" + ChaineVersUtf8(FOuverts.back()) + ">";
  FOuverts.pop_back();
}

void TFormateurXml::EcrireChaine(StringView ATexte)
{
  for (char c : ChaineVersUtf8(ATexte))
    switch (c)
    {
    case '&':
      FTexte += "&amp;";
      break;
    case '<':
      FTexte += "&lt;";
      break;
    case '>':
      FTexte += "&gt;";
      break;
    default:
      FTexte += c;
    }
}

void TFormateurXml::EcrireCardinal(Cardinal AValeur)
{
  FTexte += std::to_string(AValeur);
}

void TFormateurXml::EcrireDateTime(TDateTime AValeur)
{
  Word annee, mois, jour, heure, minute, seconde, milliseconde;
  DecodeDateTime(AValeur, annee, mois, jour, heure, minute, seconde, milliseconde);
  char tampon[64];
  std::snprintf(tampon, sizeof(tampon), "%04u-%02u-%02uT%02u:%02u:%02u", unsigned(annee), unsigned(mois),
                unsigned(jour), unsigned(heure), unsigned(minute), unsigned(seconde));
  FTexte += tampon;
}

void TFormateurXml::OuvrirLectureElement(StringView ANom)
{
  if (FPosition >= FNoeuds.size() || FNoeuds[FPosition].EstTexte || FNoeuds[FPosition].Valeur != ANom)
    throw EConvertError(String(RS_TypeNoeudInattendu));
  ++FPosition;
}

String TFormateurXml::LireTexte()
{
  if (FPosition >= FNoeuds.size() || !FNoeuds[FPosition].EstTexte)
    return {};
  return FNoeuds[FPosition++].Valeur;
}

Boolean DateXmlEnDateTime(StringView ATexte, TDateTime& AValeur)
{
  const std::string texte = ChaineVersUtf8(ATexte);
  unsigned annee, mois, jour, heure = 0, minute = 0, seconde = 0;
  char separateur = 'T';
  int lus = 0;
  const int champs = std::sscanf(texte.c_str(), "%4u-%2u-%2u%c%2u:%2u:%2u%n", &annee, &mois, &jour, &separateur, &heure,
                                 &minute, &seconde, &lus);
  if (champs == 3)
  {
    int lusDate = 0;
    std::sscanf(texte.c_str(), "%4u-%2u-%2u%n", &annee, &mois, &jour, &lusDate);
    if (static_cast<std::size_t>(lusDate) != texte.size())
      return false;
  }
  else if (champs != 7 || (separateur != 'T' && separateur != ' ') || static_cast<std::size_t>(lus) != texte.size())
    return false;
  try
  {
    AValeur = EncodeDateTime(static_cast<Word>(annee), static_cast<Word>(mois), static_cast<Word>(jour),
                             static_cast<Word>(heure), static_cast<Word>(minute), static_cast<Word>(seconde), 0);
  }
  catch (const EConvertError&)
  {
    return false;
  }
  return true;
}
