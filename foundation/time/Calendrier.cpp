#include "foundation/time/Calendrier.h"

#include "foundation/runtime/DateHeure.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"

#include <cmath>

namespace {
// Day numbers count days since 1899-12-30, as the whole part of a TDateTime.
// 0001-01-01 and 9999-12-31 bound the dates the program knows.
constexpr Int64 JourMin = -693593;
constexpr Int64 JourMax = 2958465;

struct TypeDateCivile
{
  Integer Annee;
  Integer Mois;
  Integer Jour;
};

[[noreturn]] void LeverDateIncorrecte()
{
  throw EConvertError(RS_DateIncorrecte);
}

bool EstBissextile(Integer annee)
{
  return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
}

Integer JoursDuMois(Integer annee, Integer mois)
{
  static constexpr Integer Jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return mois == 2 && EstBissextile(annee) ? 29 : Jours[mois - 1];
}

// The whole day of a date-time; a value outside the known dates (or not a
// number) is refused rather than cast into an undefined integer.
Int64 JourEntier(TDateTime date)
{
  if (!std::isfinite(date))
    LeverDateIncorrecte();
  const Double jour = std::trunc(date);
  if (jour < static_cast<Double>(JourMin) || jour > static_cast<Double>(JourMax))
    LeverDateIncorrecte();
  return static_cast<Int64>(jour);
}

bool DateValide(Integer annee, Integer mois, Integer jour)
{
  return annee >= 1 && annee <= 9999 && mois >= 1 && mois <= 12 && jour >= 1 && jour <= JoursDuMois(annee, mois);
}

Int64 EncoderJour(Integer annee, Integer mois, Integer jour)
{
  if (!DateValide(annee, mois, jour))
    LeverDateIncorrecte();
  return static_cast<Int64>(
    EncodeDateTime(static_cast<Word>(annee), static_cast<Word>(mois), static_cast<Word>(jour), 0, 0, 0, 0));
}

TypeDateCivile DecoderJour(Int64 jour)
{
  Word annee = 0, mois = 0, jourDuMois = 0, heure = 0, minute = 0, seconde = 0, milliseconde = 0;
  DecodeDateTime(static_cast<TDateTime>(jour), annee, mois, jourDuMois, heure, minute, seconde, milliseconde);
  return {annee, mois, jourDuMois};
}

TypeDateCivile DecoderDate(TDateTime date)
{
  return DecoderJour(JourEntier(date));
}

Integer PlancherDiv(Int64 a, Int64 b)
{
  Int64 q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0)))
    --q;
  return static_cast<Integer>(q);
}

Integer PlancherMod(Int64 a, Int64 b)
{
  return static_cast<Integer>(a - static_cast<Int64>(PlancherDiv(a, b)) * b);
}

// 1 = Sunday ... 7 = Saturday.
Integer JourSemaine(Int64 jour)
{
  return DayOfWeek(static_cast<TDateTime>(jour));
}

Integer SemaineIso(Int64 jour)
{
  const Integer jourIso = (JourSemaine(jour) + 5) % 7 + 1; // Monday 1 ... Sunday 7
  // The ISO year of a week is the year of its Thursday.
  const Int64 jeudi = jour - jourIso + 4;
  const Integer annee = DecoderJour(jeudi).Annee;
  return static_cast<Integer>((jeudi - EncoderJour(annee, 1, 1)) / 7 + 1);
}

// The calendar year and month of a month rank of the school year.
void MoisDeRang(Int64 rang, TDateTime premiereDate, Integer& annee, Integer& mois)
{
  const TypeDateCivile p = DecoderDate(premiereDate);
  Int64 m = p.Mois + rang - 1;
  annee = p.Annee;
  if (m > 12)
  {
    m -= 12;
    ++annee;
  }
  // Ranks more than 24 months away, or before the first month, name no
  // month: the invalid-date error of the date computations.
  if (m < 1 || m > 12 || annee > 9999)
    LeverDateIncorrecte();
  mois = static_cast<Integer>(m);
}

// The user's short date form: dd/mm/yyyy.
String DateCourte(Int64 jour)
{
  const TypeDateCivile d = DecoderJour(jour);
  return Format(u"%.2d/%.2d/%.4d", {d.Jour, d.Mois, d.Annee});
}

Integer AnneeCourante()
{
  return DecoderDate(Now()).Annee;
}

bool EstBlanc(Char c)
{
  return c == u' ' || c == u'\t';
}

