#include "engine/tables/TableXi.h"

#include "engine/tables/TableXi_test.h"
#include "foundation/runtime/OptionsLibrairies.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
using TArticleEssai = TArticle<TypeEssaiXi>;

Possede<TXiEssai> CreerTableEssai()
{
  return CreerPossede<TXiEssai>(&TArticleEssai::DecrireArticle);
}

Cardinal Ajouter(TXi& ATable, Integer AValeur)
{
  const TypeEssaiXi r{static_cast<Cardinal>(AValeur), AValeur, AValeur / 2.0};
  return ATable.AjouterArticle(&r);
}

Integer Valeur(const TXi& ATable, Cardinal ANumero)
{
  TypeEssaiXi r{};
  EXPECT_TRUE(ATable.LireArticle(ANumero, &r)) << ANumero;
  return r.Valeur;
}

TCardinalDynArray Libres(const TXi& ATable)
{
  return ATable.NumerosLibres().Items();
}

TCardinalDynArray ParIterateur(const TXi& ATable)
{
  TCardinalDynArray numeros;
  for (Cardinal n : ATable.Numeros())
    numeros.push_back(n);
  return numeros;
}

// Sets the library option for the scope of a test.
class TOptionDebug
{
public:
  explicit TOptionDebug(Boolean AValeur) : FAvant(OptionsLibrairies.debug) { OptionsLibrairies.debug = AValeur; }
  ~TOptionDebug() { OptionsLibrairies.debug = FAvant; }

private:
  Boolean FAvant;
};
} // namespace

TEST(TableXi, NumbersFillTheSmallestHoleAndStayDenseBelowTheHighest)
{
  Possede<TXiEssai> t = CreerTableEssai();
  EXPECT_EQ(Ajouter(*t, 10), 1u);
  EXPECT_EQ(Ajouter(*t, 20), 2u);
  EXPECT_EQ(Ajouter(*t, 30), 3u);
  EXPECT_EQ(t->DernierStatut(), cStatutXiCree);

  ASSERT_TRUE(t->SupprimerArticle(2));
  EXPECT_EQ(t->DernierStatut(), cStatutXiFait);
  EXPECT_EQ(Libres(*t), (TCardinalDynArray{2}));
  EXPECT_EQ(Ajouter(*t, 21), 2u);
  EXPECT_TRUE(Libres(*t).empty());

  // Deleting the highest leaves no free number and keeps its slot.
  TArticleXi_* ancien3 = t->TrouverArticle(3);
  ASSERT_NE(ancien3, nullptr);
  ASSERT_TRUE(t->SupprimerArticle(3));
  EXPECT_EQ(t->NumeroMax(), 2u);
  EXPECT_TRUE(Libres(*t).empty());
  EXPECT_EQ(t->SlotsCount(), 3);
  EXPECT_EQ(Ajouter(*t, 31), 3u);
  EXPECT_EQ(t->SlotsCount(), 3);
  VerifierInvariants(*t);

  // 1..5, delete 2 and 4, then 5: 4 stops being free.
  EXPECT_EQ(Ajouter(*t, 40), 4u);
  EXPECT_EQ(Ajouter(*t, 50), 5u);
  ASSERT_TRUE(t->SupprimerArticle(2));
  ASSERT_TRUE(t->SupprimerArticle(4));
  EXPECT_EQ(Libres(*t), (TCardinalDynArray{2, 4}));
  EXPECT_EQ(t->GetNumerosArticles(), (TCardinalDynArray{1, 3, 5}));
  EXPECT_EQ(ParIterateur(*t), (TCardinalDynArray{1, 3, 5}));
  ASSERT_TRUE(t->SupprimerArticle(5));
  EXPECT_EQ(Libres(*t), (TCardinalDynArray{2}));
  EXPECT_EQ(t->NumeroMax(), 3u);
  VerifierInvariants(*t);
  EXPECT_EQ(Ajouter(*t, 22), 2u);
  EXPECT_EQ(Ajouter(*t, 41), 4u);
  EXPECT_EQ(Valeur(*t, 4), 41);

  // A run of holes under the highest goes with it.
  ASSERT_TRUE(t->SupprimerArticle(2));
  ASSERT_TRUE(t->SupprimerArticle(3));
  ASSERT_TRUE(t->SupprimerArticle(4));
  EXPECT_TRUE(Libres(*t).empty());
  EXPECT_EQ(t->GetNumerosArticles(), (TCardinalDynArray{1}));
  EXPECT_EQ(t->FiltrerNumerosExistants({4, 1, 0, 1, 2}), (TCardinalDynArray{1, 1}));

  // The only article deleted: empty, numbers start again at 1.
  ASSERT_TRUE(t->SupprimerArticle(1));
  EXPECT_EQ(t->NbArticles(), 0);
  EXPECT_EQ(t->NumeroMax(), 0u);
  EXPECT_TRUE(ParIterateur(*t).empty());
  EXPECT_EQ(Ajouter(*t, 11), 1u);
  VerifierInvariants(*t);
  EXPECT_EQ(t->ArticlesVivants(), t->NbArticles());
}

