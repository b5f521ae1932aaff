#include "datamodel/resources/RelationProfsIncompatibles.h"

const TDescriptionRecord& DecrireRecord(const TypeRelationProfsIncompatibles*)
{
  using R = TypeRelationProfsIncompatibles;
  static const TDescriptionRecord d{
    "TypeRelationProfsIncompatibles",
    {Champ(u"Ident", &R::Ident), Champ(u"NumeroProf1", &R::NumeroProf1), Champ(u"NumeroProf2", &R::NumeroProf2)}};
  return d;
}

TXiRelationProfsIncompatibles_Base::TXiRelationProfsIncompatibles_Base(TXiProfesseur* AProfesseurs)
  : FProfesseurs(AProfesseurs)
{
  DeclarerTableDeMemeType<TXiRelationProfsIncompatibles>(AProfesseurs);
  IndexProf1Prof2 = DeclarerIndex(true, {u"NumeroProf1", u"NumeroProf2"});
  IndexProf2Prof1 = DeclarerIndex(false, {u"NumeroProf2", u"NumeroProf1"});
  Reference(u"NumeroProf1", FProfesseurs, false);
  Reference(u"NumeroProf2", FProfesseurs, false);
  ValeurInterdite(u"NumeroProf1", [this] { return FProfesseurs->ProfesseurVide(); });
  ValeurInterdite(u"NumeroProf2", [this] { return FProfesseurs->ProfesseurVide(); });
}

TCardinalDynArray TXiRelationProfsIncompatibles::RelationsCommeProf1(Cardinal AProfesseur)
{
  TypeRelationProfsIncompatibles cle{};
  cle.NumeroProf1 = AProfesseur;
  return ChercherNumeros(IndexProf1Prof2, cle, 1);
}

TCardinalDynArray TXiRelationProfsIncompatibles::RelationsCommeProf2(Cardinal AProfesseur)
{
  TypeRelationProfsIncompatibles cle{};
  cle.NumeroProf2 = AProfesseur;
  return ChercherNumeros(IndexProf2Prof1, cle, 1);
}

TCardinalDynArray TXiRelationProfsIncompatibles::RelationsDuProf(Cardinal AProfesseur)
{
  TCardinalDynArray resultat = RelationsCommeProf1(AProfesseur);
  const TCardinalDynArray seconds = RelationsCommeProf2(AProfesseur);
  resultat.insert(resultat.end(), seconds.begin(), seconds.end());
  return resultat;
}
