#include "datamodel/stored/tables/NetTableFen_Classe.h"

#include "datamodel/resources/ArticlesInitiauxProfesseurs.h"
#include "datamodel/resources/Classe.h"
#include "datamodel/stored/tables/ContraintesStockeesAvant1600.h"
#include "foundation/runtime/Format.h"

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordClasseStockee()
{
  return &DecrireRecord(static_cast<const TypeClasse*>(nullptr));
}

std::vector<TypeChampStocke> ChampsClasse()
{
  using enum TypeZeroReference;
  return {
    ChampCopie(u"Ident", gsCardinal), ChampCopie(u"OrigineCreation", gsEnumeration), ChampCopie(u"Nom", gsString),
    ChampReference(u"IdentCalendrierPreferentiel", u"NumeroCalendrierPreferentiel", &TXiCalendrier::InfoClasse),
    ChampCopie(u"GenreNotation", gsEnumeration),
    ChampReference(u"IdentNiveau", u"NumeroNiveau", &TXiNiveau::InfoClasse),
    ChampReference(u"IdentProfPrincipal", u"NumeroProfPrincipal", &TXiProfesseur::InfoClasse),
    ChampReference(u"IdentProfPrincipal2", u"NumeroProfPrincipal2", &TXiProfesseur::InfoClasse),
    ChampCopie(u"BulletinPersonnalise", gsBoolean), ChampCopie(u"RelevePersonnalise", gsBoolean),
    ChampReference(u"IdentExamenScolaire", u"NumeroExamenScolaire", &TXiExamenScolaire::InfoClasse),
    ChampReference(u"IdentFiliere", u"NumeroFiliere", &TXiFiliere::InfoClasse), ChampCopie(u"Infos", gsString),
    ChampCopie(u"Effectif", gsCardinal),
    ChampReference(u"IdentDivisionGEP", u"NumeroDivisionGEP", &TXiDivisionGEP::InfoClasse),
    ChampCopie(u"NomDivisionGEP", gsString),
    ChampReference(u"IdentEtablissementBase", u"NumeroEtablissementBase", &TXiEtablissementBase::InfoClasse, zrRequis),
    ChampCopie(u"Couleur", gsInteger),
    ChampReference(u"IdentContraintes", u"NumeroContraintes", &TXiContraintesClasse::InfoClasse, zrRequis),
    ChampCopie(u"DatesSaisieOrientations[DSO_Debut1iereDemandeFamille]", gsDateTime),
    ChampCopie(u"DatesSaisieOrientations[DSO_Fin1iereDemandeFamille]", gsDateTime),
    ChampCopie(u"DatesSaisieOrientations[DSO_Debut2iemeDemandeFamille]", gsDateTime),
    ChampCopie(u"DatesSaisieOrientations[DSO_Fin2iemeDemandeFamille]", gsDateTime),
    ChampCopie(u"DatesSaisieOrientations[DSO_Avis]", gsDateTime),
    ChampCopie(u"DatesSaisieOrientations[DSO_Decision]", gsDateTime),
    ChampCopie(u"PublierSaisieOrientations[PSO_DemandeFamille]", gsBoolean),
    ChampCopie(u"PublierSaisieOrientations[PSO_Avis]", gsBoolean),
    ChampCopie(u"PublierSaisieOrientations[PSO_Decision]", gsBoolean), ChampCopie(u"PublierBrevet", gsBoolean),
    ChampCopie(u"DatePublierBrevet", gsDateTime), ChampCopie(u"PublierCompetence", gsBoolean),
    ChampCopie(u"DatePublierCompetence", gsDateTime),
    ChampReference(u"IdentMaquetteReleve", u"NumeroMaquetteReleve", &TXiMaquetteReleve::InfoClasse),
    ChampCopie(u"SuffixePourGroupe", gsString),
    // Never stored: a class read is shown, and a new one is not
    // extracted for the post-baccalaureate export.
    ChampConstante(u"Visible", 1), ChampSurCreation(u"EstExtraitPostBac", 0)};
}

// The timetabling product stored its empty teacher where a class had no
// principal teacher.
void ApresLectureClasseORVO(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& c = *static_cast<TypeClasse*>(ARecord);
  auto* classes = ANetTable.TableDe<TXiClasse>();
  TXiProfesseur* profs = classes ? classes->Tables().Professeurs : nullptr;
  const Cardinal vide = profs ? profs->ProfesseurVide() : 0;
  if (vide == 0)
    return;
  if (c.NumeroProfPrincipal == vide)
    c.NumeroProfPrincipal = 0;
  if (c.NumeroProfPrincipal2 == vide)
    c.NumeroProfPrincipal2 = 0;
}

