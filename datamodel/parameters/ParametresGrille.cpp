#include "datamodel/parameters/ParametresGrille.h"

#include "datamodel/parameters/ParametresSelonPays.h"
#include "foundation/containers/Arithmetique.h"
#include "foundation/runtime/DateHeure.h"
#include "foundation/runtime/Format.h"
#include "foundation/time/Calendrier.h"

#include <algorithm>
#include <cmath>

void VerifierJourGrille(Integer AJour)
{
  if (AJour < 0 || AJour >= NombreJoursSemaine)
    throw ERangeError(Format(RS_JourGrilleIncorrect_D, {AJour}));
}

void VerifierSemaine(Cardinal ASemaine)
{
  if (ASemaine < 1 || ASemaine > NombreSemainesRemplissage)
    throw ERangeError(Format(RS_SemaineIncorrecte_D, {ASemaine}));
}

namespace {
void VerifierService(Integer AService)
{
  static_cast<void>(TypeDemiPension().GetService(AService));
}

void VerifierNumeroJour(Cardinal AJour)
{
  if (AJour < 1 || AJour > 7)
    throw ERangeError(Format(RS_NumeroJourIncorrect_D, {AJour}));
}

TDateTime Jour(TDateTime ADate)
{
  return std::floor(ADate);
}
} // namespace

TParametresGrille::TParametresGrille() = default;

const TDescriptionParametres<TParametresGrille>& TParametresGrille::Description()
{
  static const TDescriptionParametres<TParametresGrille> d{
    Valeur(iPlacesParSequence, &TParametresGrille::FPlacesParSequence, 2, u"", &TParametresGrille::RecalculerGrille),
    Valeur(iSequencesParJour, &TParametresGrille::FSequencesParJour, 10, u"", &TParametresGrille::RecalculerGrille),
    Valeur(iDureeSequence, &TParametresGrille::FDureeSequence, TypeDuree(1.0 / 24), u"",
           &TParametresGrille::RecalculerGrille),
    Valeur(iPremierJourSemaine, &TParametresGrille::FPremierJourSemaine, 2),
    Valeur(iAvecHeuresPleinesApresMidi, &TParametresGrille::FAvecHeuresPleinesApresMidi, false),
    Valeur(iGrilleImposeeparORVO, &TParametresGrille::FGrilleImposeeparORVO, false),
    Valeur(iPlaceDemiJourneeAbsence, &TParametresGrille::FPlaceDemiJourneeAbsence, 0)};
  return d;
}

void TParametresGrille::InitialiserParDefaut()
{
  InitialiserValeursDecrites();
  TypeDefautsGrille defauts;
  DefautsGrille(defauts);
  AppliquerParametresDefaut(defauts);
}

void TParametresGrille::AppliquerParametresDefaut(const TypeDefautsGrille& ADefauts)
{
  FSequencesParJour = ADefauts.SequencesParJour;
  FPlacesParSequence = ADefauts.PlacesParSequence;
  FDureeSequence = ADefauts.DureeSequence;
  FPremierJourSemaine = ADefauts.PremierJourSemaine;
  FJoursOuvres = ADefauts.JoursOuvres;
  RecalculerGrille();
  for (Integer d = 0; d < NombreJoursSemaine; ++d)
    FJoursConcernesDemiPension[static_cast<std::size_t>(d)] = static_cast<Cardinal>(d + 1) <= FJoursParSemaine;
  FJourneeContinue = false;
  InitialiserDemiPension(true);
  FPlaceDemiJourneeAbsence = FDemiPension.FFinDemiPension;
  FInterClasse = TypeInterClasse{};
  FJoursLibres = ParametresPays().JoursLibresDef;
  FAvecHeuresPleinesApresMidi = false;
  FGrilleImposeeparORVO = false;
}

Boolean TParametresGrille::MemesValeurs(const TParametresGrille& AAutre) const
{
  return ValeursDecritesEgales(AAutre) && FJoursOuvres == AAutre.FJoursOuvres && FDemiPension == AAutre.FDemiPension &&
         FJourneeContinue == AAutre.FJourneeContinue &&
         FJoursConcernesDemiPension == AAutre.FJoursConcernesDemiPension && FInterClasse == AAutre.FInterClasse &&
         FJoursLibres == AAutre.FJoursLibres;
}

