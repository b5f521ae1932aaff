// The availabilities of teachers, classes, rooms and courses over the weekly
// grid: ranges of places wished, unavailable or preferred, each for a set of
// weeks. Declared here as far as their stored form needs it; the timetable
// model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/GenreRessource.h"
#include "datamodel/values/MappingGenreDisponibilite.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

struct TypeDisponibilite
{
  Cardinal Ident = 0;
  TypeGenreArticleDispo GenreArticle = GA_Professeur;
  // In the table of GenreArticle.
  Cardinal NumeroArticle = 0;
  Cardinal PlaceDebut = 0;
  Cardinal PlaceFin = 0;
  TypeGenreDisponibilite GenreDisponibilite = GD_Voeu;
  TypeDomaine DomaineDisponibilite;
};

const TDescriptionRecord& DecrireRecord(const TypeDisponibilite*);

class TXiDisponibilite : public TXiFen<TypeDisponibilite>
{
  XI_DECLARER_CLASSE(TXiDisponibilite, TXiFen<TypeDisponibilite>)

  TXiDisponibilite();

  // The availabilities of one owner and one kind whose weeks meet ADomaine
  // (within weeks 1 to 52), in index order.
  TCardinalDynArray DisponibilitesDeLArticleDuGenre(Cardinal ANumeroArticle, TypeGenreArticleDispo AGenreArticle,
                                                    TypeGenreDisponibilite AGenreDisponibilite,
                                                    const TypeDomaine& ADomaine);

  // Owner kind, owner, availability kind; not unique.
  TIndexComparaison<TypeDisponibilite>* IndexArticle;
};
