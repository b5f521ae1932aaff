// The accessors of the services looked up by the stored tables: every one
// of them fetches its interface from a list of service proxies by the
// interface's GUID, and answers False, nil, whatever is missing.
#include "services/interfaces/AccesServices.h"

#include "invocation/services/ModulesServices.h"
#include "invocation/services/ProxyServiceInvocable.h"
#include "services/interfaces/ServicesCommunication.h"
#include "services/interfaces/ServicesEmploiDuTemps.h"
#include "services/interfaces/ServicesEtablissements.h"
#include "services/interfaces/ServicesPedagogie.h"
#include "services/interfaces/ServicesRessources.h"
#include "services/interfaces/ServicesVieScolaire.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace testing;

namespace {

// One accessor, type-erased: its interface's declared name and GUID, and
// what it answers on a list (True and a non-nil interface, or False and nil).
struct TypeCasAccesService
{
  const char16_t* Interface;
  const char* Guid;
  TGUID IID;
  String NomDeclare;
  std::function<Intf<TInfoServiceInvocable>()> Description;
  // Calls the accessor with the same out variable each time, so that a call
  // that finds nothing shows whether it clears what an earlier one found.
  std::function<std::pair<Boolean, Boolean>(TListeServicesBaseXi*)> Appeler;
};

template <class I>
TypeCasAccesService CasAccesService(Boolean (*AAcces)(TListeServicesBaseXi*, Intf<I>&), const char16_t* AInterface,
                                    const char* AGuid)
{
  return {AInterface,
          AGuid,
          I::IID,
          I::DeclarationService().Nom,
          [] { return CreerInfoServiceInvocable<I>(); },
          [AAcces, service = std::make_shared<Intf<I>>()](TListeServicesBaseXi* AProxies) {
            const Boolean trouve = AAcces(AProxies, *service);
            return std::pair<Boolean, Boolean>(trouve, static_cast<bool>(*service));
          }};
}

// The accessors, their interfaces and GUIDs as the stored tables' code names them.
std::vector<TypeCasAccesService> CasAccesServicesStockes()
{
  return {
    CasAccesService(&ServiceEtiquetteCours, u"IServiceEtiquetteCours", "{89DC68C1-7B0E-49CB-A813-3A642801BD34}"),
    CasAccesService(&ServiceExamenScolaire, u"IServiceExamenScolaire", "{D824167E-1FB7-4536-ADF8-97A9C9BB9196}"),
    CasAccesService(&ServiceFiliere, u"IServiceFiliere", "{C75F00F6-BF95-4B49-A337-6B4E1E978314}"),
    CasAccesService(&ServiceInfoMedicale, u"IServiceInfoMedicale", "{9DF9A06B-7F7D-4D9B-BE3E-2FBDC0C4926B}"),
    CasAccesService(&ServiceNiveauDAcquisition, u"IServiceNiveauDAcquisition",
                    "{3020DE2F-EA34-4740-9ED1-398B18C0327D}"),
    CasAccesService(&ServiceInfosBrevetEleve, u"IServiceInfosBrevetEleve", "{17FD1167-B235-43BB-AADC-773FE2F8111E}"),
    CasAccesService(&ServiceInternetCategorie, u"IServiceInternetCategorie", "{F7EBF9A1-FAD6-4F92-9936-0AF38292D508}"),
    CasAccesService(&ServiceInternetCategorieServeur, u"IServiceInternetCategorieServeur",
                    "{75320013-4E5E-4F36-BE48-93EEA57B1E09}"),
    CasAccesService(&ServiceLettreType, u"IServiceLettreType", "{03D0FE5C-6DBD-4565-9432-513B787B8AC8}"),
    CasAccesService(&ServiceLettreTypeServeur, u"IServiceLettreTypeServeur", "{52CD4C7E-7831-41D5-B553-BA9821D8BFC5}"),
    CasAccesService(&ServiceLibelleCours, u"IServiceLibelleCours", "{03941B19-F3F2-405B-B1E1-35AF189E5C7F}"),
    CasAccesService(&ServiceLieuDossier, u"IServiceLieuDossier", "{377F8B67-BFEA-4424-B5F5-D419F0573FCE}"),
    CasAccesService(&ServiceMaquetteReleve, u"IServiceMaquetteReleve", "{2F55CB2A-D529-4360-BA80-3391F81E07E8}"),
    CasAccesService(&ServiceMention, u"IServiceMention", "{D8C06B3A-4F51-4669-8614-89CFD8649A1D}"),
    CasAccesService(&ServiceModeleOrientation, u"IServiceModeleOrientation", "{97485690-254D-423B-A2D9-1746E99BFC70}"),
    CasAccesService(&ServiceModeleTravailAFaire, u"IServiceModeleTravailAFaire",
                    "{3D1502E3-AD23-46D3-8CBC-2BA0727E7626}"),
    CasAccesService(&ServiceMotifAbsenceEleve, u"IServiceMotifAbsenceEleve", "{8102F935-0DC1-481C-9EB2-3F0DCD51F92F}"),
    CasAccesService(&ServiceMotifAbsenceRessource, u"IServiceMotifAbsenceRessource",
                    "{FB84C0BE-F0C1-4C87-8F7A-7E27283A5F82}"),
    CasAccesService(&ServiceMotifRetard, u"IServiceMotifRetard", "{8490AD12-CA46-49F6-B7F6-316AD50B4DA3}"),
    CasAccesService(&ServiceNature, u"IServiceNature", "{5762A400-627A-49CC-BC84-5D4EE2112B87}"),
    CasAccesService(&ServiceNaturePunition, u"IServiceNaturePunition", "{F54FBCD5-4190-412E-B48F-164240EB6B3A}"),
    CasAccesService(&ServiceNatureSanction, u"IServiceNatureSanction", "{F5D8EAE5-7502-4702-9DD1-18D1150F5F41}"),
    CasAccesService(&ServiceObjetDossier, u"IServiceObjetDossier", "{050F5373-3098-415C-9F3D-7C7CD9092C4D}"),
    CasAccesService(&ServiceObservation, u"IServiceObservation", "{39B275E6-AE1E-4F83-8010-52BE6F980EBE}"),
    CasAccesService(&ServiceOption, u"IServiceOption", "{594F6BB7-4E53-4A37-A738-6BE65148A60A}"),
    CasAccesService(&ServiceOrientation, u"IServiceOrientation", "{A30E0AF4-866A-45CA-9A09-21F69F4C0D9D}"),
    CasAccesService(&ServiceRelationOrientationNiveau, u"IServiceRelationOrientationNiveau",
                    "{5650693F-D055-4DB6-A604-268DDE2B32B3}"),
    CasAccesService(&ServiceRelationSpecialiteOption, u"IServiceRelationSpecialiteOption",
                    "{E5C4ECE9-F9A4-4730-942C-D220C55F440C}"),
    CasAccesService(&ServiceSpecialite, u"IServiceSpecialite", "{467A8837-B8BB-4319-B946-892B8937073B}"),
    CasAccesService(&ServiceRelationActeMedicalPassageInfirmerie, u"IServiceRelationActeMedicalPassageInfirmerie",
                    "{988B6FC3-8451-4A43-A188-C76A95451F9C}"),
    CasAccesService(&ServiceRelationSymptomeMedicalPassageInfirmerie,
                    u"IServiceRelationSymptomeMedicalPassageInfirmerie", "{647A1C26-46B6-403E-86FA-55DEA3DE9045}"),
    CasAccesService(&ServicePeriodeCalendrier, u"IServicePeriodeCalendrier", "{683BC482-BA4C-4238-B428-23EDF83BD238}"),
    CasAccesService(&ServicePeriodeNotation, u"IServicePeriodeNotation", "{ECA55ED4-9EEF-435C-838D-A09E88E6F328}"),
    CasAccesService(&ServicePoleDisciplinaire, u"IServicePoleDisciplinaire", "{8DE94C4B-2944-43C4-954E-F186EDB74A1D}"),
    CasAccesService(&ServicePonderation, u"IServicePonderation", "{D9627821-9CAD-48E0-B6F9-CC8A76104839}"),
    CasAccesService(&ServiceProfesseurHistorique, u"IServiceProfesseurHistorique",
                    "{9158996A-9B3F-4FF7-B4C2-6BBFE54517C4}"),
    CasAccesService(&ServiceRelationProfesseurEtablissementVS, u"IServiceRelationProfesseurEtablissementVS",
                    "{D6D9115A-AC85-44ED-BA3F-F9127FE75B3B}"),
    CasAccesService(&ServiceReportPunition, u"IServiceReportPunition", "{A2ED10A0-0901-46B0-93F8-F6186393AE7E}"),
    CasAccesService(&ServiceProgression, u"IServiceProgression", "{98FEDD67-6ACB-42DF-8CB9-CDDF30649B22}"),
    CasAccesService(&ServicePublicationSurInternet, u"IServicePublicationSurInternet",
                    "{31A1F17D-0981-4547-8E5A-BDBE8DB05EAA}"),
    CasAccesService(&ServicePunition, u"IServicePunition", "{69702F09-599E-48DF-A287-33D49B6FBD73}"),
    CasAccesService(&ServiceRelationAlternancePeriodeCalendrierCalendrier,
                    u"IServiceRelationAlternancePeriodeCalendrierCalendrier", "{EDC1E850-3839-4614-AC12-4756319F6289}"),
    CasAccesService(&ServiceRelationAssouplissementMatiereRessource, u"IServiceRelationAssouplissementMatiereRessource",
                    "{8367DF09-EDF5-4359-881A-2FA04CDF98FD}"),
    CasAccesService(&ServiceRelationClassePilierDeCompetence, u"IServiceRelationClassePilierDeCompetence",
                    "{5D0FC770-8DA8-408B-8CD1-D801FAB7906D}"),
    CasAccesService(&ServicePrecisionDroit, u"IServicePrecisionDroit", "{6DF05687-ED38-4C2C-A9A2-C4500193D075}"),
    CasAccesService(&ServiceRelationEleveCompetence, u"IServiceRelationEleveCompetence",
                    "{F6490704-911A-4759-8785-02A41875EBB1}"),
    CasAccesService(&ServiceRelationElevePilierDeCompetence, u"IServiceRelationElevePilierDeCompetence",
                    "{1851F5E9-3102-4322-BED1-89C3B71EFADB}"),
    CasAccesService(&ServiceRelationEleveSousItem, u"IServiceRelationEleveSousItem",
                    "{3FB3E4B8-BF53-4E1E-BBB4-285CA2BA99D3}"),
    CasAccesService(&ServiceRelationNiveauPeriodeNotation, u"IServiceRelationNiveauPeriodeNotation",
                    "{CC4CDC90-8106-41E8-A82D-090E5FC8CAAE}"),
    CasAccesService(&ServiceRelationPersonnelRessource, u"IServiceRelationPersonnelRessource",
                    "{F1919D81-985C-439A-A33A-72255477B5F0}"),
    CasAccesService(&ServiceRelationRencontreMatiere, u"IServiceRelationRencontreMatiere",
                    "{E354D3C8-B8D9-49DB-841B-736EA48D1B97}"),
    CasAccesService(&ServiceSalle, u"IServiceSalle", "{5ECDC674-1418-451A-B5C2-C7D3A73703AD}"),
    CasAccesService(&ServiceSecteurDActivite, u"IServiceSecteurDActivite", "{AA732514-208E-491F-8848-ADBF23DB116F}"),
    CasAccesService(&ServiceSequenceAbsence, u"IServiceSequenceAbsence", "{777D381F-2830-486A-9F86-B35087449C29}"),
    CasAccesService(&ServiceSite, u"IServiceSite", "{2EFC789A-666C-4D48-8B2D-37558576B415}"),
    CasAccesService(&ServiceSMSType, u"IServiceSMSType", "{8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}"),
    CasAccesService(&ServiceSymptomeMedical, u"IServiceSymptomeMedical", "{6E72DC35-A7FD-40B7-BFE2-AE23A242A4DD}"),
    CasAccesService(&ServiceRelationCahierDeTexteElement, u"IServiceRelationCahierDeTexteElement",
                    "{EA5FCD2B-85C3-40BA-B987-4C19337FDD6B}"),
    CasAccesService(&ServiceTypeDeStage, u"IServiceTypeDeStage", "{1EBEBAC8-6BC2-48E6-9B0E-13228C1ADE52}"),
    CasAccesService(&ServiceZone, u"IServiceZone", "{2C25FF07-E67B-4C56-B771-2F43F28226A3}"),
  };
}

} // namespace

