#include "invocation/basedisk/NetBase.h"

#include "invocation/basedisk/NetBaseEssai_test.h"

#include <gtest/gtest.h>

#include "foundation/runtime/Exceptions.h"
#include "invocation/results/Resultat.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Makes the reserved row "Réservé" in its table when it is missing; the
// first AEchecs runs fail, by raising before it or by gathering a failure
// after it.
class TGestionnaireReservesEssai : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireReservesEssai, TGestionnaireArticlesInitiaux)

  TGestionnaireReservesEssai(TXiArticlesEssai* ATable, Boolean ALever, Integer AEchecs)
    : FTable(ATable), FLever(ALever), FEchecs(AEchecs)
  {
  }

  void CreerArticlesSysteme(Boolean) override
  {
    const Boolean echec = FEchecs > 0;
    if (echec)
      --FEchecs;
    if (echec && FLever)
      throw EInvalidOperation(u"ligne réservée refusée");
    const auto articles = ArticlesParIdent(*FTable);
    if (std::none_of(articles.begin(), articles.end(),
                     [](const TypeArticleEssai& AArticle) { return AArticle.Nom.Texte() == u"Réservé"; }))
    {
      TypeArticleEssai a = ArticleEssai(u"Réservé", 999);
      FTable->Creer(a);
    }
    if (echec)
      FErreurs.push_back(u"seconde ligne réservée impossible");
  }
  std::vector<String> PrendreErreurs() override { return std::exchange(FErreurs, {}); }

private:
  TXiArticlesEssai* FTable;
  Boolean FLever;
  Integer FEchecs;
  std::vector<String> FErreurs;
};

// The rooms' section knows the base, so that the base's managers run when
// it has been read; the courses have no section.
class TNetXiSallesEssai : public TNetXi
{
  XI_DECLARER_CLASSE(TNetXiSallesEssai, TNetXi)

  TNetXiSallesEssai(TXiClientServeur_* ATable, const Intf<IInfosNetBase>& ABase, TBaseXi* ABaseXi)
    : TNetXi(ABase, {1, 0}, u"SALLES", ATable, ABaseXi)
  {
  }

  void CreerSerialisateur(const TypeOptionsNetTable&, Intf<ISerialisateurParametre>& ASerialisateur) override
  {
    ASerialisateur = TSerialisateurEnregistrementStocke::Pour<TypeArticleEssai>();
  }
  void VersTable(const void* AStocke, void* ATable, Intf<IErreur>& AErreur, Integer) override
  {
    AErreur = nullptr;
    *static_cast<TypeArticleEssai*>(ATable) = *static_cast<const TypeArticleEssai*>(AStocke);
  }
  void VersStockage(const void* ATable, void* AStocke, Intf<IErreur>& AErreur, Cardinal, Boolean) override
  {
    AErreur = nullptr;
    *static_cast<TypeArticleEssai*>(AStocke) = *static_cast<const TypeArticleEssai*>(ATable);
  }
  void NotifierModification(Integer, Cardinal) override {}
};

class TNetBaseReservesEssai : public TNetBaseDisqueEssai
{
  XI_DECLARER_CLASSE(TNetBaseReservesEssai, TNetBaseDisqueEssai)

  using TNetBaseDisqueEssai::TNetBaseDisqueEssai;

protected:
  void CreerNetDonnees() override
  {
    CreerNetTable(&TXiArticlesEssai::InfoClasse, {1, 0}, [this](TXiClientServeur_* ATable) {
      return ::Creer<TNetXiSallesEssai>(ATable, InfosBase(), BaseXi);
    });
    TNetBase::CreerNetDonnees();
  }
};

// One base and its base of tables; the base goes first.
struct TBaseReservesEssai
{
  TBaseReservesEssai()
    : Instanciateur(Creer<TInstanciateurDisqueEssai>()), BaseXi(CreerPossede<TBaseXiDisqueEssai>()),
      NetBase(CreerPossede<TNetBaseReservesEssai>(Intf<IPersonnalisationNetBase>(Instanciateur), BaseXi.get()))
  {
  }
  ~TBaseReservesEssai() { NetBase.reset(); }

