#include "datamodel/stored/tables/NetTableFen_Ponderation.h"

#include "datamodel/timetable/Ponderation.h"

const TypeDispositionStockee& DispositionPonderation()
{
  using enum TypeGenreStocke;
  static const TypeDispositionStockee d{"TNetPonderation",
                                        &TXiPonderation::InfoClasse,
                                        &DecrireRecord(static_cast<const TypePonderation*>(nullptr)),
                                        {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"Numerateur", gsDouble),
                                         ChampCopie(u"Denominateur", gsDouble), ChampCopie(u"DepuisSTSWEB", gsBoolean)},
                                        true,
                                        nullptr};
  return d;
}

Cardinal TGestionnaireArticlesInitiauxPonderationStockee::Assurer(Double ANumerateur, Double ADenominateur,
                                                                  Boolean ARechercheSeule)
{
  Cardinal numero = FTable->PonderationDe(ANumerateur, ADenominateur);
  if (numero != 0 || ARechercheSeule)
    return numero;
  try
  {
    TypePonderation p = FTable->ContenuParDefaut();
    p.Numerateur = ANumerateur;
    p.Denominateur = ADenominateur;
    p.DepuisSTSWEB = false;
    numero = FTable->Creer(p);
  }
  catch (const Exception& e)
  {
    FErreurs.push_back(e.Message());
    numero = 0;
  }
  return numero;
}

void TGestionnaireArticlesInitiauxPonderationStockee::CreerArticlesSysteme(Boolean ARechercheSeule)
{
  if (!FTable)
    return;
  FTable->NoterPonderationParDefaut(Assurer(60, 60, ARechercheSeule));
  if (const Cardinal n = Assurer(50, 60, ARechercheSeule))
    FTable->AjouterPonderationProtegee(n);
}

const TypeInstanciateurStocke& InstanciateurPonderation()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurPonderation",
    u"PONDERATION",
    &TXiPonderation::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
    {{cProduitNonAssigne, TypeVersion(), &DispositionPonderation()}},
    [](TBaseXi*, TXiClientServeur_* ATable) {
      return Intf<IGestionnaireArticlesInitiaux>(
        Creer<TGestionnaireArticlesInitiauxPonderationStockee>(dynamic_cast<TXiPonderation*>(ATable)));
    },
    nullptr};
  return i;
}
