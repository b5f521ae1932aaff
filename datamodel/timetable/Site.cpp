#include "datamodel/timetable/Site.h"

const TDescriptionRecord& DecrireRecord(const TypeSite*)
{
  static const TDescriptionRecord d{"TypeSite",
                                    {Champ(u"Ident", &TypeSite::Ident),
                                     Champ(u"OrigineCreation", &TypeSite::OrigineCreation),
                                     Champ(u"Nom", &TypeSite::Nom), Champ(u"Couleur", &TypeSite::Couleur)}};
  return d;
}

TXiSite_Base::TXiSite_Base() : TXiFen<TypeSite>(1)
{
  DeclarerTableDeMemeType<TXiSite>();
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexOrigine = DeclarerIndexAvecFiltre({u"OrigineCreation"}, &FiltreIndexOrigine);
  // The principal site may be renamed, not deleted.
  ProtegerReserves(false, true);
}

TypeModeIndexation TXiSite_Base::FiltreIndexOrigine(const TypeSite& AContenu)
{
  return AContenu.OrigineCreation == OCS_Pre_Principal ? modeUnique : modeNonIndexe;
}

void TXiSite::DefautContenu(TypeSite& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.OrigineCreation = OCS_Utilisateur;
}

Cardinal TXiSite::SiteDOrigine(TypeOrigineCreationSite AOrigine)
{
  if (AOrigine == OCS_Utilisateur)
    return 0;
  TypeSite cle{};
  cle.OrigineCreation = AOrigine;
  return ChercherNumero(IndexOrigine, cle, 0);
}

Cardinal TXiSite::SiteDeNom(const String& ANom)
{
  TypeSite cle{};
  cle.Nom = ANom;
  const Cardinal numero = ChercherNumero(IndexNom, cle, 0);
  return ValeurChamp(numero, &TypeSite::Nom) == ANom && numero != 0 ? numero : 0;
}

TColor TXiSite::CouleurDuSite(Cardinal ANumero) const
{
  const TypeSite* s = Contenu(ANumero);
  return s ? s->Couleur : cCouleurArgent;
}
