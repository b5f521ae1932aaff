#include "selftest/correspondence/ConversionsORVO.h"

#include "selftest/correspondence/TextesCorrespondance.h"

String JoursOuvresVersTexte(const TypeTableauJours& AJours)
{
  TypeEnsembleCardinal jours;
  for (Cardinal j = 0; j < AJours.size(); ++j)
    if (AJours[j])
      jours.Add(j);
  return EnsembleVersTexte(jours);
}

void TexteVersJoursOuvres(StringView ATexte, TypeTableauJours& AJours)
{
  // Days beyond the week are not the week's: left out.
  for (Cardinal j : TexteVersEnsemble(ATexte))
    if (j < AJours.size())
      AJours[j] = true;
}

void TexteVersTableauJours(StringView ATexte, TypeTableauJours& AJours)
{
  AJours.fill(false);
  TexteVersJoursOuvres(ATexte, AJours);
}

String ModeleVersTexte(TypeModeleCalendrier AModele)
{
  switch (AModele)
  {
  case TypeModeleCalendrier::Trimestriel:
    return u"Trimestriel";
  case TypeModeleCalendrier::Semestriel:
    return u"Semestriel";
  case TypeModeleCalendrier::Hebdomadaire:
    return u"Hebdomadaire";
  case TypeModeleCalendrier::Personnalise:
    return u"Personnalise";
  case TypeModeleCalendrier::PourTestAuto:
    break;
  }
  return {};
}

TypeModeleCalendrier TexteVersModele(StringView ATexte)
{
  for (TypeModeleCalendrier modele :
       {TypeModeleCalendrier::Trimestriel, TypeModeleCalendrier::Semestriel, TypeModeleCalendrier::Hebdomadaire,
        TypeModeleCalendrier::Personnalise, TypeModeleCalendrier::PourTestAuto})
    if (ModeleVersTexte(modele) == ATexte)
      return modele;
  return TypeModeleCalendrier::Personnalise;
}

String PeriodeVersTexte(TypeGenrePeriode APeriode)
{
  switch (APeriode)
  {
  case SemaineA:
    return u"A";
  case SemaineB:
    return u"B";
  case SemaineAB:
    return u"AB";
  case SemaineQ:
    return u"Q";
  }
  return u"AB";
}

TypeGenrePeriode TexteVersPeriode(StringView ATexte)
{
  if (ATexte == u"Q")
    return SemaineQ;
  if (ATexte == u"A")
    return SemaineA;
  if (ATexte == u"B")
    return SemaineB;
  return SemaineAB;
}

String JoursVersTexte(Byte AJours)
{
  TypeEnsembleCardinal jours;
  for (Cardinal bit = 0; bit < 8; ++bit)
    if (AJours & (1u << bit))
      jours.Add(bit);
  return EnsembleVersTexte(jours);
}

Byte TexteVersJours(StringView ATexte)
{
  Byte jours = 0;
  for (Cardinal bit : TexteVersEnsemble(ATexte))
    if (bit < 8)
      jours = static_cast<Byte>(jours | (1u << bit));
  return jours;
}

String NomGenreRessource(TypeGenreRessource AGenre)
{
  switch (AGenre)
  {
  case TypeGenreRessource::Professeur:
    return u"Professeur";
  case TypeGenreRessource::Groupe:
    return u"Groupe";
  case TypeGenreRessource::Classe:
    return u"Classe";
  case TypeGenreRessource::PartieDivision:
    return u"PartieDivision";
  case TypeGenreRessource::Salle:
    return u"Salle";
  }
  return {};
}

Integer GenreRessourceDeNom(StringView ANom)
{
  if (ANom == u"GroupeSalle")
    return static_cast<Integer>(TypeGenreRessource::Salle);
  for (TypeGenreRessource genre : GenresRessource)
    if (NomGenreRessource(genre) == ANom)
      return static_cast<Integer>(genre);
  return -1;
}

Boolean EstNoeudRessource(StringView ANom)
{
  return ANom == u"Professeur" || ANom == u"Salle" || ANom == u"GroupeSalle" || ANom == u"Classe" ||
         ANom == u"Groupe" || ANom == u"PartieDivision";
}
