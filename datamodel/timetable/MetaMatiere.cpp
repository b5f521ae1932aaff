#include "datamodel/timetable/MetaMatiere.h"

const TDescriptionRecord& DecrireRecord(const TypeMetaMatiere*)
{
  static const TDescriptionRecord d{
    "TypeMetaMatiere", {Champ(u"Ident", &TypeMetaMatiere::Ident), Champ(u"Libelle", &TypeMetaMatiere::Libelle)}};
  return d;
}

TXiMetaMatiere::TXiMetaMatiere()
{
  DeclarerTableDeMemeType<TXiMetaMatiere>();
  IndexLibelle = DeclarerIndex(false, {u"Libelle"});
}

Cardinal TXiMetaMatiere::MetaMatiereDeLibelle(const String& ALibelle)
{
  TypeMetaMatiere cle{};
  cle.Libelle = ALibelle;
  // The index ignores case: the exact label decides.
  for (Cardinal numero : ChercherNumeros(IndexLibelle, cle, 0))
    if (ValeurChamp(numero, &TypeMetaMatiere::Libelle) == ALibelle)
      return numero;
  return 0;
}

Boolean TXiMetaMatiere::EstMetaMatiereLV1(Cardinal ANumero)
{
  return ANumero != 0 && ANumero == MetaMatiereDeLibelle(RS_LibelleMetaMatiereLV1);
}
