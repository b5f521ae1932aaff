// The conversions of the rights records written by older versions into the
// current ones. An older record is a described record of its own: every
// field of the current record that has a field of the same name and kind in
// the older one takes its value, the others start False (0); each
// conversion then applies its own rules.
#pragma once

#include "datamodel/resources/AutorisationModeEnseignant.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

// The older forms of the whole teacher-mode record.
enum TypeFormeAncienneModeEnseignant : Byte
{
  FAME_Avant22,
  FAME_NetAvant21,
  FAME_ORVOAvant20,
  FAME_DlmAvant20,
  FAME_DlmAvant12
};

// Same-name fields of scalar kinds, and of nested records field by field.
void CopierChampsDeMemeNom(const TDescriptionRecord& ASource, const void* AAncien, const TDescriptionRecord& ADest,
                           void* ANouveau);

template <class TNouveau, class TAncien>
TNouveau ConvertirParNoms(const TAncien& AAncien)
{
  TNouveau nouveau{};
  CopierChampsDeMemeNom(DecrireRecord(static_cast<const TAncien*>(nullptr)), &AAncien,
                        DecrireRecord(static_cast<const TNouveau*>(nullptr)), &nouveau);
  return nouveau;
}

// The rules of each sub-record's conversion, applied to the same-name copy.
void AppliquerRegleAbsence(TypeAutorisationAbsence& AAbsence);
void AppliquerReglePunition(TypeAutorisationPunition& APunition);
void AppliquerRegleCompetence(TypeAutorisationCompetence& ACompetence);
void AppliquerRegleStage(TypeAutorisationStage& AStage);
void AppliquerReglesModeEnseignant(TypeFormeAncienneModeEnseignant AForme, TypeAutorisationModeEnseignant& ARecord);

template <class TAncien>
TypeAutorisationAbsence ConvertirAutorisationAbsence(const TAncien& AAncien)
{
  TypeAutorisationAbsence a = ConvertirParNoms<TypeAutorisationAbsence>(AAncien);
  AppliquerRegleAbsence(a);
  return a;
}

template <class TAncien>
TypeAutorisationPunition ConvertirAutorisationPunition(const TAncien& AAncien)
{
  TypeAutorisationPunition p = ConvertirParNoms<TypeAutorisationPunition>(AAncien);
  AppliquerReglePunition(p);
  return p;
}

template <class TAncien>
TypeAutorisationCompetence ConvertirAutorisationCompetence(const TAncien& AAncien)
{
  TypeAutorisationCompetence c = ConvertirParNoms<TypeAutorisationCompetence>(AAncien);
  AppliquerRegleCompetence(c);
  return c;
}

template <class TAncien>
TypeAutorisationStage ConvertirAutorisationStage(const TAncien& AAncien)
{
  TypeAutorisationStage s = ConvertirParNoms<TypeAutorisationStage>(AAncien);
  AppliquerRegleStage(s);
  return s;
}

// A whole older teacher-mode record of the given form.
template <class TAncien>
TypeAutorisationModeEnseignant ConvertirModeEnseignant(const TAncien& AAncien, TypeFormeAncienneModeEnseignant AForme)
{
  TypeAutorisationModeEnseignant m = ConvertirParNoms<TypeAutorisationModeEnseignant>(AAncien);
  AppliquerReglesModeEnseignant(AForme, m);
  return m;
}
