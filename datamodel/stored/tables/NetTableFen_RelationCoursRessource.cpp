#include "datamodel/stored/tables/NetTableFen_RelationCoursRessource.h"

#include "datamodel/scheduling/RelationCoursRessource.h"

XI_DECLARER_RS(RS_RelationCoursRessourceGenreInvalide, u"Relation cours ressource: genre invalide");

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordRelationCoursRessource()
{
  return &DecrireRecord(static_cast<const TypeRelationCoursRessource*>(nullptr));
}

TypeChampStocke RessourceRelationCoursRessource()
{
  TypeChampStocke c = ChampReferenceParGenre(u"IdentRessource", u"NumeroRessource", u"GenreRessource",
                                             CiblesGenresRessource(), String(RS_RelationCoursRessourceGenreInvalide));
  c.Zero = TypeZeroReference::zrRequis;
  return c;
}

// The fields after NomGroupe, the same in every timetabling layout.
void AjouterFinRelationCoursRessource(std::vector<TypeChampStocke>& AChamps)
{
  AChamps.push_back(ChampOctets(u"DomaineRelation", 8));
  AChamps.push_back(
    ChampReference(u"IdentAlternance", u"NumeroAlternance", &TXiAlternance::InfoClasse, TypeZeroReference::zrRequis));
  AChamps.push_back(ChampReference(u"IdentPonderation", u"NumeroPonderation", &TXiPonderation::InfoClasse));
  AChamps.push_back(
    ChampReference(u"IdentMatiere", u"NumeroMatiere", &TXiMatiere::InfoClasse, TypeZeroReference::zrRequis));
  AChamps.push_back(ChampCopie(u"RessourceObligatoire", gsBoolean));
}

std::vector<TypeChampStocke> ChampsRelationCoursRessource(Integer ANomGroupeCourt, Boolean AProprietaire)
{
  std::vector<TypeChampStocke> champs{
    ChampCopie(u"Ident", gsCardinal),
    ChampReference(u"IdentCours", u"NumeroCours", &TXiCours::InfoClasse, TypeZeroReference::zrRequis),
    RessourceRelationCoursRessource(), ChampCopie(u"GenreRessource", gsEnumeration),
    ANomGroupeCourt > 0 ? ChampChaineCourte(u"NomGroupe", ANomGroupeCourt) : ChampCopie(u"NomGroupe", gsString)};
  AjouterFinRelationCoursRessource(champs);
  // The owner's right to delete the course goes with the rights
  // precisions, which this program does not keep yet.
  if (AProprietaire)
    champs.push_back(ChampAbandonne(u"IdentProfesseurProprietaire", gsCardinal));
  return champs;
}
} // namespace

std::vector<TypeCibleGenre> CiblesGenresRessource()
{
  return {{static_cast<Int64>(TypeGenreRessource::Professeur), &TXiProfesseur::InfoClasse},
          {static_cast<Int64>(TypeGenreRessource::Groupe), &TXiGroupe::InfoClasse},
          {static_cast<Int64>(TypeGenreRessource::Classe), &TXiClasse::InfoClasse},
          {static_cast<Int64>(TypeGenreRessource::PartieDivision), &TXiPartieDeClasse::InfoClasse},
          {static_cast<Int64>(TypeGenreRessource::Salle), &TXiSalle::InfoClasse}};
}

const TypeDispositionStockee& DispositionRelationCoursRessource()
{
  static const TypeDispositionStockee d{"TNetRelationCoursRessource",
                                        &TXiRelationCoursRessource::InfoClasse,
                                        RecordRelationCoursRessource(),
                                        ChampsRelationCoursRessource(0, false),
                                        true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionRelationCoursRessourceORVOAvant16_0_3()
{
  static const TypeDispositionStockee d{"TNetRelationCoursRessourceORVOAvant16_0_3",
                                        &TXiRelationCoursRessource::InfoClasse,
                                        RecordRelationCoursRessource(),
                                        ChampsRelationCoursRessource(16, false),
                                        false,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionRelationCoursRessourceORVOAvant20_0_0()
{
  static const TypeDispositionStockee d{"TNetRelationCoursRessourceORVOAvant20_0_0",
                                        &TXiRelationCoursRessource::InfoClasse,
                                        RecordRelationCoursRessource(),
                                        ChampsRelationCoursRessource(16, true),
                                        false,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionRelationCoursProfesseurDlmAvant20_0_0()
{
  static const TypeDispositionStockee d{
    "TNetRelationCoursProfesseurDlmAvant20_0_0",
    &TXiRelationCoursRessource::InfoClasse,
    RecordRelationCoursRessource(),
    {ChampCopie(u"Ident", gsCardinal),
     ChampReference(u"IdentCours", u"NumeroCours", &TXiCours::InfoClasse, TypeZeroReference::zrRequis),
     ChampConstante(u"GenreRessource", static_cast<Int64>(TypeGenreRessource::Professeur)),
     ChampReference(u"IdentProfesseur", u"NumeroRessource", &TXiProfesseur::InfoClasse, TypeZeroReference::zrRequis)},
    false,
    nullptr};
  return d;
}

const TypeInstanciateurStocke& InstanciateurRelationCoursRessource()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurRelationCoursRessource",
    u"RELATIONCOURSRESSOURCE",
    &TXiRelationCoursRessource::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {9, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{16, 0, 3}, &DispositionRelationCoursRessourceORVOAvant16_0_3()},
     {cProduitORVO, TypeVersion{20}, &DispositionRelationCoursRessourceORVOAvant20_0_0()},
     {cProduitDalmire, TypeVersion{20}, &DispositionRelationCoursProfesseurDlmAvant20_0_0()},
     {cProduitNonAssigne, TypeVersion(), &DispositionRelationCoursRessource()}},
    nullptr,
    nullptr};
  return i;
}
