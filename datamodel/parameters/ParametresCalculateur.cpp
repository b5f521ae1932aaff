#include "datamodel/parameters/ParametresCalculateur.h"

#include "datamodel/parameters/ParametresSelonPays.h"
#include "foundation/runtime/DateHeure.h"
#include "foundation/runtime/Format.h"
#include "foundation/time/Calendrier.h"

#include <cmath>

TypeDomaine TypeParametresVerrouSemaines::DomaineACloturer(TDateTime ADateDebutPremiereSemaine,
                                                           TDateTime ADateDebutAnnee, TDateTime ADateFinAnnee) const
{
  return DomaineACloturer(ADateDebutPremiereSemaine, ADateDebutAnnee, ADateFinAnnee, std::floor(Now()));
}

TypeDomaine TypeParametresVerrouSemaines::DomaineACloturer(TDateTime ADateDebutPremiereSemaine,
                                                           TDateTime ADateDebutAnnee, TDateTime ADateFinAnnee,
                                                           TDateTime AAujourdhui) const
{
  TypeDomaine domaine;
  if (AAujourdhui < ADateDebutAnnee)
    return domaine;
  const TDateTime d = AAujourdhui > ADateFinAnnee ? ADateFinAnnee : AAujourdhui;
  const Integer n = TMethodesCalendrier::NumeroSemaine(d, ADateDebutPremiereSemaine, false);
  if (n > 1)
    domaine.AjouterIntervalle(1, static_cast<Cardinal>(std::min(n - 1, 52)));
  return domaine;
}

namespace {
// The five diagnostics not to apply travel as a 64-bit integer.
struct CodecDiagnostics
{
  using Type = TypeDiagnostics;
  static Intf<ICustomParametre> Creer(const TypeDiagnostics& AValeur, const String& ANom)
  {
    return TParametresBase::CreerParametreInt64(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(AValeur), ANom);
  }
  static TypeDiagnostics Lire(const TDictionnaireParametres& AParametres, const String& ANom)
  {
    return TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(AParametres.GetInt64(ANom));
  }
  static Boolean Differents(const TypeDiagnostics& A, const TypeDiagnostics& B) { return !(A == B); }
};

void VerifierGenreOption(Integer AGenre)
{
  if (AGenre < 0 || AGenre >= NombreGenresOption)
    throw ERangeError(Format(RS_CritereIncorrect_D, {AGenre}));
}

void VerifierCritereMulti(Integer ACritere)
{
  if (ACritere < PremierCritereMultiCalcul || ACritere > DernierCritereMultiCalcul)
    throw ERangeError(Format(RS_CritereIncorrect_D, {ACritere}));
}

void VerifierAssouplissement(Integer AGenre)
{
  if (AGenre < 0 || AGenre >= NombreGenresAssouplissement)
    throw ERangeError(Format(RS_CritereIncorrect_D, {AGenre}));
}

void VerifierTypeOptim(Integer AGenre)
{
  if (AGenre != ttoProfs && AGenre != ttoClasses)
    throw ERangeError(Format(RS_CritereIncorrect_D, {AGenre}));
}

} // namespace

TParametresCalculateur::TParametresCalculateur(TParametresGrille* AGrille) : FGrille(AGrille)
{
}

const TDescriptionParametres<TParametresCalculateur>& TParametresCalculateur::Description()
{
  using T = TParametresCalculateur;
  static const TDescriptionParametres<T> d{
    Valeur(iRegrouperAutourDemiPension, &T::FRegrouperAutourDemiPension, false),
    Valeur<CodecEnsembleCardinal<TypeOptionsCalculQuinzaines>>(iOptionsCalculQuinzaines, &T::FOptionsCalculQuinzaines,
                                                               {}),
    Valeur<CodecEnsembleCardinal<TypeJoursSemaine>>(iJourneesAIgnorer, &T::FJourneesAIgnorer, {}),
    Valeur(iRepartitionServicesDP, &T::FRepartitionServicesDP, true),
    Valeur<CodecEnsembleCardinal<TypeRegroupementRencontre>>(iRegroupementRencontres, &T::FRegroupementRencontres,
                                                             TypeRegroupementRencontre{rrResponsables}),
    Valeur(iMaxContraintesParRessource, &T::FMaxContraintesParRessource, 0),
    Valeur<CodecDiagnostics>(iIndispANePasAppliquer, &T::FIndispANePasAppliquer, {}),
    Valeur(iViolationsActives, &T::FViolationsActives, false),
    Valeur(iEtalerCoursSurSemaine_Optim, &T::FEtalerCoursSurSemaine_Optim, false),
    Valeur(iAutoriserDepassementSeuils, &T::FAutoriserDepassementSeuils, false)};
  return d;
}

