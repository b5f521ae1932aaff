// Who is logged in, where, and with which status. Slot 4 is the connection
// to the server; slots 0 to 3 are the school bases the program opened, each
// able to carry a login of its own. The connection layer derives from these
// classes to supply the actual logins.
#pragma once

#include "engine/users/BaseUtilisateurs.h"
#include "engine/users/LoginChiffre.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/runtime/Types.h"

#include <array>
#include <vector>

enum TypeModeDeLogin : Byte
{
  ML_ModeAdministratif,
  ML_ModeEnseignant,
  ML_VieScolaire
};

// The first three are obtained statuses, the next ones requests;
// NonAutorise is the absence of a connection.
enum TypeStatutConnection : Byte
{
  AutoriseModif,
  AutoriseModifRestreinte,
  AutoriseConsult,
  DemandeModif,
  DemandeModifRestreinte,
  DemandeConsult,
  NonAutorise,
  DemandeInvite,
  DemandeAdmin,
  DemandeAutomatique
};

enum TypeGenreBaseDemandee : Byte
{
  GBD_Nul,
  GBD_BasePubliee,
  GBD_BaseAnneePrecedente,
  GBD_BaseArchive,
  GBD_BaseSauvegarde
};

struct TypeInfosLoginUtilisateur
{
  Boolean ConnexionLocale = false;
  TypeLoginChiffre Login;
  TypeMotDePasseChiffre MotDePasse;
  // A teacher logging into a base.
  TypeLoginChiffre LoginEtendu;
  TypeMotDePasseChiffre MotDePasseEtendu;
  Cardinal IdentProfesseur = 0;
  // Not 0 exactly when the login is a teacher's.
  Cardinal NumeroProfesseur = 0;
  TypeModeDeLogin ModeDeLogin = ML_ModeAdministratif;
  TypeStatutConnection StatutDemande = DemandeModif;
  TypeStatutConnection ConnexionObtenue = NonAutorise;
  Integer NumeroAccesBaseConsult = -1;
  TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
  String IdentifiantBase;
};

// The record of a mode's defaults, passwords and logins ciphered.
TypeInfosLoginUtilisateur InfosLoginParDefaut(TypeModeDeLogin AMode);

constexpr Integer cSlotApplication = 4;
constexpr Integer cNombreSlotsUtilisateurs = 5;

class TBaseUtilisateur;
class TInfoUtilisateurLogue;

// A class of logged-user information: how the bases of users create one
// without knowing the connection layer's class.
struct TFabriqueInfoUtilisateurLogue
{
  TInfoUtilisateurLogue* (*DepuisInfos)(TBaseUtilisateur* ABase, const TypeInfosLoginUtilisateur& AInfos);
  TInfoUtilisateurLogue* (*DepuisMode)(TBaseUtilisateur* ABase, TypeModeDeLogin AMode);
};
using TClasseInfoUtilisateurLogue = const TFabriqueInfoUtilisateurLogue*;

template <class T>
inline constexpr TFabriqueInfoUtilisateurLogue FabriqueInfoUtilisateurLogue{
  +[](TBaseUtilisateur* ABase, const TypeInfosLoginUtilisateur& AInfos) -> TInfoUtilisateurLogue* {
    return Creer<T>(ABase, AInfos);
  },
  +[](TBaseUtilisateur* ABase, TypeModeDeLogin AMode) -> TInfoUtilisateurLogue* { return Creer<T>(ABase, AMode); }};

// One login: the record, the slot of its base of users and a saved status.
// Owned by its base of users.
class TInfoUtilisateurLogue : public TObjetInterfacable
{
  XI_DECLARER_CLASSE(TInfoUtilisateurLogue, TObjetInterfacable)

  // The record copied; the slot is the base's (4 without a base).
  TInfoUtilisateurLogue(TBaseUtilisateur* ABase, const TypeInfosLoginUtilisateur& AInfos);
  // The defaults of the mode.
  TInfoUtilisateurLogue(TBaseUtilisateur* ABase, TypeModeDeLogin AMode);

