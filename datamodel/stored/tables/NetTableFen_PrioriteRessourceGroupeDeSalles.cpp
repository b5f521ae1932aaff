#include "datamodel/stored/tables/NetTableFen_PrioriteRessourceGroupeDeSalles.h"

#include "datamodel/scheduling/PrioriteRessourceGroupeDeSalles.h"
#include "datamodel/stored/tables/NetTableFen_RelationCoursRessource.h"

XI_DECLARER_RS(RS_PrioriteGroupeDeSallesRessourceInexistante, u"Ressource inexistante");

namespace {
using enum TypeGenreStocke;

TypeChampStocke RessourcePrioriteGroupeDeSalles()
{
  TypeChampStocke c = ChampReferenceParGenre(u"IdentRessource", u"NumeroRessource", u"GenreRessource",
                                             CiblesGenresRessource(),
                                             String(RS_PrioriteGroupeDeSallesRessourceInexistante));
  c.Zero = TypeZeroReference::zrRequis;
  return c;
}
} // namespace

const TypeDispositionStockee& DispositionPrioriteRessourceGroupeDeSalles()
{
  static const TypeDispositionStockee d{
    "TNetPrioriteRessourceGroupeDeSalles",
    &TXiPrioriteRessourceGroupeDeSalles::InfoClasse,
    &DecrireRecord(static_cast<const TypePrioriteRessourceGroupeDeSalles*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal),
     ChampReference(u"IdentGroupeDeSalles", u"NumeroGroupeDeSalles", &TXiSalle::InfoClasse,
                    TypeZeroReference::zrRequis),
     RessourcePrioriteGroupeDeSalles(), ChampCopie(u"GenreRessource", gsEnumeration),
     ChampCopie(u"PrioriteRessource", gsCardinal)},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurPrioriteRessourceGroupeDeSalles()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurPrioriteRessourceGroupeDeSalles",
    u"PRIORITERESSOURCEGROUPEDESALLES",
    &TXiPrioriteRessourceGroupeDeSalles::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
    {{cProduitNonAssigne, TypeVersion(), &DispositionPrioriteRessourceGroupeDeSalles()}},
    nullptr,
    nullptr};
  return i;
}
