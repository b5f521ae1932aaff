// The duration tool: one shared service through which windows write and
// read durations in the user's display format (hours and minutes, or hours
// and hundredths), with one formatter of each kind made on first use.
#pragma once

#include "datamodel/values/FormateurDuree.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/time/Duree.h"

// Options of NombreDUnites, combined with |.
inline constexpr Byte OptionArrondiInferieur = 1;
inline constexpr Byte OptionArrondiSuperieur = 2;
inline constexpr Byte OptionAuMoinsUn = 8;

inline constexpr Byte FormatAffichageHeuresMinutes = 0;
inline constexpr Byte FormatAffichageCentiemes = 1;

struct IOutilDuree : virtual IInterface
{
  static constexpr TGUID IID = "{B70DA47C-0BEE-4650-AFB0-8A784F9C10EA}"_guid;

  virtual void SetFormatAffichage(Byte AFormat) = 0;
  virtual String FormaterDuree(const TypeDuree& ADuree) = 0;
  virtual Intf<IResultat> TryLireDuree(StringView AChaine, TypeDuree& ADuree) = 0;
  virtual String FormaterEnHeuresEtMinutes(const TypeDuree& ADuree) = 0;
  virtual Intf<IResultat> TryLireHeuresEtMinutes(StringView AChaine, TypeDuree& ADuree) = 0;
  virtual String FormaterEnHeuresMinutesEtSecondes(const TypeDuree& ADuree) = 0;
  virtual String FormaterEnCentiemes(const TypeDuree& ADuree) = 0;
  virtual Intf<IResultat> TryLireCentiemes(StringView AChaine, TypeDuree& ADuree) = 0;
  virtual String FormaterEnCentiemesMinimise(const TypeDuree& ADuree) = 0;
  virtual String FormaterDureeMultipliee(const TypeDuree& ADuree, Double AFacteur) = 0;
  virtual String FormaterNombreDUnites(Integer AUnitesParHeure, Double ANombre) = 0;
  virtual String FormaterMinutes(Integer AMinutes) = 0;
  // 0 when the text cannot be read.
  virtual Integer LireMinutes(StringView AChaine) = 0;
  virtual String FormaterMinutesEnHeuresEtMinutes(Integer AMinutes) = 0;
  virtual String FormaterPourDebogage(const TypeDuree& ADuree) = 0;
  // How many units make the duration: exact when a whole number of units
  // matches, otherwise rounded as the options say.
  virtual Integer NombreDUnites(const TypeDuree& ADuree, const TypeDuree& AUnite, Byte AOptions) = 0;
  virtual TypeDuree ArrondirAUnite(const TypeDuree& ADuree, const TypeDuree& AUnite, Byte AOptions) = 0;
  virtual Integer NombreDUnitesDuMultiple(Cardinal AFacteur, const TypeDuree& ADuree, const TypeDuree& AUnite,
                                          Byte AOptions) = 0;
  virtual TypeDuree MultiplierDuree(const TypeDuree& ADuree, Double AFacteur) = 0;
  // 2147483647 for a zero divisor.
  virtual Integer DiviserDuree(const TypeDuree& ADuree, const TypeDuree& ADiviseur) = 0;
  virtual TypeDuree NombreEnDuree(Integer AUnitesParHeure, Double ANombre) = 0;
  virtual Integer DureeEnNombre(const TypeDuree& ADuree, Integer AUnitesParHeure) = 0;

protected:
  ~IOutilDuree() = default;
};

class TOutilDuree : public TObjetInterfacable, public virtual IOutilDuree
{
  XI_DECLARER_CLASSE(TOutilDuree, TObjetInterfacable)

  TOutilDuree();

  Byte FormatAffichage() const { return FFormatAffichage; }

  void SetFormatAffichage(Byte AFormat) override;
  String FormaterDuree(const TypeDuree& ADuree) override;
  Intf<IResultat> TryLireDuree(StringView AChaine, TypeDuree& ADuree) override;
  String FormaterEnHeuresEtMinutes(const TypeDuree& ADuree) override;
  Intf<IResultat> TryLireHeuresEtMinutes(StringView AChaine, TypeDuree& ADuree) override;
  String FormaterEnHeuresMinutesEtSecondes(const TypeDuree& ADuree) override;
  String FormaterEnCentiemes(const TypeDuree& ADuree) override;
  Intf<IResultat> TryLireCentiemes(StringView AChaine, TypeDuree& ADuree) override;
  String FormaterEnCentiemesMinimise(const TypeDuree& ADuree) override;
  String FormaterDureeMultipliee(const TypeDuree& ADuree, Double AFacteur) override;
  String FormaterNombreDUnites(Integer AUnitesParHeure, Double ANombre) override;
  String FormaterMinutes(Integer AMinutes) override;
  Integer LireMinutes(StringView AChaine) override;
  String FormaterMinutesEnHeuresEtMinutes(Integer AMinutes) override;
  String FormaterPourDebogage(const TypeDuree& ADuree) override;
  Integer NombreDUnites(const TypeDuree& ADuree, const TypeDuree& AUnite, Byte AOptions) override;
  TypeDuree ArrondirAUnite(const TypeDuree& ADuree, const TypeDuree& AUnite, Byte AOptions) override;
  Integer NombreDUnitesDuMultiple(Cardinal AFacteur, const TypeDuree& ADuree, const TypeDuree& AUnite,
                                  Byte AOptions) override;
  TypeDuree MultiplierDuree(const TypeDuree& ADuree, Double AFacteur) override;
  Integer DiviserDuree(const TypeDuree& ADuree, const TypeDuree& ADiviseur) override;
  TypeDuree NombreEnDuree(Integer AUnitesParHeure, Double ANombre) override;
  Integer DureeEnNombre(const TypeDuree& ADuree, Integer AUnitesParHeure) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  TFormateurDureeEnHeuresEtMinutes& HeuresEtMinutes();
  TFormateurDureeEnHeuresEtCentiemes& Centiemes();
  TFormateurDureeDebogage& Debogage();
  TFormateurDureeEnHeuresEtCentiemesMinimise& CentiemesMinimise();
  TFormateurDureeEnHeuresEtMinutesEtSecondes& HeuresMinutesEtSecondes();

  Byte FFormatAffichage = FormatAffichageHeuresMinutes;
  Possede<TFormateurDureeEnHeuresEtMinutes> FHeuresEtMinutes;
  Possede<TFormateurDureeEnHeuresEtCentiemes> FCentiemes;
  Possede<TFormateurDureeDebogage> FDebogage;
  Possede<TFormateurDureeEnHeuresEtCentiemesMinimise> FCentiemesMinimise;
  Possede<TFormateurDureeEnHeuresEtMinutesEtSecondes> FHeuresMinutesEtSecondes;
};

// The tool registered under IOutilDuree's GUID; none when there is none.
Intf<IOutilDuree> OutilDuree();
