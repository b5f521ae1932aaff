// The national diploma: how its averages are rounded, the thresholds of
// the automatic mastery levels, and whether the arts-history subject is
// hidden.
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"

#include <array>

XI_DECLARER_RS(RS_GenreAffectationAutoIncorrect_D, u"Genre d'affectation automatique incorrect (%d)");

// The diploma's rounding of averages (the arithmetic units have their own
// TypeArrondi).
enum TypeArrondiBrevet : Byte
{
  PasDArrondi,
  DemiPointSuperieur,
  PointSuperieur,
  DixiemePointSuperieur,
  DemiPointLePlusProche,
  PointLePlusProche,
  DixiemePointLePlusProche
};

enum TypeGenreAffectationAuto : Byte
{
  Aff_Auto_MaitriseA2,
  Aff_Auto_Avis
};
inline constexpr Integer NombreGenresAffectationAuto = 2;
using TypeSeuilsAffectationMaitrise = std::array<Cardinal, NombreGenresAffectationAuto>;

class TParametresBrevet : public TParametresDecrits<TParametresBrevet>
{
  XI_DECLARER_CLASSE(TParametresBrevet, TParametresDecrits<TParametresBrevet>)

  enum : Cardinal
  {
    iArrondiGeneral = 0,
    iSeuilAffectationMaitrise = 1,
    iMasquerMatiereHistoireDesArts = 2
  };

  static constexpr TypeSeuilsAffectationMaitrise cSeuilsParDefaut{2560, 28160};

  TParametresBrevet() = default;

  static const TDescriptionParametres<TParametresBrevet>& Description();

  void InitialiserParDefaut() override;
  // A rounding or a kind this program does not know is ignored, as an
  // unknown change is.
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresBrevet& AAutre) const;

  // Recorded as a Cardinal.
  void ModifierArrondiGeneral(TypeArrondiBrevet AArrondiGeneral);
  void ModifierMasquerMatiereHistoireDesArts(Boolean AValeur);
  // Tags "GSAM" (the kind) and "SAM" (the threshold); another kind raises
  // ERangeError.
  void SetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre, Cardinal ASeuil);
  // Both thresholds back to their defaults, without recording.
  void InitialiserSeuils() { FSeuilsAffectationMaitrise = cSeuilsParDefaut; }

  TypeArrondiBrevet ArrondiGeneral() const { return FArrondiGeneral; }
  Cardinal GetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre) const;
  Boolean MasquerMatiereHistoireDesArts() const { return FMasquerMatiereHistoireDesArts; }

private:
  TypeArrondiBrevet FArrondiGeneral = DemiPointSuperieur;
  TypeSeuilsAffectationMaitrise FSeuilsAffectationMaitrise = cSeuilsParDefaut;
  Boolean FMasquerMatiereHistoireDesArts = false;
};
