#include "datamodel/stored/tables/NetTableFen_AnnulationCours.h"

#include "datamodel/scheduling/AnnulationCours.h"
#include "datamodel/timetable/EtiquetteCours.h"
#include "foundation/runtime/Format.h"

namespace {
using enum TypeGenreStocke;

// The older causes of the timetabling product.
enum TypeGenreCauseAnnulation : Byte
{
  gcaTemporaire,
  gcaPourFairePlace,
  gcaManuelle,
  gcaAbsence
};

const TDescriptionRecord* RecordAnnulationCours()
{
  return &DecrireRecord(static_cast<const TypeAnnulationCours*>(nullptr));
}

TypeChampStocke IdentCoursAnnule()
{
  return ChampReference(u"IdentCours", u"NumeroCours", &TXiCours::InfoClasse, TypeZeroReference::zrRequis);
}

// The cause's ident names a resource absence for an absence only.
TypeChampStocke CauseAnnulationParGenre()
{
  return ChampReferenceParGenre(u"IdentCauseAnnulation", u"NumeroCauseAnnulation", u"GenreCauseAnnulation",
                                {{cacAbsence, &TXiAbsenceRessource::InfoClasse}},
                                String(RS_AbsenceInexistanteAnnulation));
}

// A positive cause is an absence's ident (required); zero or less a coded
// cause, the others leaving the new cancellation's cause.
void CauseCodeeAnnulation(TNetTableStockee& ANetTable, TypeAnnulationCours& AAnnulation, Intf<IErreur>& AErreur)
{
  const auto code = static_cast<Integer>(AAnnulation.NumeroCauseAnnulation);
  AAnnulation.NumeroCauseAnnulation = 0;
  if (code > 0)
  {
    AAnnulation.GenreCauseAnnulation = cacAbsence;
    TXiClientServeur_* absences = ANetTable.BaseXi()
                                    ? ANetTable.BaseXi()->TableDeClasse(&TXiAbsenceRessource::InfoClasse)
                                    : nullptr;
    AAnnulation.NumeroCauseAnnulation = ANetTable.IdentVersNumero(absences, &TXiAbsenceRessource::InfoClasse,
                                                                  static_cast<Cardinal>(code), true, AErreur);
  }
  else if (code == -2)
    AAnnulation.GenreCauseAnnulation = cacTemporaire;
  else if (code == -1)
    AAnnulation.GenreCauseAnnulation = cacPourFairePlace;
  else if (code == 0)
    AAnnulation.GenreCauseAnnulation = cacManuelle;
}

void ApresLectureAnnulationORVOAvant1600(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>& AErreur, Integer)
{
  CauseCodeeAnnulation(ANetTable, *static_cast<TypeAnnulationCours*>(ARecord), AErreur);
}

void ApresLectureAnnulationDlm(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>& AErreur, Integer)
{
  auto& a = *static_cast<TypeAnnulationCours*>(ARecord);
  if (static_cast<Integer>(a.NumeroCauseAnnulation) != -3)
  {
    CauseCodeeAnnulation(ANetTable, a, AErreur);
    return;
  }
  a.GenreCauseAnnulation = cacManuelle;
  a.NumeroCauseAnnulation = 0;
  if (a.NumeroCours == 0)
    return;
  try
  {
    EtiqueterCoursPourConseilSiPasDeja(ANetTable.BaseXi(), a.NumeroCours, a.DomaineAnnulation);
  }
  catch (const Exception& e)
  {
    // The cancellation is still read; the missing label is reported.
    ANetTable.ErreurConversionLecture(AErreur, Format(RS_EtiquetageConseilImpossible_S, {e.Message()}));
  }
}

std::vector<TypeChampStocke> ChampsAnnulationCodee(StringView ADomaine)
{
  return {ChampCopie(u"Ident", gsCardinal), IdentCoursAnnule(),
          ChampCopie(u"IdentCauseAnnulation", gsInteger, u"NumeroCauseAnnulation"),
          ChampOctets(ADomaine, 8, u"DomaineAnnulation")};
}
} // namespace

