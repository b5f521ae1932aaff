#include "invocation/basedisk/NiveauApplicationDB.h"

#include "engine/base/Verifiable.h"

#include <gtest/gtest.h>

namespace {
class TApplicationTrace : public TApplicationDBBrovane
{
public:
  explicit TApplicationTrace(std::vector<IInterface*>& AErreurs) : FErreurs(AErreurs) {}

protected:
  void SurErreurService(const Intf<IInterface>& AErreur) override { FErreurs.push_back(AErreur.Get()); }

private:
  std::vector<IInterface*>& FErreurs;
};

void SignalerErreur(const Intf<IInterface>& AErreur)
{
  Intf<IServiceBrovane> service = TSingletonVerifiables::GetInstance(true);
  dynamic_cast<TServiceBrovane*>(service.Get())->SurErreurService().Invoquer(AErreur);
}

TEST(NiveauApplicationDB, HearsServiceErrorsOnlyWhileItLives)
{
  std::vector<IInterface*> erreurs;
  Intf<IInterface> erreur(Creer<TObjetInterfacable>(true));
  {
    Possede<TApplicationTrace> application = CreerPossede<TApplicationTrace>(erreurs);
    SignalerErreur(erreur);
    EXPECT_EQ(erreurs, (std::vector<IInterface*>{erreur.Get()}));
  }
  SignalerErreur(erreur);
  EXPECT_EQ(erreurs.size(), 1u);
}
} // namespace
