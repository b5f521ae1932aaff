#pragma once

// Tests compare texts as UTF-8 so that a failed expectation prints them
// readably.

#include "foundation/runtime/Types.h"

#include <string>

inline std::string U8(StringView texte)
{
  return ChaineVersUtf8(texte);
}

// The message of the exception of class E that AAction raises.
template <class E, class F>
std::string MessageDe(F AAction)
{
  try
  {
    AAction();
  }
  catch (const E& e)
  {
    return ChaineVersUtf8(e.Message());
  }
  return "<rien levé>";
}
