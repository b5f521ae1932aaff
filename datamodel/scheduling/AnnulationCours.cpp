#include "datamodel/scheduling/AnnulationCours.h"

#include <algorithm>

namespace {

Boolean Rencontre(const TypeDomaine& A1, const TypeDomaine& A2)
{
  return !(A1 * A2).EstVide();
}
} // namespace

const TDescriptionRecord& DecrireRecord(const TypeAnnulationCours*)
{
  static const TDescriptionRecord d{"TypeAnnulationCours",
                                    {Champ(u"Ident", &TypeAnnulationCours::Ident),
                                     Champ(u"NumeroCours", &TypeAnnulationCours::NumeroCours),
                                     Champ(u"GenreCauseAnnulation", &TypeAnnulationCours::GenreCauseAnnulation),
                                     Champ(u"NumeroCauseAnnulation", &TypeAnnulationCours::NumeroCauseAnnulation),
                                     Champ(u"DomaineAnnulation", &TypeAnnulationCours::DomaineAnnulation)}};
  return d;
}

TXiAnnulationCours::TXiAnnulationCours(TXiAbsenceRessource* AAbsences, TXiCours* ACours)
  : FAbsences(AAbsences), FCours(ACours)
{
  DeclarerTableDeMemeType<TXiAnnulationCours>(AAbsences, ACours);
  IndexCoursCause = DeclarerIndex(true, {u"NumeroCours", u"GenreCauseAnnulation", u"NumeroCauseAnnulation"});
  IndexCause = DeclarerIndex(false, {u"GenreCauseAnnulation", u"NumeroCauseAnnulation"});
  Reference(u"NumeroCours", ACours, false);
  ReferenceParGenre(DecrireEnumeration(static_cast<const TypeCauseAnnulationCours*>(nullptr)).Info,
                    u"GenreCauseAnnulation", u"NumeroCauseAnnulation", false);
}

TCardinalDynArray TXiAnnulationCours::ParCours(Cardinal ACours, TypeCauseAnnulationCours AGenre, Cardinal ACause,
                                               Integer ALevel)
{
  TypeAnnulationCours cle{};
  cle.NumeroCours = ACours;
  cle.GenreCauseAnnulation = AGenre;
  cle.NumeroCauseAnnulation = ACause;
  return ChercherNumeros(IndexCoursCause, cle, ALevel);
}

TCardinalDynArray TXiAnnulationCours::Toutes()
{
  TCardinalDynArray toutes;
  TIterateur it;
  OuvrirParcours(it);
  while (ParcoursSuivant(it))
    toutes.push_back(it.FNumero);
  std::sort(toutes.begin(), toutes.end());
  return toutes;
}

Cardinal TXiAnnulationCours::AnnulationDe(Cardinal ACours, TypeCauseAnnulationCours AGenre, Cardinal ACause)
{
  TypeAnnulationCours cle{};
  cle.NumeroCours = ACours;
  cle.GenreCauseAnnulation = AGenre;
  cle.NumeroCauseAnnulation = ACause;
  return ChercherNumero(IndexCoursCause, cle, 0);
}

TCardinalDynArray TXiAnnulationCours::AnnulationsDuCours(Cardinal ACours)
{
  return ParCours(ACours, cacAbsence, 0, 1);
}

TCardinalDynArray TXiAnnulationCours::AnnulationsDuCoursSurDomaine(Cardinal ACours, const TypeDomaine& ADomaine)
{
  TCardinalDynArray resultat;
  for (Cardinal a : AnnulationsDuCours(ACours))
    if (Rencontre(ValeurChamp(a, &TypeAnnulationCours::DomaineAnnulation), ADomaine))
      resultat.push_back(a);
  return resultat;
}

Boolean TXiAnnulationCours::CoursAnnuleParAbsenceSurDomaine(Cardinal ACours, const TypeDomaine& ADomaine,
                                                            Cardinal AAbsence)
{
  for (Cardinal a : AnnulationsDuCoursSurDomaine(ACours, ADomaine))
  {
    const TypeAnnulationCours& annulation = AccederArticleExistant(a)->Contenu;
    if (annulation.GenreCauseAnnulation == cacAbsence && annulation.NumeroCauseAnnulation == AAbsence)
      return true;
  }
  return false;
}

void TXiAnnulationCours::DomaineDeLAnnulation(Cardinal AAnnulation, TypeDomaine& ADomaine) const
{
  ADomaine = ValeurChamp(AAnnulation, &TypeAnnulationCours::DomaineAnnulation);
}

void TXiAnnulationCours::DomaineAnnulationDe(Cardinal ACours, TypeCauseAnnulationCours AGenre, Cardinal ACause,
                                             TypeDomaine& ADomaine)
{
  DomaineDeLAnnulation(AnnulationDe(ACours, AGenre, ACause), ADomaine);
}

void TXiAnnulationCours::DomaineAnnuleParAbsences(Cardinal ACours, TypeDomaine& ADomaine)
{
  DomaineAnnuleDuCoursParCauses(ACours, TypeCausesAnnulationCours{cacAbsence}, ADomaine);
}

void TXiAnnulationCours::DomaineAnnuleDuCoursParCauses(Cardinal ACours, const TypeCausesAnnulationCours& ACauses,
                                                       TypeDomaine& ADomaine)
{
  ADomaine.Vider();
  for (Cardinal a : AnnulationsDuCours(ACours))
  {
    const TypeAnnulationCours& annulation = AccederArticleExistant(a)->Contenu;
    if (ACauses.Contient(annulation.GenreCauseAnnulation))
      ADomaine.AjouterDomaine(annulation.DomaineAnnulation);
  }
}

