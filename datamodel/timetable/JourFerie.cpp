#include "datamodel/timetable/JourFerie.h"

#include "foundation/serialisation/InfoType.h"

#include <algorithm>

const TDescriptionRecord& DecrireRecord(const TypeJourFerie*)
{
  static const TDescriptionRecord d{
    "TypeJourFerie",
    {Champ(u"Ident", &TypeJourFerie::Ident), Champ(u"DateDebut", &TypeJourFerie::DateDebut, &InfoTypeTDateTime),
     Champ(u"DateFin", &TypeJourFerie::DateFin, &InfoTypeTDateTime), Champ(u"Libelle", &TypeJourFerie::Libelle)}};
  return d;
}

TXiJourFerie::TXiJourFerie()
{
  DeclarerTableDeMemeType<TXiJourFerie>();
  IndexDebut = DeclarerIndex(true, {u"DateDebut"});
  IndexFin = DeclarerIndex(true, {u"DateFin"});
}

Cardinal TXiJourFerie::JourFerieDeDebut(TDateTime ADate)
{
  TypeJourFerie cle{};
  cle.DateDebut = ADate;
  return ChercherNumero(IndexDebut, cle, 0);
}

Cardinal TXiJourFerie::JourFerieDeFin(TDateTime ADate)
{
  TypeJourFerie cle{};
  cle.DateFin = ADate;
  return ChercherNumero(IndexFin, cle, 0);
}

Cardinal TXiJourFerie::JourFerieContenant(TDateTime ADate)
{
  // The first holiday ending on or after the date is the only one that can
  // hold it.
  TypeJourFerie cle{};
  cle.DateFin = ADate;
  TIterateur it;
  OuvrirParcoursSurCle(IndexFin, cle, 0, it);
  if (!ParcoursSuivant(it))
    return 0;
  return it.Article()->Contenu.DateDebut <= ADate ? it.FNumero : 0;
}

TCardinalDynArray TXiJourFerie::JoursFeriesRencontrantIntervalle(TDateTime ADebut, TDateTime AFin)
{
  TCardinalDynArray resultat;
  for (Cardinal numero : GetNumerosArticles())
  {
    const TypeJourFerie* j = Contenu(numero);
    if (j->DateDebut <= AFin && j->DateFin >= ADebut)
      resultat.push_back(numero);
  }
  return resultat;
}

std::vector<TypeIntervalDateTime> TXiJourFerie::IntervallesDesJoursFeries(TTableauOuvert<Cardinal> AJoursFeries) const
{
  std::vector<TypeIntervalDateTime> intervalles;
  for (Cardinal numero : AJoursFeries)
    if (const TypeJourFerie* j = Contenu(numero))
      intervalles.push_back({j->DateDebut, j->DateFin});
  std::sort(intervalles.begin(), intervalles.end(),
            [](const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) { return A.DateDebut < B.DateDebut; });
  std::vector<TypeIntervalDateTime> fusion;
  for (const TypeIntervalDateTime& i : intervalles)
  {
    // At most one free day between them.
    if (!fusion.empty() && i.DateDebut <= fusion.back().DateFin + 2)
      fusion.back().DateFin = std::max(fusion.back().DateFin, i.DateFin);
    else
      fusion.push_back(i);
  }
  return fusion;
}
