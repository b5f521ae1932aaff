// The teaching services: a teacher teaches a subject to a class, a group, or
// a group within a class, with the options of the students' reports. A
// subject service may have sub-services (one per sub-subject) and children
// of its own kind, and may be attached to another service. A root holds its
// own ident as its parent's.
#pragma once

#include "datamodel/resources/Classe.h"
#include "datamodel/resources/Groupe.h"
#include "datamodel/resources/Professeur.h"
#include "datamodel/resources/SousMatiere.h"
#include "datamodel/resources/SurMatiere.h"
#include "datamodel/timetable/Matiere.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "datamodel/values/GenreRessource.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

#include <functional>
#include <limits>

enum TypeGenreService : Byte
{
  GS_SousMatiere,
  GS_Matiere
};
XI_DECRIRE_ENUMERATION(TypeGenreService, u"GS_SousMatiere", u"GS_Matiere")

// No order given on the report.
inline constexpr Cardinal cOrdreDansReleveAucun = std::numeric_limits<Cardinal>::max();

struct TypeService
{
  Cardinal Ident = 0;
  TypeGenreService GenreService = GS_SousMatiere;
  Boolean AfficherSurMatiere = false;
  Boolean AfficherSousMatiere = false;
  Boolean AfficherMoyenneSousMatiere = false;
  Boolean AfficherProfResponsable = false;
  Boolean AfficherProfSousMatiere = false;
  Boolean AfficherToutProfSurLigneResponsable = false;
  Boolean AfficherMatiereProfSurMemeLigne = false;
  Boolean AfficherMatiereSousService = false;
  Boolean AvecMoyenneMatiere = false;
  Boolean AfficherMoyenneRegroupement = false;
  Boolean AppreciationParSousService = false;
  Boolean Facultatif = false;
  Boolean Visible = false;
  Boolean EstPersonnalise = false;
  Cardinal IdentServicePere = 0;
  Cardinal IdentServiceRattachement = 0;
  Cardinal NumeroSurMatiere = 0;
  // A subject for GS_Matiere, a sub-subject for GS_SousMatiere.
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroProfesseur = 0;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroGroupe = 0;
  Cardinal OrdreRegroupement = 0;
  Cardinal OrdreDansRegroupement = 0;
  Cardinal OrdreDansReleve = 0;
  Cardinal VolumeHoraire = 0;
  Boolean EstEnCoEnseignement = false;
  Boolean EstIssuDeCoEnseignement = false;
  Boolean VisibleDansReleve = false;
};

const TDescriptionRecord& DecrireRecord(const TypeService*);

// The configuration block's default options of a new service.
struct TypeOptionsServiceParDefaut
{
  Boolean AfficherSousMatiere = false;                 // "ASS"
  Boolean AfficherMoyenneSousMatiere = false;          // "AMSS"
  Boolean AvecMoyenneMatiere = false;                  // "AMM"
  Boolean AppreciationParSousService = false;          // "APSS"
  Boolean AfficherToutProfSurLigneResponsable = false; // "TPLR"
  Boolean AfficherProfSousMatiere = false;             // "PSM"
  Boolean AfficherMatiereSousService = false;          // "MSS"
  Boolean AfficherMatiereProfSurMemeLigne = false;     // "MPSML"
};
using TFonctionOptionsServiceParDefaut = std::function<TypeOptionsServiceParDefaut()>;

class TXiService_Base : public TXiFen<TypeService>
{
  XI_DECLARER_CLASSE(TXiService_Base, TXiFen<TypeService>)

  // The base registers the subjects and sub-subjects as the tables of
  // GS_Matiere and GS_SousMatiere.
  TXiService_Base(TFonctionOptionsServiceParDefaut AOptions, TXiClasse* AClasses, TXiGroupe* AGroupes,
                  TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs, TXiSousMatiere* ASousMatieres,
                  TXiSurMatiere* ASurMatieres);

  TIndexComparaison<TypeService>* IndexRattachement;
  // Unique: one service per kind, subject, class, group and teacher.
  TIndexComparaison<TypeService>* IndexCle;
  TIndexComparaison<TypeService>* IndexProfesseur;
  TIndexComparaison<TypeService>* IndexGroupeClasse;
  TIndexComparaison<TypeService>* IndexClasseGroupe;
  TIndexComparaison<TypeService>* IndexPereGenre;
  TIndexComparaison<TypeService>* IndexSurMatiere;

protected:
  TFonctionOptionsServiceParDefaut FOptions;
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiMatiere* FMatieres;
  TXiProfesseur* FProfesseurs;
  TXiSousMatiere* FSousMatieres;
  TXiSurMatiere* FSurMatieres;
};

class TXiService : public TXiService_Base
{
  XI_DECLARER_CLASSE(TXiService, TXiService_Base)

  using TXiService_Base::TXiService_Base;

  void DefautContenu(TypeService& AContenu) override;

  // --- Lookups (a missing service answers 0, False or nothing) ---

