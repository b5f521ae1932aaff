#include "invocation/basedisk/ChoixEnregistrerSous.h"

void TInfosFichierEnregistrerSous::InitChoixImpose(const String& ANomFichierControle, Boolean)
{
  FChoixUtilisateur = false;
  FInitialDir.clear();
  FNomFichierControle = ANomFichierControle;
}

void TInfosFichierEnregistrerSous::InitChoixUtilisateur(const String& AInitialDir)
{
  FChoixUtilisateur = true;
  FInitialDir = AInitialDir;
  FNomFichierControle.clear();
}
