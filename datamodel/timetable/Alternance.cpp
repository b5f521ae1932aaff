#include "datamodel/timetable/Alternance.h"

const TDescriptionRecord& DecrireRecord(const TypeAlternance*)
{
  static const TDescriptionRecord d{
    "TypeAlternance",
    {Champ(u"Ident", &TypeAlternance::Ident), Champ(u"OrigineCreation", &TypeAlternance::OrigineCreation),
     Champ(u"Code", &TypeAlternance::Code), Champ(u"Numerateur", &TypeAlternance::Numerateur),
     Champ(u"ChoixFrequence", &TypeAlternance::ChoixFrequence,
           InfoTypeEnsembleEnum<TypeChoixFrequencePlace, TypeFrequencePlace>("TypeChoixFrequencePlace")),
     Champ(u"DomaineAlternance", &TypeAlternance::DomaineAlternance)}};
  return d;
}

TXiAlternance::TXiAlternance() : TXiFen<TypeAlternance>(NombreOriginesAlternance)
{
  DeclarerTableDeMemeType<TXiAlternance>();
  IndexCode = DeclarerIndex(true, {u"Code"});
  IndexNumerateurCode = DeclarerIndex(false, {u"Numerateur", u"Code"});
  IndexDomaineCode = DeclarerIndex(false, {u"DomaineAlternance", u"Code"});
  IndexOrigine = DeclarerIndexAvecFiltre({u"OrigineCreation"}, [](const TypeAlternance& AContenu) {
    if (AContenu.OrigineCreation == OCA_Utilisateur)
      return modeNonIndexe;
    return AContenu.OrigineCreation == OCA_Expl_Hebdo ? modeNonUnique : modeUnique;
  });
  ProtegerReserves(true, true);
}

void TXiAlternance::DefautContenu(TypeAlternance& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.OrigineCreation = OCA_Utilisateur;
  AContenu.ChoixFrequence = {TypeFrequencePlace::H};
  AContenu.DomaineAlternance.Vider();
}

Cardinal TXiAlternance::AlternanceDeCode(const String& ACode)
{
  TypeAlternance cle{};
  cle.Code = ACode;
  const Cardinal numero = ChercherNumero(IndexCode, cle, 0);
  return numero != 0 && ValeurChamp(numero, &TypeAlternance::Code) == ACode ? numero : 0;
}

Boolean TXiAlternance::TrouverAlternanceDeCode(const String& ACode, Cardinal& ANumero)
{
  ANumero = AlternanceDeCode(ACode);
  return ANumero != 0;
}

Cardinal TXiAlternance::AlternanceDOrigine(TypeOrigineCreationAlternance AOrigine)
{
  if (AOrigine == OCA_Utilisateur)
    return 0;
  TypeAlternance cle{};
  cle.OrigineCreation = AOrigine;
  return ChercherNumero(IndexOrigine, cle, 0);
}

Boolean TXiAlternance::TrouverAlternanceDOrigine(TypeOrigineCreationAlternance AOrigine, Cardinal& ANumero)
{
  ANumero = AlternanceDOrigine(AOrigine);
  return ANumero != 0;
}
