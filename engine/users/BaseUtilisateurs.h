// The users base: who may connect to the server and with which rights.
// Five client/server tables (online-service accounts, users, groups, server
// profiles, assignments of users to groups within a profile), the base that
// owns them, and the program-wide access routines, which never raise: they
// answer nil or false and their callers test the result.
#pragma once

#include "engine/base/BaseXi.h"
#include "engine/tables/TablesTypees.h"
#include "engine/users/LoginChiffre.h"
#include "foundation/containers/Ensembles.h"
#include "foundation/containers/Listes.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Encodages.h"
#include "foundation/runtime/Guid.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/Types.h"

#include <array>
#include <vector>

// --- Enumerations ---

enum TypeGenreAutorisation : Byte
{
  GA_Admin,
  GA_Modif,
  GA_ModifRestreinte,
  GA_Consult
};

enum TypeGenreUtilisateur : Byte
{
  GU_SuperUtilisateur,
  GU_Invite,
  GU_ENT,
  GU_SSO,
  GU_Standard
};

// The life cycle of an account on the online service.
enum TypeEtatNubrel : Byte
{
  ENB_DemandeCreation,
  ENB_EchecCreation,
  ENB_Normal,
  ENB_DemandeModification,
  ENB_EchecModification,
  ENB_Fantome,
  ENB_DemandeSuppression
};

const TDescriptionEnumeration& DecrireEnumeration(const TypeGenreAutorisation*);
const TDescriptionEnumeration& DecrireEnumeration(const TypeGenreUtilisateur*);
const TDescriptionEnumeration& DecrireEnumeration(const TypeEtatNubrel*);

XI_DECLARER_RS(RS_TableSourceNonAssignee, u"Table source non assignée");

XI_DECLARER_RS(RS_NubrelNonActive, u"Nubrel non activé");
XI_DECLARER_RS(RS_ErreurActivationNubrel, u"Erreur d'activation de Nubrel");
XI_DECLARER_RS(RS_NubrelActif, u"Nubrel actif");
XI_DECLARER_RS(RS_ModificationNubrel, u"");
XI_DECLARER_RS(RS_EchecModificationNubrel, u"");
XI_DECLARER_RS(RS_NubrelFantome, u"");
XI_DECLARER_RS(RS_SuppressionNubrel, u"");

// The display text of a state, read from the resource strings when asked
// (so that a translation applies).
String TexteEtatNubrel(TypeEtatNubrel AEtat);

// --- Records ---

// An IPv4 socket address as the server reports it.
struct TypeAdresseSocket
{
  Word Famille;
  Word Port;
  Cardinal Adresse;
  Byte Reserve[8];
};

struct TypeNubrel
{
  Cardinal Ident;
  String Email;
  TypeMotDePasseChiffre MotDePasse;
  String Guid;
  TypeEtatNubrel Etat;
  String Details;
  Boolean Synchronise;
};

struct TypeGroupeUtilisateurs
{
  Cardinal Ident;
  String Nom;
  // GA_Admin makes the group a super group.
  TypeGenreAutorisation Autorisations;
  // Serialised by the rights layer; opaque here.
  TBytes Droits;
  Boolean DeconnexionAuto;
  // Seconds.
  Cardinal DelaiDeconnexion;
  Boolean Synchronise;
  Cardinal NumeroNubrel;
  TBytes DroitsORVO;
};

struct TypeUtilisateur
{
  Cardinal Ident;
  TypeGenreUtilisateur GenreUtilisateur;
  String Civilite;
  String Nom;
  String Prenom;
  TypeLoginChiffre LoginUtilisateur;
  TypeMotDePasseChiffre MotDePasse;
  Boolean MDPModifiable;
  Boolean AdminPotentiel;
  String Email;
  String NumTelephoneFixe;
  String NumTelephonePortable;
  String IdentifiantLDAP;
  String IdentifiantCAS;
  Cardinal NumeroNubrel;
  Boolean Synchronise;
};

struct TypeProfilServeur
{
  Cardinal Ident;
  String Nom;
  String PortTcpEcoute;
  String BaseAssociee;
  String PosteHote;
  TypeAdresseSocket AdresseHote;
  Boolean Charge;
  Boolean EnService;
  Boolean Iconifier;
  Boolean DemarrerEnService;
  TDateTime HeureActivation;
  Boolean Synchronise;
};

