// The resources of the courses: one row binds one course to one teacher,
// group, class, part of class or room on a set of weeks. A resource may be
// bound to a course several times (other weeks, other group names); a
// teacher's row may carry its own subject and weighting.
#pragma once

#include "datamodel/resources/Classe.h"
#include "datamodel/resources/Groupe.h"
#include "datamodel/resources/PartieDeClasse.h"
#include "datamodel/resources/Professeur.h"
#include "datamodel/timetable/Alternance.h"
#include "datamodel/timetable/Cours.h"
#include "datamodel/timetable/Matiere.h"
#include "datamodel/timetable/Ponderation.h"
#include "datamodel/timetable/Salle.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/timetable/TypesCours.h"
#include "datamodel/values/CollectionsRessources.h"
#include "datamodel/values/GenreRessource.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/containers/EnsembleEnum.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"
#include "foundation/time/NumerosEtDomaines.h"

struct TypeRelationCoursRessource
{
  Cardinal Ident = 0;
  Cardinal NumeroCours = 0;
  Cardinal NumeroRessource = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  String NomGroupe;
  TypeDomaine DomaineRelation;
  Cardinal NumeroAlternance = 0;
  // 0: the course's.
  Cardinal NumeroPonderation = 0;
  // The blank subject: the course's.
  Cardinal NumeroMatiere = 0;
  Boolean RessourceObligatoire = true;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationCoursRessource*);

// The compared fields of DifferencesRelations, in member order.
enum class TypeChampRelationCoursRessource : Byte
{
  NumeroCours,
  NumeroRessource,
  GenreRessource,
  NomGroupe,
  DomaineRelation,
  NumeroAlternance,
  NumeroPonderation,
  NumeroMatiere,
  RessourceObligatoire
};
using TypeChampsRelationCoursRessource = TEnsembleEnum<TypeChampRelationCoursRessource, 9>;

using TypeEnsembleParente = TEnsembleEnum<TypeParenteCours, 3>;

class TXiRelationCoursRessource : public TXiFen<TypeRelationCoursRessource>
{
  XI_DECLARER_CLASSE(TXiRelationCoursRessource, TXiFen<TypeRelationCoursRessource>)

  // The base registers the teachers, groups, classes, parts and rooms as
  // the tables of their resource kinds.
  TXiRelationCoursRessource(TXiAlternance* AAlternances, TXiClasse* AClasses, TXiCours* ACours, TXiGroupe* AGroupes,
                            TXiMatiere* AMatieres, TXiPartieDeClasse* AParties, TXiPonderation* APonderations,
                            TXiProfesseur* AProfesseurs, TXiSalle* ASalles);

  // All weeks, the empty alternance, the blank subject.
  void DefautContenu(TypeRelationCoursRessource& AContenu) override;

  // --- By course ---

  TCardinalDynArray RelationsDuCours(Cardinal ACours);
  TCardinalDynArray RelationsDuCoursDeGenre(Cardinal ACours, TypeGenreRessource AGenre);
  TCardinalDynArray RelationsDuCoursEtRessource(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource);
  // 0 when none.
  Cardinal RelationDeCoursEtRessource(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource);
  TCardinalDynArray RelationsDuCoursSurDomaine(Cardinal ACours, const TypeDomaine& ADomaine);
  TCardinalDynArray RelationsDuCoursDeGenreSurDomaine(Cardinal ACours, TypeGenreRessource AGenre,
                                                      const TypeDomaine& ADomaine);
  TCardinalDynArray RelationsDuCoursEtRessourceSurDomaine(Cardinal ACours, TypeGenreRessource AGenre,
                                                          Cardinal ARessource, const TypeDomaine& ADomaine);
  void RelationsDuCoursParGenreSurDomaine(Cardinal ACours, const TypeDomaine& ADomaine,
                                          TypeTableauNumerosRessourcesParGenre& ARelations);
  // A resource bound twice is listed twice.
  void RessourcesDuCoursParGenreSurDomaine(Cardinal ACours, const TypeDomaine& ADomaine,
                                           TypeTableauNumerosRessourcesParGenre& ARessources);
  void RessourcesDuCoursSurDomaine(Cardinal ACours, const TypeDomaine& ADomaine, TypeEnsemblesRessources& ARessources);
  // Increasing.
  TCardinalDynArray RessourcesDuCoursDeGenreSurDomaine(Cardinal ACours, TypeGenreRessource AGenre,
                                                       const TypeDomaine& ADomaine);
  Integer NombreRessourcesDuCoursDeGenreSurDomaine(Cardinal ACours, TypeGenreRessource AGenre,
                                                   const TypeDomaine& ADomaine);
  // Increasing, whatever the weeks.
  TCardinalDynArray RessourcesDuCoursDeGenre(Cardinal ACours, TypeGenreRessource AGenre);
  TCardinalDynArray ProfesseursDuCours(Cardinal ACours)
  {
    return RessourcesDuCoursDeGenre(ACours, TypeGenreRessource::Professeur);
  }
  Integer NombreProfesseursDuCours(Cardinal ACours) { return static_cast<Integer>(ProfesseursDuCours(ACours).size()); }
  // The lowest class number; 0 when none.
  Cardinal PremiereClasseDuCours(Cardinal ACours);
  // The relations meeting the weeks (every one with ATousDomaines), and
  // with AAvecDomaineVide those whose weeks are empty too.
  void RessourcesDuCours(Cardinal ACours, const TypeDomaine& ADomaine, TypeEnsemblesRessources& ARessources,
                         Boolean AAvecDomaineVide, Boolean ATousDomaines);
  void RessourcesDuCoursEnListe(Cardinal ACours, Boolean ATousDomaines, TypeListeGenreRessourceEtNumero& ARessources,
                                const TypeDomaine& ADomaine, Boolean AAvecDoublons, Boolean AAvecDomaineVide);
  // The weeks of ADomaine on which the resource takes part in the course.
  void DomaineDeRessourceDansCours(TypeGenreRessource AGenre, Cardinal ARessource, TypeDomaine& AResultat,
                                   const TypeDomaine& ADomaine, Cardinal ACours);

