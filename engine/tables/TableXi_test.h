// What the tests of the table and of its transactions share: a described
// record, a record with a managed part, a table that lets the tests count
// its live article objects, and a hook that records what it hears and
// refuses on demand.
#pragma once

#include "engine/tables/TableXi.h"
#include "engine/tables/TransactionsXi.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

struct TypeEssaiXi
{
  Cardinal Code;
  Integer Valeur;
  Double Montant;
};

inline const TDescriptionRecord& DecrireRecord(const TypeEssaiXi*)
{
  static const TDescriptionRecord d{"TypeEssaiXi",
                                    {Champ(u"Code", &TypeEssaiXi::Code), Champ(u"Valeur", &TypeEssaiXi::Valeur),
                                     Champ(u"Montant", &TypeEssaiXi::Montant)}};
  return d;
}

// Copied and released by its own rules: mistakes show under the sanitizers.
struct TypeGereXi
{
  Integer Valeur = 0;
  String Texte;

  bool operator==(const TypeGereXi&) const = default;
};

// A table whose allocators the tests can count: every article object is
// either in a slot, or kept by an open level, or gone.
class TXiEssai : public TXi
{
  XI_DECLARER_CLASSE(TXiEssai, TXi)

  using TXi::TXi;

  Integer ArticlesVivants() const { return FAllocateurArticles->NbElemsAlloues(); }
  // The blank article lives there too.
  Integer SauvegardesVivantes() const { return FAllocateurSauvegardes->NbElemsAlloues() - 1; }
  Integer TamponsVivants() const { return FAllocateurTampons->NbElemsAlloues(); }
  Integer SlotsCount() const { return FSlots->Count(); }
};

// One event a hook heard, as text: "PeutCreer 3", "Annuler 1", ...
using TJournalHook = std::vector<std::string>;

// The object a hook hands the table for a level; counts its destruction.
class TTemoinNiveau : public TObject
{
  XI_DECLARER_CLASSE(TTemoinNiveau, TObject)

  TTemoinNiveau(Integer AId, Integer* ADetruits) : Id(AId), FDetruits(ADetruits) {}
  ~TTemoinNiveau() override { ++*FDetruits; }

  Integer Id;

private:
  Integer* FDetruits;
};

class THookEssai : public THookXi
{
  XI_DECLARER_CLASSE(THookEssai, THookXi)

  explicit THookEssai(TXi* ATable) : THookXi(ATable) {}

  std::function<Boolean(Cardinal, const void*)> RefuserCreation;
  std::function<Boolean(Cardinal, const void*, const void*)> RefuserModification;
  std::function<Boolean(Cardinal, const void*)> RefuserSuppression;
  // With a witness count, each level gets a TTemoinNiveau numbered from 1.
  Integer* TemoinsDetruits = nullptr;
  TJournalHook Journal;

  Boolean PeutCreer(Cardinal ANumero, const void* AContenu) override
  {
    Journal.push_back("PeutCreer " + std::to_string(ANumero));
    return !(RefuserCreation && RefuserCreation(ANumero, AContenu));
  }
  void ApresCreation(Cardinal ANumero) override { Journal.push_back("ApresCreation " + std::to_string(ANumero)); }
  Boolean PeutModifier(Cardinal ANumero, const void* AAncien, const void* ANouveau) override
  {
    Journal.push_back("PeutModifier " + std::to_string(ANumero));
    return !(RefuserModification && RefuserModification(ANumero, AAncien, ANouveau));
  }
  void ApresModification(Cardinal ANumero) override
  {
    Journal.push_back("ApresModification " + std::to_string(ANumero));
  }
  Boolean PeutSupprimer(Cardinal ANumero, const void* AContenu) override
  {
    Journal.push_back("PeutSupprimer " + std::to_string(ANumero));
    return !(RefuserSuppression && RefuserSuppression(ANumero, AContenu));
  }
  void ApresSuppression(Cardinal ANumero) override { Journal.push_back("ApresSuppression " + std::to_string(ANumero)); }
  void Vider() override { Journal.push_back("Vider"); }
  TObject* DebutTransaction() override
  {
    Journal.push_back("Debut");
    return TemoinsDetruits ? Creer<TTemoinNiveau>(++FNiveaux, TemoinsDetruits) : nullptr;
  }
  void AnnulerTransaction(TObject* ASauvegarde) override { Journal.push_back("Annuler " + IdTemoin(ASauvegarde)); }
  void ValiderTransaction(TObject* ASauvegarde) override { Journal.push_back("Valider " + IdTemoin(ASauvegarde)); }

private:
  static std::string IdTemoin(TObject* AObjet)
  {
    return AObjet ? std::to_string(static_cast<TTemoinNiveau*>(AObjet)->Id) : "nil";
  }

  Integer FNiveaux = 0;
};

// The table's own invariants: N = count + free numbers is the highest
// existing number, free numbers have no article, every other number in 1..N
// has its article numbered so, slots beyond N are nil.
inline void VerifierInvariants(const TXiEssai& ATable)
{
  const Cardinal n = ATable.NumeroMax();
  ASSERT_GE(ATable.SlotsCount(), static_cast<Integer>(n));
  const TEnsemble_Transactionnel& libres = ATable.NumerosLibres();
  if (libres.Count() > 0)
  {
    ASSERT_LT(libres.GetVal(libres.Count() - 1), n);
  }
  Integer existants = 0;
  for (Cardinal i = 1; i <= n; ++i)
  {
    const Boolean libre = libres.Contains(i);
    ASSERT_EQ(ATable.ArticleExiste(i), !libre) << i;
    if (!libre)
    {
      ASSERT_EQ(ATable.TrouverArticle(i)->Numero(), i);
      ++existants;
    }
  }
  ASSERT_EQ(existants, ATable.NbArticles());
  if (n > 0)
  {
    ASSERT_TRUE(ATable.ArticleExiste(n));
  }
  ASSERT_FALSE(ATable.ArticleExiste(n + 1));
}
