#include "foundation/time/MethodesDomaine.h"

#include "foundation/runtime/Chaine.h"
#include "foundation/runtime/DateHeure.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"
#include "foundation/time/Calendrier.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {
constexpr Cardinal SemaineMaxListe = 53;

TypeDomaine Intervalle(Cardinal ADebut, Cardinal AFin)
{
  TypeDomaine domaine;
  domaine.AjouterIntervalle(ADebut, AFin);
  return domaine;
}

// Weeks 1 to 52 only: spare positions take no part in runs and renderings.
TypeDomaine Semaines(const TypeDomaine& ADomaine)
{
  return ADomaine * DomaineComplet;
}

void AjouterIntervalleTexte(String& ATexte, const String& ADebut, const String& AFin, Boolean APlusieurs)
{
  if (!ATexte.empty())
    ATexte += u',';
  ATexte += ADebut;
  if (APlusieurs)
  {
    ATexte += u"..";
    ATexte += AFin;
  }
}

String Rogner(String ATexte)
{
  SupprimerEspaces(ATexte);
  return ATexte;
}

// ---- Dates ---------------------------------------------------------------

struct TypeDateDecodee
{
  Word Annee = 0;
  Word Mois = 0;
  Word Jour = 0;
  // 1 = Sunday ... 7 = Saturday.
  Integer JourSemaine = 0;
};

TypeDateDecodee Decoder(TDateTime AJour)
{
  TypeDateDecodee d;
  Word heure = 0, minute = 0, seconde = 0, milliseconde = 0;
  DecodeDateTime(AJour, d.Annee, d.Mois, d.Jour, heure, minute, seconde, milliseconde);
  d.JourSemaine = DayOfWeek(AJour);
  return d;
}

// The number with leading zeros up to ALargeur digits.
String Chiffres(Integer AValeur, Integer ALargeur)
{
  String texte = IntToStr(AValeur);
  if (texte.size() < static_cast<std::size_t>(ALargeur))
    texte.insert(0, static_cast<std::size_t>(ALargeur) - texte.size(), u'0');
  return texte;
}

Char Minuscule(Char c)
{
  return c >= u'A' && c <= u'Z' ? static_cast<Char>(c - u'A' + u'a') : c;
}

// The standard date formatting: d and dd the day, ddd and dddd the day's
// short and long name, m and mm the month, mmm and mmmm its short and long
// name, yy and yyyy the year; "/" is the date separator. Longer runs take
// the longest form; any other character is copied as it stands.
String FormaterDate(StringView AMotif, TDateTime AJour)
{
  const TypeDateDecodee d = Decoder(AJour);
  String texte;
  std::size_t i = 0;
  while (i < AMotif.size())
  {
    const Char lettre = Minuscule(AMotif[i]);
    if (lettre != u'd' && lettre != u'm' && lettre != u'y')
    {
      texte += AMotif[i];
      ++i;
      continue;
    }
    std::size_t n = 0;
    while (i + n < AMotif.size() && Minuscule(AMotif[i + n]) == lettre)
      ++n;
    i += n;
    switch (lettre)
    {
    case u'd':
      texte += n <= 2 ? Chiffres(d.Jour, static_cast<Integer>(n)) : NomJourLocal(d.JourSemaine, n > 3);
      break;
    case u'm':
      texte += n <= 2 ? Chiffres(d.Mois, static_cast<Integer>(n)) : NomMoisLocal(d.Mois, n > 3);
      break;
    default:
      texte += n <= 2 ? Chiffres(d.Annee % 100, 2) : Chiffres(d.Annee, 4);
      break;
    }
  }
  return texte;
}

// How many of each letter a date is written with: day name, day, month,
// year.
struct TypeLettresDate
{
  Integer J = 0;
  Integer D = 0;
  Integer M = 0;
  Integer Y = 0;
};

String Repeter(Char ALettre, Integer ANombre)
{
  return String(static_cast<std::size_t>(std::max(ANombre, 0)), ALettre);
}

