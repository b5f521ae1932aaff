// A base for the tests of the modification commands: an article table with
// its serialiser, a parameter block and the section that applies the "MP"
// commands, all named in a serialisation context.
#pragma once

#include "engine/base/ParametresBase.h"
#include "invocation/basefile/ContexteSerialisation.h"
#include "invocation/basefile/GenresCommandesModification.h"
#include "invocation/basefile/LectureEcritureCommandesModifications.h"
#include "invocation/basefile/NetFormatters_Fen.h"
#include "invocation/basefile/NetXiEssai_test.h"
#include "invocation/results/NetResultat.h"

#include <map>

class TParametresEssai : public TParametresBase
{
  XI_DECLARER_CLASSE(TParametresEssai, TParametresBase)

  TParametresEssai() = default;

  void InitialiserParDefaut() override
  {
    Valeur = 0;
    Libelle.clear();
  }
  // Change 0: the value alone; change 1: "VAL" and "LIB".
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override
  {
    if (AIndice == 0)
      Valeur = AParametres.GetInteger(u"");
    else if (AIndice == 1)
    {
      Valeur = AParametres.GetInteger(u"VAL");
      Libelle = AParametres.GetChaine(u"LIB");
    }
  }

  Integer Valeur = 0;
  String Libelle;
};

// The parameter section: finds the block by its class name.
class TNetDonneeParametresEssai : public TCustomNetDonnee
{
  XI_DECLARER_CLASSE(TNetDonneeParametresEssai, TCustomNetDonnee)

  TNetDonneeParametresEssai() : TCustomNetDonnee(nullptr, u"PARAM", {1}) {}

  void LireEntete(const Intf<IFormatter>&, Intf<IErreur>& AErreur) override { AErreur = nullptr; }
  void LireDonneesNet(const Intf<IFormatter>&, Intf<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireEntete(const Intf<IFormatter>&, Intf<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireDonneesNet(const Intf<IFormatter>&, Intf<IErreur>& AErreur) override { AErreur = nullptr; }

  void AppliquerCommande(TCommandeModification* ACommande, Intf<IErreur>& AErreur) override
  {
    AErreur = nullptr;
    auto* mp = dynamic_cast<TCommandeModificationParametreBase*>(ACommande);
    auto it = mp ? Blocs.find(mp->NomParametres()) : Blocs.end();
    if (it == Blocs.end())
    {
      AErreur = Intf<IErreur>(Creer<TErreur>(u"bloc inconnu"));
      return;
    }
    mp->AppliquerAuBloc(*it->second);
  }

  std::map<String, TParametresBase*> Blocs;
};

// One side (the server's or a client's): its table, its serialiser, its
// block, and the context that names them.
struct TCoteEssai
{
  TCoteEssai()
    : Table(CreerPossede<TXiArticlesEssai>()), NetXi(CreerPossede<TNetXiEssai>(Table.get())),
      Parametres(CreerPossede<TParametresEssai>()), NetParametres(CreerPossede<TNetDonneeParametresEssai>()),
      Contexte(Creer<TContexteSerialisation>())
  {
    NetParametres->Blocs[u"TParametresEssai"] = Parametres.get();
    Contexte->SetObjetNomme(u"ARTICLE", NetXi.get());
    Contexte->SetObjetNomme(u"PARAM", NetParametres.get());
    Commandes = CreerPossede<TLectureEcritureCommandesModifications>(
      Intf<IListeNetFormatterClass>(Creer<TListeNetFormatterClassFen>()), Intf<IContexteSerialisation>(Contexte));
  }

  Possede<TXiArticlesEssai> Table;
  Possede<TNetXiEssai> NetXi;
  Possede<TParametresEssai> Parametres;
  Possede<TNetDonneeParametresEssai> NetParametres;
  Intf<TContexteSerialisation> Contexte;
  Possede<TLectureEcritureCommandesModifications> Commandes;
};

inline void InitialiserCommandesEssai()
{
  InitialiserResultat();
  InitialiserNetResultat();
  InitialiserCustomParametre();
  InitialiserCommandesModification();
  InitialiserLectureEcritureCommandes();
}
