// The network file: a base file (or a memory stream) wrapped in a binary
// formatter, opened in a sharing mode. Replacing an existing file never
// loses it: the old file keeps its name and content until the new content
// is complete and on disk.
#pragma once

#include "invocation/basedisk/FluxFichierPartage.h"
#include "invocation/formats/BinaryFormatter.h"

XI_DECLARER_RS(RS_CreationFichierImpossible_S, u"Impossible de créer le fichier %s");

// Owned by its creator; lends its formatter's interfaces.
class TFichierReseau : public TObjetInterfacable
{
  XI_DECLARER_CLASSE(TFichierReseau, TObjetInterfacable)

  // On a stream (a memory stream); the formatter owns it when
  // APossedeFlux.
  TFichierReseau(TStream* AFlux, Boolean APossedeFlux);
  // On a disk file. A missing file without ACreerSiAbsent raises
  // EFCreateError and creates nothing. With AEcraser an existing file is
  // replaced: the stream starts empty and takes the file's place on the
  // first Synchroniser; freed before, the file stays as it was. With
  // ARessayer a refused open is tried again a few times.
  TFichierReseau(const String& ANomFichier, Boolean ARessayer, Boolean AEcraser, Boolean ACreerSiAbsent,
                 TypeModeOuvertureFichier AMode);
  // A copy of the source's whole content as a new disk file, opened as
  // above and put on disk before the constructor returns.
  TFichierReseau(TFichierReseau* ASource, Boolean ARessayer, Boolean AEcraser, Boolean ACreerSiAbsent,
                 TypeModeOuvertureFichier AMode, const String& ANomFichier);
  ~TFichierReseau() override;

  TBinaryFormatter* Formatter() const { return FFormatter; }
  Intf<IFormatter> GetFormatter() const { return Intf<IFormatter>(static_cast<IFormatter*>(FFormatter)); }
  TStream* Flux() const { return FFormatter->GetFlux(); }
  // Nil on a memory stream.
  TFluxFichierPartage* FluxFichier() const { return dynamic_cast<TFluxFichierPartage*>(Flux()); }
  // A disk file whose descriptor still answers.
  Boolean FichierAccessible() const;
  // Puts the writes on disk (validating a replacement); nothing on a
  // memory stream.
  void Synchroniser();

protected:
  // IFormatter and IBinaryFormatter are the formatter's.
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  void OuvrirDisque(const String& ANomFichier, Boolean ARessayer, Boolean AEcraser, Boolean ACreerSiAbsent,
                    TypeModeOuvertureFichier AMode);

  TBinaryFormatter* FFormatter = nullptr;
};
