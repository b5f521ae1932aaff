// The parameter section of files the timetabling product wrote before it
// shared the school platform (versions below 16): no tags, no canaries, the
// values of every block one after the other in one flat layout, some of
// them as the memory image of the records of that time.
#pragma once

#include "datamodel/parameters/ParametresCalculateur.h"
#include "datamodel/parameters/ParametresGrille.h"
#include "datamodel/parameters/ParametresLibelle.h"
#include "datamodel/stored/parameters/NetDonneeParametresBaseFen.h"

#include <array>

// The values of the flat layout while they are read, under the names the
// layout gives them. Zero until read: the values handed over whatever the
// reading did ("always") are handed over from here.
struct TOldInfosBase
{
  Cardinal OldFSequencesParJour = 0;
  Cardinal OldFPlacesParSequence = 0;
  TypeDuree OldFDureeSequence;
  Cardinal OldFJoursParSemaine = 0;
  Cardinal OldFPremierJourSemaine = 0;
  Cardinal OldFNombreSemaines = 0;
  TDateTime OldFPremiereDate = 0;
  TDateTime OldFDerniereDate = 0;
  TypeTableauJours OldFJoursOuvres{};
  TypeDemiJoursLibres OldFJoursLibres{};
  TypeDemiPension OldDemiPension;
  TypeTableauJours OldFJoursConcernesDemiPension{};
  TypeInterClasse OldInterClasse;
  String OldFNoEtablissementViesco;
  std::array<TypeDomaine, 3> OldFDomainesFrequences{};
  std::array<Integer, 4> OldFCouleursFrequences{};
  Boolean OldFFrequencesActives = false;
  Integer OldMaxContraintesParRessource = 0;
  TypeTableauAssouplissements OldAssouplissements{};
  std::vector<TypeSequence> OldFSequences;
  TDateTime OldDateDEP = 0;
  TypeParametresVerrouSemaines OldParamsVerrouSemaines;
};

class TLectureParametresBaseORVOAvantFenmor : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TLectureParametresBaseORVOAvantFenmor, TClasseNonInstanciable)

public:
  // Reads the flat layout into the blocks of AParametres (the version read
  // is its context's). Never raises: a short read only stops the steps
  // that wait for the ones before; the values of a step go to its block
  // only when the whole step was read, except those always handed over.
  // False when any read failed.
  static Boolean Lire(IFormatterTypesSimples& F, TNetDonneeParametresBaseFen& AParametres);
};