TEST(TableXi, MissingArticlesAreReportedByStatusBlankContentOrException)
{
  Possede<TXiEssai> t = CreerTableEssai();
  for (Integer v : {10, 20, 30})
    Ajouter(*t, v);
  ASSERT_TRUE(t->SupprimerArticle(2));
  const TypeEssaiXi r{9, 9, 9.0};

  struct
  {
    Cardinal Numero;
  } absents[] = {{0}, {2}, {4}, {0xFFFFFFFFu}};
  for (const auto& cas : absents)
  {
    EXPECT_FALSE(t->ModifierContenu(cas.Numero, &r)) << cas.Numero;
    EXPECT_EQ(t->DernierStatut(), cStatutXiModificationInexistant);
    EXPECT_FALSE(t->SupprimerArticle(cas.Numero));
    EXPECT_EQ(t->DernierStatut(), cStatutXiSuppressionInexistant);
    EXPECT_FALSE(t->ArticleExiste(cas.Numero));

    TypeEssaiXi lu{7, 7, 7.0};
    EXPECT_FALSE(t->LireArticle(cas.Numero, &lu));
    const TypeEssaiXi zero{};
    EXPECT_EQ(std::memcmp(&lu, &zero, sizeof lu), 0);

    EXPECT_EQ(t->GetArticle(cas.Numero, cAccesArticleNil), nullptr);
    EXPECT_EQ(t->GetArticle(cas.Numero, cAccesArticleVide), t->ArticleVide());
    EXPECT_EQ(t->GetArticle(cas.Numero, 3), t->ArticleVide());
    EXPECT_THROW(t->GetArticle(cas.Numero, cAccesArticleException), EExceptionArticleInexistant);
  }
  EXPECT_EQ(t->ArticleVide()->Numero(), 0u);
  EXPECT_EQ(t->GetArticle(3, cAccesArticleException), t->TrouverArticle(3));
  EXPECT_THROW(t->GetArticle(3, 4), ERangeError);
  EXPECT_EQ(t->NbArticles(), 2);

  EXPECT_NO_THROW(t->VerifierArticleExiste(0, true));
  EXPECT_NO_THROW(t->VerifierArticleExiste(3, false));
  EXPECT_THROW(t->VerifierArticleExiste(0, false), EExceptionArticleInexistant);
  EXPECT_THROW(TXi::VerifierArticleExiste(nullptr, 1, true), EExceptionArticleInexistant);
  EXPECT_EQ(TXi::NbArticles(nullptr), 0);
  EXPECT_EQ(TXi::NbArticles(t.get()), 2);

  try
  {
    t->VerifierArticleExiste(2, true);
    ADD_FAILURE();
  }
  catch (const EExceptionArticleInexistant& e)
  {
    EXPECT_EQ(e.Message(), u"Article inexistant");
    EXPECT_EQ(e.Table(), t.get());
    EXPECT_EQ(e.Numero(), 2u);
  }
  TOptionDebug debug(true);
  EXPECT_EQ(EExceptionArticleInexistant(t.get(), 2).Message(), u"TXiEssai Article inexistant");
  EXPECT_EQ(EExceptionArticleInexistant(nullptr, 2).Message(), u"Article inexistant");
}

