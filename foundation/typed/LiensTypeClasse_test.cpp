#include "foundation/typed/LiensTypeClasse.h"

#include "foundation/typed/CustomParametre.h"
#include "foundation/typed/ParametreObject.h"
#include "foundation/typed/TableauxTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
class LiensTypeClasse : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserCustomParametre();
    InitialiserParametreObject();
    InitialiserTableauxTypes();
  }
};

TObject* Objet(IInterface* AInterface)
{
  return dynamic_cast<TObject*>(AInterface);
}
} // namespace

TEST_F(LiensTypeClasse, EachFamilyLinksItsClassesAndTypesUnderItsOwnNames)
{
  Intf<IMetaInfo> typeDuree = TMethodesDuree::DeclarerMetaInfo();
  Intf<IMetaInfoClasse> parametre = TParametreDuree::DeclarerMetaInfoClasse();
  Intf<IMetaInfoClasse> tableau = TArrayOfDuree::DeclarerMetaInfoClasse();

  Intf<IAvecMetaInfoTypeDonnee> versTypeDonnee = parametre.Query<IAvecMetaInfoTypeDonnee>();
  Intf<IAvecMetaInfoTypeElements> versTypeElements = tableau.Query<IAvecMetaInfoTypeElements>();
  Intf<IAvecClasseParametre> versParametre = typeDuree.Query<IAvecClasseParametre>();
  Intf<IAvecClasseArray> versTableau = typeDuree.Query<IAvecClasseArray>();
  ASSERT_TRUE(versTypeDonnee && versTypeElements && versParametre && versTableau);
  EXPECT_EQ(versTypeDonnee->GetMetaInfo(), typeDuree);
  EXPECT_EQ(versTypeElements->GetMetaInfo(), typeDuree);
  EXPECT_EQ(versParametre->GetMetaInfoClasse(), parametre);
  EXPECT_EQ(versTableau->GetMetaInfoClasse(), tableau);

  struct TCas
  {
    TObject* Lien;
    const char16_t* Nom;
  };
  const TCas cas[] = {
    {Objet(versTypeDonnee.Get()), u"TAvecMetaInfoTypeDonnee"},
    {Objet(versTypeElements.Get()), u"TAvecMetaInfoTypeElements"},
    {versParametre->GetObjet(), u"TAvecClasseParametre"},
    {versTableau->GetObjet(), u"TAvecClasseArray"},
  };
  for (const TCas& c : cas)
  {
    ASSERT_NE(c.Lien, nullptr) << ChaineVersUtf8(c.Nom);
    EXPECT_EQ(c.Lien->ClassName(), c.Nom);
    EXPECT_EQ(c.Lien->ClassType()->Parent, &TObjetInterfacable::InfoClasse) << ChaineVersUtf8(c.Nom);
  }
}

TEST_F(LiensTypeClasse, ATypeThatOutlivesItsClassesNoLongerLeadsToThemInEitherFamily)
{
  // In a child process: the registry is freed there, with the classes'
  // meta-informations, while the value type is still held.
  EXPECT_EXIT(
    {
      Intf<IMetaInfo> type = TMethodesDuree::DeclarerMetaInfo();
      TSingletonMetaInfo::Finaliser();
      Intf<IAvecClasseParametre> versParametre = type.Query<IAvecClasseParametre>();
      Intf<IAvecClasseArray> versTableau = type.Query<IAvecClasseArray>();
      const bool delies = versParametre && !versParametre->GetMetaInfoClasse() && versTableau &&
                          !versTableau->GetMetaInfoClasse();
      versParametre = nullptr;
      versTableau = nullptr;
      type = nullptr;
      std::exit(delies ? 0 : 1);
    },
    ::testing::ExitedWithCode(0), "");
}
