#include "datamodel/values/Times.h"

#include "foundation/runtime/DateHeure.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

#include <cmath>
#include <cstdlib>
#include <limits>

Char CaractereHeure = u'h';
Char SeparateurCentiemes = u',';
String UniteMinutes = u"mn";
Char CaractereSecondes = u's';

void InitialiserTimes()
{
  SeparateurCentiemes = FormatSettings.DecimalSeparator;
}

namespace {
String Signe(Boolean ANegatif, String ATexte)
{
  return ANegatif ? u"-" + ATexte : ATexte;
}

String DeuxChiffres(Int64 AValeur)
{
  String s = IntToStr(AValeur);
  return s.size() < 2 ? u"0" + s : s;
}

Int64 Absolu(Int64 AValeur)
{
  return AValeur < 0 ? -AValeur : AValeur;
}

// Groups of three digits separated by a space, inner groups padded.
String AvecSeparateurMilliers(Int64 AValeur)
{
  String s = IntToStr(AValeur);
  String resultat;
  const std::size_t n = s.size();
  for (std::size_t i = 0; i < n; ++i)
  {
    if (i > 0 && (n - i) % 3 == 0)
      resultat += u' ';
    resultat += s[i];
  }
  return resultat;
}

// A strict integer; StrToInt would also take hexadecimal and leading
// blanks, which no time text holds.
Integer EntierStrict(StringView ATexte)
{
  Boolean valide = !ATexte.empty();
  for (std::size_t i = 0; i < ATexte.size() && valide; ++i)
    valide = (ATexte[i] >= u'0' && ATexte[i] <= u'9') || (i == 0 && ATexte.size() > 1 && ATexte[i] == u'+');
  if (!valide)
    throw EConvertError(Format(RS_ValeurEntiereIncorrecte_S, {ATexte}));
  return StrToInt(ATexte);
}

// Drops what precedes a "-" and tells whether there was one.
StringView SansSigne(StringView AChaine, Boolean& ANegatif)
{
  const std::size_t moins = AChaine.find(u'-');
  ANegatif = moins != StringView::npos;
  return ANegatif ? AChaine.substr(moins + 1) : AChaine;
}
} // namespace

Char TCustomTime::SeparateurHeureEtranger()
{
  return CaractereHeure == u'h' ? u'.' : u'h';
}

String TCustomTime::FormaterNombreSelonModele(StringView AModele, Int64 ANombre)
{
  String resultat; // built from its end
  UInt64 n = static_cast<UInt64>(Absolu(ANombre));
  const std::size_t etoile = AModele.find(u'*');
  std::ptrdiff_t i = static_cast<std::ptrdiff_t>(AModele.size()) - 1;
  auto chiffre = [&] {
    resultat.insert(resultat.begin(), static_cast<Char>(u'0' + n % 10));
    n /= 10;
  };
  while (i >= 0 || n != 0)
  {
    const Char c = i >= 0 ? AModele[static_cast<std::size_t>(i)] : u'*';
    switch (c)
    {
    case u'0':
      chiffre();
      break;
    case u'#':
      if (n != 0)
        chiffre();
      else
        resultat.insert(resultat.begin(), u' ');
      break;
    case u'*':
      if (n != 0)
        chiffre();
      if (n == 0)
      {
        // Continue just before the first "*": a run of them prints only
        // the digits that exist.
        const std::ptrdiff_t avant = etoile == StringView::npos ? -1 : static_cast<std::ptrdiff_t>(etoile) - 1;
        i = std::min(i, avant + 1);
      }
      break;
    case u']':
      if (n == 0)
      {
        Integer profondeur = 1;
        while (i > 0 && profondeur > 0)
        {
          --i;
          if (AModele[static_cast<std::size_t>(i)] == u']')
            ++profondeur;
          else if (AModele[static_cast<std::size_t>(i)] == u'[')
            --profondeur;
        }
      }
      break;
    case u'[':
      break;
    default:
      resultat.insert(resultat.begin(), c);
      break;
    }
    --i;
  }
  return resultat;
}

