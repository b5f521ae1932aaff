#include "datamodel/resources/Contrat.h"

const TDescriptionRecord& DecrireRecord(const TypeContrat*)
{
  static const TDescriptionRecord d{"TypeContrat",
                                    {Champ(u"Ident", &TypeContrat::Ident), Champ(u"Nom", &TypeContrat::Nom)}};
  return d;
}

TXiContrat::TXiContrat() : TXiFen<TypeContrat>(1)
{
  DeclarerTableDeMemeType<TXiContrat>();
  IndexNom = DeclarerIndex(true, {u"Nom"});
  ProtegerReserves(true, true);
}

Cardinal TXiContrat::ContratDeNom(const String& ANom)
{
  TypeContrat cle{};
  cle.Nom = ANom;
  const Cardinal numero = ChercherNumero(IndexNom, cle, 0);
  return numero != 0 && ValeurChamp(numero, &TypeContrat::Nom) == ANom ? numero : 0;
}
