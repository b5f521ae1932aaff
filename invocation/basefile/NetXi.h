// The table serialiser: the data section that stores one client/server
// table. It writes a small header (last ident, count) then each article as
// a canary and its stored record; reads them back, creating the articles;
// applies the "MA" commands that change one article; and, on the server,
// stands between the table and its changes as the table's persistence, so
// that every change is numbered with the table's idents and announced.
//
// One concrete serialiser exists per table and per stored version: it gives
// the stored record's serialiser and the conversions.
#pragma once

#include "engine/base/BaseXi.h"
#include "engine/tables/XiClientServeur.h"
#include "foundation/containers/Ensembles.h"
#include "invocation/basefile/CustomNetTable.h"
#include "invocation/basefile/DictionnaireConvertisseurs.h"
#include "invocation/basefile/SessionDeTravail.h"

#include <span>
#include <vector>

XI_DECLARER_RS(RS_MessageArticleInexistantNetXi_S_S, u"Article inexistant %s (%s)");
XI_DECLARER_RS(RS_ErreurConversionDeserialisation_S_S, u"Erreur conversion déserialisation %s (%s)");
XI_DECLARER_RS(RS_ErreurConversionSerialisation_S, u"Erreur conversion sérialisation %s");
XI_DECLARER_RS(RS_NetXiErreurLectureEntete_S, u"%s : Erreur lecture entête");
XI_DECLARER_RS(RS_NetXiErreurEcritureEntete_S, u"%s : Erreur écriture entête");
XI_DECLARER_RS(RS_ErreurEcritureDonneesTable_S, u"Erreur écriture données de la table %s");
XI_DECLARER_RS(RS_DemandeEcritureArticleInexistant, u"Demande écriture article inexistant");
XI_DECLARER_RS(RS_ExceptionEgale, u"Exception = ");
XI_DECLARER_RS(RS_NombreArticlesEcrits_D_D, u"Nombre d'articles écrits (%d) différent du nombre annoncé (%d)");
XI_DECLARER_RS(RS_LireDonneeErreurChargement_S, u"LireDonnee %s : Erreur chargement");
XI_DECLARER_RS(RS_CanaryNonVerifie_S, u"%s - Canary article non vérifié (décalage ?)");
XI_DECLARER_RS(RS_ArticleNonEcrit_S, u"%s - Article non écrit");
XI_DECLARER_RS(RS_LireArticleErreurConvertion_S, u"LireArticle %s : Erreur de convertion");
XI_DECLARER_RS(RS_LireArticleIdentNul_S, u"LireArticle %s : Ident = 0");
XI_DECLARER_RS(RS_LireArticleErreurCreation_S_S, u"LireArticle %s : Erreur de création - %s");
XI_DECLARER_RS(RS_ExceptionActionPostLecture, u"Exception TActionPostLectureArticle.DoExecuter");
XI_DECLARER_RS(RS_TraiterCommandeErreurCreation_S_D, u"Impossible de créer un article (%s) - Erreur = %d");
XI_DECLARER_RS(RS_TraiterCommandeErreurModification_S_D, u"Impossible de modifier unarticle (%s) - Erreur = %d");
XI_DECLARER_RS(RS_TraiterCommandeErreurSuppression_S_D, u"Impossible de supprimer un article (%s) - Erreur = %d");
XI_DECLARER_RS(RS_TraiterCommandeIdentInconnu_S_D, u"Commande sur un article inexistant (%s) - Ident = %d");
XI_DECLARER_RS(RS_TraiterCommandeErreurHook_S_S, u"Erreur lors de l'application d'une commande (%s) : %s");
XI_DECLARER_RS(RS_CommandeNonArticle_S, u"La donnée %s n'applique que des commandes d'article");

// The operations of a change, as commands and hooks number them.
inline constexpr Integer cOperationCreation = 0;
inline constexpr Integer cOperationModification = 1;
inline constexpr Integer cOperationSuppression = 2;

// A conversion that answers an error offering this interface makes the
// reader skip the article without reporting anything.
struct IAbandonLectureArticle : virtual IInterface
{
  static constexpr TGUID IID = "{4400596D-8305-4A5E-9609-E67E28546F7B}"_guid;

protected:
  ~IAbandonLectureArticle() = default;
};

class TErreurAbandonLectureArticle : public TErreur, public virtual IAbandonLectureArticle
{
  XI_DECLARER_CLASSE_SERIALISABLE(TErreurAbandonLectureArticle, TErreur)

  using TErreur::TErreur;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;
};

// An action run after an article was created by reading, when the
// conversion of that article activated it.
class TActionPostLectureArticle : public TObject
{
  XI_DECLARER_CLASSE(TActionPostLectureArticle, TObject)

  explicit TActionPostLectureArticle(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}

