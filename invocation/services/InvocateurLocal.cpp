#include "invocation/services/InvocateurLocal.h"

#include "invocation/formats/BinaryFormatter.h"

TInvocateurServiceLocal::TInvocateurServiceLocal(TListeProxiesServicesInvocables* AListeDistante)
  : TObjetInterfacable(true), FListeDistante(AListeDistante)
{
}

Boolean TInvocateurServiceLocal::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IInvocateurService>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

namespace {

// The exception as the other side receives it.
[[noreturn]] void RelancerCommeADistance(const EExceptionSerialisable& AException)
{
  TMemoryStream flux;
  {
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
    EExceptionSerialisable::Ecrire(Intf<IFormatter>(f.get()), AException);
  }
  flux.Seek(0, TSeekOrigin::soBeginning);
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
  std::unique_ptr<EExceptionSerialisable> lue = EExceptionSerialisable::Lire(Intf<IFormatter>(f.get()));
  lue->Relancer();
  throw EInvalidOperation(u"L'exception relue n'a pas été relancée");
}

} // namespace

void TInvocateurServiceLocal::Invoquer(const TGUID& AGuidService, Integer AIndiceMethode, const TypeOctets& AParametres,
                                       Integer, Boolean AAsynchronePossible, TypeOctets& AResultat)
{
  ++FNombreAppels;
  TypeOctets annexes;
  if (FGestionDonneesAnnexes)
    FGestionDonneesAnnexes->GetDonneesAnnexes(annexes);
  TypeOctets reponse;
  try
  {
    FListeDistante->InvoquerViaProxy(AGuidService, AIndiceMethode, AParametres, FContexte, annexes, reponse);
  }
  catch (const EExceptionSerialisable& e)
  {
    RelancerCommeADistance(e);
  }
  catch (const Exception& e)
  {
    RelancerCommeADistance(EExceptionSerialisable(e.Message()));
  }
  // An asynchronous call waits for no answer.
  if (AAsynchronePossible)
    AResultat.clear();
  else
    AResultat = std::move(reponse);
}
