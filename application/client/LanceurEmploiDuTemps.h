// The client's program, until the client exists: a school's document (the
// demo school by default) loaded into a new school base, saved as a base
// file, and a summary of what the base holds.
//
//   emploi-du-temps [DOSSIER] [--ecole DOCUMENT.xml]
//
// The base file is DOSSIER/<document's name>.orvo (DOSSIER is created when
// missing; without it, a new temporary folder). A base file is created,
// never overwritten; when the document is refused, the file made for it
// is removed again.
#pragma once

#include "foundation/runtime/ChaineRessource.h"

#include <ostream>
#include <string>
#include <vector>

XI_DECLARER_RS(RS_UsageEmploiDuTemps, u"Usage : emploi-du-temps [DOSSIER] [--ecole DOCUMENT.xml]");
XI_DECLARER_RS(RS_DossierTemporaireImpossible, u"Impossible de créer un dossier temporaire");
XI_DECLARER_RS(RS_DossierImpossible_S_S, u"Impossible de créer le dossier %0:s : %1:s");
XI_DECLARER_RS(RS_DocumentIlisible_S, u"Impossible de lire le document %0:s");
XI_DECLARER_RS(RS_BaseExisteDeja_S, u"La base %0:s existe déjà : elle n'est pas remplacée");
XI_DECLARER_RS(RS_DocumentNonCharge_S_S, u"Le document %0:s n'a pas été chargé : %1:s");
XI_DECLARER_RS(RS_EcoleChargee_S, u"École chargée depuis %0:s");
XI_DECLARER_RS(RS_BaseEnregistree_S, u"Base enregistrée : %0:s");
XI_DECLARER_RS(RS_PlacementsNonEcrits_D,
               u"placements du document non écrits (le moteur de placement n'existe pas encore) : %0:d");

struct TypeArgumentsEmploiDuTemps
{
  std::string Dossier;
  std::string Ecole;
};

// False on arguments the program does not take (usage to be shown).
bool LireArgumentsEmploiDuTemps(const std::vector<std::string>& AArguments, const std::string& AEcoleParDefaut,
                                TypeArgumentsEmploiDuTemps& AResultat);

// Runs the program: what it did on ASortie, a refusal on AErreurs. The
// exit status: 0 done, 1 refused or failed, 2 bad arguments.
int LancerEmploiDuTemps(const std::vector<std::string>& AArguments, const std::string& AEcoleParDefaut,
                        std::ostream& ASortie, std::ostream& AErreurs);
