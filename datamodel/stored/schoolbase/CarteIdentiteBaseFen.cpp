#include "datamodel/stored/schoolbase/CarteIdentiteBaseFen.h"

namespace {
// The table's rows but its reserved row 0, never below zero.
Cardinal SansReserveCarteFen(const TXi* ATable)
{
  const Integer nombre = TXi::NbArticles(ATable);
  return nombre > 1 ? static_cast<Cardinal>(nombre - 1) : 0;
}

Cardinal LignesCarteFen(const TXi* ATable)
{
  return static_cast<Cardinal>(TXi::NbArticles(ATable));
}
} // namespace

void TCarteIdentiteBaseFen::Remplir(TBaseXiFen& ABase, const String& ANomSource, Boolean ASansDateEcriture,
                                    TDateTime AMaintenant)
{
  for (Integer compte = 0; compte < NombreComptesCarte; ++compte)
    SetCompte(static_cast<TypeCompteCarte>(compte), 0);
  SetCompte(ccMatieres, SansReserveCarteFen(ABase.Matiere));
  Cardinal profs = SansReserveCarteFen(ABase.Professeur);
  if (profs > 0 && ABase.Professeur && ABase.Professeur->ProfesseurVide() != 0)
    --profs;
  SetCompte(ccProfs, profs);
  SetCompte(ccClasses, SansReserveCarteFen(ABase.Classe));
  SetCompte(ccParties, SansReserveCarteFen(ABase.PartieDeClasse));
  SetCompte(ccGroupes, SansReserveCarteFen(ABase.Groupe));
  SetCompte(ccSalles, SansReserveCarteFen(ABase.Salle));
  SetCompte(ccSites, LignesCarteFen(ABase.Site));
  SetCompte(ccEleves, LignesCarteFen(ABase.Eleve));
  SetCompte(ccPersonnels, LignesCarteFen(ABase.Personnel));
  if (ABase.Cours)
  {
    SetCompte(ccCours, static_cast<Cardinal>(ABase.Cours->NombreCoursHorsFils(TypeStatutCours::EnseignementNormal)));
    SetCompte(ccConseils, static_cast<Cardinal>(ABase.Cours->NombreCoursHorsFils(TypeStatutCours::ConseilDeClasse)));
  }
  SetCompte(ccAbsencesRessources, LignesCarteFen(ABase.AbsenceRessource));
  // Guardians, meetings, training codes, forecast services, assignments,
  // student absences, grades, comments, attachments, former students,
  // sanctions, late arrivals, follow-ups, punishments and class logs: the
  // base does not hold those tables yet.
  SetDateConstruction(0);
  SetDateEcriture(ASansDateEcriture ? 0 : AMaintenant);
  SetNomBaseOriginal(ANomSource);
}

String TCarteIdentiteBaseFen::TexteDeBase(TBaseXiFen& ABase, const String& ANomSource, Boolean ASansDateEcriture,
                                          TDateTime AMaintenant)
{
  TCarteIdentiteBaseFen carte;
  carte.Remplir(ABase, ANomSource, ASansDateEcriture, AMaintenant);
  return Utf8VersChaine(carte.EnXml());
}
