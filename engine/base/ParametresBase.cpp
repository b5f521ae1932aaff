#include "engine/base/ParametresBase.h"

#include "foundation/runtime/MetaInfo.h"
#include "foundation/runtime/Type_PublishSubscribeStd.h"

void TPublisherParametresBase::InhiberEvenementsBase()
{
  inherited::InhiberEvenementsBase();
  ActivationEvenement({cEvtParamBase}, false);
}

void TPublisherParametresBase::DesinhiberEvenementsBase()
{
  ActivationEvenement({cEvtParamBase}, true);
  inherited::DesinhiberEvenementsBase();
}

std::vector<String> TPublisherParametresBase::CheminEvenement(const TParametresBase* AParametreBase,
                                                              TypeOperation AOperation, const String& ANomParametre)
{
  std::vector<String> chemin{cEvtParamBase, String(AParametreBase->ClassType()->NomClasse())};
  if (AOperation != cNotifGenerique)
  {
    chemin.emplace_back(cTexteOperation[AOperation]);
    if (!ANomParametre.empty())
      chemin.push_back(ANomParametre);
  }
  return chemin;
}

void TPublisherParametresBase::NotifierParametreBase(const TParametresBase* AParametreBase, TypeOperation AOperation,
                                                     void* AArg, const String& ANomParametre)
{
  Notifier(CheminEvenement(AParametreBase, AOperation, ANomParametre), AArg);
}

Boolean TPublisherParametresBase::GestionAbonnementParametreBase(Boolean AAbonner,
                                                                 const TParametresBase* AParametreBase,
                                                                 TypeOperation AOperation, const String& ANomParametre,
                                                                 const TypeCallbackNotification& ACallback)
{
  return AbonnerOuDesabonner(AAbonner, CheminEvenement(AParametreBase, AOperation, ANomParametre), ACallback);
}

TParametresBase::TParametresBase() : TObjetInterfacable(false)
{
  TSingletonMetaInfo::EntrerSectionCritique();
  try
  {
    DeclarerGenresParametres();
  }
  catch (...)
  {
    TSingletonMetaInfo::SortirSectionCritique();
    throw;
  }
  TSingletonMetaInfo::SortirSectionCritique();
}

void TParametresBase::DeclarerGenresParametres()
{
  TParametreBooleen::DeclarerMetaInfoClasse();
  TParametreInteger::DeclarerMetaInfoClasse();
  TParametreCardinal::DeclarerMetaInfoClasse();
  TParametreString::DeclarerMetaInfoClasse();
  TParametreReal::DeclarerMetaInfoClasse();
  TParametreDateTime::DeclarerMetaInfoClasse();
  TParametreInt64::DeclarerMetaInfoClasse();
  TParametreDomaine::DeclarerMetaInfoClasse();
}

void TParametresBase::PreparerModification()
{
  if (FPersistance)
    FPersistance->AvantModification();
}

Boolean TParametresBase::EnregistrementInhibe() const
{
  return !FPersistance || FPersistance->EnregistrementInhibe();
}

void TParametresBase::EnregistrerModification(Cardinal AIndice, const TypeListeParametres& AValeurs,
                                              Boolean AOptionEnregistrement)
{
  if (FPersistance)
    FPersistance->EnregistrerModification(AIndice, AValeurs, static_cast<Integer>(AValeurs.size()) - 1,
                                          AOptionEnregistrement);
}

namespace {
template <class P>
Intf<ICustomParametre> CreerParametre(const String& ANom, typename P::TypeValeur AValeur)
{
  return Intf<ICustomParametre>(Creer<P>(ANom, std::move(AValeur)));
}
} // namespace

Intf<ICustomParametre> TParametresBase::CreerParametreBooleen(Boolean AValeur, const String& ANom)
{
  return CreerParametre<TParametreBooleen>(ANom, AValeur);
}

Intf<ICustomParametre> TParametresBase::CreerParametreInteger(Integer AValeur, const String& ANom)
{
  return CreerParametre<TParametreInteger>(ANom, AValeur);
}

Intf<ICustomParametre> TParametresBase::CreerParametreCardinal(Cardinal AValeur, const String& ANom)
{
  return CreerParametre<TParametreCardinal>(ANom, AValeur);
}

Intf<ICustomParametre> TParametresBase::CreerParametreString(const String& AValeur, const String& ANom)
{
  return CreerParametre<TParametreString>(ANom, AValeur);
}

Intf<ICustomParametre> TParametresBase::CreerParametreReal(Double AValeur, const String& ANom)
{
  return CreerParametre<TParametreReal>(ANom, AValeur);
}

Intf<ICustomParametre> TParametresBase::CreerParametreDateTime(TDateTime AValeur, const String& ANom)
{
  return CreerParametre<TParametreDateTime>(ANom, AValeur);
}

Intf<ICustomParametre> TParametresBase::CreerParametreInt64(Int64 AValeur, const String& ANom)
{
  return CreerParametre<TParametreInt64>(ANom, AValeur);
}

Intf<ICustomParametre> TParametresBase::CreerParametreDomaine(const TypeDomaine& AValeur, const String& ANom)
{
  return CreerParametre<TParametreDomaine>(ANom, AValeur);
}

void TParametresBase::Changer(Cardinal AIndice, const std::function<void()>& AStocker,
                              const std::function<void()>& ARestaurer,
                              const std::function<TypeListeParametres()>& AValeurs, const String& AAnnonce,
                              void* AArgAnnonce, Boolean AOptionEnregistrement)
{
  PreparerModification();
  AStocker();
  if (!EnregistrementInhibe())
  {
    try
    {
      EnregistrerModification(AIndice, AValeurs(), AOptionEnregistrement);
    }
    catch (...)
    {
      ARestaurer();
      throw;
    }
  }
  if (!AAnnonce.empty())
    Annoncer(cNotifApresModification, AArgAnnonce, AAnnonce);
}

void TParametresBase::Annoncer(TypeOperation AOperation, void* AArg, const String& ANomParametre)
{
  if (FPublisher)
    FPublisher->NotifierParametreBase(this, AOperation, AArg, ANomParametre);
}
