#include "datamodel/stored/tables/NetTableFen_MotifAbsenceRessource.h"

#include "datamodel/stored/layouts/ArticlesInitiauxStockes.h"
#include "datamodel/stored/tables/FabriqueGestionnaireTable.h"
#include "datamodel/values/UtilitaireFormatage.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"

#include <iterator>
#include <utility>

namespace {
using enum TypeGenreStocke;

struct TypeMotifParDefautStocke
{
  const TChaineRessource* Libelle;
  TColor Couleur;
  // Professeur, Groupe, Classe, PartieDivision, Salle.
  TypeStatutMotif Statuts[NombreGenresRessource];
};

// By origin, from 1.
const TypeMotifParDefautStocke cMotifsParDefautStockes[] = {
  {&RS_MotifAbsenceParDefautMaladie, 0x0000FFFF, {Personnel, SMAucun, SMAucun, SMAucun, SMAucun}},
  {&RS_MotifAbsenceParDefautGardeEnfant, 0x000000FF, {Personnel, SMAucun, SMAucun, SMAucun, SMAucun}},
  {&RS_MotifAbsenceParDefautEvenementFamilial, 0x00FF8080, {Personnel, SMAucun, SMAucun, SMAucun, SMAucun}},
  {&RS_MotifAbsenceParDefautConvenancePersonnel, 0x00FF0000, {Personnel, SMAucun, SMAucun, SMAucun, SMAucun}},
  {&RS_MotifAbsenceParDefautExamens, 0x0040FF00, {Personnel, SMAucun, SMAucun, SMAucun, SMAucun}},
  {&RS_MotifAbsenceParDefautAutres, 0x00FF80FF, {Personnel, SMAucun, SMAucun, SMAucun, SMAucun}},
  {&RS_MotifAbsenceParDefautFormationEtConcours, 0x00FFFF00, {Administratif, SMAucun, SMAucun, SMAucun, SMAucun}},
  {&RS_MotifAbsenceParDefautSyndicat, 0x00808040, {Administratif, SMAucun, SMAucun, SMAucun, SMAucun}},
  {&RS_MotifAbsenceParDefautFunctionsElectives, 0x000080FF, {Administratif, SMAucun, SMAucun, SMAucun, SMAucun}},
  {&RS_MotifAbsenceParDefautReunionsInternes, 0x00008080, {Administratif, SMAucun, SMAucun, SMAucun, SMAucun}},
  {&RS_MotifAbsenceParDefautSortiePedagogique, 0x00800080, {Accompagnateur, AbsEleve, AbsEleve, AbsEleve, SMAucun}},
  {&RS_MotifAbsenceParDefautActiviteSportive, 0x00808000, {Accompagnateur, AbsEleve, AbsEleve, AbsEleve, SMAucun}},
  {&RS_MotifAbsenceParDefautActiviteCulturelle, 0x00F0CAA6, {Accompagnateur, AbsEleve, AbsEleve, AbsEleve, SMAucun}},
  {&RS_MotifAbsenceParDefautMetierama, 0x00000080, {Accompagnateur, AbsEleve, AbsEleve, AbsEleve, SMAucun}},
  {&RS_MotifAbsenceParDefautStage, 0x00FF00FF, {SMAucun, AbsEleve, AbsEleve, AbsEleve, SMAucun}},
};
constexpr Integer cNombreMotifsParDefautStockes = 15;
static_assert(static_cast<Integer>(std::size(cMotifsParDefautStockes)) == cNombreMotifsParDefautStockes);

const TDescriptionRecord* RecordMotifAbsenceRessource()
{
  return &DecrireRecord(static_cast<const TypeMotifAbsenceRessource*>(nullptr));
}

// The statuses of the five kinds, each one byte.
void AjouterStatutsMotifAbsence(std::vector<TypeChampStocke>& AChamps)
{
  for (const char16_t* genre : {u"Professeur", u"Groupe", u"Classe", u"PartieDivision", u"Salle"})
    AChamps.push_back(ChampCopie(String(u"StatutMotif[") + genre + u"]", gsEnumeration));
}

// The grades product kept the teachers' status alone; its default reasons
// are known by their label, which takes the current text.
std::vector<TypeChampStocke> ChampsMotifAbsenceDlm(TypeChampStocke AStatutProfesseur)
{
  std::vector<TypeChampStocke> champs{ChampCopie(u"Ident", gsCardinal), ChampCopie(u"CouleurMotif", gsInteger),
                                      std::move(AStatutProfesseur), ChampChaineCourte(u"Libelle", 25)};
  for (const char16_t* genre : {u"Groupe", u"Classe", u"PartieDivision", u"Salle"})
    champs.push_back(ChampConstante(String(u"StatutMotif[") + genre + u"]", SMAucun));
  champs.push_back(ChampConstante(u"OrigineCreation", OCMAR_Utilisateur));
  champs.push_back(ChampConstante(u"StatutDEP", depAucun));
  return champs;
}

void ApresLectureMotifAbsenceDlm(TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& m = *static_cast<TypeMotifAbsenceRessource*>(ARecord);
  if (const Integer origine = TMotifsAbsenceParDefaut::Reconnaitre(m.Libelle))
  {
    m.OrigineCreation = static_cast<TypeOrigineCreationMotifAbsenceRessource>(origine);
    m.Libelle = TMotifsAbsenceParDefaut::GetLibelle(origine);
  }
}
} // namespace

