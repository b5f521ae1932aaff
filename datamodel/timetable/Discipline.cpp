#include "datamodel/timetable/Discipline.h"

const TDescriptionRecord& DecrireRecord(const TypeDiscipline*)
{
  static const TDescriptionRecord d{"TypeDiscipline",
                                    {Champ(u"Ident", &TypeDiscipline::Ident), Champ(u"Nom", &TypeDiscipline::Nom),
                                     Champ(u"NumeroDisciplineGEP", &TypeDiscipline::NumeroDisciplineGEP),
                                     Champ(u"Libelle", &TypeDiscipline::Libelle)}};
  return d;
}

TXiDiscipline_Base::TXiDiscipline_Base(TXiDisciplineGEP* ADisciplinesGEP) : FDisciplinesGEP(ADisciplinesGEP)
{
  DeclarerTableDeMemeType<TXiDiscipline>(ADisciplinesGEP);
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexDisciplineGEP = DeclarerIndex(false, {u"NumeroDisciplineGEP"});
  IndexLibelle = DeclarerIndex(false, {u"Libelle"});
  IndexLibelleNom = DeclarerIndex(false, {u"Libelle", u"Nom"});
  Reference(u"NumeroDisciplineGEP", FDisciplinesGEP, true);
}

Cardinal TXiDiscipline::DisciplineDeNom(const String& ANom)
{
  TypeDiscipline cle{};
  cle.Nom = ANom;
  const Cardinal numero = ChercherNumero(IndexNom, cle, 0);
  return numero != 0 && NomDiscipline(numero) == ANom ? numero : 0;
}

TCardinalDynArray TXiDiscipline::DisciplinesDeDisciplineGEP(Cardinal ADisciplineGEP)
{
  if (ADisciplineGEP == 0)
    return {};
  TypeDiscipline cle{};
  cle.NumeroDisciplineGEP = ADisciplineGEP;
  return ChercherNumeros(IndexDisciplineGEP, cle, 1);
}

Cardinal TXiDiscipline::PremiereDisciplineDeDisciplineGEP(Cardinal ADisciplineGEP)
{
  const TCardinalDynArray numeros = DisciplinesDeDisciplineGEP(ADisciplineGEP);
  return numeros.empty() ? 0 : numeros.front();
}

String TXiDiscipline::NomEtLibelleDiscipline(Cardinal ANumero) const
{
  const TypeDiscipline* d = Contenu(ANumero);
  return d ? d->Nom + u"   " + d->Libelle : String();
}
