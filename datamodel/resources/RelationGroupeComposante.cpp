#include "datamodel/resources/RelationGroupeComposante.h"

#include "datamodel/resources/GenreRessourceConnu.h"

#include <cstddef>

const TDescriptionRecord& DecrireRecord(const TypeRelationGroupeComposante*)
{
  using R = TypeRelationGroupeComposante;
  static const TDescriptionRecord d{"TypeRelationGroupeComposante",
                                    {Champ(u"Ident", &R::Ident), Champ(u"NumeroGroupe", &R::NumeroGroupe),
                                     Champ(u"NumeroComposante", &R::NumeroComposante),
                                     Champ(u"GenreComposante", &R::GenreComposante)}};
  return d;
}

TXiRelationGroupeComposante_Base::TXiRelationGroupeComposante_Base(TXiClasse* AClasses, TXiGroupe* AGroupes,
                                                                   TXiPartieDeClasse* AParties)
  : FClasses(AClasses), FGroupes(AGroupes), FParties(AParties)
{
  DeclarerTableDeMemeType<TXiRelationGroupeComposante>(AClasses, AGroupes, AParties);
  IndexGroupeGenreComposante = DeclarerIndex(true, {u"NumeroGroupe", u"GenreComposante", u"NumeroComposante"});
  IndexGenreComposanteGroupe = DeclarerIndex(false, {u"GenreComposante", u"NumeroComposante", u"NumeroGroupe"});
  Reference(u"NumeroGroupe", FGroupes, false);
  ReferenceParGenre(DecrireEnumeration(static_cast<const TypeGenreRessource*>(nullptr)).Info, u"GenreComposante",
                    u"NumeroComposante", false);
  AjouterHook(::Creer<THookGenreRessourceConnu>(this, [](const void* AContenu) {
    return static_cast<const TypeRelationGroupeComposante*>(AContenu)->GenreComposante;
  }));
  if (TXiGroupe* groupes = FGroupes)
    ValeurInterdite(u"NumeroGroupe", [groupes] { return groupes->GroupeVide(); });
}

void TXiRelationGroupeComposante_Base::ComposantesDuGroupe(Cardinal AGroupe,
                                                           TypeEnsembleGenreRessourceEtNumero& AComposantes)
{
  TypeListeGenreRessourceEtNumero liste;
  ListeComposantesDuGroupe(AGroupe, liste);
  AComposantes = TypeEnsembleGenreRessourceEtNumero();
  for (Integer i = 0; i < liste.Count(); ++i)
    AComposantes.Add(liste[i]);
}

void TXiRelationGroupeComposante_Base::ListeComposantesDuGroupe(Cardinal AGroupe,
                                                                TypeListeGenreRessourceEtNumero& AComposantes)
{
  AComposantes = TypeListeGenreRessourceEtNumero();
  TypeRelationGroupeComposante cle{};
  cle.NumeroGroupe = AGroupe;
  for (Cardinal r : ChercherNumeros(IndexGroupeGenreComposante, cle, 1))
  {
    const TypeRelationGroupeComposante* c = Contenu(r);
    AComposantes.Append(GenreRessourceEtNumero(c->GenreComposante, c->NumeroComposante));
  }
}

TCardinalDynArray TXiRelationGroupeComposante_Base::ComposantesDuGroupeDuGenre(TypeGenreRessource AGenre,
                                                                               Cardinal AGroupe)
{
  TypeRelationGroupeComposante cle{};
  cle.NumeroGroupe = AGroupe;
  cle.GenreComposante = AGenre;
  TCardinalDynArray composantes;
  for (Cardinal r : ChercherNumeros(IndexGroupeGenreComposante, cle, 2))
    composantes.push_back(ValeurChamp(r, &TypeRelationGroupeComposante::NumeroComposante));
  return composantes;
}

TCardinalDynArray TXiRelationGroupeComposante_Base::GroupesDeLaComposante(TypeGenreRessource AGenre,
                                                                          Cardinal AComposante)
{
  TypeRelationGroupeComposante cle{};
  cle.GenreComposante = AGenre;
  cle.NumeroComposante = AComposante;
  TCardinalDynArray groupes;
  for (Cardinal r : ChercherNumeros(IndexGenreComposanteGroupe, cle, 2))
    groupes.push_back(ValeurChamp(r, &TypeRelationGroupeComposante::NumeroGroupe));
  return groupes;
}

Cardinal TXiRelationGroupeComposante::RelationDuGroupeEtDeLaComposante(Cardinal AGroupe, TypeGenreRessource AGenre,
                                                                       Cardinal AComposante)
{
  TypeRelationGroupeComposante cle{};
  cle.NumeroGroupe = AGroupe;
  cle.GenreComposante = AGenre;
  cle.NumeroComposante = AComposante;
  return ChercherNumero(IndexGroupeGenreComposante, cle, 0);
}

