// Writes the demo school's document: generer-ecole-demo [FILE [SEED]]
// (by default EcoleDemo.xml in the current folder, seed 2026);
// generer-ecole-demo --test FILE writes the standard test school.
#include "selftest/ecoles/GenerateurEcole.h"

#include <cerrno>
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
    if (!sortie)
    {
      std::cerr << "Impossible d'écrire " << argv[2] << "\n";
      return 1;
    }
    return 0;
  }
  const std::string fichier = argc > 1 ? argv[1] : "EcoleDemo.xml";
  TypeOptionsEcoleDemo options;
  if (argc > 2)
  {
    // A seed is a number of 32 bits: anything else is refused, not read as 0.
    char* fin = nullptr;
    errno = 0;
    const unsigned long long graine = std::strtoull(argv[2], &fin, 10);
    if (argv[2][0] == '\0' || argv[2][0] == '-' || *fin != '\0' || errno != 0 || graine > 0xFFFFFFFFull)
    {
      std::cerr << "Graine invalide : \"" << argv[2] << "\" (attendu un entier de 0 à 4294967295)\n";
      return 1;
    }
    options.Graine = static_cast<Cardinal>(graine);
  }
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
