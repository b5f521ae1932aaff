// The initial-row manager most stored tables share: for each predefined
// row, find it by its origin, else by its label, give the origin to a row
// found by label, create it when it is missing, and tell the table the
// number (its reserved article). Rows are data, one list per table.
#pragma once

#include "engine/tables/ArticlesInitiaux.h"
#include "engine/tables/XiClientServeur.h"
#include "foundation/runtime/ChaineRessource.h"

#include <functional>
#include <utility>
#include <vector>

XI_DECLARER_RS(RS_ArticleInitialNonCree_S_S_S, u"L'article initial \"%s\" de la table %s n'a pas pu être créé : %s");
XI_DECLARER_RS(RS_ArticleInitialNonModifie_S_S_S,
               u"L'article initial \"%s\" de la table %s n'a pas pu être modifié : %s");
XI_DECLARER_RS(RS_ArticlesInitiauxChampInconnu_S_S, u"Articles initiaux de la table %s : champ \"%s\" inconnu");

struct TypeArticleInitialStocke
{
  // The value of the origin field.
  Int64 Origine = 0;
  // Searched in the label fields, in their order; every label field of a
  // row found by label or created receives it.
  String Libelle;
};

struct TypeArticlesInitiauxStockes
{
  // An integer or enumeration field.
  String ChampOrigine;
  // Texts (String or short strings).
  std::vector<String> ChampsLibelle;
  std::vector<TypeArticleInitialStocke> Articles;
  // The row's number once found or created (0: none), told to the table.
  std::function<void(TXiClientServeur_* ATable, const TypeArticleInitialStocke& AArticle, Cardinal ANumero)> Noter;
};

class TGestionnaireArticlesInitiauxStockes : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxStockes, TGestionnaireArticlesInitiaux)

  // The description outlives the manager (static data of the table's
  // unit). Unknown fields raise EInvalidOperation here.
  TGestionnaireArticlesInitiauxStockes(TXiClientServeur_* ATable, const TypeArticlesInitiauxStockes& ADescription);

  // ARechercheSeule: find and tell only; create and change nothing.
  void CreerArticlesSysteme(Boolean ARechercheSeule) override;

  // What could not be created or changed, one text per row.
  const std::vector<String>& Erreurs() const { return FErreurs; }
  std::vector<String> PrendreErreurs() override { return std::exchange(FErreurs, {}); }

private:
  Cardinal ChercherParOrigine(Int64 AOrigine) const;
  Cardinal ChercherParLibelle(const String& ALibelle) const;
  void PoserValeurs(void* AContenu, const TypeArticleInitialStocke& AArticle) const;

  TXiClientServeur_* FTable;
  const TypeArticlesInitiauxStockes* FDescription;
  TInfoChamp* FOrigine;
  std::vector<TInfoChamp*> FLibelles;
  std::vector<String> FErreurs;
};
