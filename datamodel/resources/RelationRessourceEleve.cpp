#include "datamodel/resources/RelationRessourceEleve.h"

#include "datamodel/resources/GenreRessourceConnu.h"

#include "foundation/serialisation/InfoType.h"

const TDescriptionRecord& DecrireRecord(const TypeRelationRessourceEleve*)
{
  using R = TypeRelationRessourceEleve;
  static const TDescriptionRecord d{
    "TypeRelationRessourceEleve",
    {Champ(u"Ident", &R::Ident), Champ(u"GenreRessource", &R::GenreRessource),
     Champ(u"NumeroRessource", &R::NumeroRessource), Champ(u"NumeroEleve", &R::NumeroEleve),
     Champ(u"DateDebut", &R::DateDebut, &InfoTypeTDateTime), Champ(u"DateFin", &R::DateFin, &InfoTypeTDateTime)}};
  return d;
}

TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base(TXiClasse* AClasses, TXiEleve* AEleves,
                                                               TXiGroupe* AGroupes, TXiPartieDeClasse* AParties)
  : FClasses(AClasses), FEleves(AEleves), FGroupes(AGroupes), FParties(AParties)
{
  DeclarerTableDeMemeType<TXiRelationRessourceEleve>(AClasses, AEleves, AGroupes, AParties);
  IndexRessourceEleveFin = DeclarerIndex(true, {u"GenreRessource", u"NumeroRessource", u"NumeroEleve", u"DateFin"});
  IndexEleveRessourceFin = DeclarerIndex(false, {u"NumeroEleve", u"GenreRessource", u"NumeroRessource", u"DateFin"});
  IndexGenreEleve = DeclarerIndex(false, {u"GenreRessource", u"NumeroEleve"});
  IndexRessourceFinEleve = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource", u"DateFin", u"NumeroEleve"});
  IndexEleveGenreFinRessource = DeclarerIndex(false,
                                              {u"NumeroEleve", u"GenreRessource", u"DateFin", u"NumeroRessource"});
  Reference(u"NumeroEleve", FEleves, false);
  ReferenceParGenre(DecrireEnumeration(static_cast<const TypeGenreRessource*>(nullptr)).Info, u"GenreRessource",
                    u"NumeroRessource", false);
  AjouterHook(::Creer<THookGenreRessourceConnu>(this, [](const void* AContenu) {
    return static_cast<const TypeRelationRessourceEleve*>(AContenu)->GenreRessource;
  }));
}

TCardinalDynArray
TXiRelationRessourceEleve_Base::FiltrerRelationsActives(TIndexComparaison<TypeRelationRessourceEleve>* AIndex,
                                                        const TypeRelationRessourceEleve& AContenu, Integer ALevel,
                                                        TDateTime ADebut, TDateTime AFin, Boolean APremiere)
{
  TCardinalDynArray relations;
  for (Cardinal r : ChercherNumeros(AIndex, AContenu, ALevel))
    if (EstActive(*Contenu(r), ADebut, AFin))
    {
      relations.push_back(r);
      if (APremiere)
        break;
    }
  return relations;
}

void TXiRelationRessourceEleve::DefautContenu(TypeRelationRessourceEleve& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.GenreRessource = TypeGenreRessource::Classe;
  AContenu.DateDebut = 0;
  AContenu.DateFin = cDateFinOuverte;
}

Cardinal TXiRelationRessourceEleve::RelationEleveRessource(TypeGenreRessource AGenre, Cardinal ARessource,
                                                           Cardinal AEleve, TDateTime ADateFin)
{
  TypeRelationRessourceEleve cle{};
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  cle.NumeroEleve = AEleve;
  cle.DateFin = ADateFin;
  return ChercherNumero(IndexRessourceEleveFin, cle, 0);
}

TCardinalDynArray TXiRelationRessourceEleve::RelationsDeLaRessource(TypeGenreRessource AGenre, Cardinal ARessource)
{
  TypeRelationRessourceEleve cle{};
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  return ChercherNumeros(IndexRessourceEleveFin, cle, 2);
}

