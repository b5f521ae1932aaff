// The teachers' service modalities (full time, shared time, half time); the
// predefined ones are protected.
#pragma once

#include "datamodel/resources/TableOrigine.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

enum TypeOrigineCreationModaliteService : Byte
{
  OCMS_Utilisateur,
  OCMS_Pre_TempsPlein,
  OCMS_Pre_TempsPartage,
  OCMS_Pre_MiTemps
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationModaliteService, u"OCMS_Utilisateur", u"OCMS_Pre_TempsPlein",
                       u"OCMS_Pre_TempsPartage", u"OCMS_Pre_MiTemps")

struct TypeModaliteService
{
  Cardinal Ident = 0;
  TypeOrigineCreationModaliteService OrigineCreation = static_cast<TypeOrigineCreationModaliteService>(0);
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeModaliteService*);

using TXiModaliteService_Base = TXiFenOrigine<TypeModaliteService, OCMS_Pre_MiTemps>;

class TXiModaliteService : public TXiModaliteService_Base
{
  XI_DECLARER_CLASSE(TXiModaliteService, TXiModaliteService_Base)

  TXiModaliteService() { DeclarerTableDeMemeType<TXiModaliteService>(); }

  Cardinal ModaliteServiceDeLibelle(const String& ALibelle) { return ArticleDeLibelle(ALibelle); }
};
