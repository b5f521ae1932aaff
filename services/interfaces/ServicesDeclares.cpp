#include "services/interfaces/ServicesDeclares.h"

#include "invocation/services/ProxiesBaseCliente.h"
#include "services/interfaces/ServicesCommunication.h"
#include "services/interfaces/ServicesCours.h"
#include "services/interfaces/ServicesDisponibilites.h"
#include "services/interfaces/ServicesEmploiDuTemps.h"
#include "services/interfaces/ServicesEtablissements.h"
#include "services/interfaces/ServicesPedagogie.h"
#include "services/interfaces/ServicesRessources.h"
#include "services/interfaces/ServicesVieScolaire.h"

#include <vector>

#define XI_DECLARATION_SERVICE_FEN(X, TexteGuid, METHODES) &IService##X::DeclarationService(),

std::span<const TDeclarationService* const> DeclarationsServicesFen()
{
  static const std::vector<const TDeclarationService*> declarations{
    &IServiceClasse::DeclarationService(),
    &IServiceRelationClasseMatiere::DeclarationService(),
    &IServicePartition::DeclarationService(),
    &IServicePartieDeClasse::DeclarationService(),
    &IServiceRelationPartiesDeClasse::DeclarationService(),
    &IServiceGroupe::DeclarationService(),
    &IServiceGestionGroupe::DeclarationService(),
    &IServiceMatiere::DeclarationService(),
    &IServiceDiscipline::DeclarationService(),
    &IServiceProfesseur::DeclarationService(),
    &IServiceSalle::DeclarationService(),
    &IServiceRelationSalles::DeclarationService(),
    &IServiceCours::DeclarationService(),
    &IServiceContrainteMatiereClasse::DeclarationService(),
    &IServiceDisponibilite::DeclarationService(),
    XI_SERVICES_EMPLOI_DU_TEMPS(XI_DECLARATION_SERVICE_FEN) XI_SERVICES_VIE_SCOLAIRE(XI_DECLARATION_SERVICE_FEN)
      XI_SERVICES_PEDAGOGIE(XI_DECLARATION_SERVICE_FEN) XI_SERVICES_COMMUNICATION(XI_DECLARATION_SERVICE_FEN)
        XI_SERVICES_ETABLISSEMENTS(XI_DECLARATION_SERVICE_FEN)};
  return declarations;
}

void DeclarerServicesFen()
{
  for (const TDeclarationService* declaration : DeclarationsServicesFen())
    TRegistreDeclarationsServices::Declarer(*declaration);
}
