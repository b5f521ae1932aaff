#include "selftest/correspondence/TextesCorrespondance.h"

#include "foundation/runtime/DateHeure.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"
#include "selftest/correspondence/GenerateurAleatoire.h"

#include <cmath>

namespace {

Boolean EstChiffreTexteCorr(Char c)
{
  return c >= u'0' && c <= u'9';
}

// Reads one set between debut and fin, an item also ending at ";" or ")".
TypeEnsembleCardinal LireEnsembleTexteCorr(StringView ATexte)
{
  TypeEnsembleCardinal resultat;
  Cardinal valeur = 0;
  Cardinal debutIntervalle = 0;
  Boolean intervalle = false;
  const size_t n = ATexte.size();
  auto terminer = [&] {
    if (!intervalle)
      resultat.Add(valeur);
    else
      for (Cardinal v = debutIntervalle; v <= valeur; ++v)
        resultat.Add(v);
    valeur = 0;
    intervalle = false;
  };
  for (size_t i = 0; i < n; ++i)
  {
    const Char c = ATexte[i];
    if (EstChiffreTexteCorr(c))
    {
      valeur = valeur * 10 + static_cast<Cardinal>(c - u'0');
      if (valeur > cValeurMaxEnsembleTexte)
        throw EConvertError(Format(RS_EnsembleTexteHorsLimites_S, {ATexte}));
    }
    else if (c == u'.' && i + 1 < n && ATexte[i + 1] == u'.')
    {
      // The second "." is consumed: a text ending in ".." ends no item.
      ++i;
      debutIntervalle = valeur;
      valeur = 0;
      intervalle = true;
      continue;
    }
    if (c == u',' || c == u';' || c == u')' || i + 1 == n)
      terminer();
  }
  return resultat;
}

} // namespace

String EnsembleVersTexte(const TypeEnsembleCardinal& AEns)
{
  String resultat;
  const TCardinalDynArray valeurs = AEns.Items();
  const size_t n = valeurs.size();
  size_t i = 0;
  while (i < n)
  {
    size_t j = i;
    while (j + 1 < n && valeurs[j + 1] == valeurs[j] + 1)
      ++j;
    if (!resultat.empty())
      resultat += u',';
    resultat += IntToStr(valeurs[i]);
    if (j > i)
      resultat += u".." + IntToStr(valeurs[j]);
    i = j + 1;
  }
  return resultat;
}

TypeEnsembleCardinal TexteVersEnsemble(StringView ATexte)
{
  return LireEnsembleTexteCorr(ATexte);
}

String EnsemblesVersTexte(const TEnsemblesCardinal& AEns)
{
  String resultat;
  std::vector<Boolean> visite(AEns.size(), false);
  for (size_t i = 0; i < AEns.size(); ++i)
  {
    if (visite[i])
      continue;
    visite[i] = true;
    if (AEns[i].Count() == 0)
      continue;
    TypeEnsembleCardinal positions;
    positions.Add(static_cast<Cardinal>(i));
    for (size_t j = i + 1; j < AEns.size(); ++j)
      if (!visite[j] && AEns[j] == AEns[i])
      {
        visite[j] = true;
        positions.Add(static_cast<Cardinal>(j));
      }
    if (!resultat.empty())
      resultat += u", ";
    resultat += u"(" + EnsembleVersTexte(positions) + u"; " + EnsembleVersTexte(AEns[i]) + u")";
  }
  return resultat;
}

TEnsemblesCardinal TexteVersEnsembles(StringView ATexte)
{
  TEnsemblesCardinal resultat;
  size_t p = ATexte.find(u'(');
  while (p != StringView::npos)
  {
    size_t fin = ATexte.find_first_of(u";)", p + 1);
    const TypeEnsembleCardinal positions = LireEnsembleTexteCorr(
      ATexte.substr(p + 1, fin == StringView::npos ? StringView::npos : fin - p));
    TypeEnsembleCardinal valeurs;
    // The set of a group is read within the group only: a group without
    // ";" gives its positions nothing.
    if (fin != StringView::npos && ATexte[fin] == u';')
    {
      size_t debut = fin + 1;
      while (debut < ATexte.size() && !EstChiffreTexteCorr(ATexte[debut]) && ATexte[debut] != u')')
        ++debut;
      fin = ATexte.find_first_of(u";)", debut);
      if (debut < ATexte.size() && ATexte[debut] != u')')
        valeurs = LireEnsembleTexteCorr(
          ATexte.substr(debut, fin == StringView::npos ? StringView::npos : fin - debut + 1));
    }
    if (valeurs.Count() > 0)
      for (Cardinal k : positions)
      {
        if (k >= resultat.size())
          resultat.resize(k + 1);
        resultat[k].Add(valeurs);
      }
    if (fin == StringView::npos)
      break;
    p = ATexte.find(u'(', fin);
  }
  return resultat;
}

