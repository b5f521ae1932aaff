// Named string values under paths, in place of the system registry: one
// settings file per root (the machine's, the current user's) in the XDG
// config folder ($XDG_CONFIG_HOME, else ~/.config), replaced whole through a
// temporary file so that a failed write never leaves half a file. Failures
// never raise: they set WasError and a message that names the path and key.
#pragma once

#include "foundation/runtime/Types.h"

class TRegistre
{
public:
  // The program's folder in the XDG config folder.
  TRegistre();
  // Another folder (tests, a portable installation).
  explicit TRegistre(const String& ADossier);

  void EcrireClef(const String& APath, const String& AKey, const String& AValue);
  void EcrireUserClef(const String& APath, const String& AKey, const String& AValue);
  // '' on failure, WasError set.
  String LireClef(const String& APath, const String& AKey);
  String LireUserClef(const String& APath, const String& AKey);

  Boolean WasError() const { return FWasError; }
  const String& ErrorMessage() const { return FErrorMessage; }

  // $XDG_CONFIG_HOME/<program>, else ~/.config/<program>.
  static String DossierReglages();

private:
  void Ecrire(const char* AFichier, const String& APath, const String& AKey, const String& AValue);
  String Lire(const char* AFichier, const String& APath, const String& AKey);

  String FDossier;
  Boolean FWasError = false;
  String FErrorMessage;
};
