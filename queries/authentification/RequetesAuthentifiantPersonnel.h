// The login queries of the school's staff: their own login, the portal's
// and the single sign-on's.
#pragma once

#include "datamodel/resources/Personnel.h"
#include "queries/authentification/RequetesAuthentifiant.h"

class TRequetesAuthentifiantPersonnel : public TRequetesAuthentifiant
{
  XI_DECLARER_CLASSE(TRequetesAuthentifiantPersonnel, TRequetesAuthentifiant)

public:
  // Without AAuthentifiants, the staff's own table of logins.
  TRequetesAuthentifiantPersonnel(TXiPersonnel* APersonnels, const TParametresConfiguration* AConfiguration,
                                  TXiAuthentifiant* AAuthentifiants = nullptr);

  Cardinal NumeroAuthentifiant(Cardinal APersonne, TypeGenreAuthentifiant AGenre) override;
  Cardinal Personne(Cardinal ANumeroAuthentifiant, TypeGenreAuthentifiant AGenre) override;
  void NomEtPrenom(Cardinal APersonne, String& ANom, String& APrenom) override;

private:
  TXiPersonnel* FPersonnels;
};
