#include "datamodel/stored/tables/NetTableFen_Discipline.h"

#include "datamodel/timetable/Discipline.h"
#include "datamodel/timetable/DisciplineGEP.h"

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordDiscipline()
{
  return &DecrireRecord(static_cast<const TypeDiscipline*>(nullptr));
}
} // namespace

const TypeDispositionStockee& DispositionDiscipline()
{
  static const TypeDispositionStockee d{
    "TNetDiscipline",
    &TXiDiscipline::InfoClasse,
    RecordDiscipline(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"Nom", gsString),
     ChampReference(u"IdentDisciplineGEP", u"NumeroDisciplineGEP", &TXiDisciplineGEP::InfoClasse),
     ChampCopie(u"Libelle", gsString)},
    true,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionDisciplineFenAvant2000()
{
  static const TypeDispositionStockee d{
    "TNetDisciplineFenAvant2000",
    &TXiDiscipline::InfoClasse,
    RecordDiscipline(),
    {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Nom", 8),
     ChampReference(u"IdentDisciplineGEP", u"NumeroDisciplineGEP", &TXiDisciplineGEP::InfoClasse),
     ChampChaineCourte(u"Libelle", 15)},
    false,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionDisciplineDlmAvant12_0_0()
{
  static const TypeDispositionStockee d{"TNetDisciplineDlmAvant12_0_0",
                                        &TXiDiscipline::InfoClasse,
                                        RecordDiscipline(),
                                        {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Code", 8, u"Nom"),
                                         ChampChaineCourte(u"Libelle", 15), ChampConstante(u"NumeroDisciplineGEP", 0)},
                                        false,
                                        nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurDiscipline()
{
  static const TypeInstanciateurStocke i{"TInstanciateurDiscipline",
                                         u"DISCIPLINE",
                                         &TXiDiscipline::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {9, 0, 0, 0}}},
                                         {{cProduitDalmire, TypeVersion{12}, &DispositionDisciplineDlmAvant12_0_0()},
                                          {cProduitNonAssigne, TypeVersion{20}, &DispositionDisciplineFenAvant2000()},
                                          {cProduitNonAssigne, TypeVersion(), &DispositionDiscipline()}},
                                         nullptr,
                                         nullptr};
  return i;
}
