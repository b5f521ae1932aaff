#include "datamodel/stored/tables/NetTableFen_BasesProfesseurs.h"

#include "datamodel/resources/BasesProfesseurs.h"
#include "datamodel/resources/Professeur.h"

namespace {
using enum TypeGenreStocke;

std::vector<TypeChampStocke> ChampsBasesProfesseurs(Boolean ACourant)
{
  std::vector<TypeChampStocke> champs{
    ChampCopie(u"Ident", gsCardinal),
    ChampReference(u"IdentProfesseur", u"NumeroProfesseur", &TXiProfesseur::InfoClasse, TypeZeroReference::zrRequis),
    ChampCopie(u"NoGeneration", gsCardinal), ChampCopie(u"Vecteur", gsEnumeration)};
  // Import, then export.
  for (const char16_t* genre : {u"ImportBaseProfesseur", u"ExportBaseProfesseur"})
  {
    const String p = String(u"InfosRecuperees[") + genre + u"].";
    champs.push_back(ChampCopie(p + u"NbDevoirs", gsCardinal));
    champs.push_back(ChampCopie(p + u"NbNotes", gsCardinal));
    champs.push_back(ChampCopie(p + u"NbAppreciations", gsCardinal));
    champs.push_back(ChampCopie(p + u"NbOrientationsEleve", gsCardinal));
    champs.push_back(ChampCopie(p + u"Date", gsDateTime));
    champs.push_back(ACourant ? ChampCopie(p + u"NomExecuteur", gsString) : ChampChaineCourte(p + u"NomExecuteur", 30));
  }
  return champs;
}

const TDescriptionRecord* RecordBasesProfesseurs()
{
  return &DecrireRecord(static_cast<const TypeBasesProfesseurs*>(nullptr));
}
} // namespace

const TypeDispositionStockee& DispositionBasesProfesseurs()
{
  static const TypeDispositionStockee d{"TNetBasesProfesseurs",
                                        &TXiBasesProfesseurs::InfoClasse,
                                        RecordBasesProfesseurs(),
                                        ChampsBasesProfesseurs(true),
                                        true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionBasesProfesseursDlmAvantFenmor()
{
  static const TypeDispositionStockee d{"TNetBasesProfesseursDlmAvantFenmor",
                                        &TXiBasesProfesseurs::InfoClasse,
                                        RecordBasesProfesseurs(),
                                        ChampsBasesProfesseurs(false),
                                        false,
                                        nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurBasesProfesseurs()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurBasesProfesseurs",
    u"BASESPROFESSEURS",
    &TXiBasesProfesseurs::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitORVO, {20, 0, 0, 0}}},
    {{cProduitDalmire, TypeVersion{20}, &DispositionBasesProfesseursDlmAvantFenmor()},
     {cProduitNonAssigne, TypeVersion(), &DispositionBasesProfesseurs()}},
    nullptr,
    nullptr};
  return i;
}
