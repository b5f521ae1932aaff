#include "datamodel/parameters/ParametresImpression.h"

namespace {
template <class S>
TypeParamImpService<S> ToutesOptions()
{
  TypeParamImpService<S> p;
  for (int e = 0; e < S::NombreElementsPossibles; ++e)
  {
    p.OptionsService.Inclure(e);
    p.OptionsSousService.Inclure(e);
  }
  p.ImprimerAnnotation = true;
  return p;
}

// The three sub-values under their tags ("RIA", "ROIS", "ROISS" or the
// report card's).
template <class S>
std::vector<TChampGroupe<TypeParamImpService<S>>> Champs(const Char* AAnnotation, const Char* AService,
                                                         const Char* ASousService)
{
  using R = TypeParamImpService<S>;
  return {Champ<CodecBooleen, R>(AAnnotation, &R::ImprimerAnnotation),
          Champ<CodecEnsembleCardinal<S>, R>(AService, &R::OptionsService),
          Champ<CodecEnsembleCardinal<S>, R>(ASousService, &R::OptionsSousService)};
}

const auto ChampsReleve = Champs<TypeOptionsImpressionServiceReleve>(u"RIA", u"ROIS", u"ROISS");
const auto ChampsBulletin = Champs<TypeOptionsImpressionServiceBulletin>(u"BIA", u"BOIS", u"BOISS");

template <class S>
void ModifierParamImp(TParametresBase& ABloc, Cardinal AIndice, TypeParamImpService<S>& AStocke,
                      const std::vector<TChampGroupe<TypeParamImpService<S>>>& AChamps, Boolean AImprimerAnnotation,
                      Cardinal AOptionsService, Cardinal AOptionsSousService)
{
  const TypeParamImpService<S> nouveau{CodecEnsembleCardinal<S>::DepuisCardinal(AOptionsService),
                                       CodecEnsembleCardinal<S>::DepuisCardinal(AOptionsSousService),
                                       AImprimerAnnotation};
  const TypeListeParametres valeurs = ChampsDifferents(AChamps, AStocke, nouveau);
  if (valeurs.empty())
    return;
  ChangerGroupe(ABloc, AIndice, AStocke, nouveau, [&] { return valeurs; });
}
} // namespace

const TDescriptionParametres<TParametresImpression>& TParametresImpression::Description()
{
  using T = TParametresImpression;
  static const TDescriptionParametres<T> d{
    Valeur(iImprimerMoyenneGenerale, &T::FImprimerMoyenneGenerale, true),
    Valeur(iImpressionAlarmeSurNombrePages, &T::FImpressionAlarmeSurNombrePages, false),
    Valeur(iImpressionSeuilAlarmeSurNombrePages, &T::FImpressionSeuilAlarmeSurNombrePages, 100)};
  return d;
}

void TParametresImpression::InitialiserParDefaut()
{
  InitialiserValeursDecrites();
  FParamImpServicesReleve = ToutesOptions<TypeOptionsImpressionServiceReleve>();
  FParamImpBulletin = ToutesOptions<TypeOptionsImpressionServiceBulletin>();
}

Boolean TParametresImpression::MemesValeurs(const TParametresImpression& AAutre) const
{
  return ValeursDecritesEgales(AAutre) && FParamImpServicesReleve == AAutre.FParamImpServicesReleve &&
         FParamImpBulletin == AAutre.FParamImpBulletin;
}

void TParametresImpression::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& P)
{
  if (AppliquerValeurDecrite(AIndice, P))
    return;
  if (AIndice == iParamImpServicesReleve)
  {
    TypeParamImpServicesReleve r = FParamImpServicesReleve;
    LireChamps(ChampsReleve, r, P);
    using C = CodecEnsembleCardinal<TypeOptionsImpressionServiceReleve>;
    ModifierParamImpServicesReleve(r.ImprimerAnnotation, C::EnCardinal(r.OptionsService),
                                   C::EnCardinal(r.OptionsSousService));
  }
  else if (AIndice == iParamImpBulletin)
  {
    TypeParamImpBulletin r = FParamImpBulletin;
    LireChamps(ChampsBulletin, r, P);
    using C = CodecEnsembleCardinal<TypeOptionsImpressionServiceBulletin>;
    ModifierParamImpBulletin(r.ImprimerAnnotation, C::EnCardinal(r.OptionsService),
                             C::EnCardinal(r.OptionsSousService));
  }
}

void TParametresImpression::ModifierImprimerMoyenneGenerale(Boolean AValeur)
{
  ModifierValeur(iImprimerMoyenneGenerale, &TParametresImpression::FImprimerMoyenneGenerale, AValeur);
}

void TParametresImpression::ModifierImpressionAlarmeSurNombrePages(Boolean AValeur)
{
  ModifierValeur(iImpressionAlarmeSurNombrePages, &TParametresImpression::FImpressionAlarmeSurNombrePages, AValeur);
}

void TParametresImpression::ModifierImpressionSeuilAlarmeSurNombrePages(Cardinal AValeur)
{
  ModifierValeur(iImpressionSeuilAlarmeSurNombrePages, &TParametresImpression::FImpressionSeuilAlarmeSurNombrePages,
                 AValeur);
}

void TParametresImpression::ModifierParamImpServicesReleve(Boolean AImprimerAnnotation, Cardinal AOptionsService,
                                                           Cardinal AOptionsSousService)
{
  ModifierParamImp(*this, iParamImpServicesReleve, FParamImpServicesReleve, ChampsReleve, AImprimerAnnotation,
                   AOptionsService, AOptionsSousService);
}

void TParametresImpression::ModifierParamImpBulletin(Boolean AImprimerAnnotation, Cardinal AOptionsService,
                                                     Cardinal AOptionsSousService)
{
  ModifierParamImp(*this, iParamImpBulletin, FParamImpBulletin, ChampsBulletin, AImprimerAnnotation, AOptionsService,
                   AOptionsSousService);
}