void EtiqueterCoursPourConseilSiPasDeja(TBaseXi* ABase, Cardinal ACours, const TypeDomaine& ADomaine)
{
  auto* etiquettes = ABase ? dynamic_cast<TXiEtiquetteCours*>(ABase->TableDeClasse(&TXiEtiquetteCours::InfoClasse))
                           : nullptr;
  auto* relations = ABase ? dynamic_cast<TXiRelationCoursEtiquette*>(
                              ABase->TableDeClasse(&TXiRelationCoursEtiquette::InfoClasse))
                          : nullptr;
  if (!etiquettes || !relations)
    throw EInvalidOperation(u"TXiRelationCoursEtiquette");
  const Cardinal etiquette = etiquettes->GetNumeroStd(OCEC_Pre_AnnuleParConseil);
  if (etiquette == 0)
    throw EInvalidOperation(u"OCEC_Pre_AnnuleParConseil");
  for (Cardinal semaine = 1; semaine <= NombreSemainesAnnee; ++semaine)
    if (ADomaine.Contient(semaine) && relations->GetRelation(ACours, semaine) == 0)
    {
      TypeRelationCoursEtiquette r = relations->ContenuParDefaut();
      r.NumeroCours = ACours;
      r.NumeroEtiquetteCours = etiquette;
      r.Semaine = semaine;
      relations->Creer(r);
    }
}

const TypeDispositionStockee& DispositionAnnulationCours()
{
  static const TypeDispositionStockee d{"TNetAnnulationCours",
                                        &TXiAnnulationCours::InfoClasse,
                                        RecordAnnulationCours(),
                                        {ChampCopie(u"Ident", gsCardinal), IdentCoursAnnule(),
                                         ChampCopie(u"GenreCauseAnnulation", gsEnumeration), CauseAnnulationParGenre(),
                                         ChampOctets(u"DomaineAnnulation", 8)},
                                        true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionAnnulationCoursORVOAvantFenmor()
{
  static const TypeDispositionStockee d{
    "TNetAnnulationCoursORVOAvantFenmor",
    &TXiAnnulationCours::InfoClasse,
    RecordAnnulationCours(),
    {ChampCopie(u"Ident", gsCardinal), IdentCoursAnnule(),
     ChampTableValeurs(u"GenreCauseAnnulation", gsEnumeration, u"GenreCauseAnnulation",
                       {{gcaTemporaire, cacTemporaire},
                        {gcaPourFairePlace, cacPourFairePlace},
                        {gcaManuelle, cacManuelle},
                        {gcaAbsence, cacAbsence}},
                       cacTemporaire),
     CauseAnnulationParGenre(), ChampOctets(u"DomaineAnnulation", 8)},
    false,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionAnnulationCoursORVOAvant1600()
{
  static const TypeDispositionStockee d{"TNetAnnulationCoursORVOAvant1600",
                                        &TXiAnnulationCours::InfoClasse,
                                        RecordAnnulationCours(),
                                        ChampsAnnulationCodee(u"DomaineAnnulation"),
                                        false,
                                        &ApresLectureAnnulationORVOAvant1600};
  return d;
}

const TypeDispositionStockee& DispositionAnnulationCoursDlmAvantFenmor()
{
  static const TypeDispositionStockee d{"TNetAnnulationCoursDlmAvantFenmor",
                                        &TXiAnnulationCours::InfoClasse,
                                        RecordAnnulationCours(),
                                        ChampsAnnulationCodee(u"Domaine"),
                                        false,
                                        &ApresLectureAnnulationDlm};
  return d;
}

const TypeInstanciateurStocke& InstanciateurAnnulationCours()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurAnnulationCours",
    u"ANNULATIONCOURS",
    &TXiAnnulationCours::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {8, 0, 1, 0}}},
    {{cProduitORVO, TypeVersion{16}, &DispositionAnnulationCoursORVOAvant1600()},
     {cProduitORVO, TypeVersion{20}, &DispositionAnnulationCoursORVOAvantFenmor()},
     {cProduitDalmire, TypeVersion{20}, &DispositionAnnulationCoursDlmAvantFenmor()},
     {cProduitNonAssigne, TypeVersion(), &DispositionAnnulationCours()}},
    nullptr,
    nullptr};
  return i;
}
