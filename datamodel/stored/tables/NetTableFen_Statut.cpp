#include "datamodel/stored/tables/NetTableFen_Statut.h"

#include "datamodel/stored/layouts/ArticlesInitiauxStockes.h"
#include "datamodel/stored/tables/FabriqueGestionnaireTable.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"

namespace {
using enum TypeGenreStocke;

const TDescriptionRecord* RecordStatutStocke()
{
  return &DecrireRecord(static_cast<const TypeStatut*>(nullptr));
}

void ApresLectureStatutORVO(TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& s = *static_cast<TypeStatut*>(ARecord);
  s.OrigineCreation = OrigineStatutDepuisLibelle(s.Libelle, PaysDistribution());
}
} // namespace

TypeOrigineCreationStatutProfesseur OrigineStatutDepuisLibelle(const String& ALibelle, TypePaysDistribution APays)
{
  const char16_t* definitif = u"Définitif";
  const char16_t* provisoire = u"Provisoire";
  if (APays == ITALIE)
  {
    definitif = u"Titolare";
    provisoire = u"Provvisorio";
  }
  else if (APays == ANGLETERRE)
  {
    definitif = u"Definitive";
    provisoire = u"Temporary";
  }
  if (ComparerChaines(ALibelle, definitif, ocIgnorerCasse) == 0)
    return OCST_Pre_Definitif;
  if (ComparerChaines(ALibelle, provisoire, ocIgnorerCasse) == 0)
    return OCST_Pre_Provisoire;
  return OCST_Utilisateur;
}

const TypeDispositionStockee& DispositionStatut()
{
  static const TypeDispositionStockee d{"TNetStatut",
                                        &TXiStatut::InfoClasse,
                                        RecordStatutStocke(),
                                        {ChampCopie(u"Ident", gsCardinal),
                                         ChampCopie(u"OrigineCreation", gsEnumeration),
                                         ChampCopie(u"Libelle", gsString), ChampCopie(u"Statut", gsEnumeration)},
                                        true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionStatutFenAvant20_0_0()
{
  static const TypeDispositionStockee d{"TNetStatutFenAvant20_0_0",
                                        &TXiStatut::InfoClasse,
                                        RecordStatutStocke(),
                                        {ChampCopie(u"Ident", gsCardinal),
                                         ChampCopie(u"OrigineCreation", gsEnumeration),
                                         ChampChaineCourte(u"Libelle", 50), ChampCopie(u"Statut", gsEnumeration)},
                                        false,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionStatutORVOAvant1600()
{
  static const TypeDispositionStockee d{"TNetStatutORVOAvant1600",
                                        &TXiStatut::InfoClasse,
                                        RecordStatutStocke(),
                                        {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Libelle", 50),
                                         ChampCopie(u"Statut", gsEnumeration), ChampAbandonne(u"Defaut", gsBoolean)},
                                        false,
                                        &ApresLectureStatutORVO};
  return d;
}

void TGestionnaireStatutsStockes::CreerArticlesSysteme(Boolean ARechercheSeule)
{
  struct TypeStatutPredefini
  {
    TypeOrigineCreationStatutProfesseur Origine;
    TypeStatutProfesseur Statut;
    const TChaineRessource* Libelle;
  };
  const TypeStatutPredefini predefinis[] = {{OCST_Pre_Definitif, STP_Definitif, &RS_StatutDefinitif},
                                            {OCST_Pre_Provisoire, STP_Provisoire, &RS_StatutProvisoire}};
  for (const TypeStatutPredefini& p : predefinis)
  {
    // Nothing changes a copy base here.
    if (FTable->StatutPredefini(p.Origine) != 0 || ARechercheSeule)
      continue;
    const String libelle = *p.Libelle;
    const Cardinal numero = FTable->ArticleDeLibelle(libelle);
    try
    {
      TypeStatut s = FTable->ContenuParDefaut();
      if (numero != 0)
      {
        FTable->LireArticle(numero, s);
        s.OrigineCreation = p.Origine;
        FTable->Modifier(numero, s);
      }
      else
      {
        s.OrigineCreation = p.Origine;
        s.Libelle = libelle;
        s.Statut = p.Statut;
        FTable->Creer(s);
      }
    }
    catch (const Exception& e)
    {
      FErreurs.push_back(Format(numero != 0 ? RS_ArticleInitialNonModifie_S_S_S : RS_ArticleInitialNonCree_S_S_S,
                                {libelle, FTable->ClassName(), e.Message()}));
    }
  }
}

const TypeInstanciateurStocke& InstanciateurStatut()
{
  static const TypeInstanciateurStocke i{"TInstanciateurStatut",
                                         u"STATUT",
                                         &TXiStatut::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
                                         {{cProduitORVO, TypeVersion{16}, &DispositionStatutORVOAvant1600()},
                                          {cProduitNonAssigne, TypeVersion{20}, &DispositionStatutFenAvant20_0_0()},
                                          {cProduitNonAssigne, TypeVersion(), &DispositionStatut()}},
                                         FabriqueGestionnaireTable<TXiStatut, TGestionnaireStatutsStockes>(),
                                         nullptr};
  return i;
}
