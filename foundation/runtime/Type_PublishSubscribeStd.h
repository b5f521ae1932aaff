// The standard vocabulary of event paths: the operations announced on
// tables and bases, and the segment texts paths are built from. The texts
// are part of the paths subscribers register on, so they never change.
#pragma once

#include "foundation/runtime/Types.h"

enum TypeOperation : Byte
{
  cNotifGenerique,
  cNotifAvantCreation,
  cNotifApresCreation,
  cNotifAvantModification,
  cNotifApresModification,
  cNotifAvantSuppression,
  cNotifApresSuppression
};

// Segment text of each operation, in the order of the values.
inline constexpr const Char* cTexteOperation[] = {u"NotifGenerique",    u"AvantCreation",     u"ApresCreation",
                                                  u"AvantModification", u"ApresModification", u"AvantSuppression",
                                                  u"ApresSuppression"};

enum TypeOperationOuverture : Byte
{
  cNotifAvantOuverture,
  cNotifApresOuverture,
  cNotifAvantFermeture,
  cNotifApresFermeture
};

inline constexpr const Char* cTexteOperationOuverture[] = {u"NotifAvantOuverture", u"NotifApresOuverture",
                                                           u"NotifAvantFermeture", u"NotifApresFermeture"};

// Segments paths are built from.
inline constexpr Char cEvtMono[] = u"MONO";
inline constexpr Char cEvtOn[] = u"ON";
inline constexpr Char cEvtOff[] = u"OFF";
inline constexpr Char cEvtApplication[] = u"APPLICATION";
inline constexpr Char cEvtBase[] = u"BASE";
inline constexpr Char cEvtXics[] = u"XICS";
inline constexpr Char cEvtParamBase[] = u"PARAMBASE";
inline constexpr Char cEvtApi[] = u"API";
inline constexpr Char cEvtApiCoursNormal[] = u"APICoursNormal";
inline constexpr Char cEvtRessource[] = u"RESSOURCE";
inline constexpr Char cEvtConseil[] = u"conseil";
