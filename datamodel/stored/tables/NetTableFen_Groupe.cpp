#include "datamodel/stored/tables/NetTableFen_Groupe.h"

#include "datamodel/resources/Groupe.h"
#include "datamodel/timetable/Niveau.h"

namespace {
using enum TypeGenreStocke;

// Blank: nothing but spaces and control characters.
Boolean EstBlancGroupeStocke(const String& ATexte)
{
  for (Char c : ATexte)
    if (c > u' ')
      return false;
  return true;
}

TXiGroupe* TableGroupeStockee(TNetTableStockee& ANetTable)
{
  auto* table = ANetTable.TableDe<TXiGroupe>();
  if (!table)
    throw EInvalidOperation(u"TXiGroupe");
  return table;
}

// The references of the current layout, each with 0 accepted.
std::vector<TypeChampStocke> ChampsGroupe(Boolean AAvecMAJAuto)
{
  std::vector<TypeChampStocke> champs{ChampCopie(u"Ident", gsCardinal),
                                      ChampCopie(u"OrigineCreation", gsEnumeration),
                                      ChampCopie(u"NomORVO", gsString),
                                      ChampCopie(u"NomDALMIRE", gsString),
                                      ChampCopie(u"CreeDansORVO", gsBoolean),
                                      ChampCopie(u"Effectif", gsCardinal),
                                      ChampCopie(u"CreeParRepartition", gsBoolean),
                                      ChampReference(u"IdentNiveau", u"NumeroNiveau", &TXiNiveau::InfoClasse),
                                      ChampReference(u"IdentContrat", u"NumeroContrat", &TXiContrat::InfoClasse),
                                      ChampCopie(u"GenreNotation", gsEnumeration),
                                      ChampReference(u"IdentGroupeGEP", u"NumeroGroupeGEP", &TXiGroupeGEP::InfoClasse),
                                      ChampCopie(u"NomGroupeGEP", gsString)};
  if (AAvecMAJAuto)
    champs.push_back(ChampCopie(u"MAJAutoDepuisORVO", gsBoolean));
  else
    champs.push_back(ChampConstante(u"MAJAutoDepuisORVO", 0));
  return champs;
}

// The timetabling product's groups: the grades name is its own when not
// blank, else the timetable name, made unique.
void ApresLectureGroupeORVO(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& g = *static_cast<TypeGroupe*>(ARecord);
  g.OrigineCreation = g.NomORVO.empty() ? OCGr_Vide : OCGr_Utilisateur;
  const String base = EstBlancGroupeStocke(g.NomDALMIRE) ? g.NomORVO : g.NomDALMIRE;
  g.NomDALMIRE = TableGroupeStockee(ANetTable)->NomDalmireUnique(base, 0);
}

// The grades product's groups: the timetable name is the grades name made
// unique behind "_".
void ApresLectureGroupeDlm(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& g = *static_cast<TypeGroupe*>(ARecord);
  g.OrigineCreation = g.NomDALMIRE.empty() ? OCGr_Vide : OCGr_Utilisateur;
  g.NomORVO = TableGroupeStockee(ANetTable)->NomOrvoUnique(g.NomDALMIRE, 0);
}

const TDescriptionRecord* RecordGroupe()
{
  return &DecrireRecord(static_cast<const TypeGroupe*>(nullptr));
}
} // namespace

