// The client's program: emploi-du-temps [DOSSIER] [--ecole DOCUMENT.xml]
// (see LanceurEmploiDuTemps.h for what it does until the client exists).
#include "application/client/LanceurEmploiDuTemps.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return LancerEmploiDuTemps(arguments, XI_ECOLE_DEMO, std::cout, std::cerr);
}