String TMotifsAbsenceParDefaut::GetLibelle(Integer AFlag)
{
  if (AFlag < 1 || AFlag > cNombreMotifsParDefautStockes)
    return {};
  return String(*cMotifsParDefautStockes[AFlag - 1].Libelle);
}

TypeMotifAbsenceRessource TMotifsAbsenceParDefaut::GetArticlePreExistant(TXiMotifAbsenceRessource* ATable,
                                                                         Integer AFlag)
{
  TypeMotifAbsenceRessource m = ATable->ContenuParDefaut();
  m.OrigineCreation = static_cast<TypeOrigineCreationMotifAbsenceRessource>(AFlag);
  if (AFlag >= 1 && AFlag <= cNombreMotifsParDefautStockes)
  {
    const TypeMotifParDefautStocke& d = cMotifsParDefautStockes[AFlag - 1];
    m.Libelle = String(*d.Libelle);
    m.CouleurMotif = d.Couleur;
    for (std::size_t g = 0; g < NombreGenresRessource; ++g)
      m.StatutMotif[g] = d.Statuts[g];
  }
  return m;
}

Integer TMotifsAbsenceParDefaut::Reconnaitre(const String& ALibelle)
{
  const String libelle = Rogner(ALibelle);
  for (Integer flag = 1; flag <= cNombreMotifsParDefautStockes; ++flag)
    if (ComparerChaines(Rogner(GetLibelle(flag)), libelle, ocIgnorerCasse | ocIgnorerAccents) == 0)
      return flag;
  return 0;
}

const TypeDispositionStockee& DispositionMotifAbsenceRessource()
{
  static const TypeDispositionStockee d = [] {
    std::vector<TypeChampStocke> champs{ChampCopie(u"Ident", gsCardinal), ChampCopie(u"OrigineCreation", gsEnumeration),
                                        ChampCopie(u"CouleurMotif", gsInteger)};
    AjouterStatutsMotifAbsence(champs);
    champs.push_back(ChampCopie(u"Libelle", gsString));
    champs.push_back(ChampCopie(u"StatutDEP", gsEnumeration));
    return TypeDispositionStockee{"TNetMotifAbsenceRessource",
                                  &TXiMotifAbsenceRessource::InfoClasse,
                                  RecordMotifAbsenceRessource(),
                                  std::move(champs),
                                  true,
                                  nullptr};
  }();
  return d;
}

