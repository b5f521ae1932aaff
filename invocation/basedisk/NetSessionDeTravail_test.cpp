#include "invocation/basedisk/NetSessionDeTravail.h"

#include <gtest/gtest.h>

namespace {
class TSessionPermise : public TNetSessionDeTravail
{
public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  Boolean Permise = true;

protected:
  Boolean PeutDebuter() override { return Permise; }
};

struct TEcouteur
{
  void SurChangement(ISessionDeTravail* ASession) { Etats.push_back(ASession->SessionOuverte()); }
  std::vector<Boolean> Etats;
};

TEST(NetSessionDeTravail, ChangeEventFiresOnlyWhenTheStateChanges)
{
  Possede<TGestionnaireInvocateursMultiples> invocateurs = CreerPossede<TGestionnaireInvocateursMultiples>();
  Intf<TSessionPermise> session(Creer<TSessionPermise>(invocateurs.get(), nullptr));
  TEcouteur ecouteur;
  session->InvocateurChangement()->Ajouter(MethodeDe<&TEcouteur::SurChangement>(&ecouteur));

  session->TerminerSession();
  session->DebuterSession();
  session->DebuterSession();
  EXPECT_TRUE(session->SessionOuverte());
  session->TerminerSession();
  session->TerminerSession();
  session->Permise = false;
  session->DebuterSession();
  EXPECT_FALSE(session->SessionOuverte());
  EXPECT_EQ(ecouteur.Etats, (std::vector<Boolean>{true, false}));
  session->InvocateurChangement()->Retirer(MethodeDe<&TEcouteur::SurChangement>(&ecouteur));
}

TEST(NetSessionDeTravail, PlainSessionNeverStartsAndAnswersItsInterface)
{
  Intf<ISessionDeTravail> session(Creer<TNetSessionDeTravail>(nullptr, nullptr));
  session->DebuterSession();
  EXPECT_FALSE(session->SessionOuverte());
  EXPECT_TRUE(Intf<IInterface>(session).Query<ISessionDeTravail>());
}
} // namespace