Boolean TXiAnnulationCours::CoursAnnuleParAbsenceEnSemaine(Cardinal ACours, Cardinal ASemaine)
{
  if (ASemaine > 55)
    return false;
  for (Cardinal a : ParCours(ACours, cacAbsence, 0, 2))
    if (ValeurChamp(a, &TypeAnnulationCours::DomaineAnnulation).Contient(ASemaine))
      return true;
  return false;
}

Boolean TXiAnnulationCours::EstAnnulationParAbsence(Cardinal AAnnulation) const
{
  return AccederArticleExistant(AAnnulation)->Contenu.GenreCauseAnnulation == cacAbsence;
}

TCardinalDynArray TXiAnnulationCours::AnnulationsDeLAbsence(Cardinal AAbsence)
{
  TCardinalDynArray resultat;
  for (Cardinal a : Toutes())
  {
    const TypeAnnulationCours& annulation = AccederArticleExistant(a)->Contenu;
    if (annulation.GenreCauseAnnulation == cacAbsence && annulation.NumeroCauseAnnulation == AAbsence)
      resultat.push_back(a);
  }
  return resultat;
}

TCardinalDynArray TXiAnnulationCours::CoursAnnulesParLAbsence(Cardinal AAbsence)
{
  TCardinalDynArray cours;
  for (Cardinal a : AnnulationsDeLAbsence(AAbsence))
    cours.push_back(ValeurChamp(a, &TypeAnnulationCours::NumeroCours));
  return cours;
}

TCardinalDynArray TXiAnnulationCours::CoursAnnulesParMotif(Cardinal AMotif)
{
  TCardinalDynArray cours;
  for (Cardinal a : Toutes())
  {
    const TypeAnnulationCours& annulation = AccederArticleExistant(a)->Contenu;
    if (annulation.GenreCauseAnnulation == cacAbsence &&
        FAbsences->ValeurChamp(annulation.NumeroCauseAnnulation, &TypeAbsenceRessource::NumeroMotif) == AMotif)
      cours.push_back(annulation.NumeroCours);
  }
  return cours;
}

void TXiAnnulationCours::AbsencesAnnulantLeCours(Cardinal ACours, const TypeDomaine& ADomaine,
                                                 TCardinalDynArray& AAbsences, TypeDomaine& ADomaineAnnule,
                                                 const TypeGenresRessource& AGenres)
{
  AAbsences.clear();
  ADomaineAnnule.Vider();
  for (Cardinal a : AnnulationsDuCoursSurDomaine(ACours, ADomaine))
  {
    const TypeAnnulationCours& annulation = AccederArticleExistant(a)->Contenu;
    if (annulation.GenreCauseAnnulation != cacAbsence)
      continue;
    const TypeAbsenceRessource* absence = FAbsences->Contenu(annulation.NumeroCauseAnnulation);
    if (!absence || !AGenres.Contient(absence->GenreRessource))
      continue;
    AAbsences.push_back(annulation.NumeroCauseAnnulation);
    ADomaineAnnule.AjouterDomaine(annulation.DomaineAnnulation * ADomaine);
  }
}

void TXiAnnulationCours::AbsencesDeRessourceAnnulantLeCours(Cardinal ACours, const TypeDomaine& ADomaine,
                                                            TCardinalDynArray& AAbsences, Cardinal ARessource,
                                                            TypeGenreRessource AGenre)
{
  TypeDomaine annule;
  AbsencesAnnulantLeCours(ACours, ADomaine, AAbsences, annule, TypeGenresRessource{AGenre});
  if (ARessource != 0)
    AAbsences.erase(std::remove_if(AAbsences.begin(), AAbsences.end(),
                                   [&](Cardinal a) { return FAbsences->RessourceDeLAbsence(a) != ARessource; }),
                    AAbsences.end());
}

Boolean TXiAnnulationCours::CoursAnnuleParAbsenceDeGenre(Cardinal ACours, const TypeDomaine& ADomaine,
                                                         TypeGenreRessource AGenre)
{
  TCardinalDynArray absences;
  AbsencesDeRessourceAnnulantLeCours(ACours, ADomaine, absences, 0, AGenre);
  return !absences.empty();
}

TCardinalDynArray TXiAnnulationCours::AnnulationsParAbsencesSurDomaine(const TypeDomaine& ADomaine,
                                                                       TypeGenreRessource AGenre, Cardinal ACours,
                                                                       Cardinal ARessource)
{
  TCardinalDynArray resultat;
  TIterateur it;
  OuvrirParcoursIndex(IndexCoursCause, it);
  while (ParcoursSuivant(it))
  {
    const TypeAnnulationCours& annulation = it.Article()->Contenu;
    if (annulation.GenreCauseAnnulation != cacAbsence || !Rencontre(annulation.DomaineAnnulation, ADomaine) ||
        (ACours != 0 && annulation.NumeroCours != ACours))
      continue;
    const TypeAbsenceRessource* absence = FAbsences->Contenu(annulation.NumeroCauseAnnulation);
    if (absence && absence->GenreRessource == AGenre && (ARessource == 0 || absence->NumeroRessource == ARessource))
      resultat.push_back(it.FNumero);
  }
  return resultat;
}

TCardinalDynArray TXiAnnulationCours::AnnulationsSurDomaine(const TypeDomaine& ADomaine)
{
  TCardinalDynArray resultat;
  TIterateur it;
  OuvrirParcoursIndex(IndexCoursCause, it);
  while (ParcoursSuivant(it))
    if (Rencontre(it.Article()->Contenu.DomaineAnnulation, ADomaine))
      resultat.push_back(it.FNumero);
  return resultat;
}
