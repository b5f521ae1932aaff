#include "datamodel/stored/tables/NetTableFen_Violation.h"

#include "datamodel/parameters/ParametresCalculateur.h"
#include "datamodel/scheduling/Violation.h"
#include "foundation/runtime/Format.h"

XI_DECLARER_RS(RS_ViolationRessourceInvalide, u"Ressource invalide dans identité violation");

namespace {
using enum TypeGenreStocke;

// The diagnostics of a class's subject rule, which name the subject
// constraint.
Boolean DiagnosticAContrainteMatiere(TypeDiagnostic ADiagnostic)
{
  return (ADiagnostic >= DiagSuccessionMatiere && ADiagnostic <= DiagMatieresIncompatiblesDeuxJours) ||
         (ADiagnostic >= DiagMaximumHoraireMatiereJourneeAB && ADiagnostic <= DiagMaximumHoraireMatiereMatinOuSoirQ) ||
         ADiagnostic == DiagOrdreHebdo || ADiagnostic == DiagEnchainementImposeJournee ||
         ADiagnostic == DiagEnchainementImposeDemiJournee;
}

Boolean IdentiteAContrainteMatiere(const TypeIdentiteViolation& AIdentite)
{
  return DiagnosticAContrainteMatiere(AIdentite.FDiagnostic) &&
         (AIdentite.FGenreRessource == TypeGenreRessource::Classe ||
          AIdentite.FGenreRessource == TypeGenreRessource::PartieDivision);
}

// The subject constraint only for a class's subject rule (required then);
// any other violation has none, whatever was stored.
void ApresLectureViolation(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>& AErreur, Integer)
{
  auto& identite = static_cast<TypeViolation*>(ARecord)->FIdentite;
  if (!IdentiteAContrainteMatiere(identite))
  {
    identite.FNumeroContrainteMatiere = 0;
    return;
  }
  Int64 ident = 0;
  if (ANetTable.EntierStocke(u"FIdentContrainteMatiere", ident) && ident == 0)
    ANetTable.ErreurConversionLecture(
      AErreur, Format(RS_DetailIdent_S_D,
                      {Format(RS_ArticleInexistantStocke_S, {TXiContrainteMatiereClasse::InfoClasse.NomClasse()}), 0}));
}

TypeChampStocke RessourceViolation()
{
  // A group is no resource of a violation: its stored ident gives none.
  TypeChampStocke c = ChampReferenceParGenre(
    u"FIdentRessource", u"FIdentite.FNumeroRessource", u"FIdentite.FGenreRessource",
    {{static_cast<Int64>(TypeGenreRessource::Professeur), &TXiProfesseur::InfoClasse},
     {static_cast<Int64>(TypeGenreRessource::Classe), &TXiClasse::InfoClasse},
     {static_cast<Int64>(TypeGenreRessource::PartieDivision), &TXiPartieDeClasse::InfoClasse},
     {static_cast<Int64>(TypeGenreRessource::Salle), &TXiSalle::InfoClasse}},
    String(RS_ViolationRessourceInvalide));
  c.Zero = TypeZeroReference::zrRequis;
  return c;
}

std::vector<TypeChampStocke> ChampsViolation()
{
  return {ChampCopie(u"Ident", gsCardinal),
          ChampOctets(u"FDomaineViole", 8),
          ChampOctets(u"FQuantiteHebdo", NombreSemainesAnnee * TypeQuantiteViolation::cTaille),
          ChampOctets(u"FNbComplicesHebdo", NombreSemainesAnnee * 4),
          ChampCopie(u"FDebutDP", gsCardinal),
          ChampCopie(u"FDureeDP", gsCardinal),
          ChampCopie(u"FGenreRessource", gsEnumeration, u"FIdentite.FGenreRessource"),
          RessourceViolation(),
          ChampCopie(u"FPremierJour", gsByte, u"FIdentite.FPremierJour"),
          ChampCopie(u"FDernierJour", gsByte, u"FIdentite.FDernierJour"),
          ChampCopie(u"FPlage", gsEnumeration, u"FIdentite.FPlage"),
          ChampCopie(u"FDiagnostic", gsEnumeration, u"FIdentite.FDiagnostic"),
          ChampReference(u"FIdentContrainteMatiere", u"FIdentite.FNumeroContrainteMatiere",
                         &TXiContrainteMatiereClasse::InfoClasse)};
}

const TDescriptionRecord* RecordViolation()
{
  return &DecrireRecord(static_cast<const TypeViolation*>(nullptr));
}

// The calculator's parameters of the base; nil when it has none.
TParametresCalculateur* ParametresCalculateurStockes(TBaseXi* ABase)
{
  if (!ABase)
    return nullptr;
  for (Integer i = 0;; ++i)
  {
    TParametresBase* p = nullptr;
    try
    {
      p = ABase->GetParametresBaseFromIndex(i);
    }
    catch (const EListError&)
    {
      return nullptr;
    }
    if (auto* calculateur = dynamic_cast<TParametresCalculateur*>(p))
      return calculateur;
  }
}

// After the section of a timetabling base before 16: the marker violation
// those bases kept (a group, no resource, the whole week, no diagnostic) is
// dropped, then violations are active when the table holds one.
class TConvertisseurViolationsAvant1600 : public TObjetInterfacable, public virtual IConvertisseurPostTable
{
  XI_DECLARER_CLASSE(TConvertisseurViolationsAvant1600, TObjetInterfacable)

