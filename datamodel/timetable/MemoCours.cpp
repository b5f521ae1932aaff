#include "datamodel/timetable/MemoCours.h"

const TDescriptionRecord& DecrireRecord(const TypeMemoCours*)
{
  static const TDescriptionRecord d{"TypeMemoCours",
                                    {Champ(u"Ident", &TypeMemoCours::Ident), Champ(u"Libelle", &TypeMemoCours::Libelle),
                                     Champ(u"NumeroCours", &TypeMemoCours::NumeroCours),
                                     Champ(u"Domaine", &TypeMemoCours::Domaine)}};
  return d;
}

TXiMemoCours::TXiMemoCours(TXiCours* ACours)
{
  DeclarerTableDeMemeType<TXiMemoCours>(ACours);
  IndexCoursDomaine = DeclarerIndex(true, {u"NumeroCours", u"Domaine"});
  IndexCoursLibelle = DeclarerIndex(false, {u"NumeroCours", u"Libelle"});
  Reference(u"NumeroCours", ACours, false);
}

Cardinal TXiMemoCours::MemoDuCoursSurDomaine(Cardinal ACours, const TypeDomaine& ADomaine)
{
  TypeMemoCours cle{};
  cle.NumeroCours = ACours;
  cle.Domaine = ADomaine;
  return ChercherNumero(IndexCoursDomaine, cle, 0);
}

TCardinalDynArray TXiMemoCours::MemosDuCours(Cardinal ACours)
{
  TypeMemoCours cle{};
  cle.NumeroCours = ACours;
  return ChercherNumeros(IndexCoursLibelle, cle, 1);
}

TypeEnsembleCardinal TXiMemoCours::MemosDuCoursCouvrantDomaine(Cardinal ACours, const TypeDomaine& ADomaine)
{
  TypeEnsembleCardinal memos;
  for (Cardinal memo : MemosDuCours(ACours))
    if (!(ValeurChamp(memo, &TypeMemoCours::Domaine) * ADomaine).EstVide())
      memos.Add(memo);
  return memos;
}

String TXiMemoCours::LibelleMemoSemaine(Cardinal ACours, Cardinal ASemaine)
{
  if (ASemaine > 55)
    return {};
  TypeMemoCours cle{};
  cle.NumeroCours = ACours;
  for (Cardinal memo : ChercherNumeros(IndexCoursDomaine, cle, 1))
  {
    const TypeMemoCours* m = Contenu(memo);
    if (m->Domaine.Contient(ASemaine))
      return m->Libelle;
  }
  return {};
}
