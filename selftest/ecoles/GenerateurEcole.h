// The two schools the tests, the benchmarks and the run command work on,
// as documents of the abstract description: the standard test school, and
// a demo school of realistic size drawn from a seed. The demo school's
// timetable is built first, so that its courses are known to fit the week
// (their placements travel with them), then written out.
#pragma once

#include "foundation/runtime/Types.h"

#include <string>

struct TypeOptionsEcoleDemo
{
  Cardinal Graine = 2026;
  // 1 gives the demo school (30 classes, 60 teachers, about 1,000
  // courses); n gives n times as many of each, 0 counts as 1.
  Cardinal Facteur = 1;
};

// What a drawn school holds, for the program that writes it and the tests.
struct TypeBilanEcoleDemo
{
  Cardinal Classes = 0;
  Cardinal Professeurs = 0;
  Cardinal Salles = 0;
  Cardinal Cours = 0;
  Cardinal Tentatives = 0;
};

// The demo school as a document (UTF-8), in the order and form the
// description writes, its timetable as placements; ABilan, when given, says
// what it holds. The same options always give the same document. The
// timetable is searched course group by course group, ejecting what is in
// the way; should it not settle, the search starts again from the next
// draw, and ERangeError is raised only past the allowed attempts.
std::string GenererEcoleDemoXML(const TypeOptionsEcoleDemo& AOptions, TypeBilanEcoleDemo* ABilan = nullptr);

// The standard test school: two calendars, four subjects, two rooms, three
// teachers, four classes, three partitions and their parts, one group.
std::string GenererEcoleTestXML();

// A document read through the product's complete description and written
// again: the form every document of the description takes.
std::string CanoniserEcoleXML(const std::string& ATexte);
