// "MON": the single-user flag and the consultation profiles.
#pragma once

#include "datamodel/parameters/ParametresMonoposte.h"
#include "datamodel/stored/parameters/NetParametresBaseFen.h"

// A password of the old 28-byte layout; the grades product's compare
// ignoring case and accents.
TypeMotDePasseChiffre MotDePasseAncien(const std::vector<Byte>& AOctets, Boolean ADalmire);
// 9 flags, the weeks before and after, 5 flags.
TypeFonctionnalitesConsultORVO LireFonctionnalitesConsult(IFormatterTypesSimples& F);

class TNetParametresMonoposte : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresMonoposte, TNetParametresBaseFenmor)

  TNetParametresMonoposte(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                          TParametresMonoposte* ABloc);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TParametresMonoposte* FParametres;
};
