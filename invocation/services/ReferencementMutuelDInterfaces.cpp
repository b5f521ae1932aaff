#include "invocation/services/ReferencementMutuelDInterfaces.h"

void TReferencementMutuelDInterfaces::GetLienInterfaces(const TGUID& AGuid, Intf<ILienInterfaces>& ALien)
{
  auto it = FAssociations.find(AGuid);
  if (it != FAssociations.end())
    ALien = Intf<ILienInterfaces>(it->second);
  else
    ALien = Intf<ILienInterfaces>(Creer<TLienInterfaces>(this, AGuid));
}

void TReferencementMutuelDInterfaces::SetLienInterfaces(const TGUID& AGuid, TLienInterfaces* ALien)
{
  if (ALien)
    FAssociations[AGuid] = ALien;
  else
    FAssociations.erase(AGuid);
}

TLienInterfaces::TLienInterfaces(TReferencementMutuelDInterfaces* AReferencement, const TGUID& AGuid)
  : TObjetInterfacable(true), FReferencement(AReferencement), FGuid(AGuid)
{
  FReferencement->SetLienInterfaces(FGuid, this);
}

TLienInterfaces::~TLienInterfaces()
{
  auto it = FReferencement->FAssociations.find(FGuid);
  if (it != FReferencement->FAssociations.end() && it->second == this)
    FReferencement->FAssociations.erase(it);
  if (FReferencement->FAssociations.empty())
    Liberer(FReferencement);
}

Boolean TLienInterfaces::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<ILienInterfaces>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

void TLienInterfaces::LireInterfaceLiee(const TGUID& AGuid, Intf<IInterface>& AInterface)
{
  Intf<ILienInterfaces> lien;
  FReferencement->GetLienInterfaces(AGuid, lien);
  lien->LireInterface(AInterface);
}

void TLienInterfaces::AffecterInterfaceLiee(const TGUID& AGuid, IInterface* AInterface)
{
  Intf<ILienInterfaces> lien;
  FReferencement->GetLienInterfaces(AGuid, lien);
  lien->AffecterInterface(AInterface);
}