TCardinalDynArray TXiRelationRessourceEleve::RelationsDeLEleve(Cardinal AEleve)
{
  TypeRelationRessourceEleve cle{};
  cle.NumeroEleve = AEleve;
  return ChercherNumeros(IndexEleveRessourceFin, cle, 1);
}

TCardinalDynArray TXiRelationRessourceEleve::RelationsDuGenreDeLEleve(TypeGenreRessource AGenre, Cardinal AEleve)
{
  TypeRelationRessourceEleve cle{};
  cle.GenreRessource = AGenre;
  cle.NumeroEleve = AEleve;
  return ChercherNumeros(IndexGenreEleve, cle, 2);
}

TCardinalDynArray TXiRelationRessourceEleve::RelationsEleveRessource(Cardinal AEleve, TypeGenreRessource AGenre,
                                                                     Cardinal ARessource)
{
  TypeRelationRessourceEleve cle{};
  cle.NumeroEleve = AEleve;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  return ChercherNumeros(IndexEleveRessourceFin, cle, 3);
}

TCardinalDynArray TXiRelationRessourceEleve::RelationsDeLEleveDuGenreSurPeriode(Cardinal AEleve,
                                                                                TypeGenreRessource AGenre,
                                                                                TDateTime ADebut, TDateTime AFin)
{
  TypeRelationRessourceEleve cle{};
  cle.NumeroEleve = AEleve;
  cle.GenreRessource = AGenre;
  return FiltrerRelationsActives(IndexEleveGenreFinRessource, cle, 2, ADebut, AFin);
}

TypeEnsembleCardinal TXiRelationRessourceEleve::RessourcesDeLEleveSurPeriode(TypeGenreRessource AGenre, Cardinal AEleve,
                                                                             TDateTime ADebut, TDateTime AFin)
{
  TypeEnsembleCardinal ressources;
  for (Cardinal r : RelationsDeLEleveDuGenreSurPeriode(AEleve, AGenre, ADebut, AFin))
    ressources.Add(ValeurChamp(r, &TypeRelationRessourceEleve::NumeroRessource));
  return ressources;
}

TCardinalDynArray TXiRelationRessourceEleve::RelationsDeLaRessourceSurPeriode(TypeGenreRessource AGenre,
                                                                              Cardinal ARessource, TDateTime ADebut,
                                                                              TDateTime AFin)
{
  TypeRelationRessourceEleve cle{};
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  return FiltrerRelationsActives(IndexRessourceFinEleve, cle, 2, ADebut, AFin);
}

TypeEnsembleCardinal TXiRelationRessourceEleve::ElevesDeLaRessourceSurPeriode(Cardinal ARessource,
                                                                              TypeGenreRessource AGenre,
                                                                              TDateTime ADebut, TDateTime AFin)
{
  TypeEnsembleCardinal eleves;
  for (Cardinal r : RelationsDeLaRessourceSurPeriode(AGenre, ARessource, ADebut, AFin))
    eleves.Add(ValeurChamp(r, &TypeRelationRessourceEleve::NumeroEleve));
  return eleves;
}

TCardinalDynArray TXiRelationRessourceEleve::RelationsEleveRessourceSurPeriode(Cardinal AEleve,
                                                                               TypeGenreRessource AGenre,
                                                                               Cardinal ARessource, TDateTime ADebut,
                                                                               TDateTime AFin)
{
  TypeRelationRessourceEleve cle{};
  cle.NumeroEleve = AEleve;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  return FiltrerRelationsActives(IndexEleveRessourceFin, cle, 3, ADebut, AFin);
}

Cardinal TXiRelationRessourceEleve::DerniereRelationEleveRessourceSurPeriode(Cardinal AEleve, TypeGenreRessource AGenre,
                                                                             Cardinal ARessource, TDateTime ADebut,
                                                                             TDateTime AFin)
{
  const TCardinalDynArray relations = RelationsEleveRessourceSurPeriode(AEleve, AGenre, ARessource, ADebut, AFin);
  return relations.empty() ? 0 : relations.back();
}