  // Becomes the base's information (the previous one is freed) and takes
  // its slot. False, nothing changed, without a base.
  virtual Boolean AttacherA(TBaseUtilisateur* ABase);
  // ALever false: an obtained status other than consultation is saved and
  // becomes consultation. ALever true: consultation gives back the saved one.
  virtual void ForcerConsultation(Boolean ALever);
  // The connection layer recomputes the user's rights here.
  virtual void RecalculerDroits() {}
  virtual void MemoriserStatut() { FStatutSauve = FInfos.ConnexionObtenue; }
  // Whether the login window lets the user choose among the modes.
  virtual Boolean ChoixModePossible() { return true; }
  virtual void Deconnecter();
  // The user cancelled the login window.
  virtual void Refuser() { FInfos.ConnexionObtenue = NonAutorise; }
  virtual Boolean DeconnecterEtConfirmer();

  // Connected, with a login that is not empty.
  Boolean EstLogue() const;
  // The teacher's login for a teacher, else the connection's.
  void Login(TypeLoginChiffre& ALogin) const;
  TypeStatutConnection ConnexionObtenue() const { return FInfos.ConnexionObtenue; }
  void SetConnexionObtenue(TypeStatutConnection AStatut) { FInfos.ConnexionObtenue = AStatut; }
  TypeStatutConnection StatutSauve() const { return FStatutSauve; }
  void SetStatutSauve(TypeStatutConnection AStatut) { FStatutSauve = AStatut; }
  TypeStatutConnection StatutDemande() const { return FInfos.StatutDemande; }
  void SetStatutDemande(TypeStatutConnection AStatut) { FInfos.StatutDemande = AStatut; }
  // The login is the supervisor's, under the login's comparison mode.
  Boolean EstZID() const;
  Boolean EstLoginProfesseur() const { return FInfos.NumeroProfesseur != 0; }
  Cardinal NumeroProfesseur() const { return FInfos.NumeroProfesseur; }
  void GetInfosLogin(TypeInfosLoginUtilisateur& AInfos) const { AInfos = FInfos; }
  void SetInfosLogin(const TypeInfosLoginUtilisateur& AInfos) { FInfos = AInfos; }
  // The group of the connection's user in the profile; false when not
  // logged in, without a users table, or without a group there.
  Boolean GroupeDansProfil(Cardinal AProfil, TypeGroupeUtilisateurs& AGroupe) const;

  Integer IxBaseUtilisateur() const { return FIxBaseUtilisateur; }

private:
  TypeInfosLoginUtilisateur FInfos;
  Integer FIxBaseUtilisateur;
  TypeStatutConnection FStatutSauve = NonAutorise;
};

// A slot's base of users. Registers itself in its slot when made, leaves it
// when freed.
class TBaseUtilisateur : public TObjetInterfacable
{
  XI_DECLARER_CLASSE(TBaseUtilisateur, TObjetInterfacable)

  ~TBaseUtilisateur() override;

  // Each answers the resulting information; here the default one.
  virtual TInfoUtilisateurLogue* LoginDirect();
  virtual TInfoUtilisateurLogue* LoginDialog(Boolean AVerifMDPSeulement, const String& AStrMessage,
                                             Boolean ASilencieuxEtPasse);
  virtual TInfoUtilisateurLogue* LoginLocal(const String& AStrMessage);

  Integer IxBaseUtilisateur() const { return FIxBaseUtilisateur; }
  // Its information, or the default information when it has none.
  TInfoUtilisateurLogue* InfoUtilisateurLogue() const;

protected:
  explicit TBaseUtilisateur(Integer AIxBaseUtilisateur);

private:
  friend class TInfoUtilisateurLogue;
  Integer FIxBaseUtilisateur;
  TInfoUtilisateurLogue* FInfoUtilisateurLogue = nullptr;
};

// Slot 4: the connection to the server. Its default information is the
// answer of every query that finds no base of users.
class TBaseUtilisateurDApplication : public TBaseUtilisateur
{
  XI_DECLARER_CLASSE(TBaseUtilisateurDApplication, TBaseUtilisateur)

  explicit TBaseUtilisateurDApplication(TClasseInfoUtilisateurLogue AClasseInfo);
  ~TBaseUtilisateurDApplication() override;

  void AfterConstruction() override;

private:
  TInfoUtilisateurLogue* FInfoDefaut = nullptr;
};

