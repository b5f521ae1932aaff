// A base holding the school tables of this library, with their protected
// rows made by their initial-article managers and their refused values
// declared, as the school base does.
#pragma once

#include "datamodel/timetable/Alternance.h"
#include "datamodel/timetable/ArticlesInitiauxTables.h"
#include "datamodel/timetable/Calendrier.h"
#include "datamodel/timetable/Cours.h"
#include "datamodel/timetable/Discipline.h"
#include "datamodel/timetable/DisciplineGEP.h"
#include "datamodel/timetable/EtiquetteCours.h"
#include "datamodel/timetable/LibelleCours.h"
#include "datamodel/timetable/Matiere.h"
#include "datamodel/timetable/MemoCours.h"
#include "datamodel/timetable/MetaMatiere.h"
#include "datamodel/timetable/Modalite.h"
#include "datamodel/timetable/ModaliteGEP.h"
#include "datamodel/timetable/PeriodeCalendrier.h"
#include "datamodel/timetable/Ponderation.h"
#include "datamodel/timetable/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "datamodel/timetable/RelationCours.h"
#include "datamodel/timetable/RelationSalles.h"
#include "datamodel/timetable/Salle.h"
#include "datamodel/timetable/Site.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/timetable/TrajetSite.h"
#include "engine/base/BaseXi.h"

class TBaseTablesEssai : public TBaseXi
{
  XI_DECLARER_CLASSE(TBaseTablesEssai, TBaseXi)

  TBaseTablesEssai() : TBaseXi(0) {}

  void AfterConstruction() override;

  TXiSite* Sites = nullptr;
  TXiAlternance* Alternances = nullptr;
  TXiCalendrier* Calendriers = nullptr;
  TXiLibelleCours* Libelles = nullptr;
  TXiPeriodeCalendrier* Periodes = nullptr;
  TXiPonderation* Ponderations = nullptr;
  TXiDisciplineGEP* DisciplinesGEP = nullptr;
  TXiDiscipline* Disciplines = nullptr;
  TXiMetaMatiere* MetaMatieres = nullptr;
  TXiModaliteGEP* ModalitesGEP = nullptr;
  TXiModalite* Modalites = nullptr;
  TXiMatiere* Matieres = nullptr;
  TXiSalle* Salles = nullptr;
  TXiRelationSalles* RelationsSalles = nullptr;
  TXiRelationAlternancePeriodeCalendrierCalendrier* Relations = nullptr;
  TXiCours* Cours = nullptr;
  TXiEtiquetteCours* Etiquettes = nullptr;
  TXiRelationCoursEtiquette* EtiquettesDesCours = nullptr;
  TXiRelationCours* RelationsCours = nullptr;
  TXiMemoCours* Memos = nullptr;
  TXiTrajetSite* Trajets = nullptr;

protected:
  template <class T, class... Args>
  T* Ajouter(Args&&... AArgs)
  {
    T* table = ::Creer<T>(std::forward<Args>(AArgs)...);
    AjouterTable(table);
    return table;
  }

  void CreerTables() override;
};
