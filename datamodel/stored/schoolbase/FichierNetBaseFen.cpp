#include "datamodel/stored/schoolbase/FichierNetBaseFen.h"

#include "datamodel/stored/parameters/NetFichierParametresFenmor.h"
#include "datamodel/stored/schoolbase/NetBaseFen.h"

namespace {
TNetDonneeParametresBaseFen* ParametresDuFichierFen(TNetBase* ABase, Intf<IErreur>& AErreur)
{
  auto* base = dynamic_cast<TNetBaseFen*>(ABase);
  TNetDonneeParametresBaseFen* parametres = base ? base->NetParametres() : nullptr;
  if (!parametres)
    AErreur = Intf<IErreur>(Creer<TErreur>(String(RS_BaseSansParametres)));
  return parametres;
}
} // namespace

TFichierNetBaseFen::TFichierNetBaseFen(TNetBase* ABase)
  : TFichierNetBase(ABase, String(TNetFichierParametresFenmor::ExtensionParDefaut))
{
}

void TFichierNetBaseFen::LireParametres(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  TNetDonneeParametresBaseFen* parametres = ParametresDuFichierFen(Base(), AErreur);
  if (!parametres)
    return;
  // The timetabling product's files hold the blocks in their version's
  // order; the reader of that product knows them.
  Possede<TNetFichierParametresFenmor> lecteur = Base()->CodeProduit() == pbORVO
                                                   ? Possede<TNetFichierParametresFenmor>(
                                                       Creer<TNetFichierParametresORVO>(parametres))
                                                   : CreerPossede<TNetFichierParametresFenmor>(parametres);
  lecteur->LireParametres(*AFormatter, Base()->Version(), Base()->GetVersionApplication());
}

void TFichierNetBaseFen::EcrireParametres(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  TNetDonneeParametresBaseFen* parametres = ParametresDuFichierFen(Base(), AErreur);
  if (!parametres)
    return;
  TNetFichierParametresFenmor ecrivain(parametres);
  ecrivain.EcrireParametres(*AFormatter);
}
