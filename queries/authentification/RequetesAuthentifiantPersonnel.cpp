#include "queries/authentification/RequetesAuthentifiantPersonnel.h"

TRequetesAuthentifiantPersonnel::TRequetesAuthentifiantPersonnel(TXiPersonnel* APersonnels,
                                                                 const TParametresConfiguration* AConfiguration,
                                                                 TXiAuthentifiant* AAuthentifiants)
  : TRequetesAuthentifiant(AAuthentifiants ? AAuthentifiants
                                           : (APersonnels ? APersonnels->Tables().Authentifiants : nullptr),
                           AConfiguration, GConnex_PersonnelProfs),
    FPersonnels(APersonnels)
{
}

Cardinal TRequetesAuthentifiantPersonnel::NumeroAuthentifiant(Cardinal APersonne, TypeGenreAuthentifiant AGenre)
{
  const TypePersonnel* p = FPersonnels ? FPersonnels->Contenu(APersonne) : nullptr;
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
    break;
  }
  return 0;
}

Cardinal TRequetesAuthentifiantPersonnel::Personne(Cardinal ANumeroAuthentifiant, TypeGenreAuthentifiant AGenre)
{
  if (!FPersonnels)
    return 0;
  TCardinalDynArray personnes;
  switch (AGenre)
  {
  case GAut_Fenmor:
    personnes = FPersonnels->PersonnelsDeAuthentifiant(ANumeroAuthentifiant);
    break;
  case GAut_ENT:
    personnes = FPersonnels->PersonnelsDeAuthentifiantENT(ANumeroAuthentifiant);
    break;
  case GAut_CAS:
    personnes = FPersonnels->PersonnelsDeAuthentifiantCAS(ANumeroAuthentifiant);
    break;
  case GAut_Quorvel:
    return 0;
  }
  return personnes.size() == 1 ? personnes[0] : 0;
}

void TRequetesAuthentifiantPersonnel::NomEtPrenom(Cardinal APersonne, String& ANom, String& APrenom)
{
  ANom.clear();
  APrenom.clear();
  if (const TypePersonnel* p = FPersonnels ? FPersonnels->Contenu(APersonne) : nullptr)
  {
    ANom = p->Nom;
    APrenom = p->Prenom;
  }
}
