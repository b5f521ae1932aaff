// A base holding the school tables of this library, with their protected
// rows made by their initial-article managers and their refused values
// declared, as the school base does.
#pragma once

#include "datamodel/timetable/Alternance.h"
#include "datamodel/timetable/ArticlesInitiauxTables.h"
#include "datamodel/timetable/Calendrier.h"
#include "datamodel/timetable/Cours.h"
#include "datamodel/timetable/Discipline.h"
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

  void AfterConstruction() override
  {
    inherited::AfterConstruction();
    auto declarer = [this](TXi* ATable, IGestionnaireArticlesInitiaux* AGestionnaire) {
      DeclarerGestionnaireArticlesInitiaux(ATable->ClassType(), Intf<IGestionnaireArticlesInitiaux>(AGestionnaire));
    };
    declarer(Sites, Creer<TGestionnaireArticlesInitiauxSite>(Sites));
    declarer(Alternances, Creer<TGestionnaireArticlesInitiauxAlternance>(Alternances, 52));
    declarer(Libelles, Creer<TGestionnaireArticlesInitiauxLibelleCours>(Libelles));
    declarer(Periodes, Creer<TGestionnaireArticlesInitiauxPeriodeCalendrier>(Periodes));
    declarer(Ponderations, Creer<TGestionnaireArticlesInitiauxPonderation>(Ponderations, TRatiosPonderations{{1, 2}}));
    declarer(Modalites, Creer<TGestionnaireArticlesInitiauxModalite>(Modalites));
    declarer(Matieres, Creer<TGestionnaireArticlesInitiauxMatiere>(Matieres));
    declarer(Salles, Creer<TGestionnaireArticlesInitiauxSalle>(Salles));
    declarer(Relations, Creer<TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier>(Relations));
    CreerArticlesInitiaux(nullptr, false);
    for (Integer i = 0; i < NombreTables(); ++i)
      DeclarerValeursInterditesTable(GetTableFromIndex(i));
  }

  TXiSite* Sites = nullptr;
  TXiAlternance* Alternances = nullptr;
  TXiCalendrier* Calendriers = nullptr;
  TXiLibelleCours* Libelles = nullptr;
  TXiPeriodeCalendrier* Periodes = nullptr;
  TXiPonderation* Ponderations = nullptr;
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

  void CreerTables() override
  {
    Sites = Ajouter<TXiSite>();
    Alternances = Ajouter<TXiAlternance>();
    Calendriers = Ajouter<TXiCalendrier>();
    Libelles = Ajouter<TXiLibelleCours>();
    Periodes = Ajouter<TXiPeriodeCalendrier>();
    Ponderations = Ajouter<TXiPonderation>();
    Disciplines = Ajouter<TXiDiscipline>();
    MetaMatieres = Ajouter<TXiMetaMatiere>();
    ModalitesGEP = Ajouter<TXiModaliteGEP>();
    Modalites = Ajouter<TXiModalite>(ModalitesGEP);
    Matieres = Ajouter<TXiMatiere>(nullptr, Disciplines, MetaMatieres);
    Salles = Ajouter<TXiSalle>(Sites);
    RelationsSalles = Ajouter<TXiRelationSalles>(Salles);
    Relations = Ajouter<TXiRelationAlternancePeriodeCalendrierCalendrier>(Alternances, Calendriers, Periodes);
    Cours = Ajouter<TXiCours>(Alternances, Calendriers, Libelles, Matieres, Modalites, Ponderations, Sites);
    Etiquettes = Ajouter<TXiEtiquetteCours>();
    EtiquettesDesCours = Ajouter<TXiRelationCoursEtiquette>(Cours, Etiquettes);
    RelationsCours = Ajouter<TXiRelationCours>(Cours);
    Memos = Ajouter<TXiMemoCours>(Cours);
    Trajets = Ajouter<TXiTrajetSite>(Sites);
  }
};
