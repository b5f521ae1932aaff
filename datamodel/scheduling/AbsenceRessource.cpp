#include "datamodel/scheduling/AbsenceRessource.h"

#include <algorithm>

namespace {

Integer Genre(TypeGenreRessource AGenre)
{
  return static_cast<Integer>(AGenre);
}
} // namespace

const TDescriptionRecord& DecrireRecord(const TypeAbsenceRessource*)
{
  static const TDescriptionRecord d{
    "TypeAbsenceRessource",
    {Champ(u"Ident", &TypeAbsenceRessource::Ident), Champ(u"PlaceDebut", &TypeAbsenceRessource::PlaceDebut),
     Champ(u"PlaceFin", &TypeAbsenceRessource::PlaceFin), Champ(u"NumeroMotif", &TypeAbsenceRessource::NumeroMotif),
     Champ(u"GenreRessource", &TypeAbsenceRessource::GenreRessource),
     Champ(u"NumeroRessource", &TypeAbsenceRessource::NumeroRessource),
     Champ(u"MemoAbsence", &TypeAbsenceRessource::MemoAbsence)}};
  return d;
}

TXiAbsenceRessource::TXiAbsenceRessource(TXiClasse* AClasses, TXiMotifAbsenceRessource* AMotifs,
                                         TXiPartieDeClasse* AParties, TXiProfesseur* AProfesseurs)
  : FClasses(AClasses), FMotifs(AMotifs), FParties(AParties), FProfesseurs(AProfesseurs)
{
  DeclarerTableDeMemeType<TXiAbsenceRessource>(AClasses, AMotifs, AParties, AProfesseurs);
  IndexRessourceMotifDebut = DeclarerIndex(true,
                                           {u"GenreRessource", u"NumeroRessource", u"NumeroMotif", u"PlaceDebut"});
  IndexRessourceDebut = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource", u"PlaceDebut", u"NumeroMotif"});
  IndexRessourceFin = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource", u"PlaceFin"});
  IndexGenreDebut = DeclarerIndex(false, {u"GenreRessource", u"PlaceDebut"});
  IndexGenreFin = DeclarerIndex(false, {u"GenreRessource", u"PlaceFin"});
  IndexMotif = DeclarerIndex(false, {u"NumeroMotif"});
  Reference(u"NumeroMotif", AMotifs, false);
  ReferenceParGenre(DecrireEnumeration(static_cast<const TypeGenreRessource*>(nullptr)).Info, u"GenreRessource",
                    u"NumeroRessource", false);
  ValeurInterdite(
    u"NumeroRessource", [this] { return FClasses->ClasseVide(); }, Genre(TypeGenreRessource::Classe));
  ValeurInterdite(
    u"NumeroRessource", [this] { return FProfesseurs->ProfesseurVide(); }, Genre(TypeGenreRessource::Professeur));
  ValeurInterdite(
    u"NumeroRessource", [this] { return FParties->PartieVide(); }, Genre(TypeGenreRessource::PartieDivision));
}

TCardinalDynArray TXiAbsenceRessource::AbsencesDeLaRessourceParFin(Cardinal ARessource, TypeGenreRessource AGenre)
{
  TypeAbsenceRessource cle{};
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  return ChercherNumeros(IndexRessourceFin, cle, 2);
}

TCardinalDynArray TXiAbsenceRessource::AbsencesDeLaRessourceParDebut(Cardinal ARessource, TypeGenreRessource AGenre)
{
  TypeAbsenceRessource cle{};
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  return ChercherNumeros(IndexRessourceDebut, cle, 2);
}

TCardinalDynArray TXiAbsenceRessource::AbsencesDuMotif(Cardinal AMotif)
{
  TypeAbsenceRessource cle{};
  cle.NumeroMotif = AMotif;
  return ChercherNumeros(IndexMotif, cle, 1);
}

TCardinalDynArray TXiAbsenceRessource::AbsencesDuGenre(TypeGenreRessource AGenre)
{
  TypeAbsenceRessource cle{};
  cle.GenreRessource = AGenre;
  return ChercherNumeros(IndexGenreDebut, cle, 1);
}

TCardinalDynArray TXiAbsenceRessource::AbsencesDesGenres(const TypeGenresRessource& AGenres)
{
  TCardinalDynArray absences;
  for (TypeGenreRessource genre : GenresRessource)
    if (AGenres.Contient(genre))
      for (Cardinal a : AbsencesDuGenre(genre))
        if (std::find(absences.begin(), absences.end(), a) == absences.end())
          absences.push_back(a);
  return absences;
}

Boolean TXiAbsenceRessource::AbsenceCouvreIntervalle(Cardinal AAbsence, Cardinal APremiere, Cardinal ADerniere) const
{
  const TypeAbsenceRessource& a = AccederArticleExistant(AAbsence)->Contenu;
  return a.PlaceDebut <= APremiere && ADerniere <= a.PlaceFin;
}

Boolean TXiAbsenceRessource::AbsenceRencontreIntervalle(Cardinal AAbsence, Cardinal APremiere, Cardinal ADerniere) const
{
  const TypeAbsenceRessource& a = AccederArticleExistant(AAbsence)->Contenu;
  return a.PlaceDebut <= ADerniere && APremiere <= a.PlaceFin;
}

Boolean TXiAbsenceRessource::AbsencesDeMemeMotif(const TCardinalDynArray& AAbsences) const
{
  if (AAbsences.empty())
    return false;
  const Cardinal motif = ValeurChamp(AAbsences.front(), &TypeAbsenceRessource::NumeroMotif);
  return std::all_of(AAbsences.begin(), AAbsences.end(),
                     [&](Cardinal a) { return ValeurChamp(a, &TypeAbsenceRessource::NumeroMotif) == motif; });
}

Boolean TXiAbsenceRessource::EstAbsenceAccompagnee(Cardinal AAbsence) const
{
  const TypeAbsenceRessource* a = Contenu(AAbsence);
  return a && EstGenreDEleves(a->GenreRessource) &&
         FMotifs->StatutMotifDuMotif(a->NumeroMotif, TypeGenreRessource::Professeur) == Accompagnateur;
}

Boolean TXiAbsenceRessource::AbsenceDeRessourceContenantPlace(TypeGenreRessource AGenre, Cardinal ARessource,
                                                              Cardinal& AAbsence, Cardinal APlace)
{
  for (Cardinal absence : AbsencesDeLaRessourceParFin(ARessource, AGenre))
  {
    const TypeAbsenceRessource& a = AccederArticleExistant(absence)->Contenu;
    if (a.PlaceDebut <= APlace && APlace <= a.PlaceFin)
    {
      AAbsence = absence;
      return true;
    }
  }
  AAbsence = 0;
  return false;
}