String TCustomTime::FormaterHeure(Int64 ASecondes, TypeFormatHeure AFormat, StringView ASeparateur,
                                  StringView AStrFormatH, StringView AStrFormatM, StringView AStrFormatS)
{
  const Int64 s = Absolu(ASecondes);
  const Int64 heures = s / 3600;
  const Int64 minutes = (s % 3600) / 60;
  const Int64 secondes = s % 60;
  const StringView modeleH = AStrFormatH.empty() ? StringView(u"0") : AStrFormatH;
  const StringView modeleM = AStrFormatM.empty() ? StringView(u"00") : AStrFormatM;
  const StringView modeleS = AStrFormatS.empty() ? StringView(u"00") : AStrFormatS;
  String texte = FormaterNombreSelonModele(modeleH, heures);
  switch (AFormat)
  {
  case FH_HeuresMinutesSecondes:
    texte += String(ASeparateur) + FormaterNombreSelonModele(modeleM, minutes) + String(ASeparateur) +
             FormaterNombreSelonModele(modeleS, secondes);
    break;
  case FH_HeuresMinutes:
    texte += String(ASeparateur) + FormaterNombreSelonModele(modeleM, minutes);
    break;
  case FH_CentiemesHeures:
    texte += String(ASeparateur.empty() ? StringView(u",") : ASeparateur) +
             FormaterNombreSelonModele(modeleM, ((minutes * 60 + secondes) * 100) / 3600);
    break;
  }
  return Signe(ASecondes < 0, texte);
}

void TCustomTime::TempsEnChaine(Int64 ASecondes, StringView ARemplissage, Boolean AEnCentiemes, Boolean AAvecMn,
                                String& AChaine, StringView ACaracHeure, Boolean AAvecSepMilliers)
{
  const Int64 s = Absolu(ASecondes);
  const Int64 minutesTotales = s / 60 + (s % 60 > 30 ? 1 : 0);
  const Int64 heures = minutesTotales / 60;
  const String caracHeure = ACaracHeure.empty() ? String(1, CaractereHeure) : String(ACaracHeure);
  const Int64 apres = AEnCentiemes ? (minutesTotales % 60) * 10 / 6 : minutesTotales % 60;
  String texte = AAvecSepMilliers ? AvecSeparateurMilliers(heures) : IntToStr(heures);
  if (AEnCentiemes)
    texte += SeparateurCentiemes + DeuxChiffres(apres);
  else
  {
    texte += caracHeure + DeuxChiffres(apres);
    if (AAvecMn)
      texte += UniteMinutes + u"00" + CaractereSecondes;
  }
  if (heures < 10)
    texte = String(ARemplissage) + texte;
  AChaine = Signe(ASecondes < 0, texte);
}

String TCustomTime::HeureEnChaine(Integer AHeureCentieme, Boolean AEnCentiemes, Boolean AFormat, StringView ACarSepar)
{
  String separateur;
  if (AFormat)
  {
    if (AEnCentiemes)
      separateur = String(1, SeparateurCentiemes);
    else
      separateur = ACarSepar.empty() ? String(1, CaractereHeure) : String(ACarSepar);
  }
  const Int64 c = Absolu(AHeureCentieme);
  String texte = IntToStr(c / 100) + separateur;
  texte += AEnCentiemes ? DeuxChiffres(c % 100) : DeuxChiffres(((c % 100) * 60 + 50) / 100);
  if (AHeureCentieme < 0)
  {
    // No "-" in front of a value that reads as nothing.
    const String zero = AEnCentiemes ? String(u"00") : u"0" + String(1, CaractereHeure) + u"00";
    String minuscule = texte;
    for (Char& ch : minuscule)
      if (ch >= u'A' && ch <= u'Z')
        ch = static_cast<Char>(ch - u'A' + u'a');
    if (minuscule != zero)
      texte = u"-" + texte;
  }
  return texte;
}

