#include "datamodel/stored/tables/NetTableFen_Disponibilite.h"

#include "datamodel/resources/Classe.h"
#include "datamodel/resources/Disponibilite.h"
#include "datamodel/resources/Professeur.h"
#include "datamodel/timetable/Cours.h"
#include "datamodel/timetable/Salle.h"

namespace {
// The owner is required; a kind outside the four has none.
TypeChampStocke ChampArticleDisponibilite()
{
  TypeChampStocke c = ChampReferenceParGenre(u"IdentArticle", u"NumeroArticle", u"GenreArticle",
                                             {{GA_Professeur, &TXiProfesseur::InfoClasse},
                                              {GA_Classe, &TXiClasse::InfoClasse},
                                              {GA_Salle, &TXiSalle::InfoClasse},
                                              {GA_Cours, &TXiCours::InfoClasse}},
                                             u"ArticleDispo référencé inexistant");
  c.Zero = TypeZeroReference::zrRequis;
  return c;
}
} // namespace

const TypeDispositionStockee& DispositionDisponibilite()
{
  using enum TypeGenreStocke;
  static const TypeDispositionStockee d{
    "TNetDisponibilite",
    &TXiDisponibilite::InfoClasse,
    &DecrireRecord(static_cast<const TypeDisponibilite*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"GenreArticle", gsEnumeration), ChampArticleDisponibilite(),
     ChampCopie(u"PlaceDebut", gsCardinal), ChampCopie(u"PlaceFin", gsCardinal),
     ChampCopie(u"GenreDisponibilite", gsEnumeration), ChampOctets(u"DomaineDisponibilite", 8)},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurDisponibilite()
{
  static const TypeInstanciateurStocke i{"TInstanciateurDisponibilite",
                                         u"DISPONIBILITE",
                                         &TXiDisponibilite::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
                                         {{cProduitNonAssigne, TypeVersion(), &DispositionDisponibilite()}},
                                         nullptr,
                                         nullptr};
  return i;
}
