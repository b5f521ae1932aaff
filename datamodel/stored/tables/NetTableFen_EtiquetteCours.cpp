#include "datamodel/stored/tables/NetTableFen_EtiquetteCours.h"

#include "datamodel/stored/tables/ArticlesInitiauxConsultation.h"
#include "datamodel/timetable/ArticlesInitiauxTables.h"
#include "foundation/runtime/TexteLocal.h"

#include <utility>

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordEtiquetteCoursStockee()
{
  return &DecrireRecord(static_cast<const TypeEtiquetteCours*>(nullptr));
}

String& LibelleEtiquetteStockee(TypeEtiquetteCours& AEtiquette, TypeGenreRessource AGenre)
{
  return AEtiquette.Libelles[static_cast<std::size_t>(AGenre)];
}

const TypeEtiquettePredefinie* EtiquettePredefinieDOrigine(TypeOrigineCreationEtiquetteCours AOrigine)
{
  for (const TypeEtiquettePredefinie& p : EtiquettesPredefinies())
    if (p.Origine == AOrigine)
      return &p;
  return nullptr;
}

// The older layout held one text: it is the reason and every kind's label,
// unless it names a predefined label, which then takes its own texts
// (groups and parts of classes keep the older text).
void ApresLectureEtiquetteCoursAvantFenmor(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& e = *static_cast<TypeEtiquetteCours*>(ARecord);
  const String texte = e.Raison;
  e.OrigineCreation = OCEC_Utilisateur;
  for (String& libelle : e.Libelles)
    libelle = texte;
  std::optional<TypeOrigineCreationEtiquetteCours> origine = OrigineTexteEtiquetteAvantFenmor(texte,
                                                                                              PaysDistribution());
  if (origine == OCEC_Utilisateur)
  {
    // The absence label has no counterpart: it goes once the base is read.
    if (TDictionnaireConvertisseurs* convertisseurs = ANetTable.Convertisseurs())
      if (auto* c = dynamic_cast<TConvertisseurEtiquetteCoursAvantFenmor*>(
            convertisseurs->Get(cNomConvertisseurEtiquetteCoursAvantFenmor)))
        c->AjouterIdent(e.Ident);
    return;
  }
  if (!origine)
  {
    const String haut = AnsiUpperCase(texte);
    for (const TypeEtiquettePredefinie& p : EtiquettesPredefinies())
      if (AnsiUpperCase(String(*p.Raison)) == haut)
      {
        origine = p.Origine;
        break;
      }
  }
  const TypeEtiquettePredefinie* p = origine ? EtiquettePredefinieDOrigine(*origine) : nullptr;
  if (!p)
    return;
  e.OrigineCreation = p->Origine;
  e.Raison = *p->Raison;
  e.Code = p->Code;
  LibelleEtiquetteStockee(e, TypeGenreRessource::Professeur) = *p->Professeurs;
  LibelleEtiquetteStockee(e, TypeGenreRessource::Classe) = *p->Classes;
  LibelleEtiquetteStockee(e, TypeGenreRessource::Salle) = *p->Salles;
}

// Look-up only: each predefined label by origin, else a user's label of
// its reason.
void ChercherEtiquettesPredefinies(TXiEtiquetteCours* AEtiquettes)
{
  for (const TypeEtiquettePredefinie& p : EtiquettesPredefinies())
  {
    Cardinal numero = AEtiquettes->GetNumeroStd(p.Origine);
    if (numero == 0)
    {
      numero = AEtiquettes->EtiquetteDeRaison(*p.Raison);
      if (numero != 0 && AEtiquettes->ValeurChamp(numero, &TypeEtiquetteCours::OrigineCreation) != OCEC_Utilisateur)
        numero = 0;
    }
    if (numero != 0)
      AEtiquettes->MarquerEtiquetteParDefaut(numero);
  }
}
} // namespace

