#pragma once

// Week sets written and read as text, the form the tests state them in.

#include "foundation/time/Domaine.h"

#include <gtest/gtest.h>

#include <string>

inline TypeDomaine Lu(StringView texte)
{
  TypeDomaine d;
  EXPECT_TRUE(d.FromString(texte)) << ChaineVersUtf8(texte);
  return d;
}

inline std::string Texte(const TypeDomaine& d)
{
  return ChaineVersUtf8(d.ToString());
}
