#include "datamodel/resources/FonctionPersonnel.h"

const TDescriptionRecord& DecrireRecord(const TypeFonctionPersonnel*)
{
  static const TDescriptionRecord d{"TypeFonctionPersonnel",
                                    {Champ(u"Ident", &TypeFonctionPersonnel::Ident),
                                     Champ(u"Nom", &TypeFonctionPersonnel::Nom),
                                     Champ(u"GenreFonction", &TypeFonctionPersonnel::GenreFonction)}};
  return d;
}

TXiFonctionPersonnel::TXiFonctionPersonnel()
{
  DeclarerTableDeMemeType<TXiFonctionPersonnel>();
  IndexNom = DeclarerIndex(true, {u"Nom"});
}

Cardinal TXiFonctionPersonnel::FonctionDeNom(const String& ANom)
{
  TypeFonctionPersonnel cle{};
  cle.Nom = ANom;
  const Cardinal numero = ChercherNumero(IndexNom, cle, 0);
  return numero != 0 && ValeurChamp(numero, &TypeFonctionPersonnel::Nom) == ANom ? numero : 0;
}

Boolean TXiFonctionPersonnel::EstGenreFonctionAdmis(Cardinal ANumero) const
{
  const TypeFonctionPersonnel* f = Contenu(ANumero);
  if (!f)
    return false;
  switch (f->GenreFonction)
  {
  case FP_Direction:
  case FP_VieScolaire:
  case FP_Administratif:
  case FP_Autre:
    return true;
  default:
    return false;
  }
}
