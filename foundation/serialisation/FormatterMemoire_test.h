// A formatter for the tests of the per-type services: each value as its
// memory image, strings as a count and UTF-16 units. A read that finds the
// stream exhausted answers -1 (it never raises), so that the callers'
// handling of failures shows.
#pragma once

#include "foundation/serialisation/Serialisation.h"

#include <string>
#include <vector>

class TFormatterMemoire : public TCustomFormatter
{
  XI_DECLARER_CLASSE(TFormatterMemoire, TCustomFormatter)

  TFormatterMemoire() : TCustomFormatter(nullptr, false, nullptr, false) {}

  // The names of the operations that ran, in order.
  std::vector<std::string> Journal;

#define XI_PAIRE_MEMOIRE(Nom, T)                                                                                       \
  Integer Ecrire##Nom(T v) override                                                                                    \
  {                                                                                                                    \
    Journal.push_back(#Nom);                                                                                           \
    return Ecrire(&v, sizeof v);                                                                                       \
  }                                                                                                                    \
  Integer Lire##Nom(T& v) override                                                                                     \
  {                                                                                                                    \
    Journal.push_back(#Nom);                                                                                           \
    return Lire(&v, sizeof v);                                                                                         \
  }
  XI_PAIRE_MEMOIRE(Bool, Boolean)
  XI_PAIRE_MEMOIRE(Char, Char)
  XI_PAIRE_MEMOIRE(ShortInt, ShortInt)
  XI_PAIRE_MEMOIRE(SmallInt, SmallInt)
  XI_PAIRE_MEMOIRE(LongInt, Integer)
  XI_PAIRE_MEMOIRE(Int64, Int64)
  XI_PAIRE_MEMOIRE(Byte, Byte)
  XI_PAIRE_MEMOIRE(Word, Word)
  XI_PAIRE_MEMOIRE(LongWord, Cardinal)
  XI_PAIRE_MEMOIRE(Single, Single)
  XI_PAIRE_MEMOIRE(Double, Double)
  XI_PAIRE_MEMOIRE(Extended, Double)
  XI_PAIRE_MEMOIRE(TDateTime, TDateTime)
#undef XI_PAIRE_MEMOIRE

  Integer EcrireGUID(const TGUID& v) override
  {
    Journal.push_back("GUID");
    return Ecrire(&v, sizeof v);
  }
  Integer LireGUID(TGUID& v) override
  {
    Journal.push_back("GUID");
    return Lire(&v, sizeof v);
  }
  Integer EcrireString(StringView v) override
  {
    Journal.push_back("String");
    const auto n = static_cast<Integer>(v.size());
    Ecrire(&n, sizeof n);
    Ecrire(v.data(), n * 2);
    return 4 + n * 2;
  }
  // Appends, so that a caller that must start from an empty string shows.
  Integer LireString(String& v) override
  {
    Journal.push_back("String");
    Integer n = 0;
    if (Lire(&n, sizeof n) < 0 || n < 0)
      return -1;
    String s(static_cast<std::size_t>(n), u'\0');
    if (Lire(s.data(), n * 2) < 0)
      return -1;
    v += s;
    return 4 + n * 2;
  }
  Integer OuvrirBlocEcriture(StringView) override
  {
    return 0;
  }
  Integer OuvrirBlocLecture(StringView) override
  {
    return 0;
  }
  Integer FermerBlocEcriture() override
  {
    return 0;
  }
  Integer FermerBlocLecture() override
  {
    return 0;
  }

  void Rembobiner()
  {
    FFlux->SetPosition(0);
    Journal.clear();
  }

  Intf<IFormatterTypesSimples> TypesSimples()
  {
    return Intf<IFormatterTypesSimples>(this);
  }
  Intf<IFormatter> CommeIFormatter()
  {
    return CommeFormatter();
  }

private:
  Integer Ecrire(const void* tampon, Integer nombre)
  {
    FFlux->WriteBuffer(tampon, nombre);
    return nombre;
  }
  Integer Lire(void* tampon, Integer nombre)
  {
    return FFlux->Read(tampon, nombre) == nombre ? nombre : -1;
  }
};
