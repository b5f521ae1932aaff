// The services that create and change courses (their resources on sets of
// weeks, their week choice, site and children) and the constraints between
// subjects of a class. Declared once; a base reaches the implementation by
// GUID (TBaseXi::GetService), whatever side runs it.
#pragma once

#include "datamodel/resources/IncompatibiliteMatiereClasse.h"
#include "datamodel/timetable/TypesCours.h"
#include "datamodel/values/FrequencePlace.h"
#include "datamodel/values/GenreRessource.h"
#include "invocation/services/DeclarationService.h"

// The refusal codes of the course operations (0 to 39). A deletion reports
// its success with CODE_REFUS_OK alone; the other operations give an empty
// set on success.
inline constexpr int NombreCodesRefus = 40;
using TypeRefus = TEnsembleBits<UInt64, NombreCodesRefus>;
using TypeRefusMultiple = TypeRefus;
inline constexpr int CODE_REFUS_OK = 0;
inline constexpr int CODE_REFUS_COURS_VERROUILLE = 1;
inline constexpr int CODE_REFUS_RESSOURCE_DEJA_DANS_COURS = 2;

// How a resource joins a course.
enum TypeOptionModifRessource : Byte
{
  // A child course's resource is not added to its father as well.
  cSansAjouterAuPere,
  cAutoriserSuppressionSubstituts
};
using TypeOptionsModifRessource = TEnsembleEnum<TypeOptionModifRessource, 2>;

enum TypeOptionSuppressionCours : Byte
{
  cAutoriserSuppressionVerrouilles,
  cSupprimerFils
};
using TypeOptionsSuppressionCours = TEnsembleEnum<TypeOptionSuppressionCours, 2>;

// The weeks (TypeDomaine) travel as their set of positions, into which
// TypeDomaine converts both ways.
#define XI_METHODES_IServiceCours(M)                                                                                   \
  M(Cardinal, Creer, (Valeur, TypeGenrePeriode, AGenrePeriode), (Const, TypeDomaineHebdomadaire, ADomaine),            \
    (Valeur, Cardinal, ADuree), (Valeur, Cardinal, AMatiere), (Valeur, TypeGenreRessource, AGenreRessource),           \
    (Valeur, TTableauOuvert<Cardinal>, ANumerosRessources), (Valeur, Cardinal, ACalendrier),                           \
    (Valeur, Cardinal, AIdentifiantCours))                                                                             \
  M(Cardinal, CreerFils, (Valeur, Cardinal, ACoursPere), (Valeur, TypeGenrePeriode, AGenrePeriode),                    \
    (Valeur, Integer, APlace), (Valeur, Cardinal, ADuree), (Valeur, Cardinal, AMatiere),                               \
    (Valeur, Cardinal, AAlternance), (Valeur, Cardinal, APonderation))                                                 \
  M(TypeRefusMultiple, AjouterRessource, (Valeur, Cardinal, ACours), (Valeur, TypeGenreRessource, AGenreRessource),    \
    (Valeur, Cardinal, ARessourceRemplacee), (Valeur, Cardinal, ARessourceAjoutee),                                    \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, TypeOptionsModifRessource, AOptions))                         \
  M(void, PreciserMatiere, (Valeur, Cardinal, ACours), (Valeur, Cardinal, AProfesseur), (Valeur, Cardinal, AMatiere))  \
  M(void, ModifierSite, (Valeur, TTableauOuvert<Cardinal>, ACours), (Valeur, Cardinal, ASite),                         \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Out, TypeRefus, ARefus))                                              \
  M(void, ModifierChoixSemaine, (Valeur, Cardinal, ACours), (Valeur, TypeChoixSemaine, AChoix),                        \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Out, TypeRefus, ARefus))                                              \
  M(void, ModifierAvecInterClasse, (Valeur, TTableauOuvert<Cardinal>, ACours), (Valeur, Boolean, AValeur),             \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Out, TypeRefus, ARefus))                                              \
  M(void, ModifierCoursFilsVolatiles, (Valeur, Cardinal, ACours), (Valeur, Boolean, AAncres),                          \
    (Out, TypeRefusMultiple, ARefus))                                                                                  \
  M(void, SupprimerCours, (Valeur, Cardinal, ACours), (Valeur, TypeOptionsSuppressionCours, AOptions),                 \
    (Out, TypeRefus, ARefus))
XI_DECLARER_INTERFACE_SERVICE(IServiceCours, "{5E0B7D14-93C6-4A28-B1F7-2D84C6E03A59}", XI_METHODES_IServiceCours)

#define XI_METHODES_IServiceContrainteMatiereClasse(M)                                                                 \
  M(void, Creer, (Valeur, Cardinal, ANumeroClasse), (Valeur, Cardinal, ANumeroMatiere1),                               \
    (Valeur, Cardinal, ANumeroMatiere2), (Valeur, TypeIncompatibiliteMatiereClasse, AIncompatibilite),                 \
    (Valeur, Cardinal, AMaxHeures), (Valeur, TypeGenreSuccessionImposee, AGenreSuccessionImposee),                     \
    (Valeur, Boolean, ASupprimerIncoherence), (Valeur, Boolean, AUniquementSiPossible), (Out, Cardinal, ANumeroCree))  \
  M(void, Initialiser, (Valeur, Cardinal, ANumeroMatiere1), (Valeur, Cardinal, ANumeroMatiere2),                       \
    (Valeur, TypeIncompatibiliteMatiereClasse, AIncompatibilite))                                                      \
  M(void, ModifierMaxHeures, (Valeur, Cardinal, ANumeroContrainteMatiereClasse), (Valeur, Cardinal, AMaxHeures))       \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroContrainteMatiereClasse), (Valeur, Boolean, ASupprimerSymetrique))
XI_DECLARER_INTERFACE_SERVICE(IServiceContrainteMatiereClasse, "{B7A2F058-6C1E-4D93-8E40-F15A29C7D38B}",
                              XI_METHODES_IServiceContrainteMatiereClasse)
