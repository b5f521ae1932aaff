#include "datamodel/resources/Classe.h"

const TDescriptionRecord& DecrireRecord(const TypeClasse*)
{
  static const TDescriptionRecord d{"TypeClasse",
                                    {Champ(u"Ident", &TypeClasse::Ident), Champ(u"Nom", &TypeClasse::Nom),
                                     Champ(u"NumeroNiveau", &TypeClasse::NumeroNiveau)}};
  return d;
}

TXiClasse::TXiClasse(TXiNiveau* ANiveaux) : TXiFen<TypeClasse>(1)
{
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
  Reference(u"NumeroNiveau", ANiveaux, true);
  ProtegerReserves(true, true);
}

Cardinal TXiClasse::ClasseDeNom(const String& ANom)
{
  TypeClasse cle{};
  cle.Nom = ANom;
  const Cardinal numero = ChercherNumero(IndexNom, cle, 0);
  return numero != 0 && ValeurChamp(numero, &TypeClasse::Nom) == ANom ? numero : 0;
}

TCardinalDynArray TXiClasse::ClassesDuNiveau(Cardinal ANiveau)
{
  TypeClasse cle{};
  cle.NumeroNiveau = ANiveau;
  return ChercherNumeros(IndexNiveau, cle, 1);
}
