// The login queries of the teachers: their own login, the portal's, the
// single sign-on's and the teachers' edition's.
#pragma once

#include "datamodel/resources/Professeur.h"
#include "queries/authentification/RequetesAuthentifiant.h"

class TRequetesAuthentifiantProfesseur : public TRequetesAuthentifiant
{
  XI_DECLARER_CLASSE(TRequetesAuthentifiantProfesseur, TRequetesAuthentifiant)

public:
  // Without AAuthentifiants, the teachers' own table of logins.
  TRequetesAuthentifiantProfesseur(TXiProfesseur* AProfesseurs, const TParametresConfiguration* AConfiguration,
                                   TXiAuthentifiant* AAuthentifiants = nullptr);

  Cardinal NumeroAuthentifiant(Cardinal APersonne, TypeGenreAuthentifiant AGenre) override;
  Cardinal Personne(Cardinal ANumeroAuthentifiant, TypeGenreAuthentifiant AGenre) override;
  void NomEtPrenom(Cardinal APersonne, String& ANom, String& APrenom) override;

private:
  TXiProfesseur* FProfesseurs;
};
