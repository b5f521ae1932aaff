#include "datamodel/resources/Authentifiant.h"

#include "foundation/serialisation/InfoType.h"

const TDescriptionRecord& DecrireRecord(const TypeAuthentifiant*)
{
  using A = TypeAuthentifiant;
  static const TDescriptionRecord d{"TypeAuthentifiant",
                                    {Champ(u"Ident", &A::Ident), Champ(u"GenreAuthentifiant", &A::GenreAuthentifiant),
                                     Champ(u"GenreConnexion", &A::GenreConnexion), Champ(u"Login", &A::Login),
                                     Champ(u"MotDePasse", &A::MotDePasse), Champ(u"MD5MotDePasse", &A::MD5MotDePasse),
                                     Champ(u"MasquerMDP", &A::MasquerMDP), Champ(u"GenreModifMDP", &A::GenreModifMDP),
                                     Champ(u"DateModifMDP", &A::DateModifMDP, &InfoTypeTDateTime)}};
  return d;
}
