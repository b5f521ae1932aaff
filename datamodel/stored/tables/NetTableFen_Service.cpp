#include "datamodel/stored/tables/NetTableFen_Service.h"

#include "datamodel/resources/Service.h"
#include "foundation/runtime/Format.h"

namespace {
std::vector<TypeChampStocke> ChampsServiceStocke(Boolean AAvecIssuDeCoEnseignement)
{
  using enum TypeGenreStocke;
  using enum TypeZeroReference;
  // The stored Boolean is the kind itself: True a subject, False a
  // sub-subject.
  static_assert(GS_Matiere == 1 && GS_SousMatiere == 0);
  std::vector<TypeChampStocke> c{ChampCopie(u"Ident", gsCardinal),
                                 ChampCopie(u"EstService", gsBoolean, u"GenreService")};
  for (const char16_t* nom :
       {u"AfficherSurMatiere", u"AfficherSousMatiere", u"AfficherMoyenneSousMatiere", u"AfficherProfResponsable",
        u"AfficherProfSousMatiere", u"AfficherToutProfSurLigneResponsable", u"AfficherMatiereProfSurMemeLigne",
        u"AfficherMatiereSousService", u"AvecMoyenneMatiere", u"AfficherMoyenneRegroupement",
        u"AppreciationParSousService", u"Facultatif", u"EstPersonnalise"})
    c.push_back(ChampCopie(nom, gsBoolean));
  c.push_back(ChampConstante(u"Visible", 1));
  // Idents of this same table, kept as they are.
  c.push_back(ChampCopie(u"IdentServicePere", gsCardinal));
  c.push_back(ChampCopie(u"IdentServiceRattachement", gsCardinal));
  c.push_back(ChampReference(u"IdentSurMatiere", u"NumeroSurMatiere", &TXiSurMatiere::InfoClasse));
  TypeChampStocke matiere = ChampReferenceParGenre(
    u"IdentMatiere", u"NumeroMatiere", u"GenreService",
    {{GS_Matiere, &TXiMatiere::InfoClasse}, {GS_SousMatiere, &TXiSousMatiere::InfoClasse}}, u"Matière inexistante");
  matiere.Zero = zrRequis;
  c.push_back(std::move(matiere));
  c.push_back(ChampReference(u"IdentProfesseur", u"NumeroProfesseur", &TXiProfesseur::InfoClasse, zrRequis));
  // 0 is an error only when both are 0: the hook says it.
  c.push_back(ChampReference(u"IdentClasse", u"NumeroClasse", &TXiClasse::InfoClasse));
  c.push_back(ChampReference(u"IdentGroupe", u"NumeroGroupe", &TXiGroupe::InfoClasse));
  c.push_back(ChampAbandonne(u"IdentRelationMatiereMEFGEP", gsCardinal));
  for (const char16_t* nom : {u"OrdreRegroupement", u"OrdreDansRegroupement", u"OrdreDansReleve", u"VolumeHoraire"})
    c.push_back(ChampCopie(nom, gsCardinal));
  c.push_back(ChampCopie(u"EstEnCoEnseignement", gsBoolean));
  if (AAvecIssuDeCoEnseignement)
    c.push_back(ChampCopie(u"EstIssuDeCoEnseignement", gsBoolean));
  else
    c.push_back(ChampConstante(u"EstIssuDeCoEnseignement", 0));
  c.push_back(ChampCopie(u"VisibleDansReleve", gsBoolean));
  return c;
}

// A service belongs to a class or a group: with neither, each field is
// an error.
void VerifierClasseOuGroupeService(TNetTableStockee& ANetTable, Intf<IErreur>& AErreur)
{
  Int64 classe = 0;
  Int64 groupe = 0;
  if (!ANetTable.EntierStocke(u"IdentClasse", classe) || !ANetTable.EntierStocke(u"IdentGroupe", groupe))
    return;
  if (classe != 0 || groupe != 0)
    return;
  for (TClass cible : {&TXiClasse::InfoClasse, &TXiGroupe::InfoClasse})
    ANetTable.ErreurConversionLecture(
      AErreur, Format(RS_DetailIdent_S_D, {Format(RS_ArticleInexistantStocke_S, {cible->NomClasse()}), 0}));
}

void ApresLectureService(TNetTableStockee& ANetTable, void*, Intf<IErreur>& AErreur, Integer)
{
  VerifierClasseOuGroupeService(ANetTable, AErreur);
}

// The grades product did not keep it: a sub-service stems from a co-taught
// service when its father is co-taught and teaches a subject of exactly
// the sub-subject's label.
void ApresLectureServiceDlmAvantFenmor(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>& AErreur, Integer)
{
  VerifierClasseOuGroupeService(ANetTable, AErreur);
  auto& s = *static_cast<TypeService*>(ARecord);
  s.EstIssuDeCoEnseignement = false;
  if (s.GenreService != GS_SousMatiere || !ANetTable.BaseXi())
    return;
  auto* services = ANetTable.TableDe<TXiService>();
  auto* matieres = dynamic_cast<TXiMatiere*>(ANetTable.BaseXi()->TableDeClasse(&TXiMatiere::InfoClasse));
  auto* sousMatieres = dynamic_cast<TXiSousMatiere*>(ANetTable.BaseXi()->TableDeClasse(&TXiSousMatiere::InfoClasse));
  if (!services || !matieres || !sousMatieres || s.IdentServicePere == 0)
    return;
  const TypeService* pere = services->Contenu(services->NumeroDepuisIdent(s.IdentServicePere));
  if (!pere || !pere->EstEnCoEnseignement)
    return;
  const TypeSousMatiere* sousMatiere = sousMatieres->Contenu(s.NumeroMatiere);
  const TypeMatiere* matiere = matieres->Contenu(pere->NumeroMatiere);
  s.EstIssuDeCoEnseignement = sousMatiere && matiere && sousMatiere->Libelle == matiere->Libelle;
}

const TDescriptionRecord* RecordServiceStocke()
{
  return &DecrireRecord(static_cast<const TypeService*>(nullptr));
}
} // namespace

const TypeDispositionStockee& DispositionService()
{
  static const TypeDispositionStockee d{
    "TNetService", &TXiService::InfoClasse, RecordServiceStocke(), ChampsServiceStocke(true),
    true,          &ApresLectureService};
  return d;
}

const TypeDispositionStockee& DispositionServiceDlmAvantFenmor()
{
  static const TypeDispositionStockee d{"TNetServiceDlmAvantFenmor",
                                        &TXiService::InfoClasse,
                                        RecordServiceStocke(),
                                        ChampsServiceStocke(false),
                                        false,
                                        &ApresLectureServiceDlmAvantFenmor};
  return d;
}

const TypeInstanciateurStocke& InstanciateurService()
{
  static const TypeInstanciateurStocke i{"TInstanciateurService",
                                         u"SERVICE",
                                         &TXiService::InfoClasse,
                                         {},
                                         {{cProduitDalmire, TypeVersion{20}, &DispositionServiceDlmAvantFenmor()},
                                          {cProduitNonAssigne, TypeVersion(), &DispositionService()}},
                                         nullptr,
                                         nullptr};
  return i;
}