String TCustomTime::DureePlaceEnChaine(Boolean AEnHeure, Cardinal APlacesHeure, Integer ANbPlaces)
{
  if (APlacesHeure == 0)
    return {};
  if (AEnHeure)
  {
    const Int64 parPlace = 36 / APlacesHeure;
    const Int64 produit = static_cast<Int64>(ANbPlaces) * parPlace;
    const Int64 secondes = produit > std::numeric_limits<Integer>::max() ||
                               produit < std::numeric_limits<Integer>::min()
                             ? parPlace * (ANbPlaces / 10)
                             : produit / 10;
    String texte;
    TempsEnChaine(secondes, u"0", false, false, texte, u"", false);
    return texte;
  }
  const Int64 u = static_cast<Int64>(APlacesHeure) * 10;
  const Int64 n = Absolu(ANbPlaces);
  Int64 heures = n / (static_cast<Int64>(APlacesHeure) * 1000);
  Int64 r = n % (static_cast<Int64>(APlacesHeure) * 1000);
  if (r % u > u / 2)
    r += u / 2;
  Int64 centiemes = r / u;
  if (centiemes == 100)
  {
    centiemes = 0;
    ++heures;
  }
  return Signe(ANbPlaces < 0, IntToStr(heures) + SeparateurCentiemes + DeuxChiffres(centiemes));
}

String TCustomTime::DureeEnChaineSelonFormat(Integer ADuree, Boolean ADureeEnCentieme, Boolean AFormatCentieme)
{
  const Integer centiemes = ADureeEnCentieme ? ADuree : MinuteToCentihour(ADuree);
  return HeureEnChaine(centiemes, AFormatCentieme, true, u"");
}

Integer TCustomTime::StringToMinute(StringView AChaine)
{
  Boolean negatif;
  const StringView texte = SansSigne(AChaine, negatif);
  std::size_t separateur = texte.find(CaractereHeure);
  if (separateur == StringView::npos)
    separateur = texte.find(SeparateurHeureEtranger());
  Integer resultat;
  if (separateur == StringView::npos)
    resultat = EntierStrict(texte);
  else if (separateur == 0)
    resultat = EntierStrict(texte.substr(1));
  else
  {
    Integer heures = EntierStrict(texte.substr(0, separateur));
    Integer minutes = EntierStrict(texte.substr(separateur + 1));
    if (minutes >= 60)
    {
      minutes -= 60;
      ++heures;
    }
    resultat = heures * 60 + minutes;
  }
  return negatif ? -resultat : resultat;
}

String TCustomTime::MinuteToString(Integer AMinutes)
{
  const Int64 m = Absolu(AMinutes);
  return Signe(AMinutes < 0, IntToStr(m / 60) + CaractereHeure + DeuxChiffres(m % 60));
}

Integer TCustomTime::CentihourToMinute(Integer ACentihours)
{
  const Int64 c = Absolu(ACentihours);
  const Int64 m = c / 100 * 60 + (c % 100 * 60 + 50) / 100;
  return static_cast<Integer>(ACentihours < 0 ? -m : m);
}

Integer TCustomTime::MinuteToCentihour(Integer AMinutes)
{
  const Int64 m = Absolu(AMinutes);
  const Int64 c = m / 60 * 100 + (m % 60 * 100 + 30) / 60;
  return static_cast<Integer>(AMinutes < 0 ? -c : c);
}

Double TCustomTime::MinuteToHour(Integer AMinutes)
{
  return MinuteToCentihour(AMinutes) / 100.0;
}

Integer TCustomTime::StringToCentihour(StringView AChaine)
{
  Boolean negatif;
  const StringView texte = SansSigne(AChaine, negatif);
  const std::size_t separateur = texte.find(SeparateurCentiemes);
  Integer resultat;
  if (separateur == StringView::npos)
    resultat = EntierStrict(texte);
  else if (separateur == 0)
    resultat = EntierStrict(texte.substr(1));
  else
    resultat = EntierStrict(texte.substr(0, separateur)) * 100 + EntierStrict(texte.substr(separateur + 1));
  return negatif ? -resultat : resultat;
}

