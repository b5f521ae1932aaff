#include "datamodel/values/GenreEspace.h"

TypeListeEspaces TTypeGenreEspace::GetListeEspaces(Boolean AAvecEspaceMobile, Boolean AAvecEspaceCommun)
{
  TypeListeEspaces liste{Espace_Professeur, Espace_Parent,   Espace_Eleve,
                         Espace_Entreprise, Espace_Academie, Espace_Etablissement};
  if (AAvecEspaceMobile)
    liste = liste + TypeListeEspaces{Mobile_Eleve, Mobile_Parent, Mobile_Professeur};
  if (AAvecEspaceCommun)
    liste.Inclure(Espace_Commun);
  return liste;
}

TypeGenreInternetPublic TTypeGenreEspace::GetPublicDEspace(TypeGenreEspace AGenreEspace)
{
  switch (AGenreEspace)
  {
  case Espace_Professeur:
    return InternetPublic_Professeur;
  case Espace_Eleve:
    return InternetPublic_Eleve;
  case Espace_Entreprise:
    return InternetPublic_MaitreDeStage;
  case Espace_Academie:
    return InternetPublic_Inspecteur;
  case Espace_Etablissement:
    return InternetPublic_Personnel;
  default:
    return InternetPublic_Parent;
  }
}

TypeGenreEspace TTypeGenreEspace::EspaceToEspaceMobile(TypeGenreEspace AGenreEspace)
{
  switch (AGenreEspace)
  {
  case Espace_Professeur:
    return Mobile_Professeur;
  case Espace_Parent:
    return Mobile_Parent;
  case Espace_Eleve:
    return Mobile_Eleve;
  default:
    return AGenreEspace;
  }
}

TypeGenreEspace TTypeGenreEspace::EspaceMobileToEspace(TypeGenreEspace AGenreEspaceMobile)
{
  switch (AGenreEspaceMobile)
  {
  case Mobile_Professeur:
    return Espace_Professeur;
  case Mobile_Parent:
    return Espace_Parent;
  case Mobile_Eleve:
    return Espace_Eleve;
  default:
    return AGenreEspaceMobile;
  }
}

Boolean TTypeGenreEspace::EstUnEspaceMobile(TypeGenreEspace AGenreEspace)
{
  return AGenreEspace == Mobile_Eleve || AGenreEspace == Mobile_Parent || AGenreEspace == Mobile_Professeur;
}

Boolean TTypeGenreEspace::EstUnEspaceVS(TypeGenreEspace AGenreEspace)
{
  return AGenreEspace == Espace_Academie;
}

TypeGenreEspace TTypeGenreEspace::UtilisateurInternetToEspace(TypeUtilisateurInternet AGenreUtilisateurInternet)
{
  switch (AGenreUtilisateurInternet)
  {
  case UtilisateurInternet_Professeur:
    return Espace_Professeur;
  case UtilisateurInternet_Responsable:
    return Espace_Parent;
  case UtilisateurInternet_Eleve:
    return Espace_Eleve;
  case UtilisateurInternet_MaitreDeStage:
    return Espace_Entreprise;
  case UtilisateurInternet_Inspecteur:
    return Espace_Academie;
  case UtilisateurInternet_Personnel:
    return Espace_Etablissement;
  default:
    return Espace_Commun;
  }
}

String TTypeGenreEspace::ToStr(TypeGenreEspace AGenreEspace)
{
  return NomValeurEnumeration(AGenreEspace);
}

String TTypeGenreEspace::StrEspace(TypeGenreEspace AGenreEspace, Boolean AAvecLibelleEspace)
{
  String libelle;
  switch (AGenreEspace)
  {
  case Espace_Professeur:
    libelle = RS_EspaceProfesseur;
    break;
  case Espace_Parent:
    libelle = RS_EspaceParents;
    break;
  case Espace_Eleve:
    libelle = RS_EspaceEleves;
    break;
  case Espace_Entreprise:
    libelle = RS_EspaceEntreprise;
    break;
  case Espace_Academie:
    libelle = RS_EspaceAcademie;
    break;
  case Espace_Etablissement:
    libelle = RS_EspaceEtablissement;
    break;
  default:
    return {};
  }
  return (AAvecLibelleEspace ? String(RS_Espace) : String()) + u" " + libelle;
}
