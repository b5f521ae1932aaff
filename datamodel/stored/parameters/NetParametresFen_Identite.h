// "PID": the establishment picture; older layouts held bitmaps.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

#include <array>
#include <optional>

// The establishment header of bases before 20, as stored. The header table
// that now holds it belongs to a model not built yet: the header read is
// kept here for it.
struct TypeEnteteStocke
{
  Boolean AfficherLeLogo = false;
  Cardinal TailleR = 0;
  Cardinal TailleB = 0;
  Boolean AfficherLeTexte = false;
  Boolean Proportions = false;
  Boolean AffichageADroite = false;
  Boolean AffichageCadre = false;
  std::array<String, 5> Texte;
  std::array<Boolean, 5> AutorisationTexte{};
  std::array<String, 2> Police;
  std::array<Word, 5> Height{};
  std::array<Word, 5> Style{};
  std::array<Integer, 5> Couleur{};
  Cardinal AlignementTexte = 0;
  std::vector<Byte> Logo;
};

class TNetParametresIdentite : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresIdentite, TNetParametresBaseFenmor)

  TNetParametresIdentite(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                         TParametresIdentite* ABloc);

  // The header of the last block read in a layout before 20, or from the
  // flat layout.
  const std::optional<TypeEnteteStocke>& EnteteLu() const { return FEnteteLu; }

  // The two older parts of the timetabling product's flat layout (files
  // below 16): the header (show logo, width, height, three flags, five
  // texts, five bytes of line flags, two font names, heights, styles and
  // colours as raw bytes, one byte of alignment), then the logo (a
  // cardinal n and n bytes). Each answers false at its first short read;
  // the header is kept only when read whole, the logo goes into it.
  Boolean LireAncienEntete(IFormatterTypesSimples& F);
  Boolean LireAncienLogo(IFormatterTypesSimples& F);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TypeEnteteStocke LireEntete(IFormatterTypesSimples& F);

  TParametresIdentite* FParametres;
  std::optional<TypeEnteteStocke> FEnteteLu;
};