String TCustomTime::CentihourToString(Integer ACentihours, Boolean AMinimiser)
{
  const Int64 c = Absolu(ACentihours);
  String texte = IntToStr(c / 100);
  const Int64 centiemes = c % 100;
  if (!(AMinimiser && centiemes == 0))
  {
    String partie = DeuxChiffres(centiemes);
    if (AMinimiser && partie.back() == u'0')
      partie.pop_back();
    texte += SeparateurCentiemes + partie;
  }
  return Signe(ACentihours < 0, texte);
}

namespace {
Int64 MillisecondesEntre(TDateTime D1, TDateTime D2)
{
  return std::llround(std::fabs(D1 - D2) * 86400000.0);
}
} // namespace

Integer TCustomTime::DifferenceDateTime(TDateTime D1, TDateTime D2)
{
  return static_cast<Integer>(MillisecondesEntre(D1, D2) / 60000);
}

Integer TCustomTime::DifferenceDateTimeMS(TDateTime D1, TDateTime D2)
{
  const Int64 ms = MillisecondesEntre(D1, D2);
  const Int64 jours = ms / 86400000;
  const Int64 reste = ms % 86400000;
  const Int64 heures = reste / 3600000;
  const Int64 minutes = reste % 3600000 / 60000;
  const Int64 secondes = reste % 60000 / 1000;
  const Int64 millis = reste % 1000;
  return static_cast<Integer>(millis + secondes * 100 + minutes * 6000 + heures * 360000 + jours * 8640000);
}

namespace {
Boolean EstChiffre(Char c)
{
  return c >= u'0' && c <= u'9';
}

Char Minuscule(Char c)
{
  return c >= u'A' && c <= u'Z' ? static_cast<Char>(c - u'A' + u'a') : c;
}
} // namespace

Boolean TCustomTime::ValideTime(String& AChaine, Char AAbreviationHeure)
{
  if (AChaine.size() < 5)
    return false;
  String s = AChaine;
  if (Minuscule(s[2]) != Minuscule(AAbreviationHeure))
    return false;
  if (s[0] == u' ' && s[1] == u' ' && s[3] == u' ' && s[4] == u' ')
    return false;
  if (EstChiffre(s[0]) && s[1] == u' ')
  {
    s[1] = s[0];
    s[0] = u' ';
  }
  // Hours run from 00 to 23: a first character past "2" is never an hour.
  if (s[0] != u' ' && s[0] != u'0' && s[0] != u'1' && s[0] != u'2')
    return false;
  if (s[1] == u' ')
    s[1] = u'0';
  else if (!EstChiffre(s[1]) || (s[0] == u'2' && s[1] > u'3'))
    return false;
  if (s[3] == u' ')
    s[3] = u'0';
  else if (s[3] < u'0' || s[3] > u'5')
    return false;
  if (s[4] == u' ')
    s[4] = u'0';
  else if (!EstChiffre(s[4]))
    return false;
  AChaine = s;
  return true;
}

Boolean TCustomTime::ValideTime(String& AChaine)
{
  return ValideTime(AChaine, CaractereHeure);
}

Boolean TCustomTime::EmptyTime(String& AChaine)
{
  if (AChaine.size() < 5 || AChaine[0] != u' ' || AChaine[1] != u' ' || AChaine[3] != u' ' || AChaine[4] != u' ')
    return false;
  AChaine.clear();
  return true;
}

TDateTime TCustomTime::EncoderHeures(Integer AHeures, Integer AMinutes)
{
  if (static_cast<Word>(AHeures) > 23)
    return 1.0;
  if (AMinutes < 0 || AMinutes > 59)
    throw EConvertError(RS_HeureIncorrecte);
  return (static_cast<Word>(AHeures) * 60 + AMinutes) / 1440.0;
}

Integer TCustomTime::DateTimeEnMinutes(TDateTime ADateTime)
{
  Word annee, mois, jour, heure, minute, seconde, milliseconde;
  DecodeDateTime(ADateTime, annee, mois, jour, heure, minute, seconde, milliseconde);
  return heure * 60 + minute;
}

TDateTime TCustomTime::MinutesEnDateTime(Integer AMinutes)
{
  return EncoderHeures(AMinutes / 60, AMinutes % 60);
}
