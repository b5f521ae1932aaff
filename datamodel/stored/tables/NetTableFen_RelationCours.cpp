#include "datamodel/stored/tables/NetTableFen_RelationCours.h"

#include "datamodel/timetable/RelationCours.h"

namespace {
using enum TypeGenreStocke;

// The son course carries the father of its relation, written straight into
// the table of courses; a son that does not exist is left alone (its
// missing ident was the reading error).
void DonnerPereAuFilsStocke(TNetTableStockee& ANetTable, Cardinal ARelation)
{
  auto* relations = ANetTable.TableDe<TXiRelationCours>();
  auto* cours = relations && ANetTable.BaseXi()
                  ? dynamic_cast<TXiCours*>(ANetTable.BaseXi()->TableDeClasse(&TXiCours::InfoClasse))
                  : nullptr;
  const TypeRelationCours* r = relations ? relations->Contenu(ARelation) : nullptr;
  if (!cours || !r || r->NumeroCoursFils == 0)
    return;
  const TypeCours* fils = cours->Contenu(r->NumeroCoursFils);
  if (!fils || fils->NumeroCoursPere == r->NumeroCoursPere)
    return;
  TypeCours c = *fils;
  c.NumeroCoursPere = r->NumeroCoursPere;
  cours->ModifierContenu(r->NumeroCoursFils, &c);
}
} // namespace

const TypeDispositionStockee& DispositionRelationCours()
{
  static const TypeDispositionStockee d{
    "TNetRelationCours",
    &TXiRelationCours::InfoClasse,
    &DecrireRecord(static_cast<const TypeRelationCours*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal),
     ChampReference(u"IdentCoursPere", u"NumeroCoursPere", &TXiCours::InfoClasse, TypeZeroReference::zrRequis),
     ChampReference(u"IdentCoursFils", u"NumeroCoursFils", &TXiCours::InfoClasse, TypeZeroReference::zrRequis)},
    true,
    nullptr,
    // Once the relation exists: read, or a command replayed while reading.
    [](TNetTableStockee& ANetTable, Cardinal ANumero, void*, Intf<IErreur>&) {
      DonnerPereAuFilsStocke(ANetTable, ANumero);
    },
    // A change applied outside a read; a deletion changes no course.
    [](TNetTableStockee& ANetTable, Integer AOperation, Cardinal ANumero) {
      if (AOperation != cOperationSuppression && ANumero != 0)
        DonnerPereAuFilsStocke(ANetTable, ANumero);
    },
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurRelationCours()
{
  static const TypeInstanciateurStocke i{"TInstanciateurRelationCours",
                                         u"RELATIONCOURS",
                                         &TXiRelationCours::InfoClasse,
                                         {},
                                         {{cProduitNonAssigne, TypeVersion(), &DispositionRelationCours()}},
                                         nullptr,
                                         nullptr};
  return i;
}
