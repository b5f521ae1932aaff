// The disciplines that subjects and teachers belong to, each optionally tied
// to a discipline of the ministry's staff data.
#pragma once

#include "datamodel/timetable/DisciplineGEP.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypeDiscipline
{
  Cardinal Ident = 0;
  // Unique short name.
  String Nom;
  Cardinal NumeroDisciplineGEP = 0;
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeDiscipline*);

class TXiDiscipline_Base : public TXiFen<TypeDiscipline>
{
  XI_DECLARER_CLASSE(TXiDiscipline_Base, TXiFen<TypeDiscipline>)

  // Without the ministry table, NumeroDisciplineGEP is not checked.
  explicit TXiDiscipline_Base(TXiDisciplineGEP* ADisciplinesGEP = nullptr);

  TIndexComparaison<TypeDiscipline>* IndexNom;
  TIndexComparaison<TypeDiscipline>* IndexDisciplineGEP;
  TIndexComparaison<TypeDiscipline>* IndexLibelle;
  TIndexComparaison<TypeDiscipline>* IndexLibelleNom;

protected:
  TXiDisciplineGEP* FDisciplinesGEP;
};

class TXiDiscipline : public TXiDiscipline_Base
{
  XI_DECLARER_CLASSE(TXiDiscipline, TXiDiscipline_Base)

  using TXiDiscipline_Base::TXiDiscipline_Base;

  // Exactly that name (the index ignores case); 0 when none.
  Cardinal DisciplineDeNom(const String& ANom);
  // The discipline with the empty name; 0 when none.
  Cardinal DisciplineSansNom() { return DisciplineDeNom(u""); }
  // In index order; empty for 0.
  TCardinalDynArray DisciplinesDeDisciplineGEP(Cardinal ADisciplineGEP);
  // 0 for 0 or when none.
  Cardinal PremiereDisciplineDeDisciplineGEP(Cardinal ADisciplineGEP);
  String NomDiscipline(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeDiscipline::Nom); }
  String LibelleDiscipline(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeDiscipline::Libelle); }
  // Name and label three spaces apart; empty when the row is absent.
  String NomEtLibelleDiscipline(Cardinal ANumero) const;
};
