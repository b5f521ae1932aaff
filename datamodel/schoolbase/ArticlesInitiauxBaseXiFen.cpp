#include "datamodel/schoolbase/ArticlesInitiauxBaseXiFen.h"

#include "datamodel/resources/ArticlesInitiauxClasses.h"
#include "datamodel/resources/ArticlesInitiauxProfesseurs.h"
#include "datamodel/schoolbase/BaseXiFen.h"
#include "datamodel/timetable/ArticlesInitiauxTables.h"

void DeclarerArticlesInitiauxBaseXiFen(TBaseXiFen& ABase)
{
  TBaseXiFen& b = ABase;
  auto declarer = [&b](TXi* ATable, IGestionnaireArticlesInitiaux* AGestionnaire) {
    b.DeclarerGestionnaireArticlesInitiaux(ATable->ClassType(), Intf<IGestionnaireArticlesInitiaux>(AGestionnaire));
  };
  declarer(b.Site, Creer<TGestionnaireArticlesInitiauxSite>(b.Site));
  declarer(b.Alternance, Creer<TGestionnaireArticlesInitiauxAlternance>(b.Alternance, 52));
  declarer(b.Ponderation, Creer<TGestionnaireArticlesInitiauxPonderation>(b.Ponderation, TRatiosPonderations{}));
  declarer(b.Modalite, Creer<TGestionnaireArticlesInitiauxModalite>(b.Modalite));
  declarer(b.Matiere, Creer<TGestionnaireArticlesInitiauxMatiere>(b.Matiere));
  declarer(b.Salle, Creer<TGestionnaireArticlesInitiauxSalle>(b.Salle));
  declarer(b.Statut, Creer<TGestionnaireArticlesInitiauxStatut>(b.Statut));
  declarer(b.ModaliteAffectation, Creer<TGestionnaireArticlesInitiauxModaliteAffectation>(b.ModaliteAffectation));
  declarer(b.ModaliteService, Creer<TGestionnaireArticlesInitiauxModaliteService>(b.ModaliteService));
  declarer(b.NatureSupport, Creer<TGestionnaireArticlesInitiauxNatureSupport>(b.NatureSupport));
  declarer(b.AutorisationProfesseur,
           Creer<TGestionnaireArticlesInitiauxAutorisationProfesseur>(b.AutorisationProfesseur));
  declarer(b.MaquetteReleve, Creer<TGestionnaireArticlesInitiauxMaquetteReleve>(b.MaquetteReleve));
  declarer(b.Contrat, Creer<TGestionnaireArticlesInitiauxContrat>(b.Contrat));
  declarer(b.EtablissementBase, Creer<TGestionnaireArticlesInitiauxEtablissementBase>(b.EtablissementBase));
  declarer(b.Groupe, Creer<TGestionnaireArticlesInitiauxGroupe>(b.Groupe));
}
