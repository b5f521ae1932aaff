#include "engine/base/Verifiable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
class TVerifiableTemoin : public TCustomVerifiable
{
  XI_DECLARER_CLASSE(TVerifiableTemoin, TCustomVerifiable)
  TVerifiableTemoin(int* destructions)
    : TCustomVerifiable({TypeOptionVerification::OV_AvecMessage}, true), FDestructions(destructions)
  {
  }
  ~TVerifiableTemoin() override { ++*FDestructions; }

private:
  int* FDestructions;
};

class TSimpleObjet : public TObjetInterfacable
{
  XI_DECLARER_CLASSE(TSimpleObjet, TObjetInterfacable)
  TSimpleObjet() : TObjetInterfacable(true) {}
};
} // namespace

TEST(Verifiable, TheFlagStartsActiveAndItsHandlerHearsOnlyRealChanges)
{
  Possede<TCustomVerifiable> v = CreerPossede<TCustomVerifiable>(
    TypeOptionsVerification{TypeOptionVerification::OV_AvecMessage}, false);
  EXPECT_TRUE(v->GetVerificationActive());
  EXPECT_EQ(v->OptionsDefaut(), TypeOptionsVerification{TypeOptionVerification::OV_AvecMessage});

  std::vector<Boolean> entendus;
  IVerifiable* vu = nullptr;
  v->SetSurChangementVerification([&](const Intf<IVerifiable>& a) {
    vu = a.Get();
    entendus.push_back(a->GetVerificationActive());
  });
  v->SetVerificationActive(true); // no change
  EXPECT_TRUE(entendus.empty());
  v->SetVerificationActive(false);
  v->SetVerificationActive(false);
  v->SetVerificationActive(true);
  EXPECT_EQ(entendus, (std::vector<Boolean>{false, true}));
  EXPECT_EQ(vu, static_cast<IVerifiable*>(v.get()));

  // Without a handler the flag still changes.
  v->SetSurChangementVerification(nullptr);
  v->SetVerificationActive(false);
  EXPECT_FALSE(v->GetVerificationActive());
}

TEST(Verifiable, ThroughItsInterfaceAVerifiableFindsNothingAndAnErrorSwitchesItOff)
{
  Possede<TCustomVerifiable> v = CreerPossede<TCustomVerifiable>(TypeOptionsVerification{}, false);
  Intf<IVerifiable> i = Intf<IInterface>(v->InterfaceDeBase()).Query<IVerifiable>();
  ASSERT_TRUE(i);
  EXPECT_FALSE(i->Verifier(nullptr));

  // A variable that held something is cleared.
  Intf<IInterface> erreur(v->InterfaceDeBase());
  v->Verifier(nullptr, erreur);
  EXPECT_FALSE(erreur);

  int changements = 0;
  v->SetSurChangementVerification([&](const Intf<IVerifiable>&) { ++changements; });
  i->SurErreur(nullptr, nullptr);
  EXPECT_FALSE(i->GetVerificationActive());
  EXPECT_EQ(changements, 1);
  i->SetVerificationActive(true);
  EXPECT_TRUE(v->GetVerificationActive());
  EXPECT_EQ(changements, 2);
}

class SingletonVerifiables : public ::testing::Test
{
protected:
  void SetUp() override { TClasseFinalisable::FinaliserClasses(); }
  void TearDown() override { TClasseFinalisable::FinaliserClasses(); }
};

TEST_F(SingletonVerifiables, RegistersAndRemovesVerifiablesOnly)
{
  int morts = 0;
  Intf<IVerifiable> v(Creer<TVerifiableTemoin>(&morts));
  Intf<IInterface> base = v.Query<IInterface>();

  // Removing never makes the registry.
  EXPECT_FALSE(TSingletonVerifiables::Enlever(base));
  EXPECT_FALSE(TSingletonVerifiables::GetInstance(false));

  EXPECT_TRUE(TSingletonVerifiables::Ajouter(base));
  EXPECT_FALSE(TSingletonVerifiables::Ajouter(base)); // already there
  EXPECT_EQ(TSingletonVerifiables::GetNom(), u"TSingletonVerifiables");

  // An object without the interface is refused both ways.
  Intf<IInterface> autre(Creer<TSimpleObjet>()->InterfaceDeBase());
  EXPECT_FALSE(TSingletonVerifiables::Ajouter(autre));
  EXPECT_FALSE(TSingletonVerifiables::Enlever(autre));
  EXPECT_THROW(TSingletonVerifiables::Ajouter(nullptr), Exception);

  EXPECT_TRUE(TSingletonVerifiables::Enlever(base));
  EXPECT_FALSE(TSingletonVerifiables::Enlever(base));

  // Program end frees the registry and the references it still held.
  EXPECT_TRUE(TSingletonVerifiables::Ajouter(base));
  v.Vider();
  base.Vider();
  EXPECT_EQ(morts, 0);
  TClasseFinalisable::FinaliserClasses();
  EXPECT_FALSE(TSingletonVerifiables::GetInstance(false));
  EXPECT_EQ(morts, 1);
}