// The client's side: the list holds the proxy alone, which offers the
// service's interface through its forwarder.
TEST(AccesServices, EachAccessorFindsItsProxyByGuidAndForgetsItWhenRemoved)
{
  InitialiserServicesInvocables();
  Possede<TListeProxiesServicesInvocables> liste = CreerPossede<TListeProxiesServicesInvocables>();
  std::vector<TypeCasAccesService> cas = CasAccesServicesStockes();
  ASSERT_EQ(cas.size(), 60u);
  for (const TypeCasAccesService& c : cas)
  {
    SCOPED_TRACE(ChaineVersUtf8(c.Interface));
    EXPECT_EQ(c.NomDeclare, String(c.Interface));
    EXPECT_EQ(c.IID, TGUID::Lire(c.Guid));
    EXPECT_EQ(c.Appeler(liste.get()), std::make_pair(false, false));
    liste->AjouterProxy(
      Intf<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(c.Description(), false, TypesDeClientTous)));
  }
  // Every proxy registered at once: each accessor still finds its own.
  for (const TypeCasAccesService& c : cas)
  {
    SCOPED_TRACE(ChaineVersUtf8(c.Interface));
    EXPECT_EQ(c.Appeler(liste.get()), std::make_pair(true, true));
  }
  for (const TypeCasAccesService& c : cas)
  {
    SCOPED_TRACE(ChaineVersUtf8(c.Interface));
    liste->SetProxy(c.IID, nullptr);
    EXPECT_EQ(c.Appeler(liste.get()), std::make_pair(false, false));
  }
}

