// The absences of resources over a span of places (a teacher's illness, a
// class's outing, a closed room), with their reason.
#pragma once

#include "datamodel/resources/Classe.h"
#include "datamodel/resources/PartieDeClasse.h"
#include "datamodel/resources/Professeur.h"
#include "datamodel/scheduling/MotifAbsenceRessource.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/GenreRessource.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeAbsenceRessource
{
  Cardinal Ident = 0;
  Cardinal PlaceDebut = 0;
  // Included.
  Cardinal PlaceFin = 0;
  Cardinal NumeroMotif = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  Cardinal NumeroRessource = 0;
  String MemoAbsence;
};

const TDescriptionRecord& DecrireRecord(const TypeAbsenceRessource*);

class TXiAbsenceRessource : public TXiFen<TypeAbsenceRessource>
{
  XI_DECLARER_CLASSE(TXiAbsenceRessource, TXiFen<TypeAbsenceRessource>)

  // The base registers the tables of the resource kinds.
  TXiAbsenceRessource(TXiClasse* AClasses, TXiMotifAbsenceRessource* AMotifs, TXiPartieDeClasse* AParties,
                      TXiProfesseur* AProfesseurs);

  TCardinalDynArray AbsencesDeLaRessourceParFin(Cardinal ARessource, TypeGenreRessource AGenre);
  TCardinalDynArray AbsencesDeLaRessourceParDebut(Cardinal ARessource, TypeGenreRessource AGenre);
  TCardinalDynArray AbsencesDuMotif(Cardinal AMotif);
  // By first place.
  TCardinalDynArray AbsencesDuGenre(TypeGenreRessource AGenre);
  // Kind by kind in increasing kind, without duplicates.
  TCardinalDynArray AbsencesDesGenres(const TypeGenresRessource& AGenres);
  // The absence must exist (EExceptionArticleInexistant).
  Boolean AbsenceCouvreIntervalle(Cardinal AAbsence, Cardinal APremiere, Cardinal ADerniere) const;
  // Ends included; the absence must exist.
  Boolean AbsenceRencontreIntervalle(Cardinal AAbsence, Cardinal APremiere, Cardinal ADerniere) const;
  Cardinal RessourceDeLAbsence(Cardinal AAbsence) const
  {
    return ValeurChamp(AAbsence, &TypeAbsenceRessource::NumeroRessource);
  }
  // False for an empty list.
  Boolean AbsencesDeMemeMotif(const TCardinalDynArray& AAbsences) const;
  // An absence of a group, class or part whose reason makes its teachers
  // accompany it.
  Boolean EstAbsenceAccompagnee(Cardinal AAbsence) const;
  // The first absence of the resource (by last place) holding the place.
  Boolean AbsenceDeRessourceContenantPlace(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal& AAbsence,
                                           Cardinal APlace);

  TIndexComparaison<TypeAbsenceRessource>* IndexRessourceMotifDebut;
  TIndexComparaison<TypeAbsenceRessource>* IndexRessourceDebut;
  TIndexComparaison<TypeAbsenceRessource>* IndexRessourceFin;
  TIndexComparaison<TypeAbsenceRessource>* IndexGenreDebut;
  TIndexComparaison<TypeAbsenceRessource>* IndexGenreFin;
  TIndexComparaison<TypeAbsenceRessource>* IndexMotif;

  // An absence of pupils: a group, a class or a part of a class.
  static Boolean EstGenreDEleves(TypeGenreRessource AGenre)
  {
    return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe ||
           AGenre == TypeGenreRessource::PartieDivision;
  }

protected:
  TXiClasse* FClasses;
  TXiMotifAbsenceRessource* FMotifs;
  TXiPartieDeClasse* FParties;
  TXiProfesseur* FProfesseurs;
};