void TParametresGrille::RecalculerGrille()
{
  FJoursParSemaine = static_cast<Cardinal>(std::count(FJoursOuvres.begin(), FJoursOuvres.end(), true));
  FJoursParSemaineMoins1 = FJoursParSemaine > 0 ? FJoursParSemaine - 1 : 0;
  // A grid without places has no sizes at all, rather than those of the
  // grid it was before.
  const Boolean vide = FSequencesParJour == 0 || FPlacesParSequence == 0 || FJoursParSemaine == 0;
  FPlacesParJour = FSequencesParJour * FPlacesParSequence;
  FPlacesParJourMoins1 = FPlacesParJour > 0 ? FPlacesParJour - 1 : 0;
  FDureePlace = FPlacesParSequence > 0 ? FDureeSequence / static_cast<Double>(FPlacesParSequence) : TypeDuree(0);
  FPlacesParSemaine = vide ? 0 : FJoursParSemaine * FPlacesParJour;
  FPlacesParSemaineMoins1 = FPlacesParSemaine > 0 ? FPlacesParSemaine - 1 : 0;
  FBitsetsParSemaineMoins1 = FPlacesParSemaine / 32;
  FBitsetsParSemaine = FBitsetsParSemaineMoins1 + 1;
  FDureeSequenceEnMinutes = DureeEnEntier(FDureeSequence, 1440);
  FDureePlaceEnMinutes = DureeEnEntier(FDureePlace, 1440);
  FPlacesParSemaineDeSeptJours = FPlacesParJour * NombreJoursSemaine;
}

void TParametresGrille::InitialiserDemiPension(Boolean AAutoriserJourneeContinue)
{
  TypeDemiPension& dp = FDemiPension;
  if (FJourneeContinue)
  {
    dp.FDebutDemiPension = FPlacesParJour;
    dp.FFinDemiPension = FPlacesParJour;
  }
  else
  {
    // The lunch break starts four hours into the day, when that is inside it.
    Double debut = std::numeric_limits<Double>::infinity();
    if (FDureePlace > 0.0)
      debut = std::ceil(TypeDuree(4.0 / 24) / FDureePlace - 1e-9);
    if (!(debut < FPlacesParJour))
    {
      if (AAutoriserJourneeContinue)
      {
        FJourneeContinue = true;
        InitialiserDemiPension(false);
        return;
      }
      dp.FDebutDemiPension = FPlacesParJour >= FPlacesParSequence ? FPlacesParJour - FPlacesParSequence : 0;
    }
    else
      dp.FDebutDemiPension = static_cast<Cardinal>(debut);
    dp.FFinDemiPension = dp.FDebutDemiPension + FPlacesParSequence;
  }
  dp.FActivation = false;
  dp.FActivationRepartition = false;
  for (TypeServiceDemiPension& service : dp.FServices)
  {
    service = TypeServiceDemiPension{};
    service.FDebutService = dp.FDebutDemiPension;
    service.FFinService = dp.FDebutDemiPension + 1;
  }
}

TypeServiceDemiPension& TParametresGrille::Service(Integer AService)
{
  VerifierService(AService);
  return FDemiPension.FServices[static_cast<std::size_t>(AService)];
}