const TypeDispositionStockee& DispositionMotifAbsenceRessourceORVOAvantFenmor()
{
  static const TypeDispositionStockee d = [] {
    std::vector<TypeChampStocke> champs{ChampCopie(u"Ident", gsCardinal), ChampCopie(u"CouleurMotif", gsInteger)};
    AjouterStatutsMotifAbsence(champs);
    champs.push_back(ChampChaineCourte(u"Libelle", 25));
    champs.push_back(ChampCopie(u"StatutDEP", gsEnumeration));
    champs.push_back(ChampCopie(u"OrigineCreation", gsEnumeration));
    return TypeDispositionStockee{"TNetMotifAbsenceRessourceORVOAvantFenmor",
                                  &TXiMotifAbsenceRessource::InfoClasse,
                                  RecordMotifAbsenceRessource(),
                                  std::move(champs),
                                  false,
                                  nullptr};
  }();
  return d;
}

const TypeDispositionStockee& DispositionMotifAbsenceRessourceDlmAvantFENMOR()
{
  static const TypeDispositionStockee d{
    "TNetMotifAbsenceRessourceDlmAvantFENMOR",
    &TXiMotifAbsenceRessource::InfoClasse,
    RecordMotifAbsenceRessource(),
    ChampsMotifAbsenceDlm(ChampCopie(u"StatutMotif", gsEnumeration, u"StatutMotif[Professeur]")),
    false,
    &ApresLectureMotifAbsenceDlm};
  return d;
}

const TypeDispositionStockee& DispositionMotifAbsenceProfesseurDlmAvant12_0_0()
{
  static const TypeDispositionStockee d{
    "TNetMotifAbsenceProfesseurDlmAvant12_0_0",
    &TXiMotifAbsenceRessource::InfoClasse,
    RecordMotifAbsenceRessource(),
    ChampsMotifAbsenceDlm(ChampTableValeurs(u"StatutMotif", gsByte, u"StatutMotif[Professeur]",
                                            {{0, Administratif}, {1, Personnel}, {2, Accompagnateur}}, SMAucun)),
    false,
    &ApresLectureMotifAbsenceDlm};
  return d;
}

void TGestionnaireMotifsAbsenceParDefaut::CreerArticlesSysteme(Boolean ARechercheSeule)
{
  for (Integer flag = 1; flag <= cNombreMotifsParDefautStockes; ++flag)
  {
    const auto origine = static_cast<TypeOrigineCreationMotifAbsenceRessource>(flag);
    TypeMotifAbsenceRessource modele = TMotifsAbsenceParDefaut::GetArticlePreExistant(FTable, flag);
    Cardinal numero = FTable->MotifDOrigine(origine);
    if (numero == 0)
      for (Cardinal n : FTable->Numeros())
        if (const auto* m = FTable->Contenu(n); m && ComparerChaines(m->Libelle, modele.Libelle, ocIgnorerCasse) == 0)
        {
          numero = n;
          break;
        }
    if (numero == 0 && !ARechercheSeule)
    {
      try
      {
        numero = FTable->Creer(modele);
      }
      catch (const Exception& e)
      {
        FErreurs.push_back(Format(RS_ArticleInitialNonCree_S_S_S, {modele.Libelle, FTable->ClassName(), e.Message()}));
      }
    }
    FTable->NoterMotifStandard(origine, numero);
  }
}

const TypeInstanciateurStocke& InstanciateurMotifAbsenceRessource()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurMotifAbsenceRessource",
    u"MOTIFABSENCERESSOURCE",
    &TXiMotifAbsenceRessource::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{20}, &DispositionMotifAbsenceRessourceORVOAvantFenmor()},
     {cProduitDalmire, TypeVersion{12}, &DispositionMotifAbsenceProfesseurDlmAvant12_0_0()},
     {cProduitDalmire, TypeVersion{20}, &DispositionMotifAbsenceRessourceDlmAvantFENMOR()},
     {cProduitNonAssigne, TypeVersion(), &DispositionMotifAbsenceRessource()}},
    FabriqueGestionnaireTable<TXiMotifAbsenceRessource, TGestionnaireMotifsAbsenceParDefaut>(),
    nullptr};
  return i;
}
