#include "invocation/basedisk/FichierNetBase.h"

#include "invocation/basedisk/NetBaseEssai_test.h"
#include "invocation/results/Resultat.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// While it lives, this process may not write a file beyond ALimite bytes:
// a write there fails (EFBIG) as on a full disk.
class TLimiteTailleFichierEssai
{
public:
  explicit TLimiteTailleFichierEssai(rlim_t ALimite)
  {
    ::getrlimit(RLIMIT_FSIZE, &FAncienne);
    FAncienSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = FAncienne;
    limite.rlim_cur = ALimite;
    Posee = ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
  }
  ~TLimiteTailleFichierEssai()
  {
    ::setrlimit(RLIMIT_FSIZE, &FAncienne);
    std::signal(SIGXFSZ, FAncienSignal);
  }
  TLimiteTailleFichierEssai(const TLimiteTailleFichierEssai&) = delete;
  TLimiteTailleFichierEssai& operator=(const TLimiteTailleFichierEssai&) = delete;

  Boolean Posee = false;

private:
  rlimit FAncienne{};
  void (*FAncienSignal)(int) = SIG_DFL;
};

void RemplirFichierNetBaseEssai(TXiArticlesEssai& ATable, Integer ADebut, Integer AFin)
{
  for (Integer i = ADebut; i <= AFin; ++i)
  {
    TypeArticleEssai a = ArticleEssai(u"Article", i);
    ATable.Creer(a);
  }
}

} // namespace

// The base is written straight into a temporary file: a write the disk
// refuses half-way (past the first buffers) fails the save with the disk's
// reason, and the file keeps its former content with no temporary file left beside
// it. Once there is room again the same base is saved whole.
TEST(FichierNetBase, ASaveTheDiskCannotHoldLeavesTheFileAsItWas)
{
  InitialiserBaseDisqueEssai();
  TDossierEssai dossier;
  const String nom = dossier.Nom("plein.fen");
  TBaseDisqueEssai base;
  Intf<IErreur> erreur;
  base->Creer(nom, erreur);
  ASSERT_FALSE(erreur);
  RemplirFichierNetBaseEssai(*base.BaseXi->Salles, 1, 20);
  base->Enregistrer(erreur);
  ASSERT_FALSE(erreur);
  const auto avant = ContenuFichier(nom);

  constexpr Integer cNombre = 40000;
  RemplirFichierNetBaseEssai(*base.BaseXi->Salles, 21, cNombre);
  {
    TLimiteTailleFichierEssai limite(avant.size() + 100000);
    ASSERT_TRUE(limite.Posee);
    try
    {
      base->Enregistrer(erreur);
      ADD_FAILURE() << "échec attendu";
    }
    catch (const EExceptionEcritureFichier& e)
    {
      Intf<IResultat> r = const_cast<EExceptionEcritureFichier&>(e).GetResultat();
      ASSERT_TRUE(r);
      const String detail = FormaterResultatAvecDetail(r);
      EXPECT_NE(detail.find(u"Erreur d'écriture dans le flux"), String::npos) << ChaineVersUtf8(detail);
    }
  }
  EXPECT_EQ(ContenuFichier(nom), avant);
  EXPECT_EQ(dossier.NombreFichiers(), 1u);

  base->Enregistrer(erreur);
  ASSERT_FALSE(erreur);
  EXPECT_GT(ContenuFichier(nom).size(), 1000000u);
  TBaseDisqueEssai lue;
  lue->Ouvrir(nom, {TypeModeOuvertureFichier::GOF_LectureSeule}, erreur);
  ASSERT_TRUE(lue->EstChargee());
  EXPECT_TRUE(MemesTables(*lue.BaseXi->Salles, *base.BaseXi->Salles));
}
