#include "datamodel/scheduling/RelationCoursRessource.h"

#include <algorithm>

namespace {

void TrierSansDoublons(TCardinalDynArray& ANumeros)
{
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

std::size_t Rang(TypeGenreRessource AGenre)
{
  return static_cast<std::size_t>(AGenre);
}

Boolean DomaineVideSurAnnee(const TypeDomaine& ADomaine)
{
  return (ADomaine * DomaineComplet).EstVide();
}
} // namespace

const TDescriptionRecord& DecrireRecord(const TypeRelationCoursRessource*)
{
  static const TDescriptionRecord d{
    "TypeRelationCoursRessource",
    {Champ(u"Ident", &TypeRelationCoursRessource::Ident),
     Champ(u"NumeroCours", &TypeRelationCoursRessource::NumeroCours),
     Champ(u"NumeroRessource", &TypeRelationCoursRessource::NumeroRessource),
     Champ(u"GenreRessource", &TypeRelationCoursRessource::GenreRessource),
     Champ(u"NomGroupe", &TypeRelationCoursRessource::NomGroupe),
     Champ(u"DomaineRelation", &TypeRelationCoursRessource::DomaineRelation),
     Champ(u"NumeroAlternance", &TypeRelationCoursRessource::NumeroAlternance),
     Champ(u"NumeroPonderation", &TypeRelationCoursRessource::NumeroPonderation),
     Champ(u"NumeroMatiere", &TypeRelationCoursRessource::NumeroMatiere),
     Champ(u"RessourceObligatoire", &TypeRelationCoursRessource::RessourceObligatoire)}};
  return d;
}

TXiRelationCoursRessource::TXiRelationCoursRessource(TXiAlternance* AAlternances, TXiClasse* AClasses, TXiCours* ACours,
                                                     TXiGroupe* AGroupes, TXiMatiere* AMatieres,
                                                     TXiPartieDeClasse* AParties, TXiPonderation* APonderations,
                                                     TXiProfesseur* AProfesseurs, TXiSalle* ASalles)
  : FAlternances(AAlternances), FCours(ACours), FMatieres(AMatieres)
{
  DeclarerTableDeMemeType<TXiRelationCoursRessource>(AAlternances, AClasses, ACours, AGroupes, AMatieres, AParties,
                                                     APonderations, AProfesseurs, ASalles);
  IndexRessourceCours = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource", u"NumeroCours"});
  IndexCoursRessource = DeclarerIndex(false, {u"NumeroCours", u"GenreRessource", u"NumeroRessource"});
  IndexGenreMatiere = DeclarerIndex(false, {u"GenreRessource", u"NumeroMatiere"});
  IndexNomGroupe = DeclarerIndex(false, {u"NomGroupe"});
  IndexAlternance = DeclarerIndex(false, {u"NumeroAlternance"});
  IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
  IndexPonderation = DeclarerIndex(false, {u"NumeroPonderation"});
  Reference(u"NumeroAlternance", AAlternances, false);
  Reference(u"NumeroCours", ACours, false);
  Reference(u"NumeroMatiere", AMatieres, false);
  Reference(u"NumeroPonderation", APonderations, true);
  ReferenceParGenre(DecrireEnumeration(static_cast<const TypeGenreRessource*>(nullptr)).Info, u"GenreRessource",
                    u"NumeroRessource", false);
}

void TXiRelationCoursRessource::DefautContenu(TypeRelationCoursRessource& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.NumeroCours = 0;
  AContenu.NumeroRessource = 0;
  AContenu.GenreRessource = TypeGenreRessource::Professeur;
  AContenu.DomaineRelation = DomaineComplet;
  AContenu.NumeroAlternance = FAlternances ? FAlternances->AlternanceVide() : 0;
  AContenu.NumeroPonderation = 0;
  AContenu.NumeroMatiere = FMatieres ? FMatieres->MatiereVide() : 0;
  AContenu.RessourceObligatoire = true;
  AContenu.NomGroupe.clear();
}

// --- By course ---

TCardinalDynArray TXiRelationCoursRessource::ParCours(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource,
                                                      Integer ALevel)
{
  TypeRelationCoursRessource cle{};
  cle.NumeroCours = ACours;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  return ChercherNumeros(IndexCoursRessource, cle, ALevel);
}

TCardinalDynArray TXiRelationCoursRessource::RelationsDuCours(Cardinal ACours)
{
  return ParCours(ACours, TypeGenreRessource::Professeur, 0, 1);
}

TCardinalDynArray TXiRelationCoursRessource::RelationsDuCoursDeGenre(Cardinal ACours, TypeGenreRessource AGenre)
{
  return ParCours(ACours, AGenre, 0, 2);
}

TCardinalDynArray TXiRelationCoursRessource::RelationsDuCoursEtRessource(Cardinal ACours, TypeGenreRessource AGenre,
                                                                         Cardinal ARessource)
{
  return ParCours(ACours, AGenre, ARessource, 3);
}

Cardinal TXiRelationCoursRessource::RelationDeCoursEtRessource(Cardinal ACours, TypeGenreRessource AGenre,
                                                               Cardinal ARessource)
{
  const TCardinalDynArray relations = RelationsDuCoursEtRessource(ACours, AGenre, ARessource);
  return relations.empty() ? 0 : relations.front();
}

namespace {
template <class F>
TCardinalDynArray Filtrer(const TCardinalDynArray& ANumeros, F AGarder)
{
  TCardinalDynArray resultat;
  for (Cardinal n : ANumeros)
    if (AGarder(n))
      resultat.push_back(n);
  return resultat;
}
} // namespace

TCardinalDynArray TXiRelationCoursRessource::RelationsDuCoursSurDomaine(Cardinal ACours, const TypeDomaine& ADomaine)
{
  return Filtrer(RelationsDuCours(ACours),
                 [&](Cardinal r) { return Rencontre(Relation(r).DomaineRelation, ADomaine); });
}

TCardinalDynArray TXiRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(Cardinal ACours,
                                                                               TypeGenreRessource AGenre,
                                                                               const TypeDomaine& ADomaine)
{
  return Filtrer(RelationsDuCoursDeGenre(ACours, AGenre),
                 [&](Cardinal r) { return Rencontre(Relation(r).DomaineRelation, ADomaine); });
}

TCardinalDynArray TXiRelationCoursRessource::RelationsDuCoursEtRessourceSurDomaine(Cardinal ACours,
                                                                                   TypeGenreRessource AGenre,
                                                                                   Cardinal ARessource,
                                                                                   const TypeDomaine& ADomaine)
{
  return Filtrer(RelationsDuCoursEtRessource(ACours, AGenre, ARessource),
                 [&](Cardinal r) { return Rencontre(Relation(r).DomaineRelation, ADomaine); });
}

void TXiRelationCoursRessource::RelationsDuCoursParGenreSurDomaine(Cardinal ACours, const TypeDomaine& ADomaine,
                                                                   TypeTableauNumerosRessourcesParGenre& ARelations)
{
  for (auto& liste : ARelations)
    liste.clear();
  for (Cardinal r : RelationsDuCoursSurDomaine(ACours, ADomaine))
    ARelations[Rang(Relation(r).GenreRessource)].push_back(r);
}

void TXiRelationCoursRessource::RessourcesDuCoursParGenreSurDomaine(Cardinal ACours, const TypeDomaine& ADomaine,
                                                                    TypeTableauNumerosRessourcesParGenre& ARessources)
{
  for (auto& liste : ARessources)
    liste.clear();
  for (Cardinal r : RelationsDuCoursSurDomaine(ACours, ADomaine))
  {
    const TypeRelationCoursRessource& relation = Relation(r);
    ARessources[Rang(relation.GenreRessource)].push_back(relation.NumeroRessource);
  }
}

void TXiRelationCoursRessource::RessourcesDuCoursSurDomaine(Cardinal ACours, const TypeDomaine& ADomaine,
                                                            TypeEnsemblesRessources& ARessources)
{
  RessourcesDuCours(ACours, ADomaine, ARessources, false, false);
}

TCardinalDynArray TXiRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Cardinal ACours,
                                                                                TypeGenreRessource AGenre,
                                                                                const TypeDomaine& ADomaine)
{
  TCardinalDynArray ressources;
  for (Cardinal r : RelationsDuCoursDeGenreSurDomaine(ACours, AGenre, ADomaine))
    ressources.push_back(Relation(r).NumeroRessource);
  TrierSansDoublons(ressources);
  return ressources;
}

