// The kinds of constraint between two subjects, which kinds one pair of
// subjects may carry together, and the labels of the imposed successions.
#pragma once

#include "datamodel/values/DescriptionsEnumerations.h"
#include "foundation/containers/EnsembleEnum.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"

#include <array>

XI_DECLARER_RS(RS_SucessionDemiJourneeCourt, u"1/2 jou.");
XI_DECLARER_RS(RS_SucessionJplus1Court, u"1 jou.");
XI_DECLARER_RS(RS_SucessionAucune, u"Aucun");
XI_DECLARER_RS(RS_SucessionDemiJourneeLong, u"demi-journée successive");
XI_DECLARER_RS(RS_SucessionJplus1Long, u"journée successive");

enum TypeIncompatibiliteMatiereClasse : Byte
{
  MemeDemiJournee,
  MemeJournee,
  DeuxJours,
  SuccessionInterdite,
  MaxHDemiJournee,
  MaxHJournee,
  OrdreHebdo,
  SuccessionImposee,
  Rien
};
XI_DECRIRE_ENUMERATION(TypeIncompatibiliteMatiereClasse, u"MemeDemiJournee", u"MemeJournee", u"DeuxJours",
                       u"SuccessionInterdite", u"MaxHDemiJournee", u"MaxHJournee", u"OrdreHebdo", u"SuccessionImposee",
                       u"Rien")
using TypeIncompatibilitesMatiereClasse = TEnsembleEnum<TypeIncompatibiliteMatiereClasse, 9>;

// The kinds that go from the first subject to the second.
inline const TypeIncompatibilitesMatiereClasse cIncompatibilitesOrientees{SuccessionInterdite, OrdreHebdo,
                                                                          SuccessionImposee};

enum TypeGenreSuccessionImposee : Byte
{
  gsiAucune,
  gsiDemiJournee,
  gsiJplus1
};
XI_DECRIRE_ENUMERATION(TypeGenreSuccessionImposee, u"gsiAucune", u"gsiDemiJournee", u"gsiJplus1")

// Whether one pair of subjects may carry both kinds (the order counts).
Boolean IncompatibilitesCombinables(TypeIncompatibiliteMatiereClasse AIncompatibilite1,
                                    TypeIncompatibiliteMatiereClasse AIncompatibilite2);

// Read from the resource strings when asked, so that a translation applies.
std::array<String, 3> LibellesCourtsSuccession();
std::array<String, 3> LibellesLongsSuccession();
