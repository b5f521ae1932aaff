// Turns one command into the bytes that files and notifications carry, and
// replays every command held in such bytes, with the formatter of the
// base's current file format and the base's serialisation context.
#pragma once

#include "invocation/basefile/CommandeModification.h"
#include "invocation/basefile/ListeNetFormatterClass.h"
#include "invocation/basefile/NetFormatter.h"

XI_DECLARER_RS(RS_ErreurApplicationCommandes, u"Erreur lors de l'application des commandes de modification");
XI_DECLARER_RS(RS_ListeFormattersAbsente, u"Aucune liste de formatters pour lire ou écrire les commandes");

// Applying replayed commands reported errors: the copy no longer matches
// its origin. Carries the gathered error, one child per command.
XI_DECLARER_EXCEPTION_SERIALISABLE(EExceptionApplicationCommandes, EExceptionNet);

class TLectureEcritureCommandesModifications : public TObject
{
  XI_DECLARER_CLASSE(TLectureEcritureCommandesModifications, TObject)

  // The current class of the list formats the commands; AContexte
  // resolves the names of the data sections read.
  TLectureEcritureCommandesModifications(const Intf<IListeNetFormatterClass>& AListe,
                                         const Intf<IContexteSerialisation>& AContexte);
  ~TLectureEcritureCommandesModifications() override;

  // Exactly the bytes of the command as files and notifications frame it,
  // and its actions. The work stream is emptied whatever happens.
  void SerialiserCommande(TCommandeModification* ACommande, TypeCommandeSerialisee& ACommandeSerialisee);
  // Reads and applies every command of the bytes, in order; each command
  // is freed once applied. A command that cannot be read stops the replay
  // (its exception goes on); one whose application reports an error does
  // not stop the next, and once all are done the errors are raised
  // together as EExceptionApplicationCommandes.
  void LireCommandes(const TBytes& ABuffer);

private:
  Intf<IListeNetFormatterClass> FListeNetFormatterClass;
  Intf<IContexteSerialisation> FContexteSerialisation;
  Possede<TMemoryStream> FStreamTravail;
  Possede<TBinaryFormatter> FFormatter;
  Possede<TNetFormatter> FNetFormatter;
};

void InitialiserLectureEcritureCommandes();
inline constexpr TypeModule ModuleLectureEcritureCommandes{"LectureEcritureCommandesModifications",
                                                           &InitialiserLectureEcritureCommandes, nullptr};
