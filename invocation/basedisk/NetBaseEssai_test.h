// A small base on disk for the tests: two article tables (rooms and
// courses) in a base of tables, their serialisers in a base object, the
// school files' formatter classes, and a temporary folder.
#pragma once

#include "invocation/basedisk/InstanciateurNetBase.h"
#include "invocation/basefile/CommandesEssai_test.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

// A second table class, so that each table is found by its class.
class TXiCoursEssai : public TXiArticlesEssai
{
  XI_DECLARER_CLASSE(TXiCoursEssai, TXiArticlesEssai)

  TXiCoursEssai() = default;
};

class TBaseXiDisqueEssai : public TBaseXi
{
  XI_DECLARER_CLASSE(TBaseXiDisqueEssai, TBaseXi)

  TBaseXiDisqueEssai() : TBaseXi(0) {}

  TXiArticlesEssai* Salles = nullptr;
  TXiCoursEssai* Cours = nullptr;

protected:
  void CreerTables() override
  {
    Salles = Creer<TXiArticlesEssai>();
    AjouterTable(Salles);
    Cours = Creer<TXiCoursEssai>();
    AjouterTable(Cours);
  }
};

inline const TypeVersion cVersionProgrammeEssai{{22, 0, 3, 7}, u"Essai"};

class TNetBaseDisqueEssai : public TNetBase
{
  XI_DECLARER_CLASSE(TNetBaseDisqueEssai, TNetBase)

  // AProprietaire set: a secondary base (never published).
  TNetBaseDisqueEssai(const Intf<IPersonnalisationNetBase>& APersonnalisation, TBaseXiDisqueEssai* ABaseXi,
                      const TypeVersion& AVersionProgramme = cVersionProgrammeEssai, void* AProprietaire = nullptr,
                      Cardinal AOptions = 0, TGestionnaireInvocateursMultiples* AInvocateursApplication = nullptr)
    : TNetBase(AProprietaire, APersonnalisation, AOptions, ABaseXi, AInvocateursApplication), BaseXi(ABaseXi)
  {
    SetVersionApplication(AVersionProgramme);
  }

  TNetXiEssai* NetSalles() { return dynamic_cast<TNetXiEssai*>(GetNetTableParNom(u"SALLES")); }
  TNetXiEssai* NetCours() { return dynamic_cast<TNetXiEssai*>(GetNetTableParNom(u"COURS")); }

  // A change already made to the table, recorded as one transaction.
  void EnregistrerChangement(TNetXiEssai* ANetXi, Integer AOperation, Cardinal ANumero)
  {
    TCommandeModificationArticle commande;
    commande.Preparer(ANetXi, AOperation, ANumero);
    commande.SetActions({TypeActionCommandeSerialisee::ACS_EcritureDansFichier});
    DebuterTransaction();
    EnregistrerCommande(&commande);
    TerminerTransaction();
  }
  Cardinal CreerArticle(TNetXiEssai* ANetXi, const TypeArticleEssai& AArticle)
  {
    TypeArticleEssai a = AArticle;
    const Cardinal n = static_cast<TXiArticlesEssai*>(ANetXi->Table())->Creer(a);
    EnregistrerChangement(ANetXi, cOperationCreation, n);
    return n;
  }
  void ModifierValeur(TNetXiEssai* ANetXi, Cardinal AIdent, Integer AValeur)
  {
    auto* table = static_cast<TXiArticlesEssai*>(ANetXi->Table());
    const Cardinal n = table->NumeroDepuisIdent(AIdent);
    TypeArticleEssai a;
    table->LireArticle(n, a);
    a.Valeur = AValeur;
    table->Modifier(n, a);
    EnregistrerChangement(ANetXi, cOperationModification, n);
  }
  void SupprimerArticle(TNetXiEssai* ANetXi, Cardinal AIdent)
  {
    auto* table = static_cast<TXiArticlesEssai*>(ANetXi->Table());
    const Cardinal n = table->NumeroDepuisIdent(AIdent);
    EnregistrerChangement(ANetXi, cOperationSuppression, n);
    table->Supprimer(n);
  }

  // User parameters: one integer, 7 initially.
  Boolean AvecParametresUtilisateur(Boolean) override { return AvecParametres; }
  void LireParametresUtilisateur(TBinaryFormatter* AFormatter) override
  {
    AFormatter->LireInteger(ParametreUtilisateur);
    if (ParametreUtilisateur < 0)
      throw EReadError(u"paramètre utilisateur invalide");
  }
  void EcrireParametresUtilisateur(TBinaryFormatter* AFormatter) override
  {
    AFormatter->EcrireInteger(ParametreUtilisateur);
  }