  // --- By resource ---

  TCardinalDynArray RelationsDeLaRessource(TypeGenreRessource AGenre, Cardinal ARessource);
  TCardinalDynArray RelationsDeLaRessourceSurDomaine(TypeGenreRessource AGenre, Cardinal ARessource,
                                                     const TypeDomaine& ADomaine);
  TCardinalDynArray RelationsDeLaRessourceDeStatuts(TypeGenreRessource AGenre, Cardinal ARessource,
                                                    Boolean ATousDomaines, const TypeDomaine& ADomaine,
                                                    const TypeEnsembleStatut& AStatuts);
  // Increasing; a course that no longer exists is dropped.
  TCardinalDynArray CoursDeLaRessource(TypeGenreRessource AGenre, Cardinal ARessource, Boolean ATousDomaines,
                                       const TypeEnsembleParente& AParentesExclues, const TypeDomaine& ADomaine,
                                       const TypeEnsembleStatut& AStatuts);
  void CoursEtDomainesDeLaRessource(TypeGenreRessource AGenre, Cardinal ARessource,
                                    TypeListeNumerosEtDomaines& AResultat, const TypeDomaine& ADomaine,
                                    const TypeEnsembleStatut& AStatuts);
  // Increasing: the courses other than fathers that occupy the span on its
  // weeks.
  void CoursDeLaRessourceSurPlace(TypeGenreRessource AGenre, Cardinal ARessource, TCardinalDynArray& AResultat,
                                  const TypePlaceEtDuree& APlaceEtDuree, const TypeEnsembleStatut& AStatuts);

  // --- By reference ---

  TCardinalDynArray RelationsDeLAlternance(Cardinal AAlternance);
  TCardinalDynArray RelationsDeLaMatiere(Cardinal AMatiere);
  TCardinalDynArray RelationsDeLaPonderation(Cardinal APonderation);

  // --- One relation ---

  // A teacher's own subject, else the course's.
  Cardinal MatiereDeRelation(Cardinal ARelation) const;
  // A teacher's own weighting, else the course's.
  Cardinal PonderationDeRelation(Cardinal ARelation) const;
  // Increasing.
  TCardinalDynArray MatieresDuProfesseur(Cardinal AProfesseur, Boolean ATousDomaines, const TypeDomaine& ADomaine,
                                         const TypeEnsembleStatut& AStatuts);
  void MatieresDuProfesseurDansClasse(Cardinal AProfesseur, Cardinal AClasse, TCardinalDynArray& AResultat,
                                      Boolean ATousDomaines, const TypeDomaine& ADomaine,
                                      const TypeEnsembleStatut& AStatuts);
  // Empty unless exactly one teacher relation meets the weeks.
  void NomGroupeDuProfesseurUnique(Cardinal ACours, const TypeDomaine& ADomaine, String& ANom);
  Boolean RelationsDeMemeNomGroupe(Cardinal ACours, TypeEnsembleCardinal& ARelations);
  // The relation of the same resource at the same rank in the other course;
  // 0 when there is none.
  Cardinal RelationCorrespondante(Cardinal ARelation, Cardinal AAutreCours);
  // False, Groupe and 0 when the relation does not exist.
  Boolean RessourceDeRelation(Cardinal ARelation, TypeGenreRessource& AGenre, Cardinal& ARessource) const;

  static TypeChampsRelationCoursRessource DifferencesRelations(const TypeRelationCoursRessource& A,
                                                               const TypeRelationCoursRessource& B);
  // The relation's weeks and ADomaine share a week of the year.
  static Boolean Rencontre(const TypeDomaine& ADomaineRelation, const TypeDomaine& ADomaine)
  {
    return !(ADomaineRelation * ADomaine).EstVide();
  }

  // In declaration order.
  TIndexComparaison<TypeRelationCoursRessource>* IndexRessourceCours;
  TIndexComparaison<TypeRelationCoursRessource>* IndexCoursRessource;
  TIndexComparaison<TypeRelationCoursRessource>* IndexGenreMatiere;
  TIndexComparaison<TypeRelationCoursRessource>* IndexNomGroupe;
  TIndexComparaison<TypeRelationCoursRessource>* IndexAlternance;
  TIndexComparaison<TypeRelationCoursRessource>* IndexMatiere;
  TIndexComparaison<TypeRelationCoursRessource>* IndexPonderation;

protected:
  TXiAlternance* FAlternances;
  TXiCours* FCours;
  TXiMatiere* FMatieres;

private:
  TCardinalDynArray ParCours(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource, Integer ALevel);
  const TypeRelationCoursRessource& Relation(Cardinal ARelation) const
  {
    return AccederArticleExistant(ARelation)->Contenu;
  }
};
