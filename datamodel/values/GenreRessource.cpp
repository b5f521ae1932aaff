#include "datamodel/values/GenreRessource.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"

TCardinalDynArray& TypeRecNumerosRessourcesParGenre::Numeros(TypeGenreRessource AGenre)
{
  return const_cast<TCardinalDynArray&>(std::as_const(*this).Numeros(AGenre));
}

const TCardinalDynArray& TypeRecNumerosRessourcesParGenre::Numeros(TypeGenreRessource AGenre) const
{
  switch (AGenre)
  {
  case TypeGenreRessource::Professeur:
    return NumerosProfesseur;
  case TypeGenreRessource::Groupe:
    return NumerosGroupe;
  case TypeGenreRessource::Classe:
    return NumerosClasse;
  case TypeGenreRessource::PartieDivision:
    return NumerosPartieDivision;
  case TypeGenreRessource::Salle:
    return NumerosSalle;
  }
  throw ERangeError(Format(RS_PermutationRessourcesInvalide_D, {static_cast<Integer>(AGenre)}));
}

Integer TypeRecNumerosRessourcesParGenre::NombreNumeros() const
{
  std::size_t n = 0;
  for (TypeGenreRessource g : GenresRessource)
    n += Numeros(g).size();
  return static_cast<Integer>(n);
}

TypeRecNumerosRessourcesParGenre
TypeRecNumerosRessourcesParGenre::DepuisTableau(const TypeTableauNumerosRessourcesParGenre& ATableau)
{
  TypeRecNumerosRessourcesParGenre r;
  for (TypeGenreRessource g : GenresRessource)
    r.Numeros(g) = ATableau[static_cast<std::size_t>(g)];
  return r;
}

TypeTableauNumerosRessourcesParGenre TypeRecNumerosRessourcesParGenre::VersTableau() const
{
  TypeTableauNumerosRessourcesParGenre t;
  for (TypeGenreRessource g : GenresRessource)
    t[static_cast<std::size_t>(g)] = Numeros(g);
  return t;
}

TypeRecNumerosRessourcesParGenre
TypeRecNumerosRessourcesParGenre::DepuisListe(const TGenreRessourceEtNumeroDynArray& AListe)
{
  TypeRecNumerosRessourcesParGenre r;
  r.Permutation.reserve(AListe.size());
  for (const TypeGenreRessourceEtNumero& e : AListe)
  {
    TCardinalDynArray& liste = r.Numeros(e.Genre);
    r.Permutation.push_back({e.Genre, static_cast<Integer>(liste.size())});
    liste.push_back(e.Numero);
  }
  return r;
}

TGenreRessourceEtNumeroDynArray TypeRecNumerosRessourcesParGenre::VersListe() const
{
  TGenreRessourceEtNumeroDynArray resultat;
  const Integer total = NombreNumeros();
  resultat.reserve(static_cast<std::size_t>(total));
  if (Permutation.empty())
  {
    // No order to give back: kind by kind.
    for (TypeGenreRessource g : GenresRessource)
      for (Cardinal numero : Numeros(g))
        resultat.push_back({g, numero});
    return resultat;
  }
  if (static_cast<Integer>(Permutation.size()) != total)
    throw ERangeError(Format(RS_PermutationRessourcesInvalide_D, {static_cast<Integer>(Permutation.size())}));
  for (const TypeGenreRessourceEtIndice& p : Permutation)
  {
    const TCardinalDynArray& liste = Numeros(p.Genre);
    if (p.Indice < 0 || static_cast<std::size_t>(p.Indice) >= liste.size())
      throw ERangeError(Format(RS_PermutationRessourcesInvalide_D, {p.Indice}));
    resultat.push_back({p.Genre, liste[static_cast<std::size_t>(p.Indice)]});
  }
  return resultat;
}

void TDomaineParRessource::Ajouter(const TypeGenreRessourceEtNumeroPacked& ARessource, const TypeDomaine& ADomaine)
{
  auto it = FDomaines.find(ARessource);
  if (it != FDomaines.end())
    it->second = it->second + ADomaine;
  else if (!ADomaine.EstVide())
    FDomaines.emplace(ARessource, ADomaine);
}

void TDomaineParRessource::Enlever(const TypeGenreRessourceEtNumeroPacked& ARessource, const TypeDomaine& ADomaine)
{
  auto it = FDomaines.find(ARessource);
  if (it == FDomaines.end())
    return;
  it->second = it->second - ADomaine;
  if (it->second.EstVide())
    FDomaines.erase(it);
}

Boolean TDomaineParRessource::TryGetValue(TypeGenreRessource AGenre, Cardinal ANumero, TypeDomaine& ADomaine) const
{
  auto it = FDomaines.find(Cle(AGenre, ANumero));
  if (it == FDomaines.end())
  {
    ADomaine = TypeDomaine();
    return false;
  }
  ADomaine = it->second;
  return true;
}

TypeGenreArticleDispo GenreArticleDispoDeGenreRessource(TypeGenreRessource AGenre)
{
  switch (AGenre)
  {
  case TypeGenreRessource::Classe:
    return GA_Classe;
  case TypeGenreRessource::Salle:
    return GA_Salle;
  default:
    return GA_Professeur;
  }
}

TypeGenreConvocationConseil GenreConvocationDeGenreParticipant(Integer AGenreParticipant)
{
  switch (AGenreParticipant)
  {
  case 1:
    return GCC_Eleve;
  case 2:
    return GCC_Responsable;
  default:
    return GCC_AutrePersonnel;
  }
}

String LibelleGenreFamille(TypeGenreFamille AGenre)
{
  switch (AGenre)
  {
  case FAM_Classe:
    return RS_FamilleClasse;
  case FAM_Eleve:
    return RS_FamilleEleve;
  case FAM_Matiere:
    return RS_FamilleMatiere;
  case FAM_Professeur:
    return RS_FamilleProfesseur;
  case FAM_Groupe:
    return RS_FamilleGroupe;
  case FAM_Salle:
    return RS_FamilleSalle;
  case FAM_Cours:
    return RS_FamilleCours;
  default:
    return {};
  }
}

String LibelleGenreRencontre(TypeGenreRencontre AGenre)
{
  switch (AGenre)
  {
  case GR_Session:
    return RS_RencontreSessions;
  case GR_Professeur:
    return RS_RencontreProfesseurs;
  case GR_Responsable:
    return RS_RencontreResponsables;
  case GR_Rencontre:
    return RS_RencontreRencontres;
  default:
    return {};
  }
}
