#include "invocation/basefile/ContexteSerialisationNetBase.h"

TContexteSerialisationNetBase::TContexteSerialisationNetBase(ISupportNetFormatter* ANetBase, TBaseXi* ABaseXi)
  : FNetBase(ANetBase)
{
  if (auto* objet = dynamic_cast<TObject*>(ANetBase))
    SetObjetNomme(u"NetBase", objet);
  SetObjetNomme(u"BaseXi", ABaseXi);
}

TObject* TContexteSerialisationNetBase::ChercherObjetNomme(StringView ANom)
{
  if (FNetBase)
    if (TCustomNetDonnee* donnee = FNetBase->GetNetDonneeParNom(ANom))
      return donnee;
  return inherited::ChercherObjetNomme(ANom);
}

TObject* TContexteSerialisationNetBase::GetObjetNomme(StringView ANom)
{
  if (FNetBase)
    if (TCustomNetDonnee* donnee = FNetBase->GetNetDonneeParNom(ANom))
      return donnee;
  return inherited::GetObjetNomme(ANom);
}

TBaseXi* BaseXiDuContexte(const Intf<IFormatter>& AFormatter)
{
  Intf<IContexteSerialisation> contexte = AFormatter ? AFormatter->GetContexteSerialisation() : nullptr;
  Intf<IContexteSerialisationNomme> nomme = contexte ? contexte.Query<IContexteSerialisationNomme>()
                                                     : Intf<IContexteSerialisationNomme>();
  return nomme ? dynamic_cast<TBaseXi*>(nomme->ChercherObjetNomme(u"BaseXi")) : nullptr;
}