String EcrireDate(TDateTime AJour, const TypeLettresDate& ALettres)
{
  const String separateur = ALettres.M == 2 ? u"/" : u" ";
  String motif = Rogner(Repeter(u'd', ALettres.J) + u" " + Repeter(u'd', ALettres.D) + separateur +
                        Repeter(u'm', ALettres.M) + separateur + Repeter(u'y', ALettres.Y));
  if (!motif.empty() && motif.back() == u'/')
    motif.pop_back();
  return Rogner(FormaterDate(motif, AJour));
}

// Removes the run of ALettre at the start and answers its length.
Integer PrendreLettres(String& AReste, Char ALettre)
{
  std::size_t n = 0;
  while (n < AReste.size() && AReste[n] == ALettre)
    ++n;
  AReste.erase(0, n);
  SupprimerEspaces(AReste);
  return static_cast<Integer>(n);
}

// Reads the date pattern (lower case); AAnneeFacultative is set by "fyy".
TypeLettresDate LireMotifDate(String AReste, Boolean& AAnneeFacultative)
{
  TypeLettresDate lettres;
  SupprimerEspaces(AReste);
  if (AReste.find(u'j') != String::npos)
    lettres.J = PrendreLettres(AReste, u'j');
  lettres.D = PrendreLettres(AReste, u'd');
  lettres.M = PrendreLettres(AReste, u'm');
  AAnneeFacultative = AReste.starts_with(u"fyy");
  if (!AAnneeFacultative && AReste.find(u'y') != String::npos)
    lettres.Y = PrendreLettres(AReste, u'y');
  return lettres;
}

String MotifNormalise(StringView AFormatDate)
{
  return AnsiLowerCase(Rogner(String(AFormatDate)));
}

// The pattern without its first characters (the keyword).
String SansDebut(const String& AMotif, std::size_t ANombre)
{
  return ANombre < AMotif.size() ? AMotif.substr(ANombre) : String();
}

TDateTime DebutDuJour(TDateTime ADate)
{
  return std::trunc(ADate);
}

TDateTime DateDebut(Cardinal ASemaine, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin, Cardinal AIndJourSemDeb)
{
  const TDateTime debut = DebutDuJour(ADateDebutPremiereSemaine) + 7.0 * (static_cast<Double>(ASemaine) - 1) +
                          static_cast<Double>(AIndJourSemDeb);
  return std::max(debut, DebutDuJour(ADateMin));
}

TDateTime DateFin(Cardinal ASemaine, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMax, Cardinal AIndJourSemFin)
{
  const TDateTime fin = DebutDuJour(ADateDebutPremiereSemaine) + 7.0 * (static_cast<Double>(ASemaine) - 1) +
                        static_cast<Double>(AIndJourSemFin);
  return std::min(fin, DebutDuJour(ADateMax));
}

// ---- Week lists ----------------------------------------------------------

Boolean LireEntier(StringView ATexte, Integer& AValeur)
{
  try
  {
    AValeur = StrToInt(ATexte);
    return true;
  }
  catch (const EConvertError&)
  {
    return false;
  }
}

// The walk from ADebut up to AFin, wrapping from 53 to 1.
void AjouterPlage(Integer ADebut, Integer AFin, TypeListeCardinal& AListe)
{
  Integer semaine = ADebut;
  AListe.Append(static_cast<Cardinal>(semaine));
  while (semaine != AFin)
  {
    semaine = semaine == static_cast<Integer>(SemaineMaxListe) ? 1 : semaine + 1;
    AListe.Append(static_cast<Cardinal>(semaine));
  }
}

Boolean EstBorneDePlage(Integer AValeur)
{
  return AValeur >= 1 && AValeur <= static_cast<Integer>(SemaineMaxListe);
}

// ISO week 1 starts on the Monday nearest 1 January.
TDateTime LundiSemaineCalendaire(Integer AAnnee, Cardinal ASemaine)
{
  const TDateTime premierJanvier = EncodeDateTime(static_cast<Word>(AAnnee), 1, 1, 0, 0, 0, 0);
  return TMethodesCalendrier::LundiLePlusProche(premierJanvier) + 7.0 * (static_cast<Double>(ASemaine) - 1);
}

