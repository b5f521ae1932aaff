// The login queries over the authentication table: whether a login is
// taken, and the logins and passwords generated for a person (from the
// names, from initials, or at random, made unique by a numeric suffix).
// Logins and passwords leave here only enciphered; the clear text exists
// only while generating. One subclass per kind of person gives what
// depends on the person's table.
#pragma once

#include "datamodel/parameters/ParametresConfiguration.h"
#include "datamodel/resources/Authentifiant.h"
#include "engine/users/LoginChiffre.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"

XI_DECLARER_EXCEPTION(EExceptionLoginUnique, Exception);
XI_DECLARER_RS(RS_ImpossibleGenererIdentifiantUnique, u"Impossible de générer un identifiant unique.");

enum TypeModeCalculLogin : Byte
{
  MCL_Nom,
  MCL_3LettresNomEt2LettresPrenom,
  MCL_Aleatoire
};

class TRequetesAuthentifiant : public TObject
{
  XI_DECLARER_CLASSE(TRequetesAuthentifiant, TObject)

public:
  // Candidates tried by RendreLoginUnique (the text, then the text followed
  // by 1 to 999) and draws made by GenererLoginAleatoire.
  static constexpr Integer cNombreEssaisLogin = 1000;
  // The length of a default password.
  static constexpr Integer cLongueurMotDePasseParDefaut = 12;

  // The tables are not owned; without a configuration block passwords have
  // no minimum length.
  TRequetesAuthentifiant(TXiAuthentifiant* AAuthentifiants, const TParametresConfiguration* AConfiguration,
                         TypeGenreConnexion AGenreConnexion);

  // --- What the person's table gives ---

  // The person's record number for that kind; 0 when the person does not
  // exist or has no such kind.
  virtual Cardinal NumeroAuthentifiant(Cardinal APersonne, TypeGenreAuthentifiant AGenre) = 0;
  // The one person whose record of that kind is ANumeroAuthentifiant; 0
  // when none or several.
  virtual Cardinal Personne(Cardinal ANumeroAuthentifiant, TypeGenreAuthentifiant AGenre) = 0;
  // Both empty when the person does not exist.
  virtual void NomEtPrenom(Cardinal APersonne, String& ANom, String& APrenom) = 0;

  TypeGenreConnexion GenreConnexion() const { return FGenreConnexion; }
  TXiAuthentifiant* Authentifiants() const { return FAuthentifiants; }

  // --- Logins ---

  // 16 for the portal's logins, 5 otherwise.
  static Integer LongueurMinimaleLogin(TypeGenreAuthentifiant AGenre);
  // Upper case under the locale, without the characters "-_,'" (spaces
  // stay).
  static String NormaliserNom(StringView ANom);

  // True when a record of that kind other than ANumeroPropre, whatever its
  // kind of connection, carries the login.
  Boolean LoginExiste(StringView ALogin, TypeGenreAuthentifiant AGenre, Cardinal ANumeroPropre);

  // The normalised surname, completed from the first name then with random
  // digits up to the kind's minimum length, through ASCII, made unique.
  void GenererLoginNomPrenom(TypeGenreAuthentifiant AGenre, StringView ANom, TypeLoginChiffre& ALogin,
                             Cardinal APersonne, StringView APrenom);
  // Three letters of the surname and two of the first name, completed with
  // random digits, through ASCII, made unique.
  void GenererLoginInitiales(TypeGenreAuthentifiant AGenre, StringView ANom, TypeLoginChiffre& ALogin,
                             Cardinal APersonne, StringView APrenom);
  // Random characters (digits only for the portal), drawn again while
  // taken, at most cNombreEssaisLogin times (the last draw then stays).
  void GenererLoginAleatoire(TypeGenreAuthentifiant AGenre, TypeLoginChiffre& ALogin);
  // The text, else the text followed by 1 to 999, whichever is free first;
  // EExceptionLoginUnique when all are taken.
  void RendreLoginUnique(StringView ATexte, TypeGenreAuthentifiant AGenre, TypeLoginChiffre& ALogin,
                         Cardinal APersonne);
  // From the person's names by the mode.
  void GenererLoginDePersonne(Cardinal APersonne, TypeModeCalculLogin AMode, TypeLoginChiffre& ALogin,
                              TypeGenreAuthentifiant AGenre);
  // The first login of a kind: from the names for the own login, at random
  // for the portal, empty for CAS, from the surname alone for the teachers'
  // edition.
  void LoginInitial(StringView ANom, StringView APrenom, TypeLoginChiffre& ALogin, Cardinal APersonne,
                    TypeGenreAuthentifiant AGenre);

  // --- Passwords ---

  // Below 0: no minimum.
  Integer LongueurMinimaleMotDePasse() const;
  // ANombre random characters (letters and digits, no repetition), or the
  // configured minimum when larger.
  void GenererMotDePasse(Integer ANombre, TypeMotDePasseChiffre& AMotDePasse);
  // The own login's first password: never empty, so that a generated login
  // is never open to anyone: cLongueurMotDePasseParDefaut characters or the
  // configured minimum when larger. The other kinds: an empty password.
  void InitialiserMotDePasse(TypeGenreAuthentifiant AGenre, TypeMotDePasseChiffre& AMotDePasse);

private:
  TXiAuthentifiant* FAuthentifiants;
  const TParametresConfiguration* FConfiguration;
  TypeGenreConnexion FGenreConnexion;
};
