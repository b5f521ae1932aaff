#include "invocation/results/NetResultat.h"
#include "invocation/services/ServicesEssai_test.h"

#include <gtest/gtest.h>

namespace {

struct TypeArticleEssai
{
  Integer Valeur = 0;
};

// Article 1 is built in: it may be neither modified nor deleted; article 2
// may be modified only.
class TXiProtegeeEssai : public TXi
{
  XI_DECLARER_CLASSE(TXiProtegeeEssai, TXi)

  TXiProtegeeEssai() : TXi(&TArticle<TypeArticleEssai>::DecrireArticle) {}
  Boolean ModificationAutorisee(Cardinal ANumero) override
  {
    return ANumero != 1 && inherited::ModificationAutorisee(ANumero);
  }
  Boolean SuppressionAutorisee(Cardinal ANumero) override
  {
    return ANumero > 2 && inherited::SuppressionAutorisee(ANumero);
  }
};

// Refuses every change: the checks must not ask it.
class THookRefusantEssai : public THookXi
{
  XI_DECLARER_CLASSE(THookRefusantEssai, THookXi)

  using THookXi::THookXi;
  Boolean PeutModifier(Cardinal, const void*, const void*) override { return false; }
  Boolean PeutSupprimer(Cardinal, const void*) override { return false; }
  TObject* DebutTransaction() override { return nullptr; }
};

class TBaseServicesEssai : public TBaseXi
{
  XI_DECLARER_CLASSE(TBaseServicesEssai, TBaseXi)

  TBaseServicesEssai() : TBaseXi(0) {}

protected:
  void CreerTables() override {}
};

class TServiceFenmorEssai : public TServiceFenmor
{
  XI_DECLARER_CLASSE(TServiceFenmorEssai, TServiceFenmor)

  using TServiceFenmor::TServiceFenmor;

protected:
  void CreerProxy() override { RecenserProxy(Intf<IProxyServiceInvocable>(Creer<TProxyServiceLocal>(FGuid))); }

private:
  TGUID FGuid = "{0B7C1D2E-3F40-4A5B-8C6D-7E8F90A1B2C3}"_guid;
};

TEST(ServicesBase, ArticleProtegeRefuseSansRienChanger)
{
  InitialiserServicesInvocables();
  InitialiserResultat();
  Possede<TBaseServicesEssai> base = CreerPossede<TBaseServicesEssai>();
  Possede<TListeProxiesServicesInvocables> proxies = CreerPossede<TListeProxiesServicesInvocables>();
  auto* service = Creer<TServiceFenmorEssai>(proxies.get(), nullptr, base.get());
  EXPECT_EQ(service->BaseFen<TBaseServicesEssai>(), base.get());
  EXPECT_EQ(service->NetBase(), nullptr);

  Possede<TXiProtegeeEssai> table = CreerPossede<TXiProtegeeEssai>();
  for (Integer v : {10, 20, 30})
  {
    TypeArticleEssai a{v};
    ASSERT_NE(table->AjouterArticle(&a), 0u);
  }
  table->AjouterHook(Creer<THookRefusantEssai>(table.get()));

  auto refuse = [&](auto verifier, Cardinal numero) {
    try
    {
      (service->*verifier)(table.get(), numero);
      return false;
    }
    catch (EResultat& e)
    {
      const auto* r = dynamic_cast<const TResultatBaseArticleParDefaut*>(e.GetResultat().Get());
      return r && r->GetTable() == table.get();
    }
  };
  // (check, number, refused as a built-in article)
  const std::tuple<void (TServicesBase::*)(TXi*, Cardinal), Cardinal, bool> cas[] = {
    {&TServicesBase::VerifierModificationPossible, 1, true},
    {&TServicesBase::VerifierModificationPossible, 2, false},
    {&TServicesBase::VerifierSuppressionPossible, 2, true},
    {&TServicesBase::VerifierSuppressionPossible, 3, false},
  };
  for (const auto& [verifier, numero, attendu] : cas)
    EXPECT_EQ(refuse(verifier, numero), attendu) << numero;

  EXPECT_THROW(service->VerifierModificationPossible(table.get(), 4), EExceptionArticleInexistant);
  EXPECT_THROW(service->VerifierSuppressionPossible(table.get(), 0), EExceptionArticleInexistant);
  EXPECT_THROW(service->VerifierSuppressionPossible(nullptr, 3), EExceptionArticleInexistant);
  EXPECT_EQ(table->NbArticles(), 3);
  TypeArticleEssai lu;
  ASSERT_TRUE(table->LireArticle(2, &lu));
  EXPECT_EQ(lu.Valeur, 20);
}

} // namespace
