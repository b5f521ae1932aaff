#include "invocation/ModulesInvocation.h"

#include "foundation/MetaInfo.h"
#include "foundation/ModuleFondation.h"

#include <gtest/gtest.h>

// The program's start and end as far as these libraries go: every unit's
// registrations made in order, then everything released.
TEST(ModulesInvocation, TheLowerLayersStartAndStopInOrder)
{
  InitialiserModules(ModulesFondation());
  InitialiserModules(ModulesInvocation());
  EXPECT_EQ(ModulesInitialises().size(), ModulesFondation().size() + ModulesInvocation().size());
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(u"TERREUR"));
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(u"TFLUXSERIALISABLE"));
  FinaliserModules();
  EXPECT_TRUE(ModulesInitialises().empty());
}
