#include "datamodel/stored/tables/NetTableFen_PoleDisciplinaire.h"

#include "datamodel/resources/PoleDisciplinaire.h"
#include "datamodel/stored/layouts/OrigineSelonLibelle.h"

#include <utility>

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordPoleDisciplinaireStocke()
{
  return &DecrireRecord(static_cast<const TypePoleDisciplinaire*>(nullptr));
}

void ApresLecturePoleDisciplinaireORVO(TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& p = *static_cast<TypePoleDisciplinaire*>(ARecord);
  p.OrigineCreation = static_cast<TypeOrigineCreationPoleDisciplinaire>(
    OriginePoleDisciplinaireDepuisLibelle(p.Libelle, PaysDistribution()));
}

TypeChampStocke PoleCoordinateurStocke()
{
  return ChampReference(u"IdentCoordinateur", u"NumeroCoordinateur", &TXiProfesseur::InfoClasse);
}
} // namespace

Int64 OriginePoleDisciplinaireDepuisLibelle(const String& ALibelle, TypePaysDistribution APays)
{
  if (APays == ITALIE)
  {
    static const std::pair<const char16_t*, Int64> italiens[] = {{u"Dipartimento artistico", OCPD_Expl_Artistique},
                                                                 {u"Dipartimento letterario", OCPD_Expl_Litteraire},
                                                                 {u"Dipartimento scientifico", OCPD_Expl_Scientifique}};
    return OrigineSelonLibelle(italiens, ALibelle, Int64{OCPD_Utilisateur});
  }
  static const std::pair<const char16_t*, Int64> libelles[] = {{u"Pôle artistique", OCPD_Expl_Artistique},
                                                               {u"Pôle littéraire", OCPD_Expl_Litteraire},
                                                               {u"Pôle scientifique", OCPD_Expl_Scientifique}};
  return OrigineSelonLibelle(libelles, ALibelle, Int64{OCPD_Utilisateur});
}

const TypeDispositionStockee& DispositionPoleDisciplinaire()
{
  static const TypeDispositionStockee d{"TNetPoleDisciplinaire",
                                        &TXiPoleDisciplinaire::InfoClasse,
                                        RecordPoleDisciplinaireStocke(),
                                        {ChampCopie(u"Ident", gsCardinal),
                                         ChampCopie(u"OrigineCreation", gsEnumeration),
                                         ChampCopie(u"Libelle", gsString), PoleCoordinateurStocke()},
                                        true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionPoleDisciplinaireORVOAvantFenmor()
{
  static const TypeDispositionStockee d{
    "TNetPoleDisciplinaireORVOAvantFenmor",
    &TXiPoleDisciplinaire::InfoClasse,
    RecordPoleDisciplinaireStocke(),
    {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Libelle", 30), PoleCoordinateurStocke()},
    false,
    &ApresLecturePoleDisciplinaireORVO};
  return d;
}

const TypeArticlesInitiauxStockes& ArticlesInitiauxPoleDisciplinaire()
{
  static const TypeArticlesInitiauxStockes a{
    u"OrigineCreation",
    {u"Libelle"},
    {{OCPD_Vide, String()}},
    [](TXiClientServeur_* ATable, const TypeArticleInitialStocke&, Cardinal ANumero) {
      if (auto* poles = dynamic_cast<TXiPoleDisciplinaire*>(ATable))
        poles->NoterArticleParDefaut(ANumero);
    }};
  return a;
}

const TypeArticlesInitiauxStockes& ExemplesPoleDisciplinaire()
{
  static const TypeArticlesInitiauxStockes a{u"OrigineCreation",
                                             {u"Libelle"},
                                             {{OCPD_Expl_Artistique, String(RS_PoleDisciplinaireArtistiqueStocke)},
                                              {OCPD_Expl_Litteraire, String(RS_PoleDisciplinaireLitteraireStocke)},
                                              {OCPD_Expl_Scientifique, String(RS_PoleDisciplinaireScientifiqueStocke)}},
                                             nullptr};
  return a;
}

TGestionnaireArticlesInitiauxPoleDisciplinaireStocke::TGestionnaireArticlesInitiauxPoleDisciplinaireStocke(
  TXiClientServeur_* ATable)
  : TGestionnaireArticlesInitiauxStockes(ATable, ArticlesInitiauxPoleDisciplinaire()), FTablePoles(ATable)
{
}

void TGestionnaireArticlesInitiauxPoleDisciplinaireStocke::CreerArticlesSiVide(Integer ANbArticlesAvant)
{
  if (ANbArticlesAvant != 0)
    return;
  Intf<TGestionnaireArticlesInitiauxStockes> exemples(
    Creer<TGestionnaireArticlesInitiauxStockes>(FTablePoles, ExemplesPoleDisciplinaire()));
  exemples->CreerArticlesSysteme(false);
  FErreursExemples = exemples->Erreurs();
}

const TypeInstanciateurStocke& InstanciateurPoleDisciplinaire()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurPoleDisciplinaire",
    u"POLEDISCIPLINAIRE",
    &TXiPoleDisciplinaire::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{20}, &DispositionPoleDisciplinaireORVOAvantFenmor()},
     {cProduitNonAssigne, TypeVersion(), &DispositionPoleDisciplinaire()}},
    [](TBaseXi*, TXiClientServeur_* ATable) {
      return Intf<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxPoleDisciplinaireStocke>(ATable));
    },
    nullptr};
  return i;
}
