#include "datamodel/parameters/ParametresAnnee.h"

#include "datamodel/parameters/ParametresSelonPays.h"
#include "datamodel/parameters/VacancesScolaires.h"
#include "foundation/runtime/DateHeure.h"
#include "foundation/runtime/Format.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/ListeIntervallesDates.h"
#include "foundation/time/MethodesDomaine.h"

#include <algorithm>
#include <cmath>

namespace {
void VerifierFrequence(TypeFrequencePlace AFrequence)
{
  if (AFrequence > QZ2)
    throw ERangeError(Format(RS_FrequenceIncorrecte_D, {Integer(AFrequence)}));
}

void VerifierPeriode(TypePeriodeNotationOfficielle APeriode)
{
  if (APeriode > PeriodeContinue)
    throw ERangeError(Format(RS_PeriodeNotationIncorrecte_D, {Integer(APeriode)}));
}

Word Annee(TDateTime ADate)
{
  Word a, m, j, h, mi, s, ms;
  DecodeDateTime(ADate, a, m, j, h, mi, s, ms);
  return a;
}

// The program's short date: dd/mm/yyyy.
String DateCourte(TDateTime ADate)
{
  Word a, m, j, h, mi, s, ms;
  DecodeDateTime(ADate, a, m, j, h, mi, s, ms);
  return Format(u"%.2d/%.2d/%.4d", {Integer(j), Integer(m), Integer(a)});
}

Intf<ICustomParametre> Card(Cardinal v, const String& n)
{
  return TParametresBase::CreerParametreCardinal(v, n);
}
} // namespace

// --- Fortnights ---

Integer FrequenceDeSemaine(const TypeDomainesFrequences& ADomaines, Cardinal ASemaine)
{
  if (ASemaine > 55)
    return 0;
  if (ADomaines[QZ1].Contient(ASemaine))
    return 1;
  if (ADomaines[QZ2].Contient(ASemaine))
    return 2;
  return 0;
}

Integer AutreQuinzaine(Integer AFrequence)
{
  return AFrequence == 1 ? 2 : 1;
}

void DomainesFrequencesParDefaut(const TypeDomaine& ASemainesExclues, TypeDomainesFrequences& ADomaines)
{
  ADomaines[H] = DomaineComplet - ASemainesExclues;
  ADomaines[QZ1].Vider();
  ADomaines[QZ2].Vider();
  Boolean premiere = true;
  for (Cardinal semaine = 1; semaine <= 52; ++semaine)
    if (ADomaines[H].Contient(semaine))
    {
      ADomaines[premiere ? QZ1 : QZ2].AjouterSemaine(semaine);
      premiere = !premiere;
    }
}

void AffecterQuinzaineSemaine(TypeDomainesFrequences& ADomaines, Cardinal ASemaine, Integer AQuinzaine,
                              const TypeDomaine& AMasque, Boolean AReequilibrer)
{
  if (AMasque.Contient(ASemaine))
    return;
  const TypeFrequencePlace quinzaine = AQuinzaine == 2 ? QZ2 : QZ1;
  ADomaines[quinzaine].AjouterSemaine(ASemaine);
  ADomaines[quinzaine == QZ1 ? QZ2 : QZ1].EnleverSemaine(ASemaine);
  ADomaines[H].AjouterSemaine(ASemaine);
  if (AReequilibrer)
    ReequilibrerQuinzaines(ADomaines, ASemaine, 52, AMasque);
}

void ReequilibrerQuinzaines(TypeDomainesFrequences& ADomaines, Cardinal ASemaine, Cardinal ASemaineFin,
                            const TypeDomaine& AMasque)
{
  Integer quinzaine = 0;
  for (Cardinal semaine = ASemaine; semaine >= 1 && quinzaine == 0; --semaine)
    quinzaine = FrequenceDeSemaine(ADomaines, semaine);
  for (Cardinal semaine = ASemaine + 1; semaine <= ASemaineFin && semaine <= 52; ++semaine)
    if (!AMasque.Contient(semaine))
    {
      quinzaine = AutreQuinzaine(quinzaine);
      AffecterQuinzaineSemaine(ADomaines, semaine, quinzaine, AMasque, false);
    }
}

