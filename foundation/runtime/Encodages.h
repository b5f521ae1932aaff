// Text encodings: how a String becomes bytes in a file or on the wire and
// back. The standard encodings are shared instances that live as long as the
// program; others are created for a code page and freed by their user.
#pragma once

#include "foundation/runtime/Objet.h"

#include <vector>

using TBytes = std::vector<Byte>;

class TEncoding : public TObject
{
  XI_DECLARER_CLASSE(TEncoding, TObject)

  // Characters the encoding cannot hold are replaced as the encoding does
  // (mostly by '?'); bytes that are not valid text decode to U+FFFD.
  virtual TBytes GetBytes(StringView texte) const = 0;
  virtual String GetString(const Byte* octets, std::size_t nombre) const = 0;
  String GetString(const TBytes& octets) const { return GetString(octets.data(), octets.size()); }
  // The byte-order mark written before a text, empty when there is none.
  virtual TBytes GetPreamble() const { return {}; }
  virtual Cardinal CodePage() const = 0;

  static const TEncoding* ASCII();            // 20127
  static const TEncoding* Default();          // the system's ANSI code page
  static const TEncoding* Unicode();          // 1200, UTF-16 little-endian
  static const TEncoding* BigEndianUnicode(); // 1201
  static const TEncoding* UTF7();             // 65000
  static const TEncoding* UTF8();             // 65001
  static bool IsStandardEncoding(const TEncoding* encodage);

  // A new encoding for a code page; EConvertError when the system has no
  // conversion for it.
  static TEncoding* GetEncoding(Cardinal pageDeCodes);

protected:
  TEncoding() = default;
};
