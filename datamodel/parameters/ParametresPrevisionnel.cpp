#include "datamodel/parameters/ParametresPrevisionnel.h"

namespace {
using CodecColonnes = CodecEnsembleCardinal<TypeOptionsColService>;
} // namespace

const TDescriptionParametres<TParametresPrevisionnel>& TParametresPrevisionnel::Description()
{
  using T = TParametresPrevisionnel;
  static const TDescriptionParametres<T> d{
    Valeur(iAffecterServicesSansDiscipline, &T::FAffecterServicesSansDiscipline, false),
    Valeur(iTenirCompteIndisposRepartition, &T::FTenirCompteIndisposRepartition, true),
    Valeur<CodecReel>(iTotalDGH, &T::FTotalDGH, 0),
    Valeur<CodecReel>(iTotalHS, &T::FTotalHS, 0),
    Valeur(iNombreElevesParClasseParDefaut, &T::FNombreElevesParClasseParDefaut, 30),
    Valeur(iNombreElevesParGroupeParDefaut, &T::FNombreElevesParGroupeParDefaut, 15)};
  return d;
}

void TParametresPrevisionnel::InitialiserParDefaut()
{
  InitialiserValeursDecrites();
  FPreferencesPrev.Initialiser();
}

Boolean TParametresPrevisionnel::MemesValeurs(const TParametresPrevisionnel& AAutre) const
{
  return ValeursDecritesEgales(AAutre) && FPreferencesPrev == AAutre.FPreferencesPrev;
}

void TParametresPrevisionnel::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& P)
{
  if (AppliquerValeurDecrite(AIndice, P))
    return;
  if (AIndice == iPreferencesPrev)
  {
    TypePreferencesPrev preferences = FPreferencesPrev;
    P.TryGetBoolean(u"CALCLASSE", preferences.CalculParClassePrev);
    CodecColonnes::TryLire(P, u"COLSMASQ", preferences.ColsMasquees);
    P.TryGetDateTime(u"DATERECUP", preferences.DateDerniereRecup);
    ModifierPreferences(preferences);
  }
}

void TParametresPrevisionnel::ModifierPreferences(const TypePreferencesPrev& APreferences)
{
  TypeListeParametres valeurs;
  if (FPreferencesPrev.CalculParClassePrev != APreferences.CalculParClassePrev)
    valeurs.push_back(CreerParametreBooleen(APreferences.CalculParClassePrev, u"CALCLASSE"));
  if (!(FPreferencesPrev.ColsMasquees == APreferences.ColsMasquees))
    valeurs.push_back(CodecColonnes::Creer(APreferences.ColsMasquees, u"COLSMASQ"));
  if (FPreferencesPrev.DateDerniereRecup != APreferences.DateDerniereRecup)
    valeurs.push_back(CreerParametreDateTime(APreferences.DateDerniereRecup, u"DATERECUP"));
  if (valeurs.empty())
    return;
  ChangerGroupe(*this, iPreferencesPrev, FPreferencesPrev, APreferences, [&] { return valeurs; });
}

void TParametresPrevisionnel::ModifierAffecterServicesSansDiscipline(Boolean AValeur)
{
  ModifierValeur(iAffecterServicesSansDiscipline, &TParametresPrevisionnel::FAffecterServicesSansDiscipline, AValeur);
}

void TParametresPrevisionnel::ModifierTenirCompteIndisposRepartition(Boolean AValeur)
{
  ModifierValeur(iTenirCompteIndisposRepartition, &TParametresPrevisionnel::FTenirCompteIndisposRepartition, AValeur);
}

void TParametresPrevisionnel::ModifierTotalDGH(Double AValeurTotalDGH)
{
  ModifierValeur(iTotalDGH, &TParametresPrevisionnel::FTotalDGH, AValeurTotalDGH);
}

void TParametresPrevisionnel::ModifierTotalHS(Double AValeurTotalHS)
{
  ModifierValeur(iTotalHS, &TParametresPrevisionnel::FTotalHS, AValeurTotalHS);
}

void TParametresPrevisionnel::ModifierNombreElevesParClasseParDefaut(Cardinal AValeur)
{
  ModifierValeur(iNombreElevesParClasseParDefaut, &TParametresPrevisionnel::FNombreElevesParClasseParDefaut, AValeur);
}

void TParametresPrevisionnel::ModifierNombreElevesParGroupeParDefaut(Cardinal AValeur)
{
  ModifierValeur(iNombreElevesParGroupeParDefaut, &TParametresPrevisionnel::FNombreElevesParGroupeParDefaut, AValeur);
}
