#include "datamodel/stored/parameters/NetParametresFen_Configuration.h"

#include "datamodel/parameters/ParametresConfiguration.h"
#include "datamodel/parameters/ParametresImpression.h"
#include "datamodel/parameters/ParametresPropriete.h"
#include "datamodel/stored/parameters/ValeursDecritesStockees.h"

TNetParametresConfiguration::TNetParametresConfiguration(const TypeContexteNetParametres& AContexte,
                                                         const TypeBlocsParametresFen& ABlocs,
                                                         TParametresConfiguration* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"PCF", ABloc), FParametres(ABloc)
{
}

namespace {
using TConfig = TParametresConfiguration;

Boolean* ChampsServices(TypeParametresServiceParDefaut& AServices, std::size_t AIndice)
{
  Boolean* champs[] = {&AServices.AvecSousServices,
                       &AServices.AvecMoyennesSousServices,
                       &AServices.AvecMoyenneMatiere,
                       &AServices.AppreciationParSousService,
                       &AServices.ProfResponsable,
                       &AServices.AfficherProfServiceSansSousServices,
                       &AServices.AfficherProfServiceMonoEnseignant,
                       &AServices.ToutProfSurLigneResponsable,
                       &AServices.ProfSousMatiere,
                       &AServices.MatiereSousService,
                       &AServices.MatiereProfSurMemeLigne};
  return champs[AIndice];
}
constexpr std::size_t cNombreChampsServices = 11;

void EcrireGroupeDates(IFormatterTypesSimples& F, const TConfig& ABloc)
{
  const TypeSuspensionImport& suspension = ABloc.SuspensionImport();
  EcrireCanary(F);
  EcrireStocke(F, suspension.DateFinSuspensionImport);
  for (const TypePlageSuspensionImport& plage : suspension.Plages)
  {
    EcrireStocke(F, plage.Active);
    EcrireStocke(F, plage.HeureDebut);
    EcrireStocke(F, plage.HeureFin);
  }
  EcrireCanary(F);
}

void LireGroupeDates(IFormatterTypesSimples& F, TConfig& ABloc)
{
  TypeSuspensionImport suspension;
  LireCanary(F);
  LireStocke(F, suspension.DateFinSuspensionImport);
  for (TypePlageSuspensionImport& plage : suspension.Plages)
  {
    plage.Active = LireBooleen(F);
    LireStocke(F, plage.HeureDebut);
    LireStocke(F, plage.HeureFin);
  }
  LireCanary(F);
  ABloc.ModifierSuspensionImport(suspension);
}

// Items 14 to 16: meals, school-life options, disconnection.
void EcrireGroupesVieScolaire(IFormatterTypesSimples& F, const TConfig& ABloc)
{
  EcrireCanary(F);
  EcrireStocke(F, ABloc.ActivationGestionRepas()[RepasMidi]);
  EcrireStocke(F, ABloc.ActivationGestionRepas()[RepasSoir]);
  EcrireCanary(F);
  EcrireCanary(F);
  TypeParametresServiceParDefaut services = ABloc.ParametresServiceParDefaut();
  for (std::size_t i = 0; i < cNombreChampsServices; ++i)
    EcrireStocke(F, *ChampsServices(services, i));
  EcrireCanary(F);
  EcrireCanary(F);
  EcrireStocke(F, ABloc.DeconnexionAutomatique().Activation);
  EcrireStocke(F, ABloc.DeconnexionAutomatique().Delai);
  EcrireCanary(F);
}

void LireGroupesVieScolaire(IFormatterTypesSimples& F, TConfig& ABloc)
{
  TypeActivationGestionRepas repas{};
  LireCanary(F);
  repas[RepasMidi] = LireBooleen(F);
  repas[RepasSoir] = LireBooleen(F);
  LireCanary(F);
  ABloc.ModifierActivationGestionRepas(repas);
  TypeParametresServiceParDefaut services;
  LireCanary(F);
  for (std::size_t i = 0; i < cNombreChampsServices; ++i)
    *ChampsServices(services, i) = LireBooleen(F);
  LireCanary(F);
  ABloc.ModifierParametresServiceParDefaut(services);
  LireCanary(F);
  const Boolean activation = LireBooleen(F);
  const Cardinal delai = LireStocke<Cardinal>(F);
  LireCanary(F);
  ABloc.ModifierDeconnexionAutomatique(activation, delai);
}

void LireDrapeaux(IFormatterTypesSimples& F, TConfig& ABloc, std::initializer_list<Cardinal> AIndices)
{
  for (Cardinal indice : AIndices)
    LireDecrite<Boolean>(F, ABloc, indice);
}
} // namespace

