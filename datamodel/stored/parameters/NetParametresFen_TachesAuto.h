// "PTA": the settings of the automatic tasks, client and server copies.
#pragma once

#include "datamodel/parameters/ParametresTachesAuto.h"
#include "datamodel/stored/parameters/NetParametresBaseFen.h"

#include <memory>

// The grades product's own backup and archive records, read also by the
// property block's older layout.
TypeParametresArchivageDalmire LireArchivageDalmire(IFormatterTypesSimples& F);
TypeParametresSauvegarde LireSauvegardeDalmire(IFormatterTypesSimples& F);
// Given to the block as active, folders trimmed; an archive into no folder
// switches archiving off.
void DonnerSauvegardeDalmire(TParametresTachesAuto& ABloc, TypeParametresSauvegarde ASauvegarde);
void DonnerArchivageDalmire(TParametresTachesAuto& ABloc, TypeParametresArchivageDalmire AArchivage);

class TNetParametresTachesAuto : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresTachesAuto, TNetParametresBaseFenmor)

  TNetParametresTachesAuto(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                           TParametresTachesAuto* ABloc);

  // Where the old default folders are looked up (the user's settings when
  // none is given). Not owned.
  void SetRegistre(TRegistre* ARegistre) { FRegistre = ARegistre; }

  // The two older parts of the timetabling product's flat layout (files
  // below 16), each for the client then the server copy: the backups, then
  // the archives. They stop at the first short read and answer false; a
  // record read whole is handed over, older default folders moved.
  Boolean LireAncienSauvegardes(IFormatterTypesSimples& F);
  Boolean LireAncienArchivages(IFormatterTypesSimples& F);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TRegistre& Registre();
  // Before 22, a folder still at the old default becomes the new default;
  // before 16 another folder is cleared (for archives: the server's, or
  // one not activated).
  void ConvertirDossier(TypeParametresSauvegarde& ASauvegarde, Boolean AServeur);
  void ConvertirDossier(TypeArchivageAutomatiqueORVO& AArchivage, Boolean AServeur);

  TParametresTachesAuto* FParametres;
  TRegistre* FRegistre = nullptr;
  std::unique_ptr<TRegistre> FRegistrePropre;
};
