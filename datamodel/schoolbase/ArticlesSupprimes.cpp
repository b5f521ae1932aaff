#include "datamodel/schoolbase/ArticlesSupprimes.h"

TArticlesSupprimes::~TArticlesSupprimes()
{
  Vider();
}

String TArticlesSupprimes::NomDonnee(const TXiClientServeur_* ATable)
{
  return ATable ? ATable->ClassName() : String();
}

void TArticlesSupprimes::AjouterArticleSupprime(TXiClientServeur_* ATableConcernee, Cardinal ANumeroArticleSupprime)
{
  if (!ATableConcernee)
    return;
  TXiClientServeur_*& copies = FListeTables[NomDonnee(ATableConcernee)];
  if (!copies)
  {
    copies = ATableConcernee->CreerTableDeMemeType();
    // A copy may name articles that are gone too: nothing is checked.
    copies->SuspendreVerificationReferences(true);
  }
  if (TArticleXi_* article = ATableConcernee->TrouverArticle(ANumeroArticleSupprime))
    copies->AjouterArticle(ATableConcernee->ContenuArticle(article));
}

void TArticlesSupprimes::EnleverArticleSupprime(StringView ANomDonnee, Cardinal AIdentArticleSupprime)
{
  const auto it = FListeTables.find(String(ANomDonnee));
  if (it == FListeTables.end())
    return;
  const Cardinal numero = it->second->NumeroDepuisIdentVerifie(AIdentArticleSupprime);
  if (numero != 0)
    it->second->SupprimerArticle(numero);
}

TXiClientServeur_* TArticlesSupprimes::GetArticles(const TXiClientServeur_* ATableConcernee) const
{
  const auto it = FListeTables.find(NomDonnee(ATableConcernee));
  return it == FListeTables.end() ? nullptr : it->second;
}

void TArticlesSupprimes::Vider()
{
  for (auto& [nom, table] : FListeTables)
    Liberer(table);
  FListeTables.clear();
}

Boolean TArticlesSupprimes::AucuneCopie() const
{
  for (const auto& [nom, copies] : FListeTables)
    if (copies && copies->NbArticles() > 0)
      return false;
  return true;
}
