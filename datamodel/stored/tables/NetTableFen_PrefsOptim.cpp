#include "datamodel/stored/tables/NetTableFen_PrefsOptim.h"

#include "datamodel/scheduling/PrefsOptim.h"
#include "datamodel/stored/tables/NetTableFen_RelationCoursRessource.h"

XI_DECLARER_RS(RS_PrefsOptimGenreNonGere, u"Préférences optimisation: genre ressource pas geree");

namespace {
using enum TypeGenreStocke;

// Only teachers and classes have preferences.
void ApresLecturePrefsOptim(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>& AErreur, Integer)
{
  const auto& p = *static_cast<const TypePrefsOptim*>(ARecord);
  if (p.GenreRessource != TypeGenreRessource::Professeur && p.GenreRessource != TypeGenreRessource::Classe)
    ANetTable.ErreurConversionLecture(AErreur, String(RS_PrefsOptimGenreNonGere));
}

TypeChampStocke RessourcePrefsOptim()
{
  TypeChampStocke c = ChampReferenceParGenre(u"IdentRessource", u"NumeroRessource", u"GenreRessource",
                                             CiblesGenresRessource(), String(RS_PrefsOptimGenreNonGere));
  c.Zero = TypeZeroReference::zrRequis;
  return c;
}
} // namespace

const TypeDispositionStockee& DispositionPrefsOptim()
{
  static const TypeDispositionStockee d{"TNetPrefsOptim",
                                        &TXiPrefsOptim::InfoClasse,
                                        &DecrireRecord(static_cast<const TypePrefsOptim*>(nullptr)),
                                        {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"GenreRessource", gsEnumeration),
                                         RessourcePrefsOptim(), ChampCopie(u"Preference", gsEnumeration),
                                         ChampCopie(u"NbTrous", gsInteger)},
                                        true,
                                        &ApresLecturePrefsOptim};
  return d;
}

const TypeInstanciateurStocke& InstanciateurPrefsOptim()
{
  static const TypeInstanciateurStocke i{"TInstanciateurPrefsOptim",
                                         u"PREFSOPTIM",
                                         &TXiPrefsOptim::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
                                         {{cProduitNonAssigne, TypeVersion(), &DispositionPrefsOptim()}},
                                         nullptr,
                                         nullptr};
  return i;
}
