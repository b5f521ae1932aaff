// The bases open at once, by rank: the base the program works on at rank 0,
// and bases opened for a while at other ranks (a base merged into the
// first, an older base compared, the built-in tests' bases). Each rank
// holds a base of tables and its base object, both owned by the list. The
// list is registered at start-up in the extension registry; code reaches
// the current base through the current base rank (Stockage.h).
#pragma once

#include "engine/base/MajGlobalesTablesXi.h"
#include "foundation/runtime/Publisher.h"
#include "invocation/basedisk/NetBase.h"
#include "invocation/basedisk/NetSessionDeTravail.h"

#include <memory>

struct TypeCoupleBaseXiNetBase
{
  TNetBase* NetBase = nullptr;
  TBaseXi* BaseXi = nullptr;
};

enum class TypeEvenementListeBase : Byte
{
  ELB_AjoutCreation, // a base was created in the list
  ELB_AjoutManuel,   // a base was added otherwise (never published by the list)
  ELB_Suppression    // a base is about to be removed
};

// Publishes the list's events under one segment, the event's name, with
// the rank's pair (TypeCoupleBaseXiNetBase*) as argument.
class TPublisherListeBases : public TPublisher
{
  XI_DECLARER_CLASSE(TPublisherListeBases, TPublisher)

  TPublisherListeBases() = default;

  static void EvenementListeBases(TypeEvenementListeBase AEvt, std::vector<String>& AChemin);
  void NotifierEvenementListeBases(TypeEvenementListeBase AEvt, TypeCoupleBaseXiNetBase* AArg);
  // False for a segment that names no event.
  static Boolean QuelEvenementListeBases(StringView AMorceauEvt, TypeEvenementListeBase& AEvt);
};

struct IListeNetBases : virtual IInterface
{
  static constexpr TGUID IID = "{10483759-89F9-4461-B50E-E14FAD1AE106}"_guid;

  virtual Intf<INetBaseInstanciee> BasePubliee() = 0;
  virtual void GetInstanciateur(Intf<IInstanciateurBase>& AInstanciateur) = 0;
  virtual TPublisherListeBases* GetPublisher() = 0;
  // Creates the base of the rank (nil instanciator: the list's), the array
  // grown as needed; answers its base object.
  virtual TNetBase* InstancierBase(Integer ARang, const Intf<IInstanciateurBase>& AInstanciateur) = 0;
  // Nil beyond the array or for an empty slot.
  virtual TNetBase* GetNetBase(Integer ARang) = 0;
  virtual TBaseXi* GetBaseXi(Integer ARang) = 0;
  // Frees the rank's base object, then its base of tables; the array keeps
  // its length.
  virtual void SupprimerBase(Integer ARang) = 0;
  // -1 for nil or a base not in the list.
  virtual Integer RangDeNetBase(TNetBase* ANetBase) = 0;
  virtual Boolean BaseExiste(Integer ARang) = 0;
  virtual Boolean EstChargee(Integer ARang) = 0;
  virtual Boolean SessionOuverte(Integer ARang) = 0;
  // The file's name without its folder, when loaded.
  virtual void NomFichier(Integer ARang, String& ANom) = 0;
  // The display name, else the file's name, when loaded.
  virtual void NomAffiche(Integer ARang, String& ANom) = 0;
  // The file's folder with its final separator, when loaded.
  virtual void Dossier(Integer ARang, String& ADossier) = 0;
  // The first empty slot, or the array's length.
  virtual Integer PremierRangLibre() = 0;
  virtual void Vider() = 0;

protected:
  ~IListeNetBases() = default;
};

class TListeNetBases : public TObjetInterfacable, public virtual IListeNetBases
{
  XI_DECLARER_CLASSE(TListeNetBases, TObjetInterfacable)

  // AGlobales may be nil.
  TListeNetBases(const Intf<IInstanciateurBase>& AInstanciateur, const Intf<IMajGlobalesTablesXi>& AGlobales);
  ~TListeNetBases() override;

