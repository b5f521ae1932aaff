// Which substitute row (a replacement, cancelled or study-hall course)
// stands for which normal course, on which weeks.
#pragma once

#include "datamodel/timetable/Cours.h"
#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/containers/Ensembles.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

struct TypeRelationCoursSubstitut
{
  Cardinal Ident = 0;
  Cardinal NumeroCoursNormal = 0;
  Cardinal NumeroCoursSubstitut = 0;
  TypeDomaine Domaine;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationCoursSubstitut*);

class TXiRelationCoursSubstitut : public TXiFen<TypeRelationCoursSubstitut>
{
  XI_DECLARER_CLASSE(TXiRelationCoursSubstitut, TXiFen<TypeRelationCoursSubstitut>)

  explicit TXiRelationCoursSubstitut(TXiCours* ACours);

  // 0 when none.
  Cardinal RelationCoursSubstitut(Cardinal ACoursNormal, Cardinal ASubstitut);
  TCardinalDynArray RelationsDuCoursNormal(Cardinal ACoursNormal);
  TCardinalDynArray RelationsDuSubstitut(Cardinal ASubstitut);
  TCardinalDynArray SubstitutsDuCours(Cardinal ACoursNormal);
  TCardinalDynArray CoursNormauxDuSubstitut(Cardinal ASubstitut);
  // Of the substitute's first row; 0 when none.
  Cardinal CoursNormalDuSubstitut(Cardinal ASubstitut);
  TCardinalDynArray RelationsDuCoursNormalSurDomaine(Cardinal ACoursNormal, const TypeDomaine& ADomaine);
  TCardinalDynArray SubstitutsDuCoursSurDomaine(Cardinal ACoursNormal, const TypeDomaine& ADomaine);
  // Weeks 1 to 52; empty when none.
  TypeDomaine DomaineDesSubstituts(Cardinal ACoursNormal);
  // Of the substitute's first row; empty when none.
  TypeDomaine DomaineDuSubstitut(Cardinal ASubstitut);
  TypeDomaine DomaineDeLaRelation(Cardinal ARelation) const
  {
    return ValeurChamp(ARelation, &TypeRelationCoursSubstitut::Domaine);
  }
  TypeDomaine DomaineRelationCoursSubstitut(Cardinal ACoursNormal, Cardinal ASubstitut)
  {
    return DomaineDeLaRelation(RelationCoursSubstitut(ACoursNormal, ASubstitut));
  }
  TypeEnsembleCardinal TousLesSubstituts();
  // A replacement course that no row names as substitute.
  Boolean EstRemplacementOrphelin(Cardinal ACours);
  // A replacement, cancelled or study-hall course that a row names.
  Boolean EstSubstitutRattache(Cardinal ACours);

  TIndexComparaison<TypeRelationCoursSubstitut>* IndexNormalSubstitut;
  TIndexComparaison<TypeRelationCoursSubstitut>* IndexSubstitutNormal;

protected:
  TXiCours* FCours;
};