// 52 or 53: 28 December always lies in the year's last ISO week.
Cardinal NombreSemainesCalendaires(Integer AAnnee)
{
  const TDateTime jour = EncodeDateTime(static_cast<Word>(AAnnee), 12, 28, 0, 0, 0, 0);
  return static_cast<Cardinal>(TMethodesCalendrier::NumeroSemaine(jour, jour, true));
}
} // namespace

TypeListeCardinal AnalyserListeSemaines(StringView AValeur)
{
  TypeListeCardinal liste;
  const String texte = Rogner(String(AValeur));
  if (texte.empty() || texte.front() != u'[' || texte.find(u']') != texte.size() - 1)
    return liste;

  StringView reste = StringView(texte).substr(1, texte.size() - 2);
  Boolean plageOuverte = false;
  Integer debutPlage = 0;
  while (!reste.empty())
  {
    const std::size_t point = reste.find(u'.');
    const std::size_t virgule = reste.find(u',');
    Integer valeur = 0;
    if (point != StringView::npos && (virgule == StringView::npos || point < virgule))
    {
      const StringView morceau = reste.substr(0, point);
      reste.remove_prefix(point + 1);
      // The second dot of "..".
      if (morceau.empty())
        continue;
      if (!LireEntier(morceau, valeur))
        return TypeListeCardinal();
      plageOuverte = true;
      debutPlage = valeur;
      continue;
    }
    const StringView morceau = reste.substr(0, virgule);
    reste = virgule == StringView::npos ? StringView() : reste.substr(virgule + 1);
    if (!LireEntier(morceau, valeur))
      return TypeListeCardinal();
    if (!plageOuverte)
    {
      liste.Append(static_cast<Cardinal>(valeur));
      continue;
    }
    // A range reaching outside 1 to 53 would count up for ever.
    if (!EstBorneDePlage(debutPlage) || !EstBorneDePlage(valeur))
      return TypeListeCardinal();
    AjouterPlage(debutPlage, valeur, liste);
    plageOuverte = false;
  }
  return liste;
}

Boolean TMethodesDomaine::EstContinu(const TypeDomaine& ADomaine)
{
  Cardinal debut = 0;
  Cardinal fin = 0;
  bool continu = false;
  PremierIntervalle(ADomaine, debut, fin, continu);
  return continu;
}

void TMethodesDomaine::RendreContinu(TypeDomaine& ADomaine)
{
  const TypeDomaine semaines = Semaines(ADomaine);
  ADomaine = semaines.EstVide() ? DomaineVide
                                : Intervalle(PremiereSemaineDomaine(semaines), DerniereSemaineDomaine(semaines));
}

void TMethodesDomaine::RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine)
{
  TypeDomaine copie = Semaines(ADomaine);
  while (!copie.EstVide())
  {
    Cardinal debut = 0;
    Cardinal fin = 0;
    Boolean enQuinzaine = false;
    EstEnQuinzaine(copie, debut, fin, enQuinzaine);
    // Not a sequence: debut..fin is the copy's first run.
    if (enQuinzaine)
      ADomaine.AjouterIntervalle(debut, fin);
    copie.EnleverDomaine(Intervalle(debut, fin));
  }
}

void TMethodesDomaine::SupprimerLesSemaines(Cardinal ADebut, Cardinal AFin, TypeDomaine& ADomaine)
{
  const Cardinal fin = std::min<Cardinal>(AFin, 55);
  for (Cardinal semaine = ADebut; semaine <= fin; ++semaine)
    ADomaine.EnleverSemaine(semaine);
}

void TMethodesDomaine::InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque)
{
  ADomaine = TypeDomaine::DepuisValeur(ADomaine.Valeur() ^ (AMasque.Valeur() & TypeDomaine::MasqueSemaines));
}

