// Copies of deleted articles, kept for the teacher edition of the sibling
// product: one table per kind of data, of the same class as the table the
// articles were deleted from, holding their contents as they were.
#pragma once

#include "engine/tables/XiClientServeur.h"
#include "foundation/runtime/Objet.h"

#include <map>

class TArticlesSupprimes : public TObject
{
  XI_DECLARER_CLASSE(TArticlesSupprimes, TObject)

  TArticlesSupprimes() = default;
  ~TArticlesSupprimes() override;
  TArticlesSupprimes(const TArticlesSupprimes&) = delete;
  TArticlesSupprimes& operator=(const TArticlesSupprimes&) = delete;

  // The kind's table is made (empty, of the table's class) when missing;
  // then a copy of the article is added when the table holds it. Call it
  // before the article is deleted.
  void AjouterArticleSupprime(TXiClientServeur_* ATableConcernee, Cardinal ANumeroArticleSupprime);
  // Deletes the copy of that ident from the kind's table; a kind without a
  // table does nothing; an ident the table does not hold raises
  // EExceptionArticleInexistant.
  void EnleverArticleSupprime(StringView ANomDonnee, Cardinal AIdentArticleSupprime);
  // The copies kept for that table's kind; nil when none.
  TXiClientServeur_* GetArticles(const TXiClientServeur_* ATableConcernee) const;
  void Vider();
  // True when no copy is kept (a kind's table made empty counts as none).
  Boolean AucuneCopie() const;

  // The kind of a table's data: its class name.
  static String NomDonnee(const TXiClientServeur_* ATable);

private:
  // Owned.
  std::map<String, TXiClientServeur_*> FListeTables;
};
