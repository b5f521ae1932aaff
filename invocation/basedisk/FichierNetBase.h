// The base's file object: the one file of a base. It opens, creates,
// closes and copies the file, reads a whole base from it, writes a whole
// base into it, and appends the modification commands made between two
// writes.
//
// A whole write never touches the live file until the new image is
// complete and on disk (it then takes the file's place by a rename), and a
// write whose sections reported an error leaves the file as it was.
// Appended commands are framed sections: a last command cut short by a
// crash is found on reading, left out with a message, and cut off the file
// before anything is appended again.
#pragma once

#include "invocation/basedisk/BaseDeDonnees.h"
#include "invocation/basedisk/FichierReseau.h"
#include "invocation/basefile/CommandeModification.h"
#include "invocation/basefile/ContexteSerialisation.h"
#include "invocation/basefile/ListeNetFormatterClass.h"
#include "invocation/basefile/NetFormatter.h"

#include <functional>
#include <vector>

class TNetBase;
class TGestionnaireInvocateursMultiples;

XI_DECLARER_RS(RS_ImpossibleCreerFichier_S, u"Impossible de créer le fichier %s");
XI_DECLARER_RS(RS_ImpossibleOuvrirFichier_S, u"Impossible d'ouvrir le fichier %s");
XI_DECLARER_RS(RS_FichierNExistePas_S, u"Le fichier %s n'existe pas");
XI_DECLARER_RS(RS_ImpossibleCopierFichier_S_S, u"Impossible de copier le fichier %s en %s");
XI_DECLARER_RS(RS_FichierOuvertInvalide, u"Fichier ouvert invalide");
XI_DECLARER_RS(RS_ReouvertureFichierImpossible, u"RéOuverture fichier impossible");
XI_DECLARER_RS(RS_ErreurLectureNetFichier_S, u"TNetFichier.Lire : Erreur de lecture %s");
XI_DECLARER_RS(RS_FormatFichierInconnuNetFichier, u"TNetFichier.Lire : Format de fichier inconnu");
XI_DECLARER_RS(RS_ErreurLectureDonnees_S, u"Erreur de lecture donnees");
XI_DECLARER_RS(RS_ErreurLectureCommande_S, u"%s : Erreur de lecture");
XI_DECLARER_RS(RS_ErreurEcritureNetFichier_S, u"TNetFichier.Ecrire : Erreur sur écriture %s");
XI_DECLARER_RS(RS_AucuneClasseEcriture, u"TNetFichier.Ecrire : Aucune classe d'écriture trouvée");
XI_DECLARER_RS(RS_ErreurEcritureDonnee_S, u"%s : Erreur d'écriture");
XI_DECLARER_RS(RS_ErreurEcritureCommandes_S, u"TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s");
XI_DECLARER_RS(RS_EcritureIncomplete_S, u"Ecriture incomplète du fichier %s");
XI_DECLARER_RS(RS_FichierNonRemplaceErreurs_S,
               u"Le fichier %s n'a pas été remplacé : l'écriture de la base a rencontré des erreurs");
XI_DECLARER_RS(RS_CommandesConversion,
               u"Le fichier contient des commandes de modification écrites par une version antérieure : il ne "
               u"peut pas être ouvert");
XI_DECLARER_RS(RS_DerniereCommandeIncomplete_S_D_D,
               u"La fin du fichier %s est incomplète (arrêt pendant l'écriture d'une modification) : %d "
               u"modification(s) relue(s), %d octet(s) de la dernière modification ignoré(s)");
XI_DECLARER_RS(RS_FichierNonVerrouille_S, u"Fichier %s non verrouillé");
XI_DECLARER_RS(RS_CopieFichierIncomplete_S, u"Copie incomplète du fichier %s");

class TFichierNetBase : public TObjetInterfacable, public virtual ISupportNetFormatter
{
  XI_DECLARER_CLASSE(TFichierNetBase, TObjetInterfacable)

  // AExtension with its dot. Owned by the base.
  TFichierNetBase(TNetBase* ABase, String AExtension);
  ~TFichierNetBase() override;

  TNetBase* Base() const { return FBase; }
  // The application's multicast manager, given by the base (nil: none);
  // the concrete files announce the end of their parameter reading there.
  void SetInvocateurs(TGestionnaireInvocateursMultiples* AInvocateurs) { FInvocateurs = AInvocateurs; }
  TGestionnaireInvocateursMultiples* Invocateurs() const { return FInvocateurs; }

  // --- Name ---

  void SetExtension(const String& AExtension);
  const String& GetExtension() const { return FExtension; }
  // Empty changes nothing. The name always ends with the file's extension
  // unless APrendreExtension and the name has one, which becomes the
  // file's.
  virtual void SetNomFichier(const String& ANom, Boolean APrendreExtension, Intf<IErreur>& AErreur);
  Boolean Existe() const;
  // True when the file no longer exists.
  Boolean Supprimer();

  // --- The open file ---

