#include "datamodel/resources/CopieUtilisateur.h"

const TDescriptionRecord& DecrireRecord(const TypeCopieUtilisateur*)
{
  static const TDescriptionRecord d{
    "TypeCopieUtilisateur", {Champ(u"Ident", &TypeCopieUtilisateur::Ident), Champ(u"Nom", &TypeCopieUtilisateur::Nom)}};
  return d;
}
