// The login credentials of the people of the school (teachers, staff,
// inspectors), ciphered. Declared here as far as the teachers and staff
// need it; the people model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/InfosChamps.h"
#include "engine/users/LoginChiffre.h"
#include "foundation/runtime/Types.h"

struct TypeAuthentifiant
{
  Cardinal Ident = 0;
  TypeLoginChiffre Login;
  // Never set on a placeholder row: nobody can log in through it.
  TypeMotDePasseChiffre MotDePasse;
};

const TDescriptionRecord& DecrireRecord(const TypeAuthentifiant*);

class TXiAuthentifiant : public TXiFen<TypeAuthentifiant>
{
  XI_DECLARER_CLASSE(TXiAuthentifiant, TXiFen<TypeAuthentifiant>)

  TXiAuthentifiant() { DeclarerTableDeMemeType<TXiAuthentifiant>(); }
};
