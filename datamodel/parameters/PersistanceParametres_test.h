// A stored form for tests: keeps every change a block records, can refuse
// to record or fail while recording, and replays the changes on a block.
#pragma once

#include "engine/base/ParametresBase.h"
#include "invocation/results/DictionnaireParametres.h"

#include <gtest/gtest.h>

#include <vector>

XI_DECLARER_RS(RS_EchecEnregistrementEssai, u"Échec d'enregistrement simulé");

struct TypeModificationEnregistree
{
  Cardinal Indice;
  TypeListeParametres Valeurs;
  Integer IndiceMax;
  Boolean Option;

  // The names of the values, in their order.
  std::vector<String> Noms() const
  {
    std::vector<String> noms;
    for (const Intf<ICustomParametre>& valeur : Valeurs)
      noms.push_back(valeur->GetNom());
    return noms;
  }
};

class TPersistanceEssai : public TObjetInterfacable, public virtual IPersistanceParametresBase
{
  XI_DECLARER_CLASSE(TPersistanceEssai, TObjetInterfacable)

  TPersistanceEssai() : TObjetInterfacable(true) {}

  void AvantModification() override { ++NbPreparations; }
  void EnregistrerModification(Cardinal AIndice, const TypeListeParametres& AValeurs, Integer AIndiceMax,
                               Boolean AOptionEnregistrement) override
  {
    if (EchecEnregistrement)
      throw Exception(RS_EchecEnregistrementEssai);
    Modifications.push_back({AIndice, AValeurs, AIndiceMax, AOptionEnregistrement});
  }
  Boolean EnregistrementInhibe() override { return Inhibe; }
  Boolean EtatBase() override { return false; }
  String NomBase() override { return Nom; }
  Boolean RequeteBase() override { return Requete; }

  // Every recorded change applied to ABloc, in order, as a command read
  // back would be.
  void Rejouer(TParametresBase& ABloc) const
  {
    for (const TypeModificationEnregistree& modification : Modifications)
    {
      TDictionnaireParametres parametres;
      for (const Intf<ICustomParametre>& valeur : modification.Valeurs)
        parametres.Add(valeur->GetNom(), valeur);
      ABloc.AppliquerModification(modification.Indice, parametres);
    }
  }

  void Oublier()
  {
    Modifications.clear();
    NbPreparations = 0;
  }

  std::vector<TypeModificationEnregistree> Modifications;
  Integer NbPreparations = 0;
  Boolean Inhibe = false;
  Boolean EchecEnregistrement = false;
  Boolean Requete = true;
  String Nom = u"Essai";

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IPersistanceParametresBase>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

// A block under test with its stored form attached.
template <class B>
struct TBlocEnregistre
{
  template <class... Args>
  explicit TBlocEnregistre(Args&&... AArgs) : Bloc(CreerPossede<B>(std::forward<Args>(AArgs)...))
  {
    Bloc->InitialiserParDefaut();
    Bloc->SetPersistance(Intf<IPersistanceParametresBase>(Persistance.Get()));
  }

  Intf<TPersistanceEssai> Persistance{Creer<TPersistanceEssai>()};
  Possede<B> Bloc;
};
