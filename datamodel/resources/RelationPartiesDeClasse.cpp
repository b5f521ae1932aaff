#include "datamodel/resources/RelationPartiesDeClasse.h"

const TDescriptionRecord& DecrireRecord(const TypeRelationPartiesDeClasse*)
{
  using R = TypeRelationPartiesDeClasse;
  static const TDescriptionRecord d{"TypeRelationPartiesDeClasse",
                                    {Champ(u"Ident", &R::Ident), Champ(u"NumeroPartie1", &R::NumeroPartie1),
                                     Champ(u"NumeroPartie2", &R::NumeroPartie2), Champ(u"Obligatoire", &R::Obligatoire),
                                     Champ(u"CreationManuelle", &R::CreationManuelle)}};
  return d;
}

TXiRelationPartiesDeClasse_Base::TXiRelationPartiesDeClasse_Base(TXiPartieDeClasse* AParties) : FParties(AParties)
{
  DeclarerTableDeMemeType<TXiRelationPartiesDeClasse>(AParties);
  IndexPartie1Partie2 = DeclarerIndex(true, {u"NumeroPartie1", u"NumeroPartie2"});
  IndexPartie2Partie1 = DeclarerIndex(false, {u"NumeroPartie2", u"NumeroPartie1"});
  Reference(u"NumeroPartie1", FParties, false);
  Reference(u"NumeroPartie2", FParties, false);
  if (TXiPartieDeClasse* parties = FParties)
  {
    ValeurInterdite(u"NumeroPartie1", [parties] { return parties->PartieVide(); });
    ValeurInterdite(u"NumeroPartie2", [parties] { return parties->PartieVide(); });
  }
}

Cardinal TXiRelationPartiesDeClasse_Base::RelationEntreParties(Cardinal APartie1, Cardinal APartie2)
{
  TypeRelationPartiesDeClasse cle{};
  cle.NumeroPartie1 = APartie1;
  cle.NumeroPartie2 = APartie2;
  return ChercherNumero(IndexPartie1Partie2, cle, 0);
}

TCardinalDynArray TXiRelationPartiesDeClasse::RelationsEntrePartiesDansLesDeuxSens(Cardinal APartie1, Cardinal APartie2)
{
  TCardinalDynArray relations;
  for (Cardinal r : {RelationEntreParties(APartie1, APartie2), RelationEntreParties(APartie2, APartie1)})
    if (r != 0)
      relations.push_back(r);
  return relations;
}

TCardinalDynArray TXiRelationPartiesDeClasse::RelationsOuPartieEstPremiere(Cardinal APartie)
{
  TypeRelationPartiesDeClasse cle{};
  cle.NumeroPartie1 = APartie;
  return ChercherNumeros(IndexPartie1Partie2, cle, 1);
}

TCardinalDynArray TXiRelationPartiesDeClasse::RelationsOuPartieEstSeconde(Cardinal APartie)
{
  TypeRelationPartiesDeClasse cle{};
  cle.NumeroPartie2 = APartie;
  return ChercherNumeros(IndexPartie2Partie1, cle, 1);
}

TCardinalDynArray TXiRelationPartiesDeClasse::RelationsDeLaPartie(Cardinal APartie)
{
  TCardinalDynArray relations = RelationsOuPartieEstPremiere(APartie);
  const TCardinalDynArray secondes = RelationsOuPartieEstSeconde(APartie);
  relations.insert(relations.end(), secondes.begin(), secondes.end());
  return relations;
}

TCardinalDynArray TXiRelationPartiesDeClasse::PartiesLieesEnSecond(Cardinal APartie)
{
  TCardinalDynArray parties;
  for (Cardinal r : RelationsOuPartieEstPremiere(APartie))
    parties.push_back(ValeurChamp(r, &TypeRelationPartiesDeClasse::NumeroPartie2));
  return parties;
}