// Slots 0 to 3: a school base, in the slot of its base index.
class TBaseUtilisateurDeBase : public TBaseUtilisateur
{
  XI_DECLARER_CLASSE(TBaseUtilisateurDeBase, TBaseUtilisateur)

  explicit TBaseUtilisateurDeBase(Integer AIxBaseUtilisateur);

  void AfterConstruction() override;
};

// The program-wide slots. Class operations work on the single instance,
// made when needed. A slot index outside 0..4 is read as slot 4.
class TBasesUtilisateurs : public TObject
{
  XI_DECLARER_CLASSE(TBasesUtilisateurs, TObject)

  ~TBasesUtilisateurs() override;

  static TBaseUtilisateur* GetBaseUtilisateurS(Integer AIxBaseUtilisateur);
  static TInfoUtilisateurLogue* LoginDirectZIDAppli();
  static TInfoUtilisateurLogue* LoginDialogZID(Boolean AVerifMDPSeulement, const String& AStrMessage,
                                               Integer AIxBaseUtilisateur, Boolean ASilencieuxEtPasse);
  static TInfoUtilisateurLogue* LoginLocalBase(Integer AIBase, const String& AStrMessage);
  static TInfoUtilisateurLogue* GetInfoUtilisateurLogue(Integer AIxBaseUtilisateur);
  static void GetLoginUtilisateur(Integer AIxBaseUtilisateur, TypeLoginChiffre& ALogin);
  // False for a teacher, a user not logged in or without a group in the
  // profile (the caller then uses the teacher's own settings). Seconds.
  static Boolean GetDeconnexionAutoUtilisateurConnecte(Cardinal ANumeroProfilServeur, Cardinal& ADelaiDeconnexion,
                                                       Integer AIxBaseUtilisateur);
  static Boolean MotDePasseZIDNonVide();
  // 0 and an empty record without a users table or such a user.
  static Cardinal UtilisateurZID(TypeUtilisateur& AUtilisateur);
  static Cardinal UtilisateurZID();
  static Cardinal UtilisateurInvite(TypeUtilisateur& AUtilisateur);
  static Cardinal UtilisateurInvite();
  static Boolean ModifierMotDePasseUtilisateur(const TypeLoginChiffre& aLogin,
                                               const TypeMotDePasseChiffre& ANouveauMotDePasse,
                                               Boolean AForcerModification);
  static Boolean GroupeUtilisateursEstSuperGroupe(const TypeGroupeUtilisateurs& AGroupeUtilisateurs);
  // Frees the instance and every base of users still registered.
  static void Liberer();

  // False, nothing stored, for a slot outside 0..4. Otherwise frees the
  // slot's previous occupant, stores ABase and answers whether it is slot 4.
  static Boolean Enregistrer(TBaseUtilisateur* ABase);
  // Empties the slot (its occupant is being freed), after the information
  // that stays in charge has saved its status.
  static void Retirer(Integer ASlot);

  // The information answered when no base of users has one.
  static TInfoUtilisateurLogue* InfoUtilisateurLogueDefaut();

private:
  TBasesUtilisateurs() = default;
  static TBasesUtilisateurs& Instance();
  static TBasesUtilisateurs* Existante();

  std::array<TBaseUtilisateur*, cNombreSlotsUtilisateurs> FTabBaseUtilisateur{};
  // Used only while no application level gives a default information.
  TInfoUtilisateurLogue* FInfoSecours = nullptr;

  friend class TBaseUtilisateurDApplication;
};

TInfoUtilisateurLogue* CreerInfoUtilisateurLogue(TClasseInfoUtilisateurLogue AClasseInfo,
                                                 const TypeInfosLoginUtilisateur& AInfos, TBaseUtilisateur* ABase);
TInfoUtilisateurLogue* CreerInfoUtilisateurLogueDefaut(TClasseInfoUtilisateurLogue AClasseInfo, TypeModeDeLogin AMode,
                                                       TBaseUtilisateur* ABase, TypeStatutConnection AStatut);

// Appends the pieces of the text between separators, runs of separators
// before a piece skipped; a text ending in two or more separators, or made
// only of them, gives one last empty piece.
void DecouperTexte(const String& ATexte, Char ASeparateur, std::vector<String>& AListe);