void TParametresGrille::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& P)
{
  if (AppliquerValeurDecrite(AIndice, P))
    return;
  switch (AIndice)
  {
  case iRemplissageCellule:
    ModifierDemiPensionServiceRemplissageCellule(P.GetInteger(u"NS"), P.GetCardinal(u"SE"), P.GetInteger(u"JO"),
                                                 P.GetCardinal(u"VA"));
    break;
  case iServiceActif:
    ModifierDemiPensionServiceActif(P.GetInteger(u"NS"), P.GetBoolean(u"SA"));
    break;
  case iServicesInactifsDepuis:
    MettreDemiPensionServicesInactifFrom(P.GetInteger(u"NF"));
    break;
  case iEffectifService:
    ModifierDemiPensionServiceEffectif(P.GetInteger(u"NS"), P.GetCardinal(u"EF"));
    break;
  case iDebutFinService:
    ModifierDemiPensionServiceDebutFin(P.GetInteger(u"NS"), P.GetCardinal(u"DE"), P.GetCardinal(u"FI"));
    break;
  case iDebutFinDemiPension:
    ModifierDemiPensionDebutFin(P.GetCardinal(u"DB"), P.GetCardinal(u"FN"));
    break;
  case iActivations:
    ModifierDemiPensionActivations(P.GetBoolean(u"AC"), P.GetBoolean(u"AR"));
    break;
  case iJourneeContinue:
    ModifierJourneeContinue(P.GetBoolean(u""));
    break;
  case iJoursConcernesDemiPension:
    ModifierJoursConcernesDemiPension(P.GetInteger(u"JO"), P.GetBoolean(u"VA"));
    break;
  case iInterClasseActive:
    ModifierInterClasseActive(static_cast<TypeInterClasseDemiJournee>(P.GetInteger(u"IN")), P.GetBoolean(u"AC"));
    break;
  case iInterClassePlace:
    ModifierInterClassePlace(static_cast<TypeInterClasseDemiJournee>(P.GetInteger(u"IN")),
                             static_cast<Byte>(P.GetInteger(u"PL")));
    break;
  case iJoursLibres:
    ModifierJoursLibres(static_cast<TypeDemiJournee>(P.GetInteger(u"ND")), P.GetInteger(u"NJ"), P.GetBoolean(u"VA"));
    break;
  case iJoursOuvres:
  {
    TypeTableauJours jours = FJoursOuvres;
    for (Integer d = 0; d < NombreJoursSemaine; ++d)
      P.TryGetBoolean(Format(u"JO%d", {d}), jours[static_cast<std::size_t>(d)]);
    ModifierJoursOuvres(jours);
    break;
  }
  default:
    break;
  }
}

// --- Single values ---

void TParametresGrille::ModifierPlacesParSequence(Cardinal AValeur)
{
  ModifierValeur(iPlacesParSequence, &TParametresGrille::FPlacesParSequence, AValeur);
}

void TParametresGrille::ModifierSequencesParJour(Cardinal AValeur)
{
  ModifierValeur(iSequencesParJour, &TParametresGrille::FSequencesParJour, AValeur);
}

void TParametresGrille::ModifierDureeSequence(const TypeDuree& AValeur)
{
  if (AValeur.EstNAN() || AValeur.EstInfinie() || AValeur < 0.0)
    throw ERangeError(RS_DureeSequenceIncorrecte);
  ModifierValeur(iDureeSequence, &TParametresGrille::FDureeSequence, AValeur);
}

void TParametresGrille::ModifierPremierJourSemaine(Cardinal AValeur)
{
  VerifierNumeroJour(AValeur);
  ModifierValeur(iPremierJourSemaine, &TParametresGrille::FPremierJourSemaine, AValeur);
}

void TParametresGrille::ModifierAvecHeuresPleinesApresMidi(Boolean AValeur)
{
  ModifierValeur(iAvecHeuresPleinesApresMidi, &TParametresGrille::FAvecHeuresPleinesApresMidi, AValeur);
}

void TParametresGrille::ModifierGrilleImposeeparORVO(Boolean AValeur)
{
  ModifierValeur(iGrilleImposeeparORVO, &TParametresGrille::FGrilleImposeeparORVO, AValeur);
}

void TParametresGrille::ModifierPlaceDemiJourneeAbsence(Cardinal AValeur)
{
  ModifierValeur(iPlaceDemiJourneeAbsence, &TParametresGrille::FPlaceDemiJourneeAbsence, AValeur);
}

// --- Groups ---

void TParametresGrille::ModifierJoursOuvres(const TypeTableauJours& AJours)
{
  TypeListeParametres changes;
  for (Integer d = 0; d < NombreJoursSemaine; ++d)
    if (AJours[static_cast<std::size_t>(d)] != FJoursOuvres[static_cast<std::size_t>(d)])
      changes.push_back(DetailCodecs::Booleen(AJours[static_cast<std::size_t>(d)], Format(u"JO%d", {d})));
  if (!changes.empty())
    ChangerGroupe(*this, iJoursOuvres, FJoursOuvres, AJours, [&] { return changes; });
  RecalculerGrille();
}

