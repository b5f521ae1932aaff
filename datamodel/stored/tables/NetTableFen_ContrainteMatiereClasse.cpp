#include "datamodel/stored/tables/NetTableFen_ContrainteMatiereClasse.h"

#include "datamodel/resources/Classe.h"
#include "datamodel/resources/ContrainteMatiereClasse.h"
#include "datamodel/timetable/Matiere.h"

namespace {
using enum TypeGenreStocke;

// Class 0 stands for every class; both subjects are required.
std::vector<TypeChampStocke> ChampsContrainteMatiereClasse(Boolean AAvecSuccession)
{
  std::vector<TypeChampStocke> champs{
    ChampCopie(u"Ident", gsCardinal),
    ChampReference(u"IdentClasse", u"NumeroClasse", &TXiClasse::InfoClasse),
    ChampReference(u"IdentMatiere1", u"NumeroMatiere1", &TXiMatiere::InfoClasse, TypeZeroReference::zrRequis),
    ChampReference(u"IdentMatiere2", u"NumeroMatiere2", &TXiMatiere::InfoClasse, TypeZeroReference::zrRequis),
    ChampCopie(u"Incompatibilite", gsEnumeration),
    ChampCopie(u"MaxHeures", gsCardinal)};
  if (AAvecSuccession)
    champs.push_back(ChampCopie(u"GenreSuccessionImposee", gsEnumeration));
  return champs;
}

const TDescriptionRecord* RecordContrainteMatiereClasse()
{
  return &DecrireRecord(static_cast<const TypeContrainteMatiereClasse*>(nullptr));
}
} // namespace

const TypeDispositionStockee& DispositionContrainteMatiereClasse()
{
  static const TypeDispositionStockee d{"TNetContrainteMatiereClasse",
                                        &TXiContrainteMatiereClasse::InfoClasse,
                                        RecordContrainteMatiereClasse(),
                                        ChampsContrainteMatiereClasse(true),
                                        true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionContrainteMatiereClasseORVOAvant1600()
{
  // The kind of succession keeps the new article's gsiAucune.
  static const TypeDispositionStockee d{"TNetContrainteMatiereClasseORVOAvant1600",
                                        &TXiContrainteMatiereClasse::InfoClasse,
                                        RecordContrainteMatiereClasse(),
                                        ChampsContrainteMatiereClasse(false),
                                        false,
                                        nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurContrainteMatiereClasse()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurContrainteMatiereClasse",
    u"CONTRAINTEMATIERECLASSE",
    &TXiContrainteMatiereClasse::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{16}, &DispositionContrainteMatiereClasseORVOAvant1600()},
     {cProduitNonAssigne, TypeVersion(), &DispositionContrainteMatiereClasse()}},
    nullptr,
    nullptr};
  return i;
}