Integer TXiRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(Cardinal ACours, TypeGenreRessource AGenre,
                                                                            const TypeDomaine& ADomaine)
{
  return static_cast<Integer>(RessourcesDuCoursDeGenreSurDomaine(ACours, AGenre, ADomaine).size());
}

TCardinalDynArray TXiRelationCoursRessource::RessourcesDuCoursDeGenre(Cardinal ACours, TypeGenreRessource AGenre)
{
  TCardinalDynArray ressources;
  for (Cardinal r : RelationsDuCoursDeGenre(ACours, AGenre))
    ressources.push_back(Relation(r).NumeroRessource);
  TrierSansDoublons(ressources);
  return ressources;
}

Cardinal TXiRelationCoursRessource::PremiereClasseDuCours(Cardinal ACours)
{
  const TCardinalDynArray classes = RessourcesDuCoursDeGenre(ACours, TypeGenreRessource::Classe);
  return classes.empty() ? 0 : classes.front();
}

void TXiRelationCoursRessource::RessourcesDuCours(Cardinal ACours, const TypeDomaine& ADomaine,
                                                  TypeEnsemblesRessources& ARessources, Boolean AAvecDomaineVide,
                                                  Boolean ATousDomaines)
{
  ViderEnsemblesRessources(ARessources);
  for (Cardinal r : RelationsDuCours(ACours))
  {
    const TypeRelationCoursRessource& relation = Relation(r);
    if (ATousDomaines || Rencontre(relation.DomaineRelation, ADomaine) ||
        (AAvecDomaineVide && DomaineVideSurAnnee(relation.DomaineRelation)))
      ARessources[Rang(relation.GenreRessource)].Add(relation.NumeroRessource);
  }
}

