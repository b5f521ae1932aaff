#include "datamodel/stored/tables/NetTableFen_Niveau.h"

#include "datamodel/stored/layouts/OrigineSelonLibelle.h"
#include "datamodel/stored/tables/ArticlesInitiauxConsultation.h"
#include "datamodel/timetable/ArticlesInitiauxTables.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordNiveauStocke()
{
  return &DecrireRecord(static_cast<const TypeNiveau*>(nullptr));
}

// The level's fields as the stored layouts name them: the record's own,
// and each stage of the three arrays as a field of its own
// ("OptionsDemandeFamille[0]"), which the record's description leaves
// undescribed.
const TDescriptionRecord* RecordNiveauParEtape()
{
  static const TDescriptionRecord d = [] {
    TDescriptionRecord r("TypeNiveau", {});
    for (const TDescriptionChamp& c : RecordNiveauStocke()->Champs)
      if (c.TypeInfo)
        r.Champs.push_back(c);
    const auto ajouter = [&r](const char16_t* ANom, Integer AOffset, Integer ATaille, const TTypeInfo* AType) {
      for (Integer i = 0; i < 2; ++i)
      {
        TDescriptionChamp c;
        c.Nom = String(ANom) + u"[" + IntToStr(i) + u"]";
        c.Offset = AOffset + i * ATaille;
        c.Taille = ATaille;
        c.TypeInfo = AType;
        r.Champs.push_back(c);
      }
    };
    ajouter(u"OptionsDemandeFamille", OffsetMembre(&TypeNiveau::OptionsDemandeFamille),
            static_cast<Integer>(sizeof(TypeOptionsDemandeFamille)),
            InfoTypeEnsembleEnum<TypeOptionsDemandeFamille, TypeOptionDemandeFamille>("TypeOptionsDemandeFamille"));
    ajouter(u"OptionsDecisionOrientation", OffsetMembre(&TypeNiveau::OptionsDecisionOrientation),
            static_cast<Integer>(sizeof(TypeOptionsDecisionOrientation)),
            InfoTypeEnsembleEnum<TypeOptionsDecisionOrientation, TypeOptionDecisionOrientation>(
              "TypeOptionsDecisionOrientation"));
    ajouter(u"NombreMaxDemandeFamille", OffsetMembre(&TypeNiveau::NombreMaxDemandeFamille),
            static_cast<Integer>(sizeof(Integer)), TypeInfo<Integer>());
    return r;
  }();
  return &d;
}

void ApresLectureNiveauOrigineDeLibelle(TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& n = *static_cast<TypeNiveau*>(ARecord);
  n.OrigineCreation = OrigineNiveauDeLibelle(n.Libelle);
}

// Before 22 the single option sets and maximum are not carried over: both
// stages keep empty sets and zero maxima, not the new level's defaults.
void ApresLectureNiveauSansOptions(TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& n = *static_cast<TypeNiveau*>(ARecord);
  for (Integer etape = 0; etape < 2; ++etape)
  {
    n.OptionsDemandeFamille[etape] = {};
    n.OptionsDecisionOrientation[etape] = {};
    n.NombreMaxDemandeFamille[etape] = 0;
  }
}

TXiNiveau* TableNiveauStockee(TXiClientServeur_* ATable)
{
  auto* niveaux = dynamic_cast<TXiNiveau*>(ATable);
  if (!niveaux)
    throw EInvalidOperation(u"TXiNiveau");
  return niveaux;
}

// Look-up only: each predefined level by origin, else a user's level of
// its text.
void ChercherNiveauxPredefinis(TXiNiveau* ANiveaux)
{
  const std::pair<TypeOrigineCreationNiveau, const TChaineRessource*> predefinis[] = {
    {OCN_Pre_6EME, &RS_Niveau6EME},          {OCN_Pre_5EME, &RS_Niveau5EME}, {OCN_Pre_4EME, &RS_Niveau4EME},
    {OCN_Pre_3EME, &RS_Niveau3EME},          {OCN_Pre_2ND, &RS_Niveau2NDE},  {OCN_Pre_1ERE, &RS_Niveau1ERE},
    {OCN_Pre_TERMINALE, &RS_NiveauTERMINALE}};
  for (const auto& [origine, texte] : predefinis)
  {
    Cardinal numero = ANiveaux->NiveauDOrigine(origine);
    if (numero == 0)
    {
      numero = ANiveaux->NiveauDeLibelle(*texte);
      if (numero != 0 && ANiveaux->ValeurChamp(numero, &TypeNiveau::OrigineCreation) != OCN_Utilisateur)
        numero = 0;
    }
    if (numero != 0)
      ANiveaux->NoterNiveauReserve(origine, numero);
  }
}

Intf<IGestionnaireArticlesInitiaux> GestionnaireNiveauxStockes(TXiClientServeur_* ATable, Boolean ARenommer)
{
  TXiNiveau* niveaux = TableNiveauStockee(ATable);
  return Intf<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxConsultation>(
    ATable, Intf<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxNiveau>(niveaux, ARenommer)),
    [niveaux] { ChercherNiveauxPredefinis(niveaux); }));
}
} // namespace

