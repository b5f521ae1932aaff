#include "datamodel/stored/tables/NetTableFen_FonctionProf.h"

#include "datamodel/stored/layouts/ArticlesInitiauxStockes.h"
#include "datamodel/stored/layouts/OrigineSelonLibelle.h"
#include "datamodel/stored/tables/FabriqueGestionnaireTable.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordFonctionProfStockee()
{
  return &DecrireRecord(static_cast<const TypeFonctionProf*>(nullptr));
}

void ApresLectureFonctionProfORVO(TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& f = *static_cast<TypeFonctionProf*>(ARecord);
  f.OrigineCreation = OrigineFonctionProfDeLibelle(f.Libelle);
}

struct TypeFonctionProfPredefinie
{
  TypeOrigineCreationFonctionProf Origine;
  const TChaineRessource* Libelle;
};

const TypeFonctionProfPredefinie FonctionsProfPredefinies[] = {
  {OCFP_Pre_Enseignement, &RS_FonctionProfEnseignement},   {OCFP_Pre_Direction, &RS_FonctionProfDirection},
  {OCFP_Pre_Surveillant, &RS_FonctionProfSurveillant},     {OCFP_Pre_Education, &RS_FonctionProfEducation},
  {OCFP_Pre_Documentation, &RS_FonctionProfDocumentation}, {OCFP_Pre_AssistEtr, &RS_FonctionProfAssistEtr}};
} // namespace

TypeOrigineCreationFonctionProf OrigineFonctionProfDeLibelle(StringView ALibelle)
{
  // The older product's fixed labels, whatever the translation.
  const std::pair<const char16_t*, TypeOrigineCreationFonctionProf> libelles[] = {
    {u"ENSEIGNT", OCFP_Pre_Enseignement}, {u"DIRECTION", OCFP_Pre_Direction},    {u"SURVEILL.", OCFP_Pre_Surveillant},
    {u"EDUCATION", OCFP_Pre_Education},   {u"DOCUMENT", OCFP_Pre_Documentation}, {u"ASSIST ETR", OCFP_Pre_AssistEtr}};
  return OrigineSelonLibelle(libelles, ALibelle, OCFP_Utilisateur);
}

void TGestionnaireArticlesInitiauxFonctionProf::CreerArticlesSysteme(Boolean ARechercheSeule)
{
  for (const TypeFonctionProfPredefinie& p : FonctionsProfPredefinies)
  {
    Cardinal numero = FTable->ArticleDOrigine(p.Origine);
    if (numero == 0 && !ARechercheSeule)
    {
      TypeFonctionProf f = FTable->ContenuParDefaut();
      f.OrigineCreation = p.Origine;
      f.Libelle = *p.Libelle;
      try
      {
        numero = FTable->Creer(f);
      }
      catch (const Exception& e)
      {
        // A user's function of the same label, for one: the others follow.
        FErreurs.push_back(Format(RS_ArticleInitialNonCree_S_S_S, {f.Libelle, FTable->ClassName(), e.Message()}));
      }
    }
    if (numero != 0)
      FTable->NoterFonctionProtegee(numero);
  }
}

const TypeDispositionStockee& DispositionFonctionProf()
{
  static const TypeDispositionStockee d{
    "TNetFonctionProf",
    &TXiFonctionProf::InfoClasse,
    RecordFonctionProfStockee(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"OrigineCreation", gsEnumeration), ChampCopie(u"Libelle", gsString)},
    true,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionFonctionProfFenAvant2000()
{
  static const TypeDispositionStockee d{"TNetFonctionProfFenAvant2000",
                                        &TXiFonctionProf::InfoClasse,
                                        RecordFonctionProfStockee(),
                                        {ChampCopie(u"Ident", gsCardinal),
                                         ChampCopie(u"OrigineCreation", gsEnumeration),
                                         ChampChaineCourte(u"Libelle", 25)},
                                        false,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionFonctionProfORVOAvant1600()
{
  static const TypeDispositionStockee d{"TNetFonctionProfORVOAvant1600",
                                        &TXiFonctionProf::InfoClasse,
                                        RecordFonctionProfStockee(),
                                        {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Libelle", 25)},
                                        false,
                                        &ApresLectureFonctionProfORVO};
  return d;
}

const TypeInstanciateurStocke& InstanciateurFonctionProf()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurFonctionProf",
    u"FONCTIONPROF",
    &TXiFonctionProf::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
    {{cProduitORVO, TypeVersion{16}, &DispositionFonctionProfORVOAvant1600()},
     {cProduitNonAssigne, TypeVersion{20}, &DispositionFonctionProfFenAvant2000()},
     {cProduitNonAssigne, TypeVersion(), &DispositionFonctionProf()}},
    FabriqueGestionnaireTable<TXiFonctionProf, TGestionnaireArticlesInitiauxFonctionProf>(),
    nullptr};
  return i;
}