void TNetParametresConfiguration::EcrireValeurs(IFormatterTypesSimples& F)
{
  const TConfig& bloc = *FParametres;
  EcrireDecrite<Boolean>(F, bloc, TConfig::iGestionParEleves);
  EcrireDecrite<Boolean>(F, bloc, TConfig::iAfficherSequences);
  EcrireDecrite<Boolean>(F, bloc, TConfig::iDisciplineProfesseurAffichee);
  EcrireDecrite<String>(F, bloc, TConfig::iCommentaireBase);
  EcrireStocke(F, bloc.VerrouSemaines().FClotureAutomatique);
  EcrireStocke(F, bloc.VerrouSemaines().FDomaineVerrouillage);
  EcrireDecrite<String>(F, bloc, TConfig::iFichierRacineHTML);
  for (Cardinal indice : {TConfig::iNomFichierDOS, TConfig::iCompresserFichierDeNotes, TConfig::iGestionFilieres})
    EcrireDecrite<Boolean>(F, bloc, indice);
  EcrireDecrite<Integer>(F, bloc, TConfig::iTailleMaxDocJointEtablissement);
  EcrireGroupeDates(F, bloc);
  EcrireDecrite<Cardinal>(F, bloc, TConfig::iNumeroCourrier);
  for (Cardinal indice :
       {TConfig::iGestionEntrepriseActive, TConfig::iGestionENTActive, TConfig::iGestionAppelsNonFaits})
    EcrireDecrite<Boolean>(F, bloc, indice);
  EcrireGroupesVieScolaire(F, bloc);
  for (Cardinal indice : {TConfig::iVerrouillerCDTVises, TConfig::iSemainesCalendaires, TConfig::iGestionB2I,
                          TConfig::iGestionECTS, TConfig::iMiseAJourBrevet})
    EcrireDecrite<Boolean>(F, bloc, indice);
  EcrireDecrite<Integer>(F, bloc, TConfig::iTailleMinMotDePasse);
}

void TNetParametresConfiguration::LireValeurs(IFormatterTypesSimples& F)
{
  TConfig& bloc = *FParametres;
  if (Produit() == pbORVO && Avant({20}))
  {
    LireDecrite<Boolean>(F, bloc, TConfig::iGestionParEleves);
    LireStocke<Cardinal>(F);
    LireStocke<Integer>(F);
    LireDrapeaux(F, bloc, {TConfig::iAfficherSequences, TConfig::iDisciplineProfesseurAffichee});
    LireDecrite<String>(F, bloc, TConfig::iCommentaireBase);
    const Boolean alarme = LireBooleen(F);
    const Integer seuil = LireStocke<Integer>(F);
    if (TParametresImpression* impression = Blocs().Impression)
    {
      impression->ModifierImpressionAlarmeSurNombrePages(alarme);
      impression->ModifierImpressionSeuilAlarmeSurNombrePages(static_cast<Cardinal>(seuil));
    }
    return;
  }
  if (Produit() == pbDalmire && Avant({20}))
  {
    LireDrapeaux(F, bloc, {TConfig::iNomFichierDOS, TConfig::iCompresserFichierDeNotes, TConfig::iGestionFilieres});
    if (!Avant({12}))
      LireDecrite<Integer>(F, bloc, TConfig::iTailleMaxDocJointEtablissement);
    const TDateTime premiere = LireStocke<Double>(F);
    const TDateTime seconde = LireStocke<Double>(F);
    if (Blocs().Propriete)
      Blocs().Propriete->AffecterDatesReservees(premiere, seconde);
    LireGroupeDates(F, bloc);
    LireDecrite<Cardinal>(F, bloc, TConfig::iNumeroCourrier);
    LireDrapeaux(F, bloc,
                 {TConfig::iGestionEntrepriseActive, TConfig::iGestionENTActive, TConfig::iGestionAppelsNonFaits});
    LireGroupesVieScolaire(F, bloc);
    if (!Avant({12}))
      LireDecrite<Boolean>(F, bloc, TConfig::iVerrouillerCDTVises);
    return;
  }
  LireDecrite<Boolean>(F, bloc, TConfig::iGestionParEleves);
  if (Avant({22}))
  {
    LireStocke<Cardinal>(F);
    LireStocke<Integer>(F);
  }
  LireDrapeaux(F, bloc, {TConfig::iAfficherSequences, TConfig::iDisciplineProfesseurAffichee});
  LireDecrite<String>(F, bloc, TConfig::iCommentaireBase);
  TypeParametresVerrouSemaines verrou;
  verrou.FClotureAutomatique = LireBooleen(F);
  LireStocke(F, verrou.FDomaineVerrouillage);
  bloc.ModifierVerrouSemaines(verrou);
  LireDecrite<String>(F, bloc, TConfig::iFichierRacineHTML);
  LireDrapeaux(F, bloc, {TConfig::iNomFichierDOS, TConfig::iCompresserFichierDeNotes, TConfig::iGestionFilieres});
  LireDecrite<Integer>(F, bloc, TConfig::iTailleMaxDocJointEtablissement);
  LireGroupeDates(F, bloc);
  LireDecrite<Cardinal>(F, bloc, TConfig::iNumeroCourrier);
  LireDrapeaux(F, bloc,
               {TConfig::iGestionEntrepriseActive, TConfig::iGestionENTActive, TConfig::iGestionAppelsNonFaits});
  LireGroupesVieScolaire(F, bloc);
  LireDrapeaux(F, bloc, {TConfig::iVerrouillerCDTVises, TConfig::iSemainesCalendaires});
  if (Avant({21}))
    return;
  LireDrapeaux(F, bloc, {TConfig::iGestionB2I, TConfig::iGestionECTS});
  if (Avant({22}))
  {
    LireBooleen(F);
    bloc.ModifierMiseAJourBrevet(false);
    return;
  }
  LireDecrite<Boolean>(F, bloc, TConfig::iMiseAJourBrevet);
  LireDecrite<Integer>(F, bloc, TConfig::iTailleMinMotDePasse);
}
