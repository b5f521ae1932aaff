// An initial row that no origin-and-label list describes: found by one
// function and, unless the call looks up only, made right (created, or its
// origin given) by another; its number is then told to the table. A row
// that cannot be made is kept in Erreurs(), never thrown at the base.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"
#include "foundation/runtime/ChaineRessource.h"

#include <functional>
#include <utility>
#include <vector>

XI_DECLARER_RS(RS_ArticleInitialParFonctionsNonCree_S_S, u"L'article initial de la table %s n'a pas pu être créé : %s");

struct TypeArticleInitialParFonctions
{
  // 0 when missing.
  std::function<Cardinal(TXiClientServeur_* ATable)> Chercher;
  // Called when the call does not look up only, with what Chercher found;
  // answers the row's number.
  std::function<Cardinal(TXiClientServeur_* ATable, Cardinal ATrouve)> Etablir;
  std::function<void(TXiClientServeur_* ATable, Cardinal ANumero)> Noter;
};

class TGestionnaireArticleInitialParFonctions : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticleInitialParFonctions, TGestionnaireArticlesInitiaux)

  TGestionnaireArticleInitialParFonctions(TXiClientServeur_* ATable, TypeArticleInitialParFonctions AArticle);

  // ARechercheSeule: find and tell only; create and change nothing.
  void CreerArticlesSysteme(Boolean ARechercheSeule) override;

  const std::vector<String>& Erreurs() const { return FErreurs; }
  std::vector<String> PrendreErreurs() override { return std::exchange(FErreurs, {}); }

private:
  TXiClientServeur_* FTable;
  TypeArticleInitialParFonctions FArticle;
  std::vector<String> FErreurs;
};
