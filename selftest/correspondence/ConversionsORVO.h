// The small conversions that the timetable product's base description,
// containers and links share: working days, calendar models, fortnights,
// resource kinds and element names.
#pragma once

#include "datamodel/timetable/Calendrier.h"
#include "datamodel/values/FrequencePlace.h"
#include "datamodel/values/GenreRessource.h"
#include "datamodel/values/JoursSemaine.h"
#include "foundation/runtime/Types.h"

// The days 0 to 6 that are set, as a set text ("0..4").
String JoursOuvresVersTexte(const TypeTableauJours& AJours);
// Sets the days read, leaving the others.
void TexteVersJoursOuvres(StringView ATexte, TypeTableauJours& AJours);
// The days read, every other day cleared.
void TexteVersTableauJours(StringView ATexte, TypeTableauJours& AJours);

// "Trimestriel", "Semestriel", "Hebdomadaire", "Personnalise"; empty for
// PourTestAuto.
String ModeleVersTexte(TypeModeleCalendrier AModele);
// The empty text gives PourTestAuto, an unknown one Personnalise.
TypeModeleCalendrier TexteVersModele(StringView ATexte);

// "A", "B", "AB", "Q".
String PeriodeVersTexte(TypeGenrePeriode APeriode);
// "AB", the empty text and any unknown text give SemaineAB.
TypeGenrePeriode TexteVersPeriode(StringView ATexte);

// The bits 0 to 7 that are set, as a set text; and back (numbers above 7
// are left out).
String JoursVersTexte(Byte AJours);
Byte TexteVersJours(StringView ATexte);

String NomGenreRessource(TypeGenreRessource AGenre);
// "GroupeSalle" gives Salle; -1 for a name of no kind.
Integer GenreRessourceDeNom(StringView ANom);
// The element names of the teacher, room, room-group, class, group and
// class-part containers.
Boolean EstNoeudRessource(StringView ANom);
