// What a course binds: the five kinds of resource, the pair that names one
// resource by its kind and article number, the split of a mixed list of
// such pairs into one list of numbers per kind and back, the weeks kept per
// resource, and the small enumerations that go with resources (course
// statuses, kinds of availability article, of council convocation, of
// family and of meeting). All are values, copied as such.
#pragma once

#include "datamodel/values/DescriptionsEnumerations.h"
#include "foundation/containers/EnsembleEnum.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

#include <array>
#include <cstddef>
#include <map>
#include <vector>

XI_DECLARER_RS(RS_FamilleClasse, u"Classe");
XI_DECLARER_RS(RS_FamilleEleve, u"Elève");
XI_DECLARER_RS(RS_FamilleMatiere, u"Matière");
XI_DECLARER_RS(RS_FamilleProfesseur, u"Professeur");
XI_DECLARER_RS(RS_FamilleGroupe, u"Groupe");
XI_DECLARER_RS(RS_FamilleSalle, u"Salle");
XI_DECLARER_RS(RS_FamilleCours, u"Cours");
XI_DECLARER_RS(RS_RencontreSessions, u"Sessions rencontre");
XI_DECLARER_RS(RS_RencontreProfesseurs, u"Professeurs");
XI_DECLARER_RS(RS_RencontreResponsables, u"Élèves/Responsables");
XI_DECLARER_RS(RS_RencontreRencontres, u"Rencontres");
XI_DECLARER_RS(RS_PermutationRessourcesInvalide_D,
               u"Liste de ressources incohérente : la permutation ne correspond pas aux listes par genre (%0:d)");

// --- Kinds of resource ---

// The order of the values is that of every stored kind.
enum class TypeGenreRessource : Byte
{
  Professeur,
  Groupe,
  Classe,
  PartieDivision,
  Salle
};
XI_DECRIRE_ENUMERATION(TypeGenreRessource, u"Professeur", u"Groupe", u"Classe", u"PartieDivision", u"Salle")

inline constexpr std::size_t NombreGenresRessource = 5;
inline constexpr std::array<TypeGenreRessource, NombreGenresRessource> GenresRessource{
  TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
  TypeGenreRessource::PartieDivision, TypeGenreRessource::Salle};

using TypeGenresRessource = TEnsembleEnum<TypeGenreRessource, NombreGenresRessource>;

// A resource: its kind and its article number in the table of that kind (0
// for none).
struct TypeGenreRessourceEtNumero
{
  TypeGenreRessource Genre{};
  Cardinal Numero = 0;

  void Init(TypeGenreRessource AGenre, Cardinal ANumero)
  {
    Genre = AGenre;
    Numero = ANumero;
  }

  friend bool operator==(const TypeGenreRessourceEtNumero&, const TypeGenreRessourceEtNumero&) = default;
  // The kind first, then the number.
  friend bool operator<(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B)
  {
    return A.Genre != B.Genre ? A.Genre < B.Genre : A.Numero < B.Numero;
  }
};

inline TypeGenreRessourceEtNumero GenreRessourceEtNumero(TypeGenreRessource AGenre, Cardinal ANumero)
{
  return {AGenre, ANumero};
}

// The same pair in five bytes, without alignment: a dictionary key.
#pragma pack(push, 1)
struct TypeGenreRessourceEtNumeroPacked
{
  TypeGenreRessource Genre{};
  Cardinal Numero = 0;

  friend bool operator==(const TypeGenreRessourceEtNumeroPacked& A, const TypeGenreRessourceEtNumeroPacked& B)
  {
    return A.Genre == B.Genre && Cardinal(A.Numero) == Cardinal(B.Numero);
  }
  friend bool operator<(const TypeGenreRessourceEtNumeroPacked& A, const TypeGenreRessourceEtNumeroPacked& B)
  {
    const Cardinal a = A.Numero;
    const Cardinal b = B.Numero;
    return A.Genre != B.Genre ? A.Genre < B.Genre : a < b;
  }
};
#pragma pack(pop)
static_assert(sizeof(TypeGenreRessourceEtNumeroPacked) == 5);

using TGenreRessourceEtNumeroDynArray = std::vector<TypeGenreRessourceEtNumero>;

// A position in the per-kind list of a kind.
struct TypeGenreRessourceEtIndice
{
  TypeGenreRessource Genre{};
  Integer Indice = 0;

  friend bool operator==(const TypeGenreRessourceEtIndice&, const TypeGenreRessourceEtIndice&) = default;
};
using TGenreRessourceEtIndiceDynArray = std::vector<TypeGenreRessourceEtIndice>;

// One list of numbers per kind, indexed by the kind.
using TypeTableauNumerosRessourcesParGenre = std::array<TCardinalDynArray, NombreGenresRessource>;

// The five lists as named fields, and, when the record came from a mixed
// list, where each element of that list went.
struct TypeRecNumerosRessourcesParGenre
{
  TCardinalDynArray NumerosProfesseur;
  TCardinalDynArray NumerosGroupe;
  TCardinalDynArray NumerosClasse;
  TCardinalDynArray NumerosPartieDivision;
  TCardinalDynArray NumerosSalle;
  TGenreRessourceEtIndiceDynArray Permutation;

  TCardinalDynArray& Numeros(TypeGenreRessource AGenre);
  const TCardinalDynArray& Numeros(TypeGenreRessource AGenre) const;
  Integer NombreNumeros() const;

