// The login credentials of the people of the school (teachers, staff,
// inspectors), ciphered, one row per person and kind of login.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "engine/users/LoginChiffre.h"
#include "foundation/runtime/Types.h"

// Which login of a person the row is.
enum TypeGenreAuthentifiant : Byte
{
  GAut_Fenmor,
  GAut_ENT,
  GAut_CAS,
  GAut_Quorvel
};
XI_DECRIRE_ENUMERATION(TypeGenreAuthentifiant, u"GAut_Fenmor", u"GAut_ENT", u"GAut_CAS", u"GAut_Quorvel")

enum TypeGenreConnexion : Byte
{
  GConnex_PersonnelProfs,
  GConnex_Resp,
  GConnex_Eleves,
  GConnex_MaitresStages,
  GConnex_Academie
};
XI_DECRIRE_ENUMERATION(TypeGenreConnexion, u"GConnex_PersonnelProfs", u"GConnex_Resp", u"GConnex_Eleves",
                       u"GConnex_MaitresStages", u"GConnex_Academie")

// Who set the password last.
enum TypeModificationMotDePasse : Byte
{
  TMMDP_Initialisation,
  TMMDP_RecuperationORVO,
  TMMDP_Utilisateur
};
XI_DECRIRE_ENUMERATION(TypeModificationMotDePasse, u"TMMDP_Initialisation", u"TMMDP_RecuperationORVO",
                       u"TMMDP_Utilisateur")

inline constexpr Integer cTailleEmpreinteMD5 = 16;

struct TypeAuthentifiant
{
  Cardinal Ident = 0;
  TypeGenreAuthentifiant GenreAuthentifiant = GAut_Fenmor;
  TypeGenreConnexion GenreConnexion = GConnex_PersonnelProfs;
  TypeLoginChiffre Login;
  // Never set on a placeholder row: nobody can log in through it.
  TypeMotDePasseChiffre MotDePasse;
  // All zero when unknown (older bases).
  Byte MD5MotDePasse[cTailleEmpreinteMD5] = {};
  Boolean MasquerMDP = false;
  TypeModificationMotDePasse GenreModifMDP = TMMDP_Initialisation;
  TDateTime DateModifMDP = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeAuthentifiant*);

class TXiAuthentifiant : public TXiFen<TypeAuthentifiant>
{
  XI_DECLARER_CLASSE(TXiAuthentifiant, TXiFen<TypeAuthentifiant>)

  TXiAuthentifiant() { DeclarerTableDeMemeType<TXiAuthentifiant>(); }
};