void InverserQuinzaineSemaine(TypeDomainesFrequences& ADomaines, Cardinal ASemaine, Boolean AReequilibrer,
                              const TypeDomaine& AMasque)
{
  const Integer actuelle = FrequenceDeSemaine(ADomaines, ASemaine);
  AffecterQuinzaineSemaine(ADomaines, ASemaine, actuelle == 0 ? 1 : AutreQuinzaine(actuelle), AMasque, AReequilibrer);
}

// --- The block ---

TParametresAnnee::TParametresAnnee(TParametresGrille* AGrille) : FGrille(AGrille)
{
}

const TDescriptionParametres<TParametresAnnee>& TParametresAnnee::Description()
{
  static const TDescriptionParametres<TParametresAnnee> d{
    Valeur(iNombreSemaines, &TParametresAnnee::FNombreSemaines, 36),
    Valeur(iFrequencesActives, &TParametresAnnee::FFrequencesActives, true, u"AC"),
    Valeur<CodecDateTime>(iDateNotationDebut, &TParametresAnnee::FDateNotationDebut, 0),
    Valeur<CodecDateTime>(iDateNotationFin, &TParametresAnnee::FDateNotationFin, 0),
    Valeur(iAnneeScolaire, &TParametresAnnee::FAnneeScolaire, String())};
  return d;
}

void TParametresAnnee::InitialiserParDefaut()
{
  InitialiserParDefaut(CheminFichierVacances());
}

void TParametresAnnee::InitialiserParDefaut(const String& ACheminVacances)
{
  InitialiserValeursDecrites();
  Boolean trouvees;
  DatesAnneeScolaireParDefaut(FPremiereDate, FDerniereDate, trouvees, ACheminVacances);
  if (!trouvees)
  {
    // Moved forward to the grid's first day of the week.
    const Integer decalage = (7 - FGrille->JourGrilleDeDate(FPremiereDate)) % 7;
    FPremiereDate += decalage;
    FDerniereDate += decalage;
  }
  RecalculerSemaines();
  FNombreSemaines = static_cast<Cardinal>(ParametresPays().NombreSemainesParDefaut);
  DomainesFrequencesParDefaut(DomaineComplet - FDomaineAnnee, FDomainesFrequences);
  FCouleursFrequences = {0, CouleurQZ1, CouleurQZ2};
  FFrequencesActives = true;
  InitialiserFinsPeriodesNotation();
  FDateNotationDebut = FPremiereDate;
  FDateNotationFin = FDerniereDate;
  FAnneeScolaire = TMethodesCalendrier::StrAnneeScolaire(FPremiereDate);
}

Boolean TParametresAnnee::MemesValeurs(const TParametresAnnee& AAutre) const
{
  return ValeursDecritesEgales(AAutre) && FDomainesFrequences == AAutre.FDomainesFrequences &&
         FCouleursFrequences == AAutre.FCouleursFrequences && FPremiereDate == AAutre.FPremiereDate &&
         FDerniereDate == AAutre.FDerniereDate && FDatesFinPeriodesNotation == AAutre.FDatesFinPeriodesNotation;
}

void TParametresAnnee::RecalculerSemaines()
{
  FDebutPremiereSemaine = FGrille->DebutSemaineGrille(FPremiereDate);
  FFinDerniereSemaine = FGrille->FinSemaineGrille(FDerniereDate);
  if (FFinDerniereSemaine - FDebutPremiereSemaine >= 364)
  {
    FFinDerniereSemaine = FDebutPremiereSemaine + 363;
    FDerniereDate = FFinDerniereSemaine;
  }
  const Integer n = TMethodesCalendrier::NumeroSemaine(FFinDerniereSemaine, FDebutPremiereSemaine, false);
  FDomaineAnnee.Vider();
  if (n > 51)
    FDomaineAnnee = DomaineComplet;
  else if (n >= 1)
    FDomaineAnnee.AjouterIntervalle(1, static_cast<Cardinal>(n));
}