String TexteRot13(StringView ATexte)
{
  String resultat(ATexte);
  for (Char& c : resultat)
    if ((c >= u'A' && c <= u'M') || (c >= u'a' && c <= u'm'))
      c = static_cast<Char>(c + 13);
    else if ((c >= u'N' && c <= u'Z') || (c >= u'n' && c <= u'z'))
      c = static_cast<Char>(c - 13);
  return resultat;
}

TCardinalDynArray TableauUnCardinal(Cardinal AValeur)
{
  return TCardinalDynArray{AValeur};
}

Boolean TexteDansListe(StringView ATexte, const std::vector<String>& AListe)
{
  for (const String& element : AListe)
    if (element == ATexte)
      return true;
  return false;
}

TCardinalDynArray PermutationIndices(Cardinal ACount, Boolean AOrdonne)
{
  TCardinalDynArray p(ACount);
  for (Cardinal i = 0; i < ACount; ++i)
    p[i] = i;
  if (!AOrdonne)
    for (Cardinal k = ACount > 0 ? ACount - 1 : 0; k >= 1; --k)
    {
      const Cardinal j = TirageAleatoire(k + 1);
      if (j != k)
        std::swap(p[k], p[j]);
    }
  return p;
}

TypeEnsembleCardinal TraduireEnsemble(const TMappingCorrespondance& AMap, const TypeEnsembleCardinal& AEns)
{
  TypeEnsembleCardinal resultat;
  for (Cardinal e : AEns)
    resultat.Add(AMap.GetValue(e));
  return resultat;
}

TMappingCorrespondance ComposerMappings(const TMappingCorrespondance& APremier, const TMappingCorrespondance& ASecond)
{
  TMappingCorrespondance resultat;
  resultat.Init(true);
  for (Cardinal k : APremier.Keys(false, false))
    resultat.SetValue(k, ASecond.GetValue(APremier.GetValue(k)));
  return resultat;
}

String DateVersTexte(TDateTime ADate)
{
  Word annee, mois, jour, heure, minute, seconde, milli;
  DecodeDateTime(std::floor(ADate), annee, mois, jour, heure, minute, seconde, milli);
  return Format(u"%0:.2d/%1:.2d/%2:.4d", {Integer(jour), Integer(mois), Integer(annee)});
}

TDateTime TexteVersDate(StringView ATexte)
{
  // Exactly "dd/mm/yyyy": the order never follows the locale.
  Boolean forme = ATexte.size() == 10 && ATexte[2] == u'/' && ATexte[5] == u'/';
  for (size_t i = 0; forme && i < ATexte.size(); ++i)
    if (i != 2 && i != 5 && !EstChiffreTexteCorr(ATexte[i]))
      forme = false;
  if (!forme)
    throw EConvertError(Format(RS_DateTexteInvalide_S, {ATexte}));
  auto nombre = [&](size_t debut, size_t longueur) {
    Word v = 0;
    for (size_t i = debut; i < debut + longueur; ++i)
      v = static_cast<Word>(v * 10 + (ATexte[i] - u'0'));
    return v;
  };
  try
  {
    return EncodeDateTime(nombre(6, 4), nombre(3, 2), nombre(0, 2), 0, 0, 0, 0);
  }
  catch (const EConvertError&)
  {
    throw EConvertError(Format(RS_DateTexteInvalide_S, {ATexte}));
  }
}

String DureeVersTexte(Integer AMinutes)
{
  const Int64 total = AMinutes;
  const Int64 absolu = total < 0 ? -total : total;
  return Format(u"%0:s%1:dh%2:.2d",
                {StringView(total < 0 ? u"-" : u""), Int64(absolu / 60), Integer(static_cast<Integer>(absolu % 60))});
}

Integer TexteVersDuree(StringView ATexte)
{
  // [-]hours "h" two digits of minutes, below 60.
  size_t i = 0;
  const Boolean negatif = !ATexte.empty() && ATexte[0] == u'-';
  if (negatif)
    ++i;
  Int64 heures = 0;
  const size_t debutHeures = i;
  while (i < ATexte.size() && EstChiffreTexteCorr(ATexte[i]) && i - debutHeures < 6)
    heures = heures * 10 + (ATexte[i++] - u'0');
  const Boolean forme = i > debutHeures && i + 3 == ATexte.size() && ATexte[i] == u'h' &&
                        EstChiffreTexteCorr(ATexte[i + 1]) && EstChiffreTexteCorr(ATexte[i + 2]) &&
                        ATexte[i + 1] < u'6';
  if (!forme)
    throw EConvertError(Format(RS_DureeTexteInvalide_S, {ATexte}));
  const Int64 minutes = heures * 60 + (ATexte[i + 1] - u'0') * 10 + (ATexte[i + 2] - u'0');
  return static_cast<Integer>(negatif ? -minutes : minutes);
}
