#include "datamodel/resources/RelationDossierInfoMedical.h"

#include "foundation/serialisation/InfoType.h"

const TDescriptionRecord& DecrireRecord(const TypeRelationDossierInfoMedical*)
{
  using R = TypeRelationDossierInfoMedical;
  static const TDescriptionRecord d{
    "TypeRelationDossierInfoMedical",
    {Champ(u"Ident", &R::Ident), Champ(u"NumeroDossierMedical", &R::NumeroDossierMedical),
     Champ(u"NumeroInfoMedicale", &R::NumeroInfoMedicale), Champ(u"DateRappel", &R::DateRappel, &InfoTypeTDateTime)}};
  return d;
}

TXiRelationDossierInfoMedical::TXiRelationDossierInfoMedical(TXiDossierMedical* ADossiers, TXiInfoMedicale* AInfos)
{
  DeclarerTableDeMemeType<TXiRelationDossierInfoMedical>(ADossiers, AInfos);
  IndexDossierInfo = DeclarerIndex(true, {u"NumeroDossierMedical", u"NumeroInfoMedicale"});
  IndexInfoDossier = DeclarerIndex(false, {u"NumeroInfoMedicale", u"NumeroDossierMedical"});
  Reference(u"NumeroDossierMedical", ADossiers, false);
  Reference(u"NumeroInfoMedicale", AInfos, false);
}

Cardinal TXiRelationDossierInfoMedical::RelationDuDossierEtDeLInfo(Cardinal ADossier, Cardinal AInfo)
{
  TypeRelationDossierInfoMedical cle{};
  cle.NumeroDossierMedical = ADossier;
  cle.NumeroInfoMedicale = AInfo;
  return ChercherNumero(IndexDossierInfo, cle, 0);
}

TCardinalDynArray TXiRelationDossierInfoMedical::RelationsDuDossierMedical(Cardinal ADossier)
{
  return NumerosParChamp(IndexDossierInfo, &TypeRelationDossierInfoMedical::NumeroDossierMedical, ADossier);
}
