// The teachers' assignment modalities; the predefined ones are protected.
#pragma once

#include "datamodel/resources/TableOrigine.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

enum TypeOrigineCreationModaliteAffectation : Byte
{
  OCMA_Utilisateur,
  OCMA_Pre_PosteDefinitif,
  OCMA_Pre_Remplacement
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationModaliteAffectation, u"OCMA_Utilisateur", u"OCMA_Pre_PosteDefinitif",
                       u"OCMA_Pre_Remplacement")

struct TypeModaliteAffectation
{
  Cardinal Ident = 0;
  TypeOrigineCreationModaliteAffectation OrigineCreation = static_cast<TypeOrigineCreationModaliteAffectation>(0);
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeModaliteAffectation*);

using TXiModaliteAffectation_Base = TXiFenOrigine<TypeModaliteAffectation, OCMA_Pre_Remplacement>;

class TXiModaliteAffectation : public TXiModaliteAffectation_Base
{
  XI_DECLARER_CLASSE(TXiModaliteAffectation, TXiModaliteAffectation_Base)

  TXiModaliteAffectation() { DeclarerTableDeMemeType<TXiModaliteAffectation>(); }

  Cardinal ModaliteAffectationDeLibelle(const String& ALibelle) { return ArticleDeLibelle(ALibelle); }
};
