#include "foundation/runtime/Chaine.h"

#include "foundation/runtime/Exceptions.h"

#include <algorithm>

XI_DECLARER_RS(RS_SeparateurEgalEchappement, u"Le séparateur et le caractère d'échappement doivent différer");
XI_DECLARER_RS(RS_EncodageAbsent, u"Aucun encodage donné");

namespace {
bool EstEspaceOuTab(Char c)
{
  return c == u' ' || c == u'\t';
}

void VerifierSeparateurEtEchappement(Char separateur, Char echappement)
{
  if (separateur == echappement)
    throw EArgumentException(RS_SeparateurEgalEchappement);
}

bool CommencePar(const TBytes& tampon, const TBytes& marque)
{
  return tampon.size() >= marque.size() && std::equal(marque.begin(), marque.end(), tampon.begin());
}
} // namespace

String CompleterADroite(StringView chaine, Integer longueur)
{
  String r(chaine);
  if (longueur > 0 && r.size() < static_cast<std::size_t>(longueur))
    r.append(static_cast<std::size_t>(longueur) - r.size(), u' ');
  return r;
}

void SupprimerCaracteres(String& chaine, StringView caracteres)
{
  std::erase_if(chaine, [&](Char c) { return caracteres.find(c) != StringView::npos; });
}

void GarderChiffres(String& chaine)
{
  std::erase_if(chaine, [](Char c) { return !EstChiffre(c); });
}

Integer SupprimerEspacesDebut(String& chaine)
{
  std::size_t n = 0;
  while (n < chaine.size() && EstEspaceOuTab(chaine[n]))
    ++n;
  chaine.erase(0, n);
  return static_cast<Integer>(n);
}

Integer SupprimerEspacesFin(String& chaine)
{
  std::size_t fin = chaine.size();
  while (fin > 0 && EstEspaceOuTab(chaine[fin - 1]))
    --fin;
  const std::size_t n = chaine.size() - fin;
  chaine.resize(fin);
  return static_cast<Integer>(n);
}

Integer SupprimerEspaces(String& chaine)
{
  const Integer debut = SupprimerEspacesDebut(chaine);
  return debut + SupprimerEspacesFin(chaine);
}

void ExtraireJusquA(String& chaine, Char caractere, String& tete)
{
  ExtraireJusquAChaine(chaine, StringView(&caractere, 1), tete);
}

void ExtraireJusquAChaine(String& chaine, StringView separateur, String& tete)
{
  const std::size_t p = separateur.empty() ? String::npos : chaine.find(separateur);
  if (p == String::npos)
  {
    tete = std::move(chaine);
    chaine.clear();
    return;
  }
  tete = chaine.substr(0, p);
  chaine.erase(0, p + separateur.size());
}

Boolean EstChiffre(Char caractere)
{
  return caractere >= u'0' && caractere <= u'9';
}

Boolean CaractereDansChaine(Char caractere, StringView chaine)
{
  return chaine.find(caractere) != StringView::npos;
}

void AjouterAvecSeparateur(String& chaine, StringView texte, StringView separateur)
{
  if (!chaine.empty())
    chaine += separateur;
  chaine += texte;
}

void AjouterLigne(String& chaine, StringView texte)
{
  AjouterAvecSeparateur(chaine, texte, u"\r\n");
}

std::vector<String> DecouperChaine(StringView chaine, StringView separateur, Integer maximum)
{
  std::vector<String> parties;
  if (maximum == 0)
    return parties;
  std::size_t debut = 0;
  while (maximum < 0 || parties.size() + 1 < static_cast<std::size_t>(maximum))
  {
    const std::size_t p = separateur.empty() ? StringView::npos : chaine.find(separateur, debut);
    if (p == StringView::npos)
      break;
    parties.emplace_back(chaine.substr(debut, p - debut));
    debut = p + separateur.size();
  }
  parties.emplace_back(chaine.substr(debut));
  return parties;
}

String JoindreAvecEchappement(const std::vector<String>& liste, Char separateur, Char echappement)
{
  VerifierSeparateurEtEchappement(separateur, echappement);
  String r;
  for (const String& element : liste)
  {
    for (Char c : element)
    {
      if (c == separateur || c == echappement)
        r += echappement;
      r += c;
    }
    r += separateur;
  }
  return r;
}

std::vector<String> DecouperAvecEchappement(StringView chaine, Char separateur, Char echappement)
{
  VerifierSeparateurEtEchappement(separateur, echappement);
  std::vector<String> r;
  String element;
  for (std::size_t i = 0; i < chaine.size(); ++i)
  {
    const Char c = chaine[i];
    if (c == separateur)
    {
      r.push_back(std::move(element));
      element.clear();
    }
    else if (c == echappement)
    {
      if (++i == chaine.size())
        throw EConvertError(RS_TableauChainesMalForme);
      element += chaine[i];
    }
    else
      element += c;
  }
  if (!element.empty())
    throw EConvertError(RS_TableauChainesMalForme);
  return r;
}

const TEncoding* EncodagePourPageDeCodes(Cardinal pageDeCodes)
{
  switch (pageDeCodes)
  {
  case 0:
    return TEncoding::Default();
  case 1200:
    return TEncoding::Unicode();
  case 1201:
    return TEncoding::BigEndianUnicode();
  case 20127:
    return TEncoding::ASCII();
  case 65000:
    return TEncoding::UTF7();
  case 65001:
    return TEncoding::UTF8();
  default:
    return TEncoding::GetEncoding(pageDeCodes);
  }
}

void LibererEncodage(const TEncoding*& encodage)
{
  const TEncoding* e = encodage;
  encodage = nullptr;
  if (e && !TEncoding::IsStandardEncoding(e))
    Liberer(const_cast<TEncoding*>(e));
}

Integer DetecterEncodage(const TBytes& tampon, const TEncoding*& encodage, const TEncoding* parDefaut)
{
  encodage = nullptr;
  for (const TEncoding* e : {TEncoding::UTF8(), TEncoding::Unicode(), TEncoding::BigEndianUnicode()})
  {
    const TBytes marque = e->GetPreamble();
    if (CommencePar(tampon, marque))
    {
      encodage = e;
      return static_cast<Integer>(marque.size());
    }
  }
  encodage = parDefaut ? parDefaut : TEncoding::Default();
  return 0;
}

String FiltrerParEncodage(StringView chaine, const TEncoding* encodage)
{
  if (!encodage)
    throw EArgumentException(RS_EncodageAbsent);
  return encodage->GetString(encodage->GetBytes(chaine));
}

Boolean ContientNonAscii(StringView chaine)
{
  return std::any_of(chaine.begin(), chaine.end(), [](Char c) { return c > 127; });
}

String NomFichierValide(StringView chaine)
{
  String r = FiltrerParEncodage(chaine, TEncoding::ASCII());
  std::replace(r.begin(), r.end(), u' ', u'_');
  SupprimerCaracteres(r, u"?*,\"~/\\<>:|");
  return r;
}