Cardinal TMethodesDomaine::RangSemaine(Cardinal ASemaine, const TypeDomaine& ADomaine)
{
  if (ASemaine == 0)
    return 0;
  // Positions 1 to ASemaine of the domain (it holds positions up to 55).
  const Cardinal derniere = std::min<Cardinal>(ASemaine, 55);
  const UInt64 jusquA = ((UInt64{1} << (derniere + 1)) - 1) & ~UInt64{1};
  const Cardinal presentes = static_cast<Cardinal>(std::popcount(ADomaine.Valeur() & jusquA));
  return ADomaine.Contient(ASemaine) ? presentes : ASemaine - presentes;
}

Boolean TMethodesDomaine::PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2)
{
  return DomaineEnInt64(ADomaine1) > DomaineEnInt64(ADomaine2);
}

TypeDomaine TMethodesDomaine::PremieresSemaines(const TypeDomaine& ADomaine, Integer ANombreSemaines)
{
  TypeDomaine premieres;
  Integer pris = 0;
  for (Cardinal semaine = 1; semaine <= NombreSemainesAnnee && pris < ANombreSemaines; ++semaine)
    if (ADomaine.Contient(semaine))
    {
      premieres.AjouterSemaine(semaine);
      ++pris;
    }
  return premieres;
}

Boolean TMethodesDomaine::Etendre(Integer ANombreSemainesAvant, Integer ANombreSemainesApres,
                                  const TypeDomaine& ADomaine, TypeDomaine& ADomaineEtendu)
{
  ADomaineEtendu = DomaineVide;
  TypeDomaine copie = Semaines(ADomaine);
  bool dernierPassage = false;
  while (!dernierPassage && !copie.EstVide())
  {
    Cardinal a = 0;
    Cardinal b = 0;
    PremierIntervalle(copie, a, b, dernierPassage);
    // 64 bits: the counts may be any Integer, negative ones included.
    const Int64 debut = ANombreSemainesAvant < static_cast<Int64>(a) ? a - static_cast<Int64>(ANombreSemainesAvant) : 1;
    const Int64 fin = std::min<Int64>(static_cast<Int64>(b) + ANombreSemainesApres, NombreSemainesAnnee);
    if (fin < debut)
    {
      // Only a negative count moves the start past the end; weeks beyond
      // 52 are not weeks of the year.
      if (debut <= static_cast<Int64>(NombreSemainesAnnee))
        ADomaineEtendu.AjouterSemaine(static_cast<Cardinal>(debut));
    }
    else
      ADomaineEtendu.AjouterIntervalle(static_cast<Cardinal>(debut), static_cast<Cardinal>(fin));
    const TypeDomaine avant = copie;
    copie.EnleverDomaine(ADomaineEtendu);
    // A run whose extension covers none of it would be taken again and
    // again: it is done with.
    if (copie == avant)
      copie.EnleverDomaine(Intervalle(a, b));
  }
  return !(ADomaineEtendu == ADomaine);
}

void TMethodesDomaine::EstEnQuinzaine(const TypeDomaine& ADomaine, Cardinal& ADebut, Cardinal& AFin,
                                      Boolean& AEstEnQuinzaine)
{
  ADebut = 0;
  AFin = 0;
  AEstEnQuinzaine = false;
  TypeDomaine copie = Semaines(ADomaine);
  if (copie.EstVide())
    return;
  Cardinal a = 0;
  Cardinal b = 0;
  PremierIntervalle(copie, a, b);
  ADebut = a;
  AFin = b;
  if (a != b)
    return;
  copie.EnleverSemaine(a);
  if (copie.EstVide())
    return;
  PremierIntervalle(copie, a, b);
  if (a != b || a != ADebut + 2)
    return;
  AEstEnQuinzaine = true;
  AFin = a;
  copie.EnleverSemaine(a);
  while (!copie.EstVide())
  {
    PremierIntervalle(copie, a, b);
    if (a != b || a != AFin + 2)
      break;
    AFin = a;
    copie.EnleverSemaine(a);
  }
}

TypeDomaine TMethodesDomaine::CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, Boolean AOnRemplit,
                                              Boolean ADateComprise)
{
  const Integer semaine = TMethodesCalendrier::NumeroSemaine(ADate, APremiereDate, false);
  if (semaine <= 0)
    return DomaineVide;
  if (semaine > static_cast<Integer>(NombreSemainesAnnee))
    return AOnRemplit ? DomaineComplet : DomaineVide;
  const Cardinal w = static_cast<Cardinal>(semaine);
  if (!AOnRemplit)
    return Intervalle(w, w);
  return Intervalle(1, ADateComprise ? w : w - 1);
}

