#include "datamodel/resources/MaquetteReleve.h"

const TDescriptionRecord& DecrireRecord(const TypeMaquetteReleve*)
{
  static const TDescriptionRecord d{
    "TypeMaquetteReleve",
    {Champ(u"Ident", &TypeMaquetteReleve::Ident), Champ(u"Libelle", &TypeMaquetteReleve::Libelle)}};
  return d;
}

TXiMaquetteReleve::TXiMaquetteReleve() : TXiFen<TypeMaquetteReleve>(1)
{
  DeclarerTableDeMemeType<TXiMaquetteReleve>();
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  ProtegerReserves(true, true);
}

Cardinal TXiMaquetteReleve::MaquetteDeLibelle(const String& ALibelle)
{
  TypeMaquetteReleve cle{};
  cle.Libelle = ALibelle;
  const Cardinal numero = ChercherNumero(IndexLibelle, cle, 0);
  return numero != 0 && ValeurChamp(numero, &TypeMaquetteReleve::Libelle) == ALibelle ? numero : 0;
}