const TypeDispositionStockee& DispositionGroupe()
{
  static const TypeDispositionStockee d{"TNetGroupe", &TXiGroupe::InfoClasse, RecordGroupe(), ChampsGroupe(true), true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionGroupeAvant21()
{
  static const TypeDispositionStockee d{
    "TNetGroupeAvant21", &TXiGroupe::InfoClasse, RecordGroupe(), ChampsGroupe(false), false, nullptr};
  return d;
}

const TypeDispositionStockee& DispositionGroupeORVOAvantFenmor()
{
  static const TypeDispositionStockee d{
    "TNetGroupeORVOAvantFenmor",
    &TXiGroupe::InfoClasse,
    RecordGroupe(),
    {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Nom", 16, u"NomORVO"), ChampCopie(u"Effectif", gsCardinal),
     ChampCopie(u"CreeParRepartition", gsBoolean),
     ChampReference(u"IdentNiveau", u"NumeroNiveau", &TXiNiveau::InfoClasse),
     ChampReference(u"IdentGroupeGEP", u"NumeroGroupeGEP", &TXiGroupeGEP::InfoClasse),
     ChampChaineCourte(u"NomGroupeGEP", 16), ChampReference(u"IdentContrat", u"NumeroContrat", &TXiContrat::InfoClasse),
     ChampChaineCourte(u"NomDALMIRE", 16), ChampConstante(u"CreeDansORVO", 1), ChampConstante(u"MAJAutoDepuisORVO", 0),
     ChampConstante(u"GenreNotation", NotationAucune)},
    false,
    &ApresLectureGroupeORVO};
  return d;
}

const TypeDispositionStockee& DispositionGroupeDlmAvantFenmor()
{
  static const TypeDispositionStockee d{
    "TNetGroupeDlmAvantFenmor",
    &TXiGroupe::InfoClasse,
    RecordGroupe(),
    {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Nom", 16, u"NomDALMIRE"),
     ChampChaineCourte(u"NomSCONET", 8, u"NomGroupeGEP"), ChampCopie(u"GenreNotation", gsEnumeration),
     ChampConstante(u"CreeDansORVO", 0), ChampConstante(u"Visible", 1), ChampConstante(u"MAJAutoDepuisORVO", 0)},
    false,
    &ApresLectureGroupeDlm};
  return d;
}

const TypeDispositionStockee& DispositionGroupeDlmAvant12_0_0()
{
  static const TypeDispositionStockee d{"TNetGroupeDlmAvant12_0_0",
                                        &TXiGroupe::InfoClasse,
                                        RecordGroupe(),
                                        {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Nom", 16, u"NomDALMIRE"),
                                         ChampCopie(u"GenreNotation", gsEnumeration),
                                         ChampConstanteTexte(u"NomGroupeGEP", u""), ChampConstante(u"CreeDansORVO", 0),
                                         ChampConstante(u"Visible", 1), ChampConstante(u"MAJAutoDepuisORVO", 0)},
                                        false,
                                        &ApresLectureGroupeDlm};
  return d;
}

const TypeArticlesInitiauxStockes& ArticlesInitiauxGroupe()
{
  static const TypeArticlesInitiauxStockes a{
    u"OrigineCreation",
    {u"NomORVO", u"NomDALMIRE"},
    {{OCGr_Vide, u""}},
    [](TXiClientServeur_* ATable, const TypeArticleInitialStocke&, Cardinal ANumero) {
      if (auto* groupes = dynamic_cast<TXiGroupe*>(ATable))
        groupes->NoterGroupeVide(ANumero);
    }};
  return a;
}

const TypeInstanciateurStocke& InstanciateurGroupe()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurGroupe",
    u"GROUPE",
    &TXiGroupe::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{20}, &DispositionGroupeORVOAvantFenmor()},
     {cProduitDalmire, TypeVersion{12}, &DispositionGroupeDlmAvant12_0_0()},
     {cProduitDalmire, TypeVersion{20}, &DispositionGroupeDlmAvantFenmor()},
     {cProduitNonAssigne, TypeVersion{21}, &DispositionGroupeAvant21()},
     {cProduitNonAssigne, TypeVersion(), &DispositionGroupe()}},
    [](TBaseXi*, TXiClientServeur_* ATable) {
      return Intf<IGestionnaireArticlesInitiaux>(
        Creer<TGestionnaireArticlesInitiauxStockes>(ATable, ArticlesInitiauxGroupe()));
    },
    nullptr};
  return i;
}