  // The five lists; no permutation.
  static TypeRecNumerosRessourcesParGenre DepuisTableau(const TypeTableauNumerosRessourcesParGenre& ATableau);
  TypeTableauNumerosRessourcesParGenre VersTableau() const;
  // Split by kind, order kept in the permutation.
  static TypeRecNumerosRessourcesParGenre DepuisListe(const TGenreRessourceEtNumeroDynArray& AListe);
  // The mixed list again, in its first order. Without a permutation (a
  // record made from the per-kind lists) the kinds come in kind order, each
  // list in its order. A permutation that does not match the lists (a wrong
  // length, or an entry past its kind's list) raises ERangeError instead of
  // reading outside them.
  TGenreRessourceEtNumeroDynArray VersListe() const;
};

// --- Weeks per resource ---

// For each resource, the weeks concerned; an entry never holds an empty set.
class TDomaineParRessource
{
public:
  // The union with the resource's weeks, within weeks 1 to 52; a new entry
  // takes the weeks as given.
  void Ajouter(const TypeGenreRessourceEtNumeroPacked& ARessource, const TypeDomaine& ADomaine);
  void Ajouter(TypeGenreRessource AGenre, Cardinal ANumero, const TypeDomaine& ADomaine)
  {
    Ajouter(Cle(AGenre, ANumero), ADomaine);
  }
  // Removes the weeks (within 1 to 52); the entry goes when none is left.
  void Enlever(const TypeGenreRessourceEtNumeroPacked& ARessource, const TypeDomaine& ADomaine);
  void Enlever(TypeGenreRessource AGenre, Cardinal ANumero, const TypeDomaine& ADomaine)
  {
    Enlever(Cle(AGenre, ANumero), ADomaine);
  }

  Boolean TryGetValue(TypeGenreRessource AGenre, Cardinal ANumero, TypeDomaine& ADomaine) const;
  Integer Count() const { return static_cast<Integer>(FDomaines.size()); }
  void Clear() { FDomaines.clear(); }
  const std::map<TypeGenreRessourceEtNumeroPacked, TypeDomaine>& Domaines() const { return FDomaines; }

private:
  static TypeGenreRessourceEtNumeroPacked Cle(TypeGenreRessource AGenre, Cardinal ANumero)
  {
    TypeGenreRessourceEtNumeroPacked c;
    c.Genre = AGenre;
    c.Numero = ANumero;
    return c;
  }

  std::map<TypeGenreRessourceEtNumeroPacked, TypeDomaine> FDomaines;
};

// --- Course statuses ---

enum class TypeStatutCours : Byte
{
  EnseignementNormal,
  ConseilDeClasse,
  EnseignementRemplacement,
  EnseignementAnnule,
  EnseignementPermanence
};
XI_DECRIRE_ENUMERATION(TypeStatutCours, u"EnseignementNormal", u"ConseilDeClasse", u"EnseignementRemplacement",
                       u"EnseignementAnnule", u"EnseignementPermanence")
using TypeEnsembleStatut = TEnsembleEnum<TypeStatutCours, 5>;

// --- Small enumerations ---

// The kinds of article whose availability is computed.
enum TypeGenreArticleDispo : Byte
{
  GA_Professeur,
  GA_Classe,
  GA_Salle,
  GA_Cours
};
XI_DECRIRE_ENUMERATION(TypeGenreArticleDispo, u"GA_Professeur", u"GA_Classe", u"GA_Salle", u"GA_Cours")

// Who is convened to a class council.
enum TypeGenreConvocationConseil : Byte
{
  GCC_President,
  GCC_Eleve,
  GCC_Responsable,
  GCC_AutrePersonnel
};
XI_DECRIRE_ENUMERATION(TypeGenreConvocationConseil, u"GCC_President", u"GCC_Eleve", u"GCC_Responsable",
                       u"GCC_AutrePersonnel")
using TypeGenresConvocationConseil = TEnsembleEnum<TypeGenreConvocationConseil, 4>;

// What a family (a grouping of the user's) applies to.
enum TypeGenreFamille : Byte
{
  FAM_Aucun,
  FAM_Classe,
  FAM_Eleve,
  FAM_Matiere,
  FAM_Professeur,
  FAM_Groupe,
  FAM_Salle,
  FAM_Cours
};
XI_DECRIRE_ENUMERATION(TypeGenreFamille, u"FAM_Aucun", u"FAM_Classe", u"FAM_Eleve", u"FAM_Matiere", u"FAM_Professeur",
                       u"FAM_Groupe", u"FAM_Salle", u"FAM_Cours")
using TypeGenresFamille = TEnsembleEnum<TypeGenreFamille, 8>;

// The objects of the parent-teacher meetings.
enum TypeGenreRencontre : Byte
{
  GR_Aucun,
  GR_Session,
  GR_Professeur,
  GR_Responsable,
  GR_Rencontre
};
XI_DECRIRE_ENUMERATION(TypeGenreRencontre, u"GR_Aucun", u"GR_Session", u"GR_Professeur", u"GR_Responsable",
                       u"GR_Rencontre")

// Classes and rooms have their own availability; every other kind is
// computed as a teacher's.
TypeGenreArticleDispo GenreArticleDispoDeGenreRessource(TypeGenreRessource AGenre);
// 1 a student, 2 a guardian, anything else another staff member.
TypeGenreConvocationConseil GenreConvocationDeGenreParticipant(Integer AGenreParticipant);
// Empty for FAM_Aucun and values out of range.
String LibelleGenreFamille(TypeGenreFamille AGenre);
// Empty for GR_Aucun and values out of range.
String LibelleGenreRencontre(TypeGenreRencontre AGenre);