void TParametresGrille::ModifierDemiPensionServiceRemplissage(Integer AService, const TypeRemplissage& AValeur)
{
  TypeServiceDemiPension& service = Service(AService);
  if (service.FRemplissage == AValeur)
    return;
  PreparerModification();
  if (EnregistrementInhibe())
  {
    service.FRemplissage = AValeur;
    return;
  }
  for (Cardinal semaine = 1; semaine <= NombreSemainesRemplissage; ++semaine)
    for (Integer jour = 0; jour < NombreJoursSemaine; ++jour)
    {
      const std::size_t position = (semaine - 1) * NombreJoursSemaine + static_cast<std::size_t>(jour);
      Cardinal& cellule = service.FRemplissage[position];
      if (cellule == AValeur[position])
        continue;
      const Cardinal ancienne = cellule;
      cellule = AValeur[position];
      try
      {
        EnregistrerModification(iRemplissageCellule,
                                {DetailCodecs::Entier(AService, u"NS"), DetailCodecs::Naturel(semaine, u"SE"),
                                 DetailCodecs::Entier(jour, u"JO"), DetailCodecs::Naturel(cellule, u"VA")});
      }
      catch (...)
      {
        cellule = ancienne;
        throw;
      }
    }
}

void TParametresGrille::ModifierDemiPensionServiceRemplissageCellule(Integer AService, Cardinal ASemaine, Integer AJour,
                                                                     Cardinal AValeur)
{
  TypeServiceDemiPension& service = Service(AService);
  VerifierSemaine(ASemaine);
  VerifierJourGrille(AJour);
  Cardinal& cellule = service.FRemplissage[(ASemaine - 1) * NombreJoursSemaine + static_cast<std::size_t>(AJour)];
  if (cellule == AValeur)
    return;
  ChangerGroupe(*this, iRemplissageCellule, cellule, AValeur, [&] {
    return TypeListeParametres{DetailCodecs::Entier(AService, u"NS"), DetailCodecs::Naturel(ASemaine, u"SE"),
                               DetailCodecs::Entier(AJour, u"JO"), DetailCodecs::Naturel(AValeur, u"VA")};
  });
}

void TParametresGrille::ModifierDemiPensionServiceActif(Integer AService, Boolean AValeur)
{
  TypeServiceDemiPension& service = Service(AService);
  if (service.FServiceActif == AValeur)
    return;
  ChangerGroupe(*this, iServiceActif, service.FServiceActif, AValeur, [&] {
    return TypeListeParametres{DetailCodecs::Entier(AService, u"NS"), DetailCodecs::Booleen(AValeur, u"SA")};
  });
}

void TParametresGrille::MettreDemiPensionServicesInactifFrom(Integer AService)
{
  VerifierService(AService);
  TypeTabServiceDP services = FDemiPension.FServices;
  Boolean actif = false;
  for (std::size_t s = static_cast<std::size_t>(AService); s < services.size(); ++s)
  {
    actif = actif || services[s].FServiceActif;
    services[s].FServiceActif = false;
  }
  if (!actif)
    return;
  ChangerGroupe(*this, iServicesInactifsDepuis, FDemiPension.FServices, services,
                [&] { return TypeListeParametres{DetailCodecs::Entier(AService, u"NF")}; });
}

void TParametresGrille::ModifierDemiPensionServiceEffectif(Integer AService, Cardinal AValeur)
{
  TypeServiceDemiPension& service = Service(AService);
  if (service.FEffectifService == AValeur)
    return;
  ChangerGroupe(*this, iEffectifService, service.FEffectifService, AValeur, [&] {
    return TypeListeParametres{DetailCodecs::Entier(AService, u"NS"), DetailCodecs::Naturel(AValeur, u"EF")};
  });
}

void TParametresGrille::ModifierDemiPensionServiceDebutFin(Integer AService, Cardinal ADebut, Cardinal AFin)
{
  TypeServiceDemiPension& service = Service(AService);
  if (service.FDebutService == ADebut && service.FFinService == AFin)
    return;
  TypeServiceDemiPension nouveau = service;
  nouveau.FDebutService = ADebut;
  nouveau.FFinService = AFin;
  ChangerGroupe(*this, iDebutFinService, service, nouveau, [&] {
    return TypeListeParametres{DetailCodecs::Entier(AService, u"NS"), DetailCodecs::Naturel(ADebut, u"DE"),
                               DetailCodecs::Naturel(AFin, u"FI")};
  });
}

