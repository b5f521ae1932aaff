// Named stretches of the school day: sequences of the grid (a code, a
// first place, a length), sequences used to record absences (a code, a part
// of the day, clock times, ten of them standard) and grid sequences with
// where their label shows.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

// The record of the grid sequences (described as "TypeSequence"; the label
// block has its own TypeSequence).
struct TypeSequenceDuJour
{
  Cardinal Ident = 0;
  String CodeSequence;
  Cardinal PlaceDebut = 0;
  Cardinal DureeSequence = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeSequenceDuJour*);

class TXiSequence : public TXiFen<TypeSequenceDuJour>
{
  XI_DECLARER_CLASSE(TXiSequence, TXiFen<TypeSequenceDuJour>)

  TXiSequence();

  TIndexComparaison<TypeSequenceDuJour>* IndexCode;
};

enum TypeOrigineCreationSequenceAbsence : Byte
{
  OCSA_Utilisateur,
  OCSA_Expl_M1,
  OCSA_Expl_M2,
  OCSA_Expl_M3,
  OCSA_Expl_M4,
  OCSA_Expl_M5,
  OCSA_Expl_S0,
  OCSA_Expl_S1,
  OCSA_Expl_S2,
  OCSA_Expl_S3,
  OCSA_Expl_S4
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationSequenceAbsence, u"OCSA_Utilisateur", u"OCSA_Expl_M1", u"OCSA_Expl_M2",
                       u"OCSA_Expl_M3", u"OCSA_Expl_M4", u"OCSA_Expl_M5", u"OCSA_Expl_S0", u"OCSA_Expl_S1",
                       u"OCSA_Expl_S2", u"OCSA_Expl_S3", u"OCSA_Expl_S4")

enum TypeGenreSequence : Byte
{
  SeqMatin,
  SeqRepas,
  SeqSoir,
  SeqNuit
};
XI_DECRIRE_ENUMERATION(TypeGenreSequence, u"SeqMatin", u"SeqRepas", u"SeqSoir", u"SeqNuit")

struct TypeSequenceAbsence
{
  Cardinal Ident = 0;
  TypeOrigineCreationSequenceAbsence OrigineCreation = OCSA_Utilisateur;
  String CodeSequence;
  TDateTime HeureDebutSequence = 0;
  TDateTime HeureFinSequence = 0;
  // As entered ("08H00").
  String ChaineHeureDebut;
  String ChaineHeureFin;
  TypeGenreSequence GenreSequence = SeqMatin;
};

const TDescriptionRecord& DecrireRecord(const TypeSequenceAbsence*);

class TXiSequenceAbsence : public TXiFen<TypeSequenceAbsence>
{
  XI_DECLARER_CLASSE(TXiSequenceAbsence, TXiFen<TypeSequenceAbsence>)

  TXiSequenceAbsence();

  // Origins 1 to 10 once each; users' sequences left out.
  static TypeModeIndexation FiltreIndex(const TypeSequenceAbsence& AContenu);
  // The standard origin a code stands for ("M1" to "M5", "S0" to "S4",
  // trimmed, any case); OCSA_Utilisateur for any other.
  static TypeOrigineCreationSequenceAbsence OrigineCreationDepuisCode(StringView ACode);

  TIndexComparaison<TypeSequenceAbsence>* IndexCode;
  TIndexComparaison<TypeSequenceAbsence>* IndexGenreHeure;
  TIndexComparaison<TypeSequenceAbsence>* IndexChaineDebut;
  TIndexComparaison<TypeSequenceAbsence>* IndexChaineFin;
  TIndexComparaison<TypeSequenceAbsence>* IndexOrigine;
};

enum TypeDestinationLibelle : Byte
{
  PourEcran,
  PourImpression
};
XI_DECRIRE_ENUMERATION(TypeDestinationLibelle, u"PourEcran", u"PourImpression")

struct TypeSequenceGrille
{
  Cardinal Ident = 0;
  String Nom;
  // Shown on screen, printed.
  Boolean AffichageSequence[2] = {};
};

const TDescriptionRecord& DecrireRecord(const TypeSequenceGrille*);

class TXiSequenceGrille : public TXiFen<TypeSequenceGrille>
{
  XI_DECLARER_CLASSE(TXiSequenceGrille, TXiFen<TypeSequenceGrille>)

  TXiSequenceGrille() { DeclarerTableDeMemeType<TXiSequenceGrille>(); }
};
