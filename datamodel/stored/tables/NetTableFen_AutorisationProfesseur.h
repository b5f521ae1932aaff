// The stored form of the teacher authorisation profiles: the current
// layout, whose rights records are stored field by field as declared, and
// the two predefined profiles with their rights.
#pragma once

#include "datamodel/resources/AutorisationProfesseur.h"
#include "datamodel/stored/layouts/TableStockee.h"

#include <utility>

// TNetAutorisationProfesseur.
const TypeDispositionStockee& DispositionAutorisationProfesseur();
// TNetAutorisationProfesseurFENAvant22_0_1_1: the current record, the
// rights of this product converted from 22.0.1.1.
const TypeDispositionStockee& DispositionAutorisationProfesseurFENAvant22_0_1_1();

// TInstanciateurAutorisationProfesseur: section "AUTORISATIONPROFESSEUR".
const TypeInstanciateurStocke& InstanciateurAutorisationProfesseur();

// The fields of a described record as stored: each leaf in declared order
// (Booleans as one byte, 32-bit numbers), named "APrefixe.Champ".
void AjouterChampsRecordStocke(std::vector<TypeChampStocke>& AChamps, const String& APrefixe,
                               const TDescriptionRecord& ARecord);

// The predefined profile of that origin as a new base receives it.
TypeAutorisationProfesseur ProfilPredefiniStocke(TXiAutorisationProfesseur* ATable,
                                                 TypeOrigineCreationAutorisationProfesseur AOrigine);

// Profiles 1 and 2: found by origin, else by label (which takes the
// origin, its rights unchanged), else created. Looking up only finds them
// and changes nothing.
class TGestionnaireProfilsProfesseurStockes : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireProfilsProfesseurStockes, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireProfilsProfesseurStockes(TXiAutorisationProfesseur* ATable) : FTable(ATable) {}
  void CreerArticlesSysteme(Boolean ARechercheSeule) override;

  // What could not be created or changed.
  const std::vector<String>& Erreurs() const { return FErreurs; }
  std::vector<String> PrendreErreurs() override { return std::exchange(FErreurs, {}); }

private:
  TXiAutorisationProfesseur* FTable;
  std::vector<String> FErreurs;
};
