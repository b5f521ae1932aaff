#include "invocation/services/ModulesServices.h"

#include "invocation/services/GestionDonneesAnnexesBaseXi.h"
#include "invocation/services/InvocateursMultiples.h"
#include "invocation/services/ProxiesBaseCliente.h"
#include "invocation/services/ProxyServiceInvocable.h"
#include "invocation/services/SerialisateursArticles.h"

void InitialiserServicesInvocables()
{
  TProxyGeneriqueServiceInvocable::DeclarerMetaInfoClasse();
  TSerialisateurParametreInterface::DeclarerMetaInfoClasse();
  TSerialisateurParametreObject::DeclarerMetaInfoClasse();
  TSerialisateurParametreRaw::DeclarerMetaInfoClasse();
  TSerialisateurParametreRecord::DeclarerMetaInfoClasse();
  TSerialisateurParametreString::DeclarerMetaInfoClasse();
  TSerialisateurParametreTableauDynamique::DeclarerMetaInfoClasse();
  TSerialisateurParametreTableauOuvert::DeclarerMetaInfoClasse();
  TSerialisateurParametreTableauTailleFixe::DeclarerMetaInfoClasse();
  TSerialisateurParametreWideString::DeclarerMetaInfoClasse();
  TSerialisateurParametreCardinal::DeclarerMetaInfoClasse();
  TGestionDonneesAnnexesBaseXi::DeclarerMetaInfoClasse();
  TSerialisateurNumeroArticle::DeclarerMetaInfoClasse();
  TSerialisateurNumeroEtGenreArticle::DeclarerMetaInfoClasse();
  TRegistreDeclarationsServices::Declarer<IServiceGestionProxies>();
  TRegistreDeclarationsServices::Declarer<IServiceIdentifiantListeProxies>();
  TSetupBaseXi::SetFabriqueInvocateursMultiples(&TGestionnaireInvocateursMultiplesCS::Fabriquer);
}

std::span<const TypeModule* const> ModulesServices()
{
  static constexpr const TypeModule* modules[] = {&ModuleServicesInvocables};
  return modules;
}