  Boolean HandleValide() const;
  TFichierReseau* GetFichierOuvert() const { return FFichierOuvert.get(); }
  // Takes it; the previous one is freed.
  void SetFichierOuvert(Possede<TFichierReseau> AFichier);
  // Creates the file when absent, and opens it in the mode.
  virtual void CreerFichier(TypeModeOuvertureFichier AMode, Intf<IErreur>& AErreur);
  // Nothing when a file is open; the file must exist.
  void Ouvrir(TypeModeOuvertureFichier AMode, Intf<IErreur>& AErreur);
  void Fermer();
  // Puts the appended commands on disk; a failure raises
  // EExceptionEcritureFichierPhysique.
  virtual void Flush();
  Boolean EcrituresEnAttente() const { return FEcrituresEnAttente; }
  // The open stream's size, or the file's on disk.
  Int64 Taille() const;
  // Reopens a file whose handle no longer answers (in the base's mode)
  // when allowed; raises EExceptionEcritureFichier otherwise.
  void VerifierOuRouvrir(Boolean APeutRouvrir);

  // --- Copies ---

  // A file of that name must open for writing.
  void TesterCible(const String& ANom, Intf<IErreur>& AErreur);
  // From disk (this file must exist) or from the open stream; the target
  // is replaced safely.
  void CopierVers(const String& ANom, Boolean ADepuisDisque, Intf<IErreur>& AErreur);
  // The whole base written as a new file of that name (with this file's
  // extension), replacing safely a file already there. ACopie: this file
  // stays the open one; otherwise the new file, opened in the base's mode,
  // becomes the base's file and the old one is let go.
  void EcrireSous(const String& ANom, Boolean ACopie, Intf<IErreur>& AErreur);
  // The whole file as an embedded stream; a closed file is opened for that.
  void EcrireDansFormatter(const Intf<IBinaryFormatter>& AFormatter);

  // --- Sections and commands ---

  // The sections written, in registration order; the base takes them back
  // before it frees them.
  void EnregistrerNetDonnee(TCustomNetDonnee* ADonnee);
  void RetirerNetDonnee(TCustomNetDonnee* ADonnee);
  const std::vector<TCustomNetDonnee*>& NetDonnees() const { return FNetDonnees; }
  // Appends, as one write, the commands marked for the file; a failed
  // append is taken back. Marks pending writes in every case.
  virtual void EcrireCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes);

  // --- Whole base ---

  // Reads the base from the open file (the base has put the content in
  // memory, DebutLectureEnMemoire). ANoms receives the class names of the
  // tables read.
  void Lire(std::vector<String>* ANoms, Intf<IErreur>& AErreur);
  // Writes the whole base into ACible as an embedded stream, or in place
  // of the file.
  void Ecrire(const Intf<IBinaryFormatter>& ACible, Intf<IErreur>& AErreur);
  // The open file's content, as long as it is now, made ready for Lire
  // (read through a buffer); raises EExceptionLectureFichier when no file is
  // open or its size cannot be read.
  void DebutLectureEnMemoire();
  // The content read from ABinaire (an embedded stream).
  void DebutLectureDepuisFlux(const Intf<IBinaryFormatter>& ABinaire);
  // The open file back; a torn last command is cut off a writable file.
  void FinLectureEnMemoire();
  // Steps once per table section read or written; nil: none. Not owned.
  void SetProgression(IProgression* AProgression) { FProgression = AProgression; }
  // When the file exists and is open: ARappel gets its name and its open
  // stream, and the answer is True.
  Boolean Signaler(const std::function<void(const String& ANomFichier, TStream* AFlux)>& ARappel);
  // The number of commands replayed by the last Lire.
  Integer NombreCommandesLues() const { return FNombreCommandesLues; }

  // The parameter section; nothing here (the concrete files read and
  // write the parameter blocks).
  virtual void LireParametres(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) override;
  virtual void EcrireParametres(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) override;

  // --- ISupportNetFormatter ---

  String GetNomFichier() override { return FNomFichier; }
  Intf<IFormatter> GetFormatter() override;
  TypeVersion GetVersionEcriture() override;
  TypeVersion GetVersionFichier() override;
  String GetIdentifiant() override;
  void SetIdentifiant(const String& AIdentifiant) override;
  void EnteteLue(const TypeVersion& AVersion) override;
  Integer GetNombreNetDonnees() override { return static_cast<Integer>(FNetDonnees.size()); }
  TCustomNetDonnee* GetNetDonneeParNom(StringView ANom) override;
  void ConserverNetDonnee(TNetDonneeConservee* ADonnee) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  void LireCommandes(TNetFormatter* AFormatter, Intf<IErreur>& AErreur);
  // The whole base into FFichierMemoire (made here, on AFlux, which it then
  // owns, else on a memory stream); false when the list has no writer class
  // (AErreur says so).
  Boolean ConstruireImage(const String& ATitre, Intf<IErreur>& AErreur, TStream* AFlux = nullptr);
  // The whole base written straight into a replacement of the disk file.
  void EcrireSurDisque(TFluxFichierPartage* ADisque, const String& ATitre, Intf<IErreur>& AErreur);
  String AvecExtension(const String& ANom) const;

  TNetBase* FBase;
  TGestionnaireInvocateursMultiples* FInvocateurs = nullptr;
  String FExtension;
  String FNomFichier;
  std::vector<TCustomNetDonnee*> FNetDonnees;
  Possede<TFichierReseau> FFichierOuvert;
  // The memory image read or written, in place of the open file meanwhile.
  Possede<TFichierReseau> FFichierMemoire;
  Boolean FEcrituresEnAttente = false;
  Integer FNombreCommandesLues = 0;
  // Where the complete commands end when the last one is cut short; -1.
  Int64 FFinComplete = -1;
  IProgression* FProgression = nullptr;
};
