#include "services/interfaces/ServicesDeclares.h"

#include "invocation/services/ProxiesBaseCliente.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace testing;

// A GUID copied wrong into one declaration would make two services answer
// to one entry of the list, or one answer to none. (A malformed GUID text
// does not compile: the IIDs are read at compile time.)
TEST(ServicesDeclares, EveryGuidIsWellFormedAndUniqueAcrossAllDeclaredServices)
{
  std::vector<const TDeclarationService*> declarations(DeclarationsServicesFen().begin(),
                                                       DeclarationsServicesFen().end());
  // The invocation layer's own services share the list of a base.
  declarations.push_back(&IServiceGestionProxies::DeclarationService());
  declarations.push_back(&IServiceIdentifiantListeProxies::DeclarationService());
  // The fifteen resource, course and availability services and the 59
  // stored tables' ones besides the room's: a family left out of the list
  // shows here.
  EXPECT_EQ(declarations.size(), 15u + 59u + 2u);

  std::map<TGUID, String> parGuid;
  std::set<String> noms;
  for (const TDeclarationService* d : declarations)
  {
    const String nom = d->Nom;
    SCOPED_TRACE(ChaineVersUtf8(nom));
    EXPECT_FALSE(d->Guid.EstVide());
    EXPECT_TRUE(noms.insert(nom).second) << "interface déclarée deux fois";
    auto [it, nouveau] = parGuid.emplace(d->Guid, nom);
    EXPECT_TRUE(nouveau) << "GUID partagé avec " << ChaineVersUtf8(it->second);
  }
}

TEST(ServicesDeclares, DeclaringThemLetsTheRegistryFindEach)
{
  DeclarerServicesFen();
  for (const TDeclarationService* d : DeclarationsServicesFen())
    EXPECT_EQ(TRegistreDeclarationsServices::Trouver(d->Guid), d) << ChaineVersUtf8(String(d->Nom));
}
