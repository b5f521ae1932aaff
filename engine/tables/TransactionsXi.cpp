#include "engine/tables/TransactionsXi.h"

#include "foundation/runtime/Assertion.h"

#include <exception>

TEtatXi::~TEtatXi()
{
  for (const TypeObjetHookXi& o : ObjetsHooks)
    Liberer(o.Objet);
}

// --- Levels of a table ---

TEtatXi* TXi::CreerEtat() const
{
  return Creer<TEtatXi>();
}

void TXi::SauverEtat(TEtatXi& AEtat) const
{
  AEtat.InfosTransaction = FInfosTransaction;
  AEtat.NbDemandesTransactions = FNbDemandesTransactions;
  AEtat.NbArticles = FNbArticles;
}

void TXi::CopierEtat(const TEtatXi& ASource)
{
  FInfosTransaction = ASource.InfosTransaction;
  FNbDemandesTransactions = ASource.NbDemandesTransactions;
  FNbArticles = ASource.NbArticles;
}

TypeTransactionXi TXi::InitTransaction()
{
  ++FNbDemandesTransactions;
  return {this, NiveauTransaction()};
}

Boolean TXi::EnTransaction() const
{
  return FNbDemandesTransactions > 0 || FInfosTransaction;
}

Integer TXi::NiveauTransaction() const
{
  Integer niveau = FNbDemandesTransactions;
  for (const TInfosTransaction* t = FInfosTransaction; t; t = t->Snapshot->InfosTransaction)
    niveau += 1 + t->Snapshot->NbDemandesTransactions;
  return niveau;
}

void TXi::Concretiser()
{
  // The level being made real; the snapshot keeps the requests still
  // pending below it, folded into it.
  --FNbDemandesTransactions;
  Possede<TEtatXi> etat(CreerEtat());
  std::size_t nbDebutes = 0;
  Boolean collectionsOuvertes = false;
  try
  {
    SauverEtat(*etat);
    etat->ObjetsHooks.reserve(FHooks.size());
    for (THookXi* hook : FHooks)
    {
      etat->ObjetsHooks.push_back({hook, nullptr});
      etat->ObjetsHooks.back().Objet = hook->DebutTransaction();
      ++nbDebutes;
    }
    FNumerosLibres->InitTrans();
    try
    {
      FSlots->InitTrans();
    }
    catch (...)
    {
      FNumerosLibres->Rollback();
      throw;
    }
    collectionsOuvertes = true;
    const Integer stamp = FInfosTransaction ? FInfosTransaction->Stamp + 4 : 4;
    FInfosTransaction = Creer<TInfosTransaction>(std::move(etat), stamp);
  }
  catch (...)
  {
    if (collectionsOuvertes)
    {
      FSlots->Rollback();
      FNumerosLibres->Rollback();
    }
    // The hooks that opened a level close it again.
    if (etat)
      for (std::size_t i = 0; i < nbDebutes; ++i)
        try
        {
          etat->ObjetsHooks[i].Hook->AnnulerTransaction(etat->ObjetsHooks[i].Objet);
        }
        catch (...)
        {
        }
    ++FNbDemandesTransactions;
    throw;
  }
  FNbDemandesTransactions = 0;
}

namespace {
// Tells every hook of the level how it ended, then frees its object; the
// first failure of a hook is raised once all of them were told.
template <class Action>
void TerminerHooks(TEtatXi& AEtat, Action AAction)
{
  std::exception_ptr erreur;
  std::vector<TypeObjetHookXi> objets = std::move(AEtat.ObjetsHooks);
  AEtat.ObjetsHooks.clear();
  for (const TypeObjetHookXi& o : objets)
  {
    try
    {
      AAction(o.Hook, o.Objet);
    }
    catch (...)
    {
      if (!erreur)
        erreur = std::current_exception();
    }
    Liberer(o.Objet);
  }
  if (erreur)
    std::rethrow_exception(erreur);
}
} // namespace

