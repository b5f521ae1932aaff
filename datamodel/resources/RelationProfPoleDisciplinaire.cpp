#include "datamodel/resources/RelationProfPoleDisciplinaire.h"

const TDescriptionRecord& DecrireRecord(const TypeRelationProfPoleDisciplinaire*)
{
  using R = TypeRelationProfPoleDisciplinaire;
  static const TDescriptionRecord d{
    "TypeRelationProfPoleDisciplinaire",
    {Champ(u"Ident", &R::Ident), Champ(u"NumeroProf", &R::NumeroProf), Champ(u"NumeroPole", &R::NumeroPole)}};
  return d;
}

TXiRelationProfPoleDisciplinaire_Base::TXiRelationProfPoleDisciplinaire_Base(TXiPoleDisciplinaire* APoles,
                                                                             TXiProfesseur* AProfesseurs)
  : FPoles(APoles), FProfesseurs(AProfesseurs)
{
  DeclarerTableDeMemeType<TXiRelationProfPoleDisciplinaire>(APoles, AProfesseurs);
  IndexPoleProf = DeclarerIndex(true, {u"NumeroPole", u"NumeroProf"});
  IndexProfPole = DeclarerIndex(false, {u"NumeroProf", u"NumeroPole"});
  Reference(u"NumeroPole", FPoles, false);
  Reference(u"NumeroProf", FProfesseurs, false);
  ValeurInterdite(u"NumeroProf", [this] { return FProfesseurs->ProfesseurVide(); });
}

TCardinalDynArray TXiRelationProfPoleDisciplinaire::RelationsDuPole(Cardinal APole)
{
  TypeRelationProfPoleDisciplinaire cle{};
  cle.NumeroPole = APole;
  return ChercherNumeros(IndexPoleProf, cle, 1);
}

TCardinalDynArray TXiRelationProfPoleDisciplinaire::RelationsDuProf(Cardinal AProfesseur)
{
  TypeRelationProfPoleDisciplinaire cle{};
  cle.NumeroProf = AProfesseur;
  return ChercherNumeros(IndexProfPole, cle, 1);
}

TCardinalDynArray TXiRelationProfPoleDisciplinaire::ProfsDuPole(Cardinal APole)
{
  TCardinalDynArray profs;
  for (Cardinal relation : RelationsDuPole(APole))
    profs.push_back(ValeurChamp(relation, &TypeRelationProfPoleDisciplinaire::NumeroProf));
  return profs;
}
