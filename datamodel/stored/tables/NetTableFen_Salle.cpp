#include "datamodel/stored/tables/NetTableFen_Salle.h"

#include "datamodel/timetable/Salle.h"

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordSalle()
{
  return &DecrireRecord(static_cast<const TypeSalle*>(nullptr));
}

TypeChampStocke SiteSalle()
{
  return ChampReference(u"IdentSite", u"NumeroSite", &TXiSite::InfoClasse, TypeZeroReference::zrRequis);
}
} // namespace

const TypeDispositionStockee& DispositionSalle()
{
  static const TypeDispositionStockee d{"TNetSalle",
                                        &TXiSalle::InfoClasse,
                                        RecordSalle(),
                                        {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"Nom", gsString),
                                         ChampCopie(u"NombreDOccurences", gsCardinal),
                                         ChampCopie(u"Capacite", gsCardinal), SiteSalle(),
                                         ChampCopie(u"Infos", gsString), ChampCopie(u"EmailResponsable", gsString)},
                                        true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionSalleORVOAvant2200()
{
  static const TypeDispositionStockee d{
    "TNetSalleORVOAvant2200",
    &TXiSalle::InfoClasse,
    RecordSalle(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"Nom", gsString), ChampCopie(u"NombreDOccurences", gsCardinal),
     ChampCopie(u"Capacite", gsCardinal), SiteSalle(), ChampAbandonne(u"IdentSalleGEP", gsCardinal),
     ChampCopie(u"Infos", gsString), ChampAbandonne(u"EmailResponsable", gsString)},
    false,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionSalleORVOAvant1600()
{
  static const TypeDispositionStockee d{
    "TNetSalleORVOAvant1600",
    &TXiSalle::InfoClasse,
    RecordSalle(),
    {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Nom", 15), ChampCopie(u"NombreDOccurences", gsCardinal),
     ChampCopie(u"Capacite", gsCardinal), SiteSalle(), ChampAbandonne(u"IdentSalleGEP", gsCardinal),
     ChampChaineCourte(u"Infos", 40), ChampAbandonne(u"EmailResponsable", gsChaineCourte, 60)},
    false,
    nullptr};
  return d;
}

void TGestionnaireArticlesInitiauxSalleStockee::CreerArticlesSysteme(Boolean ARechercheSeule)
{
  if (!FTable)
    return;
  Cardinal numero = FTable->SalleDeNom(u"");
  if (numero == 0 && !ARechercheSeule)
    try
    {
      TypeSalle s = FTable->ContenuParDefaut();
      s.Nom.clear();
      numero = FTable->Creer(s);
    }
    catch (const Exception& e)
    {
      FErreurs.push_back(e.Message());
      numero = 0;
    }
  FTable->NoterSalleVide(numero);
}

const TypeInstanciateurStocke& InstanciateurSalle()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurSalle",
    u"SALLE",
    &TXiSalle::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{16}, &DispositionSalleORVOAvant1600()},
     {cProduitNonAssigne, TypeVersion{22}, &DispositionSalleORVOAvant2200()},
     {cProduitNonAssigne, TypeVersion(), &DispositionSalle()}},
    [](TBaseXi*, TXiClientServeur_* ATable) {
      return Intf<IGestionnaireArticlesInitiaux>(
        Creer<TGestionnaireArticlesInitiauxSalleStockee>(dynamic_cast<TXiSalle*>(ATable)));
    },
    nullptr};
  return i;
}
