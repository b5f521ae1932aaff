// The stored forms the nomenclatures of the teachers' posts share (service
// modalities, assignment modalities, natures of post): the current layout,
// the short-string layout every base below 20 wrote, and the timetabling
// product's layout before 16, which has no origin (the label gives it); the
// section from 20.0.0.0 in platform bases and 12.0.0.0 in grades-product
// bases, with the predefined rows.
#pragma once

#include "datamodel/parameters/ParametresSelonPays.h"
#include "datamodel/stored/layouts/ArticlesInitiauxStockes.h"
#include "datamodel/stored/layouts/TableStockee.h"

// TNomenclature gives: `Table` and `Record`; the names `NomCourante`,
// `NomFenAvant2000`, `NomORVOAvant1600`, `NomInstanciateur` and the section
// `Tag`; `OrigineDepuisLibelle(label, country)` and `ArticlesInitiaux()`.
template <class TNomenclature>
struct TNomenclatureStockee
{
  using TRecord = typename TNomenclature::Record;

  static const TDescriptionRecord* Record() { return &DecrireRecord(static_cast<const TRecord*>(nullptr)); }

  static void ApresLectureSansOrigine(TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer)
  {
    auto& r = *static_cast<TRecord*>(ARecord);
    r.OrigineCreation = static_cast<decltype(r.OrigineCreation)>(
      TNomenclature::OrigineDepuisLibelle(r.Libelle, PaysDistribution()));
  }

  static const TypeDispositionStockee& Courante()
  {
    static const TypeDispositionStockee d{TNomenclature::NomCourante,
                                          &TNomenclature::Table::InfoClasse,
                                          Record(),
                                          {ChampCopie(u"Ident", TypeGenreStocke::gsCardinal),
                                           ChampCopie(u"OrigineCreation", TypeGenreStocke::gsEnumeration),
                                           ChampCopie(u"Libelle", TypeGenreStocke::gsString)},
                                          true,
                                          nullptr};
    return d;
  }

  static const TypeDispositionStockee& FenAvant2000()
  {
    static const TypeDispositionStockee d{TNomenclature::NomFenAvant2000,
                                          &TNomenclature::Table::InfoClasse,
                                          Record(),
                                          {ChampCopie(u"Ident", TypeGenreStocke::gsCardinal),
                                           ChampCopie(u"OrigineCreation", TypeGenreStocke::gsEnumeration),
                                           ChampChaineCourte(u"Libelle", 25)},
                                          false,
                                          nullptr};
    return d;
  }

  static const TypeDispositionStockee& ORVOAvant1600()
  {
    static const TypeDispositionStockee d{
      TNomenclature::NomORVOAvant1600,
      &TNomenclature::Table::InfoClasse,
      Record(),
      {ChampCopie(u"Ident", TypeGenreStocke::gsCardinal), ChampChaineCourte(u"Libelle", 25)},
      false,
      &ApresLectureSansOrigine};
    return d;
  }

  static const TypeInstanciateurStocke& Instanciateur()
  {
    static const TypeInstanciateurStocke i{
      TNomenclature::NomInstanciateur,
      TNomenclature::Tag,
      &TNomenclature::Table::InfoClasse,
      {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
      {{cProduitORVO, TypeVersion{16}, &ORVOAvant1600()},
       {cProduitNonAssigne, TypeVersion{20}, &FenAvant2000()},
       {cProduitNonAssigne, TypeVersion(), &Courante()}},
      [](TBaseXi*, TXiClientServeur_* ATable) {
        return Intf<IGestionnaireArticlesInitiaux>(
          Creer<TGestionnaireArticlesInitiauxStockes>(ATable, TNomenclature::ArticlesInitiaux()));
      },
      nullptr};
    return i;
  }
};
