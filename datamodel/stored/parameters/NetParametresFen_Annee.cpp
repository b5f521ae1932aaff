#include "datamodel/stored/parameters/NetParametresFen_Annee.h"

#include "datamodel/parameters/ParametresAnnee.h"
#include "datamodel/parameters/ParametresDEP.h"
#include "datamodel/parameters/ParametresGrille.h"
#include "datamodel/stored/parameters/ValeursDecritesStockees.h"

#include <cmath>

TNetParametresAnnee::TNetParametresAnnee(const TypeContexteNetParametres& AContexte,
                                         const TypeBlocsParametresFen& ABlocs, TParametresAnnee* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"ANNEE", ABloc), FParametres(ABloc)
{
}

namespace {
TDateTime JourEntier(TDateTime ADate)
{
  return std::trunc(ADate);
}

void LireJoursFermeture(IFormatterTypesSimples& F, TParametresDEP* ADEP)
{
  TArrayDemiJourOfTDateTime jours;
  jours.Deserialiser(Intf<IFormatter>(&dynamic_cast<IFormatter&>(F)), &TFSComplet::InfoFormat);
  if (ADEP)
    ADEP->SetJoursFermeture(jours);
}
} // namespace

void TNetParametresAnnee::EcrireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresAnnee;
  const T& bloc = *FParametres;
  EcrireStocke(F, JourEntier(bloc.PremiereDate()));
  EcrireStocke(F, JourEntier(bloc.DerniereDate()));
  EcrireDecrite<Cardinal>(F, bloc, T::iNombreSemaines);
  EcrireCanary(F);
  for (const TypeDomaine& domaine : bloc.DomainesFrequences())
    EcrireStocke(F, domaine);
  EcrireCanary(F);
  EcrireStocke(F, bloc.CouleursFrequences()[QZ1]);
  EcrireStocke(F, bloc.CouleursFrequences()[QZ2]);
  EcrireStocke(F, Integer(0));
  EcrireStocke(F, Integer(0));
  EcrireCanary(F);
  EcrireDecrite<Boolean>(F, bloc, T::iFrequencesActives);
  EcrireCanary(F);
  EcrireCanary(F);
  for (Integer periode = 0; periode < NombrePeriodesNotation; ++periode)
    EcrireStocke(F, bloc.GetDateFinPeriodeNotation(static_cast<TypePeriodeNotationOfficielle>(periode)));
  EcrireCanary(F);
  EcrireCanary(F);
  EcrireStocke(F, bloc.DateNotationDebut());
  EcrireCanary(F);
  EcrireStocke(F, bloc.DateNotationFin());
  EcrireCanary(F);
  EcrireDecrite<String>(F, bloc, T::iAnneeScolaire);
}

