#include "datamodel/stored/parameters/NetParametresFen_AbsenceEleve.h"

#include "datamodel/parameters/ParametresAbsenceEleve.h"
#include "datamodel/stored/parameters/ValeursDecritesStockees.h"

TNetParametresAbsenceEleve::TNetParametresAbsenceEleve(const TypeContexteNetParametres& AContexte,
                                                       const TypeBlocsParametresFen& ABlocs,
                                                       TParametresAbsenceEleve* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"ABS", ABloc), FParametres(ABloc)
{
}

void TNetParametresAbsenceEleve::EcrireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresAbsenceEleve;
  const T& bloc = *FParametres;
  EcrireDecrite<Boolean>(F, bloc, T::iDemiJourneeBruteBulletin);
  EcrireDecrite<Boolean>(F, bloc, T::iReglementAbsenceAuto);
  const TypeLettresEtSMSTypesMotifInconnu& lettres = bloc.LettresEtSMSTypesMotifInconnu();
  for (Cardinal valeur : {lettres.LettreTypeAbsenceDeMotifInconnu, lettres.LettreTypeRetardDeMotifInconnu,
                          lettres.SMSTypeAbsenceDeMotifInconnu, lettres.SMSTypeRetardDeMotifInconnu})
    EcrireStocke(F, valeur);
  EcrireDecrite<Boolean>(F, bloc, T::iPriseEnCompteCoursCalculDansDJ);
  EcrireDecrite<Boolean>(F, bloc, T::iSaisieAbsOuverteAutorisee);
  EcrireDecrite<Cardinal>(F, bloc, T::iDureeRetardDefaut);
  EcrireDecrite<Boolean>(F, bloc, T::iAutorisationProfASupprimerAbsenceVS);
  EcrireDecrite<Boolean>(F, bloc, T::iSaisieAbsDElevesEnStageAutorise);
  // Written as true unless the program's option keeps the block's value.
  EcrireStocke(F, FOptionValeurStage ? bloc.PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ() : true);
  EcrireDecrite<Boolean>(F, bloc, T::iConvocationAutomatiqueSurAbsence);
  EcrireDecrite<Boolean>(F, bloc, T::iConvocationDossierVieScolaire);
  EcrireDecrite<Boolean>(F, bloc, T::iMesureAbsenteismeSelonNonJustifie);
  EcrireDecrite<Integer>(F, bloc, T::iSeuilDJAlerteFamille);
  EcrireDecrite<Integer>(F, bloc, T::iSeuilDJAlerteAcademie);
}

void TNetParametresAbsenceEleve::LireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresAbsenceEleve;
  T& bloc = *FParametres;
  LireDecrite<Boolean>(F, bloc, T::iDemiJourneeBruteBulletin);
  LireDecrite<Boolean>(F, bloc, T::iReglementAbsenceAuto);
  TypeLettresEtSMSTypesMotifInconnu lettres;
  LireStocke(F, lettres.LettreTypeAbsenceDeMotifInconnu);
  LireStocke(F, lettres.LettreTypeRetardDeMotifInconnu);
  LireStocke(F, lettres.SMSTypeAbsenceDeMotifInconnu);
  LireStocke(F, lettres.SMSTypeRetardDeMotifInconnu);
  bloc.ModifierLettresEtSMSTypesMotifInconnu(lettres);
  LireDecrite<Boolean>(F, bloc, T::iPriseEnCompteCoursCalculDansDJ);
  LireDecrite<Boolean>(F, bloc, T::iSaisieAbsOuverteAutorisee);
  LireDecrite<Cardinal>(F, bloc, T::iDureeRetardDefaut);
  LireDecrite<Boolean>(F, bloc, T::iAutorisationProfASupprimerAbsenceVS);
  if (!Avant({21}))
  {
    LireDecrite<Boolean>(F, bloc, T::iSaisieAbsDElevesEnStageAutorise);
    LireDecrite<Boolean>(F, bloc, T::iPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ);
  }
  if (Avant({22}))
  {
    // These versions alerted at 3 and 4 half-days.
    bloc.ModifierSeuilDJAlerteFamille(3);
    bloc.ModifierSeuilDJAlerteAcademie(4);
    return;
  }
  LireDecrite<Boolean>(F, bloc, T::iConvocationAutomatiqueSurAbsence);
  LireDecrite<Boolean>(F, bloc, T::iConvocationDossierVieScolaire);
  LireDecrite<Boolean>(F, bloc, T::iMesureAbsenteismeSelonNonJustifie);
  LireDecrite<Integer>(F, bloc, T::iSeuilDJAlerteFamille);
  LireDecrite<Integer>(F, bloc, T::iSeuilDJAlerteAcademie);
}