  virtual void Init() { FActif = false; }
  void Activer() { FActif = true; }
  Boolean Actif() const { return FActif; }
  virtual void Executer(Cardinal ANumeroArticle, Intf<IErreur>& AErreur) = 0;
  // When active, Executer, an exception becoming an error; else no error.
  void DoExecuter(Cardinal ANumeroArticle, Intf<IErreur>& AErreur);

protected:
  Boolean FActif = false;
  TBaseXi* FBaseXi;
};

// The text of what last refused a change of the table (the refusing
// index's description), else its status.
String TexteDerniereErreurTable(const TXi* ATable);

class TNetXi : public TCustomNetTable, public virtual IPersistanceXi
{
  XI_DECLARER_CLASSE(TNetXi, TCustomNetTable)

  // ATable may be nil. Once made, unless the base is a working copy, the
  // serialiser becomes the table's persistence.
  TNetXi(const Intf<IInfosNetBase>& ABase, std::vector<Byte> ANumerosVersion, String ANom, TXiClientServeur_* ATable,
         TBaseXi* ABaseXi);
  ~TNetXi() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  TXiClientServeur_* Table() const { return FTable; }
  TBaseXi* BaseXi() const { return FBaseXi; }
  // Not owned; the base sets it back to nil when a read of the base ends.
  void SetConvertisseurs(TDictionnaireConvertisseurs* AConvertisseurs) { FConvertisseurs = AConvertisseurs; }
  TDictionnaireConvertisseurs* Convertisseurs() const { return FConvertisseurs; }
  // Started after each change made through the persistence; nil: none.
  void SetSessionDeTravail(const Intf<ISessionDeTravail>& ASession) { FSession = ASession; }
  const Intf<ISessionDeTravail>& SessionDeTravail() const { return FSession; }
  // The count of the header: set before writing, read with the header.
  Integer Nombre() const { return FNombre; }

  // The idents written while partial sending is on.
  TypeEnsembleCardinal& IdentsAEnvoyer() { return FIdentsAEnvoyer; }

  // --- Hooks ---

  // Before and after a change (operations: cOperationCreation ...).
  virtual void AvantModification(Integer AOperation, Cardinal AArticle, const void* AContenu);
  virtual void ApresModification(Integer AOperation, Cardinal AArticle);
  // Told before each change made through the persistence.
  virtual void NotifierModification(Integer AOperation, Cardinal AArticle) = 0;
  // "Article inexistant <section> (<class>)".
  virtual String MessageArticleInexistant();

  // --- Stored records ---

  // One stored record of the buffer; any failure raises
  // EExceptionLectureFichier (EExceptionEcritureFichier).
  virtual void LireEnregistrement(const Intf<IFormatter>& AFormatter, TConteneurParametre* ABuffer);
  virtual void EcrireEnregistrement(const Intf<IFormatter>& AFormatter, TConteneurParametre* ABuffer);
  // Used instead of the record serialiser with the custom record stream
  // option; nothing here.
  virtual void LireEnregistrementPersonnalise(const Intf<IFormatter>& AFormatter, void* AAdresse);
  virtual void EcrireEnregistrementPersonnalise(const Intf<IFormatter>& AFormatter, void* AAdresse);

  // --- The section ---

  void LireEntete(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) override;
  void LireDonneesNet(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) override;
  void ApresLectureNet(Intf<IErreur>& AErreur) override;
  void EcrireEntete(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) override;
  void EcrireDonneesNet(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) override;
  void DebutEnvoiPartiel() override;
  void FinEnvoiPartiel() override;
  void NomClasseDonnee(String& ANom) override;
  Integer NombreArticles() override;
  // An "MA" command; any other kind is an error. An exception while
  // applying becomes the error.
  void AppliquerCommande(TCommandeModification* ACommande, Intf<IErreur>& AErreur) override;

  // --- Commands ---

  // Applies one "MA" command whose stored record is in ABuffer to the
  // article of ident AIdent. Unlike a change made here, a replayed change
  // reports every problem: the copy must not drift from its origin.
  void AppliquerCommandeArticle(TConteneurParametre* ABuffer, Integer AOperation, Intf<IErreur>& AErreur,
                                Cardinal AIdent);
  // For a command being built: the article's ident and its stored record
  // in ABuffer; 0 and the buffer untouched when the article does not exist.
  void PreparerStockageArticle(Cardinal ANumero, Cardinal& AIdent, TConteneurParametre* ABuffer);

  // One table record (at ARecord) in its stored form, for service
  // parameters of kind article; a conversion error is raised.
  void LireEnregistrementArticle(void* ARecord, const Intf<IFormatter>& AFormatter);
  void EcrireEnregistrementArticle(const void* ARecord, const Intf<IFormatter>& AFormatter);

  // For the concrete conversions: ADetail under the section's message.
  void ErreurConversionLecture(Intf<IErreur>& AErreur, StringView ADetail);
  void ErreurConversionEcriture(Intf<IErreur>& AErreur, StringView ADetail);

  // The serialiser takes the action.
  void AjouterActionPostLecture(TActionPostLectureArticle* AAction);