void TNetParametresAnnee::LireValeurs(IFormatterTypesSimples& F)
{
  if (Produit() == pbDalmire && Avant({12}))
  {
    LireAncienDalmire(F);
    return;
  }
  using T = TParametresAnnee;
  T& bloc = *FParametres;
  const TDateTime premiere = LireStocke<Double>(F);
  const TDateTime derniere = LireStocke<Double>(F);
  // Applied even unchanged: the weeks and period dates are recomputed.
  bloc.ModifierPremiereEtDerniereDate(premiere, derniere, true);
  LireDecrite<Cardinal>(F, bloc, T::iNombreSemaines);
  LireCanary(F);
  TypeDomainesFrequences domaines{};
  for (TypeDomaine& domaine : domaines)
    LireStocke(F, domaine);
  LireCanary(F);
  // Three empty week sets are no alternation at all: the block keeps its
  // own.
  if (!domaines[0].EstVide())
    for (Integer frequence = 0; frequence < NombreFrequencesPlace; ++frequence)
      bloc.ModifierDomainesFrequences(static_cast<TypeFrequencePlace>(frequence), domaines[frequence]);
  const Integer couleur1 = LireStocke<Integer>(F);
  const Integer couleur2 = LireStocke<Integer>(F);
  bloc.ModifierCouleursFrequences(QZ1, couleur1);
  bloc.ModifierCouleursFrequences(QZ2, couleur2);
  LireStocke<Integer>(F);
  LireStocke<Integer>(F);
  LireCanary(F);
  LireDecrite<Boolean>(F, bloc, T::iFrequencesActives);
  LireCanary(F);
  if (Avant({20}))
  {
    LireCanary(F);
    LireJoursFermeture(F, Blocs().DEP);
    LireCanary(F);
    const Integer demiJournees = LireStocke<Integer>(F);
    if (Blocs().DEP)
      Blocs().DEP->ModifierNbDemiJourneesOuvrees(demiJournees);
  }
  LireCanary(F);
  TypeDatesFinPeriodesNotation fins{};
  for (TDateTime& fin : fins)
    LireStocke(F, fin);
  LireCanary(F);
  if (Produit() == pbORVO && Avant({22}))
    bloc.RecalculerFinsPeriodesNotation();
  else
    for (Integer periode = 0; periode < NombrePeriodesNotation; ++periode)
      bloc.ModifierDateFinPeriodeNotationOfficielle(static_cast<TypePeriodeNotationOfficielle>(periode),
                                                    fins[static_cast<std::size_t>(periode)]);
  LireCanary(F);
  bloc.ModifierDateNotationDebut(LireStocke<Double>(F));
  LireCanary(F);
  bloc.ModifierDateNotationFin(LireStocke<Double>(F));
  LireCanary(F);
  LireDecrite<String>(F, bloc, T::iAnneeScolaire);
}

// The grades product before 12 kept the open days and the worked half-days
// of the grid in the year block, in its own day order.
void TNetParametresAnnee::LireAncienDalmire(IFormatterTypesSimples& F)
{
  TParametresAnnee& bloc = *FParametres;
  const TDateTime premiere = LireStocke<Double>(F);
  const TDateTime derniere = LireStocke<Double>(F);
  if (premiere != bloc.PremiereDate() || derniere != bloc.DerniereDate())
    bloc.ModifierPremiereEtDerniereDate(premiere, derniere, false);
  LireCanary(F);
  for (Integer periode = 0; periode < NombrePeriodesNotation; ++periode)
    bloc.ModifierDateFinPeriodeNotationOfficielle(static_cast<TypePeriodeNotationOfficielle>(periode),
                                                  LireStocke<Double>(F));
  LireCanary(F);
  bloc.ModifierDateNotationDebut(LireStocke<Double>(F));
  bloc.ModifierDateNotationFin(LireStocke<Double>(F));
  bloc.ModifierAnneeScolaire(LireStocke<String>(F));
  LireCanary(F);
  TypeTableauJours ouverts{};
  for (Integer jour = 0; jour < NombreJoursSemaine; ++jour)
  {
    const Boolean ouvert = LireBooleen(F);
    if (Blocs().Grille)
      ouverts[static_cast<std::size_t>(Blocs().Grille->JourAncienFormatEnJourGrille(jour))] = ouvert;
  }
  LireCanary(F);
  LireCanary(F);
  std::array<std::array<Boolean, 2>, NombreJoursSemaine> travailles{};
  for (auto& jour : travailles)
    for (Boolean& demiJour : jour)
      demiJour = LireBooleen(F);
  LireCanary(F);
  TParametresGrille* grille = Blocs().Grille;
  if (!grille)
    return;
  grille->ModifierJoursOuvres(ouverts);
  for (Integer jour = 0; jour < NombreJoursSemaine; ++jour)
  {
    const Integer position = grille->JourAncienFormatEnJourGrille(jour);
    for (TypeDemiJournee demiJour : {Matin, ApresMidi})
    {
      const Boolean libre = ouverts[static_cast<std::size_t>(position)] && !travailles[jour][demiJour];
      grille->ModifierJoursLibres(demiJour, position, libre);
    }
  }
}
