#include "datamodel/timetable/TrajetSite.h"

#include "foundation/serialisation/InfoType.h"

const TDescriptionRecord& DecrireRecord(const TypeTrajetSite*)
{
  static const TDescriptionRecord d{"TypeTrajetSite",
                                    {Champ(u"Ident", &TypeTrajetSite::Ident),
                                     Champ(u"NumeroSiteA", &TypeTrajetSite::NumeroSiteA),
                                     Champ(u"NumeroSiteB", &TypeTrajetSite::NumeroSiteB),
                                     Champ(u"DureeTrajet", &TypeTrajetSite::DureeTrajet, TypeInfo<Double>())}};
  return d;
}

TXiTrajetSite::TXiTrajetSite(TXiSite* ASites)
{
  DeclarerTableDeMemeType<TXiTrajetSite>(ASites);
  IndexAB = DeclarerIndex(true, {u"NumeroSiteA", u"NumeroSiteB"});
  IndexBA = DeclarerIndex(false, {u"NumeroSiteB", u"NumeroSiteA"});
  Reference(u"NumeroSiteA", ASites, false);
  Reference(u"NumeroSiteB", ASites, false);
}

TCardinalDynArray TXiTrajetSite::TrajetsDepuisSite(Cardinal ASite)
{
  TypeTrajetSite cle{};
  cle.NumeroSiteA = ASite;
  return ChercherNumeros(IndexAB, cle, 1);
}

TCardinalDynArray TXiTrajetSite::TrajetsVersSite(Cardinal ASite)
{
  TypeTrajetSite cle{};
  cle.NumeroSiteB = ASite;
  return ChercherNumeros(IndexBA, cle, 1);
}

Boolean TXiTrajetSite::DureeTrajet(Cardinal ASiteA, Cardinal ASiteB, TypeDuree& ADuree)
{
  TypeTrajetSite cle{};
  cle.NumeroSiteA = ASiteA;
  cle.NumeroSiteB = ASiteB;
  ADuree = TypeDuree();
  const TypeTrajetSite* t = Contenu(ChercherNumero(IndexAB, cle, 0));
  if (!t)
    return false;
  ADuree = t->DureeTrajet;
  return true;
}
