// The contact details of the people of the school. Declared here as far as
// the teachers, staff and inspectors read them; the people model completes
// it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/UtilitaireFormatage.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

const TDescriptionRecord& DecrireRecord(const TypeTelephonePortable*);

struct TypeCoordonnees
{
  Cardinal Ident = 0;
  String Adresse1;
  String Adresse2;
  String Adresse3;
  String Adresse4;
  String CodePostal;
  Cardinal NumeroVille = 0;
  Cardinal NumeroDepartement = 0;
  Cardinal NumeroPays = 0;
  Boolean AdressePrivee = false;
  String TelephoneFixe;
  TypeTelephonePortable TelephonePortable;
  Boolean SMSAutorise = false;
  String AutreTelephone;
  String Email;
  Boolean EmailAutorise = false;
  Boolean CourrierPapierAutorise = false;
  String SiteInternet;
};

const TDescriptionRecord& DecrireRecord(const TypeCoordonnees*);

class TXiCoordonnees : public TXiFen<TypeCoordonnees>
{
  XI_DECLARER_CLASSE(TXiCoordonnees, TXiFen<TypeCoordonnees>)

  TXiCoordonnees() { DeclarerTableDeMemeType<TXiCoordonnees>(); }

  // The row, or the table's default record when ANumero holds none.
  TypeCoordonnees LireCoordonnees(Cardinal ANumero);
  // 0 when absent.
  Cardinal VilleDesCoordonnees(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeCoordonnees::NumeroVille); }
  // The e-mail without surrounding spaces is not empty.
  static Boolean AEmail(const TypeCoordonnees& ACoordonnees);
};
