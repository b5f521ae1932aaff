// Who is convoked to a class council: its president (one at most), students,
// guardians and other staff, each compulsory or not.
#pragma once

#include "datamodel/resources/Personnel.h"
#include "datamodel/scheduling/ConseilDeClasse.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/GenreRessource.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeConvocationConseil
{
  Cardinal Ident = 0;
  Cardinal NumeroConseil = 0;
  TypeGenreConvocationConseil GenreConvoque = GCC_President;
  // In the table the base registers for the kind: staff, students or
  // guardians.
  Cardinal NumeroConvoque = 0;
  Boolean EstObligatoire = false;
};

const TDescriptionRecord& DecrireRecord(const TypeConvocationConseil*);

class TXiConvocationConseil : public TXiFen<TypeConvocationConseil>
{
  XI_DECLARER_CLASSE(TXiConvocationConseil, TXiFen<TypeConvocationConseil>)

  // The students' and guardians' tables are only the targets of the
  // convocations the base registers for their kinds.
  TXiConvocationConseil(TXiConseilDeClasse* AConseils, TXiClientServeur_* AEleves, TXiPersonnel* APersonnels,
                        TXiClientServeur_* AResponsables);

  // 0 when none.
  Cardinal ConvocationDuConvoque(TypeGenreConvocationConseil AGenre, Cardinal AConvoque, Cardinal AConseil);
  Boolean TrouverConvocation(TypeGenreConvocationConseil AGenre, Cardinal AConvoque, Cardinal AConseil,
                             Cardinal& AConvocation);
  TCardinalDynArray ConvocationsDuConseil(Cardinal AConseil);
  TCardinalDynArray ConvocationsDuConseilDuGenre(Cardinal AConseil, TypeGenreConvocationConseil AGenre);
  TCardinalDynArray ConvocationsDuConvoque(Cardinal AConvoque, TypeGenreConvocationConseil AGenre);
  Integer NombreConvocationsDuConvoque(Cardinal AConvoque, TypeGenreConvocationConseil AGenre);
  TCardinalDynArray ConvocationsDuConvoqueDansLaSession(Cardinal ASession, Cardinal AConvoque,
                                                        TypeGenreConvocationConseil AGenre);

  // A president's key is unique, any other's not: one president per
  // council.
  static TypeModeIndexation FiltreConvocationPresident(const TypeConvocationConseil& AContenu)
  {
    return AContenu.GenreConvoque == GCC_President ? modeUnique : modeNonUnique;
  }

  TIndexComparaison<TypeConvocationConseil>* IndexConvoqueConseil;
  TIndexComparaison<TypeConvocationConseil>* IndexConseilGenre;

protected:
  TXiConseilDeClasse* FConseils;
  TXiClientServeur_* FEleves;
  TXiPersonnel* FPersonnels;
  TXiClientServeur_* FResponsables;
};
