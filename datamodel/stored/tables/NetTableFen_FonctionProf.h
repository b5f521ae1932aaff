// The stored forms of the teacher functions: the current layout, the one
// before 20 and the timetabling product's before 16, whose origin follows
// from the label; the six predefined functions.
#pragma once

#include "datamodel/resources/FonctionProf.h"
#include "datamodel/stored/layouts/TableStockee.h"
#include "engine/tables/ArticlesInitiaux.h"
#include "foundation/runtime/ChaineRessource.h"

#include <utility>
#include <vector>

XI_DECLARER_RS(RS_FonctionProfEnseignement, u"ENSEIGNT");
XI_DECLARER_RS(RS_FonctionProfDirection, u"DIRECTION");
XI_DECLARER_RS(RS_FonctionProfSurveillant, u"SURVEILL.");
XI_DECLARER_RS(RS_FonctionProfEducation, u"EDUCATION");
XI_DECLARER_RS(RS_FonctionProfDocumentation, u"DOCUMENT");
XI_DECLARER_RS(RS_FonctionProfAssistEtr, u"ASSIST ETR");

// TNetFonctionProf.
const TypeDispositionStockee& DispositionFonctionProf();
// TNetFonctionProfFenAvant2000: the label as a short string.
const TypeDispositionStockee& DispositionFonctionProfFenAvant2000();
// TNetFonctionProfORVOAvant1600: the label alone.
const TypeDispositionStockee& DispositionFonctionProfORVOAvant1600();

// TInstanciateurFonctionProf: section "FONCTIONPROF", from 20.0.0.0 in
// platform bases and 12.0.0.0 in grades-product bases.
const TypeInstanciateurStocke& InstanciateurFonctionProf();

// The predefined function an older label names (any case);
// OCFP_Utilisateur for any other.
TypeOrigineCreationFonctionProf OrigineFonctionProfDeLibelle(StringView ALibelle);

// Each predefined function is found by its origin only, created when
// missing (not in look-up-only mode), and noted as protected.
class TGestionnaireArticlesInitiauxFonctionProf : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxFonctionProf, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxFonctionProf(TXiFonctionProf* ATable) : FTable(ATable) {}

  void CreerArticlesSysteme(Boolean ARechercheSeule) override;

  // The functions that could not be created, one text each.
  const std::vector<String>& Erreurs() const { return FErreurs; }
  std::vector<String> PrendreErreurs() override { return std::exchange(FErreurs, {}); }

private:
  TXiFonctionProf* FTable;
  std::vector<String> FErreurs;
};
