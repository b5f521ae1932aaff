// A skin manager with the common skins, for the kit's tests.
#pragma once

#include "controls/skin/GestionSkin.h"

#include <gtest/gtest.h>

struct AvecGestionSkin : ::testing::Test
{
  void SetUp() override
  {
    Gestion = Intf<IGestionSkin>(Creer<TGestionSkinOutils>());
    Skin = Gestion->GetSkinData(1);
  }
  Intf<IGestionSkin> Gestion;
  TKwbsSkinData* Skin = nullptr;
};