void TParametresCalculateur::InitialiserParDefaut()
{
  InitialiserValeursDecrites();
  const TypeParametresSelonPays& pays = ParametresPays();
  FOptionsCalcul = pays.OptionsCalculDef;
  FOptionsCalcul[DemiHeureStupide] = 0;
  FOptionsMultiCalcul = {};
  FRegrouperAutourDemiPension = pays.RegrouperAutourDemiPensionDef;
  FEtalerCoursSurSemaine_Optim = pays.EtalerCoursSurSemaineDef;
  FInfosPoids = {10 * FGrille->SequencesParJour(), 0, 0, 0};
  FAssouplissements = {};
  FPrioritesOptimisation.fill({tcoDJLibres, tcoTrous, tcoIsoles});
}

Boolean TParametresCalculateur::MemesValeurs(const TParametresCalculateur& AAutre) const
{
  return ValeursDecritesEgales(AAutre) && FOptionsCalcul == AAutre.FOptionsCalcul &&
         FOptionsMultiCalcul == AAutre.FOptionsMultiCalcul && FInfosPoids == AAutre.FInfosPoids &&
         FAssouplissements == AAutre.FAssouplissements && FPrioritesOptimisation == AAutre.FPrioritesOptimisation;
}

void TParametresCalculateur::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& P)
{
  if (AppliquerValeurDecrite(AIndice, P))
    return;
  switch (AIndice)
  {
  case iOptionsCalcul:
    ModifierOptionCalcul(static_cast<TypeGenreOption>(P.GetInteger(u"GR")), P.GetInteger(u"VL"));
    break;
  case iOptionsMultiCalcul:
  {
    const Integer critere = P.GetInteger(u"CR");
    VerifierCritereMulti(critere);
    TypeBornesMultiCalcul bornes = FOptionsMultiCalcul[static_cast<std::size_t>(critere - 1)];
    P.TryGetInteger(u"DB", bornes.Debut);
    P.TryGetInteger(u"FN", bornes.Fin);
    P.TryGetInteger(u"PS", bornes.Pas);
    ModifierOptionMultiCalcul(critere, bornes.Debut, bornes.Fin, bornes.Pas);
    break;
  }
  case iInfosPoids:
  {
    TypeInfosPoids poids = FInfosPoids;
    P.TryGetCardinal(u"MAX", poids.LimiteMax);
    P.TryGetCardinal(u"MAT", poids.LimiteMatin);
    P.TryGetCardinal(u"JR", poids.LimiteJournee);
    P.TryGetCardinal(u"AM", poids.LimiteApMidi);
    ModifierInfosPoids(poids.LimiteMax, poids.LimiteMatin, poids.LimiteJournee, poids.LimiteApMidi);
    break;
  }
  case iAssouplissements:
  {
    const Integer genre = P.GetInteger(u"GR");
    VerifierAssouplissement(genre);
    TypeAssouplissement a = FAssouplissements[static_cast<std::size_t>(genre)];
    P.TryGetBoolean(u"AC", a.Actif);
    Integer n;
    if (P.TryGetInteger(u"NB", n))
      a.NbViolations = static_cast<Byte>(n);
    if (P.TryGetInteger(u"S1", n))
      a.Seuil1 = static_cast<ShortInt>(n);
    if (P.TryGetInteger(u"S2", n))
      a.Seuil2 = static_cast<ShortInt>(n);
    ModifierAssouplissement(static_cast<TypeGenreAssouplissement>(genre), a);
    break;
  }
  case iPrioritesOptimisation:
  {
    const Integer genre = P.GetInteger(u"GO");
    VerifierTypeOptim(genre);
    TypeListePrioOptim liste = FPrioritesOptimisation[static_cast<std::size_t>(genre)];
    const Char* tags[] = {u"P1", u"P2", u"P3"};
    for (std::size_t i = 0; i < liste.size(); ++i)
    {
      Integer n;
      if (P.TryGetInteger(tags[i], n))
        liste[i] = static_cast<TypeChoixOptim>(n);
    }
    ModifierPrioritesOptimisation(static_cast<TypeTypeOptim>(genre), liste);
    break;
  }
  default:
    break;
  }
}

void TParametresCalculateur::ModifierOptionCalcul(TypeGenreOption AGenre, Integer AVal)
{
  VerifierGenreOption(AGenre);
  Integer& poids = FOptionsCalcul[AGenre];
  if (poids == AVal)
    return;
  ChangerGroupe(*this, iOptionsCalcul, poids, AVal, [&] {
    return TypeListeParametres{DetailCodecs::Entier(AGenre, u"GR"), DetailCodecs::Entier(AVal, u"VL")};
  });
}

