#include "datamodel/stored/tables/NetTableFen_Matiere.h"

#include "datamodel/stored/tables/ArticlesInitiauxConsultation.h"
#include "datamodel/stored/tables/ConvertisseurMatierePasEncoreLueDlmAvant12.h"
#include "datamodel/timetable/ArticlesInitiauxTables.h"
#include "datamodel/timetable/Discipline.h"
#include "datamodel/timetable/Matiere.h"
#include "datamodel/timetable/MetaMatiere.h"
#include "foundation/runtime/TexteLocal.h"

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordMatiereStockee()
{
  return &DecrireRecord(static_cast<const TypeMatiere*>(nullptr));
}

// The older products held the language flag on the meta-subject's label.
void ApresLectureMatiereLVE(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& m = *static_cast<TypeMatiere*>(ARecord);
  m.EstLVE = false;
  if (m.NumeroMetaMatiere == 0 || !ANetTable.BaseXi())
    return;
  auto* metas = dynamic_cast<TXiMetaMatiere*>(ANetTable.BaseXi()->TableDeClasse(&TXiMetaMatiere::InfoClasse));
  if (metas)
    if (const TypeMetaMatiere* meta = metas->Contenu(m.NumeroMetaMatiere))
      m.EstLVE = EstLibelleMetaMatiereLVE(meta->Libelle);
}

// The discipline without name stood for none.
void ApresLectureMatiereORVOAvant1600(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& m = *static_cast<TypeMatiere*>(ARecord);
  if (m.NumeroDiscipline == 0 || !ANetTable.BaseXi())
    return;
  auto* disciplines = dynamic_cast<TXiDiscipline*>(ANetTable.BaseXi()->TableDeClasse(&TXiDiscipline::InfoClasse));
  const TypeDiscipline* d = disciplines ? disciplines->Contenu(m.NumeroDiscipline) : nullptr;
  if (!d || d->Nom.empty())
    m.NumeroDiscipline = 0;
}

// Once the subjects of a grades-product base before 12 are read, the
// teachers read before them take the empty subject. The converter is the
// teachers' serialiser's; without it, nothing is done.
class TNettoyageMatiereSubstitutDlmAvant12 : public TObjetInterfacable, public virtual IConvertisseurPostTable
{
  XI_DECLARER_CLASSE(TNettoyageMatiereSubstitutDlmAvant12, TObjetInterfacable)

  explicit TNettoyageMatiereSubstitutDlmAvant12(TDictionnaireConvertisseurs* AConvertisseurs)
    : TObjetInterfacable(false), FConvertisseurs(AConvertisseurs)
  {
  }

  void ExecuterPostTable(TClass) override
  {
    auto* convertisseur = dynamic_cast<TConvertisseurMatierePasEncoreLueDlmAvant12*>(
      FConvertisseurs->Get(cNomConvertisseurMatierePasEncoreLueDlmAvant12));
    if (!convertisseur)
      return;
    convertisseur->NettoyerMatiereSubstitut();
    String texte;
    for (const String& e : convertisseur->Erreurs())
      texte += (texte.empty() ? String() : String(u"\r\n")) + e;
    if (!texte.empty())
      throw Exception(texte);
  }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IConvertisseurPostTable>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }

private:
  // The dictionary owns this object.
  TDictionnaireConvertisseurs* FConvertisseurs;
};

void EnregistrementsMatiere(const TypeContexteInstanciation& AContexte, TNetTableStockee* ANetTable)
{
  if (AContexte.Produit != cProduitDalmire || !(AContexte.Version < TypeVersion{12}) || !ANetTable)
    return;
  AContexte.Convertisseurs->AjouterConvertisseurPostTable(
    String(cNomNettoyageMatiereSubstitutDlmAvant12),
    Creer<TNettoyageMatiereSubstitutDlmAvant12>(AContexte.Convertisseurs), {&TXiMatiere::InfoClasse});
}
} // namespace

Boolean EstLibelleMetaMatiereLVE(StringView ALibelle)
{
  for (StringView lv : {u"LV1", u"LV2", u"LV3"})
    if (ComparerChaines(ALibelle, lv, ocIgnorerCasse) == 0)
      return true;
  return false;
}

