#include "datamodel/timetable/TypesCours.h"

TypeVerrou VerrouDeEtat(TypeEtatCours AEtat)
{
  return AEtat == TypeEtatCours::Impose ? TypeVerrou::VerrouilleMemePlace : TypeVerrou::NonVerrouille;
}

String LibelleEtatFeminin(TypeEtatCours AEtat)
{
  switch (AEtat)
  {
  case TypeEtatCours::EnEchec:
    return RS_EtatEnEchec;
  case TypeEtatCours::Impose:
    return RS_EtatVerrouillee;
  case TypeEtatCours::Pose:
    return RS_EtatPlacee;
  case TypeEtatCours::APoser:
    return RS_EtatNonPlacee;
  }
  return {};
}

String LibelleEtatMasculin(TypeEtatCours AEtat)
{
  switch (AEtat)
  {
  case TypeEtatCours::EnEchec:
    return RS_EtatEnEchec;
  case TypeEtatCours::Impose:
    return RS_EtatVerrouille;
  case TypeEtatCours::Pose:
    return RS_EtatPlace;
  case TypeEtatCours::APoser:
    return RS_EtatNonPlace;
  }
  return {};
}

TypeModeRepartition ModeRepartitionDeModeCours(TypeModeRepartitionCours AMode)
{
  switch (AMode)
  {
  case rModeRepartitionStd:
    return TypeModeRepartition::Simple;
  case rModeRepartitionQuinzaines:
    return TypeModeRepartition::SimpleQ;
  case rModeRepartitionAlternance:
    return TypeModeRepartition::Alterne;
  case rModeRepartitionAlternanceQuinzaines:
    return TypeModeRepartition::AlterneQ;
  case rModeRepartitionStdPermutable:
    return TypeModeRepartition::SimplePermutable;
  case rModeRepartitionQuinzainesClasses:
    return TypeModeRepartition::QuinzainesClasses;
  default:
    return TypeModeRepartition::Personnalise;
  }
}

Boolean ModeCoursDeModeRepartition(TypeModeRepartition AMode, TypeModeRepartitionCours& AModeCours)
{
  switch (AMode)
  {
  case TypeModeRepartition::Aucun:
  case TypeModeRepartition::Simple:
    AModeCours = rModeRepartitionStd;
    break;
  case TypeModeRepartition::Alterne:
  case TypeModeRepartition::AUnProf:
    AModeCours = rModeRepartitionAlternance;
    break;
  case TypeModeRepartition::SimpleQ:
  case TypeModeRepartition::QUnProf:
    AModeCours = rModeRepartitionQuinzaines;
    break;
  case TypeModeRepartition::AlterneQ:
    AModeCours = rModeRepartitionAlternanceQuinzaines;
    break;
  case TypeModeRepartition::SimplePermutable:
    AModeCours = rModeRepartitionStdPermutable;
    break;
  case TypeModeRepartition::QuinzainesClasses:
    AModeCours = rModeRepartitionQuinzainesClasses;
    break;
  default:
    AModeCours = rModeRepartitionQuelconque;
    break;
  }
  return AMode != TypeModeRepartition::Aucun;
}

bool operator<(const TypePlaceEtDuree& A, const TypePlaceEtDuree& B)
{
  if (A.Place != B.Place)
    return A.Place < B.Place;
  if (A.Periode != B.Periode)
    return A.Periode < B.Periode;
  if (A.Duree != B.Duree)
    return A.Duree < B.Duree;
  return (A.Domaine * DomaineComplet).Valeur() < (B.Domaine * DomaineComplet).Valeur();
}

TypePlaceEtDuree PlaceEtDuree(Cardinal APlace, Cardinal ADuree, TypeGenrePeriode APeriode, const TypeDomaine& ADomaine)
{
  TypePlaceEtDuree p;
  p.Place = APlace;
  p.Duree = ADuree;
  p.Periode = APeriode;
  p.Domaine = ADomaine;
  return p;
}
