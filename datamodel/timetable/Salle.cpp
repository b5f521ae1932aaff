#include "datamodel/timetable/Salle.h"

const TDescriptionRecord& DecrireRecord(const TypeSalle*)
{
  static const TDescriptionRecord d{
    "TypeSalle",
    {Champ(u"Ident", &TypeSalle::Ident), Champ(u"Nom", &TypeSalle::Nom),
     Champ(u"NombreDOccurences", &TypeSalle::NombreDOccurences), Champ(u"Capacite", &TypeSalle::Capacite),
     Champ(u"NumeroSite", &TypeSalle::NumeroSite), Champ(u"EstExtraite", &TypeSalle::EstExtraite),
     Champ(u"Infos", &TypeSalle::Infos), Champ(u"EmailResponsable", &TypeSalle::EmailResponsable)}};
  return d;
}

TXiSalle_Base::TXiSalle_Base(TXiSite* ASites) : TXiFen<TypeSalle>(1), FSites(ASites)
{
  DeclarerTableDeMemeType<TXiSalle>(ASites);
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexExtraiteNom = DeclarerIndex(false, {u"!EstExtraite", u"Nom"});
  IndexSite = DeclarerIndex(false, {u"NumeroSite"});
  Reference(u"NumeroSite", FSites, false);
  ProtegerReserves(true, true);
}

void TXiSalle::DefautContenu(TypeSalle& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.NombreDOccurences = 1;
  AContenu.NumeroSite = FSites ? FSites->SitePrincipal() : 0;
}

Cardinal TXiSalle::SalleDeNom(const String& ANom)
{
  TypeSalle cle{};
  cle.Nom = ANom;
  const Cardinal numero = ChercherNumero(IndexNom, cle, 0);
  return numero != 0 && ValeurChamp(numero, &TypeSalle::Nom) == ANom ? numero : 0;
}

TCardinalDynArray TXiSalle::SallesDuSite(Cardinal ASite)
{
  TypeSalle cle{};
  cle.NumeroSite = ASite;
  return ChercherNumeros(IndexSite, cle, 1);
}

TCardinalDynArray TXiSalle::SallesReelles()
{
  TCardinalDynArray resultat;
  TIterateur it;
  OuvrirParcoursIndex(IndexNom, it);
  while (ParcoursSuivant(it))
    if (it.FNumero != SalleVide())
      resultat.push_back(it.FNumero);
  return resultat;
}

TCardinalDynArray TXiSalle::SallesExtraites()
{
  // The extracted rooms come first in this index, by name.
  TypeSalle cle{};
  cle.EstExtraite = true;
  return ChercherNumeros(IndexExtraiteNom, cle, 1);
}

Boolean TXiSalle::SetEstExtrait(Cardinal ANumero, Boolean AValeur)
{
  TypeSalle s{};
  if (ANumero == SalleVide() || !ChercherArticle(ANumero, s) || s.EstExtraite == AValeur)
    return false;
  s.EstExtraite = AValeur;
  return ModifierArticle(ANumero, s);
}

Boolean TXiSalle::OccurrencesMultiples(Cardinal ANumero, Integer& ANombre) const
{
  const Integer n = NombreDOccurencesDeLaSalle(ANumero);
  ANombre = n > 1 ? n : 0;
  return n > 1;
}
