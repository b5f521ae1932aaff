#include "datamodel/parameters/ParametresDEP.h"

TParametresDEP::TParametresDEP() : FJoursFermeture(Creer<TArrayDemiJourOfTDateTime>(false))
{
}

TParametresDEP::~TParametresDEP()
{
  Liberer(FJoursFermeture);
}

const TDescriptionParametres<TParametresDEP>& TParametresDEP::Description()
{
  using T = TParametresDEP;
  static const TDescriptionParametres<TParametresDEP> d{Valeur<CodecReel>(iSeuilDEP, &T::FSeuilDEP, cSeuilDEPParDefaut),
                                                        Valeur(iNbDemiJourneesOuvrees, &T::FNbDemiJourneesOuvrees, 0)};
  return d;
}

void TParametresDEP::InitialiserParDefaut()
{
  InitialiserValeursDecrites();
  FJoursFermeture->Vider();
}

Boolean TParametresDEP::MemesValeurs(const TParametresDEP& AAutre) const
{
  return ValeursDecritesEgales(AAutre) && *FJoursFermeture == *AAutre.FJoursFermeture;
}

void TParametresDEP::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres)
{
  if (AppliquerValeurDecrite(AIndice, AParametres) || AIndice != iJoursFermeture)
    return;
  const Cardinal demiJournee = AParametres.GetCardinal(u"DJ");
  if (demiJournee > ApresMidi)
    return;
  ModifierJourFermeture(static_cast<TypeDemiJournee>(demiJournee), AParametres.GetDateTime(u"JO"),
                        AParametres.GetBoolean(u"OA"));
}

void TParametresDEP::ModifierSeuilDEP(Double AValeur)
{
  ModifierValeur(iSeuilDEP, &TParametresDEP::FSeuilDEP, AValeur);
}

void TParametresDEP::ModifierNbDemiJourneesOuvrees(Integer AValeur)
{
  ModifierValeur(iNbDemiJourneesOuvrees, &TParametresDEP::FNbDemiJourneesOuvrees, AValeur);
}

void TParametresDEP::ModifierJourFermeture(TypeDemiJournee ADemiJournee, TDateTime AJour, Boolean AOnAjoute)
{
  // Checks the half-day before anything changes.
  const TypeEnsembleDateTime ancien = JoursFermeture().Dates(ADemiJournee);
  Changer(
    iJoursFermeture, [&] { FJoursFermeture->AjouterOuEnlever(ADemiJournee, AOnAjoute, AJour); },
    [&] { FJoursFermeture->SetDates(ADemiJournee, ancien); },
    [&] {
      return TypeListeParametres{CreerParametreCardinal(ADemiJournee, u"DJ"), CreerParametreDateTime(AJour, u"JO"),
                                 CreerParametreBooleen(AOnAjoute, u"OA")};
    });
}
