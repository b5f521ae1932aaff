#include "invocation/services/GestionDonneesAnnexesBaseXi.h"

const TypeOctets& DonneesAnnexesSimulation()
{
  static const TypeOctets simulation{'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};
  return simulation;
}

Boolean TGestionDonneesAnnexesBaseXi::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IGestionDonneesAnnexes>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

void TGestionDonneesAnnexesBaseXi::Deserialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format)
{
  inherited::Deserialiser(formatter, format);
  Intf<IContexteSerialisationNomme> contexte;
  if (formatter)
    if (Intf<IContexteSerialisation> c = formatter->GetContexteSerialisation())
      contexte = c.Query<IContexteSerialisationNomme>();
  FBase = contexte ? dynamic_cast<TBaseXi*>(contexte->ChercherObjetNomme(u"BaseXi")) : nullptr;
}

TBaseXi& TGestionDonneesAnnexesBaseXi::BaseVerifiee() const
{
  if (!FBase)
    throw EInvalidOperation(RS_ObjetBaseNonAssigne);
  return *FBase;
}

void TGestionDonneesAnnexesBaseXi::GetDonneesAnnexes(TypeOctets& ADonnees)
{
  if (BaseVerifiee().EnSimulation())
    ADonnees = DonneesAnnexesSimulation();
  else
    ADonnees.clear();
}

void TGestionDonneesAnnexesBaseXi::OuvrirDonneesAnnexes(const TypeOctets& ADonnees, Intf<IInterface>& APoignee)
{
  Boolean simulation = false;
  if (ADonnees == DonneesAnnexesSimulation())
    simulation = true;
  else if (!ADonnees.empty())
    throw EInvalidOperation(RS_DonneesAnnexesInconnues);
  Intf<ITransactionBase> transaction;
  BaseVerifiee().CreerTransaction(simulation, transaction);
  APoignee = transaction;
}

void TGestionDonneesAnnexesBaseXi::FermerDonneesAnnexes(const Intf<IInterface>& APoignee, Boolean ASucces)
{
  Intf<ITransactionServices> transaction = APoignee.As<ITransactionServices>();
  if (!transaction)
    return;
  if (ASucces && !transaction->EstSimulation())
    transaction->Commit();
  else
    transaction->Rollback();
}