void TParametresAnnee::InitialiserFinsPeriodesNotation()
{
  const Integer d = static_cast<Integer>(std::floor(FDerniereDate - FPremiereDate));
  FDatesFinPeriodesNotation[PremierTrimestre] = FPremiereDate + d / 4;
  FDatesFinPeriodesNotation[SecondTrimestre] = FPremiereDate + 2 * (d / 4);
  FDatesFinPeriodesNotation[PremierSemestre] = FPremiereDate + d / 2;
  FDatesFinPeriodesNotation[TroisiemeTrimestre] = FDerniereDate;
  FDatesFinPeriodesNotation[SecondSemestre] = FDerniereDate;
  FDatesFinPeriodesNotation[PeriodeContinue] = FDerniereDate;
}

void TParametresAnnee::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& P)
{
  if (AppliquerValeurDecrite(AIndice, P))
    return;
  switch (AIndice)
  {
  case iDates:
    ModifierPremiereEtDerniereDate(P.GetDateTime(u"PP"), P.GetDateTime(u"PD"), P.GetBoolean(u"PF"));
    break;
  case iDomainesFrequences:
    ModifierDomainesFrequences(static_cast<TypeFrequencePlace>(P.GetCardinal(u"FP")), P.GetDomaine(u"DM"));
    break;
  case iCouleursFrequences:
    ModifierCouleursFrequences(static_cast<TypeFrequencePlace>(P.GetCardinal(u"NF")), P.GetInteger(u"CO"));
    break;
  case iDatesFinPeriodesNotation:
    ModifierDateFinPeriodeNotationOfficielle(static_cast<TypePeriodeNotationOfficielle>(P.GetCardinal(u"PER")),
                                             P.GetDateTime(u"DATE"));
    break;
  default:
    break;
  }
}

void TParametresAnnee::ModifierPremiereEtDerniereDate(TDateTime APremiere, TDateTime ADerniere, Boolean AForcer)
{
  if (std::isnan(APremiere) || std::isnan(ADerniere) || ADerniere < APremiere)
    throw ERangeError(RS_DatesAnneeIncorrectes);
  if (!AForcer && APremiere == FPremiereDate && ADerniere == FDerniereDate)
    return;
  const TDateTime anciennePremiere = FPremiereDate;
  const TDateTime ancienneDerniere = FDerniereDate;
  Changer(
    iDates,
    [&] {
      FPremiereDate = APremiere;
      FDerniereDate = ADerniere;
      RecalculerSemaines();
    },
    [&] {
      FPremiereDate = anciennePremiere;
      FDerniereDate = ancienneDerniere;
      RecalculerSemaines();
    },
    [&] {
      return TypeListeParametres{CreerParametreDateTime(APremiere, u"PP"), CreerParametreDateTime(ADerniere, u"PD"),
                                 CreerParametreBooleen(AForcer, u"PF")};
    });
}

void TParametresAnnee::ModifierNombreSemaines(Cardinal AValeur)
{
  ModifierValeur(iNombreSemaines, &TParametresAnnee::FNombreSemaines, AValeur);
}

void TParametresAnnee::ModifierDomainesFrequences(TypeFrequencePlace AFreqPlace, const TypeDomaine& AValeur)
{
  VerifierFrequence(AFreqPlace);
  TypeDomaine& domaine = FDomainesFrequences[AFreqPlace];
  if (domaine == AValeur)
    return;
  ChangerGroupe(*this, iDomainesFrequences, domaine, AValeur, [&] {
    return TypeListeParametres{Card(AFreqPlace, u"FP"), CreerParametreDomaine(AValeur, u"DM")};
  });
}

