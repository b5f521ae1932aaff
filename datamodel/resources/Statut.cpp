#include "datamodel/resources/Statut.h"

const TDescriptionRecord& DecrireRecord(const TypeStatut*)
{
  static const TDescriptionRecord d{"TypeStatut",
                                    {Champ(u"Ident", &TypeStatut::Ident),
                                     Champ(u"OrigineCreation", &TypeStatut::OrigineCreation),
                                     Champ(u"Libelle", &TypeStatut::Libelle), Champ(u"Statut", &TypeStatut::Statut)}};
  return d;
}

TXiStatut::TXiStatut()
{
  DeclarerTableDeMemeType<TXiStatut>();
  IndexOrigineLibelle = DeclarerIndex(false, {u"!OrigineCreation", u"Libelle"});
  IndexOrigineStatut = DeclarerIndex(false, {u"!OrigineCreation", u"Statut"});
}

void TXiStatut::DefautContenu(TypeStatut& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.OrigineCreation = OCST_Utilisateur;
  AContenu.Statut = STP_Definitif;
}

Boolean TXiStatut::EstDeStatut(Cardinal ANumero, TypeStatutProfesseur AStatut) const
{
  const TypeStatut* s = Contenu(ANumero);
  return s && s->Statut == AStatut;
}
