#include "datamodel/resources/Authentifiant.h"

const TDescriptionRecord& DecrireRecord(const TypeAuthentifiant*)
{
  static const TDescriptionRecord d{"TypeAuthentifiant",
                                    {Champ(u"Ident", &TypeAuthentifiant::Ident),
                                     Champ(u"Login", &TypeAuthentifiant::Login),
                                     Champ(u"MotDePasse", &TypeAuthentifiant::MotDePasse)}};
  return d;
}
