#include "datamodel/parameters/ParametresBrevet.h"

#include "foundation/runtime/Format.h"

namespace {
std::size_t RangGenreAffectationAuto(Cardinal AGenre)
{
  if (AGenre >= static_cast<Cardinal>(NombreGenresAffectationAuto))
    throw ERangeError(Format(RS_GenreAffectationAutoIncorrect_D, {AGenre}));
  return AGenre;
}
} // namespace

const TDescriptionParametres<TParametresBrevet>& TParametresBrevet::Description()
{
  using T = TParametresBrevet;
  static const TDescriptionParametres<TParametresBrevet> d{
    Valeur<CodecEnumCardinal<TypeArrondiBrevet>>(iArrondiGeneral, &T::FArrondiGeneral, DemiPointSuperieur),
    Valeur(iMasquerMatiereHistoireDesArts, &T::FMasquerMatiereHistoireDesArts, false)};
  return d;
}

void TParametresBrevet::InitialiserParDefaut()
{
  InitialiserValeursDecrites();
  InitialiserSeuils();
}

Boolean TParametresBrevet::MemesValeurs(const TParametresBrevet& AAutre) const
{
  return ValeursDecritesEgales(AAutre) && FSeuilsAffectationMaitrise == AAutre.FSeuilsAffectationMaitrise;
}

void TParametresBrevet::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres)
{
  if (AIndice == iArrondiGeneral && AParametres.GetCardinal(u"") > DixiemePointLePlusProche)
    return;
  if (AppliquerValeurDecrite(AIndice, AParametres))
    return;
  if (AIndice != iSeuilAffectationMaitrise)
    return;
  const Cardinal genre = AParametres.GetCardinal(u"GSAM");
  if (genre < static_cast<Cardinal>(NombreGenresAffectationAuto))
    SetSeuilAffectationMaitrise(static_cast<TypeGenreAffectationAuto>(genre), AParametres.GetCardinal(u"SAM"));
}

void TParametresBrevet::ModifierArrondiGeneral(TypeArrondiBrevet AArrondiGeneral)
{
  ModifierValeur(iArrondiGeneral, &TParametresBrevet::FArrondiGeneral, AArrondiGeneral);
}

void TParametresBrevet::ModifierMasquerMatiereHistoireDesArts(Boolean AValeur)
{
  ModifierValeur(iMasquerMatiereHistoireDesArts, &TParametresBrevet::FMasquerMatiereHistoireDesArts, AValeur);
}

Cardinal TParametresBrevet::GetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre) const
{
  return FSeuilsAffectationMaitrise[RangGenreAffectationAuto(AGenre)];
}

void TParametresBrevet::SetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre, Cardinal ASeuil)
{
  Cardinal& seuil = FSeuilsAffectationMaitrise[RangGenreAffectationAuto(AGenre)];
  if (seuil == ASeuil)
    return;
  ChangerGroupe(*this, iSeuilAffectationMaitrise, seuil, ASeuil, [&] {
    return TypeListeParametres{CreerParametreCardinal(AGenre, u"GSAM"), CreerParametreCardinal(ASeuil, u"SAM")};
  });
}
