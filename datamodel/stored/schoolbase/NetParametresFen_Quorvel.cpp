#include "datamodel/stored/schoolbase/NetParametresFen_Quorvel.h"

#include "datamodel/schoolbase/ParametresQuorvel.h"
#include "invocation/results/NetResultat.h"

TNetParametresQuorvel::TNetParametresQuorvel(const TypeContexteNetParametres& AContexte, TParametresQuorvel* ABloc)
  : TNetParametresBase(AContexte, cTag, ABloc), FParametres(ABloc)
{
}

void TNetParametresQuorvel::EcrireValeurs(IFormatterTypesSimples& F)
{
  const TCompteurIdentBaseDOrigine::TypeCompteurs& compteurs = FParametres->GetCompteurIdentBaseDOrigine().Compteurs();
  EcrireStocke(F, static_cast<Integer>(compteurs.size()));
  for (const auto& [nom, compteur] : compteurs)
  {
    EcrireStocke(F, nom);
    EcrireStocke(F, compteur);
  }
  EcrireCanary(F);
  // The copies are tables of the deleted articles' own classes, whose
  // stored forms this block cannot write yet: refusing the writing keeps
  // them, where writing none would lose them.
  if (!FParametres->GetArticlesSupprimes().AucuneCopie())
    throw EExceptionEcritureFichier(
      Intf<IResultat>(Intf<IErreur>(Creer<TErreur>(String(RS_ArticlesSupprimesNonEnregistrables)))));
  EcrireStocke(F, Integer(0));
  EcrireCanary(F);
}

void TNetParametresQuorvel::LireValeurs(IFormatterTypesSimples& F)
{
  const Integer nombre = LireStocke<Integer>(F);
  TStream* flux = F.GetFlux();
  // A name takes at least its length, a counter four bytes.
  if (nombre < 0 || (flux && static_cast<Int64>(nombre) * 8 > flux->Restant()))
    VerifierLecture(-1);
  TCompteurIdentBaseDOrigine::TypeCompteurs compteurs;
  for (Integer i = 0; i < nombre; ++i)
  {
    String nom = LireStocke<String>(F);
    compteurs.emplace_back(std::move(nom), LireStocke<Cardinal>(F));
  }
  LireCanary(F);
  if (LireStocke<Integer>(F) != 0)
    throw EExceptionLectureFichier(
      Intf<IResultat>(Intf<IErreur>(Creer<TErreur>(String(RS_ArticlesSupprimesNonLisibles)))));
  LireCanary(F);
  TCompteurIdentBaseDOrigine& compteur = FParametres->GetCompteurIdentBaseDOrigine();
  compteur.Vider();
  for (const auto& [nom, valeur] : compteurs)
    compteur.SetCompteurIdent(nom, valeur);
}
