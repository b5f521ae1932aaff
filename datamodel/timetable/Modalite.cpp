#include "datamodel/timetable/Modalite.h"

const TDescriptionRecord& DecrireRecord(const TypeModalite*)
{
  static const TDescriptionRecord d{"TypeModalite",
                                    {Champ(u"Ident", &TypeModalite::Ident),
                                     Champ(u"OrigineCreation", &TypeModalite::OrigineCreation),
                                     Champ(u"NumeroModaliteGEP", &TypeModalite::NumeroModaliteGEP),
                                     Champ(u"Code", &TypeModalite::Code), Champ(u"Libelle", &TypeModalite::Libelle)}};
  return d;
}

TXiModalite::TXiModalite(TXiModaliteGEP* AModalitesGEP) : TXiFen<TypeModalite>(2)
{
  DeclarerTableDeMemeType<TXiModalite>(AModalitesGEP);
  IndexCode = DeclarerIndex(true, {u"Code"});
  IndexModaliteGEP = DeclarerIndex(false, {u"NumeroModaliteGEP"});
  IndexOrigine = DeclarerIndexAvecFiltre({u"OrigineCreation"}, [](const TypeModalite& AContenu) {
    return AContenu.OrigineCreation == OCMod_Vide || AContenu.OrigineCreation == OCMod_Pre_CG ? modeUnique
                                                                                              : modeNonIndexe;
  });
  Reference(u"NumeroModaliteGEP", AModalitesGEP, true);
  ProtegerReserves(true, true);
}

void TXiModalite::DefautContenu(TypeModalite& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.OrigineCreation = OCMod_Utilisateur;
  AContenu.NumeroModaliteGEP = 0;
}

Cardinal TXiModalite::ModaliteDOrigine(TypeOrigineCreationModalite AOrigine)
{
  if (AOrigine == OCMod_Utilisateur)
    return 0;
  TypeModalite cle{};
  cle.OrigineCreation = AOrigine;
  return ChercherNumero(IndexOrigine, cle, 0);
}

TCardinalDynArray TXiModalite::ModalitesDeModaliteGEP(Cardinal AModaliteGEP)
{
  TypeModalite cle{};
  cle.NumeroModaliteGEP = AModaliteGEP;
  return ChercherNumeros(IndexModaliteGEP, cle, 1);
}

Cardinal TXiModalite::PremiereModaliteDeModaliteGEP(Cardinal AModaliteGEP)
{
  TypeModalite cle{};
  cle.NumeroModaliteGEP = AModaliteGEP;
  return ChercherNumero(IndexModaliteGEP, cle, 1);
}

Cardinal TXiModalite::ModaliteDeCode(const String& ACode)
{
  TypeModalite cle{};
  cle.Code = ACode;
  const Cardinal numero = ChercherNumero(IndexCode, cle, 0);
  return numero != 0 && ValeurChamp(numero, &TypeModalite::Code) == ACode ? numero : 0;
}
