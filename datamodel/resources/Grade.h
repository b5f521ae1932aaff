// The teachers' grades; the predefined grades (PEGC, AGREGE, AE) are protected.
#pragma once

#include "datamodel/resources/TableOrigine.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

enum TypeOrigineCreationGrade : Byte
{
  OCG_Utilisateur,
  OCG_Pre_PEGC,
  OCG_Pre_AGREGE,
  OCG_Pre_AE
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationGrade, u"OCG_Utilisateur", u"OCG_Pre_PEGC", u"OCG_Pre_AGREGE", u"OCG_Pre_AE")

struct TypeGrade
{
  Cardinal Ident = 0;
  TypeOrigineCreationGrade OrigineCreation = static_cast<TypeOrigineCreationGrade>(0);
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeGrade*);

using TXiGrade_Base = TXiFenOrigine<TypeGrade, OCG_Pre_AE>;

class TXiGrade : public TXiGrade_Base
{
  XI_DECLARER_CLASSE(TXiGrade, TXiGrade_Base)

  TXiGrade() { DeclarerTableDeMemeType<TXiGrade>(); }

  Boolean EstGradePredefini(Cardinal ANumero) const { return EstPredefini(ANumero); }
  Cardinal GradeDeLibelle(const String& ALibelle) { return ArticleDeLibelle(ALibelle); }
};