  TConvertisseurViolationsAvant1600(TBaseXi* ABase, TXiViolation* AViolations)
    : TObjetInterfacable(false), FBase(ABase), FViolations(AViolations)
  {
  }

  void ExecuterPostTable(TClass) override
  {
    if (!FViolations)
      return;
    TypeIdentiteViolation marque;
    marque.FGenreRessource = TypeGenreRessource::Groupe;
    marque.FNumeroRessource = 0;
    marque.FPremierJour = 0;
    marque.FDernierJour = 6;
    marque.FPlage = pvInvalide;
    marque.FDiagnostic = DiagAucun;
    marque.FNumeroContrainteMatiere = 0;
    if (const Cardinal n = FViolations->ViolationDIdentite(marque))
      FViolations->SupprimerArticle(n);
    // Counted once the marker is gone: a table left empty has no active
    // violations.
    if (TParametresCalculateur* parametres = ParametresCalculateurStockes(FBase))
      parametres->ModifierViolationsActives(FViolations->NbArticles() > 0);
  }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IConvertisseurPostTable>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }

private:
  TBaseXi* FBase;
  TXiViolation* FViolations;
};
} // namespace

const TypeDispositionStockee& DispositionViolation()
{
  static const TypeDispositionStockee d{
    "TNetViolation1600", &TXiViolation::InfoClasse, RecordViolation(), ChampsViolation(), true, &ApresLectureViolation};
  return d;
}

const TypeDispositionStockee& DispositionViolationAvant1600()
{
  static const TypeDispositionStockee d{
    "TNetViolationAvant1600", &TXiViolation::InfoClasse, RecordViolation(), ChampsViolation(), false,
    &ApresLectureViolation};
  return d;
}

const TypeInstanciateurStocke& InstanciateurViolation()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurViolation",
    u"VIOLATION",
    &TXiViolation::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {20, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{16}, &DispositionViolationAvant1600()},
     {cProduitNonAssigne, TypeVersion(), &DispositionViolation()}},
    nullptr,
    [](const TypeContexteInstanciation& AContexte, TNetTableStockee* ANetTable) {
      if (!AContexte.Convertisseurs || !ANetTable || &ANetTable->Disposition() != &DispositionViolationAvant1600())
        return;
      AContexte.Convertisseurs->AjouterConvertisseurPostTable(
        u"TConvertisseurViolationsAvant1600",
        Creer<TConvertisseurViolationsAvant1600>(AContexte.BaseXi, ANetTable->TableDe<TXiViolation>()),
        {&TXiViolation::InfoClasse});
    }};
  return i;
}