template <class X>
X* TableClasseStockee(TNetTableStockee& ANetTable)
{
  return ANetTable.BaseXi() ? dynamic_cast<X*>(ANetTable.BaseXi()->TableDeClasse(&X::InfoClasse)) : nullptr;
}

// The classes of these bases name report templates: their rows must exist.
void AvantLectureClasseORVO(TNetTableStockee& ANetTable)
{
  if (ANetTable.BaseXi())
    ANetTable.BaseXi()->CreerArticlesInitiaux(&TXiMaquetteReleve::InfoClasse, false);
}

// Before 16 the school was a table of its own: its old ident goes through
// the translation its reader leaves, then names the base establishment.
void EtablissementClasseORVOAvant1600(TNetTableStockee& ANetTable, TypeClasse& AClasse, Intf<IErreur>& AErreur)
{
  Int64 ident = 0;
  if (!ANetTable.EntierStocke(u"IdentEtablissement", ident))
    return;
  const TDictionnaireConvertisseurs* convertisseurs = ANetTable.Convertisseurs();
  const Cardinal traduit = convertisseurs ? convertisseurs->Translater(cTranslationEtablissementORVOAvantFenmor,
                                                                       static_cast<Cardinal>(ident))
                                          : 0;
  AClasse.NumeroEtablissementBase = ANetTable.IdentVersNumero(
    TableClasseStockee<TXiEtablissementBase>(ANetTable), &TXiEtablissementBase::InfoClasse, traduit, true, AErreur);
}

// Before 16 the class held its own constraints: they become a constraints
// row of the class.
void ContraintesClasseORVOAvant1600(TNetTableStockee& ANetTable, TypeClasse& AClasse, Intf<IErreur>& AErreur)
{
  auto* contraintes = TableClasseStockee<TXiContraintesClasse>(ANetTable);
  if (!contraintes)
    return;
  try
  {
    TypeContraintesClasse k = contraintes->ContenuParDefaut();
    LireContraintesAvant1600(ANetTable, k);
    AClasse.NumeroContraintes = contraintes->Creer(k);
  }
  catch (const Exception& e)
  {
    // Said, not swallowed: the class is still made, without constraints.
    ANetTable.ErreurConversionLecture(AErreur, Format(RS_ContraintesClasseNonCreees_S, {e.Message()}));
  }
}

void ApresLectureClasseORVOAvant1600(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>& AErreur,
                                     Integer AOperation)
{
  auto& c = *static_cast<TypeClasse*>(ARecord);
  EtablissementClasseORVOAvant1600(ANetTable, c, AErreur);
  ContraintesClasseORVOAvant1600(ANetTable, c, AErreur);
  ApresLectureClasseORVO(ANetTable, ARecord, AErreur, AOperation);
}
} // namespace

const TypeDispositionStockee& DispositionClasse()
{
  static const TypeDispositionStockee d{
    "TNetClasse", &TXiClasse::InfoClasse, RecordClasseStockee(), ChampsClasse(), true, nullptr};
  return d;
}

const TypeDispositionStockee& DispositionClasseORVOAvantFenmor()
{
  using enum TypeZeroReference;
  static const TypeDispositionStockee d{
    "TNetClasseORVOAvantFenmor",
    &TXiClasse::InfoClasse,
    RecordClasseStockee(),
    {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Nom", 16), ChampChaineCourte(u"Infos", 40),
     ChampCopie(u"Effectif", gsCardinal),
     ChampReference(u"IdentCalendrier", u"NumeroCalendrierPreferentiel", &TXiCalendrier::InfoClasse),
     ChampReference(u"IdentNiveau", u"NumeroNiveau", &TXiNiveau::InfoClasse),
     ChampReference(u"IdentProfPrincipal", u"NumeroProfPrincipal", &TXiProfesseur::InfoClasse, zrRequis),
     ChampReference(u"IdentProfPrincipal2", u"NumeroProfPrincipal2", &TXiProfesseur::InfoClasse, zrRequis),
     ChampReference(u"IdentDivisionGEP", u"NumeroDivisionGEP", &TXiDivisionGEP::InfoClasse),
     ChampChaineCourte(u"NomDivisionGEP", 16),
     ChampReference(u"IdentEtablissement", u"NumeroEtablissementBase", &TXiEtablissementBase::InfoClasse, zrRequis),
     // The half-board days moved to the constraints.
     ChampAbandonne(u"JoursConcernesDemiPension", gsOctets, 1), ChampCopie(u"Couleur", gsInteger),
     ChampReference(u"IdentContraintes", u"NumeroContraintes", &TXiContraintesClasse::InfoClasse, zrRequis)},
    false,
    &ApresLectureClasseORVO,
    nullptr,
    nullptr,
    &AvantLectureClasseORVO};
  return d;
}

