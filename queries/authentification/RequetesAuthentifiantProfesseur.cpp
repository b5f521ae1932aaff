#include "queries/authentification/RequetesAuthentifiantProfesseur.h"

TRequetesAuthentifiantProfesseur::TRequetesAuthentifiantProfesseur(TXiProfesseur* AProfesseurs,
                                                                   const TParametresConfiguration* AConfiguration,
                                                                   TXiAuthentifiant* AAuthentifiants)
  : TRequetesAuthentifiant(AAuthentifiants ? AAuthentifiants
                                           : (AProfesseurs ? AProfesseurs->Tables().Authentifiants : nullptr),
                           AConfiguration, GConnex_PersonnelProfs),
    FProfesseurs(AProfesseurs)
{
}

Cardinal TRequetesAuthentifiantProfesseur::NumeroAuthentifiant(Cardinal APersonne, TypeGenreAuthentifiant AGenre)
{
  const TypeProfesseur* p = FProfesseurs ? FProfesseurs->Contenu(APersonne) : nullptr;
  if (!p)
    return 0;
  switch (AGenre)
  {
  case GAut_Fenmor:
    return p->NumeroAuthentifiant;
  case GAut_ENT:
    return p->NumeroAuthentifiantENT;
  case GAut_CAS:
    return p->NumeroAuthentifiantCAS;
  case GAut_Quorvel:
    return p->NumeroAuthentifiantQuorvel;
  }
  return 0;
}

Cardinal TRequetesAuthentifiantProfesseur::Personne(Cardinal ANumeroAuthentifiant, TypeGenreAuthentifiant AGenre)
{
  if (!FProfesseurs)
    return 0;
  TCardinalDynArray personnes;
  switch (AGenre)
  {
  case GAut_Fenmor:
    personnes = FProfesseurs->ProfesseursDeAuthentifiant(ANumeroAuthentifiant);
    break;
  case GAut_ENT:
    personnes = FProfesseurs->ProfesseursDeAuthentifiantENT(ANumeroAuthentifiant);
    break;
  case GAut_CAS:
    personnes = FProfesseurs->ProfesseursDeAuthentifiantCAS(ANumeroAuthentifiant);
    break;
  case GAut_Quorvel:
    personnes = FProfesseurs->ProfesseursDeAuthentifiantQuorvel(ANumeroAuthentifiant);
    break;
  }
  return personnes.size() == 1 ? personnes[0] : 0;
}

void TRequetesAuthentifiantProfesseur::NomEtPrenom(Cardinal APersonne, String& ANom, String& APrenom)
{
  ANom.clear();
  APrenom.clear();
  if (const TypeProfesseur* p = FProfesseurs ? FProfesseurs->Contenu(APersonne) : nullptr)
  {
    ANom = p->Nom;
    APrenom = p->Prenom;
  }
}