void TParametresGrille::ModifierDemiPensionDebutFin(Cardinal ADebut, Cardinal AFin)
{
  if (FDemiPension.FDebutDemiPension == ADebut && FDemiPension.FFinDemiPension == AFin)
    return;
  TypeDemiPension nouveau = FDemiPension;
  nouveau.FDebutDemiPension = ADebut;
  nouveau.FFinDemiPension = AFin;
  ChangerGroupe(*this, iDebutFinDemiPension, FDemiPension, nouveau, [&] {
    return TypeListeParametres{DetailCodecs::Naturel(ADebut, u"DB"), DetailCodecs::Naturel(AFin, u"FN")};
  });
}

void TParametresGrille::ModifierDemiPensionActivations(Boolean AActivation, Boolean AActivationRepartition)
{
  if (FDemiPension.FActivation == AActivation && FDemiPension.FActivationRepartition == AActivationRepartition)
    return;
  TypeDemiPension nouveau = FDemiPension;
  nouveau.FActivation = AActivation;
  nouveau.FActivationRepartition = AActivationRepartition;
  ChangerGroupe(*this, iActivations, FDemiPension, nouveau, [&] {
    return TypeListeParametres{DetailCodecs::Booleen(AActivation, u"AC"),
                               DetailCodecs::Booleen(AActivationRepartition, u"AR")};
  });
}

void TParametresGrille::ModifierJourneeContinue(Boolean AValeur)
{
  if (FJourneeContinue == AValeur)
    return;
  // The flag and the half-board it resets go back together on a failure.
  const TypeDemiPension ancienne = FDemiPension;
  Changer(
    iJourneeContinue,
    [&] {
      FJourneeContinue = AValeur;
      InitialiserDemiPension(false);
    },
    [&] {
      FJourneeContinue = !AValeur;
      FDemiPension = ancienne;
    },
    [&] { return TypeListeParametres{DetailCodecs::Booleen(AValeur, u"")}; });
}

void TParametresGrille::ModifierJoursConcernesDemiPension(Integer AJour, Boolean AValeur)
{
  VerifierJourGrille(AJour);
  Boolean& jour = FJoursConcernesDemiPension[static_cast<std::size_t>(AJour)];
  if (jour == AValeur)
    return;
  ChangerGroupe(*this, iJoursConcernesDemiPension, jour, AValeur, [&] {
    return TypeListeParametres{DetailCodecs::Entier(AJour, u"JO"), DetailCodecs::Booleen(AValeur, u"VA")};
  });
}

void TParametresGrille::ModifierInterClasseActive(TypeInterClasseDemiJournee AInterClasse, Boolean AValeur)
{
  if (FInterClasse.GetActive(AInterClasse) == AValeur)
    return;
  ChangerGroupe(*this, iInterClasseActive, FInterClasse.FActive[AInterClasse - 1u], AValeur, [&] {
    return TypeListeParametres{DetailCodecs::Entier(AInterClasse, u"IN"), DetailCodecs::Booleen(AValeur, u"AC")};
  });
}

void TParametresGrille::ModifierInterClassePlace(TypeInterClasseDemiJournee AInterClasse, Byte AValeur)
{
  if (FInterClasse.GetPlace(AInterClasse) == AValeur)
    return;
  ChangerGroupe(*this, iInterClassePlace, FInterClasse.FPlace[AInterClasse - 1u], AValeur, [&] {
    return TypeListeParametres{DetailCodecs::Entier(AInterClasse, u"IN"), DetailCodecs::Entier(AValeur, u"PL")};
  });
}

void TParametresGrille::ModifierJoursLibres(TypeDemiJournee ADemiJour, Integer AJour, Boolean AValeur)
{
  if (ADemiJour != Matin && ADemiJour != ApresMidi)
    throw ERangeError(Format(RS_DemiJourneeIncorrecte_D, {Integer(ADemiJour)}));
  VerifierJourGrille(AJour);
  Boolean& libre = FJoursLibres[static_cast<std::size_t>(ADemiJour * NombreJoursSemaine + AJour)];
  if (libre == AValeur)
    return;
  ChangerGroupe(*this, iJoursLibres, libre, AValeur, [&] {
    return TypeListeParametres{DetailCodecs::Entier(ADemiJour, u"ND"), DetailCodecs::Entier(AJour, u"NJ"),
                               DetailCodecs::Booleen(AValeur, u"VA")};
  });
}