const TypeDispositionStockee& DispositionClasseORVOAvant1600()
{
  using enum TypeZeroReference;
  static const TypeDispositionStockee d{
    "TNetClasseORVOAvant1600",
    &TXiClasse::InfoClasse,
    RecordClasseStockee(),
    {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Nom", 16), ChampChaineCourte(u"Infos", 40),
     ChampCopie(u"Effectif", gsCardinal),
     // The constraints, the establishment: the hook makes them.
     ChampAbandonne(u"TravailEnDemiJournee", gsBoolean), ChampAbandonne(u"MaxHeuresParJour", gsCardinal),
     ChampAbandonne(u"MaxHeuresMatin", gsCardinal), ChampAbandonne(u"MaxHeuresApresMidi", gsCardinal),
     ChampAbandonne(u"MaxMatinsTravailles", gsCardinal), ChampAbandonne(u"MaxApresMidisTravailles", gsCardinal),
     ChampReference(u"IdentCalendrier", u"NumeroCalendrierPreferentiel", &TXiCalendrier::InfoClasse),
     ChampReference(u"IdentNiveau", u"NumeroNiveau", &TXiNiveau::InfoClasse),
     ChampReference(u"IdentProfPrincipal", u"NumeroProfPrincipal", &TXiProfesseur::InfoClasse, zrRequis),
     ChampReference(u"IdentProfPrincipal2", u"NumeroProfPrincipal2", &TXiProfesseur::InfoClasse, zrRequis),
     ChampReference(u"IdentDivisionGEP", u"NumeroDivisionGEP", &TXiDivisionGEP::InfoClasse),
     ChampChaineCourte(u"NomDivisionGEP", 16), ChampAbandonne(u"IdentEtablissement", gsCardinal),
     ChampAbandonne(u"JoursEcourtesAuPlusTotGarantis", gsCardinal),
     ChampAbandonne(u"NombreHeuresEcourteesAuPlusTot", gsCardinal),
     ChampAbandonne(u"JoursEcourtesAuPlusTardGarantis", gsCardinal),
     ChampAbandonne(u"NombreHeuresEcourteesAuPlusTard", gsCardinal),
     ChampAbandonne(u"JoursConcernesDemiPension", gsByte)},
    false,
    &ApresLectureClasseORVOAvant1600,
    nullptr,
    nullptr,
    &AvantLectureClasseORVO};
  return d;
}

const TypeArticleInitialParFonctions& ArticleInitialClasse()
{
  static const TypeArticleInitialParFonctions a{[](TXiClientServeur_* ATable) -> Cardinal {
                                                  auto* classes = dynamic_cast<TXiClasse*>(ATable);
                                                  if (!classes)
                                                    return 0;
                                                  const Cardinal numero = classes->ClasseDOrigineVide();
                                                  return numero != 0 ? numero : classes->ClasseDeNom(u"");
                                                },
                                                [](TXiClientServeur_* ATable, Cardinal) -> Cardinal {
                                                  auto* classes = dynamic_cast<TXiClasse*>(ATable);
                                                  if (!classes)
                                                    return 0;
                                                  // The school model's own manager: the origin given to a class found
                                                  // by name, else a new class with a constraints row of its own.
                                                  Intf<IGestionnaireArticlesInitiaux> gestionnaire(
                                                    Creer<TGestionnaireArticlesInitiauxClasse>(classes));
                                                  gestionnaire->CreerArticlesSysteme(false);
                                                  return classes->ClasseVide();
                                                },
                                                [](TXiClientServeur_* ATable, Cardinal ANumero) {
                                                  if (auto* classes = dynamic_cast<TXiClasse*>(ATable))
                                                    classes->NoterClasseVide(ANumero);
                                                }};
  return a;
}

const TypeInstanciateurStocke& InstanciateurClasse()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurClasse",
    u"CLASSE",
    &TXiClasse::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}},
    {{cProduitDalmire, TypeVersion{12}, nullptr, "TNetClasseDlmAvant12_0_0"},
     {cProduitDalmire, TypeVersion{20}, nullptr, "TNetClasseDlmAvantFenmor"},
     {cProduitORVO, TypeVersion{16}, &DispositionClasseORVOAvant1600()},
     {cProduitORVO, TypeVersion{20}, &DispositionClasseORVOAvantFenmor()},
     {cProduitNonAssigne, TypeVersion(), &DispositionClasse()}},
    [](TBaseXi*, TXiClientServeur_* ATable) {
      return Intf<IGestionnaireArticlesInitiaux>(
        Creer<TGestionnaireArticleInitialParFonctions>(ATable, ArticleInitialClasse()));
    },
    nullptr};
  return i;
}
