#include "datamodel/stored/parameters/NetParametresFen_Calculateur.h"

#include "datamodel/parameters/ParametresCalculateur.h"
#include "datamodel/stored/parameters/ValeursDecritesStockees.h"

TNetParametresCalculateur::TNetParametresCalculateur(const TypeContexteNetParametres& AContexte,
                                                     const TypeBlocsParametresFen& ABlocs,
                                                     TParametresCalculateur* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"CALC", ABloc), FParametres(ABloc)
{
}

void TNetParametresCalculateur::EcrireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresCalculateur;
  const T& bloc = *FParametres;
  for (Integer poids : bloc.OptionsCalcul())
    EcrireStocke(F, poids);
  for (const TypeBornesMultiCalcul& bornes : bloc.OptionsMultiCalcul())
  {
    EcrireStocke(F, bornes.Debut);
    EcrireStocke(F, bornes.Fin);
    EcrireStocke(F, bornes.Pas);
  }
  EcrireDecrite<Boolean>(F, bloc, T::iRegrouperAutourDemiPension);
  EcrireStocke(F, EnsembleEnCardinal(bloc.OptionsCalculQuinzaines()));
  const TypeInfosPoids& poids = bloc.InfosPoids();
  for (Cardinal limite : {poids.LimiteMax, poids.LimiteMatin, poids.LimiteJournee, poids.LimiteApMidi})
    EcrireStocke(F, limite);
  EcrireStocke(F, EnsembleEnCardinal(bloc.JourneesAIgnorer()));
  EcrireDecrite<Boolean>(F, bloc, T::iRepartitionServicesDP);
  EcrireStocke(F, EnsembleEnCardinal(bloc.RegroupementRencontres()));
  EcrireDecrite<Cardinal>(F, bloc, T::iMaxContraintesParRessource);
  for (const TypeAssouplissement& assouplissement : bloc.Assouplissements())
  {
    EcrireStocke(F, assouplissement.Actif);
    EcrireStocke(F, assouplissement.NbViolations);
    VerifierEcriture(F.EcrireShortInt(assouplissement.Seuil1));
    VerifierEcriture(F.EcrireShortInt(assouplissement.Seuil2));
  }
  EcrireStocke(F, static_cast<Int64>(EnsembleEnBits(bloc.IndispANePasAppliquer())));
  EcrireDecrite<Boolean>(F, bloc, T::iViolationsActives);
  EcrireDecrite<Boolean>(F, bloc, T::iEtalerCoursSurSemaine_Optim);
  EcrireDecrite<Boolean>(F, bloc, T::iAutoriserDepassementSeuils);
  for (TypeTypeOptim genre : {ttoProfs, ttoClasses})
    for (TypeChoixOptim choix : bloc.PrioritesOptimisation(genre))
      EcrireStocke(F, static_cast<Byte>(choix));
}

void TNetParametresCalculateur::LireValeurs(IFormatterTypesSimples& F)
{
  using T = TParametresCalculateur;
  T& bloc = *FParametres;
  TypeOptions options{};
  for (Integer& poids : options)
    LireStocke(F, poids);
  bloc.ModifierOptionsCalcul(options);
  TypeOptionsMultiCalcul multi{};
  for (TypeBornesMultiCalcul& bornes : multi)
  {
    LireStocke(F, bornes.Debut);
    LireStocke(F, bornes.Fin);
    LireStocke(F, bornes.Pas);
  }
  bloc.ModifierOptionsMultiCalcul(multi);
  LireDecrite<Boolean>(F, bloc, T::iRegrouperAutourDemiPension);
  bloc.ModifierOptionsCalculQuinzaines(EnsembleDepuisCardinal<TypeOptionsCalculQuinzaines>(LireStocke<Cardinal>(F)));
  Cardinal limites[4];
  for (Cardinal& limite : limites)
    LireStocke(F, limite);
  bloc.ModifierInfosPoids(limites[0], limites[1], limites[2], limites[3]);
  bloc.ModifierJourneesAIgnorer(EnsembleDepuisCardinal<TypeJoursSemaine>(LireStocke<Cardinal>(F)));
  LireDecrite<Boolean>(F, bloc, T::iRepartitionServicesDP);
  bloc.ModifierRegroupementRencontres(EnsembleDepuisCardinal<TypeRegroupementRencontre>(LireStocke<Cardinal>(F)));
  LireDecrite<Cardinal>(F, bloc, T::iMaxContraintesParRessource);
  for (Integer genre = 0; genre < NombreGenresAssouplissement; ++genre)
  {
    TypeAssouplissement assouplissement;
    assouplissement.Actif = LireBooleen(F);
    LireStocke(F, assouplissement.NbViolations);
    VerifierLecture(F.LireShortInt(assouplissement.Seuil1));
    VerifierLecture(F.LireShortInt(assouplissement.Seuil2));
    bloc.ModifierAssouplissement(static_cast<TypeGenreAssouplissement>(genre), assouplissement);
  }
  bloc.ModifierIndispANePasAppliquer(EnsembleDepuisBits<TypeDiagnostics>(static_cast<UInt64>(LireStocke<Int64>(F))));
  LireDecrite<Boolean>(F, bloc, T::iViolationsActives);
  LireDecrite<Boolean>(F, bloc, T::iEtalerCoursSurSemaine_Optim);
  LireDecrite<Boolean>(F, bloc, T::iAutoriserDepassementSeuils);
  for (TypeTypeOptim genre : {ttoProfs, ttoClasses})
  {
    TypeListePrioOptim liste{};
    for (TypeChoixOptim& choix : liste)
    {
      const Byte octet = LireStocke<Byte>(F);
      // A choice the program does not know reads as none.
      choix = octet <= tcoAucun ? static_cast<TypeChoixOptim>(octet) : tcoAucun;
    }
    bloc.ModifierPrioritesOptimisation(genre, liste);
  }
}
