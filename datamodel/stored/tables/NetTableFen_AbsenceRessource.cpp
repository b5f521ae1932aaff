#include "datamodel/stored/tables/NetTableFen_AbsenceRessource.h"

#include "datamodel/resources/Groupe.h"
#include "datamodel/scheduling/AbsenceRessource.h"
#include "datamodel/stored/tables/NetTableFen_RelationCoursRessource.h"
#include "datamodel/timetable/Salle.h"

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordAbsenceRessourceStocke()
{
  return &DecrireRecord(static_cast<const TypeAbsenceRessource*>(nullptr));
}

TypeChampStocke MotifAbsenceRessourceStocke(TypeZeroReference AZero)
{
  return ChampReference(u"IdentMotif", u"NumeroMotif", &TXiMotifAbsenceRessource::InfoClasse, AZero);
}

// The resource through the table of its kind; a kind above the rooms gives
// no resource and "Ressource inexistante".
TypeChampStocke RessourceAbsenceStockee()
{
  TypeChampStocke c = ChampReferenceParGenre(u"IdentRessource", u"NumeroRessource", u"GenreRessource",
                                             CiblesGenresRessource(), u"Ressource inexistante");
  c.Zero = TypeZeroReference::zrRequis;
  return c;
}

std::vector<TypeChampStocke> ChampsAbsenceRessource(Boolean AAvecMemo)
{
  std::vector<TypeChampStocke> champs{ChampCopie(u"Ident", gsCardinal),
                                      ChampCopie(u"PlaceDebut", gsCardinal),
                                      ChampCopie(u"PlaceFin", gsCardinal),
                                      MotifAbsenceRessourceStocke(TypeZeroReference::zrRequis),
                                      ChampCopie(u"GenreRessource", gsEnumeration),
                                      RessourceAbsenceStockee()};
  if (AAvecMemo)
    champs.push_back(ChampCopie(u"MemoAbsence", gsString));
  return champs;
}

// The grades product's absences may lack a reason: they take the standard
// one of the reasons "Autres".
void ApresLectureAbsenceDlm(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>& AErreur, Integer)
{
  auto& a = *static_cast<TypeAbsenceRessource*>(ARecord);
  if (a.NumeroMotif != 0)
    return;
  auto* motifs = ANetTable.BaseXi() ? dynamic_cast<TXiMotifAbsenceRessource*>(
                                        ANetTable.BaseXi()->TableDeClasse(&TXiMotifAbsenceRessource::InfoClasse))
                                    : nullptr;
  a.NumeroMotif = motifs ? motifs->GetMotifStandard(OCMAR_Pre_Autres) : 0;
  if (a.NumeroMotif == 0)
    ANetTable.ErreurConversionLecture(AErreur, String(RS_AbsenceMotifStandardInexistant));
}
} // namespace

const TypeDispositionStockee& DispositionAbsenceRessource()
{
  static const TypeDispositionStockee d{"TNetAbsenceRessource",
                                        &TXiAbsenceRessource::InfoClasse,
                                        RecordAbsenceRessourceStocke(),
                                        ChampsAbsenceRessource(true),
                                        true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionAbsenceORVOAvant1600()
{
  static const TypeDispositionStockee d{"TNetAbsenceORVOAvant1600",
                                        &TXiAbsenceRessource::InfoClasse,
                                        RecordAbsenceRessourceStocke(),
                                        ChampsAbsenceRessource(false),
                                        false,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionDlmAbsenceRessourceAvantFenmor()
{
  static const TypeDispositionStockee d{
    "TNetDlmAbsenceRessourceAvantFenmor",
    &TXiAbsenceRessource::InfoClasse,
    RecordAbsenceRessourceStocke(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"PlaceDebut", gsCardinal), ChampCopie(u"PlaceFin", gsCardinal),
     MotifAbsenceRessourceStocke(TypeZeroReference::zrAccepte),
     ChampConstante(u"GenreRessource", Int64(TypeGenreRessource::Professeur)),
     ChampReference(u"IdentProfesseur", u"NumeroRessource", &TXiProfesseur::InfoClasse, TypeZeroReference::zrRequis)},
    false,
    &ApresLectureAbsenceDlm};
  return d;
}

const TypeInstanciateurStocke& InstanciateurAbsenceRessource()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurAbsenceRessource",
    u"ABSENCERESSOURCE",
    &TXiAbsenceRessource::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{16}, &DispositionAbsenceORVOAvant1600()},
     {cProduitDalmire, TypeVersion{20}, &DispositionDlmAbsenceRessourceAvantFenmor()},
     {cProduitNonAssigne, TypeVersion(), &DispositionAbsenceRessource()}},
    nullptr,
    nullptr};
  return i;
}
