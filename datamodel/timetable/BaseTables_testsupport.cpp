#include "datamodel/timetable/BaseTables_test.h"

void TBaseTablesEssai::AfterConstruction()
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

void TBaseTablesEssai::CreerTables()
{
  Sites = Ajouter<TXiSite>();
  Alternances = Ajouter<TXiAlternance>();
  Calendriers = Ajouter<TXiCalendrier>();
  Libelles = Ajouter<TXiLibelleCours>();
  Periodes = Ajouter<TXiPeriodeCalendrier>();
  Ponderations = Ajouter<TXiPonderation>();
  DisciplinesGEP = Ajouter<TXiDisciplineGEP>();
  Disciplines = Ajouter<TXiDiscipline>(DisciplinesGEP);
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