  Intf<INetBaseInstanciee> BasePubliee() override;
  void GetInstanciateur(Intf<IInstanciateurBase>& AInstanciateur) override { AInstanciateur = FInstanciateur; }
  TPublisherListeBases* GetPublisher() override { return FPublisher.get(); }
  TNetBase* InstancierBase(Integer ARang, const Intf<IInstanciateurBase>& AInstanciateur) override;
  TNetBase* GetNetBase(Integer ARang) override;
  TBaseXi* GetBaseXi(Integer ARang) override;
  void SupprimerBase(Integer ARang) override;
  Integer RangDeNetBase(TNetBase* ANetBase) override;
  Boolean BaseExiste(Integer ARang) override;
  Boolean EstChargee(Integer ARang) override;
  Boolean SessionOuverte(Integer ARang) override;
  void NomFichier(Integer ARang, String& ANom) override;
  void NomAffiche(Integer ARang, String& ANom) override;
  void Dossier(Integer ARang, String& ADossier) override;
  Integer PremierRangLibre() override;
  void Vider() override;

  Integer Nombre() const { return static_cast<Integer>(FBases.size()); }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  TypeCoupleBaseXiNetBase* Couple(Integer ARang);

  std::vector<TypeCoupleBaseXiNetBase> FBases;
  Intf<IInstanciateurBase> FInstanciateur;
  Possede<TPublisherListeBases> FPublisher;
  Intf<IMajGlobalesTablesXi> FGlobales;
};

// The base's work session, nil when it has none.
Intf<ISessionDeTravail> SessionDeTravailDe(TNetBase* ANetBase);

using TEvenementListeNetBase = std::function<void(TypeEvenementListeBase AEvt, TNetBase* ANetBase)>;

// Follows the bases of one rank (-1: every rank): told of the list's
// events, and subscribed to the events and work session of each base
// added, until it is removed.
class TAbonneurEvenementListeNetBase : public TObject
{
  XI_DECLARER_CLASSE(TAbonneurEvenementListeNetBase, TObject)

  // AListe nil: the registered list (nothing is followed without one).
  TAbonneurEvenementListeNetBase(Integer ARangBase, TSessionDeTravailChangeEvent AFctSessionTravail,
                                 TEvenementNetBase AFctEvenementNetBase,
                                 TEvenementListeNetBase AFctEvenementListeNetBase,
                                 const Intf<IListeNetBases>& AListe = nullptr);
  ~TAbonneurEvenementListeNetBase() override;

private:
  void SurEvenement(TPublisher* ASender, std::span<const String> AEvenement, void* AArg);
  void Suivre(TNetBase* ANetBase);
  void Quitter(TNetBase* ANetBase);

  Integer FRangBase;
  TSessionDeTravailChangeEvent FFctSessionTravail;
  TEvenementNetBase FFctEvenementNetBase;
  TEvenementListeNetBase FFctEvenementListeNetBase;
  Intf<IListeNetBases> FListe;
  // The bases followed, each with the flag its event subscription checks
  // (a base keeps its subscribers until it goes).
  std::vector<std::pair<TNetBase*, std::shared_ptr<Boolean>>> FSuivies;
};

// Creates the list and registers it under IListeNetBases, once at start-up
// (AGlobales may be nil); answers it.
Intf<IListeNetBases> InstallerListeNetBases(const Intf<IInstanciateurBase>& AInstanciateur,
                                            const Intf<IMajGlobalesTablesXi>& AGlobales);

// Program-wide routines over the registered list; each answers nil, False
// or empty when no list is registered.
Intf<IListeNetBases> ListeNetBases();
TNetBase* NetBaseParIndice(Integer ARang);
TNetBase* NetBaseCourante();
TBaseXi* BaseXiParIndice(Integer ARang);
void SupprimerNetBase(Integer ARang);
Integer IndiceDeNetBase(TNetBase* ANetBase);
Boolean NetBaseExiste(Integer ARang);
Boolean NetBaseActive(Integer ARang);
void NomAfficheNetBase(Integer ARang, String& ANom);
void NomCompletFichierNetBase(Integer ARang, String& ANom);
void NomFichierNetBase(Integer ARang, String& ANom);
void DossierNetBase(Integer ARang, String& ADossier);
Boolean SessionOuverteNetBase(Integer ARang);