// Reads the digits at position i; false when there are none or too many to
// be a day, a month or a year.
bool LireNombre(StringView texte, std::size_t& i, Integer& valeur, Integer& chiffres)
{
  valeur = 0;
  chiffres = 0;
  while (i < texte.size() && texte[i] >= u'0' && texte[i] <= u'9')
  {
    if (++chiffres > 4)
      return false;
    valeur = valeur * 10 + (texte[i] - u'0');
    ++i;
  }
  return chiffres > 0;
}

// Reads day/month[/year] as the user's short date settings give it: a
// missing year is the current one, a year of one or two digits falls in the
// fifty years either side of it.
bool LireDateCourte(StringView texte, Int64& jour)
{
  std::size_t i = 0;
  while (i < texte.size() && EstBlanc(texte[i]))
    ++i;
  Integer parties[3] = {0, 0, 0};
  Integer chiffresAnnee = 0;
  Integer nombre = 0;
  while (true)
  {
    Integer chiffres = 0;
    if (!LireNombre(texte, i, parties[nombre], chiffres))
      return false;
    chiffresAnnee = chiffres;
    ++nombre;
    if (nombre == 3 || i >= texte.size() || texte[i] != u'/')
      break;
    ++i;
  }
  while (i < texte.size() && EstBlanc(texte[i]))
    ++i;
  if (i != texte.size() || nombre < 2)
    return false;

  Integer annee = parties[2];
  if (nombre == 2)
    annee = AnneeCourante();
  else if (chiffresAnnee <= 2)
  {
    const Integer debutFenetre = AnneeCourante() - 50;
    annee += debutFenetre / 100 * 100;
    if (annee < debutFenetre)
      annee += 100;
  }
  if (!DateValide(annee, parties[1], parties[0]))
    return false;
  jour = EncoderJour(annee, parties[1], parties[0]);
  return true;
}
} // namespace

Integer TMethodesCalendrier::NumeroSemaine(TDateTime date, TDateTime premiereDate, bool calendaire)
{
  if (calendaire)
    return SemaineIso(JourEntier(date));
  return PlancherDiv(JourEntier(date) - JourEntier(premiereDate), 7) + 1;
}

void TMethodesCalendrier::DateEnSemaineEtJour(TDateTime date, TDateTime premiereDate, Integer& semaine, Integer& jour)
{
  const Int64 ecart = JourEntier(date) - JourEntier(premiereDate);
  semaine = PlancherDiv(ecart, 7) + 1;
  jour = PlancherMod(ecart, 7);
}

TDateTime TMethodesCalendrier::Date(Cardinal numeroSemaine, Integer jourSemaine, TDateTime premiereDate)
{
  Int64 decalage = static_cast<Int64>(jourSemaine) - JourSemaine(JourEntier(premiereDate));
  if (decalage < 0)
    decalage += 7;
  // Signed arithmetic: week 0 is the week before the first date.
  return premiereDate + static_cast<Double>(7 * (static_cast<Int64>(numeroSemaine) - 1) + decalage);
}

String TMethodesCalendrier::NumeroSemaineEnChaine(Cardinal numeroSemaine, TDateTime premiereDate, bool calendaire)
{
  if (!calendaire)
    return IntToStr(numeroSemaine);
  const Int64 premierJour = JourEntier(premiereDate) + 7 * (static_cast<Int64>(numeroSemaine) - 1);
  return IntToStr(SemaineIso(JourEntier(static_cast<TDateTime>(premierJour))));
}

String TMethodesCalendrier::PlusXSemainesEnChaine(TDateTime date, Integer nombreSemaines)
{
  return DateCourte(JourEntier(date + 7.0 * nombreSemaines));
}

TDateTime TMethodesCalendrier::ChaineEnDate(StringView chaine)
{
  Int64 jour = 0;
  if (!LireDateCourte(chaine, jour))
    return -1;
  return static_cast<TDateTime>(jour);
}

TDateTime TMethodesCalendrier::LundiLePlusProche(TDateTime date)
{
  return PremierJourSemaineLePlusProche(2, date);
}

TDateTime TMethodesCalendrier::PremierJourSemaineLePlusProche(Cardinal premierJourSemaine, TDateTime date)
{
  const Int64 jour = JourEntier(date);
  const Int64 ecart = PlancherMod(static_cast<Int64>(premierJourSemaine) - JourSemaine(jour) + 10, 7) - 3;
  return static_cast<TDateTime>(jour + ecart);
}

TDateTime TMethodesCalendrier::DernierJourSemaineLePlusProche(Cardinal premierJourSemaine, TDateTime date)
{
  const Int64 jour = JourEntier(date);
  const Int64 ecart = PlancherMod(static_cast<Int64>(premierJourSemaine) - JourSemaine(jour) + 9, 7) - 3;
  return static_cast<TDateTime>(jour + ecart);
}

