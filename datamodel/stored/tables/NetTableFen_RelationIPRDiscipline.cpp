#include "datamodel/stored/tables/NetTableFen_RelationIPRDiscipline.h"

#include "datamodel/resources/RelationIPRDiscipline.h"
#include "foundation/runtime/Format.h"

namespace {
using enum TypeGenreStocke;
using enum TypeZeroReference;

const TDescriptionRecord* RecordRelationInspecteurDisciplineStocke()
{
  return &DecrireRecord(static_cast<const TypeRelationInspecteurDiscipline*>(nullptr));
}

// The stored agent becomes an inspector through the translator, then its
// ident a number; an agent the translator does not know is the article's
// error, naming the stored ident.
void ApresLectureInspecteurDisciplineDlm(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>& AErreur, Integer)
{
  auto& r = *static_cast<TypeRelationInspecteurDiscipline*>(ARecord);
  r.NumeroInspecteur = 0;
  Int64 agent = 0;
  ANetTable.EntierStocke(u"IdentInspecteur", agent);
  const Cardinal ancien = static_cast<Cardinal>(agent);
  TDictionnaireConvertisseurs* convertisseurs = ANetTable.Convertisseurs();
  const Cardinal inspecteur = convertisseurs && ancien != 0
                                ? convertisseurs->Translater(cTranslateurAgentDlmEnInspecteur, ancien)
                                : 0;
  if (ancien != 0 && inspecteur == 0)
  {
    ANetTable.ErreurConversionLecture(
      AErreur, Format(RS_DetailIdent_S_D,
                      {Format(RS_ArticleInexistantStocke_S, {TXiInspecteurPedagogique::InfoClasse.NomClasse()}),
                       Integer(ancien)}));
    return;
  }
  TBaseXi* base = ANetTable.BaseXi();
  auto* inspecteurs = base ? base->TableDeClasse(&TXiInspecteurPedagogique::InfoClasse) : nullptr;
  r.NumeroInspecteur = ANetTable.IdentVersNumero(inspecteurs, &TXiInspecteurPedagogique::InfoClasse, inspecteur, true,
                                                 AErreur);
}
} // namespace

const TypeDispositionStockee& DispositionRelationInspecteurDiscipline()
{
  static const TypeDispositionStockee d{
    "TNetRelationInspecteurDiscipline",
    &TXiRelationInspecteurDiscipline::InfoClasse,
    RecordRelationInspecteurDisciplineStocke(),
    {ChampCopie(u"Ident", gsCardinal),
     ChampReference(u"IdentInspecteur", u"NumeroInspecteur", &TXiInspecteurPedagogique::InfoClasse, zrRequis),
     ChampReference(u"IdentDiscipline", u"NumeroDiscipline", &TXiDiscipline::InfoClasse, zrRequis)},
    true,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionRelationInspecteurDisciplineDlmAvant12_0_0()
{
  static const TypeDispositionStockee d{
    "TNetRelationInspecteurDisciplineDlmAvant12_0_0",
    &TXiRelationInspecteurDiscipline::InfoClasse,
    RecordRelationInspecteurDisciplineStocke(),
    {ChampCopie(u"Ident", gsCardinal), ChampAbandonne(u"IdentInspecteur", gsCardinal),
     ChampReference(u"IdentDiscipline", u"NumeroDiscipline", &TXiDiscipline::InfoClasse, zrRequis)},
    false,
    &ApresLectureInspecteurDisciplineDlm};
  return d;
}

const TypeInstanciateurStocke& InstanciateurRelationInspecteurDiscipline()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurRelationInspecteurDiscipline",
    u"RELATIONINSPECTEURDISCIPLINE",
    &TXiRelationInspecteurDiscipline::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitORVO, {20, 0, 0, 0}}},
    {{cProduitDalmire, TypeVersion{12}, &DispositionRelationInspecteurDisciplineDlmAvant12_0_0()},
     {cProduitNonAssigne, TypeVersion(), &DispositionRelationInspecteurDiscipline()}},
    nullptr,
    nullptr};
  return i;
}
