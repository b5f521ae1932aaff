// The binary formatters: values as the little-endian memory image of their
// type, with no tag and no name, so the reader asks for the same kinds in the
// same order as the writer wrote them. Strings and embedded streams carry a
// 4-byte byte count. The sized variant also prefixes each value with its size
// and nests length-prefixed elements, so that a reader can skip a value of an
// unexpected size.
#pragma once

#include "foundation/runtime/Flux.h"
#include "foundation/serialisation/Serialisation.h"

#include <memory>
#include <vector>

// The 10-byte image of an 80-bit extended real, computed from the Double
// (exactly) and back (rounded to nearest), whatever long double is here.
void DoubleVersExtended(Double valeur, Byte image[10]);
Double ExtendedVersDouble(const Byte image[10]);

class TBinaryFormatter : public TCustomFormatter, public virtual IBinaryFormatter
{
  XI_DECLARER_CLASSE(TBinaryFormatter, TCustomFormatter)

  // Every formatter the program makes raises on errors and writes UTF-8.
  explicit TBinaryFormatter(TStream* flux = nullptr, Boolean proprietaireFlux = false);
  TBinaryFormatter(const TEncoding* encodage, Boolean exceptionsSurErreur, TStream* flux, Boolean proprietaireFlux);

  Integer EcrireBool(Boolean valeur) override;
  Integer LireBool(Boolean& valeur) override;
  Integer EcrireChar(Char valeur) override;
  Integer LireChar(Char& valeur) override;
  Integer EcrireShortInt(ShortInt valeur) override;
  Integer LireShortInt(ShortInt& valeur) override;
  Integer EcrireSmallInt(SmallInt valeur) override;
  Integer LireSmallInt(SmallInt& valeur) override;
  Integer EcrireLongInt(Integer valeur) override;
  Integer LireLongInt(Integer& valeur) override;
  Integer EcrireInt64(Int64 valeur) override;
  Integer LireInt64(Int64& valeur) override;
  Integer EcrireByte(Byte valeur) override;
  Integer LireByte(Byte& valeur) override;
  Integer EcrireWord(Word valeur) override;
  Integer LireWord(Word& valeur) override;
  Integer EcrireLongWord(Cardinal valeur) override;
  Integer LireLongWord(Cardinal& valeur) override;
  Integer EcrireSingle(Single valeur) override;
  Integer LireSingle(Single& valeur) override;
  Integer EcrireDouble(Double valeur) override;
  Integer LireDouble(Double& valeur) override;
  Integer EcrireExtended(Double valeur) override;
  Integer LireExtended(Double& valeur) override;
  Integer EcrireTDateTime(TDateTime valeur) override;
  Integer LireTDateTime(TDateTime& valeur) override;
  // A 4-byte signed count N, then the N bytes in the formatter's encoding.
  Integer EcrireString(StringView valeur) override;
  Integer LireString(String& valeur) override;
  Integer EcrireGUID(const TGUID& valeur) override;
  Integer LireGUID(TGUID& valeur) override;

  // Adds enumerations, sets and dynamic arrays to the base's kinds.
  Integer EcrireValeur(const void* valeur, const TTypeInfo* typeInfo) override;
  Integer LireValeur(void* valeur, const TTypeInfo* typeInfo) override;

  // One block transfer.
  Integer EcrireOctets(const void* tampon, Integer nombre) override;
  Integer LireOctets(void* tampon, Integer nombre) override;

  // Ignored here: they write nothing and answer 0.
  Integer OuvrirBlocEcriture(StringView nom) override;
  Integer OuvrirBlocLecture(StringView nom) override;
  Integer FermerBlocEcriture() override;
  Integer FermerBlocLecture() override;

  Integer EcrireDonnees(const void* donnees, Integer nombre) override { return EcrireOctets(donnees, nombre); }
  Integer LireDonnees(void* donnees, Integer nombre) override { return LireOctets(donnees, nombre); }
  Integer EcrireFlux(TStream* flux) override;
  Integer LireFlux(TStream* flux) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

  // Straight to the current stream: the count written (read), or -1 / the
  // stream error when it is short.
  virtual Integer EcrireTampon(const void* tampon, Integer nombre);
  virtual Integer LireTampon(void* tampon, Integer nombre);

  // A 4-byte count read straight from the current stream and checked
  // against what is left of it: -1 / EReadError when it cannot be right.
  Integer LireTaille(Integer& taille);

  // The failures, raised or answered as -1.
  Integer EchecLecture();
  Integer EchecEcriture();
};

// Each value prefixed with its size; elements nest as embedded streams.
class TBinaryFormatterWithSize : public TBinaryFormatter
{
  XI_DECLARER_CLASSE(TBinaryFormatterWithSize, TBinaryFormatter)

  explicit TBinaryFormatterWithSize(TStream* flux = nullptr, Boolean proprietaireFlux = false);
  TBinaryFormatterWithSize(const TEncoding* encodage, Boolean exceptionsSurErreur, TStream* flux,
                           Boolean proprietaireFlux);

  // The formatter's stream outside elements, else the open element's.
  TStream* GetFlux() override;

  Integer GetTailleAvantValeur() override { return 4; }

  // The size N on 4 bytes, then the N bytes.
  Integer EcrireOctets(const void* tampon, Integer nombre) override;
  // A stored size other than nombre: EReadError, or -1 with the stored
  // value skipped.
  Integer LireOctets(void* tampon, Integer nombre) override;

  Integer OuvrirBlocEcriture(StringView nom) override;
  Integer OuvrirBlocLecture(StringView nom) override;
  Integer FermerBlocEcriture() override;
  Integer FermerBlocLecture() override;

  Integer Profondeur() const { return FProfondeur; }

private:
  // The level stream at FProfondeur, made or emptied.
  TMemoryStream* FluxNiveau();

  std::vector<Possede<TMemoryStream>> FFluxNiveaux;
  Integer FProfondeur = 0;
};
