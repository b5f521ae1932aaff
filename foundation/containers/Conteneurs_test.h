// What the containers' tests share.
#pragma once

#include "foundation/runtime/Exceptions.h"

#include <gtest/gtest.h>

// Runs f and expects the containers' range error with its message.
template <class F>
void AttendreErreurEtendue(F&& f)
{
  try
  {
    f();
    ADD_FAILURE() << "no range error raised";
  }
  catch (const ERangeError& e)
  {
    EXPECT_EQ(e.Message(), u"Erreur de vérification d'étendue");
  }
}
