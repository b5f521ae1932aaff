#include "datamodel/stored/tables/NetTableFen_RelationViolationCours.h"

#include "datamodel/scheduling/RelationViolationCours.h"
#include "datamodel/timetable/RelationCours.h"

namespace {
// The father of each course read: the course itself when it is no son, 0
// without a course.
void ApresLectureRelationViolationCours(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& r = *static_cast<TypeRelationViolationCours*>(ARecord);
  auto* relations = ANetTable.BaseXi() ? dynamic_cast<TXiRelationCours*>(
                                           ANetTable.BaseXi()->TableDeClasse(&TXiRelationCours::InfoClasse))
                                       : nullptr;
  auto pere = [relations](Cardinal ACours) -> Cardinal {
    if (ACours == 0 || !relations)
      return ACours;
    return relations->CoursPereOuLuiMeme(ACours);
  };
  r.FNumeroCoursPere = pere(r.FNumeroCours);
  r.FContribution.FNumeroPereDeCompliceEsclave = pere(r.FContribution.FNumeroCompliceEsclave);
}
} // namespace

const TypeDispositionStockee& DispositionRelationViolationCours()
{
  using enum TypeGenreStocke;
  using enum TypeZeroReference;
  static const TypeDispositionStockee d{
    "TNetRelationViolationCours",
    &TXiRelationViolationCours::InfoClasse,
    &DecrireRecord(static_cast<const TypeRelationViolationCours*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal), ChampReference(u"FIdentCours", u"FNumeroCours", &TXiCours::InfoClasse, zrRequis),
     ChampReference(u"FIdentViolation", u"FNumeroViolation", &TXiViolation::InfoClasse, zrRequis),
     ChampOctets(u"FDomaineVioleSiCoursAbsent", 8),
     ChampReference(u"FIdentCompliceEsclave", u"FContribution.FNumeroCompliceEsclave", &TXiCours::InfoClasse),
     ChampOctets(u"FDomaineContribue", 8, u"FContribution.FDomaineContribue"),
     ChampOctets(u"FQuantiteContribuee", TypeQuantiteViolation::cTaille, u"FContribution.FQuantiteContribuee.FOctets")},
    true,
    &ApresLectureRelationViolationCours};
  return d;
}

const TypeInstanciateurStocke& InstanciateurRelationViolationCours()
{
  static const TypeInstanciateurStocke i{"TInstanciateurRelationViolationCours",
                                         u"RELATIONVIOLATIONCOURS",
                                         &TXiRelationViolationCours::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
                                         {{cProduitNonAssigne, TypeVersion(), &DispositionRelationViolationCours()}},
                                         nullptr,
                                         nullptr};
  return i;
}
