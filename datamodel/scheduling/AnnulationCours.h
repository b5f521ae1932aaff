// The weeks on which a course is not held, and why: an absence of one of its
// resources, a manual decision, a substitute, a council ... One row per
// course and cause.
#pragma once

#include "datamodel/scheduling/AbsenceRessource.h"
#include "datamodel/timetable/Cours.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "datamodel/values/GenreRessource.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/containers/EnsembleEnum.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

enum TypeCauseAnnulationCours : Byte
{
  cacAbsence,
  cacManuelle,
  cacPourFairePlace,
  cacTemporaire,
  cacSubstitut,
  cacSessionConseil,
  cacConseilDeClasse,
  cacJourFerie,
  cacDalmire,
  cacDalmireSuperposition
};
XI_DECRIRE_ENUMERATION(TypeCauseAnnulationCours, u"cacAbsence", u"cacManuelle", u"cacPourFairePlace", u"cacTemporaire",
                       u"cacSubstitut", u"cacSessionConseil", u"cacConseilDeClasse", u"cacJourFerie", u"cacDalmire",
                       u"cacDalmireSuperposition")
using TypeCausesAnnulationCours = TEnsembleEnum<TypeCauseAnnulationCours, 10>;

struct TypeAnnulationCours
{
  Cardinal Ident = 0;
  Cardinal NumeroCours = 0;
  TypeCauseAnnulationCours GenreCauseAnnulation = cacAbsence;
  // In the table the base registers for the kind; 0 for none.
  Cardinal NumeroCauseAnnulation = 0;
  TypeDomaine DomaineAnnulation;
};

const TDescriptionRecord& DecrireRecord(const TypeAnnulationCours*);

class TXiAnnulationCours : public TXiFen<TypeAnnulationCours>
{
  XI_DECLARER_CLASSE(TXiAnnulationCours, TXiFen<TypeAnnulationCours>)

  TXiAnnulationCours(TXiAbsenceRessource* AAbsences, TXiCours* ACours);

  // 0 when none.
  Cardinal AnnulationDe(Cardinal ACours, TypeCauseAnnulationCours AGenre, Cardinal ACause);
  TCardinalDynArray AnnulationsDuCours(Cardinal ACours);
  TCardinalDynArray AnnulationsDuCoursSurDomaine(Cardinal ACours, const TypeDomaine& ADomaine);
  Boolean CoursAnnuleParAbsenceSurDomaine(Cardinal ACours, const TypeDomaine& ADomaine, Cardinal AAbsence);
  // Empty when absent.
  void DomaineDeLAnnulation(Cardinal AAnnulation, TypeDomaine& ADomaine) const;
  void DomaineAnnulationDe(Cardinal ACours, TypeCauseAnnulationCours AGenre, Cardinal ACause, TypeDomaine& ADomaine);
  void DomaineAnnuleParAbsences(Cardinal ACours, TypeDomaine& ADomaine);
  void DomaineAnnuleDuCoursParCauses(Cardinal ACours, const TypeCausesAnnulationCours& ACauses, TypeDomaine& ADomaine);
  // Weeks above 55 are never cancelled.
  Boolean CoursAnnuleParAbsenceEnSemaine(Cardinal ACours, Cardinal ASemaine);
  // The cancellation must exist.
  Boolean EstAnnulationParAbsence(Cardinal AAnnulation) const;
  // In number order.
  TCardinalDynArray AnnulationsDeLAbsence(Cardinal AAbsence);
  TCardinalDynArray CoursAnnulesParLAbsence(Cardinal AAbsence);
  TCardinalDynArray CoursAnnulesParMotif(Cardinal AMotif);
  // The absences of the given kinds cancelling the course on the weeks, and
  // the weeks they cancel among those.
  void AbsencesAnnulantLeCours(Cardinal ACours, const TypeDomaine& ADomaine, TCardinalDynArray& AAbsences,
                               TypeDomaine& ADomaineAnnule, const TypeGenresRessource& AGenres);
  // Kept to one resource when ARessource is not 0.
  void AbsencesDeRessourceAnnulantLeCours(Cardinal ACours, const TypeDomaine& ADomaine, TCardinalDynArray& AAbsences,
                                          Cardinal ARessource, TypeGenreRessource AGenre);
  Boolean CoursAnnuleParAbsenceDeGenre(Cardinal ACours, const TypeDomaine& ADomaine, TypeGenreRessource AGenre);
  // A course or resource of 0 does not filter.
  TCardinalDynArray AnnulationsParAbsencesSurDomaine(const TypeDomaine& ADomaine, TypeGenreRessource AGenre,
                                                     Cardinal ACours, Cardinal ARessource);
  TCardinalDynArray AnnulationsSurDomaine(const TypeDomaine& ADomaine);

  TIndexComparaison<TypeAnnulationCours>* IndexCoursCause;
  TIndexComparaison<TypeAnnulationCours>* IndexCause;

protected:
  TXiAbsenceRessource* FAbsences;
  TXiCours* FCours;

private:
  TCardinalDynArray ParCours(Cardinal ACours, TypeCauseAnnulationCours AGenre, Cardinal ACause, Integer ALevel);
  // Every row in number order.
  TCardinalDynArray Toutes();
};