  using TNetBase::Annoncer;
  TBaseXiDisqueEssai* BaseXi;
  Boolean AvecParametres = false;
  Integer ParametreUtilisateur = 7;
  std::vector<String> EnregistrementsSous;

protected:
  void InitialiserParametresUtilisateur(Intf<IErreur>& AErreur) override
  {
    AErreur = nullptr;
    ParametreUtilisateur = 7;
  }
  void ApresEnregistrerSous(const String& AAncien) override { EnregistrementsSous.push_back(AAncien); }
  TNetBase* NouvelleCopie(Cardinal AOptions) override
  {
    return ::Creer<TNetBaseDisqueEssai>(Personnalisation(), BaseXi, GetVersionApplication(), Proprietaire(), AOptions);
  }
  void CreerNetDonnees() override
  {
    CreerNetTable(&TXiArticlesEssai::InfoClasse, {1, 0},
                  [this](TXiClientServeur_* ATable) { return ::Creer<TNetXiEssai>(ATable, InfosBase(), u"SALLES"); });
    CreerNetTable(&TXiCoursEssai::InfoClasse, {1, 0},
                  [this](TXiClientServeur_* ATable) { return ::Creer<TNetXiEssai>(ATable, InfosBase(), u"COURS"); });
    TNetBase::CreerNetDonnees();
  }
};

// A file object whose flush can be made to fail, as a full or lost disk
// would.
class TFichierNetBaseEssai : public TFichierNetBase
{
  XI_DECLARER_CLASSE(TFichierNetBaseEssai, TFichierNetBase)

  using TFichierNetBase::TFichierNetBase;

  void Flush() override
  {
    if (FlushEnEchec)
      throw EExceptionEcritureFichierPhysique(Intf<IResultat>(Creer<TErreur>(u"disque plein")));
    TFichierNetBase::Flush();
  }

  Boolean FlushEnEchec = false;
};

class TInstanciateurDisqueEssai : public TCustomInstanciateurNetBase
{
  XI_DECLARER_CLASSE(TInstanciateurDisqueEssai, TCustomInstanciateurNetBase)

  TInstanciateurDisqueEssai() : TCustomInstanciateurNetBase(false) {}

  Intf<IListeNetFormatterClass> CreerListeFormatters() override
  {
    return Intf<IListeNetFormatterClass>(Creer<TListeNetFormatterClassFen>());
  }
  TFichierNetBase* CreerFichierParametres(TNetBase* ANetBase) override
  {
    return Creer<TFichierNetBaseEssai>(ANetBase, String(u".fen"));
  }
  Intf<IVerificateurNetBase> CreerVerificateur(TNetBase*) override { return Verificateur; }
  std::vector<TypeModeOuvertureFichier> ModesOuverture(TNetBase*) override { return Modes; }
  // Bases are made by the tests themselves.
  void Instancier(StringView, TBaseXi*&, Intf<INetBaseInstanciee>&) override
  {
    throw EInvalidOperation(u"Instancier n'est pas utilisé par ces essais");
  }

  std::vector<TypeModeOuvertureFichier> Modes{TypeModeOuvertureFichier::GOF_LectureEcriture};
  Intf<IVerificateurNetBase> Verificateur;

protected:
  Intf<IInterlocuteur> GetInterlocuteur() override { return nullptr; }
};

// One base and its base of tables; the base goes first.
struct TBaseDisqueEssai
{
  explicit TBaseDisqueEssai(const TypeVersion& AVersion = cVersionProgrammeEssai)
    : Instanciateur(Creer<TInstanciateurDisqueEssai>()), BaseXi(CreerPossede<TBaseXiDisqueEssai>()),
      NetBase(CreerPossede<TNetBaseDisqueEssai>(Intf<IPersonnalisationNetBase>(Instanciateur), BaseXi.get(), AVersion))
  {
  }
  ~TBaseDisqueEssai() { NetBase.reset(); }

  TNetBaseDisqueEssai* operator->() { return NetBase.get(); }

  Intf<TInstanciateurDisqueEssai> Instanciateur;
  Possede<TBaseXiDisqueEssai> BaseXi;
  Possede<TNetBaseDisqueEssai> NetBase;
};

// A folder removed with its content at the end.
struct TDossierEssai
{
  TDossierEssai()
  {
    std::string modele = (std::filesystem::temp_directory_path() / "netbase-XXXXXX").string();
    Chemin = ::mkdtemp(modele.data()) ? modele : std::string();
  }
  ~TDossierEssai()
  {
    std::error_code e;
    std::filesystem::remove_all(Chemin, e);
  }
  String Nom(const char* AFichier) const { return Utf8VersChaine((std::filesystem::path(Chemin) / AFichier).string()); }
  std::size_t NombreFichiers() const
  {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(Chemin))
      ++n;
    return n;
  }

  std::string Chemin;
};

inline void InitialiserBaseDisqueEssai()
{
  InitialiserCommandesEssai();
  InitialiserNetXi();
}

inline std::vector<Byte> ContenuFichier(const String& ANom)
{
  std::vector<Byte> octets;
  TMemoryStream flux;
  flux.LoadFromFile(ANom);
  octets.assign(flux.Memory(), flux.Memory() + flux.GetSize());
  return octets;
}
