#include "datamodel/scheduling/RelationCoursSubstitut.h"

namespace {
}

const TDescriptionRecord& DecrireRecord(const TypeRelationCoursSubstitut*)
{
  static const TDescriptionRecord d{"TypeRelationCoursSubstitut",
                                    {Champ(u"Ident", &TypeRelationCoursSubstitut::Ident),
                                     Champ(u"NumeroCoursNormal", &TypeRelationCoursSubstitut::NumeroCoursNormal),
                                     Champ(u"NumeroCoursSubstitut", &TypeRelationCoursSubstitut::NumeroCoursSubstitut),
                                     Champ(u"Domaine", &TypeRelationCoursSubstitut::Domaine)}};
  return d;
}

TXiRelationCoursSubstitut::TXiRelationCoursSubstitut(TXiCours* ACours) : FCours(ACours)
{
  DeclarerTableDeMemeType<TXiRelationCoursSubstitut>(ACours);
  IndexNormalSubstitut = DeclarerIndex(true, {u"NumeroCoursNormal", u"NumeroCoursSubstitut"});
  IndexSubstitutNormal = DeclarerIndex(false, {u"NumeroCoursSubstitut", u"NumeroCoursNormal"});
  Reference(u"NumeroCoursNormal", ACours, false);
  Reference(u"NumeroCoursSubstitut", ACours, false);
}

Cardinal TXiRelationCoursSubstitut::RelationCoursSubstitut(Cardinal ACoursNormal, Cardinal ASubstitut)
{
  TypeRelationCoursSubstitut cle{};
  cle.NumeroCoursNormal = ACoursNormal;
  cle.NumeroCoursSubstitut = ASubstitut;
  return ChercherNumero(IndexNormalSubstitut, cle, 0);
}

TCardinalDynArray TXiRelationCoursSubstitut::RelationsDuCoursNormal(Cardinal ACoursNormal)
{
  TypeRelationCoursSubstitut cle{};
  cle.NumeroCoursNormal = ACoursNormal;
  return ChercherNumeros(IndexNormalSubstitut, cle, 1);
}

TCardinalDynArray TXiRelationCoursSubstitut::RelationsDuSubstitut(Cardinal ASubstitut)
{
  TypeRelationCoursSubstitut cle{};
  cle.NumeroCoursSubstitut = ASubstitut;
  return ChercherNumeros(IndexSubstitutNormal, cle, 1);
}

TCardinalDynArray TXiRelationCoursSubstitut::SubstitutsDuCours(Cardinal ACoursNormal)
{
  TCardinalDynArray substituts;
  for (Cardinal r : RelationsDuCoursNormal(ACoursNormal))
    substituts.push_back(ValeurChamp(r, &TypeRelationCoursSubstitut::NumeroCoursSubstitut));
  return substituts;
}

TCardinalDynArray TXiRelationCoursSubstitut::CoursNormauxDuSubstitut(Cardinal ASubstitut)
{
  TCardinalDynArray normaux;
  for (Cardinal r : RelationsDuSubstitut(ASubstitut))
    normaux.push_back(ValeurChamp(r, &TypeRelationCoursSubstitut::NumeroCoursNormal));
  return normaux;
}

Cardinal TXiRelationCoursSubstitut::CoursNormalDuSubstitut(Cardinal ASubstitut)
{
  const TCardinalDynArray relations = RelationsDuSubstitut(ASubstitut);
  return relations.empty() ? 0 : ValeurChamp(relations.front(), &TypeRelationCoursSubstitut::NumeroCoursNormal);
}

TCardinalDynArray TXiRelationCoursSubstitut::RelationsDuCoursNormalSurDomaine(Cardinal ACoursNormal,
                                                                              const TypeDomaine& ADomaine)
{
  TCardinalDynArray resultat;
  for (Cardinal r : RelationsDuCoursNormal(ACoursNormal))
    if (!(ValeurChamp(r, &TypeRelationCoursSubstitut::Domaine) * ADomaine).EstVide())
      resultat.push_back(r);
  return resultat;
}

TCardinalDynArray TXiRelationCoursSubstitut::SubstitutsDuCoursSurDomaine(Cardinal ACoursNormal,
                                                                         const TypeDomaine& ADomaine)
{
  TCardinalDynArray substituts;
  for (Cardinal r : RelationsDuCoursNormalSurDomaine(ACoursNormal, ADomaine))
    substituts.push_back(ValeurChamp(r, &TypeRelationCoursSubstitut::NumeroCoursSubstitut));
  return substituts;
}

TypeDomaine TXiRelationCoursSubstitut::DomaineDesSubstituts(Cardinal ACoursNormal)
{
  TypeDomaine domaine;
  for (Cardinal r : RelationsDuCoursNormal(ACoursNormal))
    domaine.AjouterDomaine(ValeurChamp(r, &TypeRelationCoursSubstitut::Domaine));
  return domaine;
}

TypeDomaine TXiRelationCoursSubstitut::DomaineDuSubstitut(Cardinal ASubstitut)
{
  const TCardinalDynArray relations = RelationsDuSubstitut(ASubstitut);
  return relations.empty() ? TypeDomaine() : ValeurChamp(relations.front(), &TypeRelationCoursSubstitut::Domaine);
}

TypeEnsembleCardinal TXiRelationCoursSubstitut::TousLesSubstituts()
{
  TypeEnsembleCardinal substituts;
  TIterateur it;
  OuvrirParcours(it);
  while (ParcoursSuivant(it))
    substituts.Add(it.Article()->Contenu.NumeroCoursSubstitut);
  return substituts;
}

Boolean TXiRelationCoursSubstitut::EstRemplacementOrphelin(Cardinal ACours)
{
  const TypeCours* c = FCours->Contenu(ACours);
  return c && c->StatutCours == TypeStatutCours::EnseignementRemplacement && RelationsDuSubstitut(ACours).empty();
}

Boolean TXiRelationCoursSubstitut::EstSubstitutRattache(Cardinal ACours)
{
  const TypeCours* c = FCours->Contenu(ACours);
  if (!c)
    return false;
  const TypeStatutCours statut = c->StatutCours;
  return (statut == TypeStatutCours::EnseignementRemplacement || statut == TypeStatutCours::EnseignementAnnule ||
          statut == TypeStatutCours::EnseignementPermanence) &&
         !RelationsDuSubstitut(ACours).empty();
}
