#include "selftest/correspondence/AttributsXML.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

#include <cmath>

namespace {

[[noreturn]] void AttributInvalideXML(StringView ANom, StringView ATexte, StringView AAttendu)
{
  throw EConvertError(Format(RS_AttributXMLInvalide_S_S_S, {ANom, ATexte, AAttendu}));
}

// The shared frame of every typed attribute: what to write, and how to read.
template <class T, class TEcrire, class TLire>
Boolean AttrTypeXML(Boolean AEcrire, StringView ANom, TNoeudXML ANoeud, T& AValeur, const T& ADefaut, Boolean AForcer,
                    Boolean AEgalDefaut, TEcrire AEcrireTexte, TLire ALireTexte)
{
  if (AEcrire)
  {
    if (ANoeud && (AForcer || !AEgalDefaut))
      ANoeud.EcrireAttribut(ANom, AEcrireTexte(AValeur));
    return true;
  }
  String texte;
  if (ANoeud && ANoeud.LireAttribut(ANom, texte))
  {
    AValeur = ALireTexte(texte);
    return true;
  }
  if (!AForcer)
    AValeur = ADefaut;
  return false;
}

} // namespace

Cardinal TexteVersCardinalXML(StringView ANom, StringView ATexte)
{
  if (ATexte.empty() || ATexte.size() > 10)
    AttributInvalideXML(ANom, ATexte, u"un entier positif");
  UInt64 valeur = 0;
  for (Char c : ATexte)
  {
    if (c < u'0' || c > u'9')
      AttributInvalideXML(ANom, ATexte, u"un entier positif");
    valeur = valeur * 10 + static_cast<UInt64>(c - u'0');
  }
  if (valeur > 0xFFFFFFFFull)
    AttributInvalideXML(ANom, ATexte, u"un entier positif");
  return static_cast<Cardinal>(valeur);
}

Integer TexteVersIntegerXML(StringView ANom, StringView ATexte)
{
  const Boolean negatif = !ATexte.empty() && ATexte[0] == u'-';
  StringView chiffres = negatif ? ATexte.substr(1) : ATexte;
  if (chiffres.empty() || chiffres.size() > 10)
    AttributInvalideXML(ANom, ATexte, u"un entier");
  Int64 valeur = 0;
  for (Char c : chiffres)
  {
    if (c < u'0' || c > u'9')
      AttributInvalideXML(ANom, ATexte, u"un entier");
    valeur = valeur * 10 + (c - u'0');
  }
  if (negatif)
    valeur = -valeur;
  if (valeur < -2147483648LL || valeur > 2147483647LL)
    AttributInvalideXML(ANom, ATexte, u"un entier");
  return static_cast<Integer>(valeur);
}

void AttrNoeud(Boolean AEcrire, Boolean ACreer, StringView ANom, TNoeudXML ANoeudParent, TNoeudXML& ANoeud)
{
  if (AEcrire)
    ANoeud = ACreer && ANoeudParent ? ANoeudParent.AjouterEnfant(ANom) : TNoeudXML();
  else
    ANoeud = ANoeudParent.Enfant(ANom);
}

Boolean AttrEntier(Boolean AEcrire, StringView ANom, TNoeudXML ANoeud, Cardinal& AValeur, Cardinal ADefaut,
                   Boolean AForcer)
{
  return AttrTypeXML(
    AEcrire, ANom, ANoeud, AValeur, ADefaut, AForcer, AValeur == ADefaut, [](Cardinal v) { return IntToStr(v); },
    [&](const String& t) { return TexteVersCardinalXML(ANom, t); });
}

Boolean AttrEntierSigne(Boolean AEcrire, StringView ANom, TNoeudXML ANoeud, Integer& AValeur, Integer ADefaut,
                        Boolean AForcer)
{
  return AttrTypeXML(
    AEcrire, ANom, ANoeud, AValeur, ADefaut, AForcer, AValeur == ADefaut, [](Integer v) { return IntToStr(v); },
    [&](const String& t) { return TexteVersIntegerXML(ANom, t); });
}

