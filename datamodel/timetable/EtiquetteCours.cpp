#include "datamodel/timetable/EtiquetteCours.h"

#include "engine/tables/ChampsDerives.h"

const TDescriptionRecord& DecrireRecord(const TypeEtiquetteCours*)
{
  static const TDescriptionRecord d{
    "TypeEtiquetteCours",
    {Champ(u"Ident", &TypeEtiquetteCours::Ident), Champ(u"OrigineCreation", &TypeEtiquetteCours::OrigineCreation),
     Champ(u"Raison", &TypeEtiquetteCours::Raison), Champ(u"Code", &TypeEtiquetteCours::Code),
     ChampTableau<TypeGenreRessource>(u"Libelles", &TypeEtiquetteCours::Libelles)}};
  return d;
}

TXiEtiquetteCours::TXiEtiquetteCours()
{
  DeclarerTableDeMemeType<TXiEtiquetteCours>();
  IndexRaison = DeclarerIndex(true, {u"Raison"});
  IndexOrigine = DeclarerIndexAvecFiltre({u"OrigineCreation"}, [](const TypeEtiquetteCours& AContenu) {
    return EstOriginePredefinie(AContenu.OrigineCreation) ? modeUnique : modeNonIndexe;
  });
  FParDefaut = ::Creer<TEnsembleNumerosArticles>(this);
}

void TXiEtiquetteCours::DefautContenu(TypeEtiquetteCours& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.OrigineCreation = OCEC_Utilisateur;
}

Boolean TXiEtiquetteCours::SuppressionAutorisee(Cardinal ANumero)
{
  return !EstEtiquetteParDefaut(ANumero) && inherited::SuppressionAutorisee(ANumero);
}

Cardinal TXiEtiquetteCours::GetNumeroStd(TypeOrigineCreationEtiquetteCours AOrigine)
{
  TypeEtiquetteCours cle{};
  cle.OrigineCreation = AOrigine;
  return ChercherNumero(IndexOrigine, cle, 0);
}

Cardinal TXiEtiquetteCours::GetNumeroStdSiIndexe(TypeOrigineCreationEtiquetteCours AOrigine)
{
  return EstOriginePredefinie(AOrigine) ? GetNumeroStd(AOrigine) : 0;
}

Cardinal TXiEtiquetteCours::EtiquetteDeRaison(const String& ARaison)
{
  TypeEtiquetteCours cle{};
  cle.Raison = ARaison;
  const Cardinal numero = ChercherNumero(IndexRaison, cle, 0);
  return numero != 0 && ValeurChamp(numero, &TypeEtiquetteCours::Raison) == ARaison ? numero : 0;
}

String TXiEtiquetteCours::GetLibelleEtiquette(Cardinal ANumero, TypeGenreRessource AGenre) const
{
  const TypeEtiquetteCours* e = Contenu(ANumero);
  const auto genre = static_cast<std::size_t>(AGenre);
  return e && genre < NombreGenresRessource ? e->Libelles[genre] : String();
}

String TXiEtiquetteCours::GetRaisonStd(TypeOrigineCreationEtiquetteCours AOrigine)
{
  return AOrigine == OCEC_Utilisateur ? String() : GetRaisonEtiquette(GetNumeroStd(AOrigine));
}

String TXiEtiquetteCours::GetCodeStd(TypeOrigineCreationEtiquetteCours AOrigine)
{
  if (AOrigine == OCEC_Utilisateur)
    return {};
  return AccederArticleVerifie(GetNumeroStd(AOrigine))->Contenu.Code;
}

String TXiEtiquetteCours::GetLibelleStd(TypeOrigineCreationEtiquetteCours AOrigine, TypeGenreRessource AGenre)
{
  return AOrigine == OCEC_Utilisateur ? String() : GetLibelleEtiquette(GetNumeroStd(AOrigine), AGenre);
}

TypeOrigineCreationEtiquetteCours TXiEtiquetteCours::OrigineStdDeStatutMotif(Integer AStatut)
{
  switch (AStatut)
  {
  case 1:
    return OCEC_Pre_AbsProfMotifAdmn;
  case 2:
    return OCEC_Pre_AbsProfMotifPerso;
  case 3:
    return OCEC_Pre_AbsProfMotifAcc;
  case 4:
    return OCEC_Pre_AbsenceClasse;
  default:
    return OCEC_Pre_ATraiter;
  }
}

// --- Labels of courses by week ---