TEST(AccesServices, NoListAnswersFalse)
{
  Intf<IServiceSite> site;
  EXPECT_FALSE(ServiceSite(nullptr, site));
  EXPECT_FALSE(site);
}

// One service object with both interfaces of the internet categories (and
// none of the others), as the server registers it under each GUID.
class TServiceCategoriesAccesEssai : public TObjetInterfacable,
                                     public virtual IServiceInternetCategorie,
                                     public virtual IServiceInternetCategorieServeur
{
  XI_DECLARER_CLASSE(TServiceCategoriesAccesEssai, TObjetInterfacable)

public:
  TServiceCategoriesAccesEssai() : TObjetInterfacable(true) {}

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IServiceInternetCategorie, IServiceInternetCategorieServeur>(this, iid, objet) ||
           inherited::TrouverInterface(iid, objet);
  }
};

TEST(AccesServices, OneServiceAnswersItsTwoInterfacesAndNoOther)
{
  Possede<TListeProxiesServicesInvocables> liste = CreerPossede<TListeProxiesServicesInvocables>();
  Intf<IInterface> objet(static_cast<IServiceInternetCategorie*>(Creer<TServiceCategoriesAccesEssai>()));
  for (const TGUID& guid :
       {IServiceInternetCategorie::IID, IServiceInternetCategorieServeur::IID, IServiceLettreType::IID})
  {
    Intf<IProxyServiceInvocable> proxy(Creer<TProxyServiceLocal>(guid));
    proxy->SetService(objet);
    liste->AjouterProxy(proxy);
  }

  Intf<IServiceInternetCategorie> categorie;
  Intf<IServiceInternetCategorieServeur> categorieServeur;
  ASSERT_TRUE(ServiceInternetCategorie(liste.get(), categorie));
  ASSERT_TRUE(ServiceInternetCategorieServeur(liste.get(), categorieServeur));
  auto* service = dynamic_cast<TServiceCategoriesAccesEssai*>(categorie.Get());
  EXPECT_NE(service, nullptr);
  EXPECT_EQ(dynamic_cast<TServiceCategoriesAccesEssai*>(categorieServeur.Get()), service);

  // Registered under the letters' GUID, the object does not offer their
  // interface: an answer of False, not a cast error.
  Intf<IServiceLettreType> lettre;
  EXPECT_FALSE(ServiceLettreType(liste.get(), lettre));
  EXPECT_FALSE(lettre);
}
