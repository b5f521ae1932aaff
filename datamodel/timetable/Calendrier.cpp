#include "datamodel/timetable/Calendrier.h"

String LibelleModeleCalendrier(TypeModeleCalendrier AModele)
{
  switch (AModele)
  {
  case TypeModeleCalendrier::Trimestriel:
    return RS_ModeleTrimestriel;
  case TypeModeleCalendrier::Semestriel:
    return RS_ModeleSemestriel;
  case TypeModeleCalendrier::Hebdomadaire:
    return RS_ModeleHebdomadaire;
  case TypeModeleCalendrier::Personnalise:
    return RS_ModelePersonnalise;
  case TypeModeleCalendrier::PourTestAuto:
    return RS_ModelePathologique;
  }
  return {};
}

const TDescriptionRecord& DecrireRecord(const TypeCalendrier*)
{
  static const TDescriptionRecord d{
    "TypeCalendrier",
    {Champ(u"Ident", &TypeCalendrier::Ident), Champ(u"Libelle", &TypeCalendrier::Libelle),
     Champ(u"ModeleCalendrier", &TypeCalendrier::ModeleCalendrier), Champ(u"Rang", &TypeCalendrier::Rang)}};
  return d;
}

TXiCalendrier::TXiCalendrier()
{
  DeclarerTableDeMemeType<TXiCalendrier>();
  IndexModeleLibelle = DeclarerIndex(false, {u"ModeleCalendrier", u"Libelle"});
  IndexRang = DeclarerIndex(true, {u"Rang"});
}

Cardinal TXiCalendrier::PremierCalendrier()
{
  return NumeroCalendrierDeRang(1);
}

Cardinal TXiCalendrier::AutreCalendrier(Cardinal ACalendrier)
{
  TIterateur it;
  OuvrirParcoursIndex(IndexRang, it);
  while (ParcoursSuivant(it))
    if (it.FNumero != ACalendrier)
      return it.FNumero;
  return 0;
}

Boolean TXiCalendrier::EstCalendrierPersonnalise(Cardinal ANumero) const
{
  const TypeCalendrier* c = Contenu(ANumero);
  return c && c->ModeleCalendrier == TypeModeleCalendrier::Personnalise;
}

Cardinal TXiCalendrier::NumeroCalendrierDeRang(Cardinal ARang)
{
  if (ARang == 0 || ARang > static_cast<Cardinal>(NbArticles()))
    return 0;
  return IndexRang->NumeroAuRang(ARang);
}

TypeModeleCalendrier TXiCalendrier::ModeleDuCalendrierDeRang(Cardinal ARang)
{
  return ValeurChamp(NumeroCalendrierDeRang(ARang), &TypeCalendrier::ModeleCalendrier);
}

Cardinal TXiCalendrier::CalendrierDeModele(TypeModeleCalendrier AModele)
{
  TypeCalendrier cle{};
  cle.ModeleCalendrier = AModele;
  const TCardinalDynArray numeros = ChercherNumeros(IndexModeleLibelle, cle, 1);
  return numeros.size() == 1 ? numeros.front() : 0;
}

Boolean TXiCalendrier::ExisteCalendrierDeModele(TypeModeleCalendrier AModele)
{
  TypeCalendrier cle{};
  cle.ModeleCalendrier = AModele;
  return ChercherNumero(IndexModeleLibelle, cle, 1) != 0;
}
