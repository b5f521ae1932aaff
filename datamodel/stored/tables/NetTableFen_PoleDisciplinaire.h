// The stored forms of the subject departments: the current layout and the
// timetabling product's layout before the shared platform, whose origin
// comes from the label; the empty department on every run and the three
// sample departments in a table that was empty.
#pragma once

#include "datamodel/parameters/ParametresSelonPays.h"
#include "datamodel/stored/layouts/ArticlesInitiauxStockes.h"
#include "datamodel/stored/layouts/TableStockee.h"

XI_DECLARER_RS(RS_PoleDisciplinaireArtistiqueStocke, u"Pôle artistique");
XI_DECLARER_RS(RS_PoleDisciplinaireLitteraireStocke, u"Pôle littéraire");
XI_DECLARER_RS(RS_PoleDisciplinaireScientifiqueStocke, u"Pôle scientifique");

class TXiPoleDisciplinaire;

// TNetPoleDisciplinaire.
const TypeDispositionStockee& DispositionPoleDisciplinaire();
// TNetPoleDisciplinaireORVOAvantFenmor: a label of 30 characters, no
// origin.
const TypeDispositionStockee& DispositionPoleDisciplinaireORVOAvantFenmor();

// The origin of an old label (case ignored) in bases of that country of
// distribution; 0 for a user's department.
Int64 OriginePoleDisciplinaireDepuisLibelle(const String& ALibelle, TypePaysDistribution APays);

// TInstanciateurPoleDisciplinaire: section "POLEDISCIPLINAIRE", from
// 20.0.0.0 in platform and grades-product bases.
const TypeInstanciateurStocke& InstanciateurPoleDisciplinaire();

// The empty department (origin 1, empty label), noted as the table's
// default article.
const TypeArticlesInitiauxStockes& ArticlesInitiauxPoleDisciplinaire();
// "Pôle artistique" (2), "Pôle littéraire" (3), "Pôle scientifique" (4).
const TypeArticlesInitiauxStockes& ExemplesPoleDisciplinaire();

// The empty department on every run; the samples only in a table that held
// no article before the initial rows were made.
class TGestionnaireArticlesInitiauxPoleDisciplinaireStocke : public TGestionnaireArticlesInitiauxStockes
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxPoleDisciplinaireStocke, TGestionnaireArticlesInitiauxStockes)

  explicit TGestionnaireArticlesInitiauxPoleDisciplinaireStocke(TXiClientServeur_* ATable);

  void CreerArticlesSiVide(Integer ANbArticlesAvant) override;

  // The samples that could not be made.
  const std::vector<String>& ErreursExemples() const { return FErreursExemples; }
  std::vector<String> PrendreErreurs() override
  {
    std::vector<String> erreurs = TGestionnaireArticlesInitiauxStockes::PrendreErreurs();
    for (String& e : std::exchange(FErreursExemples, {}))
      erreurs.push_back(std::move(e));
    return erreurs;
  }

private:
  TXiClientServeur_* FTablePoles;
  std::vector<String> FErreursExemples;
};