TEST(TableXi, AHookThatRefusesLeavesTheTableUnchangedWithItsStatus)
{
  enum TypeChangement
  {
    chCreation,
    chModification,
    chSuppression
  };
  struct
  {
    TypeChangement Changement;
    Integer Statut;
  } cas[] = {{chCreation, cStatutXiCreationRefusee},
             {chModification, cStatutXiModificationRefusee},
             {chSuppression, cStatutXiSuppressionRefusee}};

  for (const auto& c : cas)
  {
    SCOPED_TRACE(c.Statut);
    Possede<TXiEssai> t = CreerTableEssai();
    THookEssai* accepte = Creer<THookEssai>(t.get());
    THookEssai* refuse = Creer<THookEssai>(t.get());
    THookEssai* apres = Creer<THookEssai>(t.get());
    t->AjouterHook(accepte);
    t->AjouterHook(refuse);
    t->AjouterHook(apres);
    Ajouter(*t, 10);
    Ajouter(*t, 20);
    refuse->RefuserCreation = [](Cardinal, const void* c) { return static_cast<const TypeEssaiXi*>(c)->Valeur > 90; };
    refuse->RefuserModification = [](Cardinal, const void*, const void* n) {
      return static_cast<const TypeEssaiXi*>(n)->Valeur > 90;
    };
    refuse->RefuserSuppression = [](Cardinal n, const void*) { return n == 2; };
    for (THookEssai* h : {accepte, refuse, apres})
      h->Journal.clear();

    const TypeEssaiXi refuseContenu{99, 99, 0.0};
    switch (c.Changement)
    {
    case chCreation:
      EXPECT_EQ(t->HooksRefusantCreation(&refuseContenu), (THookXiDynArray{refuse}));
      apres->Journal.clear();
      EXPECT_EQ(t->AjouterArticle(&refuseContenu), 0u);
      EXPECT_EQ(apres->Journal, TJournalHook{});
      EXPECT_EQ(accepte->Journal.back(), "PeutCreer 3");
      break;
    case chModification:
      EXPECT_FALSE(t->ModifierContenu(2, &refuseContenu));
      EXPECT_EQ(apres->Journal, TJournalHook{});
      EXPECT_EQ(accepte->Journal, (TJournalHook{"PeutModifier 2"}));
      break;
    case chSuppression:
      EXPECT_FALSE(t->SupprimerArticle(2));
      EXPECT_EQ(apres->Journal, TJournalHook{});
      EXPECT_EQ(accepte->Journal, (TJournalHook{"PeutSupprimer 2"}));
      break;
    }
    EXPECT_EQ(t->DernierStatut(), c.Statut);
    EXPECT_EQ(t->DernierHookRefusant(), refuse);
    EXPECT_EQ(t->NbArticles(), 2);
    EXPECT_EQ(Valeur(*t, 1), 10);
    EXPECT_EQ(Valeur(*t, 2), 20);
    VerifierInvariants(*t);

    // The next change that goes through clears the refusing hook.
    EXPECT_EQ(Ajouter(*t, 30), 3u);
    EXPECT_EQ(t->DernierHookRefusant(), nullptr);
    EXPECT_EQ(apres->Journal, (TJournalHook{"PeutCreer 3", "ApresCreation 3"}));
  }
}

TEST(TableXi, HooksHearEveryChangeInOrderAndOnlyThoseRegisteredWhenTheLoopBegan)
{
  Possede<TXiEssai> t = CreerTableEssai();
  THookEssai* h = Creer<THookEssai>(t.get());
  t->AjouterHook(h);
  EXPECT_THROW(t->AjouterHook(h), EArgumentException);
  EXPECT_THROW(t->AjouterHook(nullptr), EArgumentException);

  // Registered while the table asks: not asked in that loop, but told in
  // the next one.
  THookEssai* tardif = Creer<THookEssai>(t.get());
  h->RefuserCreation = [&](Cardinal, const void*) {
    if (t->Hooks().size() == 1)
      t->AjouterHook(tardif);
    return false;
  };
  EXPECT_EQ(Ajouter(*t, 10), 1u);
  EXPECT_EQ(tardif->Journal, TJournalHook{"ApresCreation 1"});
  h->RefuserCreation = nullptr;
  h->Journal.clear();
  tardif->Journal.clear();

  EXPECT_EQ(Ajouter(*t, 20), 2u);
  const TypeEssaiXi r{1, 11, 0.0};
  t->ModifierContenu(1, &r);
  t->SupprimerArticle(1);
  t->Vider();
  EXPECT_EQ(tardif->Journal, (TJournalHook{"PeutCreer 2", "ApresCreation 2", "PeutModifier 1", "ApresModification 1",
                                           "PeutSupprimer 1", "ApresSuppression 1", "Vider"}));
  EXPECT_EQ(h->Journal, tardif->Journal);

  // Removed from the last; the caller owns it again.
  EXPECT_TRUE(t->RetirerHook(tardif));
  EXPECT_FALSE(t->RetirerHook(tardif));
  EXPECT_EQ(t->Hooks(), (THookXiDynArray{h}));
  Liberer(tardif);
}

TEST(TableXi, EmptyingTellsTheHooksAndRestartsNumbering)
{
  Possede<TXiEssai> t = CreerTableEssai();
  THookEssai* h = Creer<THookEssai>(t.get());
  t->AjouterHook(h);
  for (Integer v = 1; v <= 25; ++v)
    Ajouter(*t, v);
  t->SupprimerArticle(7);
  h->Journal.clear();
  t->Vider();
  EXPECT_EQ(h->Journal, TJournalHook{"Vider"});
  EXPECT_EQ(t->NbArticles(), 0);
  EXPECT_EQ(t->ArticlesVivants(), 0);
  EXPECT_TRUE(Libres(*t).empty());
  EXPECT_EQ(Ajouter(*t, 5), 1u);
  EXPECT_EQ(Valeur(*t, 1), 5);
  VerifierInvariants(*t);
}

