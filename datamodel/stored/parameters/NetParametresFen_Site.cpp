#include "datamodel/stored/parameters/NetParametresFen_Site.h"

#include "datamodel/parameters/ParametresSite.h"

#include <cstring>

TNetParametresSite::TNetParametresSite(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                                       TParametresSite* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"SIT", ABloc), FParametres(ABloc)
{
}

Boolean TNetParametresSite::TagStocke() const
{
  return !(Produit() == pbORVO && Avant({16}));
}

void TNetParametresSite::EcrireValeurs(IFormatterTypesSimples& F)
{
  EcrireStocke(F, static_cast<Cardinal>(FParametres->GenreActivation()));
  for (Cardinal pause = 1; pause <= 3; ++pause)
  {
    EcrireStocke(F, FParametres->ActivationPause(pause));
    EcrireStocke(F, FParametres->PositionPause(pause));
  }
  EcrireStocke(F, static_cast<Cardinal>(FParametres->MaxChangementsProfs()));
  EcrireStocke(F, static_cast<Cardinal>(FParametres->MaxChangementsEleves()));
}

void TNetParametresSite::LireValeurs(IFormatterTypesSimples& F)
{
  if (!TagStocke())
  {
    if (!LireAncien(F))
      VerifierLecture(-1);
    return;
  }
  FParametres->ModifierGenreActivation(static_cast<TypeGenreActivation>(LireStocke<Cardinal>(F) & 0xFF));
  for (Cardinal pause = 1; pause <= 3; ++pause)
  {
    FParametres->ModifierActivationPause(pause, LireBooleen(F));
    FParametres->ModifierPositionPause(pause, LireStocke<Cardinal>(F));
  }
  FParametres->ModifierMaxChangementsProfs(static_cast<Integer>(LireStocke<Cardinal>(F)));
  FParametres->ModifierMaxChangementsEleves(static_cast<Integer>(LireStocke<Cardinal>(F)));
}

Boolean TNetParametresSite::LireAncien(IFormatterTypesSimples& F)
{
  std::vector<Byte> octets;
  if (!EssayerLireOctets(F, 40, octets))
    return false;
  auto mot = [&octets](std::size_t ADecalage) {
    Cardinal valeur;
    std::memcpy(&valeur, octets.data() + ADecalage, sizeof(valeur));
    return valeur;
  };
  FParametres->ModifierGenreActivation(static_cast<TypeGenreActivation>(octets[0]));
  for (Cardinal pause = 1; pause <= 3; ++pause)
  {
    FParametres->ModifierActivationPause(pause, octets[4 + (pause - 1) * 8] != 0);
    FParametres->ModifierPositionPause(pause, mot(8 + (pause - 1) * 8));
  }
  FParametres->ModifierMaxChangementsProfs(static_cast<Integer>(mot(32)));
  FParametres->ModifierMaxChangementsEleves(static_cast<Integer>(mot(36)));
  return true;
}
