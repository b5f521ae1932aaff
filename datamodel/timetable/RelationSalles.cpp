#include "datamodel/timetable/RelationSalles.h"

#include "foundation/runtime/Format.h"

#include <algorithm>

ECycleGroupesSalles::ECycleGroupesSalles(Cardinal ASalle)
  : Exception(Format(RS_CycleGroupesSalles_D, {static_cast<Int64>(ASalle)})), FSalle(ASalle)
{
}

const TDescriptionRecord& DecrireRecord(const TypeRelationSalles*)
{
  static const TDescriptionRecord d{"TypeRelationSalles",
                                    {Champ(u"Ident", &TypeRelationSalles::Ident),
                                     Champ(u"NumeroGroupe", &TypeRelationSalles::NumeroGroupe),
                                     Champ(u"NumeroSalle", &TypeRelationSalles::NumeroSalle),
                                     Champ(u"PrioriteSalle", &TypeRelationSalles::PrioriteSalle)}};
  return d;
}

TXiRelationSalles_Base::TXiRelationSalles_Base(TXiSalle* ASalles) : FSalles(ASalles)
{
  DeclarerTableDeMemeType<TXiRelationSalles>(ASalles);
  IndexGroupeSalle = DeclarerIndex(true, {u"NumeroGroupe", u"NumeroSalle"});
  IndexSalleGroupe = DeclarerIndex(false, {u"NumeroSalle", u"NumeroGroupe"});
  IndexGroupePriorite = DeclarerIndex(false, {u"NumeroGroupe", u"PrioriteSalle"});
  Reference(u"NumeroGroupe", FSalles, false);
  Reference(u"NumeroSalle", FSalles, false);
  ValeurInterdite(u"NumeroGroupe", [this] { return FSalles->SalleVide(); });
  ValeurInterdite(u"NumeroSalle", [this] { return FSalles->SalleVide(); });
}

Cardinal TXiRelationSalles::RelationDeGroupeEtSalle(Cardinal AGroupe, Cardinal ASalle)
{
  TypeRelationSalles cle{};
  cle.NumeroGroupe = AGroupe;
  cle.NumeroSalle = ASalle;
  return ChercherNumero(IndexGroupeSalle, cle, 2);
}

TCardinalDynArray TXiRelationSalles::RelationsDuGroupeParPriorite(Cardinal AGroupe)
{
  TypeRelationSalles cle{};
  cle.NumeroGroupe = AGroupe;
  return ChercherNumeros(IndexGroupePriorite, cle, 1);
}

TCardinalDynArray TXiRelationSalles::RelationsDeLaSalle(Cardinal ASalle)
{
  TypeRelationSalles cle{};
  cle.NumeroSalle = ASalle;
  return ChercherNumeros(IndexSalleGroupe, cle, 1);
}

TCardinalDynArray TXiRelationSalles::MembresDuGroupe(Cardinal AGroupe)
{
  TypeRelationSalles cle{};
  cle.NumeroGroupe = AGroupe;
  TCardinalDynArray membres;
  for (Cardinal relation : ChercherNumeros(IndexGroupeSalle, cle, 1))
    membres.push_back(ValeurChamp(relation, &TypeRelationSalles::NumeroSalle));
  return membres;
}

Cardinal TXiRelationSalles::GroupeDeSallesDeLaSalle(Cardinal ASalle)
{
  TypeRelationSalles cle{};
  cle.NumeroSalle = ASalle;
  return ValeurChamp(ChercherNumero(IndexSalleGroupe, cle, 1), &TypeRelationSalles::NumeroGroupe);
}

TCardinalDynArray TXiRelationSalles::GroupesEnglobants(Cardinal ASalle)
{
  TCardinalDynArray groupes;
  Cardinal courant = ASalle;
  while (const Cardinal groupe = GroupeDeSallesDeLaSalle(courant))
  {
    // Coming back to the room or to a group already met: a cycle.
    if (groupe == ASalle || std::find(groupes.begin(), groupes.end(), groupe) != groupes.end())
      throw ECycleGroupesSalles(groupe);
    groupes.push_back(groupe);
    courant = groupe;
  }
  return groupes;
}

Cardinal TXiRelationSalles::GroupeDeSallesRacine(Cardinal ASalle)
{
  const TCardinalDynArray groupes = GroupesEnglobants(ASalle);
  return groupes.empty() ? 0 : groupes.back();
}

Cardinal TXiRelationSalles::GroupeRacineOuSalle(Cardinal ASalle)
{
  const Cardinal racine = GroupeDeSallesRacine(ASalle);
  return racine != 0 ? racine : ASalle;
}