// --- Without recording ---

void TParametresGrille::SetPlacesParSequence(Cardinal AValeur)
{
  FPlacesParSequence = AValeur;
  RecalculerGrille();
}

void TParametresGrille::SetSequencesParJour(Cardinal AValeur)
{
  FSequencesParJour = AValeur;
  RecalculerGrille();
}

void TParametresGrille::SetDureeSequence(const TypeDuree& AValeur)
{
  FDureeSequence = AValeur;
  RecalculerGrille();
}

void TParametresGrille::SetJoursOuvres(const TypeTableauJours& AJours)
{
  FJoursOuvres = AJours;
  RecalculerGrille();
}

void TParametresGrille::SetPremierJourSemaine(Cardinal AValeur)
{
  VerifierNumeroJour(AValeur);
  FPremierJourSemaine = AValeur;
}

// --- Queries ---

void TParametresGrille::GetInfoGrille(TypeInfoGrilleCalcul& AInfo) const
{
  AInfo.JoursParSemaine = FJoursParSemaine;
  AInfo.JoursParSemaineMoins1 = FJoursParSemaineMoins1;
  AInfo.SequencesParJour = FSequencesParJour;
  AInfo.PlacesParSequence = FPlacesParSequence;
  AInfo.PlacesParJour = FPlacesParJour;
  AInfo.PlacesParJourMoins1 = FPlacesParJourMoins1;
  AInfo.PlacesParSemaine = FPlacesParSemaine;
  AInfo.PlacesParSemaineMoins1 = FPlacesParSemaineMoins1;
  AInfo.BitsetsParSemaineMoins1 = FBitsetsParSemaineMoins1;
  AInfo.BitsetsParSemaine = FBitsetsParSemaine;
}

Integer TParametresGrille::NombreSequencesDeDuree(const TypeDuree& ADuree) const
{
  return Div(ADuree, FDureeSequence);
}

Integer TParametresGrille::NombreMaxSequencesParJour() const
{
  return std::min(Div(TypeDuree(1.0), FDureeSequence), 24);
}

TypeDuree TParametresGrille::DureeDeNombrePlaces(Double ANombre) const
{
  return FDureePlace * ANombre;
}

Integer TParametresGrille::NombrePlacesDeDuree(const TypeDuree& ADuree) const
{
  return Div(ADuree, FDureePlace);
}

Integer TParametresGrille::JourSemaineEnJourGrille(Integer ADayOfWeek) const
{
  Integer jour = ADayOfWeek - static_cast<Integer>(FPremierJourSemaine);
  return jour < 0 ? jour + 7 : jour;
}

Integer TParametresGrille::JourGrilleEnJourSemaine(Integer AJour) const
{
  Integer jour = AJour + static_cast<Integer>(FPremierJourSemaine);
  return jour > 7 ? jour - 7 : jour;
}

Integer TParametresGrille::JourGrilleDeDate(TDateTime ADate) const
{
  return JourSemaineEnJourGrille(DayOfWeek(ADate));
}

Boolean TParametresGrille::EstJourOuvre(TDateTime ADate) const
{
  return FJoursOuvres[static_cast<std::size_t>(JourGrilleDeDate(ADate))];
}

TDateTime TParametresGrille::AjouterJoursOuvres(Integer ANombre, TDateTime ADate) const
{
  if (FJoursParSemaine == 0)
    return ADate;
  for (Integer i = 0; i < ANombre; ++i)
  {
    ADate += 1;
    while (!EstJourOuvre(ADate))
      ADate += 1;
  }
  return ADate;
}

TDateTime TParametresGrille::RetirerJoursOuvres(Integer ANombre, TDateTime ADate) const
{
  if (FJoursParSemaine == 0)
    return ADate;
  for (Integer i = 0; i < ANombre; ++i)
  {
    ADate -= 1;
    while (!EstJourOuvre(ADate))
      ADate -= 1;
  }
  return ADate;
}

TDateTime TParametresGrille::DebutSemaineGrille(TDateTime ADate) const
{
  const TDateTime jour = Jour(ADate);
  return jour - JourGrilleDeDate(jour);
}