void TParametresCalculateur::ModifierOptionsCalcul(const TypeOptions& AOptions)
{
  for (Integer genre = 0; genre < NombreGenresOption; ++genre)
    ModifierOptionCalcul(static_cast<TypeGenreOption>(genre), AOptions[static_cast<std::size_t>(genre)]);
}

void TParametresCalculateur::ModifierOptionMultiCalcul(Integer ACritere, Integer ADebut, Integer AFin, Integer APas)
{
  VerifierCritereMulti(ACritere);
  TypeBornesMultiCalcul& bornes = FOptionsMultiCalcul[static_cast<std::size_t>(ACritere - 1)];
  const TypeBornesMultiCalcul nouvelles{ADebut, AFin, APas};
  if (bornes == nouvelles)
    return;
  TypeListeParametres valeurs{DetailCodecs::Entier(ACritere, u"CR")};
  if (bornes.Debut != ADebut)
    valeurs.push_back(DetailCodecs::Entier(ADebut, u"DB"));
  if (bornes.Fin != AFin)
    valeurs.push_back(DetailCodecs::Entier(AFin, u"FN"));
  if (bornes.Pas != APas)
    valeurs.push_back(DetailCodecs::Entier(APas, u"PS"));
  ChangerGroupe(*this, iOptionsMultiCalcul, bornes, nouvelles, [&] { return valeurs; });
}

void TParametresCalculateur::ModifierOptionsMultiCalcul(const TypeOptionsMultiCalcul& AOptions)
{
  for (Integer critere = PremierCritereMultiCalcul; critere <= DernierCritereMultiCalcul; ++critere)
  {
    const TypeBornesMultiCalcul& b = AOptions[static_cast<std::size_t>(critere - 1)];
    ModifierOptionMultiCalcul(critere, b.Debut, b.Fin, b.Pas);
  }
}

void TParametresCalculateur::ModifierRegrouperAutourDemiPension(Boolean AValeur)
{
  ModifierValeur(iRegrouperAutourDemiPension, &TParametresCalculateur::FRegrouperAutourDemiPension, AValeur);
}

void TParametresCalculateur::ModifierRepartitionServicesDP(Boolean AValeur)
{
  ModifierValeur(iRepartitionServicesDP, &TParametresCalculateur::FRepartitionServicesDP, AValeur);
}

void TParametresCalculateur::ModifierViolationsActives(Boolean AValeur)
{
  ModifierValeur(iViolationsActives, &TParametresCalculateur::FViolationsActives, AValeur);
}

void TParametresCalculateur::ModifierEtalerCoursSurSemaine_Optim(Boolean AValeur)
{
  ModifierValeur(iEtalerCoursSurSemaine_Optim, &TParametresCalculateur::FEtalerCoursSurSemaine_Optim, AValeur);
}

void TParametresCalculateur::ModifierAutoriserDepassementSeuils(Boolean AValeur)
{
  ModifierValeur(iAutoriserDepassementSeuils, &TParametresCalculateur::FAutoriserDepassementSeuils, AValeur);
}

void TParametresCalculateur::ModifierMaxContraintesParRessource(Cardinal AValeur)
{
  ModifierValeur(iMaxContraintesParRessource, &TParametresCalculateur::FMaxContraintesParRessource, AValeur);
}

void TParametresCalculateur::ModifierOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& AValeur)
{
  ModifierValeur(iOptionsCalculQuinzaines, &TParametresCalculateur::FOptionsCalculQuinzaines, AValeur);
}

void TParametresCalculateur::ModifierJourneesAIgnorer(const TypeJoursSemaine& AValeur)
{
  ModifierValeur(iJourneesAIgnorer, &TParametresCalculateur::FJourneesAIgnorer, AValeur);
}

void TParametresCalculateur::ModifierRegroupementRencontres(const TypeRegroupementRencontre& AValeur)
{
  ModifierValeur(iRegroupementRencontres, &TParametresCalculateur::FRegroupementRencontres, AValeur);
}

void TParametresCalculateur::ModifierIndispANePasAppliquer(const TypeDiagnostics& AValeur)
{
  ModifierValeur(iIndispANePasAppliquer, &TParametresCalculateur::FIndispANePasAppliquer, AValeur);
}

