// The teachers' statuses (definitive, provisional, the users' own); the two
// predefined statuses are protected, the definitive one being the status
// of a new teacher.
#pragma once

#include "datamodel/resources/TableOrigine.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"

XI_DECLARER_RS(RS_StatutDefinitif, u"Définitif");
XI_DECLARER_RS(RS_StatutProvisoire, u"Provisoire");

enum TypeOrigineCreationStatutProfesseur : Byte
{
  OCST_Utilisateur,
  OCST_Pre_Provisoire,
  OCST_Pre_Definitif
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationStatutProfesseur, u"OCST_Utilisateur", u"OCST_Pre_Provisoire",
                       u"OCST_Pre_Definitif")

enum TypeStatutProfesseur : Byte
{
  STP_Definitif,
  STP_Provisoire,
  STP_Aucun
};
XI_DECRIRE_ENUMERATION(TypeStatutProfesseur, u"STP_Definitif", u"STP_Provisoire", u"STP_Aucun")

struct TypeStatut
{
  Cardinal Ident = 0;
  TypeOrigineCreationStatutProfesseur OrigineCreation = OCST_Utilisateur;
  String Libelle;
  TypeStatutProfesseur Statut = STP_Definitif;
};

const TDescriptionRecord& DecrireRecord(const TypeStatut*);

using TXiStatut_Base = TXiFenOrigine<TypeStatut, OCST_Pre_Definitif>;

class TXiStatut : public TXiStatut_Base
{
  XI_DECLARER_CLASSE(TXiStatut, TXiStatut_Base)

  TXiStatut();

  void DefautContenu(TypeStatut& AContenu) override;

  // 0 for the user origin or when absent.
  Cardinal StatutPredefini(TypeOrigineCreationStatutProfesseur AOrigine) { return ArticleDOrigine(AOrigine); }
  // The status of a new teacher; 0 before the initial rows exist.
  Cardinal StatutParDefaut() { return StatutPredefini(OCST_Pre_Definitif); }
  Boolean EstDeStatut(Cardinal ANumero, TypeStatutProfesseur AStatut) const;

  // Predefined rows first (definitive first), then the users' by label.
  TIndexComparaison<TypeStatut>* IndexOrigineLibelle;
  TIndexComparaison<TypeStatut>* IndexOrigineStatut;
};