const TypeDispositionStockee& DispositionMatiere()
{
  static const TypeDispositionStockee d{
    "TNetMatiere",
    &TXiMatiere::InfoClasse,
    RecordMatiereStockee(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"Code", gsString), ChampCopie(u"Libelle", gsString),
     ChampCopie(u"LibelleLong", gsString), ChampCopie(u"CouleurMatiere", gsInteger),
     ChampCopie(u"EffectifParGroupe", gsCardinal),
     ChampReference(u"IdentMetaMatiere", u"NumeroMetaMatiere", &TXiMetaMatiere::InfoClasse),
     ChampReference(u"IdentDiscipline", u"NumeroDiscipline", &TXiDiscipline::InfoClasse),
     ChampCopie(u"EstSpecialite", gsBoolean), ChampCopie(u"EstLVE", gsBoolean)},
    true,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionMatiereORVOAvant2000()
{
  static const TypeDispositionStockee d{
    "TNetMatiereORVOAvant2000",
    &TXiMatiere::InfoClasse,
    RecordMatiereStockee(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"Code", gsString), ChampCopie(u"Libelle", gsString),
     ChampCopie(u"LibelleLong", gsString), ChampCopie(u"CouleurMatiere", gsInteger),
     ChampCopie(u"EffectifParGroupe", gsCardinal),
     ChampReference(u"IdentMetaMatiere", u"NumeroMetaMatiere", &TXiMetaMatiere::InfoClasse),
     ChampReference(u"IdentDiscipline", u"NumeroDiscipline", &TXiDiscipline::InfoClasse),
     ChampConstante(u"EstSpecialite", 0)},
    false,
    &ApresLectureMatiereLVE};
  return d;
}

const TypeDispositionStockee& DispositionMatiereORVOAvant1600()
{
  static const TypeDispositionStockee d{
    "TNetMatiereORVOAvant1600",
    &TXiMatiere::InfoClasse,
    RecordMatiereStockee(),
    {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Code", 6), ChampChaineCourte(u"Libelle", 30),
     ChampCopie(u"CouleurMatiere", gsInteger), ChampAbandonne(u"MaxHeures", gsCardinal),
     ChampReference(u"IdentDiscipline", u"NumeroDiscipline", &TXiDiscipline::InfoClasse, TypeZeroReference::zrRequis),
     ChampCopie(u"EffectifParGroupe", gsCardinal), ChampAbandonne(u"EstPonderee", gsBoolean),
     ChampConstanteTexte(u"LibelleLong", u""), ChampConstante(u"NumeroMetaMatiere", 0),
     ChampConstante(u"EstSpecialite", 0), ChampConstante(u"EstLVE", 0)},
    false,
    &ApresLectureMatiereORVOAvant1600};
  return d;
}

const TypeDispositionStockee& DispositionMatiereDlmAvant1200()
{
  static const TypeDispositionStockee d{
    "TNetMatiereDlmAvant1200",
    &TXiMatiere::InfoClasse,
    RecordMatiereStockee(),
    {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Code", 16), ChampChaineCourte(u"Libelle", 30),
     ChampChaineCourte(u"LibelleLong", 65),
     ChampReference(u"IdentMetaMatiere", u"NumeroMetaMatiere", &TXiMetaMatiere::InfoClasse),
     // The ministry code goes to the ministry subjects, which come with
     // the ministry tables.
     ChampAbandonne(u"CodeSconet", gsChaineCourte, 6), ChampConstante(u"NumeroDiscipline", 0),
     ChampConstante(u"EstSpecialite", 0)},
    false,
    &ApresLectureMatiereLVE};
  return d;
}

const TypeInstanciateurStocke& InstanciateurMatiere()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurMatiere",
    u"MATIERE",
    &TXiMatiere::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{16}, &DispositionMatiereORVOAvant1600()},
     {cProduitORVO, TypeVersion{20}, &DispositionMatiereORVOAvant2000()},
     {cProduitDalmire, TypeVersion{12}, &DispositionMatiereDlmAvant1200()},
     {cProduitNonAssigne, TypeVersion(), &DispositionMatiere()}},
    [](TBaseXi*, TXiClientServeur_* ATable) {
      auto* matieres = dynamic_cast<TXiMatiere*>(ATable);
      // The empty subject: empty label and code.
      return Intf<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxConsultation>(
        ATable, Intf<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxMatiere>(matieres)),
        [matieres] { matieres->NoterMatiereVide(matieres->MatiereDeLibelleCode(u"", u"")); }));
    },
    &EnregistrementsMatiere};
  return i;
}
