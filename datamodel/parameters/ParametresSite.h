// How moves between the school's sites are allowed during the day (never,
// at any time or during up to three breaks) and how many site changes a
// teacher or a student may make in a day.
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"

#include <array>

XI_DECLARER_RS(RS_PauseIncorrecte_D, u"Pause incorrecte (%d)");

enum TypeGenreActivation : Byte
{
  Aucune,
  ToutMoment,
  SurPauses
};

class TParametresSite : public TParametresDecrits<TParametresSite>
{
  XI_DECLARER_CLASSE(TParametresSite, TParametresDecrits<TParametresSite>)

  enum : Cardinal
  {
    iGenreActivation = 0,
    iActivationPause = 1,
    iPositionPause = 2,
    iMaxChangements = 3
  };

  TParametresSite() = default;

  static const TDescriptionParametres<TParametresSite>& Description();

  void InitialiserParDefaut() override { InitialiserSelonPlaces(0); }
  // Breaks at the second place, the middle and the last place of the day.
  void InitialiserSelonPlaces(Cardinal APlacesParJour);
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresSite& AAutre) const;

  // Cardinal: the kind travels as one.
  void ModifierGenreActivation(TypeGenreActivation AGenreActivation);
  // Breaks 1 to 3; another raises ERangeError.
  void ModifierActivationPause(Cardinal ANumeroPause, Boolean AActivation);
  void ModifierPositionPause(Cardinal ANumeroPause, Cardinal APosition);
  void ModifierMaxChangementsProfs(Integer AMaxChangement);
  void ModifierMaxChangementsEleves(Integer AMaxChangement);
  // Another base's settings with translated break places; no command.
  void AffecterDepuis(const TParametresSite& ASource, Cardinal APosition1, Cardinal APosition2, Cardinal APosition3);

  Boolean SitesActifs() const { return FGenreActivation != Aucune; }
  TypeGenreActivation GenreActivation() const { return static_cast<TypeGenreActivation>(FGenreActivation); }
  Boolean ActivationPause(Cardinal ANumeroPause) const;
  Cardinal PositionPause(Cardinal ANumeroPause) const;
  Integer MaxChangementsProfs() const { return FMaxChangementsProfs; }
  Integer MaxChangementsEleves() const { return FMaxChangementsEleves; }

private:
  void ModifierMax(Cardinal AGenre, Integer& AMax, Integer AValeur);

  Cardinal FGenreActivation = Aucune;
  std::array<Boolean, 3> FActivationPause{};
  std::array<Cardinal, 3> FPositionPause{};
  Integer FMaxChangementsProfs = 3;
  Integer FMaxChangementsEleves = 3;
};
