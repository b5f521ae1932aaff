#include "datamodel/scheduling/RelationAbsenceRessourceProf.h"

const TDescriptionRecord& DecrireRecord(const TypeRelationAbsenceRessourceProf*)
{
  using R = TypeRelationAbsenceRessourceProf;
  static const TDescriptionRecord d{"TypeRelationAbsenceRessourceProf",
                                    {Champ(u"Ident", &R::Ident),
                                     Champ(u"NumeroAbsenceRessource", &R::NumeroAbsenceRessource),
                                     Champ(u"NumeroProf", &R::NumeroProf)}};
  return d;
}

TXiRelationAbsenceRessourceProf::TXiRelationAbsenceRessourceProf(TXiAbsenceRessource* AAbsences,
                                                                 TXiProfesseur* AProfesseurs)
  : FAbsences(AAbsences), FProfesseurs(AProfesseurs)
{
  DeclarerTableDeMemeType<TXiRelationAbsenceRessourceProf>(AAbsences, AProfesseurs);
  IndexAbsenceProf = DeclarerIndex(true, {u"NumeroAbsenceRessource", u"NumeroProf"});
  IndexProfAbsence = DeclarerIndex(false, {u"NumeroProf", u"NumeroAbsenceRessource"});
  Reference(u"NumeroAbsenceRessource", AAbsences, false);
  Reference(u"NumeroProf", AProfesseurs, false);
}

Cardinal TXiRelationAbsenceRessourceProf::RelationDeAbsenceEtProf(Cardinal AAbsence, Cardinal AProfesseur)
{
  TypeRelationAbsenceRessourceProf cle{};
  cle.NumeroAbsenceRessource = AAbsence;
  cle.NumeroProf = AProfesseur;
  return ChercherNumero(IndexAbsenceProf, cle, 0);
}

TCardinalDynArray TXiRelationAbsenceRessourceProf::RelationsDeLAbsence(Cardinal AAbsence)
{
  TypeRelationAbsenceRessourceProf cle{};
  cle.NumeroAbsenceRessource = AAbsence;
  return ChercherNumeros(IndexAbsenceProf, cle, 1);
}

TCardinalDynArray TXiRelationAbsenceRessourceProf::RelationsDuProfesseur(Cardinal AProfesseur)
{
  TypeRelationAbsenceRessourceProf cle{};
  cle.NumeroProf = AProfesseur;
  return ChercherNumeros(IndexProfAbsence, cle, 1);
}

void TXiRelationAbsenceRessourceProf::ProfesseursDeLAbsence(Cardinal AAbsence, TCardinalDynArray& AProfesseurs)
{
  AProfesseurs.clear();
  const TypeGenreRessource genre = FAbsences->AccederArticleExistant(AAbsence)->Contenu.GenreRessource;
  if (!TXiAbsenceRessource::EstGenreDEleves(genre))
    return;
  for (Cardinal r : RelationsDeLAbsence(AAbsence))
    AProfesseurs.push_back(ValeurChamp(r, &TypeRelationAbsenceRessourceProf::NumeroProf));
}
