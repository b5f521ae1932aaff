// Developer tool: renders every control of the kit to a PNG file.
//   galerie-controles [DOSSIER]            the gallery (default: .)
//   galerie-controles --references DOSSIER the reference images the tests
//                                          compare with
#include "controls/galerie/Galerie.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
  if (argc == 3 && std::strcmp(argv[1], "--references") == 0)
  {
    Intf<IGestionSkin> gestion = CreerGestionSkinGalerie();
    const std::string dossier = argv[2];
    TBitmap forme, boutons;
    RendreFormeReference(forme, gestion->GetSkinData(1));
    RendreEtatsBouton(boutons, gestion->GetSkinData(1));
    const bool ok = forme.EnregistrerPng(dossier + "/forme_arrondie.png") &&
                    boutons.EnregistrerPng(dossier + "/bouton_image_etats.png");
    std::printf("%s\n", ok ? "références écrites" : "écriture impossible");
    return ok ? 0 : 1;
  }
  const std::string dossier = argc > 1 ? argv[1] : ".";
  const Integer n = EcrireGalerie(dossier);
  std::printf("%d images écrites dans %s\n", n, dossier.c_str());
  return n > 0 ? 0 : 1;
}
