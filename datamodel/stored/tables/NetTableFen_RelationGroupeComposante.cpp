#include "datamodel/stored/tables/NetTableFen_RelationGroupeComposante.h"

#include "datamodel/resources/RelationGroupeComposante.h"

namespace {
// A class for the kind Classe; a part of a class for every other kind.
TypeChampStocke ChampComposanteStockee()
{
  using enum TypeGenreRessource;
  TypeChampStocke c = ChampReferenceParGenre(u"IdentComposante", u"NumeroComposante", u"GenreComposante",
                                             {{Int64(Classe), &TXiClasse::InfoClasse},
                                              {Int64(Professeur), &TXiPartieDeClasse::InfoClasse},
                                              {Int64(Groupe), &TXiPartieDeClasse::InfoClasse},
                                              {Int64(PartieDivision), &TXiPartieDeClasse::InfoClasse},
                                              {Int64(Salle), &TXiPartieDeClasse::InfoClasse}},
                                             u"Ressource inexistante");
  c.Zero = TypeZeroReference::zrRequis;
  return c;
}
} // namespace

const TypeDispositionStockee& DispositionRelationGroupeComposante()
{
  using enum TypeGenreStocke;
  static const TypeDispositionStockee d{
    "TNetRelationGroupeComposante",
    &TXiRelationGroupeComposante::InfoClasse,
    &DecrireRecord(static_cast<const TypeRelationGroupeComposante*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal),
     ChampReference(u"IdentGroupe", u"NumeroGroupe", &TXiGroupe::InfoClasse, TypeZeroReference::zrRequis),
     ChampComposanteStockee(), ChampCopie(u"GenreComposante", gsEnumeration)},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurRelationGroupeComposante()
{
  static const TypeInstanciateurStocke i{"TInstanciateurRelationGroupeComposante",
                                         u"RELATIONGROUPECOMPOSANTE",
                                         &TXiRelationGroupeComposante::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
                                         {{cProduitNonAssigne, TypeVersion(), &DispositionRelationGroupeComposante()}},
                                         nullptr,
                                         nullptr};
  return i;
}
