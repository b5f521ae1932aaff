// How a save-as chooses its file: the user chooses, starting in a folder,
// or the name is imposed.
#pragma once

#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"

class TInfosFichierEnregistrerSous : public TObject
{
  XI_DECLARER_CLASSE(TInfosFichierEnregistrerSous, TObject)

  TInfosFichierEnregistrerSous() = default;

  // The name is imposed. The removal of leftover files is decided by the
  // save-as itself, so the second argument is not kept.
  void InitChoixImpose(const String& ANomFichierControle, Boolean ASuppressionFichiersResiduels = false);
  // The user chooses, starting in AInitialDir.
  void InitChoixUtilisateur(const String& AInitialDir);

  Boolean ChoixUtilisateur() const { return FChoixUtilisateur; }
  const String& InitialDir() const { return FInitialDir; }
  const String& NomFichierControle() const { return FNomFichierControle; }

private:
  Boolean FChoixUtilisateur = false;
  String FInitialDir;
  String FNomFichierControle;
};