void TXiRelationCoursRessource::RessourcesDuCoursEnListe(Cardinal ACours, Boolean ATousDomaines,
                                                         TypeListeGenreRessourceEtNumero& ARessources,
                                                         const TypeDomaine& ADomaine, Boolean AAvecDoublons,
                                                         Boolean AAvecDomaineVide)
{
  ARessources.Clear();
  for (Cardinal r : RelationsDuCours(ACours))
  {
    const TypeRelationCoursRessource& relation = Relation(r);
    if (!(ATousDomaines || Rencontre(relation.DomaineRelation, ADomaine) ||
          (AAvecDomaineVide && DomaineVideSurAnnee(relation.DomaineRelation))))
      continue;
    const TypeGenreRessourceEtNumero paire = GenreRessourceEtNumero(relation.GenreRessource, relation.NumeroRessource);
    if (AAvecDoublons || !ARessources.Contains(paire))
      ARessources.Append(paire);
  }
}

void TXiRelationCoursRessource::DomaineDeRessourceDansCours(TypeGenreRessource AGenre, Cardinal ARessource,
                                                            TypeDomaine& AResultat, const TypeDomaine& ADomaine,
                                                            Cardinal ACours)
{
  AResultat.Vider();
  for (Cardinal r : RelationsDuCoursEtRessource(ACours, AGenre, ARessource))
    AResultat = AResultat + Relation(r).DomaineRelation * ADomaine;
}

// --- By resource ---

TCardinalDynArray TXiRelationCoursRessource::RelationsDeLaRessource(TypeGenreRessource AGenre, Cardinal ARessource)
{
  TypeRelationCoursRessource cle{};
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  return ChercherNumeros(IndexRessourceCours, cle, 2);
}

TCardinalDynArray TXiRelationCoursRessource::RelationsDeLaRessourceSurDomaine(TypeGenreRessource AGenre,
                                                                              Cardinal ARessource,
                                                                              const TypeDomaine& ADomaine)
{
  return Filtrer(RelationsDeLaRessource(AGenre, ARessource),
                 [&](Cardinal r) { return Rencontre(Relation(r).DomaineRelation, ADomaine); });
}

TCardinalDynArray TXiRelationCoursRessource::RelationsDeLaRessourceDeStatuts(TypeGenreRessource AGenre,
                                                                             Cardinal ARessource, Boolean ATousDomaines,
                                                                             const TypeDomaine& ADomaine,
                                                                             const TypeEnsembleStatut& AStatuts)
{
  return Filtrer(RelationsDeLaRessource(AGenre, ARessource), [&](Cardinal r) {
    const TypeRelationCoursRessource& relation = Relation(r);
    if (!ATousDomaines && !Rencontre(relation.DomaineRelation, ADomaine))
      return false;
    const TypeCours* cours = FCours->Contenu(relation.NumeroCours);
    return cours && AStatuts.Contient(cours->StatutCours);
  });
}

