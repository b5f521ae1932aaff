// The settings of the next year's preparation: list preferences,
// distribution options, the school's hour allotments and default headcounts.
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"
#include "foundation/containers/EnsembleBits.h"
#include "foundation/time/Duree.h"

enum TypeOptionColService : Byte
{
  ColServicePond,
  ColServiceME,
  ColServiceHeuresGEP
};
using TypeOptionsColService = TEnsembleBits<Byte, 3>;

struct TypePreferencesPrev
{
  Boolean CalculParClassePrev = false;
  TypeOptionsColService ColsMasquees;
  TDateTime DateDerniereRecup = 0;

  void Initialiser() { *this = TypePreferencesPrev{}; }

  friend bool operator==(const TypePreferencesPrev&, const TypePreferencesPrev&) = default;
};

class TParametresPrevisionnel : public TParametresDecrits<TParametresPrevisionnel>
{
  XI_DECLARER_CLASSE(TParametresPrevisionnel, TParametresDecrits<TParametresPrevisionnel>)

  enum : Cardinal
  {
    iPreferencesPrev = 0,
    iAffecterServicesSansDiscipline = 1,
    iTenirCompteIndisposRepartition = 2,
    iTotalDGH = 3,
    iTotalHS = 4,
    iNombreElevesParClasseParDefaut = 5,
    iNombreElevesParGroupeParDefaut = 6
  };

  TParametresPrevisionnel() = default;

  static const TDescriptionParametres<TParametresPrevisionnel>& Description();

  void InitialiserParDefaut() override;
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresPrevisionnel& AAutre) const;

  void ModifierPreferences(const TypePreferencesPrev& APreferences);
  void ModifierAffecterServicesSansDiscipline(Boolean AValeur);
  void ModifierTenirCompteIndisposRepartition(Boolean AValeur);
  // Totals in days, compared exactly.
  void ModifierTotalDGH(Double AValeurTotalDGH);
  void ModifierTotalHS(Double AValeurTotalHS);
  void ModifierNombreElevesParClasseParDefaut(Cardinal AValeur);
  void ModifierNombreElevesParGroupeParDefaut(Cardinal AValeur);

  const TypePreferencesPrev& PreferencesPrev() const { return FPreferencesPrev; }
  TypeDuree GetTotalDGH() const { return TypeDuree(FTotalDGH); }
  TypeDuree GetTotalHS() const { return TypeDuree(FTotalHS); }
  Cardinal NombreElevesParClasseParDefaut() const { return FNombreElevesParClasseParDefaut; }
  Cardinal NombreElevesParGroupeParDefaut() const { return FNombreElevesParGroupeParDefaut; }

private:
  TypePreferencesPrev FPreferencesPrev;
  Boolean FAffecterServicesSansDiscipline = false;
  Boolean FTenirCompteIndisposRepartition = true;
  Double FTotalDGH = 0;
  Double FTotalHS = 0;
  Cardinal FNombreElevesParClasseParDefaut = 30;
  Cardinal FNombreElevesParGroupeParDefaut = 15;
};