Boolean AttrBooleen(Boolean AEcrire, StringView ANom, TNoeudXML ANoeud, Boolean& AValeur, Boolean ADefaut,
                    Boolean AForcer)
{
  return AttrTypeXML(
    AEcrire, ANom, ANoeud, AValeur, ADefaut, AForcer, AValeur == ADefaut,
    [](Boolean v) { return String(v ? u"true" : u"false"); },
    [&](const String& t) {
      if (t == u"true" || t == u"1")
        return true;
      if (t == u"false" || t == u"0")
        return false;
      AttributInvalideXML(ANom, t, u"un booléen");
    });
}

Boolean AttrTexte(Boolean AEcrire, StringView ANom, TNoeudXML ANoeud, String& AValeur, StringView ADefaut,
                  Boolean AForcer)
{
  const String defaut(ADefaut);
  return AttrTypeXML(
    AEcrire, ANom, ANoeud, AValeur, defaut, AForcer, AValeur == defaut, [](const String& v) { return v; },
    [](const String& t) { return t; });
}

Boolean AttrDomaine(Boolean AEcrire, StringView ANom, TNoeudXML ANoeud, TypeDomaine& AValeur,
                    const TypeDomaine& ADefaut, Boolean AForcer)
{
  return AttrTypeXML(
    AEcrire, ANom, ANoeud, AValeur, ADefaut, AForcer, AValeur == ADefaut,
    [](const TypeDomaine& v) { return v.ToString(); },
    [&](const String& t) {
      TypeDomaine d;
      if (!d.FromString(t))
        AttributInvalideXML(ANom, t, u"un domaine de semaines");
      return d;
    });
}

Boolean AttrDate(Boolean AEcrire, StringView ANom, TNoeudXML ANoeud, TDateTime& AValeur, TDateTime ADefaut,
                 Boolean AForcer)
{
  return AttrTypeXML(
    AEcrire, ANom, ANoeud, AValeur, ADefaut, AForcer, std::floor(AValeur) == std::floor(ADefaut),
    [](TDateTime v) { return DateVersTexte(v); },
    [&](const String& t) {
      try
      {
        return TexteVersDate(t);
      }
      catch (const EConvertError&)
      {
        AttributInvalideXML(ANom, t, u"une date jj/mm/aaaa");
      }
    });
}

Boolean AttrDuree(Boolean AEcrire, StringView ANom, TNoeudXML ANoeud, Integer& AValeur, Integer ADefaut,
                  Boolean AForcer)
{
  return AttrTypeXML(
    AEcrire, ANom, ANoeud, AValeur, ADefaut, AForcer, AValeur == ADefaut, [](Integer v) { return DureeVersTexte(v); },
    [&](const String& t) {
      try
      {
        return TexteVersDuree(t);
      }
      catch (const EConvertError&)
      {
        AttributInvalideXML(ANom, t, u"une durée (1h00)");
      }
    });
}

Boolean AttrEnsemble(Boolean AEcrire, StringView ANom, TNoeudXML ANoeud, TypeEnsembleCardinal& AEns)
{
  const TypeEnsembleCardinal vide;
  return AttrTypeXML(
    AEcrire, ANom, ANoeud, AEns, vide, false, AEns.Count() == 0,
    [](const TypeEnsembleCardinal& v) { return EnsembleVersTexte(v); },
    [](const String& t) { return TexteVersEnsemble(t); });
}

Boolean AttrEnsembles(Boolean AEcrire, StringView ANom, TNoeudXML ANoeud, TEnsemblesCardinal& AEns)
{
  const TEnsemblesCardinal vide;
  return AttrTypeXML(
    AEcrire, ANom, ANoeud, AEns, vide, true, false, [](const TEnsemblesCardinal& v) { return EnsemblesVersTexte(v); },
    [](const String& t) { return TexteVersEnsembles(t); });
}