const TDescriptionRecord& DecrireRecord(const TypeRelationCoursEtiquette*)
{
  static const TDescriptionRecord d{"TypeRelationCoursEtiquette",
                                    {Champ(u"Ident", &TypeRelationCoursEtiquette::Ident),
                                     Champ(u"NumeroCours", &TypeRelationCoursEtiquette::NumeroCours),
                                     Champ(u"NumeroEtiquetteCours", &TypeRelationCoursEtiquette::NumeroEtiquetteCours),
                                     Champ(u"Semaine", &TypeRelationCoursEtiquette::Semaine)}};
  return d;
}

TXiRelationCoursEtiquette::TXiRelationCoursEtiquette(TXiCours* ACours, TXiEtiquetteCours* AEtiquettes)
{
  DeclarerTableDeMemeType<TXiRelationCoursEtiquette>(ACours, AEtiquettes);
  IndexCoursEtiquetteSemaine = DeclarerIndex(false, {u"NumeroCours", u"NumeroEtiquetteCours", u"Semaine"});
  IndexEtiquetteCoursSemaine = DeclarerIndex(false, {u"NumeroEtiquetteCours", u"NumeroCours", u"Semaine"});
  IndexCoursSemaine = DeclarerIndex(true, {u"NumeroCours", u"Semaine"});
  Reference(u"NumeroCours", ACours, false);
  Reference(u"NumeroEtiquetteCours", AEtiquettes, false);
}

Cardinal TXiRelationCoursEtiquette::GetRelation(Cardinal ANumeroCours, Cardinal ASemaine)
{
  TypeRelationCoursEtiquette cle{};
  cle.NumeroCours = ANumeroCours;
  cle.Semaine = ASemaine;
  return ChercherNumero(IndexCoursSemaine, cle, 0);
}

Cardinal TXiRelationCoursEtiquette::GetEtiquette(Cardinal ANumeroCours, Cardinal ASemaine)
{
  return GetEtiquetteDeRelation(GetRelation(ANumeroCours, ASemaine));
}

TCardinalDynArray TXiRelationCoursEtiquette::GetRelationsDeCours(Cardinal ANumeroCours)
{
  TypeRelationCoursEtiquette cle{};
  cle.NumeroCours = ANumeroCours;
  return ChercherNumeros(IndexCoursSemaine, cle, 1);
}

TCardinalDynArray TXiRelationCoursEtiquette::GetRelationsDEtiquette(Cardinal ANumeroEtiquette)
{
  TypeRelationCoursEtiquette cle{};
  cle.NumeroEtiquetteCours = ANumeroEtiquette;
  return ChercherNumeros(IndexEtiquetteCoursSemaine, cle, 1);
}

TCardinalDynArray TXiRelationCoursEtiquette::GetRelationsDeCoursSurDomaine(Cardinal ANumeroCours,
                                                                           const TypeDomaine& ADomaine)
{
  TCardinalDynArray resultat;
  for (Cardinal relation : GetRelationsDeCours(ANumeroCours))
  {
    const Cardinal semaine = ValeurChamp(relation, &TypeRelationCoursEtiquette::Semaine);
    if (semaine <= 55 && ADomaine.Contient(semaine))
      resultat.push_back(relation);
  }
  return resultat;
}

void TXiRelationCoursEtiquette::GetEtiquettesParSemaine(TVecteurSemaineCardinal& AVecteur, Cardinal ANumeroCours,
                                                        const TypeDomaine& ADomaine)
{
  for (Cardinal relation : GetRelationsDeCoursSurDomaine(ANumeroCours, ADomaine))
  {
    const TypeRelationCoursEtiquette* r = Contenu(relation);
    if (r->Semaine >= 1 && r->Semaine <= NombreSemainesAnnee)
      AVecteur.SetValeur(r->Semaine, r->NumeroEtiquetteCours);
  }
}

Boolean TXiRelationCoursEtiquette::EtiquetteUniqueSurDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaine,
                                                             Cardinal& AEtiquette)
{
  AEtiquette = 0;
  Cardinal unique = 0;
  Boolean vide = true;
  for (Cardinal semaine = 1; semaine <= 55; ++semaine)
  {
    if (!ADomaine.Contient(semaine))
      continue;
    vide = false;
    const Cardinal etiquette = GetEtiquette(ANumeroCours, semaine);
    if (etiquette == 0 || (unique != 0 && etiquette != unique))
      return false;
    unique = etiquette;
  }
  if (vide)
    return false;
  AEtiquette = unique;
  return true;
}