  // --- Reading a whole base ---

  // A section may refer to a table whose section the base reads later: such
  // a reference waits for the end of the base's read. The base tells every
  // section (ASections, in their order) that its read begins, then, once
  // every section is read and the tables without one have their protected
  // rows, resolves what waits, then ends the read (also on failure).
  virtual void DebuterLectureBase(std::span<TNetXi* const> ASections);
  virtual void ResoudreReferencesDifferees(Intf<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void TerminerLectureBase();
  // False from the beginning of a base's read until this section's articles
  // are read; true outside a base's read.
  Boolean ArticlesLus() const { return FArticlesLus; }
  // Only while this section's articles are read as part of a whole base.
  Boolean ReferencesDifferables() const { return FReferencesDifferables; }

  // --- IPersistanceXi: the changes made through the table ---

  // The record receives the table's next ident, and, once created, the
  // record as the table holds it.
  Cardinal CreerArticle(const void* AContenu) override;
  void ModifierArticle(Cardinal ANumero, const void* AContenu) override;
  // A before-hook that raises stops the deletion.
  void SupprimerArticle(Cardinal ANumero) override;
  String NomPersistance() const { return NomDonnee(); }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  // The serialiser is the table's persistence (not for a working copy).
  Boolean AvecPersistance();
  // Reads one article; its errors go to AErreur.
  void LireArticle(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur);
  // Writes one article; its errors go to AErreur.
  void EcrireArticle(const Intf<IFormatter>& AFormatter, Cardinal ANumero, Intf<IErreur>& AErreur);

protected:
  // Writes the articles of numbers ANumeros, each as a canary and its
  // stored record; each article's errors go under AMessage in AErreur.
  virtual void EcrireArticles(const Intf<IFormatter>& AFormatter, const TCardinalDynArray& ANumeros,
                              const String& AMessage, Intf<IErreur>& AErreur);
  // The articles of ANumeros (nil for a missing one), and the fetch of the
  // one a few places after AIndice.
  std::vector<const TArticleXi_*> ArticlesAEcrire(const TCardinalDynArray& ANumeros) const;
  void PrechargerArticle(const std::vector<const TArticleXi_*>& AArticles, std::size_t AIndice) const;

  // A section's articles are read between these two calls (the second on
  // every path; after a failure what it raises is dropped): a section may
  // take their bytes its own way, as long as every article reads as
  // through the formatter, errors included, and the stream is left just
  // after the last byte read.
  virtual void DebuterLectureArticles(const Intf<IFormatter>& /*AFormatter*/) {}
  virtual void TerminerLectureArticles(const Intf<IFormatter>& /*AFormatter*/) {}
  // The next article's canary: 4, or -1 when the stream cannot give it.
  virtual Integer LireCanari(const Intf<IFormatter>& AFormatter, Cardinal& ACanari);

  // What the article being read left waiting belongs to the article of
  // number ANumero (0: the article was not created, nothing waits for it).
  virtual void LierReferencesDifferees(Cardinal /*ANumero*/) {}
  // A command replayed while the base is read replaces or deletes the
  // article ANumero: nothing waits for it any more.
  virtual void OublierReferencesDifferees(Cardinal /*ANumero*/) {}

private:
  TypeEnsembleCardinal FIdentsAEnvoyer;
  Integer FNombre = 0;
  TXiClientServeur_* FTable;
  TBaseXi* FBaseXi;
  TDictionnaireConvertisseurs* FConvertisseurs = nullptr;
  Intf<ISessionDeTravail> FSession;
  std::vector<Possede<TActionPostLectureArticle>> FActionsPostLecture;
  Boolean FLectureBase = false;
  Boolean FArticlesLus = true;
  Boolean FReferencesDifferables = false;
  // What the table holds: a counted relay, so that the table's reference
  // never keeps the serialiser alive past its owner's Liberer.
  Intf<IPersistanceXi> FPersistance;
};

// The persistence of a table that the base file does not store, so that
// the table still numbers its idents.
class TPersistanceBidonPourIdentsAuto : public TObjetInterfacable, public virtual IPersistanceXi
{
  XI_DECLARER_CLASSE(TPersistanceBidonPourIdentsAuto, TObjetInterfacable)

  explicit TPersistanceBidonPourIdentsAuto(TXiClientServeur_* ATable) : TObjetInterfacable(true), FTable(ATable) {}

  // The record receives last ident + 1; a refusal gives the ident back and
  // raises EExceptionCreationImpossible.
  Cardinal CreerArticle(const void* AContenu) override;
  void ModifierArticle(Cardinal ANumero, const void* AContenu) override;
  void SupprimerArticle(Cardinal ANumero) override;
  // The table's class name followed by "_tmp".
  String NomPersistance() const;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  TXiClientServeur_* FTable;
};

void InitialiserNetXi();
inline constexpr TypeModule ModuleNetXi{"NetXi", &InitialiserNetXi, nullptr};
