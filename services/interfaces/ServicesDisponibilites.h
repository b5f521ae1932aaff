// The service that creates and deletes the availabilities (wishes,
// unavailabilities, priorities) of teachers, classes, rooms and courses.
#pragma once

#include "datamodel/values/GenreRessource.h"
#include "datamodel/values/MappingGenreDisponibilite.h"
#include "invocation/services/DeclarationService.h"

// The weeks (TypeDomaine, from GenreRessource.h) travel as their set of
// positions; TypeDomaine converts both
// ways and has no serialiser of its own.
#define XI_METHODES_IServiceDisponibilite(M)                                                                           \
  M(void, Creer, (Valeur, TypeGenreArticleDispo, AGenreArticle), (Valeur, Cardinal, ANumeroArticle),                   \
    (Valeur, TypeGenreDisponibilite, AGenreDisponibilite), (Valeur, Cardinal, APlaceDebut),                            \
    (Valeur, Cardinal, APlaceFin), (Const, TypeDomaineHebdomadaire, ADomaineDisponibilite),                            \
    (Out, Cardinal, ANumeroCree))                                                                                      \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroDisponibilite))
XI_DECLARER_INTERFACE_SERVICE(IServiceDisponibilite, "{9A4E63C1-2B7D-4F05-A8E1-6C3F0D92B547}",
                              XI_METHODES_IServiceDisponibilite)