void TParametresAnnee::ModifierCouleursFrequences(TypeFrequencePlace AFreqPlace, Integer AValeur)
{
  VerifierFrequence(AFreqPlace);
  Integer& couleur = FCouleursFrequences[AFreqPlace];
  if (couleur == AValeur)
    return;
  ChangerGroupe(*this, iCouleursFrequences, couleur, AValeur, [&] {
    return TypeListeParametres{Card(AFreqPlace, u"NF"), CreerParametreInteger(AValeur, u"CO")};
  });
}

void TParametresAnnee::ModifierFrequencesActives(Boolean AValeur)
{
  ModifierValeur(iFrequencesActives, &TParametresAnnee::FFrequencesActives, AValeur);
}

void TParametresAnnee::ModifierDateNotationDebut(TDateTime ADate)
{
  ModifierValeur(iDateNotationDebut, &TParametresAnnee::FDateNotationDebut, ADate);
}

void TParametresAnnee::ModifierDateNotationFin(TDateTime ADate)
{
  ModifierValeur(iDateNotationFin, &TParametresAnnee::FDateNotationFin, ADate);
}

void TParametresAnnee::ModifierAnneeScolaire(const String& AValeur)
{
  ModifierValeur(iAnneeScolaire, &TParametresAnnee::FAnneeScolaire, AValeur);
}

void TParametresAnnee::ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode, TDateTime ADate)
{
  VerifierPeriode(APeriode);
  TDateTime& date = FDatesFinPeriodesNotation[APeriode];
  if (date == ADate)
    return;
  ChangerGroupe(*this, iDatesFinPeriodesNotation, date, ADate, [&] {
    return TypeListeParametres{Card(APeriode, u"PER"), CreerParametreDateTime(ADate, u"DATE")};
  });
}

void TParametresAnnee::SetFrequences(const TypeDomainesFrequences& ADomaines, const TypeCouleursFrequences& ACouleurs,
                                     Boolean AActives)
{
  FDomainesFrequences = ADomaines;
  FCouleursFrequences = ACouleurs;
  FFrequencesActives = AActives;
}

// --- Queries ---

TDateTime TParametresAnnee::GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle APeriode) const
{
  VerifierPeriode(APeriode);
  return FDatesFinPeriodesNotation[APeriode];
}

TDateTime TParametresAnnee::DateDebutSemaine(Cardinal ASemaine) const
{
  return ASemaine == 0 ? 0 : FDebutPremiereSemaine + 7.0 * (ASemaine - 1);
}

Integer TParametresAnnee::NumeroSemaineDeDate(TDateTime ADate, Boolean& ADansAnnee) const
{
  ADansAnnee = false;
  if (ADate < FDebutPremiereSemaine)
    return 0;
  if (std::floor(ADate) > FFinDerniereSemaine)
    return TMethodesCalendrier::NumeroSemaine(FFinDerniereSemaine, FDebutPremiereSemaine, false);
  ADansAnnee = EstDansAnnee(ADate);
  return TMethodesCalendrier::NumeroSemaine(ADate, FDebutPremiereSemaine, false);
}

Integer TParametresAnnee::NumeroSemaineCourante() const
{
  Boolean dansAnnee;
  return NumeroSemaineDeDate(BornerDateAnnee(std::floor(Now())), dansAnnee);
}

Integer TParametresAnnee::AnneeDePremiereDate() const
{
  return Annee(FPremiereDate);
}

Boolean TParametresAnnee::EstAvantPremiereDate(Boolean AStrict, TDateTime ADate) const
{
  if (ADate == 0)
    return false;
  return AStrict ? ADate < FPremiereDate : ADate <= FPremiereDate;
}

Boolean TParametresAnnee::EstDansAnnee(TDateTime ADate) const
{
  return FPremiereDate <= ADate && ADate <= FDerniereDate;
}