// A user belongs to at most one group per server profile.
struct TypeAffectationUtilisateur
{
  Cardinal Ident;
  Cardinal NumeroProfilServeur;
  Cardinal NumeroGroupeUtilisateurs;
  Cardinal NumeroUtilisateur;
  Boolean Synchronise;
};

const TDescriptionRecord& DecrireRecord(const TypeAdresseSocket*);
const TDescriptionRecord& DecrireRecord(const TypeNubrel*);
const TDescriptionRecord& DecrireRecord(const TypeGroupeUtilisateurs*);
const TDescriptionRecord& DecrireRecord(const TypeUtilisateur*);
const TDescriptionRecord& DecrireRecord(const TypeProfilServeur*);
const TDescriptionRecord& DecrireRecord(const TypeAffectationUtilisateur*);

// --- The tables ---

class TBaseXiUtilisateurs;

// What the five tables share: the option of their base, and the
// synchronisation used to refresh the base from a copy read from the server.
template <class T>
class TXiUtilisateurs_ : public TXiClientServeur<T>
{
  XI_DECLARER_CLASSE(TXiUtilisateurs_, TXiClientServeur<T>)

  explicit TXiUtilisateurs_(Boolean AOption) : FOption(AOption) {}

  Boolean Option() const { return FOption; }

  // Every article written back with Synchronise false.
  void DesynchroniserTout();
  // Deletes, without referential check or change handler, every article
  // whose Synchronise is false.
  void SupprimerNonSynchronises();
  // Every article of ASource (a table of the same class in another users
  // base) written over the article of the same Ident, or added with that
  // Ident; references translated through the idents.
  void FusionnerDepuis(TXiUtilisateurs_* ASource);

protected:
  // The source record's references made numbers of this base.
  virtual void TraduireReferences(T& /*AContenu*/, TXiUtilisateurs_* /*ASource*/) {}

  // A source number through its Ident to this base's number (0 when absent).
  static Cardinal TraduireNumero(const TXiClientServeur_* ASourceTable, TXiClientServeur_* ADestTable,
                                 Cardinal ANumero);

private:
  Boolean FOption;
};

class TXiNubrel_Base : public TXiUtilisateurs_<TypeNubrel>
{
  XI_DECLARER_CLASSE(TXiNubrel_Base, TXiUtilisateurs_<TypeNubrel>)

  explicit TXiNubrel_Base(Boolean AOption);

  void DefautContenu(TypeNubrel& AContenu) override;

  TIndexComparaison<TypeNubrel>* IndexEtat;
};

class TXiNubrel : public TXiNubrel_Base
{
  XI_DECLARER_CLASSE(TXiNubrel, TXiNubrel_Base)

  explicit TXiNubrel(Boolean AOption);

  // ENB_DemandeCreation when the article does not exist.
  TypeEtatNubrel EtatDe(Cardinal ANumero) const;
};

// A users-base table whose articles can be protected against change and
// deletion (the administration group, the supervisor, the guest).
template <class T>
class TXiUtilisateursProtegeables_ : public TXiUtilisateurs_<T>
{
  XI_DECLARER_CLASSE(TXiUtilisateursProtegeables_, TXiUtilisateurs_<T>)

  using TXiUtilisateurs_<T>::TXiUtilisateurs_;

  // A protected article can be neither modified nor deleted.
  Boolean ModificationAutorisee(Cardinal ANumero) override
  {
    return !FProteges.Contains(ANumero) && inherited::ModificationAutorisee(ANumero);
  }
  Boolean SuppressionAutorisee(Cardinal ANumero) override
  {
    return !FProteges.Contains(ANumero) && inherited::SuppressionAutorisee(ANumero);
  }
  void ProtegerArticle(Cardinal ANumero) { FProteges.Add(ANumero); }
  const TypeEnsembleCardinal& Proteges() const { return FProteges; }

protected:
  TypeEnsembleCardinal FProteges;
};

class TXiGroupeUtilisateurs : public TXiUtilisateursProtegeables_<TypeGroupeUtilisateurs>
{
  XI_DECLARER_CLASSE(TXiGroupeUtilisateurs, TXiUtilisateursProtegeables_<TypeGroupeUtilisateurs>)

