// Saving a base under another name, and writing a copy of it elsewhere,
// with its companion files. The base supplies the writing; these routines
// decide the order, so that nothing is lost on a failure: a base already
// at the new name, and its per-user files, stay until the new base is
// wholly written; only then are they replaced and the companions copied.
#pragma once

#include "invocation/basedisk/ChoixEnregistrerSous.h"
#include "invocation/basedisk/FichiersCompagnons.h"

#include <functional>
#include <vector>

XI_DECLARER_RS(RS_CopieSurMemeFichier, u"Appel EnregistrerUneCopieSous avec même fichier que la base source");
XI_DECLARER_RS(RS_SuppressionAvantEcritureImpossible,
               u"Impossible de supprimer les fichiers de meme nom avant écriture");
XI_DECLARER_RS(RS_ErreurEnregistrerSous_S, u"Impossible d'enregistrer la base sous \"%s\".");

// What the routines need of the base.
struct TypeBaseEnregistrable
{
  // The base's file ('' when it has none).
  String NomFichier;
  // Files of the base outside its name (full names), copied with the
  // companions: beside the new base under their own names, or under its
  // name when they bear the base's.
  std::vector<String> FichiersComplementaires;
  // Writes the whole base under ANomFichier; with ACopie the base keeps
  // its own file, otherwise it lives in the new one afterwards. A file
  // already at that name must keep its content until the new one is
  // complete and on disk. Raises on failure.
  std::function<void(const String& ANomFichier, Boolean ACopie)> Ecrire;
  // The user-parameter file of a base file ('' or empty function: none).
  std::function<String(const String& ANomFichierBase)> NomFichierParametresUtilisateur;
  // Writes the user parameters into that file; may be empty.
  std::function<void(const String& ANomFichier, Intf<IErreur>& AErreur)> SauverParametresUtilisateur;
};

// Asks the user for a file name starting in AInitialDir; False: refused.
using TypeChoisirNomFichier = std::function<Boolean(const String& AInitialDir, String& ANomFichier)>;

class TEnregistrementSous : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TEnregistrementSous, TClasseNonInstanciable)

public:
  // The new name: chosen by the user (when AInfos is nil or says so;
  // a refusal raises EExceptionAbandonUtilisateur) or imposed.
  static String ChoisirNom(const TInfosFichierEnregistrerSous* AInfos, const TypeChoisirNomFichier& AChoisir);

  // Saves the base under ANouveauNom. Onto its own name it is a plain
  // write. Otherwise: the base is written under the new name; on success
  // the per-user files of a base that was there go, the user parameters
  // are written for the new name, and the companion files are copied
  // beside it. A failed write leaves every file as it was. AErreur: what
  // failed (a failed companion copy too, the base being saved then).
  // Answers whether the base was written.
  static Boolean EnregistrerSous(const TypeBaseEnregistrable& ABase, const String& ANouveauNom,
                                 const TypeSelectionCompagnons& ASelection, Intf<IErreur>& AErreur);
  // The same, asking the user again for a name while writing fails under
  // one the user chose (until the user refuses).
  static void EnregistrerSous(const TypeBaseEnregistrable& ABase, const TInfosFichierEnregistrerSous* AInfos,
                              const TypeChoisirNomFichier& AChoisir, const TypeSelectionCompagnons& ASelection,
                              Intf<IErreur>& AErreur);

  // Writes a copy under ANouveauNom without changing the open base, and
  // copies its companion files there. ASupprimerAvant: the files of a base
  // already there are replaced (its per-user files go once the copy is
  // written). Never raises: AErreur says what failed.
  static void EnregistrerUneCopieSous(const TypeBaseEnregistrable& ABase, const String& ANouveauNom,
                                      Boolean ASupprimerAvant, const TypeSelectionCompagnons& ASelection,
                                      Intf<IErreur>& AErreur);

private:
  static Boolean EcrireEtRemplacer(const TypeBaseEnregistrable& ABase, const String& ANouveauNom, Boolean ACopie,
                                   Boolean ARemplacerUtilisateurs, const TypeSelectionCompagnons& ASelection,
                                   Intf<IErreur>& AErreur);
};