TypeDomaine TMethodesDomaine::CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate)
{
  const Integer a = TMethodesCalendrier::NumeroSemaine(ADateDebut, APremiereDate, false);
  const Integer b = TMethodesCalendrier::NumeroSemaine(ADateFin, APremiereDate, false);
  const auto dansAnnee = [](Integer s) { return s >= 1 && s <= static_cast<Integer>(NombreSemainesAnnee); };
  if (!dansAnnee(a) || !dansAnnee(b))
    return DomaineVide;
  return Intervalle(static_cast<Cardinal>(std::min(a, b)), static_cast<Cardinal>(std::max(a, b)));
}

TypeDomaine TMethodesDomaine::CreerDepuisString(StringView AValeur)
{
  TypeDomaine domaine;
  if (AValeur.size() < NombreSemainesAnnee)
    return domaine;
  for (Cardinal semaine = 1; semaine <= NombreSemainesAnnee; ++semaine)
    if (AValeur[semaine - 1] != u'0')
      domaine.AjouterSemaine(semaine);
  return domaine;
}

TypeDomaine TMethodesDomaine::CreerDepuisStrDomaine(StringView AValeur, Boolean ACalendaire, TDateTime APremiereDate)
{
  TypeDomaine domaine;
  const TypeListeCardinal numeros = AnalyserListeSemaines(AValeur);
  if (!ACalendaire)
  {
    for (Cardinal n : numeros)
      if (n >= 1 && n <= NombreSemainesAnnee)
        domaine.AjouterSemaine(n);
    return domaine;
  }
  if (numeros.Count() == 0)
    return domaine;
  const Integer anneePremiere = Decoder(APremiereDate).Annee;
  const Cardinal semainePremiere = static_cast<Cardinal>(
    TMethodesCalendrier::NumeroSemaine(APremiereDate, APremiereDate, true));
  for (Cardinal n : numeros)
  {
    // Calendar weeks below the first date's lie in the next calendar year.
    const Integer annee = n < semainePremiere ? anneePremiere + 1 : anneePremiere;
    if (n < 1 || n > NombreSemainesCalendaires(annee))
      continue;
    const Integer semaine = TMethodesCalendrier::NumeroSemaine(LundiSemaineCalendaire(annee, n), APremiereDate, false);
    if (semaine >= 1 && semaine <= static_cast<Integer>(NombreSemainesAnnee))
      domaine.AjouterSemaine(static_cast<Cardinal>(semaine));
  }
  return domaine;
}

TypeDomaine TMethodesDomaine::SemainesDuMois(Byte AMois, TDateTime APremiereDate)
{
  if (AMois < 1 || AMois > 13)
    return DomaineVide;
  Integer debut = 0;
  Integer fin = 0;
  TMethodesCalendrier::CalculerSemainesDuMoisNumero(AMois, APremiereDate, debut, fin, true);
  if (fin < debut)
    return DomaineVide;
  return Intervalle(static_cast<Cardinal>(debut), static_cast<Cardinal>(fin));
}

Int64 TMethodesDomaine::DomaineEnInt64(const TypeDomaine& ADomaine)
{
  return static_cast<Int64>(ADomaine.Valeur());
}

TypeDomaine TMethodesDomaine::Int64EnDomaine(Int64 AValeur)
{
  return TypeDomaine::DepuisValeur(static_cast<UInt64>(AValeur));
}

Cardinal TMethodesDomaine::TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine)
{
  Cardinal valeur = 0;
  for (Integer mois = 1; mois <= 13; ++mois)
    if (ADomaine.Contient(mois))
      valeur |= Cardinal{1} << (mois - 1);
  return valeur;
}