  TNetBaseReservesEssai* operator->() { return NetBase.get(); }
  void Declarer(TXiArticlesEssai* ATable, Boolean ALever, Integer AEchecs)
  {
    BaseXi->DeclarerGestionnaireArticlesInitiaux(
      ATable->ClassType(),
      Intf<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireReservesEssai>(ATable, ALever, AEchecs)));
  }

  Intf<TInstanciateurDisqueEssai> Instanciateur;
  Possede<TBaseXiDisqueEssai> BaseXi;
  Possede<TNetBaseReservesEssai> NetBase;
};

class NetBaseArticlesInitiaux : public ::testing::Test
{
protected:
  static std::string Texte(const Intf<IErreur>& AErreur)
  {
    return AErreur ? ChaineVersUtf8(FormaterResultatAvecDetail(Intf<IResultat>(AErreur))) : std::string();
  }
  // A base of 3 rooms on disk.
  void Ecrire()
  {
    TBaseReservesEssai source;
    Intf<IErreur> erreur;
    source->Creer(Fichier, erreur);
    ASSERT_FALSE(erreur) << Texte(erreur);
    for (Integer i = 1; i <= 3; ++i)
    {
      TypeArticleEssai a = ArticleEssai(u"Salle " + Utf8VersChaine(std::to_string(i)), i);
      source.BaseXi->Salles->Creer(a);
    }
    source->Enregistrer(erreur);
    ASSERT_FALSE(erreur) << Texte(erreur);
  }

  TDossierEssai Dossier;
  String Fichier = Dossier.Nom("essai.fen");
};

TEST_F(NetBaseArticlesInitiaux, AReadWhoseManagersFailReportsThemOnceAndStillOpens)
{
  ASSERT_NO_FATAL_FAILURE(Ecrire());
  TBaseReservesEssai lue;
  lue.Declarer(lue.BaseXi->Salles, true, 1);
  lue.Declarer(lue.BaseXi->Cours, false, 1);
  Intf<IErreur> erreur;
  lue->Ouvrir(Fichier, {TypeModeOuvertureFichier::GOF_LectureSeule}, erreur);

  ASSERT_TRUE(erreur);
  const std::string texte = Texte(erreur);
  EXPECT_NE(texte.find("Erreur création articles initiaux"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Articles initiaux TXiArticlesEssai : ligne réservée refusée"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Articles initiaux TXiCoursEssai : seconde ligne réservée impossible"), std::string::npos)
    << texte;
  EXPECT_TRUE(lue->EstChargee());
  // The raising manager made nothing; the other table has its row.
  EXPECT_EQ(lue.BaseXi->Salles->NbArticles(), 3);
  EXPECT_EQ(lue.BaseXi->Cours->NbArticles(), 1);

  // Read again, the managers now succeed: nothing of the first read is
  // told again.
  lue->FermerBase();
  lue->Ouvrir(Fichier, {TypeModeOuvertureFichier::GOF_LectureSeule}, erreur);
  EXPECT_FALSE(erreur) << Texte(erreur);
  EXPECT_TRUE(lue->EstChargee());
  EXPECT_EQ(lue.BaseXi->Salles->NbArticles(), 4);
  EXPECT_EQ(lue.BaseXi->Cours->NbArticles(), 1);
}

TEST_F(NetBaseArticlesInitiaux, ANewBaseWhoseManagerFailsSaysSoAndIsCreated)
{
  TBaseReservesEssai base;
  // Fails on the empty base, then on the read that follows its writing.
  base.Declarer(base.BaseXi->Salles, true, 2);
  base.Declarer(base.BaseXi->Cours, false, 0);
  Intf<IErreur> erreur;
  base->Creer(Fichier, erreur);

  ASSERT_TRUE(erreur);
  const std::string texte = Texte(erreur);
  EXPECT_NE(texte.find("Erreur création base"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Erreur lecture base"), std::string::npos) << texte;
  const std::string attendu = "Articles initiaux TXiArticlesEssai : ligne réservée refusée";
  const std::size_t premier = texte.find(attendu);
  ASSERT_NE(premier, std::string::npos) << texte;
  EXPECT_NE(texte.find(attendu, premier + 1), std::string::npos) << texte;
  EXPECT_EQ(texte.find("TXiCoursEssai"), std::string::npos) << texte;
  EXPECT_TRUE(base->EstChargee());
  EXPECT_EQ(base.BaseXi->Salles->NbArticles(), 0);
  EXPECT_EQ(base.BaseXi->Cours->NbArticles(), 1);
  EXPECT_TRUE(base.BaseXi->PrendreErreursArticlesInitiaux().empty());
}

} // namespace