TEST(TableXi, ManagedContentsAreCopiedAndReleasedByTheirOwnRules)
{
  Possede<TXiEssai> t = CreerPossede<TXiEssai>(&TArticle<TypeGereXi>::DecrireArticle);
  EXPECT_TRUE(t->InfosArticle().Manage);
  EXPECT_EQ(t->GetInfosChamps(), nullptr);
  TypeGereXi r{1, String(100, u'a')};
  ASSERT_EQ(t->AjouterArticle(&r), 1u);
  r.Texte = u"modifié, assez long pour ne pas tenir dans la chaîne courte";
  ASSERT_TRUE(t->ModifierContenu(1, &r));
  r.Texte.clear();
  TypeGereXi lu;
  ASSERT_TRUE(t->LireArticle(1, &lu));
  EXPECT_EQ(lu.Texte, u"modifié, assez long pour ne pas tenir dans la chaîne courte");

  auto* tampon = static_cast<TypeGereXi*>(t->AllouerTampon(true));
  EXPECT_EQ(*tampon, TypeGereXi{});
  tampon->Texte = String(200, u'b');
  t->LibererTampon(tampon, true);
  EXPECT_EQ(t->TamponsVivants(), 0);

  ASSERT_EQ(t->AjouterArticle(&lu), 2u);
  t->SupprimerArticle(1);
  t->Vider();
  EXPECT_EQ(t->ArticlesVivants(), 0);
}

TEST(TableXi, ChangedFieldsAndTemporaryBuffers)
{
  Possede<TXiEssai> t = CreerTableEssai();
  TInfosChamps* infos = t->GetInfosChamps();
  ASSERT_NE(infos, nullptr);
  EXPECT_EQ(t->GetInfosChamps(), infos);

  const TypeEssaiXi a{1, 2, 3.0};
  const TypeEssaiXi b{1, 5, 4.0};
  TStringDynArray noms;
  for (TInfoChamp* c : t->ChampsModifies(&a, &b))
    noms.push_back(c->NomChamp());
  EXPECT_EQ(noms, (TStringDynArray{u"Valeur", u"Montant"}));
  EXPECT_TRUE(t->ChampsModifies(&a, &a).empty());

  auto* tampon = static_cast<TypeEssaiXi*>(t->AllouerTampon(true));
  const TypeEssaiXi zero{};
  EXPECT_EQ(std::memcmp(tampon, &zero, sizeof zero), 0);
  EXPECT_EQ(t->TamponsVivants(), 1);
  t->LibererTampon(tampon, false);
  EXPECT_EQ(t->TamponsVivants(), 0);
}

TEST(TableXi, DebugDumpsCarryTheMarkerTheCountAndEveryDisplayableField)
{
  Possede<TXiEssai> t = CreerTableEssai();
  Ajouter(*t, 10);
  Ajouter(*t, 20);
  Ajouter(*t, 30);
  t->SupprimerArticle(2);

  auto decoder = [](const TByteDynArray& ATampon) {
    EXPECT_GE(ATampon.size(), 8u);
    Cardinal marqueur = 0;
    Cardinal taille = 0;
    std::memcpy(&marqueur, ATampon.data(), 4);
    std::memcpy(&taille, ATampon.data() + 4, 4);
    EXPECT_EQ(marqueur, 0xDEADBEEFu);
    EXPECT_EQ(taille, ATampon.size() - 8);
    return TDebugStream::Decoder(ATampon.data() + 8, static_cast<Integer>(taille));
  };
  const TStringDynArray noms = decoder(TDbgXi::NomsChamps(t.get()));
  ASSERT_EQ(noms.size(), 3u);
  EXPECT_EQ(noms[0].substr(0, 4), u"Code");

  // Ranks 2 to 4 of the creation order: 3, then two past the end.
  const TStringDynArray contenus = decoder(TDbgXi::ContenusAuxRangs(t.get(), nullptr, 3, 2));
  EXPECT_EQ(contenus,
            (TStringDynArray{u"3", u"30", u"30", u"15", u"0", u"<>", u"<>", u"<>", u"0", u"<>", u"<>", u"<>"}));
  EXPECT_TRUE(TDbgXi::NomsChamps(nullptr).empty());
  EXPECT_TRUE(TDbgXi::ContenusNumeros(nullptr, {1}).empty());
}
