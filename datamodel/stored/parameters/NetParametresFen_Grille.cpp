#include "datamodel/stored/parameters/NetParametresFen_Grille.h"

#include "datamodel/parameters/ParametresGrille.h"
#include "datamodel/stored/parameters/ValeursDecritesStockees.h"

TNetParametresGrille::TNetParametresGrille(const TypeContexteNetParametres& AContexte,
                                           const TypeBlocsParametresFen& ABlocs, TParametresGrille* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"GRL", ABloc), FParametres(ABloc)
{
}

void TNetParametresGrille::EcrireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresGrille;
  const T& bloc = *FParametres;
  EcrireDecrite<Cardinal>(F, bloc, T::iSequencesParJour);
  EcrireDecrite<Cardinal>(F, bloc, T::iPlacesParSequence);
  EcrireDecrite<TypeDuree>(F, bloc, T::iDureeSequence);
  EcrireDecrite<Cardinal>(F, bloc, T::iPremierJourSemaine);
  EcrireCanary(F);
  for (Boolean ouvert : bloc.JoursOuvres())
    EcrireStocke(F, ouvert);
  EcrireCanary(F);
  EcrireStocke(F, bloc.JourneeContinue());
  EcrireCanary(F);
  const TypeDemiPension& demiPension = bloc.DemiPension();
  EcrireStocke(F, demiPension.FActivation);
  EcrireStocke(F, demiPension.FActivationRepartition);
  EcrireStocke(F, demiPension.FDebutDemiPension);
  EcrireStocke(F, demiPension.FFinDemiPension);
  for (const TypeServiceDemiPension& service : demiPension.FServices)
  {
    EcrireStocke(F, service.FDebutService);
    EcrireStocke(F, service.FFinService);
    EcrireStocke(F, service.FEffectifService);
    for (Cardinal cellule : service.FRemplissage)
      EcrireStocke(F, cellule);
    EcrireStocke(F, service.FServiceActif);
  }
  EcrireCanary(F);
  for (Boolean concerne : bloc.JoursConcernesDemiPension())
    EcrireStocke(F, concerne);
  EcrireCanary(F);
  for (TypeInterClasseDemiJournee interClasse : {icMatin, icApresMidi})
  {
    EcrireStocke(F, bloc.InterClasse().GetActive(interClasse));
    EcrireStocke(F, static_cast<Integer>(bloc.InterClasse().GetPlace(interClasse)));
  }
  EcrireCanary(F);
  for (Boolean libre : bloc.JoursLibres())
    EcrireStocke(F, libre);
  EcrireCanary(F);
  EcrireDecrite<Boolean>(F, bloc, T::iAvecHeuresPleinesApresMidi);
  EcrireCanary(F);
  EcrireDecrite<Boolean>(F, bloc, T::iGrilleImposeeparORVO);
  EcrireCanary(F);
  EcrireDecrite<Cardinal>(F, bloc, T::iPlaceDemiJourneeAbsence);
}

void TNetParametresGrille::LireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresGrille;
  T& bloc = *FParametres;
  LireDecrite<Cardinal>(F, bloc, T::iSequencesParJour);
  LireDecrite<Cardinal>(F, bloc, T::iPlacesParSequence);
  LireDecrite<TypeDuree>(F, bloc, T::iDureeSequence);
  LireDecrite<Cardinal>(F, bloc, T::iPremierJourSemaine);
  LireCanary(F);
  TypeTableauJours jours{};
  for (Boolean& ouvert : jours)
    ouvert = LireBooleen(F);
  LireCanary(F);
  bloc.ModifierJoursOuvres(jours);
  bloc.ModifierJourneeContinue(LireBooleen(F));
  LireCanary(F);
  const Boolean activation = LireBooleen(F);
  const Boolean activationRepartition = LireBooleen(F);
  bloc.ModifierDemiPensionActivations(activation, activationRepartition);
  const Cardinal debut = LireStocke<Cardinal>(F);
  const Cardinal fin = LireStocke<Cardinal>(F);
  bloc.ModifierDemiPensionDebutFin(debut, fin);
  for (Integer numero = 0; numero < NombreServicesDemiPension; ++numero)
  {
    const Cardinal debutService = LireStocke<Cardinal>(F);
    const Cardinal finService = LireStocke<Cardinal>(F);
    bloc.ModifierDemiPensionServiceDebutFin(numero, debutService, finService);
    bloc.ModifierDemiPensionServiceEffectif(numero, LireStocke<Cardinal>(F));
    TypeRemplissage remplissage{};
    for (Cardinal& cellule : remplissage)
      LireStocke(F, cellule);
    bloc.ModifierDemiPensionServiceRemplissage(numero, remplissage);
    bloc.ModifierDemiPensionServiceActif(numero, LireBooleen(F));
  }
  LireCanary(F);
  for (Integer jour = 0; jour < NombreJoursSemaine; ++jour)
    bloc.ModifierJoursConcernesDemiPension(jour, LireBooleen(F));
  LireCanary(F);
  for (TypeInterClasseDemiJournee interClasse : {icMatin, icApresMidi})
  {
    bloc.ModifierInterClasseActive(interClasse, LireBooleen(F));
    bloc.ModifierInterClassePlace(interClasse, static_cast<Byte>(LireStocke<Integer>(F)));
  }
  LireCanary(F);
  for (TypeDemiJournee demiJour : {Matin, ApresMidi})
    for (Integer jour = 0; jour < NombreJoursSemaine; ++jour)
      bloc.ModifierJoursLibres(demiJour, jour, LireBooleen(F));
  LireCanary(F);
  LireDecrite<Boolean>(F, bloc, T::iAvecHeuresPleinesApresMidi);
  LireCanary(F);
  LireDecrite<Boolean>(F, bloc, T::iGrilleImposeeparORVO);
  if (Avant({20, 0, 0, 0}))
  {
    // The place that splits the day was the end of the lunch break.
    bloc.ModifierPlaceDemiJourneeAbsence(fin);
    return;
  }
  LireCanary(F);
  LireDecrite<Cardinal>(F, bloc, T::iPlaceDemiJourneeAbsence);
}
