#include "datamodel/resources/RelationPersonnelRessource.h"

#include <algorithm>

const TDescriptionRecord& DecrireRecord(const TypeRelationPersonnelRessource*)
{
  using R = TypeRelationPersonnelRessource;
  static const TDescriptionRecord d{"TypeRelationPersonnelRessource",
                                    {Champ(u"Ident", &R::Ident), Champ(u"NumeroPersonnel", &R::NumeroPersonnel),
                                     Champ(u"GenreRessource", &R::GenreRessource),
                                     Champ(u"NumeroRessource", &R::NumeroRessource)}};
  return d;
}

TXiRelationPersonnelRessource_Base::TXiRelationPersonnelRessource_Base(TXiClasse* AClasses, TXiGroupe* AGroupes,
                                                                       TXiPartieDeClasse* AParties,
                                                                       TXiPersonnel* APersonnels)
  : FClasses(AClasses), FGroupes(AGroupes), FParties(AParties), FPersonnels(APersonnels)
{
  DeclarerTableDeMemeType<TXiRelationPersonnelRessource>(AClasses, AGroupes, AParties, APersonnels);
  IndexPersonnelGenreRessource = DeclarerIndex(true, {u"NumeroPersonnel", u"GenreRessource", u"NumeroRessource"});
  IndexPersonnelGenre = DeclarerIndex(false, {u"NumeroPersonnel", u"GenreRessource"});
  IndexPersonnel = DeclarerIndex(false, {u"NumeroPersonnel"});
  IndexRessourceGenre = DeclarerIndex(false, {u"NumeroRessource", u"GenreRessource"});
  Reference(u"NumeroPersonnel", FPersonnels, false);
  ReferenceParGenre(DecrireEnumeration(static_cast<const TypeGenreRessource*>(nullptr)).Info, u"GenreRessource",
                    u"NumeroRessource", false);
}

Cardinal TXiRelationPersonnelRessource::RelationDePersonnelEtRessource(Cardinal APersonnel, TypeGenreRessource AGenre,
                                                                       Cardinal ARessource)
{
  TypeRelationPersonnelRessource cle{};
  cle.NumeroPersonnel = APersonnel;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  return ChercherNumero(IndexPersonnelGenreRessource, cle, 0);
}

TCardinalDynArray TXiRelationPersonnelRessource::RelationsDeLaRessource(Cardinal ARessource, TypeGenreRessource AGenre)
{
  TypeRelationPersonnelRessource cle{};
  cle.NumeroRessource = ARessource;
  cle.GenreRessource = AGenre;
  return ChercherNumeros(IndexRessourceGenre, cle, 2);
}

TCardinalDynArray TXiRelationPersonnelRessource::RelationsDuPersonnel(Cardinal APersonnel)
{
  TypeRelationPersonnelRessource cle{};
  cle.NumeroPersonnel = APersonnel;
  return ChercherNumeros(IndexPersonnel, cle, 1);
}

TCardinalDynArray TXiRelationPersonnelRessource::RessourcesDuPersonnel(Cardinal APersonnel, TypeGenreRessource AGenre)
{
  TypeRelationPersonnelRessource cle{};
  cle.NumeroPersonnel = APersonnel;
  cle.GenreRessource = AGenre;
  TCardinalDynArray ressources;
  for (Cardinal relation : ChercherNumeros(IndexPersonnelGenre, cle, 2))
    ressources.push_back(ValeurChamp(relation, &TypeRelationPersonnelRessource::NumeroRessource));
  std::sort(ressources.begin(), ressources.end());
  ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
  return ressources;
}

void TXiRelationPersonnelRessource::ClassesDuPersonnelParNiveau(Cardinal APersonnel, TClassesParNiveau& ANiveaux,
                                                                TCardinalDynArray& AClasses)
{
  ANiveaux.clear();
  AClasses.clear();
  if (!FClasses)
    return;
  for (Cardinal classe : RessourcesDuPersonnel(APersonnel, TypeGenreRessource::Classe))
    if (FClasses->Contenu(classe))
    {
      ANiveaux[FClasses->NiveauDeLaClasse(classe)].push_back(classe);
      AClasses.push_back(classe);
    }
}

void TXiRelationPersonnelRessource::NiveauxEtClassesDuPersonnel(Cardinal APersonnel, TCardinalDynArray& ANiveaux,
                                                                TCardinalDynArray& AClasses)
{
  TClassesParNiveau parNiveau;
  TCardinalDynArray suivies;
  ANiveaux.clear();
  ClassesDuPersonnelParNiveau(APersonnel, parNiveau, suivies);
  AClasses = suivies;
  for (const auto& [niveau, classes] : parNiveau)
  {
    TCardinalDynArray toutes = FClasses->ClassesDuNiveau(niveau);
    std::sort(toutes.begin(), toutes.end());
    if (toutes != classes)
      continue;
    ANiveaux.push_back(niveau);
    AClasses.erase(
      std::remove_if(AClasses.begin(), AClasses.end(),
                     [&toutes](Cardinal c) { return std::binary_search(toutes.begin(), toutes.end(), c); }),
      AClasses.end());
  }
}
