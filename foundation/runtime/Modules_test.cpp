#include "foundation/runtime/Modules.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {
std::string journal;
void InitA()
{
  journal += "+A";
}
void FinA()
{
  journal += "-A";
}
void InitB()
{
  journal += "+B";
}
void FinB()
{
  journal += "-B";
  throw std::runtime_error("fails at shutdown");
}
void InitEchec()
{
  throw std::runtime_error("cannot start");
}
void FinEchec()
{
  journal += "-Echec";
}

constexpr TypeModule ModuleA{"A", &InitA, &FinA};
constexpr TypeModule ModuleB{"B", &InitB, &FinB};
constexpr TypeModule ModuleSansCode{"SansCode", nullptr, nullptr};
constexpr TypeModule ModuleEchec{"Echec", &InitEchec, &FinEchec};
} // namespace

TEST(Modules, FinalisedInReverseOrderEvenWhenAFinaliserRaises)
{
  journal.clear();
  InitialiserModules({&ModuleA, &ModuleSansCode, &ModuleB});
  EXPECT_EQ(ModulesInitialises().size(), 3u);
  FinaliserModules();
  EXPECT_EQ(journal, "+A+B-B-A");
  EXPECT_TRUE(ModulesInitialises().empty());
}

TEST(Modules, AFailedInitialisationIsNotFinalised)
{
  journal.clear();
  EXPECT_THROW(InitialiserModules({&ModuleA, &ModuleEchec, &ModuleB}), std::runtime_error);
  FinaliserModules();
  EXPECT_EQ(journal, "+A-A");
}

#include "foundation/runtime/DictionnaireExtensions.h"
#include "foundation/runtime/ModuleFondation.h"
#include "foundation/runtime/ThreadPrincipal.h"
#include "foundation/runtime/Traces.h"

TEST(Modules, FoundationMakesTheMainThreadAndReleasesTheSingletonsAtTheEnd)
{
  String trace;
  TraceurParDefaut()->SetOnTraceChangeEvent([&](TCustomTraceur*, const String& ligne) { trace += ligne; });
  InitialiserModules({&ModuleFondation, &ModuleSansCode});
  EXPECT_TRUE(EstThreadPrincipal());
  EXPECT_NE(trace.find(u"Initialisation du module SansCode."), String::npos);
  TSingletonDictionnaireExtensions::ViderExtensions(); // creates the singleton
  EXPECT_GT(TClasseFinalisable::NombreClassesEnregistrees(), 0u);
  FinaliserModules();
  EXPECT_EQ(TClasseFinalisable::NombreClassesEnregistrees(), 0u);
}