TDateTime TParametresAnnee::BornerDateAnnee(TDateTime ADate) const
{
  if (ADate == 0)
    ADate = Now();
  return std::clamp(ADate, FPremiereDate, std::max(FPremiereDate, FDerniereDate));
}

void TParametresAnnee::StrDatesSemaine(Cardinal ASemaine, String& ADebut, String& AFin) const
{
  ADebut.clear();
  AFin.clear();
  if (ASemaine == 0)
    return;
  const TDateTime debutSemaine = DateDebutSemaine(ASemaine);
  ADebut = DateCourte(std::max(FPremiereDate, debutSemaine));
  AFin = DateCourte(std::min(FDerniereDate, debutSemaine + std::max(FGrille->DernierJourOuvre(), 0)));
}

void TParametresAnnee::StrSemaineAvecDates(Cardinal ASemaine, const String& ANumeroAffiche, String& AResultat,
                                           const String& APrefixe) const
{
  String debut, fin;
  StrDatesSemaine(ASemaine, debut, fin);
  AResultat = APrefixe + Format(u"%s (%s - %s)", {ANumeroAffiche, debut, fin});
}

void TParametresAnnee::LibelleAnneeScolaire(const String& APrefixe, String& AResultat) const
{
  const Word premiere = Annee(FPremiereDate);
  const Word derniere = Annee(FDerniereDate);
  AResultat = IntToStr(Integer(premiere));
  if (derniere != premiere)
    AResultat += u"-" + IntToStr(Integer(derniere));
  if (!APrefixe.empty())
    AResultat = APrefixe + u" " + AResultat;
}

void TParametresAnnee::BornesDatesDeDomaine(const TypeDomaine& ADomaine, TDateTime& ADebut, TDateTime& AFin) const
{
  if (ADomaine.EstVide())
  {
    ADebut = FDerniereDate;
    AFin = FDerniereDate;
    return;
  }
  ADebut = std::max(FPremiereDate, DateDebutSemaine(ADomaine.PremiereSemaine()));
  AFin = std::min(FDerniereDate, DateDebutSemaine(ADomaine.DerniereSemaine() + 1) - 1);
}

TIntervalDatetimeDynArray TParametresAnnee::IntervallesDeDomaine(const TypeDomaine& ADomaine) const
{
  TIntervalDatetimeDynArray intervalles;
  for (const TypeDomaine& suite : DecouperEnIntervalles(ADomaine))
  {
    TypeIntervalDateTime intervalle;
    BornesDatesDeDomaine(suite, intervalle.DateDebut, intervalle.DateFin);
    intervalles.push_back(intervalle);
  }
  return NormaliserIntervalles(intervalles);
}

void TParametresAnnee::DomaineDeDates(TypeDomaine& ADomaine, TDateTime ADebut, TDateTime AFin) const
{
  ADomaine = TMethodesDomaine::CreerDepuisDates(ADebut, AFin, FDebutPremiereSemaine);
}

void TParametresAnnee::DomaineDeIntervalle(const TypeIntervalDateTime& AIntervalle, TypeDomaine& ADomaine) const
{
  DomaineDeDates(ADomaine, AIntervalle.DateDebut, AIntervalle.DateFin);
}

void TParametresAnnee::DomaineDeIntervalles(const TIntervalDatetimeDynArray& AIntervalles, TypeDomaine& ADomaine) const
{
  ADomaine.Vider();
  for (const TypeIntervalDateTime& intervalle : AIntervalles)
  {
    TypeDomaine domaine;
    DomaineDeIntervalle(intervalle, domaine);
    ADomaine = ADomaine + domaine;
  }
}

TypeDomaine TParametresAnnee::DomaineDeGenrePeriode(TypeGenrePeriode AGenrePeriode) const
{
  return FDomainesFrequences[GenrePeriodeEnFrequencePlace(AGenrePeriode)];
}

Integer TParametresAnnee::FrequenceDeSemaine(Cardinal ASemaine) const
{
  return ::FrequenceDeSemaine(FDomainesFrequences, ASemaine);
}
