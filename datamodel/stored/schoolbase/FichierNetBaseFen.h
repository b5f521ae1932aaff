// The file object of a school base: a base file whose parameter section
// holds the base's blocks, each by its serialiser, in their fixed order.
// The blocks of a file written by the timetabling product are read in the
// order its version wrote them.
#pragma once

#include "invocation/basedisk/FichierNetBase.h"

XI_DECLARER_RS(RS_BaseSansParametres, u"La base n'a pas de section de paramètres : ses blocs ne peuvent pas être lus "
                                      u"ni écrits");

class TFichierNetBaseFen : public TFichierNetBase
{
  XI_DECLARER_CLASSE(TFichierNetBaseFen, TFichierNetBase)

  // ABase is a TNetBaseFen; the file takes the default extension of school
  // bases.
  explicit TFichierNetBaseFen(TNetBase* ABase);

  // A later version is refused before any block is read; a block that
  // fails raises the file-reading error (the blocks keep the values they
  // had).
  void LireParametres(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) override;
  void EcrireParametres(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) override;
};
