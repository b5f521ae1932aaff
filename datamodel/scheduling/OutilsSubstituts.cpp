#include "datamodel/scheduling/OutilsSubstituts.h"

namespace {
std::size_t Rang(TypeGenreRessource AGenre)
{
  return static_cast<std::size_t>(AGenre);
}
} // namespace

TypeRecModelesRCRTmp::TypeRecModelesRCRTmp(const TypeModelesRCRTmp& AModeles)
  : ModelesProfesseur(AModeles[Rang(TypeGenreRessource::Professeur)]),
    ModelesGroupe(AModeles[Rang(TypeGenreRessource::Groupe)]),
    ModelesClasse(AModeles[Rang(TypeGenreRessource::Classe)]),
    ModelesPartieDivision(AModeles[Rang(TypeGenreRessource::PartieDivision)]),
    ModelesSalle(AModeles[Rang(TypeGenreRessource::Salle)])
{
}

TypeRecModelesRCRTmp::operator TypeModelesRCRTmp() const
{
  TypeModelesRCRTmp modeles;
  modeles[Rang(TypeGenreRessource::Professeur)] = ModelesProfesseur;
  modeles[Rang(TypeGenreRessource::Groupe)] = ModelesGroupe;
  modeles[Rang(TypeGenreRessource::Classe)] = ModelesClasse;
  modeles[Rang(TypeGenreRessource::PartieDivision)] = ModelesPartieDivision;
  modeles[Rang(TypeGenreRessource::Salle)] = ModelesSalle;
  return modeles;
}

TypeRecModelePrecisionsDroitsTmp::TypeRecModelePrecisionsDroitsTmp(const TypeModelePrecisionsDroitsTmp& AModeles)
{
  for (const TypeModelePrecisionDroitTmp& m : AModeles)
    switch (m.GenrePour)
    {
    case GPDP_GroupeUtilisateur:
      ModelesGroupeUtilisateur.push_back(m);
      break;
    case GPDP_Utilisateur:
      ModelesUtilisateur.push_back(m);
      break;
    case GPDP_ProfilProfesseur:
      ModelesProfilProfesseur.push_back(m);
      break;
    case GPDP_Professeur:
      ModelesProfesseur.push_back(m);
      break;
    }
}

TypeRecModelePrecisionsDroitsTmp::operator TypeModelePrecisionsDroitsTmp() const
{
  TypeModelePrecisionsDroitsTmp modeles;
  for (const auto* liste :
       {&ModelesGroupeUtilisateur, &ModelesUtilisateur, &ModelesProfilProfesseur, &ModelesProfesseur})
    modeles.insert(modeles.end(), liste->begin(), liste->end());
  return modeles;
}