  TXiGroupeUtilisateurs(Boolean AOption, TXiNubrel* ANubrel);

  void DefautContenu(TypeGroupeUtilisateurs& AContenu) override;
  void DeclarerReferencements() override;

  Cardinal NumeroGroupeAdmin() const { return FNumeroGroupeAdmin; }
  void SetNumeroGroupeAdmin(Cardinal ANumero) { FNumeroGroupeAdmin = ANumero; }

  void Vider() override;

  TIndexComparaison<TypeGroupeUtilisateurs>* IndexNom;
  TIndexComparaison<TypeGroupeUtilisateurs>* IndexAutorisations;
  TIndexComparaison<TypeGroupeUtilisateurs>* IndexNubrel;

protected:
  TEtatXi* CreerEtat() const override;
  void SauverEtat(TEtatXi& AEtat) const override;
  void CopierEtat(const TEtatXi& ASource) override;

private:
  TXiNubrel* FNubrel;
  Cardinal FNumeroGroupeAdmin = 0;
};

class TXiAffectationUtilisateur;

class TXiUtilisateur : public TXiUtilisateursProtegeables_<TypeUtilisateur>
{
  XI_DECLARER_CLASSE(TXiUtilisateur, TXiUtilisateursProtegeables_<TypeUtilisateur>)

  TXiUtilisateur(Boolean AOption, TXiNubrel* ANubrel);

  void DefautContenu(TypeUtilisateur& AContenu) override;
  void DeclarerReferencements() override;

  Cardinal NumeroSuperviseur() const { return FNumeroSuperviseur; }
  void SetNumeroSuperviseur(Cardinal ANumero) { FNumeroSuperviseur = ANumero; }
  Cardinal NumeroInvite() const { return FNumeroInvite; }
  void SetNumeroInvite(Cardinal ANumero) { FNumeroInvite = ANumero; }

  // The user of that login (case and accents ignored by the index; a login
  // whose mode is not 3 must also match under its own mode); 0 when none.
  Cardinal UtilisateurDeLogin(const TypeLoginChiffre& ALogin);
  // "Civilite Nom Prenom" trimmed, or the login in the clear when the
  // surname is empty; empty when the user does not exist.
  void NomAffichage(Cardinal ANumero, String& ATexte);

  void Vider() override;

  TIndexComparaison<TypeUtilisateur>* IndexLogin;
  TIndexComparaison<TypeUtilisateur>* IndexNomPrenom;
  TIndexComparaison<TypeUtilisateur>* IndexGenre;
  TIndexComparaison<TypeUtilisateur>* IndexNubrel;
  TIndexComparaison<TypeUtilisateur>* IndexIdentifiantCAS;

protected:
  void TraduireReferences(TypeUtilisateur& AContenu, TXiUtilisateurs_<TypeUtilisateur>* ASource) override;
  TEtatXi* CreerEtat() const override;
  void SauverEtat(TEtatXi& AEtat) const override;
  void CopierEtat(const TEtatXi& ASource) override;

private:
  TXiNubrel* FNubrel;
  Cardinal FNumeroSuperviseur = 0;
  Cardinal FNumeroInvite = 0;
};

class TXiProfilServeur : public TXiUtilisateurs_<TypeProfilServeur>
{
  XI_DECLARER_CLASSE(TXiProfilServeur, TXiUtilisateurs_<TypeProfilServeur>)

  explicit TXiProfilServeur(Boolean AOption);

  void DefautContenu(TypeProfilServeur& AContenu) override;

  Cardinal NumeroProfilUnique() const { return FNumeroProfilUnique; }
  void SetNumeroProfilUnique(Cardinal ANumero) { FNumeroProfilUnique = ANumero; }
  Boolean ModeProfilUnique() const { return FModeProfilUnique; }
  void SetModeProfilUnique(Boolean AMode) { FModeProfilUnique = AMode; }

  void Vider() override;

  TIndexComparaison<TypeProfilServeur>* IndexNom;
  TIndexComparaison<TypeProfilServeur>* IndexPort;
  TIndexComparaison<TypeProfilServeur>* IndexEnServiceCharge;

protected:
  TEtatXi* CreerEtat() const override;
  void SauverEtat(TEtatXi& AEtat) const override;
  void CopierEtat(const TEtatXi& ASource) override;

private:
  Cardinal FNumeroProfilUnique = 0;
  Boolean FModeProfilUnique = false;
};

