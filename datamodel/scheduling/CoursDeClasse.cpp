#include "datamodel/scheduling/CoursDeClasse.h"

#include <algorithm>

TGenreRessourceEtNumeroDynArray RessourcesDeLaClasse(Cardinal AClasse, TXiPartieDeClasse* AParties,
                                                     TXiRelationGroupeComposante* AComposantes)
{
  TGenreRessourceEtNumeroDynArray ressources{GenreRessourceEtNumero(TypeGenreRessource::Classe, AClasse)};
  TCardinalDynArray parties = AParties->PartiesDeLaClasse(AClasse);
  std::sort(parties.begin(), parties.end());
  TCardinalDynArray groupes = AComposantes->GroupesDeLaComposante(TypeGenreRessource::Classe, AClasse);
  for (Cardinal partie : parties)
  {
    ressources.push_back(GenreRessourceEtNumero(TypeGenreRessource::PartieDivision, partie));
    const TCardinalDynArray desParties = AComposantes->GroupesDeLaComposante(TypeGenreRessource::PartieDivision,
                                                                             partie);
    groupes.insert(groupes.end(), desParties.begin(), desParties.end());
  }
  std::sort(groupes.begin(), groupes.end());
  groupes.erase(std::unique(groupes.begin(), groupes.end()), groupes.end());
  for (Cardinal groupe : groupes)
    ressources.push_back(GenreRessourceEtNumero(TypeGenreRessource::Groupe, groupe));
  return ressources;
}

TCardinalDynArray CoursDeLaClasseEtDeSesParties(Cardinal AClasse, const TypeDomaine& ADomaine,
                                                const TypeEnsembleStatut& AStatuts,
                                                TXiRelationCoursRessource* ARelations, TXiPartieDeClasse* AParties,
                                                TXiRelationGroupeComposante* AComposantes)
{
  TCardinalDynArray cours;
  for (const TypeGenreRessourceEtNumero& r : RessourcesDeLaClasse(AClasse, AParties, AComposantes))
  {
    const TCardinalDynArray desRessources = ARelations->CoursDeLaRessource(r.Genre, r.Numero, false, {}, ADomaine,
                                                                           AStatuts);
    cours.insert(cours.end(), desRessources.begin(), desRessources.end());
  }
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}
