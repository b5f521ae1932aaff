// The files that belong to a base file: the files of its folder that bear
// its name with another extension, and the folder named after the base
// whose "UTILISATEURS" folder holds the per-user files. They are listed,
// copied, zipped and deleted with the base; each user keeps parameters
// there. Copies never leave half a file: each goes to a temporary file of
// the target folder that takes the target's name once complete and on disk.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Flux.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "invocation/formats/BinaryFormatter.h"
#include "invocation/results/Resultat.h"
#include "platform/zip/CompresseurZip.h"

#include <functional>
#include <vector>

XI_DECLARER_RS(RS_ErreurCopieFichier_S_S, u"Erreur de copie du fichier %s en %s");
XI_DECLARER_RS(RS_ErreurSuppressionFichier_S_S, u"Impossible de supprimer le fichier %s. %s");
XI_DECLARER_RS(RS_ErreurAccesParametresUtilisateur_S,
               u"Exception (%s) en accédant aux fichiers des paramètres utilisateurs.");
XI_DECLARER_RS(RS_ErreurLectureParametresUtilisateur_S,
               u"Exception (%s) en lisant le flux des paramètres utilisateurs.");
XI_DECLARER_RS(RS_ErreurEcritureParametresUtilisateur_S,
               u"Exception (%s) en enregistrant les paramètres utilisateurs.");
XI_DECLARER_RS(RS_ChargementParametresUtilisateur, u"Chargement des paramètres utilisateur");
XI_DECLARER_RS(RS_EnregistrementParametresUtilisateurs, u"Enregistrement des paramètres utilisateurs");

inline constexpr StringView cDossierUtilisateurs = u"UTILISATEURS";
inline constexpr StringView cExtensionParametresUtilisateur = u"util";
inline constexpr StringView cExtensionParametresImpression = u"imp";

// Which companion files a listing takes.
struct TypeSelectionCompagnons
{
  // The extensions (with their dot) taken, or left out with Exclusion.
  std::vector<String> Extensions;
  Boolean Exclusion = true;
  Boolean AvecDossierUtilisateurs = true;
};

class TFichiersCompagnons : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TFichiersCompagnons, TClasseNonInstanciable)

public:
  // ".sem", ".bak", ".tmp", ".zip", ".sav", ".ivb", ".arch", ".cfg", ".sauv".
  static const std::vector<String>& ExtensionsNonAssociees();
  // Every companion but those of ExtensionsNonAssociees, with the users folder.
  static TypeSelectionCompagnons SelectionParDefaut();

  // The base folder: the base file's folder and its name without
  // extension, trimmed.
  static String DossierBase(const String& ANomFichierBase);
  static String DossierUtilisateurs(const String& ANomFichierBase);
  // A per-user file: "<base folder>/UTILISATEURS/%.2x_%.8x_%.2x.<extension>".
  static String NomFichierUtilisateur(const String& ANomFichierBase, Cardinal ANumero1, Cardinal ANumero2,
                                      Cardinal ANumero3, const String& AExtension);

  // The companion files of a base file, full names. ANomFichierOuvert (the
  // file a file object holds open) is never taken.
  static std::vector<String> ListeFichiersAssocies(const String& ANomFichierBase,
                                                   const TypeSelectionCompagnons& ASelection,
                                                   const String& ANomFichierOuvert = {});
  // The name a companion takes beside another base: the source base's
  // folder-and-name prefix replaced by the target's.
  static String NomCompagnonCible(const String& AFichier, const String& ASource, const String& ACible);
  // Copies each listed file that still exists beside the target base,
  // creating its folders and replacing a file there. Stops at the first
  // failure: False, with "Erreur de copie du fichier %s en %s" and its cause.
  static Boolean CopierFichiersAssocies(const String& ASource, const String& ACible, const std::vector<String>& AListe,
                                        Intf<IErreur>& AErreur);
  // The base file itself: from disk, or from its open stream when given.
  // The target must be free to be replaced (no other open for writing); it
  // keeps its content until the copy is complete and on disk.
  static Boolean CopierFichierBase(const String& ASource, const String& ACible, TStream* AFluxOuvert,
                                   Intf<IErreur>& AErreur);
  // True when every file was added.
  static Boolean ZipperFichiersAssocies(TCompresseurZip* ACompresseur, const std::vector<String>& AListe);
  // Deletes the base file (True when there was none), and when that
  // succeeded every file of its users folder. The answer is the first
  // deletion's; AErreur says what failed.
  static Boolean SupprimerFichiers(const String& ANomFichierBase, Intf<IErreur>& AErreur);

  // Whether both names lead to one file (the same path, or one file
  // reached twice).
  static Boolean MemeFichier(const String& ANom1, const String& ANom2);
  // ASource's whole content under ACible, safely (see the unit's header).
  // Raises EInOutError.
  static void CopierFichier(const String& ASource, const String& ACible);
  // AContenu's whole content under ANomFichier, safely, creating folders.
  static void EcrireFichier(const String& ANomFichier, TStream* AContenu);
};

XI_DECLARER_EXCEPTION(EInOutError, Exception);

// What a base does with the parameters its users keep beside it; the
// content of the stream belongs to the kind of base.
struct IParametresUtilisateurNetBase : virtual IInterface
{
  static constexpr TGUID IID = "{B5D0E847-2C6A-4F31-8E9B-7A14C3F5D602}"_guid;

  virtual void LireParametresUtilisateur(TBinaryFormatter* AFormatter) = 0;
  virtual void EcrireParametresUtilisateur(TBinaryFormatter* AFormatter) = 0;
  virtual void InitialiserParametresUtilisateur() = 0;
  // Announces the end of the reading.
  virtual void ApresLectureParametresUtilisateur() = 0;

protected:
  ~IParametresUtilisateurNetBase() = default;
};

// The user parameters of a base, loaded and saved. A failure never stops
// a load or a save: a read that fails falls back to the initial
// parameters, with the error in AErreur.
// Shows a step's text in the progress display.
using TypeAfficherProgression = std::function<void(const String& ATexte)>;

class TParametresUtilisateurFichier : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TParametresUtilisateurFichier, TClasseNonInstanciable)

public:
  static void Charger(IParametresUtilisateurNetBase* ABase, const String& ANomFichier, Intf<IErreur>& AErreur,
                      const TypeAfficherProgression& AProgression = {});
  // With AErreurPrealable (or an empty stream) the parameters are the
  // initial ones.
  static void LireDepuisFormatter(IParametresUtilisateurNetBase* ABase, TBinaryFormatter* AFormatter,
                                  const Intf<IErreur>& AErreurPrealable, Intf<IErreur>& AErreur,
                                  const TypeAfficherProgression& AProgression = {});
  // False, with the error, when the file could not be written (the former
  // file is then as it was).
  static Boolean Sauver(IParametresUtilisateurNetBase* ABase, const String& ANomFichier, Intf<IErreur>& AErreur,
                        const TypeAfficherProgression& AProgression = {});
  // Appends the parameters to AFlux; an error is added under
  // "TNetBase.EcrireInfosUtilisateurDansStream".
  static void EcrireDansStream(IParametresUtilisateurNetBase* ABase, TStream* AFlux, Intf<IErreur>& AErreur);
};