void TParametresCalculateur::ModifierInfosPoids(Cardinal ALimiteMax, Cardinal ALimiteMatin, Cardinal ALimiteJournee,
                                                Cardinal ALimiteApMidi)
{
  const TypeInfosPoids nouvelles{ALimiteMax, ALimiteMatin, ALimiteJournee, ALimiteApMidi};
  if (FInfosPoids == nouvelles)
    return;
  TypeListeParametres valeurs;
  if (FInfosPoids.LimiteMax != ALimiteMax)
    valeurs.push_back(DetailCodecs::Naturel(ALimiteMax, u"MAX"));
  if (FInfosPoids.LimiteMatin != ALimiteMatin)
    valeurs.push_back(DetailCodecs::Naturel(ALimiteMatin, u"MAT"));
  if (FInfosPoids.LimiteJournee != ALimiteJournee)
    valeurs.push_back(DetailCodecs::Naturel(ALimiteJournee, u"JR"));
  if (FInfosPoids.LimiteApMidi != ALimiteApMidi)
    valeurs.push_back(DetailCodecs::Naturel(ALimiteApMidi, u"AM"));
  ChangerGroupe(*this, iInfosPoids, FInfosPoids, nouvelles, [&] { return valeurs; });
}

void TParametresCalculateur::ModifierAssouplissement(TypeGenreAssouplissement AGenre,
                                                     const TypeAssouplissement& AValeur)
{
  VerifierAssouplissement(AGenre);
  TypeAssouplissement& a = FAssouplissements[AGenre];
  if (a == AValeur)
    return;
  TypeListeParametres valeurs{DetailCodecs::Entier(AGenre, u"GR")};
  if (a.Actif != AValeur.Actif)
    valeurs.push_back(CreerParametreBooleen(AValeur.Actif, u"AC"));
  if (a.NbViolations != AValeur.NbViolations)
    valeurs.push_back(DetailCodecs::Entier(AValeur.NbViolations, u"NB"));
  if (a.Seuil1 != AValeur.Seuil1)
    valeurs.push_back(DetailCodecs::Entier(AValeur.Seuil1, u"S1"));
  if (a.Seuil2 != AValeur.Seuil2)
    valeurs.push_back(DetailCodecs::Entier(AValeur.Seuil2, u"S2"));
  ChangerGroupe(*this, iAssouplissements, a, AValeur, [&] { return valeurs; });
}

void TParametresCalculateur::ModifierPrioritesOptimisation(TypeTypeOptim AGenre, const TypeListePrioOptim& AListe)
{
  VerifierTypeOptim(AGenre);
  TypeListePrioOptim& liste = FPrioritesOptimisation[AGenre];
  if (liste == AListe)
    return;
  TypeListeParametres valeurs{DetailCodecs::Entier(AGenre, u"GO")};
  const Char* tags[] = {u"P1", u"P2", u"P3"};
  for (std::size_t i = 0; i < liste.size(); ++i)
    if (liste[i] != AListe[i])
      valeurs.push_back(DetailCodecs::Entier(AListe[i], tags[i]));
  ChangerGroupe(*this, iPrioritesOptimisation, liste, AListe, [&] { return valeurs; });
}

const TypeListePrioOptim& TParametresCalculateur::PrioritesOptimisation(TypeTypeOptim AGenre) const
{
  VerifierTypeOptim(AGenre);
  return FPrioritesOptimisation[AGenre];
}

void TParametresCalculateur::ModifierEtalerCoursSurSemaine_Auto(Boolean AValeur)
{
  const TypeParametresSelonPays& pays = ParametresPays();
  if (AValeur == pays.OptionsSecondairesEtalementCours.EtatCoche)
  {
    ModifierOptionCalcul(Regroupement, pays.OptionsSecondairesEtalementCours.Regroupement);
    ModifierOptionCalcul(JourneeLibre, pays.OptionsSecondairesEtalementCours.JourneeLibre);
  }
  else
  {
    ModifierOptionCalcul(Regroupement, pays.OptionsCalculDef[Regroupement]);
    ModifierOptionCalcul(JourneeLibre, pays.OptionsCalculDef[JourneeLibre]);
  }
}

Integer TParametresCalculateur::EtatEtalementCoursSurSemaine() const
{
  const TypeParametresSelonPays& pays = ParametresPays();
  if (FOptionsCalcul[Regroupement] == pays.OptionsSecondairesEtalementCours.Regroupement &&
      FOptionsCalcul[JourneeLibre] == pays.OptionsSecondairesEtalementCours.JourneeLibre)
    return 1;
  if (FOptionsCalcul[Regroupement] == pays.OptionsCalculDef[Regroupement] &&
      FOptionsCalcul[JourneeLibre] == pays.OptionsCalculDef[JourneeLibre])
    return 0;
  return 2;
}
