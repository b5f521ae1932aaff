#include "datamodel/parameters/ParametresSite.h"

#include "foundation/runtime/Format.h"

namespace {
std::size_t Pause(Cardinal ANumeroPause)
{
  if (ANumeroPause < 1 || ANumeroPause > 3)
    throw ERangeError(Format(RS_PauseIncorrecte_D, {ANumeroPause}));
  return ANumeroPause - 1;
}

} // namespace

const TDescriptionParametres<TParametresSite>& TParametresSite::Description()
{
  static const TDescriptionParametres<TParametresSite> d{
    Valeur(iGenreActivation, &TParametresSite::FGenreActivation, Cardinal(Aucune))};
  return d;
}

void TParametresSite::InitialiserSelonPlaces(Cardinal APlacesParJour)
{
  InitialiserValeursDecrites();
  FActivationPause = {};
  if (APlacesParJour < 2)
  {
    FPositionPause = {1, 1, 1};
    FMaxChangementsProfs = 3;
  }
  else
  {
    FPositionPause = {1, APlacesParJour / 2, APlacesParJour - 1};
    FMaxChangementsProfs = APlacesParJour <= 4 ? static_cast<Integer>(APlacesParJour) - 1 : 3;
  }
  FMaxChangementsEleves = FMaxChangementsProfs;
}

Boolean TParametresSite::MemesValeurs(const TParametresSite& AAutre) const
{
  return ValeursDecritesEgales(AAutre) && FActivationPause == AAutre.FActivationPause &&
         FPositionPause == AAutre.FPositionPause && FMaxChangementsProfs == AAutre.FMaxChangementsProfs &&
         FMaxChangementsEleves == AAutre.FMaxChangementsEleves;
}

void TParametresSite::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& P)
{
  if (AppliquerValeurDecrite(AIndice, P))
    return;
  switch (AIndice)
  {
  case iActivationPause:
  case iPositionPause:
  {
    // Another break number is ignored, as an unknown change is.
    const Cardinal pause = P.GetCardinal(u"PAU");
    if (pause < 1 || pause > 3)
      break;
    if (AIndice == iActivationPause)
      ModifierActivationPause(pause, P.GetBoolean(u"ACT"));
    else
      ModifierPositionPause(pause, P.GetCardinal(u"POS"));
    break;
  }
  case iMaxChangements:
  {
    const Cardinal genre = P.GetCardinal(u"GRES");
    if (genre == 0)
      ModifierMaxChangementsProfs(static_cast<Integer>(P.GetCardinal(u"MAX")));
    else if (genre == 1)
      ModifierMaxChangementsEleves(static_cast<Integer>(P.GetCardinal(u"MAX")));
    break;
  }
  default:
    break;
  }
}

void TParametresSite::ModifierGenreActivation(TypeGenreActivation AGenreActivation)
{
  ModifierValeur(iGenreActivation, &TParametresSite::FGenreActivation, Cardinal(AGenreActivation));
}

void TParametresSite::ModifierActivationPause(Cardinal ANumeroPause, Boolean AActivation)
{
  Boolean& activation = FActivationPause[Pause(ANumeroPause)];
  if (activation == AActivation)
    return;
  ChangerGroupe(*this, iActivationPause, activation, AActivation, [&] {
    return TypeListeParametres{DetailCodecs::Naturel(ANumeroPause, u"PAU"), CreerParametreBooleen(AActivation, u"ACT")};
  });
}

void TParametresSite::ModifierPositionPause(Cardinal ANumeroPause, Cardinal APosition)
{
  Cardinal& position = FPositionPause[Pause(ANumeroPause)];
  if (position == APosition)
    return;
  ChangerGroupe(*this, iPositionPause, position, APosition, [&] {
    return TypeListeParametres{DetailCodecs::Naturel(ANumeroPause, u"PAU"), DetailCodecs::Naturel(APosition, u"POS")};
  });
}

void TParametresSite::ModifierMax(Cardinal AGenre, Integer& AMax, Integer AValeur)
{
  if (AMax == AValeur)
    return;
  ChangerGroupe(*this, iMaxChangements, AMax, AValeur, [&] {
    return TypeListeParametres{DetailCodecs::Naturel(AGenre, u"GRES"),
                               DetailCodecs::Naturel(static_cast<Cardinal>(AValeur), u"MAX")};
  });
}

void TParametresSite::ModifierMaxChangementsProfs(Integer AMaxChangement)
{
  ModifierMax(0, FMaxChangementsProfs, AMaxChangement);
}

void TParametresSite::ModifierMaxChangementsEleves(Integer AMaxChangement)
{
  ModifierMax(1, FMaxChangementsEleves, AMaxChangement);
}

void TParametresSite::AffecterDepuis(const TParametresSite& ASource, Cardinal APosition1, Cardinal APosition2,
                                     Cardinal APosition3)
{
  FGenreActivation = ASource.FGenreActivation;
  FActivationPause = ASource.FActivationPause;
  FMaxChangementsProfs = ASource.FMaxChangementsProfs;
  FMaxChangementsEleves = ASource.FMaxChangementsEleves;
  FPositionPause = {APosition1, APosition2, APosition3};
}

Boolean TParametresSite::ActivationPause(Cardinal ANumeroPause) const
{
  return FActivationPause[Pause(ANumeroPause)];
}

Cardinal TParametresSite::PositionPause(Cardinal ANumeroPause) const
{
  return FPositionPause[Pause(ANumeroPause)];
}