class TXiAffectationUtilisateur : public TXiUtilisateurs_<TypeAffectationUtilisateur>
{
  XI_DECLARER_CLASSE(TXiAffectationUtilisateur, TXiUtilisateurs_<TypeAffectationUtilisateur>)

  TXiAffectationUtilisateur(Boolean AOption, TXiGroupeUtilisateurs* AGroupes, TXiUtilisateur* AUtilisateurs,
                            TXiProfilServeur* AProfils);

  void DefautContenu(TypeAffectationUtilisateur& AContenu) override;
  void DeclarerReferencements() override;

  void AffectationsDuGroupe(Cardinal AGroupe, TypeListeCardinal& AListe);
  // In the group index's order.
  void UtilisateursDuGroupeDansProfil(Cardinal AGroupe, Cardinal AProfil, TypeListeCardinal& AListe);
  Boolean AffectationDe(Cardinal AUtilisateur, Cardinal AProfil, TypeAffectationUtilisateur& AAffectation);
  // The administration group for the supervisor; 0 when none.
  Cardinal GroupeDansProfil(Cardinal AUtilisateur, Cardinal AProfil);
  // AGroupe is the blank record when the answer is 0.
  Cardinal LireGroupeDansProfil(Cardinal AUtilisateur, Cardinal AProfil, TypeGroupeUtilisateurs& AGroupe);
  TypeGenreAutorisation AutorisationDansProfil(Cardinal AUtilisateur, Cardinal AProfil);
  Boolean EstAdministrateurDansProfil(Cardinal AUtilisateur, Cardinal AProfil);

  TIndexComparaison<TypeAffectationUtilisateur>* IndexProfilUtilisateur;
  TIndexComparaison<TypeAffectationUtilisateur>* IndexGroupe;
  TIndexComparaison<TypeAffectationUtilisateur>* IndexUtilisateur;

protected:
  void TraduireReferences(TypeAffectationUtilisateur& AContenu,
                          TXiUtilisateurs_<TypeAffectationUtilisateur>* ASource) override;

private:
  TXiGroupeUtilisateurs* FGroupes;
  TXiUtilisateur* FUtilisateurs;
  TXiProfilServeur* FProfils;
};

// --- The base ---

class TBaseXiUtilisateurs : public TBaseXi
{
  XI_DECLARER_CLASSE(TBaseXiUtilisateurs, TBaseXi)

  // The option is read by the managers of initial articles.
  TBaseXiUtilisateurs(Integer AIndiceBase, Boolean AOption);

  TXiUtilisateur* Utilisateurs() const { return FUtilisateurs; }
  TXiGroupeUtilisateurs* Groupes() const { return FGroupes; }
  TXiProfilServeur* Profils() const { return FProfils; }
  TXiAffectationUtilisateur* Affectations() const { return FAffectations; }
  TXiNubrel* Nubrel() const { return FNubrel; }
  Boolean Option() const { return FOption; }

  // Over the five tables: Nubrel, users, groups, profiles, assignments.
  void DesynchroniserBase();
  void SupprimerNonSynchronisesBase();
  void FusionnerBaseDepuis(TBaseXiUtilisateurs* ASource);

protected:
  // Table indices: 0 Nubrel, 1 users, 2 groups, 3 profiles, 4 assignments.
  void CreerTables() override;

private:
  TXiUtilisateur* FUtilisateurs = nullptr;
  TXiGroupeUtilisateurs* FGroupes = nullptr;
  TXiProfilServeur* FProfils = nullptr;
  TXiAffectationUtilisateur* FAffectations = nullptr;
  TXiNubrel* FNubrel = nullptr;
  Boolean FOption;
};

// --- Program-wide access ---

struct IGestionBaseUtilisateurs : virtual IInterface
{
  static constexpr TGUID IID = "{56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}"_guid;
  virtual TBaseXiUtilisateurs* GetBaseUtilisateurs() = 0;
};

// The networked users base is declared by the network layer, which knows it.
struct IGestionNetBaseUtilisateurs : virtual IGestionBaseUtilisateurs
{
  static constexpr TGUID IID = "{783C5CAB-2AAC-4BDD-9289-F35B5E566B7A}"_guid;
};

