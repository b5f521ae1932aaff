#include "datamodel/stored/tables/NetTableFen_RelationAssouplissementMatiereRessource.h"

#include "datamodel/scheduling/RelationAssouplissementMatiereRessource.h"
#include "datamodel/stored/tables/NetTableFen_RelationCoursRessource.h"

XI_DECLARER_RS(RS_AssouplissementRessourceInexistante, u"Ressource inexistante");

namespace {
using enum TypeGenreStocke;
using TypeAssouplissementStocke = TypeRelationAssouplissementMatiereRessource;
using TXiAssouplissementStocke = TXiRelationAssouplissementMatiereRessource;

const TDescriptionRecord* RecordAssouplissementStocke()
{
  return &DecrireRecord(static_cast<const TypeAssouplissementStocke*>(nullptr));
}

template <class X>
X* TableAssouplissementStocke(TBaseXi* ABase)
{
  return ABase ? dynamic_cast<X*>(ABase->TableDeClasse(&X::InfoClasse)) : nullptr;
}

// The empty relaxation's values.
Boolean EstAssouplissementVideStocke(TBaseXi* ABase, const TypeAssouplissementStocke& A)
{
  auto* classes = TableAssouplissementStocke<TXiClasse>(ABase);
  auto* matieres = TableAssouplissementStocke<TXiMatiere>(ABase);
  return classes && matieres && A.Diagnostic == DiagAucun && A.GenreRessource == TypeGenreRessource::Classe &&
         A.NumeroRessource == classes->ClasseVide() && A.NumeroMatiere == matieres->MatiereVide();
}

void ApresLectureAssouplissementORVO(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& r = *static_cast<TypeAssouplissementStocke*>(ARecord);
  r.OrigineCreation = EstAssouplissementVideStocke(ANetTable.BaseXi(), r) ? OCRAMR_Vide : OCRAMR_Utilisateur;
}

std::vector<TypeChampStocke> ChampsAssouplissementStocke(Boolean AAvecOrigine)
{
  TypeChampStocke ressource = ChampReferenceParGenre(u"IdentRessource", u"NumeroRessource", u"GenreRessource",
                                                     CiblesGenresRessource(),
                                                     String(RS_AssouplissementRessourceInexistante));
  ressource.Zero = TypeZeroReference::zrRequis;
  std::vector<TypeChampStocke> champs{ChampCopie(u"Ident", gsCardinal)};
  if (AAvecOrigine)
    champs.push_back(ChampCopie(u"OrigineCreation", gsEnumeration));
  champs.push_back(ChampCopie(u"Diagnostic", gsEnumeration));
  champs.push_back(ChampCopie(u"GenreRessource", gsEnumeration));
  champs.push_back(ressource);
  champs.push_back(
    ChampReference(u"IdentMatiere", u"NumeroMatiere", &TXiMatiere::InfoClasse, TypeZeroReference::zrRequis));
  return champs;
}
} // namespace

const TypeDispositionStockee& DispositionRelationAssouplissementMatiereRessource()
{
  static const TypeDispositionStockee d{"TNetRelationAssouplissementMatiereRessource",
                                        &TXiAssouplissementStocke::InfoClasse,
                                        RecordAssouplissementStocke(),
                                        ChampsAssouplissementStocke(true),
                                        true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionRelationAssouplissementMatiereRessourceORVOAvantFenmor()
{
  static const TypeDispositionStockee d{"TNetRelationAssouplissementMatiereRessourceORVOAvantFenmor",
                                        &TXiAssouplissementStocke::InfoClasse,
                                        RecordAssouplissementStocke(),
                                        ChampsAssouplissementStocke(false),
                                        false,
                                        &ApresLectureAssouplissementORVO};
  return d;
}

void TGestionnaireArticlesInitiauxAssouplissementStocke::CreerArticlesSysteme(Boolean ARechercheSeule)
{
  if (!FTable)
    return;
  Cardinal numero = FTable->ArticleDOrigine(OCRAMR_Vide);
  if (numero == 0 && !ARechercheSeule)
    try
    {
      auto* classes = TableAssouplissementStocke<TXiClasse>(FBase);
      auto* matieres = TableAssouplissementStocke<TXiMatiere>(FBase);
      TypeAssouplissementStocke r = FTable->ContenuParDefaut();
      r.OrigineCreation = OCRAMR_Vide;
      r.Diagnostic = DiagAucun;
      r.GenreRessource = TypeGenreRessource::Classe;
      r.NumeroRessource = classes ? classes->ClasseVide() : 0;
      r.NumeroMatiere = matieres ? matieres->MatiereVide() : 0;
      numero = FTable->Creer(r);
    }
    catch (const Exception& e)
    {
      FErreurs.push_back(e.Message());
      numero = 0;
    }
  FTable->NoterArticleParDefaut(numero);
}

const TypeInstanciateurStocke& InstanciateurRelationAssouplissementMatiereRessource()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurRelationAssouplissementMatiereRessource",
    u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
    &TXiAssouplissementStocke::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{20}, &DispositionRelationAssouplissementMatiereRessourceORVOAvantFenmor()},
     {cProduitNonAssigne, TypeVersion(), &DispositionRelationAssouplissementMatiereRessource()}},
    [](TBaseXi* ABase, TXiClientServeur_* ATable) {
      return Intf<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxAssouplissementStocke>(
        ABase, dynamic_cast<TXiAssouplissementStocke*>(ATable)));
    },
    nullptr};
  return i;
}
