#include "datamodel/timetable/LibelleCours.h"

const TDescriptionRecord& DecrireRecord(const TypeLibelleCours*)
{
  static const TDescriptionRecord d{"TypeLibelleCours",
                                    {Champ(u"Ident", &TypeLibelleCours::Ident),
                                     Champ(u"OrigineCreation", &TypeLibelleCours::OrigineCreation),
                                     Champ(u"Libelle", &TypeLibelleCours::Libelle)}};
  return d;
}

TXiLibelleCours::TXiLibelleCours()
{
  DeclarerTableDeMemeType<TXiLibelleCours>();
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexAvecFiltre({u"OrigineCreation"}, [](const TypeLibelleCours& AContenu) {
    return AContenu.OrigineCreation >= OCLC_Pre_General && AContenu.OrigineCreation <= OCLC_Pre_TP ? modeUnique
                                                                                                   : modeNonIndexe;
  });
}

void TXiLibelleCours::DefautContenu(TypeLibelleCours& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.OrigineCreation = OCLC_Utilisateur;
}

Boolean TXiLibelleCours::ModificationAutorisee(Cardinal ANumero)
{
  const TypeLibelleCours* l = Contenu(ANumero);
  return l && l->OrigineCreation == OCLC_Utilisateur && inherited::ModificationAutorisee(ANumero);
}

Boolean TXiLibelleCours::SuppressionAutorisee(Cardinal ANumero)
{
  const TypeLibelleCours* l = Contenu(ANumero);
  return l && l->OrigineCreation == OCLC_Utilisateur && inherited::SuppressionAutorisee(ANumero);
}

Cardinal TXiLibelleCours::LibelleDOrigine(TypeOrigineCreationLibelleCours AOrigine)
{
  if (AOrigine == OCLC_Utilisateur)
    return 0;
  TypeLibelleCours cle{};
  cle.OrigineCreation = AOrigine;
  return ChercherNumero(IndexOrigine, cle, 0);
}
