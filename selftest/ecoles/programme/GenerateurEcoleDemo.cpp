// Writes the demo school's document: generer-ecole-demo [FILE [SEED]]
// (by default EcoleDemo.xml in the current folder, seed 2026);
// generer-ecole-demo --test FILE writes the standard test school.
#include "selftest/ecoles/GenerateurEcole.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
  if (argc == 3 && std::string(argv[1]) == "--test")
  {
    std::ofstream sortie(argv[2], std::ios::binary);
    sortie << GenererEcoleTestXML();
    sortie.close();
    return sortie ? 0 : 1;
  }
  const std::string fichier = argc > 1 ? argv[1] : "EcoleDemo.xml";
  TypeOptionsEcoleDemo options;
  if (argc > 2)
    options.Graine = static_cast<Cardinal>(std::strtoul(argv[2], nullptr, 10));
  try
  {
    TypeBilanEcoleDemo bilan;
    const std::string texte = GenererEcoleDemoXML(options, &bilan);
    std::ofstream sortie(fichier, std::ios::binary);
    sortie << texte;
    sortie.close();
    if (!sortie)
    {
      std::cerr << "Impossible d'écrire " << fichier << "\n";
      return 1;
    }
    std::cout << fichier << " : " << bilan.Classes << " classes, " << bilan.Professeurs << " professeurs, "
              << bilan.Salles << " salles, " << bilan.Cours << " cours (emploi du temps trouvé en " << bilan.Tentatives
              << " tirage(s))\n";
    return 0;
  }
  catch (const std::exception& e)
  {
    std::cerr << e.what() << "\n";
    return 1;
  }
}
