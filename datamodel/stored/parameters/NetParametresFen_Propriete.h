// "PROP": facts about the base file; rebuilds the identity card at each writing.
#pragma once

#include "datamodel/stored/parameters/NetParametresBaseFen.h"

#include <functional>
#include <optional>

// The volume holding the base file, as the platform tells it.
struct TypeInfosVolume
{
  Integer TypeLecteur = 0;
  String NomSystemeFichiers;
  Cardinal IndicateursSystemeFichiers = 0;
};

class TNetParametresPropriete : public TNetParametresBaseFenmor
{
  XI_DECLARER_CLASSE(TNetParametresPropriete, TNetParametresBaseFenmor)

  TNetParametresPropriete(const TypeContexteNetParametres& AContexte, const TypeBlocsParametresFen& ABlocs,
                          TParametresPropriete* ABloc);

  // The identity card of the base under a name, without a date of writing
  // when asked; none leaves the card empty.
  using TypeSourceCarte = std::function<String(const String& ANomBase, Boolean ASansDateEcriture)>;
  void SetSourceCarte(TypeSourceCarte ASource) { FSourceCarte = std::move(ASource); }
  // The volume of a file; no answer keeps the block's previous values.
  using TypeSourceVolume = std::function<std::optional<TypeInfosVolume>(const String& AFichier)>;
  void SetSourceVolume(TypeSourceVolume ASource) { FSourceVolume = std::move(ASource); }
  // The current date and time (the clock by default).
  void SetHorloge(std::function<TDateTime()> AHorloge) { FHorloge = std::move(AHorloge); }

  // The part of the timetabling product's flat layout (files below 16)
  // that this block reads: the single-user flag, given to the single-user
  // block, and the two reserved dates. False, and nothing handed over,
  // when the stream ends first.
  Boolean LireAncienPlat(IFormatterTypesSimples& F);

protected:
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  void LireAncienDalmire(IFormatterTypesSimples& F);
  void LireAncienORVO(IFormatterTypesSimples& F);
  void LireGroupeReserve(IFormatterTypesSimples& F);
  void LireOrigineAncienne(IFormatterTypesSimples& F);

  TParametresPropriete* FParametres;
  TypeSourceCarte FSourceCarte;
  TypeSourceVolume FSourceVolume;
  std::function<TDateTime()> FHorloge;
};