TCardinalDynArray TXiRelationCoursRessource::CoursDeLaRessource(TypeGenreRessource AGenre, Cardinal ARessource,
                                                                Boolean ATousDomaines,
                                                                const TypeEnsembleParente& AParentesExclues,
                                                                const TypeDomaine& ADomaine,
                                                                const TypeEnsembleStatut& AStatuts)
{
  TCardinalDynArray cours;
  for (Cardinal r : RelationsDeLaRessource(AGenre, ARessource))
  {
    const TypeRelationCoursRessource& relation = Relation(r);
    if (!ATousDomaines && !Rencontre(relation.DomaineRelation, ADomaine))
      continue;
    const TypeCours* c = FCours->Contenu(relation.NumeroCours);
    if (c && AStatuts.Contient(c->StatutCours) && !AParentesExclues.Contient(c->Parente))
      cours.push_back(relation.NumeroCours);
  }
  TrierSansDoublons(cours);
  return cours;
}

void TXiRelationCoursRessource::CoursEtDomainesDeLaRessource(TypeGenreRessource AGenre, Cardinal ARessource,
                                                             TypeListeNumerosEtDomaines& AResultat,
                                                             const TypeDomaine& ADomaine,
                                                             const TypeEnsembleStatut& AStatuts)
{
  for (Cardinal r : RelationsDeLaRessourceDeStatuts(AGenre, ARessource, false, ADomaine, AStatuts))
  {
    const TypeRelationCoursRessource& relation = Relation(r);
    AResultat.Ajouter(relation.NumeroCours, relation.DomaineRelation, 1);
  }
}

void TXiRelationCoursRessource::CoursDeLaRessourceSurPlace(TypeGenreRessource AGenre, Cardinal ARessource,
                                                           TCardinalDynArray& AResultat,
                                                           const TypePlaceEtDuree& APlaceEtDuree,
                                                           const TypeEnsembleStatut& AStatuts)
{
  AResultat.clear();
  for (Cardinal r : RelationsDeLaRessource(AGenre, ARessource))
  {
    const TypeRelationCoursRessource& relation = Relation(r);
    if (DomaineVideSurAnnee(relation.DomaineRelation))
      continue;
    const TypeCours* c = FCours->Contenu(relation.NumeroCours);
    if (!c || !AStatuts.Contient(c->StatutCours) || c->Parente == TypeParenteCours::CoursPere)
      continue;
    const Cardinal place = FCours->PlaceEffective(*c);
    const Cardinal fin = APlaceEtDuree.Place + APlaceEtDuree.Duree;
    if (place < fin && APlaceEtDuree.Place < place + c->Duree &&
        !(APlaceEtDuree.Domaine * c->DomaineCours * relation.DomaineRelation).EstVide())
      AResultat.push_back(relation.NumeroCours);
  }
  TrierSansDoublons(AResultat);
}

// --- By reference ---

TCardinalDynArray TXiRelationCoursRessource::RelationsDeLAlternance(Cardinal AAlternance)
{
  TypeRelationCoursRessource cle{};
  cle.NumeroAlternance = AAlternance;
  return ChercherNumeros(IndexAlternance, cle, 1);
}

TCardinalDynArray TXiRelationCoursRessource::RelationsDeLaMatiere(Cardinal AMatiere)
{
  TypeRelationCoursRessource cle{};
  cle.NumeroMatiere = AMatiere;
  return ChercherNumeros(IndexMatiere, cle, 1);
}

TCardinalDynArray TXiRelationCoursRessource::RelationsDeLaPonderation(Cardinal APonderation)
{
  TypeRelationCoursRessource cle{};
  cle.NumeroPonderation = APonderation;
  return ChercherNumeros(IndexPonderation, cle, 1);
}

// --- One relation ---

Cardinal TXiRelationCoursRessource::MatiereDeRelation(Cardinal ARelation) const
{
  const TypeRelationCoursRessource& relation = Relation(ARelation);
  if (relation.GenreRessource == TypeGenreRessource::Professeur && relation.NumeroMatiere != FMatieres->MatiereVide())
    return relation.NumeroMatiere;
  return FCours->MatiereDuCours(relation.NumeroCours);
}

Cardinal TXiRelationCoursRessource::PonderationDeRelation(Cardinal ARelation) const
{
  const TypeRelationCoursRessource& relation = Relation(ARelation);
  if (relation.GenreRessource == TypeGenreRessource::Professeur && relation.NumeroPonderation != 0)
    return relation.NumeroPonderation;
  return FCours->ValeurChamp(relation.NumeroCours, &TypeCours::NumeroPonderation);
}

TCardinalDynArray TXiRelationCoursRessource::MatieresDuProfesseur(Cardinal AProfesseur, Boolean ATousDomaines,
                                                                  const TypeDomaine& ADomaine,
                                                                  const TypeEnsembleStatut& AStatuts)
{
  TCardinalDynArray matieres;
  for (Cardinal r :
       RelationsDeLaRessourceDeStatuts(TypeGenreRessource::Professeur, AProfesseur, ATousDomaines, ADomaine, AStatuts))
    matieres.push_back(MatiereDeRelation(r));
  TrierSansDoublons(matieres);
  return matieres;
}