void TXi::Commit()
{
  if (FNbDemandesTransactions > 0)
  {
    --FNbDemandesTransactions;
    return;
  }
  TInfosTransaction* niveau = FInfosTransaction;
  if (!niveau)
    throw EInvalidOperation(RS_CommitXiSansTransaction);
  if (niveau->Snapshot->NbDemandesTransactions > 0)
  {
    // A request folded into this level.
    --niveau->Snapshot->NbDemandesTransactions;
    return;
  }

  TInfosTransaction* englobant = niveau->Snapshot->InfosTransaction;
  if (englobant)
  {
    // Room first, so that the merge cannot stop half-way.
    ReserverEnPlus(englobant->Sauvegardes, niveau->Sauvegardes.size());
    ReserverEnPlus(englobant->Supprimes, niveau->Supprimes.size());
    ReserverEnPlus(englobant->Crees, niveau->Crees.size());
  }

  for (const TypeSauvegardeArticle& s : niveau->Sauvegardes)
  {
    s.Article->FMarqueTransaction = s.Copie->FMarqueTransaction;
    if (!englobant || englobant->Touche(s.Article))
      FAllocateurSauvegardes->DetruireObjet(s.Copie);
    else
    {
      englobant->Sauvegardes.push_back(s);
      s.Article->FMarqueTransaction = englobant->MarqueSauve();
    }
  }
  Boolean creesLiberes = false;
  for (TArticleXi_* article : niveau->Supprimes)
  {
    if (!englobant)
    {
      article->FMarqueTransaction = cMarqueArticleLibere;
      FAllocateurArticles->DetruireObjet(article);
    }
    else if (article->FMarqueTransaction == englobant->MarqueCree())
    {
      // Created in the enclosing level: it goes now, with its entry there.
      article->FMarqueTransaction = cMarqueArticleLibere;
      creesLiberes = true;
    }
    else
      englobant->Supprimes.push_back(article);
  }
  if (creesLiberes)
    std::erase_if(englobant->Crees, [this](TArticleXi_* a) {
      if (a->FMarqueTransaction != cMarqueArticleLibere)
        return false;
      FAllocateurArticles->DetruireObjet(a);
      return true;
    });
  for (TArticleXi_* article : niveau->Crees)
    if (englobant)
    {
      article->FMarqueTransaction = englobant->MarqueCree();
      englobant->Crees.push_back(article);
    }
    else
      article->FMarqueTransaction = cMarqueArticleValide;

  Possede<TEtatXi> snapshot = std::move(niveau->Snapshot);
  Liberer(niveau);
  FInfosTransaction = englobant;
  FNumerosLibres->Commit();
  FSlots->Commit();
  TerminerHooks(*snapshot, [](THookXi* AHook, TObject* AObjet) { AHook->ValiderTransaction(AObjet); });
}

void TXi::Rollback()
{
  if (FNbDemandesTransactions > 0)
  {
    // Nothing changed since that request.
    --FNbDemandesTransactions;
    return;
  }
  TInfosTransaction* niveau = FInfosTransaction;
  if (!niveau)
    throw EInvalidOperation(RS_RollbackXiSansTransaction);

  for (const TypeSauvegardeArticle& s : niveau->Sauvegardes)
  {
    FInfosArticle.Copier(ContenuArticle(s.Copie), ContenuArticle(s.Article));
    s.Article->FMarqueTransaction = s.Copie->FMarqueTransaction;
    FAllocateurSauvegardes->DetruireObjet(s.Copie);
  }
  niveau->Sauvegardes.clear();
  for (TArticleXi_* article : niveau->Crees)
  {
    article->FMarqueTransaction = cMarqueArticleLibere;
    FAllocateurArticles->DetruireObjet(article);
  }
  niveau->Crees.clear();
  // The deleted articles are still whole: the slots' rollback puts them
  // back.

  Possede<TEtatXi> snapshot = std::move(niveau->Snapshot);
  Liberer(niveau);
  FNumerosLibres->Rollback();
  CopierEtat(*snapshot);
  FSlots->Rollback();
  // The hooks hear of it once the table is whole again.
  const TGardeAnnonceLiberations annonce(this);
  TerminerHooks(*snapshot, [](THookXi* AHook, TObject* AObjet) { AHook->AnnulerTransaction(AObjet); });
}

// --- Transaction records ---

namespace {
TXi* PrendreTable(TypeTransactionXi& ATransaction, const TChaineRessource& ASansTransaction)
{
  if (!ATransaction.FTable)
    throw EInvalidOperation(ASansTransaction);
  if (ATransaction.FTable->NiveauTransaction() != ATransaction.FNiveau)
    throw EInvalidOperation(RS_TransactionXiDesappariee);
  TXi* table = ATransaction.FTable;
  ATransaction = {};
  return table;
}
} // namespace

void TypeTransactionXi::Commit()
{
  PrendreTable(*this, RS_CommitXiSansTransaction)->Commit();
}

void TypeTransactionXi::Rollback()
{
  PrendreTable(*this, RS_RollbackXiSansTransaction)->Rollback();
}
