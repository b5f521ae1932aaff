#include "datamodel/stored/tables/NetTableFen_Modalite.h"

#include "datamodel/stored/tables/ArticlesInitiauxConsultation.h"
#include "datamodel/timetable/ArticlesInitiauxTables.h"
#include "foundation/runtime/TexteLocal.h"

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordModaliteStockee()
{
  return &DecrireRecord(static_cast<const TypeModalite*>(nullptr));
}

void ApresLectureModaliteORVO(TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& m = *static_cast<TypeModalite*>(ARecord);
  m.OrigineCreation = OrigineModaliteDeCode(m.Code, PaysDistribution());
}

void ChercherModalitesReservees(TXiModalite* AModalites)
{
  AModalites->NoterModaliteVide(AModalites->ModaliteDOrigine(OCMod_Vide));
  AModalites->NoterModaliteParDefaut(AModalites->ModaliteDOrigine(OCMod_Pre_CG));
}
} // namespace

TypeOrigineCreationModalite OrigineModaliteDeCode(StringView ACode, TypePaysDistribution APays)
{
  if (ACode.empty())
    return OCMod_Vide;
  const char16_t* reference = APays == ITALIE ? u"ss" : (APays == ALLEMAGNE ? u"AF" : u"CG");
  return ComparerChaines(ACode, reference, ocIgnorerCasse) == 0 ? OCMod_Pre_CG : OCMod_Utilisateur;
}

const TypeDispositionStockee& DispositionModalite()
{
  static const TypeDispositionStockee d{
    "TNetModalite",
    &TXiModalite::InfoClasse,
    RecordModaliteStockee(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"OrigineCreation", gsEnumeration),
     ChampReference(u"IdentModaliteGEP", u"NumeroModaliteGEP", &TXiModaliteGEP::InfoClasse),
     ChampCopie(u"Code", gsString), ChampCopie(u"Libelle", gsString)},
    true,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionModaliteORVOAvant20_0_0()
{
  static const TypeDispositionStockee d{
    "TNetModaliteORVOAvant20_0_0",
    &TXiModalite::InfoClasse,
    RecordModaliteStockee(),
    {ChampCopie(u"Ident", gsCardinal),
     ChampReference(u"IdentModaliteGEP", u"NumeroModaliteGEP", &TXiModaliteGEP::InfoClasse),
     ChampChaineCourte(u"Code", 2), ChampChaineCourte(u"Libelle", 15)},
    false,
    &ApresLectureModaliteORVO};
  return d;
}

const TypeInstanciateurStocke& InstanciateurModalite()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurModalite",
    u"MODALITE",
    &TXiModalite::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{20}, &DispositionModaliteORVOAvant20_0_0()},
     {cProduitNonAssigne, TypeVersion(), &DispositionModalite()}},
    [](TBaseXi*, TXiClientServeur_* ATable) {
      auto* modalites = dynamic_cast<TXiModalite*>(ATable);
      return Intf<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxConsultation>(
        ATable, Intf<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxModalite>(modalites)),
        [modalites] { ChercherModalitesReservees(modalites); }));
    },
    nullptr};
  return i;
}
