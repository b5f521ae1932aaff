#include "datamodel/resources/ConversionsAutorisation.h"

#include <cstring>

namespace {
Boolean EstScalaire(const TTypeInfo* AType)
{
  if (!AType)
    return false;
  switch (AType->Genre)
  {
  case TypeGenre::tkInteger:
  case TypeGenre::tkEnumeration:
  case TypeGenre::tkFloat:
  case TypeGenre::tkInt64:
    return true;
  default:
    return false;
  }
}

const TDescriptionChamp* ChampDeNom(const TDescriptionRecord& ARecord, const String& ANom)
{
  for (const TDescriptionChamp& c : ARecord.Champs)
    if (c.Nom == ANom)
      return &c;
  return nullptr;
}
} // namespace

void CopierChampsDeMemeNom(const TDescriptionRecord& ASource, const void* AAncien, const TDescriptionRecord& ADest,
                           void* ANouveau)
{
  const auto* source = static_cast<const Byte*>(AAncien);
  auto* dest = static_cast<Byte*>(ANouveau);
  for (const TDescriptionChamp& d : ADest.Champs)
  {
    const TDescriptionChamp* s = ChampDeNom(ASource, d.Nom);
    if (!s)
      continue;
    if (d.Record && s->Record)
      CopierChampsDeMemeNom(*s->Record, source + s->Offset, *d.Record, dest + d.Offset);
    else if (EstScalaire(d.TypeInfo) && EstScalaire(s->TypeInfo) && d.TypeInfo->Genre == s->TypeInfo->Genre &&
             d.Taille == s->Taille && d.Taille > 0)
      std::memcpy(dest + d.Offset, source + s->Offset, static_cast<std::size_t>(d.Taille));
  }
}

void AppliquerRegleAbsence(TypeAutorisationAbsence& AAbsence)
{
  AAbsence.SaisieObservation = AAbsence.AutoriserSaisie;
  AAbsence.SaisiePassageInfirmerie = AAbsence.AutoriserSaisie;
  AAbsence.AfficherSaisieCreneau = AAbsence.AutoriserSaisie;
  AAbsence.AfficherSaisieJournee = AAbsence.AutoriserSaisie;
  AAbsence.SaisieSimplifiee = false;
}

void AppliquerReglePunition(TypeAutorisationPunition& APunition)
{
  APunition.AccesPublipostage = false;
  APunition.PublierPunitions = false;
}

void AppliquerRegleCompetence(TypeAutorisationCompetence& ACompetence)
{
  ACompetence.SaisirPilierPerso = ACompetence.SaisirCompetences;
  ACompetence.SaisirEvaluations = ACompetence.SaisirCompetences;
}

void AppliquerRegleStage(TypeAutorisationStage& AStage)
{
  AStage.LimiterConsultEleves = AStage.ConsulterStage;
  AStage.LimiterSaisieClasse = AStage.ConsulterStage;
}

void AppliquerReglesModeEnseignant(TypeFormeAncienneModeEnseignant AForme, TypeAutorisationModeEnseignant& ARecord)
{
  AppliquerRegleAbsence(ARecord.AutAbsence);
  AppliquerReglePunition(ARecord.AutPunition);
  switch (AForme)
  {
  case FAME_Avant22:
    ARecord.AutDossierVieScolaire.CreerMotifDossierVieScolaire =
      ARecord.AutDossierVieScolaire.ModifierDossierVieScolaire;
    break;
  case FAME_NetAvant21:
    break;
  case FAME_ORVOAvant20:
  case FAME_DlmAvant12:
    AppliquerRegleCompetence(ARecord.AutCompetence);
    AppliquerRegleStage(ARecord.AutStage);
    break;
  case FAME_DlmAvant20:
    AppliquerRegleStage(ARecord.AutStage);
    break;
  }
  ARecord.AccesIdentifiantConnexion = true;
  ARecord.AccesVacances = true;
  if (AForme != FAME_Avant22)
    ARecord.AccesExportICAL = true;
}