TCardinalDynArray TXiRelationGroupeComposante::RelationsDuGroupe(Cardinal AGroupe)
{
  TypeRelationGroupeComposante cle{};
  cle.NumeroGroupe = AGroupe;
  return ChercherNumeros(IndexGroupeGenreComposante, cle, 1);
}

TCardinalDynArray TXiRelationGroupeComposante::RelationsDeLaComposante(Cardinal AComposante, TypeGenreRessource AGenre)
{
  TypeRelationGroupeComposante cle{};
  cle.GenreComposante = AGenre;
  cle.NumeroComposante = AComposante;
  return ChercherNumeros(IndexGenreComposanteGroupe, cle, 2);
}

void TXiRelationGroupeComposante::ComposantesDuGroupeParGenre(Cardinal AGroupe, TypeListesRessources& AListes)
{
  ViderListesRessources(AListes);
  TypeListeGenreRessourceEtNumero liste;
  ListeComposantesDuGroupe(AGroupe, liste);
  for (Integer i = 0; i < liste.Count(); ++i)
    AListes[static_cast<std::size_t>(liste[i].Genre)].Append(liste[i].Numero);
}

TCardinalDynArray TXiRelationGroupeComposante::NumerosComposantesDuGroupe(Cardinal AGroupe)
{
  TCardinalDynArray numeros;
  for (Cardinal r : RelationsDuGroupe(AGroupe))
    numeros.push_back(ValeurChamp(r, &TypeRelationGroupeComposante::NumeroComposante));
  return numeros;
}

TypeEnsembleCardinal TXiRelationGroupeComposante::ClassesDuGroupe(Cardinal AGroupe)
{
  TypeEnsembleCardinal classes;
  classes.Assign(ClassesComposantesDuGroupe(AGroupe));
  if (FParties)
    for (Cardinal partie : PartiesDuGroupe(AGroupe))
      if (const Cardinal classe = FParties->NumeroClasseDeLaPartie(partie))
        classes.Add(classe);
  return classes;
}

TCardinalDynArray TXiRelationGroupeComposante::PartiesDuGroupeDansLaClasse(Cardinal AGroupe, Cardinal AClasse)
{
  TCardinalDynArray parties;
  if (FParties)
    for (Cardinal partie : PartiesDuGroupe(AGroupe))
      if (FParties->NumeroClasseDeLaPartie(partie) == AClasse)
        parties.push_back(partie);
  return parties;
}

Boolean TXiRelationGroupeComposante::PartiesDeClassesDistinctes(Cardinal AGroupe)
{
  TypeEnsembleCardinal classes;
  for (Cardinal partie : PartiesDuGroupe(AGroupe))
    if (!classes.Add(FParties ? FParties->NumeroClasseDeLaPartie(partie) : 0))
      return false;
  return true;
}

TypeListeGenreRessourceEtNumero TXiRelationGroupeComposante::GroupesDeLaComposanteEnPaires(TypeGenreRessource AGenre,
                                                                                           Cardinal AComposante)
{
  TypeListeGenreRessourceEtNumero paires;
  for (Cardinal groupe : GroupesDeLaComposante(AGenre, AComposante))
    paires.Append(GenreRessourceEtNumero(TypeGenreRessource::Groupe, groupe));
  return paires;
}

TypeEnsembleCardinal TXiRelationGroupeComposante::GroupesDesComposantes(TypeGenreRessource AGenre,
                                                                        TTableauOuvert<Cardinal> AComposantes)
{
  TypeEnsembleCardinal groupes;
  for (Cardinal composante : AComposantes)
    for (Cardinal groupe : GroupesDeLaComposante(AGenre, composante))
      groupes.Add(groupe);
  return groupes;
}

Boolean TXiRelationGroupeComposante::GroupesOntComposanteCommune(Cardinal AGroupe1, Cardinal AGroupe2)
{
  TypeEnsembleGenreRessourceEtNumero composantes1;
  TypeEnsembleGenreRessourceEtNumero composantes2;
  ComposantesDuGroupe(AGroupe1, composantes1);
  ComposantesDuGroupe(AGroupe2, composantes2);
  return composantes1.Intersects(composantes2);
}

Boolean TXiRelationGroupeComposante::ComposantesDuGroupeDansRessources(const TypeEnsemblesRessources& AAutorisees,
                                                                       Cardinal AGroupe,
                                                                       TypeEnsemblesRessources& ARessourcesDuGroupe)
{
  TypeListeGenreRessourceEtNumero liste;
  ListeComposantesDuGroupe(AGroupe, liste);
  for (Integer i = 0; i < liste.Count(); ++i)
    ARessourcesDuGroupe[static_cast<std::size_t>(liste[i].Genre)].Add(liste[i].Numero);
  for (TypeGenreRessource genre : {TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision})
  {
    const auto k = static_cast<std::size_t>(genre);
    const TCardinalDynArray numeros = ARessourcesDuGroupe[k].GetItems();
    for (Cardinal numero : numeros)
      if (!AAutorisees[k].Contains(numero))
        return false;
  }
  return true;
}