// Nil when nothing is registered or off the main thread.
void GetGestionBaseUtilisateurs(Intf<IGestionBaseUtilisateurs>& AIntf);
// Nil on any failure.
TXiUtilisateur* TableUtilisateurs();
TXiGroupeUtilisateurs* TableGroupesUtilisateurs();
TXiProfilServeur* TableProfilsServeurs();
TXiAffectationUtilisateur* TableAffectationsUtilisateurs();
TXiNubrel* TableNubrel();

// --- The users service (carried out by the server) ---

struct IServiceUtilisateur : virtual IInterface
{
  static constexpr TGUID IID = "{962FC43B-DBEB-4C81-901F-C9CC16B65FCD}"_guid;

  virtual void Creer(const String& aCivilite, const String& aNom, const String& aPrenom, const TypeLoginChiffre& aLogin,
                     TypeGenreUtilisateur aGenre, Cardinal& aNumeroCree) = 0;
  virtual void ModifierCivilite(Cardinal aNumeroUtilisateur, const String& aCivilite) = 0;
  virtual void ModifierNom(Cardinal aNumeroUtilisateur, const String& aNom) = 0;
  virtual void ModifierPrenom(Cardinal aNumeroUtilisateur, const String& aPrenom) = 0;
  virtual void ModifierLogin(Cardinal aNumeroUtilisateur, const TypeLoginChiffre& aLogin) = 0;
  virtual void ModifierMotDePasse(Cardinal aNumeroUtilisateur, const TypeMotDePasseChiffre& aMotDePasse) = 0;
  virtual void ModifierAdminPotentiel(Cardinal aNumeroUtilisateur, Boolean aAdminPotentiel) = 0;
  virtual void ModifierMDPModifiable(Cardinal aNumeroUtilisateur, Boolean aMDPModifiable) = 0;
  virtual void ModifierEmail(Cardinal aNumeroUtilisateur, const String& AEmail) = 0;
  virtual void ModifierTelephonePortable(Cardinal aNumeroUtilisateur, const String& aTelPortable) = 0;
  virtual void ModifierTelephoneFixe(Cardinal aNumeroUtilisateur, const String& aTelFixe) = 0;
  virtual void ModifierIdentifiantLDAP(Cardinal aNumeroUtilisateur, const String& AIdentifiantLDAP) = 0;
  virtual void ModifierIdentifiantCAS(Cardinal aNumeroUtilisateur, const String& aIdentifiantCAS) = 0;
  virtual void EffacerIdentifiantCASTableau(const std::vector<Cardinal>& aTableau) = 0;
  virtual void Supprimer(Cardinal aNumeroUtilisateur) = 0;
  // The clear password goes to the server only, to open the account.
  virtual void CreerNubrelUtilisateur(Cardinal aNumeroUtilisateur, const String& aEmail, const String& aMotDePasse) = 0;
};

// The service from a service-proxy list; nil when it does not offer it.
// Raises as the list does when the service is not registered.
void GetServiceUtilisateur(TListeServicesBaseXi* AProxies, Intf<IServiceUtilisateur>& AService);

// True when the service call returned; false on any failure.
Boolean ModifierNomUtilisateur(Cardinal ANumero, const String& ANom);
Boolean ModifierLoginUtilisateur(Cardinal ANumero, const TypeLoginChiffre& ALogin);
Boolean ModifierAdminPotentielUtilisateur(Cardinal ANumero, Boolean AAdminPotentiel);
Boolean ModifierMDPModifiableUtilisateur(Cardinal ANumero, Boolean AMDPModifiable);
Boolean SupprimerUtilisateur(Cardinal ANumero);
// False, without calling the server, when there is no users table, no such
// user, or AForcer is false and the user may not change the password.
Boolean ModifierMotDePasseParNumero(Cardinal ANumero, const TypeMotDePasseChiffre& AMotDePasse, Boolean AForcer);

extern template class TXiUtilisateurs_<TypeNubrel>;
extern template class TXiUtilisateurs_<TypeGroupeUtilisateurs>;
extern template class TXiUtilisateurs_<TypeUtilisateur>;
extern template class TXiUtilisateurs_<TypeProfilServeur>;
extern template class TXiUtilisateurs_<TypeAffectationUtilisateur>;