TypeDomaineMensuel TMethodesDomaine::CardinalToTypeDomaineMensuel(Cardinal AValeur)
{
  TypeDomaineMensuel mois;
  for (Integer rang = 1; rang <= 13; ++rang)
    if (AValeur & (Cardinal{1} << (rang - 1)))
      mois.Inclure(rang);
  return mois;
}

String TMethodesDomaine::ToStringWithoutBracket(const TypeDomaine& AValeur)
{
  String texte(NombreSemainesAnnee, u'0');
  for (Cardinal semaine = 1; semaine <= NombreSemainesAnnee; ++semaine)
    if (AValeur.Contient(semaine))
      texte[semaine - 1] = u'1';
  return texte;
}

String TMethodesDomaine::ToStrDomaine(const TypeDomaine& ADomaine, Boolean ACalendaire, TDateTime APremiereDate)
{
  String texte;
  for (const TypeDomaine& run : DecouperEnIntervalles(ADomaine))
  {
    const Cardinal debut = PremiereSemaineDomaine(run);
    const Cardinal fin = DerniereSemaineDomaine(run);
    AjouterIntervalleTexte(texte, TMethodesCalendrier::NumeroSemaineEnChaine(debut, APremiereDate, ACalendaire),
                           TMethodesCalendrier::NumeroSemaineEnChaine(fin, APremiereDate, ACalendaire), fin > debut);
  }
  return u"[" + texte + u"]";
}

String TMethodesDomaine::ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                             Boolean AAvecSemainesCalendaires)
{
  const Cardinal premiere = PremiereSemaineDomaine(ADomaine);
  const Cardinal derniere = DerniereSemaineDomaine(ADomaine);
  String texte = RS_Semaine.Charger() + u" " +
                 TMethodesCalendrier::NumeroSemaineEnChaine(premiere, APremiereDate, AAvecSemainesCalendaires);
  if (derniere != premiere)
    texte += u" - " + TMethodesCalendrier::NumeroSemaineEnChaine(derniere, APremiereDate, AAvecSemainesCalendaires);
  return texte;
}

String TMethodesDomaine::ToStrDate(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                                   TDateTime ADateMax, Cardinal AIndJourSemDeb, Cardinal AIndJourSemFin,
                                   StringView AFormatDate)
{
  const TypeDomaine semaines = Semaines(ADomaine);
  if (semaines.EstVide())
    return u"?";
  const Boolean unique = semaines.NombreSemaines() == 1 && AIndJourSemDeb == AIndJourSemFin;

  String motif = MotifNormalise(AFormatDate);
  String premierMot;
  String motDuMilieu;
  Boolean tiret = false;
  if (motif.find(u"au") != String::npos)
  {
    if (!unique)
      motDuMilieu = RS_DomaineAu.Charger();
    if (motif.find(u"du") != String::npos)
    {
      premierMot = (unique ? RS_DomaineLe : RS_DomaineDu).Charger();
      motif = SansDebut(motif, 4);
    }
    else
      motif = SansDebut(motif, 2);
  }
  else if (motif.find(u"entrele") != String::npos)
  {
    if (unique)
      premierMot = RS_DomaineLe.Charger();
    else
    {
      premierMot = RS_DomaineEntreLe.Charger();
      motDuMilieu = RS_DomaineEtLe.Charger();
    }
    motif = SansDebut(motif, 7);
  }
  else if (motif.find(u"tiret") != String::npos)
  {
    tiret = true;
    if (!unique)
      motDuMilieu = u"-";
    motif = SansDebut(motif, 5);
  }
  if (!premierMot.empty())
    premierMot += u' ';
  // Without a keyword the two dates would run together ("17 septembre07
  // octobre"): a space keeps them apart.
  motDuMilieu = motDuMilieu.empty() ? String(u" ") : u" " + motDuMilieu + u" ";

  Boolean anneeFacultative = false;
  TypeLettresDate lettres = LireMotifDate(motif, anneeFacultative);

  const TDateTime debut = DateDebut(PremiereSemaineDomaine(semaines), ADateDebutPremiereSemaine, ADateMin,
                                    AIndJourSemDeb);
  if (unique)
    return Rogner(premierMot + EcrireDate(debut, lettres));

  const TDateTime fin = DateFin(DerniereSemaineDomaine(semaines), ADateDebutPremiereSemaine, ADateMax, AIndJourSemFin);
  const TypeDateDecodee d = Decoder(debut);
  const TypeDateDecodee f = Decoder(fin);
  const Boolean memeAnnee = d.Annee == f.Annee;
  if (anneeFacultative && lettres.Y == 0 && !memeAnnee)
    lettres.Y = 2;
  const String texteFin = EcrireDate(fin, lettres);
  // The start leaves out what the end already says, when the month is
  // written as a name.
  TypeLettresDate lettresDebut = lettres;
  if (!tiret)
  {
    if (lettres.Y > 0 && lettres.M > 2 && memeAnnee)
      lettresDebut.Y = 0;
    if (lettres.M > 2 && memeAnnee && d.Mois == f.Mois)
      lettresDebut.M = 0;
  }
  return Rogner(premierMot + EcrireDate(debut, lettresDebut) + motDuMilieu + texteFin);
}