TDateTime TParametresGrille::FinSemaineGrille(TDateTime ADate) const
{
  const TDateTime jour = Jour(ADate);
  return jour + (6 - JourGrilleDeDate(jour));
}

Integer TParametresGrille::DernierJourOuvre() const
{
  for (Integer d = NombreJoursSemaine - 1; d >= 0; --d)
    if (FJoursOuvres[static_cast<std::size_t>(d)])
      return d;
  return -1;
}

Integer TParametresGrille::JourSemaineDernierJourOuvre() const
{
  const Integer jour = DernierJourOuvre();
  return jour < 0 ? -1 : JourGrilleEnJourSemaine(jour);
}

Integer TParametresGrille::NombreJoursOuvres(Integer AJour) const
{
  Integer fermes = 0;
  for (Integer d = 1; d <= AJour && d < NombreJoursSemaine; ++d)
    if (!FJoursOuvres[static_cast<std::size_t>(d)])
      ++fermes;
  return AJour - fermes;
}

Integer TParametresGrille::RangJourOuvreDeDate(TDateTime ADate) const
{
  return NombreJoursOuvres(JourGrilleDeDate(ADate));
}

Integer TParametresGrille::JourOuvreDeRang(Integer ARang) const
{
  Integer rang = 0;
  for (Integer d = 0; d < NombreJoursSemaine; ++d)
    if (FJoursOuvres[static_cast<std::size_t>(d)])
    {
      if (rang == ARang)
        return d;
      ++rang;
    }
  return ARang;
}

Integer TParametresGrille::JourSemaineDeRang(Integer ARang) const
{
  return JourGrilleEnJourSemaine(JourOuvreDeRang(ARang));
}

String TParametresGrille::NomJourGrille(Integer AJour, Boolean ANomLong) const
{
  return TMethodesCalendrier::JourDelphiToStr(static_cast<Cardinal>(JourGrilleEnJourSemaine(AJour)), ANomLong);
}

Integer TParametresGrille::JourAncienFormatEnJourGrille(Integer AJour) const
{
  return (AJour - static_cast<Integer>(FPremierJourSemaine) + 9) % 7;
}

Integer TParametresGrille::NombreJoursOuvresEntre(TDateTime ADebut, TDateTime AFin) const
{
  const TDateTime debut = Jour(ADebut);
  const TDateTime fin = Jour(AFin);
  if (debut > fin)
    return 0;
  const Integer jours = static_cast<Integer>(fin - debut) + 1;
  Integer resultat = jours / 7 * static_cast<Integer>(FJoursParSemaine);
  for (Integer i = jours / 7 * 7; i < jours; ++i)
    if (EstJourOuvre(debut + i))
      ++resultat;
  return resultat;
}

Boolean TParametresGrille::EstDemiJourLibre(Cardinal APlace) const
{
  if (FPlacesParJour == 0)
    return false;
  const Cardinal jour = APlace / FPlacesParJour;
  if (jour >= static_cast<Cardinal>(NombreJoursSemaine))
    return false;
  const Cardinal demiJour = APlace % FPlacesParJour >= FPlaceDemiJourneeAbsence ? 1 : 0;
  return FJoursLibres[demiJour * NombreJoursSemaine + jour];
}

Boolean TParametresGrille::EstPlaceDemiJourneeFermee(Cardinal APlace) const
{
  if (FPlacesParJour == 0)
    return false;
  const Cardinal jour = APlace / FPlacesParJour;
  if (jour >= static_cast<Cardinal>(NombreJoursSemaine))
    return false;
  const Cardinal place = APlace % FPlacesParJour;
  const Boolean matinLibre = FJoursLibres[jour];
  const Boolean apresMidiLibre = FJoursLibres[NombreJoursSemaine + jour];
  return (place < FDemiPension.FDebutDemiPension && matinLibre) ||
         (place >= FDemiPension.FFinDemiPension && apresMidiLibre) || (matinLibre && apresMidiLibre);
}

TypeJoursSemaine TParametresGrille::JoursConcernesDemiPensionEnEnsemble() const
{
  TypeJoursSemaine jours;
  for (Integer d = 0; d < NombreJoursSemaine && static_cast<Cardinal>(d) < FJoursParSemaine; ++d)
    if (FJoursConcernesDemiPension[static_cast<std::size_t>(d)])
      jours.Inclure(d);
  return jours;
}
