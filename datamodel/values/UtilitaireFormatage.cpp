#include "datamodel/values/UtilitaireFormatage.h"

#include "foundation/runtime/DateHeure.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"

#include <cmath>

String Rogner(StringView ATexte)
{
  std::size_t debut = 0;
  std::size_t fin = ATexte.size();
  while (debut < fin && ATexte[debut] <= u' ')
    ++debut;
  while (fin > debut && ATexte[fin - 1] <= u' ')
    --fin;
  return String(ATexte.substr(debut, fin - debut));
}

String TUtilitaireTelephone::FormateNumeroDeTelephonePourTMaskEdit(StringView ANoTelephone)
{
  String numero = Rogner(ANoTelephone);
  if (numero.empty())
    return numero;
  if (numero.size() < 12)
    numero.append(12 - numero.size(), u' ');
  return numero;
}

String TUtilitaireTelephone::FormateNumeroDeTelephoneAvecEspaces(StringView ANoTelephone)
{
  const String numero = Rogner(ANoTelephone);
  if (numero.empty() || ANoTelephone.size() > 10)
    return numero;
  String resultat;
  for (std::size_t paire = 0; paire < 5; ++paire)
  {
    if (paire > 0)
      resultat += u' ';
    const std::size_t debut = paire * 2;
    if (debut < numero.size())
      resultat += numero.substr(debut, 2);
  }
  return resultat;
}

String TUtilitaireTelephone::FormateNumeroDeTelephonePortable(const TypeTelephonePortable& ATelephonePortable,
                                                              Boolean AAvecIndicatif)
{
  const String numero = FormateNumeroDeTelephoneAvecEspaces(ATelephonePortable.Numero);
  if (numero.empty())
    return numero;
  const String indicatif = Rogner(ATelephonePortable.Indicatif);
  if (AAvecIndicatif && !indicatif.empty())
    return u"(" + indicatif + u") " + numero;
  return numero;
}

String TUtilitaireTelephone::StrTelephoneToNumeroTelephone(StringView AStrTelephone)
{
  String resultat;
  for (Char c : Rogner(AStrTelephone))
    if (c != u' ' && c != u'.' && c != u'/' && c != u'-')
      resultat += c;
  return resultat;
}

String TUtilitaireDate::GetFormatDateCourt(Boolean AAvecChiffre, Boolean AAvecAnnee)
{
  String format = AAvecChiffre ? String(u"dd") + SeparateurDate + u"mm" : String(u"dd mmm");
  if (AAvecAnnee)
    format += AAvecChiffre ? String(1, SeparateurDate) + u"yy" : String(u" yy");
  return format;
}

String TUtilitaireDate::GetFormatDateLong(Boolean AAvecAnnee)
{
  return AAvecAnnee ? u"dd mmmmm yyyy" : u"dd mmmmm";
}

String TUtilitaireDate::GetFormatDatePourComparaison(Boolean AAvecHeure)
{
  return AAvecHeure ? u"yyyymmddhhnn" : u"yyyymmdd";
}

String TUtilitaireDate::GetFormatHeure(Boolean AAvecSeconde)
{
  String format = String(u"hh") + SeparateurHeure + u"mm";
  if (AAvecSeconde)
    format += String(1, SeparateurHeure) + u"ss";
  return format;
}

TDateTime TUtilitaireDate::DateTimeExecution(TDateTime AHeure)
{
  return std::isinf(AHeure) ? Now() : AHeure;
}

Boolean ChainesDifferentes(StringView A, StringView B)
{
  return ComparerSansAccentNiCasse(Rogner(A), Rogner(B)) != 0;
}

namespace {
// The name before a final "_<digits>", or none.
Boolean SansSuffixeNumerique(StringView ANom, StringView& ABase)
{
  std::size_t i = ANom.size();
  while (i > 0 && ANom[i - 1] >= u'0' && ANom[i - 1] <= u'9')
    --i;
  if (i == ANom.size() || i == 0 || ANom[i - 1] != u'_')
    return false;
  ABase = ANom.substr(0, i - 1);
  return true;
}

String Couper(StringView ATexte, Integer ALongueur)
{
  if (ALongueur <= 0)
    return {};
  return String(ATexte.substr(0, static_cast<std::size_t>(ALongueur)));
}
} // namespace

String NomAvecSuffixeNumerique(StringView ANom, Integer ALongueurMax, Integer ANumero, Integer ANbChiffres)
{
  if (ANbChiffres >= ALongueurMax || (ANumero > 0 && std::log10(static_cast<Double>(ANumero)) >= ANbChiffres))
    return Couper(String(ANom) + u"_ERREUR", ALongueurMax);
  StringView base = ANom;
  SansSuffixeNumerique(ANom, base);
  return Couper(base, ALongueurMax - ANbChiffres - 1) + Format(u"_%." + IntToStr(ANbChiffres) + u"d", {ANumero});
}

Integer ConvertirStylePolice(Integer AStyle, Integer ADefaut)
{
  if (AStyle < 0 || AStyle > 7)
    return ADefaut;
  return (AStyle & 4) | ((AStyle & 1) << 1) | ((AStyle & 2) >> 1);
}