String TMethodesDomaine::ToStrDatePremiereSemaine(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                                  TDateTime ADateMin, Cardinal AIndJourSemDeb, StringView AFormatDate)
{
  const TypeDomaine semaines = Semaines(ADomaine);
  if (semaines.EstVide())
    return u"?";
  String motif = MotifNormalise(AFormatDate);
  String premierMot;
  if (motif.find(u"le") != String::npos)
  {
    premierMot = RS_DomaineLe.Charger() + u" ";
    motif = SansDebut(motif, 2);
  }
  Boolean anneeFacultative = false;
  const TypeLettresDate lettres = LireMotifDate(motif, anneeFacultative);
  const TDateTime debut = DateDebut(PremiereSemaineDomaine(semaines), ADateDebutPremiereSemaine, ADateMin,
                                    AIndJourSemDeb);
  return Rogner(premierMot + EcrireDate(debut, lettres));
}

String TMethodesDomaine::ToStrDates(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                    TDateTime ADateMin, TDateTime ADateMax, Cardinal AIndJourSemDeb,
                                    Cardinal AIndJourSemFin, StringView AFormatDate)
{
  return ToStrDatesAvecSeparateur(ADomaine, ADateDebutPremiereSemaine, ADateMin, ADateMax, AIndJourSemDeb,
                                  AIndJourSemFin, AFormatDate, StringView());
}

String TMethodesDomaine::ToStrDatesAvecSeparateur(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                                  TDateTime ADateMin, TDateTime ADateMax, Cardinal AIndJourSemDeb,
                                                  Cardinal AIndJourSemFin, StringView AFormatDate,
                                                  StringView ASeparateur)
{
  const String separateur = ASeparateur.empty() ? String(u" ") : u" " + String(ASeparateur) + u" ";
  String texte;
  for (const TypeDomaine& run : DecouperEnIntervalles(ADomaine))
  {
    if (!texte.empty())
      texte += separateur;
    texte += ToStrDate(run, ADateDebutPremiereSemaine, ADateMin, ADateMax, AIndJourSemDeb, AIndJourSemFin, AFormatDate);
  }
  return texte;
}

String TMethodesDomaine::TraceDebug(std::span<const Byte> ASet, Integer ANombreBits)
{
  if (ANombreBits > 0 && static_cast<std::size_t>(ANombreBits) / 8 >= ASet.size())
    LeverErreurEtendue();
  const auto present = [&](Int64 bit) { return ((ASet[static_cast<std::size_t>(bit / 8)] >> (bit % 8)) & 1) != 0; };
  String texte;
  Int64 debut = 0;
  for (Int64 bit = 1; bit <= Int64{ANombreBits} + 1; ++bit)
  {
    const Boolean estPresent = bit <= ANombreBits && present(bit);
    if (estPresent && debut == 0)
      debut = bit;
    else if (!estPresent && debut != 0)
    {
      AjouterIntervalleTexte(texte, IntToStr(debut), IntToStr(bit - 1), bit - 1 > debut);
      debut = 0;
    }
  }
  return u"[" + texte + u"]";
}
