#include "invocation/results/ModulesResultats.h"

#include "foundation/containers/ModulesConteneurs.h"
#include "foundation/runtime/MetaInfo.h"
#include "foundation/runtime/ModuleFondation.h"
#include "foundation/serialisation/ModulesSerialisation.h"
#include "foundation/typed/ModulesValeursTypees.h"

#include <gtest/gtest.h>

// The program's start and end as far as these libraries go: every unit's
// registrations made in order, then everything released.
TEST(ModulesResultats, TheLowerLayersStartAndStopInOrder)
{
  size_t nombre = 0;
  for (auto liste :
       {ModulesExecution(), ModulesSerialisation(), ModulesConteneurs(), ModulesValeursTypees(), ModulesResultats()})
  {
    InitialiserModules(liste);
    nombre += liste.size();
  }
  EXPECT_EQ(ModulesInitialises().size(), nombre);
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(u"TERREUR"));
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(u"TFLUXSERIALISABLE"));
  FinaliserModules();
  EXPECT_TRUE(ModulesInitialises().empty());
}
