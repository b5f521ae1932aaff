#include "datamodel/stored/tables/NetTableFen_RelationPersonnelRessource.h"

#include "datamodel/resources/RelationPersonnelRessource.h"
#include "datamodel/stored/tables/NetTableFen_RelationCoursRessource.h"
#include "datamodel/timetable/Salle.h"
#include "foundation/runtime/Format.h"

#include <algorithm>

namespace {
TypeChampStocke ChampRessourcePersonnelStockee()
{
  TypeChampStocke c = ChampReferenceParGenre(u"IdentRessource", u"NumeroRessource", u"GenreRessource",
                                             CiblesGenresRessource(), u"Ressource inexistante");
  c.Zero = TypeZeroReference::zrRequis;
  return c;
}
} // namespace

const TypeDispositionStockee& DispositionRelationPersonnelRessource()
{
  using enum TypeGenreStocke;
  static const TypeDispositionStockee d{
    "TNetRelationPersonnelRessource",
    &TXiRelationPersonnelRessource::InfoClasse,
    &DecrireRecord(static_cast<const TypeRelationPersonnelRessource*>(nullptr)),
    {ChampCopie(u"Ident", gsCardinal),
     ChampReference(u"IdentPersonnel", u"NumeroPersonnel", &TXiPersonnel::InfoClasse, TypeZeroReference::zrRequis),
     ChampCopie(u"GenreRessource", gsEnumeration), ChampRessourcePersonnelStockee()},
    true,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurRelationPersonnelRessource()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurRelationPersonnelRessource",
    u"RELATIONPERSONNELRESSOURCE",
    &TXiRelationPersonnelRessource::InfoClasse,
    {{cProduitNonAssigne, {20, 0, 0, 0}},
     {cProduitFenmor, {20, 0, 0, 0}},
     {cProduitORVO, {20, 0, 0, 0}},
     {cProduitDalmire, {20, 0, 0, 0}}},
    {{cProduitNonAssigne, TypeVersion(), &DispositionRelationPersonnelRessource()}},
    nullptr,
    [](const TypeContexteInstanciation& AContexte, TNetTableStockee*) {
      // Whether or not the stored base has the table.
      if (AContexte.Version < TypeVersion{21, 0, 0, 0})
        AContexte.Convertisseurs->AjouterConvertisseur(u"RelationPersonnelRessourceAvant20",
                                                       Creer<TConvertisseurAjoutRelations>(AContexte.BaseXi));
    }};
  return i;
}

void TConvertisseurAjoutRelations::ExecuterPostLecture(Intf<IErreur>&)
{
  if (!FBaseXi)
    return;
  auto* personnels = dynamic_cast<TXiPersonnel*>(FBaseXi->TableDeClasse(&TXiPersonnel::InfoClasse));
  auto* classes = dynamic_cast<TXiClasse*>(FBaseXi->TableDeClasse(&TXiClasse::InfoClasse));
  auto* relations = dynamic_cast<TXiRelationPersonnelRessource*>(
    FBaseXi->TableDeClasse(&TXiRelationPersonnelRessource::InfoClasse));
  if (!personnels || !classes || !relations)
    return;
  TCardinalDynArray toutes;
  for (const Cardinal classe : classes->Numeros())
    if (classe != classes->ClasseVide())
      toutes.push_back(classe);
  std::sort(toutes.begin(), toutes.end());
  String echecs;
  for (const Cardinal personnel : personnels->Numeros())
    for (const Cardinal classe : toutes)
    {
      // A class the member already follows is kept as it is.
      if (relations->RelationDePersonnelEtRessource(personnel, TypeGenreRessource::Classe, classe) != 0)
        continue;
      try
      {
        TypeRelationPersonnelRessource r = relations->ContenuParDefaut();
        r.NumeroPersonnel = personnel;
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = classe;
        relations->Creer(r);
      }
      catch (const Exception& e)
      {
        if (!echecs.empty())
          echecs += u"\r\n";
        echecs += e.Message();
      }
    }
  if (!echecs.empty())
    throw Exception(echecs);
}

Boolean TConvertisseurAjoutRelations::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IConvertisseurPostLecture>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}