  Cardinal ServiceDeCle(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe,
                        Cardinal AProfesseur);
  Boolean SousServiceDeCle(Cardinal ASousMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProfesseur,
                           Cardinal& AService);
  TCardinalDynArray ServicesDuGenre(TypeGenreService AGenre);
  TCardinalDynArray ServicesDeLaMatiere(Cardinal AMatiere, TypeGenreService AGenre);
  TCardinalDynArray ServicesDuProfesseur(Cardinal AProfesseur);
  TCardinalDynArray ServicesDuProfesseurPourMatiere(Cardinal AProfesseur, Cardinal AMatiere);
  TCardinalDynArray ServicesDeLaSurMatiere(Cardinal ASurMatiere);
  // Without AAvecClasses, only the services without a class.
  TCardinalDynArray ServicesDuGroupe(Cardinal AGroupe, Boolean AAvecClasses);
  // Without AAvecGroupes, only the services without a group.
  TCardinalDynArray ServicesDeLaClasse(Cardinal AClasse, Boolean AAvecGroupes);
  TCardinalDynArray ServicesMatiereDeLaClasse(Cardinal AClasse, Boolean AAvecGroupes);
  // Without ATous, only subject services.
  TCardinalDynArray ServicesDuGroupeDansLaClasse(Cardinal AGroupe, Cardinal AClasse, Boolean ATous);
  // Increasing numbers, without repeats.
  TCardinalDynArray MatieresDuGroupe(Cardinal AGroupe);

  // --- One service ---

  // The group when there is one, else the class; True when the number
  // given back is not 0.
  Boolean RessourceDuService(Cardinal ANumero, TypeGenreRessource& AGenre, Cardinal& ARessource) const;
  Cardinal RessourceDuServiceDeGenre(Cardinal ANumero, TypeGenreRessource AGenre) const;
  Cardinal ClasseDuService(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeService::NumeroClasse); }
  Cardinal GroupeDuService(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeService::NumeroGroupe); }
  Cardinal ProfesseurDuService(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeService::NumeroProfesseur); }
  static Boolean EstServiceMatiere(const TypeService& AService) { return AService.GenreService == GS_Matiere; }
  Boolean EstServiceMatiere(Cardinal ANumero) const;
  Boolean EstServiceDeGroupeDansClasse(Cardinal ANumero) const;
  Boolean EstServiceSansClasse(Cardinal ANumero) const;
  // The subject, or for a sub-service the mother subject of its
  // sub-subject.
  Cardinal MatiereDuService(const TypeService& AService) const;
  Cardinal MatiereDuService(Cardinal ANumero) const;
  Cardinal MetaMatiereDuService(Cardinal ANumero) const;
  Boolean EstServiceDeLVE(Cardinal ANumero) const;

  // --- Hierarchy ---

  // The service itself for a root; 0 for a missing service.
  Cardinal ServicePere(Cardinal ANumero);
  Boolean LireServicePere(Cardinal ANumero, TypeService& APere);
  Boolean AUnPere(Cardinal ANumero) { return ServicePere(ANumero) != ANumero; }
  // The parent when it is a root, else the parent's parent.
  Cardinal ServiceAncetre(Cardinal ANumero);
  Cardinal ServiceDeRattachement(Cardinal ANumero);
  TCardinalDynArray ServicesRattaches(Cardinal ANumero);
  Boolean EstEnCoEnseignementEffectif(Cardinal ANumero);
  Boolean EstProfesseurCoEnseignant(Cardinal ANumero, Cardinal AProfesseur);
  // The subject service of the same subject, teacher and group for that
  // class.
  Cardinal ServiceDeLaClasse(Cardinal ANumero, Cardinal AClasse);
  // For a service with class and group, the same teaching for the whole
  // group; 0 otherwise.
  Cardinal ServiceDeGroupeSansClasse(Cardinal ANumero);
  // Children of the same kind, the service itself left out.
  TCardinalDynArray SousServices(Cardinal ANumero);
  // Increasing numbers.
  TCardinalDynArray SousServicesDuService(Cardinal ANumero);
  Integer NombreSousServices(Cardinal ANumero) { return static_cast<Integer>(SousServicesDuService(ANumero).size()); }
  TCardinalDynArray SousServicesDuProfesseur(Cardinal ANumero, Cardinal AProfesseur);
  // The sub-services, then the children of the same kind.
  TCardinalDynArray ServicesDependants(Cardinal ANumero);
  // Increasing numbers.
  TCardinalDynArray ProfesseursCoEnseignants(Cardinal ANumero, Boolean AAvecProprProfesseur);
  TCardinalDynArray ProfesseursDuService(Cardinal ANumero);
  // False for a missing service or one without class.
  Boolean RegroupementDuService(Cardinal ANumero, Cardinal& AOrdreRegroupement, Cardinal& ASurMatiere,
                                Cardinal& AOrdreDansRegroupement);

private:
  Cardinal NumeroDIdent(Cardinal AIdent);
  TCardinalDynArray Filtrer(const TCardinalDynArray& ANumeros,
                            const std::function<Boolean(const TypeService&)>& AGarder) const;
};
