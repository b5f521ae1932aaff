#include "foundation/runtime/Assertion.h"

#include <cstdio>
#include <cstdlib>

void EchecAssertion(const char* condition, const char* message, const char* fichier, int ligne)
{
  std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", fichier, ligne, message, condition);
  std::abort();
}
