// Partial sending of the data sections of a base, and the gathering of the
// errors of a step that works on many items: each item's error becomes a
// child of one error named after the step, and the step goes on.
#pragma once

#include "foundation/runtime/Format.h"
#include "foundation/runtime/Interface.h"
#include "invocation/results/Resultat.h"

#include <initializer_list>

// While partial sending is on, a section writes only part of its content
// (the articles chosen by the sender).
struct INetEnvoiPartiel : virtual IInterface
{
  static constexpr TGUID IID = "{79809FF8-A5A9-47E5-A885-26BF29C359D1}"_guid;

  virtual void DebutEnvoiPartiel() = 0;
  virtual void FinEnvoiPartiel() = 0;
  virtual Boolean GetEnvoiPartiel() = 0;
  // Calls DebutEnvoiPartiel (FinEnvoiPartiel) only when the flag changes.
  virtual void SetEnvoiPartiel(Boolean AValeur) = 0;

protected:
  ~INetEnvoiPartiel() = default;
};

// Nothing when ASousResultat is nil; otherwise AErreur, made a TErreur with
// the message when nil, receives ASousResultat as its last child. The message
// is taken as it stands (no placeholders).
void AjouterErreurAuResultat(const Intf<IResultat>& ASousResultat, Intf<IErreur>& AErreur, const String& AMessage);
// The same with a message formatted from AFormat and AArguments.
void AjouterErreurAuResultatFmt(const Intf<IResultat>& ASousResultat, Intf<IErreur>& AErreur, const String& AFormat,
                                std::initializer_list<TVarRec> AArguments);
// The same, gathering into a result held as IResultat.
void AjouterErreurAuResultat(const Intf<IResultat>& ASousResultat, Intf<IResultat>& AResultat, const String& AMessage);
void AjouterErreurAuResultatFmt(const Intf<IResultat>& ASousResultat, Intf<IResultat>& AResultat, const String& AFormat,
                                std::initializer_list<TVarRec> AArguments);
