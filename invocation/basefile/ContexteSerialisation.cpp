#include "invocation/basefile/ContexteSerialisation.h"

#include "foundation/runtime/Format.h"

namespace {
[[noreturn]] void LeverNomInconnu(StringView ANom)
{
  throw EListError(Format(RS_NomContexteInconnu_S, {String(ANom)}));
}
} // namespace

Boolean TContexteSerialisation::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IContexteSerialisationNomme, IContexteSerialisation>(this, iid, objet) ||
         inherited::TrouverInterface(iid, objet);
}

TObject* TContexteSerialisation::ChercherObjetNomme(StringView ANom)
{
  auto it = FObjets.find(String(ANom));
  return it == FObjets.end() ? nullptr : it->second;
}

TObject* TContexteSerialisation::GetObjetNomme(StringView ANom)
{
  auto it = FObjets.find(String(ANom));
  if (it == FObjets.end())
    LeverNomInconnu(ANom);
  return it->second;
}

void TContexteSerialisation::SetObjetNomme(StringView ANom, TObject* AObjet)
{
  if (AObjet)
    FObjets.insert_or_assign(String(ANom), AObjet);
  else
    FObjets.erase(String(ANom));
}

Intf<IInterface> TContexteSerialisation::GetInterfaceNommee(StringView ANom)
{
  auto it = FInterfaces.find(String(ANom));
  if (it == FInterfaces.end())
    LeverNomInconnu(ANom);
  return it->second;
}

void TContexteSerialisation::SetInterfaceNommee(StringView ANom, const Intf<IInterface>& AInterface)
{
  if (AInterface)
    FInterfaces.insert_or_assign(String(ANom), AInterface);
  else
    FInterfaces.erase(String(ANom));
}

Intf<IContexteSerialisationNomme> ContexteNommeDe(const Intf<IFormatter>& AFormatter)
{
  Intf<IContexteSerialisationNomme> contexte;
  if (AFormatter)
    if (Intf<IContexteSerialisation> c = AFormatter->GetContexteSerialisation())
      contexte = c.Query<IContexteSerialisationNomme>();
  if (!contexte)
    throw EInvalidOperation(RS_ContexteSerialisationAbsent);
  return contexte;
}
