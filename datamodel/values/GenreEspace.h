// The spaces of the school's web publication, one per public plus a common
// space and mobile variants, and the conversions between spaces, publics
// and kinds of web user.
#pragma once

#include "datamodel/values/DescriptionsEnumerations.h"
#include "foundation/containers/EnsembleEnum.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"

XI_DECLARER_RS(RS_Espace, u"Espace");
XI_DECLARER_RS(RS_EspaceProfesseur, u"Professeurs");
XI_DECLARER_RS(RS_EspaceParents, u"Parents");
XI_DECLARER_RS(RS_EspaceEleves, u"Élèves");
XI_DECLARER_RS(RS_EspaceEntreprise, u"Entreprise");
XI_DECLARER_RS(RS_EspaceAcademie, u"Académie");
XI_DECLARER_RS(RS_EspaceEtablissement, u"Etablissement");

enum TypeGenreEspace : Byte
{
  Espace_Commun,
  Espace_Professeur,
  Espace_Parent,
  Espace_Eleve,
  Espace_Entreprise,
  Espace_Academie,
  Mobile_Eleve,
  Mobile_Parent,
  Mobile_Professeur,
  Mobile_Commun,
  Administration_Inutilise,
  Administration_Serveur_Inutilise,
  Administration_ServeurHttp_Inutilise,
  Espace_Etablissement
};
XI_DECRIRE_ENUMERATION(TypeGenreEspace, u"Espace_Commun", u"Espace_Professeur", u"Espace_Parent", u"Espace_Eleve",
                       u"Espace_Entreprise", u"Espace_Academie", u"Mobile_Eleve", u"Mobile_Parent",
                       u"Mobile_Professeur", u"Mobile_Commun", u"Administration_Inutilise",
                       u"Administration_Serveur_Inutilise", u"Administration_ServeurHttp_Inutilise",
                       u"Espace_Etablissement")

using TypeListeEspaces = TEnsembleEnum<TypeGenreEspace, 14>;

enum TypeGenreInternetPublic : Byte
{
  InternetPublic_Classe,
  InternetPublic_Groupe,
  InternetPublic_Professeur,
  InternetPublic_Parent,
  InternetPublic_Eleve,
  InternetPublic_MaitreDeStage,
  InternetPublic_Inspecteur,
  InternetPublic_Personnel
};
XI_DECRIRE_ENUMERATION(TypeGenreInternetPublic, u"InternetPublic_Classe", u"InternetPublic_Groupe",
                       u"InternetPublic_Professeur", u"InternetPublic_Parent", u"InternetPublic_Eleve",
                       u"InternetPublic_MaitreDeStage", u"InternetPublic_Inspecteur", u"InternetPublic_Personnel")

enum TypeUtilisateurInternet : Byte
{
  UtilisateurInternet_Aucun,
  UtilisateurInternet_Professeur,
  UtilisateurInternet_Responsable,
  UtilisateurInternet_Eleve,
  UtilisateurInternet_MaitreDeStage,
  UtilisateurInternet_Inspecteur,
  UtilisateurInternet_Personnel
};

class TTypeGenreEspace : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TTypeGenreEspace, TClasseNonInstanciable)

  // The spaces of the publics; the mobile and common ones when asked.
  static TypeListeEspaces GetListeEspaces(Boolean AAvecEspaceMobile, Boolean AAvecEspaceCommun);
  // Parents for any space without a public of its own.
  static TypeGenreInternetPublic GetPublicDEspace(TypeGenreEspace AGenreEspace);
  static TypeGenreEspace EspaceToEspaceMobile(TypeGenreEspace AGenreEspace);
  static TypeGenreEspace EspaceMobileToEspace(TypeGenreEspace AGenreEspaceMobile);
  static Boolean EstUnEspaceMobile(TypeGenreEspace AGenreEspace);
  static Boolean EstUnEspaceVS(TypeGenreEspace AGenreEspace);
  static TypeGenreEspace UtilisateurInternetToEspace(TypeUtilisateurInternet AGenreUtilisateurInternet);
  // The value's declared name.
  static String ToStr(TypeGenreEspace AGenreEspace);
  // "Espace Parents", " Parents" without the word; empty for a space
  // without a public's label.
  static String StrEspace(TypeGenreEspace AGenreEspace, Boolean AAvecLibelleEspace);
};