void TXiRelationCoursRessource::MatieresDuProfesseurDansClasse(Cardinal AProfesseur, Cardinal AClasse,
                                                               TCardinalDynArray& AResultat, Boolean ATousDomaines,
                                                               const TypeDomaine& ADomaine,
                                                               const TypeEnsembleStatut& AStatuts)
{
  AResultat.clear();
  for (Cardinal r :
       RelationsDeLaRessourceDeStatuts(TypeGenreRessource::Professeur, AProfesseur, ATousDomaines, ADomaine, AStatuts))
    if (PremiereClasseDuCours(Relation(r).NumeroCours) == AClasse)
      AResultat.push_back(MatiereDeRelation(r));
  TrierSansDoublons(AResultat);
}

void TXiRelationCoursRessource::NomGroupeDuProfesseurUnique(Cardinal ACours, const TypeDomaine& ADomaine, String& ANom)
{
  const TCardinalDynArray relations = RelationsDuCoursDeGenreSurDomaine(ACours, TypeGenreRessource::Professeur,
                                                                        ADomaine);
  ANom = relations.size() == 1 ? Relation(relations.front()).NomGroupe : String();
}

Boolean TXiRelationCoursRessource::RelationsDeMemeNomGroupe(Cardinal ACours, TypeEnsembleCardinal& ARelations)
{
  ARelations = TypeEnsembleCardinal();
  const TCardinalDynArray relations = RelationsDuCours(ACours);
  for (Cardinal a : relations)
  {
    const String& nom = Relation(a).NomGroupe;
    if (nom.empty())
      continue;
    for (Cardinal b : relations)
      if (b != a && Relation(b).NomGroupe == nom)
      {
        ARelations.Add(a);
        break;
      }
  }
  return ARelations.Count() > 0;
}

Cardinal TXiRelationCoursRessource::RelationCorrespondante(Cardinal ARelation, Cardinal AAutreCours)
{
  const TypeRelationCoursRessource* relation = Contenu(ARelation);
  if (!relation)
    return 0;
  const TCardinalDynArray memes = RelationsDuCoursEtRessource(relation->NumeroCours, relation->GenreRessource,
                                                              relation->NumeroRessource);
  const auto position = std::find(memes.begin(), memes.end(), ARelation);
  if (position == memes.end())
    return 0;
  const TCardinalDynArray autres = RelationsDuCoursEtRessource(AAutreCours, relation->GenreRessource,
                                                               relation->NumeroRessource);
  const auto rang = static_cast<std::size_t>(position - memes.begin());
  return rang < autres.size() ? autres[rang] : 0;
}

Boolean TXiRelationCoursRessource::RessourceDeRelation(Cardinal ARelation, TypeGenreRessource& AGenre,
                                                       Cardinal& ARessource) const
{
  const TypeRelationCoursRessource* relation = Contenu(ARelation);
  AGenre = relation ? relation->GenreRessource : TypeGenreRessource::Groupe;
  ARessource = relation ? relation->NumeroRessource : 0;
  return relation != nullptr;
}

TypeChampsRelationCoursRessource TXiRelationCoursRessource::DifferencesRelations(const TypeRelationCoursRessource& A,
                                                                                 const TypeRelationCoursRessource& B)
{
  using C = TypeChampRelationCoursRessource;
  TypeChampsRelationCoursRessource d;
  if (A.NumeroCours != B.NumeroCours)
    d.Inclure(C::NumeroCours);
  if (A.NumeroRessource != B.NumeroRessource)
    d.Inclure(C::NumeroRessource);
  if (A.GenreRessource != B.GenreRessource)
    d.Inclure(C::GenreRessource);
  if (A.NomGroupe != B.NomGroupe)
    d.Inclure(C::NomGroupe);
  if (!(A.DomaineRelation == B.DomaineRelation))
    d.Inclure(C::DomaineRelation);
  if (A.NumeroAlternance != B.NumeroAlternance)
    d.Inclure(C::NumeroAlternance);
  if (A.NumeroPonderation != B.NumeroPonderation)
    d.Inclure(C::NumeroPonderation);
  if (A.NumeroMatiere != B.NumeroMatiere)
    d.Inclure(C::NumeroMatiere);
  if (A.RessourceObligatoire != B.RessourceObligatoire)
    d.Inclure(C::RessourceObligatoire);
  return d;
}
