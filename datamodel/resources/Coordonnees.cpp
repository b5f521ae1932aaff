#include "datamodel/resources/Coordonnees.h"

#include "foundation/runtime/Chaine.h"

const TDescriptionRecord& DecrireRecord(const TypeTelephonePortable*)
{
  static const TDescriptionRecord d{
    "TypeTelephonePortable",
    {Champ(u"Indicatif", &TypeTelephonePortable::Indicatif), Champ(u"Numero", &TypeTelephonePortable::Numero)}};
  return d;
}

const TDescriptionRecord& DecrireRecord(const TypeCoordonnees*)
{
  using C = TypeCoordonnees;
  static const TDescriptionRecord d{
    "TypeCoordonnees",
    {Champ(u"Ident", &C::Ident), Champ(u"Adresse1", &C::Adresse1), Champ(u"Adresse2", &C::Adresse2),
     Champ(u"Adresse3", &C::Adresse3), Champ(u"Adresse4", &C::Adresse4), Champ(u"CodePostal", &C::CodePostal),
     Champ(u"NumeroVille", &C::NumeroVille), Champ(u"NumeroDepartement", &C::NumeroDepartement),
     Champ(u"NumeroPays", &C::NumeroPays), Champ(u"AdressePrivee", &C::AdressePrivee),
     Champ(u"TelephoneFixe", &C::TelephoneFixe), Champ(u"TelephonePortable", &C::TelephonePortable),
     Champ(u"SMSAutorise", &C::SMSAutorise), Champ(u"AutreTelephone", &C::AutreTelephone), Champ(u"Email", &C::Email),
     Champ(u"EmailAutorise", &C::EmailAutorise), Champ(u"CourrierPapierAutorise", &C::CourrierPapierAutorise),
     Champ(u"SiteInternet", &C::SiteInternet)}};
  return d;
}

TypeCoordonnees TXiCoordonnees::LireCoordonnees(Cardinal ANumero)
{
  if (const TypeCoordonnees* c = Contenu(ANumero))
    return *c;
  return ContenuParDefaut();
}

Boolean TXiCoordonnees::AEmail(const TypeCoordonnees& ACoordonnees)
{
  String email = ACoordonnees.Email;
  SupprimerEspaces(email);
  return !email.empty();
}
