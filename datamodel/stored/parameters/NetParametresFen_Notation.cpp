#include "datamodel/stored/parameters/NetParametresFen_Notation.h"

#include "datamodel/parameters/ParametresNotation.h"
#include "datamodel/stored/parameters/ValeursDecritesStockees.h"

TNetParametresNotation::TNetParametresNotation(const TypeContexteNetParametres& AContexte,
                                               const TypeBlocsParametresFen& ABlocs, TParametresNotation* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"NOT", ABloc), FParametres(ABloc)
{
}

// The grading values: four cardinals (two enumerations among them), two
// flags, the scale, seven framed appraisal sizes, five flags and the delay
// of the lock. Bases before 12, 21 and 22 stop earlier.
void TNetParametresNotation::EcrireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresNotation;
  const T& bloc = *FParametres;
  EcrireDecriteEnum<TypeGenreHyperNote>(F, bloc, T::iGenreHyperNoteParDefaut);
  EcrireDecrite<Cardinal>(F, bloc, T::iEcartHyperNoteHaut);
  EcrireDecrite<Cardinal>(F, bloc, T::iEcartHyperNoteBas);
  EcrireDecriteEnum<TypeGenreNotation>(F, bloc, T::iNotationParDefaut);
  EcrireDecrite<Boolean>(F, bloc, T::iAfficherMoyenneGenerale);
  EcrireDecrite<Boolean>(F, bloc, T::iResultatAfficherRegroupement);
  EcrireDecrite<Cardinal>(F, bloc, T::iBaremeServiceNotation);
  for (Integer genre = 0; genre < NombreGenresAppreciation; ++genre)
  {
    EcrireCanary(F);
    EcrireStocke(F, bloc.GetTailleMaxAppreciation(static_cast<TypeGenreAppreciation>(genre)));
    EcrireCanary(F);
  }
  EcrireDecrite<Boolean>(F, bloc, T::iAfficherMoyenneAnnuelleDesServices);
  EcrireDecrite<Boolean>(F, bloc, T::iAfficherMoyenneGeneraleSuiviPluriannuel);
  EcrireDecrite<Boolean>(F, bloc, T::iAfficherAbbreviationNiveauDAcquisition);
  EcrireDecrite<Boolean>(F, bloc, T::iVerrouValidationsAnneesPrecedentes);
  EcrireDecrite<Boolean>(F, bloc, T::iVerrouValidationsAnneesEnCours);
  EcrireDecrite<Integer>(F, bloc, T::iVerrouApresNbJours);
}

void TNetParametresNotation::LireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresNotation;
  T& bloc = *FParametres;
  LireDecriteEnum<TypeGenreHyperNote>(F, bloc, T::iGenreHyperNoteParDefaut);
  LireDecrite<Cardinal>(F, bloc, T::iEcartHyperNoteHaut);
  LireDecrite<Cardinal>(F, bloc, T::iEcartHyperNoteBas);
  LireDecriteEnum<TypeGenreNotation>(F, bloc, T::iNotationParDefaut);
  LireDecrite<Boolean>(F, bloc, T::iAfficherMoyenneGenerale);
  LireDecrite<Boolean>(F, bloc, T::iResultatAfficherRegroupement);
  if (Avant({12}))
    return;
  LireDecrite<Cardinal>(F, bloc, T::iBaremeServiceNotation);
  TypeTaillesMaxAppreciation tailles{};
  for (Cardinal& taille : tailles)
  {
    LireCanary(F);
    LireStocke(F, taille);
    LireCanary(F);
  }
  bloc.ModifierTailleMaxAppreciation(tailles);
  if (Avant({21}))
    return;
  LireDecrite<Boolean>(F, bloc, T::iAfficherMoyenneAnnuelleDesServices);
  LireDecrite<Boolean>(F, bloc, T::iAfficherMoyenneGeneraleSuiviPluriannuel);
  LireDecrite<Boolean>(F, bloc, T::iAfficherAbbreviationNiveauDAcquisition);
  if (Avant({22}))
    return;
  LireDecrite<Boolean>(F, bloc, T::iVerrouValidationsAnneesPrecedentes);
  LireDecrite<Boolean>(F, bloc, T::iVerrouValidationsAnneesEnCours);
  Integer delai = LireStocke<Integer>(F);
  // A stored 0 means one day.
  if (delai == 0)
    delai = 1;
  bloc.ModifierVerrouApresNbJours(delai);
}
