#include "datamodel/stored/tables/NetTableFen_MemoCours.h"

#include "datamodel/timetable/Cours.h"
#include "datamodel/timetable/MemoCours.h"

const TypeDispositionStockee& DispositionMemoCours()
{
  using enum TypeGenreStocke;
  // A memo without course is stored with ident 0 and read back so.
  static const TypeDispositionStockee d{"TNetMemoCours",
                                        &TXiMemoCours::InfoClasse,
                                        &DecrireRecord(static_cast<const TypeMemoCours*>(nullptr)),
                                        {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"Libelle", gsString),
                                         ChampReference(u"IdentCours", u"NumeroCours", &TXiCours::InfoClasse),
                                         ChampOctets(u"Domaine", 8)},
                                        true,
                                        nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurMemoCours()
{
  static const TypeInstanciateurStocke i{"TInstanciateurMemoCours",
                                         u"MEMOCOURS",
                                         &TXiMemoCours::InfoClasse,
                                         {{cProduitFenmor, {22, 0, 0, 0}}},
                                         {{cProduitNonAssigne, TypeVersion(), &DispositionMemoCours()}},
                                         nullptr,
                                         nullptr};
  return i;
}
