#include "invocation/basefile/NetEnvoiPartiel.h"

namespace {

template <class R>
void Ajouter(const Intf<IResultat>& ASousResultat, Intf<R>& AResultat, String AMessage)
{
  if (!ASousResultat)
    return;
  if (!AResultat)
    AResultat = Intf<R>(Creer<TErreur>(std::move(AMessage)));
  AResultat->AjouterResultat(ASousResultat);
}

} // namespace

void AjouterErreurAuResultat(const Intf<IResultat>& ASousResultat, Intf<IErreur>& AErreur, const String& AMessage)
{
  Ajouter(ASousResultat, AErreur, String(AMessage));
}

void AjouterErreurAuResultatFmt(const Intf<IResultat>& ASousResultat, Intf<IErreur>& AErreur, const String& AFormat,
                                std::initializer_list<TVarRec> AArguments)
{
  if (ASousResultat)
    Ajouter(ASousResultat, AErreur, Format(AFormat, AArguments));
}

void AjouterErreurAuResultat(const Intf<IResultat>& ASousResultat, Intf<IResultat>& AResultat, const String& AMessage)
{
  Ajouter(ASousResultat, AResultat, String(AMessage));
}

void AjouterErreurAuResultatFmt(const Intf<IResultat>& ASousResultat, Intf<IResultat>& AResultat, const String& AFormat,
                                std::initializer_list<TVarRec> AArguments)
{
  if (ASousResultat)
    Ajouter(ASousResultat, AResultat, Format(AFormat, AArguments));
}