TDateTime TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(TDateTime date)
{
  const TypeDateCivile d = DecoderDate(date);
  Int64 jour = EncoderJour(d.Mois >= 8 ? d.Annee : d.Annee - 1, 9, 1);
  Integer pas = 0;
  while (JourSemaine(jour) != 2)
  {
    --jour;
    ++pas;
  }
  // From Thursday on, the first of September is nearer the Monday after.
  if (pas >= 3)
    jour += 7;
  return static_cast<TDateTime>(jour);
}

String TMethodesCalendrier::StrAnneeScolaire(TDateTime date)
{
  const Integer annee = DecoderDate(date).Annee;
  return IntToStr(annee) + u"-" + IntToStr(annee + 1);
}

TypeNombreJours TMethodesCalendrier::NombreJours(Word annee, TypeNombreMois mois)
{
  if (mois < 1 || mois > 12)
    LeverErreurEtendue();
  return JoursDuMois(annee, mois);
}

TypeNombreMois TMethodesCalendrier::NumeroDuMoisDeRang(TDateTime premiereDate, Cardinal rangMois)
{
  Int64 mois = DecoderDate(premiereDate).Mois + static_cast<Int64>(rangMois) - 1;
  if (mois > 12)
    mois -= 12;
  // Only ranks up to 24 months on name a calendar month.
  if (mois < 1 || mois > 12)
    LeverErreurEtendue();
  return static_cast<TypeNombreMois>(mois);
}

TDateTime TMethodesCalendrier::PremierJourDuMois(TDateTime premiereDate, Cardinal rangMois, bool chercherLundi)
{
  Integer annee = 0;
  Integer mois = 0;
  MoisDeRang(rangMois, premiereDate, annee, mois);
  Int64 jour = EncoderJour(annee, mois, 1);
  if (chercherLundi)
    jour -= (JourSemaine(jour) + 5) % 7;
  return static_cast<TDateTime>(jour);
}

void TMethodesCalendrier::AnalyserMois(Byte moisRelatif, TDateTime premiereDate, Word& annee, Word& mois,
                                       Word& premierJour, Word& dernierJour)
{
  Integer a = 0;
  Integer m = 0;
  MoisDeRang(moisRelatif, premiereDate, a, m);
  annee = static_cast<Word>(a);
  mois = static_cast<Word>(m);
  const Integer jourPremiereDate = DecoderDate(premiereDate).Jour;
  premierJour = static_cast<Word>(moisRelatif == 1 ? jourPremiereDate : 1);
  // The thirteenth month ends where the year began.
  dernierJour = static_cast<Word>(moisRelatif == 13 ? jourPremiereDate - 1 : JoursDuMois(a, m));
}

void TMethodesCalendrier::AnalyserMois(Byte moisRelatif, TDateTime premiereDate, Word& annee, Word& mois)
{
  Integer a = 0;
  Integer m = 0;
  MoisDeRang(moisRelatif, premiereDate, a, m);
  annee = static_cast<Word>(a);
  mois = static_cast<Word>(m);
}

TypeNombreMois TMethodesCalendrier::GetNumeroMoisAbsolu(Byte moisRelatif, TDateTime premiereDate)
{
  Integer annee = 0;
  Integer mois = 0;
  MoisDeRang(moisRelatif, premiereDate, annee, mois);
  return mois;
}

void TMethodesCalendrier::CalculerSemainesDuMoisNumero(TypeNombreMois mois, TDateTime premiereDate, Integer& debut,
                                                       Integer& fin, bool corrigerHorsAnnee)
{
  Integer annee = 0;
  Integer moisCalendaire = 0;
  MoisDeRang(mois, premiereDate, annee, moisCalendaire);
  const Int64 premier = EncoderJour(annee, moisCalendaire, 1);
  const Int64 dernier = premier + JoursDuMois(annee, moisCalendaire) - 1;
  const Int64 jourPremiereDate = JourEntier(premiereDate);
  // Truncating division: the days just before the first date count in week 1.
  debut = static_cast<Integer>((premier - jourPremiereDate) / 7 + 1);
  if (debut < 1)
    debut = 1;
  fin = static_cast<Integer>((dernier - jourPremiereDate) / 7 + 1);
  if (corrigerHorsAnnee && fin > static_cast<Integer>(NombreSemainesAnnee))
    fin = NombreSemainesAnnee;
}

void TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(Cardinal numeroSemaine, TDateTime premiereDate,
                                                                    Integer& debut, Integer& fin, TypeNombreMois& mois,
                                                                    TypeNombreMois& numeroMois)
{
  const Int64 jourPremiereDate = JourEntier(premiereDate);
  const Int64 premierJour = jourPremiereDate + 7 * (static_cast<Int64>(numeroSemaine) - 1);
  const TypeDateCivile d = DecoderJour(premierJour);
  const TypeDateCivile e = DecoderJour(premierJour + 6);
  // The week belongs to the month holding four or more of its days.
  const bool memeMois = d.Mois == e.Mois && d.Annee == e.Annee;
  const TypeDateCivile& retenu = memeMois || e.Jour < 4 ? d : e;
  const TypeDateCivile p = DecoderJour(jourPremiereDate);
  const Int64 rang = (static_cast<Int64>(retenu.Annee) - p.Annee) * 12 + retenu.Mois - p.Mois + 1;
  if (rang < 1 || rang > 13)
    LeverErreurEtendue();
  mois = retenu.Mois;
  numeroMois = static_cast<TypeNombreMois>(rang);

  CalculerSemainesDuMoisNumero(numeroMois, premiereDate, debut, fin, false);
  const Int64 premierDuMois = EncoderJour(retenu.Annee, retenu.Mois, 1);
  const Integer jourPremier = JourSemaine(premierDuMois);
  // A month starting Friday to Sunday leaves its first week to the month
  // before; one ending Monday to Wednesday leaves its last to the month after.
  if (numeroMois > 1 && (jourPremier == 6 || jourPremier == 7 || jourPremier == 1))
    ++debut;
  const Integer jourDernier = JourSemaine(premierDuMois + JoursDuMois(retenu.Annee, retenu.Mois) - 1);
  if (numeroMois <= 12 && jourDernier >= 2 && jourDernier <= 4)
    --fin;
  if (fin > static_cast<Integer>(NombreSemainesAnnee))
    fin = NombreSemainesAnnee;
}

String TMethodesCalendrier::StrNumeroMoisEnFrancais(TypeNombreMois numeroDuMois, bool avecMoisLong,
                                                    bool premiereLettreMajuscule)
{
  String nom = NomMoisLocal(numeroDuMois, avecMoisLong);
  if (premiereLettreMajuscule && !nom.empty())
    nom[0] = AnsiUpperCase(nom)[0];
  return nom;
}

void TMethodesCalendrier::ConvertirLeMoisEnFrancais(String& chaineDate, bool avecMoisLong, bool premiereLettreMajuscule)
{
  const std::size_t espace = chaineDate.find(u' ');
  // Without a space there is no month to read: the text's own first
  // characters are not one.
  const StringView apres = espace == String::npos ? StringView() : StringView(chaineDate).substr(espace + 1, 2);
  const Integer mois = StrToInt(apres);
  const String nom = StrNumeroMoisEnFrancais(mois, avecMoisLong, premiereLettreMajuscule);
  chaineDate.replace(espace + 1, apres.size(), nom);
}

String TMethodesCalendrier::JourDelphiToStr(Cardinal jourDelphi, bool nomLong)
{
  if (jourDelphi > 7)
    LeverErreurEtendue();
  return NomJourLocal(static_cast<Integer>(jourDelphi), nomLong);
}

void TypeTableauFixeDeDomaineJour::Vider()
{
  FValeurs.fill(TypeDomaineJours());
}

TypeDomaineJours TypeTableauFixeDeDomaineJour::GetValeur(Integer indice) const
{
  if (indice < 0 || indice > 11)
    return TypeDomaineJours();
  return FValeurs[static_cast<std::size_t>(indice)];
}

void TypeTableauFixeDeDomaineJour::SetValeur(Integer indice, const TypeDomaineJours& valeur)
{
  if (indice >= 0 && indice <= 11)
    FValeurs[static_cast<std::size_t>(indice)] = valeur;
}

bool TypeTableauFixeDeDomaineJour::GetJourDuMois(Word mois, Word jour) const
{
  return mois >= 1 && mois <= 12 && jour <= 31 && FValeurs[mois - 1u].Contient(jour);
}

void TypeTableauFixeDeDomaineJour::AjouterJour(Word mois, Word jour)
{
  if (mois >= 1 && mois <= 12 && jour <= 31)
    FValeurs[mois - 1u].Inclure(jour);
}

void TypeTableauFixeDeDomaineJour::EnleverJour(Word mois, Word jour)
{
  if (mois >= 1 && mois <= 12 && jour <= 31)
    FValeurs[mois - 1u].Exclure(jour);
}

void TypeTableauFixeDeDomaineJour::Assign(const TypeTableauFixeDeDomaineJour& tableau)
{
  FValeurs = tableau.FValeurs;
}