TypeOrigineCreationNiveau OrigineNiveauDeLibelle(StringView ALibelle)
{
  const std::pair<const char16_t*, TypeOrigineCreationNiveau> libelles[] = {
    {u"6EME", OCN_Pre_6EME}, {u"5EME", OCN_Pre_5EME}, {u"4EME", OCN_Pre_4EME},          {u"3EME", OCN_Pre_3EME},
    {u"2ND", OCN_Pre_2ND},   {u"1ERE", OCN_Pre_1ERE}, {u"TERMINALE", OCN_Pre_TERMINALE}};
  return OrigineSelonLibelle(libelles, ALibelle, OCN_Utilisateur);
}

Boolean RenommerNiveauxPredefinis(TypePaysDistribution APays, const TypeVersion& AVersion)
{
  return APays == ITALIE && AVersion < TypeVersion{22};
}

const TypeDispositionStockee& DispositionNiveau()
{
  static const TypeDispositionStockee d{
    "TNetNiveau",
    &TXiNiveau::InfoClasse,
    RecordNiveauParEtape(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"OrigineCreation", gsEnumeration), ChampCopie(u"Libelle", gsString),
     ChampCopie(u"TexteInformatif", gsString), ChampCopie(u"PublierTexteInformatif", gsBoolean),
     ChampOctets(u"OptionsDemandeFamille[0]", 1), ChampOctets(u"OptionsDemandeFamille[1]", 1),
     ChampOctets(u"OptionsDecisionOrientation[0]", 1), ChampOctets(u"OptionsDecisionOrientation[1]", 1),
     ChampCopie(u"NombreMaxDemandeFamille[0]", gsInteger), ChampCopie(u"NombreMaxDemandeFamille[1]", gsInteger)},
    true,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionNiveauFenmorAvant22_0_0()
{
  static const TypeDispositionStockee d{
    "TNetNiveauFenmorAvant22_0_0",
    &TXiNiveau::InfoClasse,
    RecordNiveauParEtape(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"OrigineCreation", gsEnumeration), ChampCopie(u"Libelle", gsString),
     ChampCopie(u"TexteInformatif", gsString), ChampCopie(u"PublierTexteInformatif", gsBoolean),
     ChampAbandonne(u"OptionsDemandeFamille", gsOctets, 1), ChampAbandonne(u"OptionsDecisionOrientation", gsOctets, 1),
     ChampAbandonne(u"NombreMaxDemandeFamille", gsInteger)},
    false,
    &ApresLectureNiveauSansOptions};
  return d;
}

const TypeDispositionStockee& DispositionNiveauFenmorAvant21_0_0()
{
  static const TypeDispositionStockee d{
    "TNetNiveauFenmorAvant21_0_0",
    &TXiNiveau::InfoClasse,
    RecordNiveauParEtape(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"Libelle", gsString), ChampCopie(u"OrigineCreation", gsCardinal),
     ChampCopie(u"TexteInformatif", gsString), ChampCopie(u"PublierTexteInformatif", gsBoolean)},
    false,
    &ApresLectureNiveauSansOptions};
  return d;
}

const TypeDispositionStockee& DispositionNiveauORVOAvant1600()
{
  static const TypeDispositionStockee d{"TNetNiveauORVOAvant1600",
                                        &TXiNiveau::InfoClasse,
                                        RecordNiveauParEtape(),
                                        {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Libelle", 10),
                                         ChampConstanteTexte(u"TexteInformatif", u""),
                                         ChampConstante(u"PublierTexteInformatif", 0)},
                                        false,
                                        &ApresLectureNiveauOrigineDeLibelle};
  return d;
}

const TypeDispositionStockee& DispositionNiveauDlmAvant12_0_0()
{
  static const TypeDispositionStockee d{
    "TNetNiveauDlmAvant12_0_0",
    &TXiNiveau::InfoClasse,
    RecordNiveauParEtape(),
    {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Libelle", 10), ChampAbandonne(u"Modifiable", gsBoolean),
     ChampChaineCourte(u"TexteInformatif", 255), ChampCopie(u"PublierTexteInformatif", gsBoolean)},
    false,
    &ApresLectureNiveauOrigineDeLibelle};
  return d;
}

const TypeInstanciateurStocke& InstanciateurNiveau()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurNiveau",
    u"NIVEAU",
    &TXiNiveau::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}},
    {{cProduitDalmire, TypeVersion{12}, &DispositionNiveauDlmAvant12_0_0()},
     {cProduitORVO, TypeVersion{16}, &DispositionNiveauORVOAvant1600()},
     {cProduitNonAssigne, TypeVersion{21}, &DispositionNiveauFenmorAvant21_0_0()},
     {cProduitNonAssigne, TypeVersion{22}, &DispositionNiveauFenmorAvant22_0_0()},
     {cProduitNonAssigne, TypeVersion(), &DispositionNiveau()}},
    [](TBaseXi*, TXiClientServeur_* ATable) { return GestionnaireNiveauxStockes(ATable, false); },
    // The renaming depends on the stored version, which only the
    // registrations see: the manager is declared again when it applies.
    [](const TypeContexteInstanciation& AContexte, TNetTableStockee*) {
      if (!AContexte.BaseXi || !RenommerNiveauxPredefinis(PaysDistribution(), AContexte.Version))
        return;
      if (TXiClientServeur_* table = AContexte.BaseXi->TableDeClasse(&TXiNiveau::InfoClasse))
        AContexte.BaseXi->DeclarerGestionnaireArticlesInitiaux(&TXiNiveau::InfoClasse,
                                                               GestionnaireNiveauxStockes(table, true));
    }};
  return i;
}
