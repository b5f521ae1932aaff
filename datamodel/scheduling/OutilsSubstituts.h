// The values the substitution services use while they build substitutes:
// list filters, how replacing teachers are told apart, and temporary models
// of a course, of its resources and of its rights precisions.
#pragma once

#include "datamodel/values/DescriptionsEnumerations.h"
#include "datamodel/values/GenreRessource.h"
#include "foundation/containers/EnsembleEnum.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

#include <array>
#include <vector>

enum TypeFiltreCoursSubstituts : Byte
{
  fcsIgnorerMaintenus,
  fcsIgnorerPermanence
};
XI_DECRIRE_ENUMERATION(TypeFiltreCoursSubstituts, u"fcsIgnorerMaintenus", u"fcsIgnorerPermanence")
using TypeFiltresCoursSubstituts = TEnsembleEnum<TypeFiltreCoursSubstituts, 2>;

// Which teachers of a substitute count as replacing ones.
enum TypeDeterminationRemplacement : Byte
{
  drProfsNouveauxSontRemplacants,
  drProfsNouveauxOuDeplacesSontRemplacants,
  drRemplacantsSimplesSeulement
};
XI_DECRIRE_ENUMERATION(TypeDeterminationRemplacement, u"drProfsNouveauxSontRemplacants",
                       u"drProfsNouveauxOuDeplacesSontRemplacants", u"drRemplacantsSimplesSeulement")

struct TypeModeleSubstitutTmp
{
  TypeStatutCours StatutCours = TypeStatutCours::EnseignementNormal;
  Cardinal Duree = 0;
  TypeDomaine Domaine;
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroSite = 0;
  Cardinal NumeroPonderation = 0;
  Cardinal NumeroModalite = 0;
  Boolean CoEnseignement = false;
  // The weeks with roll call, and those whose roll call the teacher enters.
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
};

struct TypeModeleRCRTmp
{
  Cardinal NumeroRessource = 0;
  TypeDomaine DomaineRelation;
};
using TypeModelesRCRTmpDUnGenre = std::vector<TypeModeleRCRTmp>;
// Indexed by TypeGenreRessource.
using TypeModelesRCRTmp = std::array<TypeModelesRCRTmpDUnGenre, NombreGenresRessource>;

struct TypeRecModelesRCRTmp
{
  TypeModelesRCRTmpDUnGenre ModelesProfesseur;
  TypeModelesRCRTmpDUnGenre ModelesGroupe;
  TypeModelesRCRTmpDUnGenre ModelesClasse;
  TypeModelesRCRTmpDUnGenre ModelesPartieDivision;
  TypeModelesRCRTmpDUnGenre ModelesSalle;

  TypeRecModelesRCRTmp() = default;
  explicit TypeRecModelesRCRTmp(const TypeModelesRCRTmp& AModeles);
  explicit operator TypeModelesRCRTmp() const;
};

enum TypeGenrePrecisionDroit : Byte
{
  GPD_ReservationSalleHebdo,
  GPD_SuppressionCours
};
XI_DECRIRE_ENUMERATION(TypeGenrePrecisionDroit, u"GPD_ReservationSalleHebdo", u"GPD_SuppressionCours")

enum TypeGenrePrecisionDroitPour : Byte
{
  GPDP_GroupeUtilisateur,
  GPDP_Utilisateur,
  GPDP_ProfilProfesseur,
  GPDP_Professeur
};
XI_DECRIRE_ENUMERATION(TypeGenrePrecisionDroitPour, u"GPDP_GroupeUtilisateur", u"GPDP_Utilisateur",
                       u"GPDP_ProfilProfesseur", u"GPDP_Professeur")

struct TypeModelePrecisionDroitTmp
{
  TypeGenrePrecisionDroit GenreDroit = GPD_ReservationSalleHebdo;
  TypeGenrePrecisionDroitPour GenrePour = GPDP_GroupeUtilisateur;
  Cardinal NumeroPour = 0;

  friend bool operator==(const TypeModelePrecisionDroitTmp&, const TypeModelePrecisionDroitTmp&) = default;
};
using TypeModelePrecisionsDroitsTmp = std::vector<TypeModelePrecisionDroitTmp>;

struct TypeRecModelePrecisionsDroitsTmp
{
  TypeModelePrecisionsDroitsTmp ModelesGroupeUtilisateur;
  TypeModelePrecisionsDroitsTmp ModelesUtilisateur;
  TypeModelePrecisionsDroitsTmp ModelesProfilProfesseur;
  TypeModelePrecisionsDroitsTmp ModelesProfesseur;

  TypeRecModelePrecisionsDroitsTmp() = default;
  // Each precision to the list of its GenrePour, in the source's order.
  explicit TypeRecModelePrecisionsDroitsTmp(const TypeModelePrecisionsDroitsTmp& AModeles);
  // The four lists one after the other, in field order.
  explicit operator TypeModelePrecisionsDroitsTmp() const;
};
