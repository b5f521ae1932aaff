#include "datamodel/stored/tables/NetTableFen_Nubrel.h"

#include "datamodel/stored/tables/NetTableFen_Authentifiant.h"
// The accounts table of the users base, as the teachers refer to it.
#include "datamodel/resources/Professeur.h"

namespace {
using enum TypeGenreStocke;
} // namespace

const TypeDispositionStockee& DispositionNubrel()
{
  static const TypeDispositionStockee d{
    "TNetNubrel",
    &TXiNubrel::InfoClasse,
    &DecrireRecord(static_cast<const TypeNubrel*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"Email", gsString),
     ChampConversion(u"MotDePasse", gsValeurChiffree, 0, u"MotDePasse", &LireMotDePasseStocke, &EcrireMotDePasseStocke),
     ChampCopie(u"Guid", gsString), ChampCopie(u"Etat", gsEnumeration), ChampCopie(u"Details", gsString)},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurNubrel()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurNubrel",
    u"NUBREL",
    &TXiNubrel::InfoClasse,
    {{cProduitFenmor, {21, 0, 0, 0}}, {cProduitORVO, {21, 0, 0, 0}}, {cProduitDalmire, {21, 0, 0, 0}}},
    {{cProduitNonAssigne, TypeVersion(), &DispositionNubrel()}},
    nullptr,
    nullptr};
  return i;
}