Boolean TXiRelationSalles::EstDansLeGroupe(Cardinal ASalle, Cardinal AGroupe)
{
  if (AGroupe == ASalle)
    return true;
  Cardinal courant = ASalle;
  TCardinalDynArray vus;
  while (const Cardinal groupe = GroupeDeSallesDeLaSalle(courant))
  {
    if (groupe == AGroupe)
      return true;
    if (groupe == ASalle || std::find(vus.begin(), vus.end(), groupe) != vus.end())
      throw ECycleGroupesSalles(groupe);
    vus.push_back(groupe);
    courant = groupe;
  }
  return false;
}

Boolean TXiRelationSalles::AjouterGroupesEnglobants(TCardinalDynArray* ANumeros, Cardinal ASalle, Boolean AAvecSalle)
{
  if (!ANumeros)
    return false;
  const TCardinalDynArray groupes = GroupesEnglobants(ASalle);
  if (AAvecSalle)
    ANumeros->push_back(ASalle);
  ANumeros->insert(ANumeros->end(), groupes.begin(), groupes.end());
  return true;
}

void TXiRelationSalles::AjouterRelationsDesMembres(Cardinal AGroupe, Integer AOptions, std::vector<Cardinal>& AChemin,
                                                   TCardinalDynArray& AResultat)
{
  if (std::find(AChemin.begin(), AChemin.end(), AGroupe) != AChemin.end())
    throw ECycleGroupesSalles(AGroupe);
  AChemin.push_back(AGroupe);
  TypeRelationSalles cle{};
  cle.NumeroGroupe = AGroupe;
  for (Cardinal relation : ChercherNumeros(IndexGroupeSalle, cle, 1))
  {
    const Cardinal membre = ValeurChamp(relation, &TypeRelationSalles::NumeroSalle);
    if (FSalles->NombreDOccurencesDeLaSalle(membre) > 1)
    {
      if (AOptions & cMembresSousGroupes)
        AResultat.push_back(relation);
      if (AOptions & cMembresDeveloppes)
        AjouterRelationsDesMembres(membre, cMembresSallesSimples, AChemin, AResultat);
    }
    else if (AOptions & cMembresSallesSimples)
      AResultat.push_back(relation);
  }
  AChemin.pop_back();
}

TCardinalDynArray TXiRelationSalles::RelationsDesMembres(Cardinal AGroupe, Integer AOptions)
{
  TCardinalDynArray resultat;
  std::vector<Cardinal> chemin;
  AjouterRelationsDesMembres(AGroupe, AOptions, chemin, resultat);
  return resultat;
}

TCardinalDynArray TXiRelationSalles::SallesDuGroupe(Cardinal AGroupe, Integer AOptions)
{
  TCardinalDynArray salles;
  for (Cardinal relation : RelationsDesMembres(AGroupe, AOptions))
    salles.push_back(ValeurChamp(relation, &TypeRelationSalles::NumeroSalle));
  return salles;
}

Integer TXiRelationSalles::NombreOccurrencesDuGroupe(Cardinal AGroupe, Integer AOptions)
{
  Integer total = 0;
  for (Cardinal salle : SallesDuGroupe(AGroupe, AOptions))
    total += FSalles->AccederArticleVerifie(salle)->Contenu.NombreDOccurences;
  return total;
}

Cardinal TXiRelationSalles::PrioriteMaximale(Cardinal AGroupe)
{
  Cardinal maximum = 0;
  for (Cardinal relation : RelationsDesMembres(AGroupe, cMembresSallesSimples | cMembresSousGroupes))
    maximum = std::max(maximum, ValeurChamp(relation, &TypeRelationSalles::PrioriteSalle));
  return maximum;
}

Integer TXiRelationSalles::GenreDeSalle(Cardinal ASalle)
{
  if (!FSalles->ArticleExiste(ASalle))
    return 0;
  const Cardinal groupe = GroupeDeSallesDeLaSalle(ASalle);
  if (FSalles->NombreDOccurencesDeLaSalle(ASalle) > 1)
    return groupe != 0 ? cGenreGroupeDeSalles | cGenreMembreDUnGroupe : cGenreGroupeDeSalles;
  if (groupe == 0)
    return cGenreSalleSimple;
  if (GroupeDeSallesDeLaSalle(groupe) == 0)
    return cGenreSalleSimple | cGenreMembreDUnGroupe;
  return cGenreSalleSimple | cGenreMembreDUnGroupe | cGenreMembreDUnSousGroupe;
}
