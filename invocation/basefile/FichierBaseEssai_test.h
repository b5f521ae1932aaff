// A small base for the tests of the base-file formatters: sections holding
// a list of integers, and a base in memory that the formatters read into and
// write from.
#pragma once

#include "invocation/basefile/CustomNetDonnee.h"
#include "invocation/basefile/NetFormatter.h"

#include <memory>
#include <vector>

// Its content: a count, then the integers. Can be told to fail a step or
// to leave its last integer unread.
class TNetDonneeEssai : public TCustomNetDonnee
{
  XI_DECLARER_CLASSE(TNetDonneeEssai, TCustomNetDonnee)

  TNetDonneeEssai(String ANom, std::vector<Integer> AValeurs = {})
    : TCustomNetDonnee(nullptr, std::move(ANom), {1}), Valeurs(std::move(AValeurs))
  {
  }

  void EcrireEntete(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) override
  {
    AErreur = ErreurEntete ? Intf<IErreur>(Creer<TErreur>(u"entête")) : nullptr;
    AFormatter->EcrireInteger(static_cast<Integer>(Valeurs.size()));
  }
  void EcrireDonneesNet(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) override
  {
    AErreur = ErreurDonnees ? Intf<IErreur>(Creer<TErreur>(u"données")) : nullptr;
    for (Integer v : Valeurs)
      AFormatter->EcrireInteger(v);
  }
  void LireEntete(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) override
  {
    AErreur = ErreurEntete ? Intf<IErreur>(Creer<TErreur>(u"entête")) : nullptr;
    LireNombreElements(AFormatter, FNombreLu, 4);
  }
  void LireDonneesNet(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) override
  {
    AErreur = ErreurDonnees ? Intf<IErreur>(Creer<TErreur>(u"données")) : nullptr;
    Valeurs.assign(static_cast<std::size_t>(FNombreLu), 0);
    const Integer aLire = LaisserUnEntier && FNombreLu > 0 ? FNombreLu - 1 : FNombreLu;
    for (Integer i = 0; i < aLire; ++i)
      AFormatter->LireInteger(Valeurs[static_cast<std::size_t>(i)]);
  }

  std::vector<Integer> Valeurs;
  Boolean ErreurEntete = false;
  Boolean ErreurDonnees = false;
  Boolean LaisserUnEntier = false;

private:
  Integer FNombreLu = 0;
};

// The base and its file object, over a memory stream.
class TSupportEssai : public TObjetInterfacable, public virtual ISupportNetFormatter
{
  XI_DECLARER_CLASSE(TSupportEssai, TObjetInterfacable)

  TSupportEssai()
    : TObjetInterfacable(true), Formatter(CreerPossede<TBinaryFormatter>(TEncoding::UTF8(), true, &Flux, false))
  {
  }

  TNetDonneeEssai* Ajouter(String ANom, std::vector<Integer> AValeurs = {})
  {
    Donnees.push_back(CreerPossede<TNetDonneeEssai>(std::move(ANom), std::move(AValeurs)));
    return Donnees.back().get();
  }
  // Every section written, kept ones after the others.
  std::vector<TCustomNetDonnee*> Ecrites()
  {
    std::vector<TCustomNetDonnee*> r;
    for (auto& d : Donnees)
      r.push_back(d.get());
    for (auto& d : Conservees)
      r.push_back(d.get());
    return r;
  }

  String GetNomFichier() override { return u"/tmp/essai.fen"; }
  Intf<IFormatter> GetFormatter() override { return Intf<IFormatter>(Formatter.get()); }
  TypeVersion GetVersionEcriture() override { return VersionEcriture; }
  TypeVersion GetVersionFichier() override { return VersionLue; }
  String GetIdentifiant() override { return Identifiant; }
  void SetIdentifiant(const String& AIdentifiant) override { Identifiant = AIdentifiant; }
  void EnteteLue(const TypeVersion& AVersion) override { VersionLue = AVersion; }
  Integer GetNombreNetDonnees() override
  {
    return NombreAnnonce >= 0 ? NombreAnnonce : static_cast<Integer>(Ecrites().size());
  }
  void LireParametres(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) override
  {
    AErreur = nullptr;
    AFormatter->LireInteger(Parametre);
  }
  void EcrireParametres(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) override
  {
    AErreur = nullptr;
    AFormatter->EcrireInteger(Parametre);
  }
  TCustomNetDonnee* GetNetDonneeParNom(StringView ANom) override
  {
    NomsDemandes.emplace_back(ANom);
    for (auto& d : Donnees)
      if (d->NomDonnee() == ANom)
        return d.get();
    return nullptr;
  }
  void ConserverNetDonnee(TNetDonneeConservee* ADonnee) override { Conservees.emplace_back(ADonnee); }

  TMemoryStream Flux;
  Possede<TBinaryFormatter> Formatter;
  std::vector<Possede<TNetDonneeEssai>> Donnees;
  std::vector<Possede<TNetDonneeConservee>> Conservees;
  std::vector<String> NomsDemandes;
  TypeVersion VersionEcriture{{22, 0, 3, 7}, u"Emploi du temps"};
  TypeVersion VersionLue;
  String Identifiant = u"{0E3AF5B6-1C2D-4E5F-8A9B-0C1D2E3F4A5B}";
  Integer Parametre = 1234;
  // The count written in the base header; the real one when negative.
  Integer NombreAnnonce = -1;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<ISupportNetFormatter>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

// Writes the header and every section with a formatter of that class.
inline void EcrireBaseEssai(TSupportEssai* ASupport, TClasseNetFormatter AClasse)
{
  Possede<TNetFormatter> f(AClasse->Creer(Intf<ISupportNetFormatter>(ASupport)));
  Intf<IErreur> erreur;
  f->EcrireEnteteFichier(erreur);
  for (TCustomNetDonnee* d : ASupport->Ecrites())
    f->EcrireNetDonnee(d, erreur);
}

// Reads the header and every section from the start of the stream; the
// errors of the sections, gathered.
inline Intf<IErreur> LireBaseEssai(TSupportEssai* ASupport, TClasseNetFormatter AClasse)
{
  ASupport->Flux.SetPosition(0);
  Possede<TNetFormatter> f(AClasse->Creer(Intf<ISupportNetFormatter>(ASupport)));
  Intf<IErreur> erreurs;
  Intf<IErreur> erreur;
  f->LireEnteteFichier(erreur);
  AjouterErreurAuResultat(erreur, erreurs, u"lecture");
  while (f->ExisteNetDonneeSuivante())
  {
    TCustomNetDonnee* d = nullptr;
    f->LireNetDonnee(d, erreur);
    AjouterErreurAuResultat(erreur, erreurs, u"lecture");
  }
  return erreurs;
}