std::optional<TypeOrigineCreationEtiquetteCours> OrigineTexteEtiquetteAvantFenmor(StringView ATexte,
                                                                                  TypePaysDistribution APays)
{
  using O = TypeOrigineCreationEtiquetteCours;
  static const std::pair<const char16_t*, O> france[] = {{u"Absence", OCEC_Utilisateur},
                                                         {u"Cours annulé", OCEC_Pre_Annule},
                                                         {u"?", OCEC_Pre_ATraiter},
                                                         {u"Maintenu", OCEC_Pre_Maintenu},
                                                         {u"Déplacé", OCEC_Pre_Deplace},
                                                         {u"Remplacement", OCEC_Pre_Remplacement},
                                                         {u"Exceptionnel", OCEC_Pre_Exceptionnel},
                                                         {u"Modifié", OCEC_Pre_Modifie},
                                                         {u"Permanence", OCEC_Pre_Permanence}};
  static const std::pair<const char16_t*, O> italie[] = {{u"Assenza", OCEC_Utilisateur},
                                                         {u"Attività annullata", OCEC_Pre_Annule},
                                                         {u"?", OCEC_Pre_ATraiter},
                                                         {u"Mantenuta", OCEC_Pre_Maintenu},
                                                         {u"Spostata", OCEC_Pre_Deplace},
                                                         {u"Sostituzione", OCEC_Pre_Remplacement},
                                                         {u"Straordinaria", OCEC_Pre_Exceptionnel},
                                                         {u"Modificata", OCEC_Pre_Modifie},
                                                         {u"Permanence", OCEC_Pre_Permanence}};
  const auto chercher = [ATexte](const auto& ATextes) -> std::optional<O> {
    for (const auto& [texte, origine] : ATextes)
      if (ATexte == texte)
        return origine;
    return std::nullopt;
  };
  return APays == ITALIE ? chercher(italie) : chercher(france);
}

void TConvertisseurEtiquetteCoursAvantFenmor::ExecuterPostLecture(Intf<IErreur>&)
{
  if (!FTable)
    return;
  String echecs;
  for (const Cardinal ident : FIdents.GetItems())
  {
    const Cardinal numero = FTable->NumeroDepuisIdent(ident);
    if (numero == 0)
      continue;
    try
    {
      FTable->Supprimer(numero);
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

Boolean TConvertisseurEtiquetteCoursAvantFenmor::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IConvertisseurPostLecture>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

const TypeDispositionStockee& DispositionEtiquetteCours()
{
  static const TypeDispositionStockee d{
    "TNetEtiquetteCours",
    &TXiEtiquetteCours::InfoClasse,
    RecordEtiquetteCoursStockee(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"OrigineCreation", gsCardinal), ChampCopie(u"Raison", gsString),
     ChampCopie(u"Code", gsString), ChampCopie(u"Libelles[Professeur]", gsString),
     ChampCopie(u"Libelles[Groupe]", gsString), ChampCopie(u"Libelles[Classe]", gsString),
     ChampCopie(u"Libelles[PartieDivision]", gsString), ChampCopie(u"Libelles[Salle]", gsString)},
    true,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionEtiquetteCoursAvantFenmor()
{
  static const TypeDispositionStockee d{
    "TNetEtiquetteCoursAvantFenmor",
    &TXiEtiquetteCours::InfoClasse,
    RecordEtiquetteCoursStockee(),
    {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Code", 2), ChampChaineCourte(u"Libelle", 40, u"Raison")},
    false,
    &ApresLectureEtiquetteCoursAvantFenmor};
  return d;
}

const TypeInstanciateurStocke& InstanciateurEtiquetteCours()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurEtiquetteCours",
    u"ETIQUETTECOURS",
    &TXiEtiquetteCours::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitORVO, {14, 0, 0, 0}}, {cProduitDalmire, {10, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{16}, &DispositionEtiquetteCoursAvantFenmor()},
     {cProduitDalmire, TypeVersion{12}, &DispositionEtiquetteCoursAvantFenmor()},
     {cProduitNonAssigne, TypeVersion(), &DispositionEtiquetteCours()}},
    [](TBaseXi*, TXiClientServeur_* ATable) {
      auto* etiquettes = dynamic_cast<TXiEtiquetteCours*>(ATable);
      return Intf<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxConsultation>(
        ATable, Intf<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxEtiquetteCours>(etiquettes)),
        [etiquettes] { ChercherEtiquettesPredefinies(etiquettes); }));
    },
    [](const TypeContexteInstanciation& AContexte, TNetTableStockee* ANetTable) {
      if (!ANetTable || &ANetTable->Disposition() != &DispositionEtiquetteCoursAvantFenmor())
        return;
      if (!ANetTable->Convertisseurs())
        ANetTable->SetConvertisseurs(AContexte.Convertisseurs);
      AContexte.Convertisseurs->AjouterConvertisseur(
        cNomConvertisseurEtiquetteCoursAvantFenmor,
        Creer<TConvertisseurEtiquetteCoursAvantFenmor>(ANetTable->TableDe<TXiEtiquetteCours>()));
    }};
  return i;
}
