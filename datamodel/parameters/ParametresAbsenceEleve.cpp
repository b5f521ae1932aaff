#include "datamodel/parameters/ParametresAbsenceEleve.h"

#include "datamodel/parameters/OptionsFenmor.h"

namespace {
using TLettresAbsenceEleve = TypeLettresEtSMSTypesMotifInconnu;

const std::vector<TChampGroupe<TLettresAbsenceEleve>>& ChampsLettresAbsenceEleve()
{
  static const std::vector<TChampGroupe<TLettresAbsenceEleve>> champs{
    Champ<CodecCardinal, TLettresAbsenceEleve>(u"LTA", &TLettresAbsenceEleve::LettreTypeAbsenceDeMotifInconnu),
    Champ<CodecCardinal, TLettresAbsenceEleve>(u"LTR", &TLettresAbsenceEleve::LettreTypeRetardDeMotifInconnu),
    Champ<CodecCardinal, TLettresAbsenceEleve>(u"STA", &TLettresAbsenceEleve::SMSTypeAbsenceDeMotifInconnu),
    Champ<CodecCardinal, TLettresAbsenceEleve>(u"STR", &TLettresAbsenceEleve::SMSTypeRetardDeMotifInconnu)};
  return champs;
}
} // namespace

const TDescriptionParametres<TParametresAbsenceEleve>& TParametresAbsenceEleve::Description()
{
  using T = TParametresAbsenceEleve;
  static const TDescriptionParametres<TParametresAbsenceEleve> d{
    Valeur(iDemiJourneeBruteBulletin, &T::FDemiJourneeBruteBulletin, true),
    Valeur(iReglementAbsenceAuto, &T::FReglementAbsenceAuto, false),
    Valeur(iPriseEnCompteCoursCalculDansDJ, &T::FPriseEnCompteCoursCalculDansDJ, false),
    Valeur(iSaisieAbsOuverteAutorisee, &T::FSaisieAbsOuverteAutorisee, false),
    Valeur(iDureeRetardDefaut, &T::FDureeRetardDefaut, Cardinal(5)),
    Valeur(iAutorisationProfASupprimerAbsenceVS, &T::FAutorisationProfASupprimerAbsenceVS, false),
    Valeur(iSaisieAbsDElevesEnStageAutorise, &T::FSaisieAbsDElevesEnStageAutorise, false),
    Valeur(iPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ, &T::FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ,
           false),
    Valeur(iConvocationAutomatiqueSurAbsence, &T::FConvocationAutomatiqueSurAbsence, false),
    Valeur(iConvocationDossierVieScolaire, &T::FConvocationDossierVieScolaire, true),
    Valeur(iMesureAbsenteismeSelonNonJustifie, &T::FMesureAbsenteismeSelonNonJustifie, true),
    Valeur(iSeuilDJAlerteFamille, &T::FSeuilDJAlerteFamille, 3),
    Valeur(iSeuilDJAlerteAcademie, &T::FSeuilDJAlerteAcademie, 13)};
  return d;
}

void TParametresAbsenceEleve::InitialiserParDefaut()
{
  InitialiserValeursDecrites();
  FLettresEtSMSTypesMotifInconnu = {};
}

Boolean TParametresAbsenceEleve::MemesValeurs(const TParametresAbsenceEleve& AAutre) const
{
  return ValeursDecritesEgales(AAutre) && FLettresEtSMSTypesMotifInconnu == AAutre.FLettresEtSMSTypesMotifInconnu;
}

void TParametresAbsenceEleve::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres)
{
  if (AppliquerValeurDecrite(AIndice, AParametres) || AIndice != iLettresEtSMSTypesMotifInconnu)
    return;
  TypeLettresEtSMSTypesMotifInconnu lettres = FLettresEtSMSTypesMotifInconnu;
  LireChamps(ChampsLettresAbsenceEleve(), lettres, AParametres);
  ModifierLettresEtSMSTypesMotifInconnu(lettres);
}

void TParametresAbsenceEleve::ModifierLettresEtSMSTypesMotifInconnu(const TypeLettresEtSMSTypesMotifInconnu& AValeur)
{
  const TypeListeParametres valeurs = ChampsDifferents(ChampsLettresAbsenceEleve(), FLettresEtSMSTypesMotifInconnu,
                                                       AValeur);
  if (valeurs.empty())
    return;
  ChangerGroupe(*this, iLettresEtSMSTypesMotifInconnu, FLettresEtSMSTypesMotifInconnu, AValeur,
                [&] { return valeurs; });
}

Boolean TParametresAbsenceEleve::PriseEnCompteAbsStageEffective() const
{
  return OptionsFenmor().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences
           ? FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ
           : true;
}

#define XI_SETTER_ABSENCE_ELEVE(Nom, Type)                                                                             \
  void TParametresAbsenceEleve::Modifier##Nom(Type AValeur)                                                            \
  {                                                                                                                    \
    ModifierValeur(i##Nom, &TParametresAbsenceEleve::F##Nom, AValeur);                                                 \
  }
XI_SETTER_ABSENCE_ELEVE(DemiJourneeBruteBulletin, Boolean)
XI_SETTER_ABSENCE_ELEVE(ReglementAbsenceAuto, Boolean)
XI_SETTER_ABSENCE_ELEVE(PriseEnCompteCoursCalculDansDJ, Boolean)
XI_SETTER_ABSENCE_ELEVE(SaisieAbsOuverteAutorisee, Boolean)
XI_SETTER_ABSENCE_ELEVE(DureeRetardDefaut, Cardinal)
XI_SETTER_ABSENCE_ELEVE(AutorisationProfASupprimerAbsenceVS, Boolean)
XI_SETTER_ABSENCE_ELEVE(SaisieAbsDElevesEnStageAutorise, Boolean)
XI_SETTER_ABSENCE_ELEVE(PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ, Boolean)
XI_SETTER_ABSENCE_ELEVE(ConvocationAutomatiqueSurAbsence, Boolean)
XI_SETTER_ABSENCE_ELEVE(ConvocationDossierVieScolaire, Boolean)
XI_SETTER_ABSENCE_ELEVE(MesureAbsenteismeSelonNonJustifie, Boolean)
XI_SETTER_ABSENCE_ELEVE(SeuilDJAlerteFamille, Integer)
XI_SETTER_ABSENCE_ELEVE(SeuilDJAlerteAcademie, Integer)
#undef XI_SETTER_ABSENCE_ELEVE
