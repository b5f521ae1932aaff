// The natures of the teachers' support; the predefined ones are protected.
#pragma once

#include "datamodel/resources/TableOrigine.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

enum TypeOrigineCreationNatureSupport : Byte
{
  OCNS_Utilisateur,
  OCNS_Pre_BMP,
  OCNS_Pre_CH,
  OCNS_Pre_PEPS,
  OCNS_Pre_SNB
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationNatureSupport, u"OCNS_Utilisateur", u"OCNS_Pre_BMP", u"OCNS_Pre_CH",
                       u"OCNS_Pre_PEPS", u"OCNS_Pre_SNB")

struct TypeNatureSupport
{
  Cardinal Ident = 0;
  TypeOrigineCreationNatureSupport OrigineCreation = static_cast<TypeOrigineCreationNatureSupport>(0);
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeNatureSupport*);

using TXiNatureSupport_Base = TXiFenOrigine<TypeNatureSupport, OCNS_Pre_SNB>;

class TXiNatureSupport : public TXiNatureSupport_Base
{
  XI_DECLARER_CLASSE(TXiNatureSupport, TXiNatureSupport_Base)

  TXiNatureSupport() { DeclarerTableDeMemeType<TXiNatureSupport>(); }

  // Empty for a missing row.
  String LibelleNatureSupport(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeNatureSupport::Libelle); }
};
