// The services that create and change the school's resources: classes and
// their division (partitions, parts, groups), subjects, disciplines,
// teachers, rooms and room groups. Each is declared once; a base reaches
// its implementation by GUID (TBaseXi::GetService), whatever side runs it.
#pragma once

#include "datamodel/resources/Partition.h"
#include "datamodel/scheduling/RelationClasseMatiere.h"
#include "datamodel/timetable/Discipline.h"
#include "datamodel/values/Couleur.h"
#include "datamodel/values/GenreRessource.h"
#include "datamodel/values/JoursSemaine.h"
#include "invocation/results/Resultat.h"
#include "invocation/results/ResultatOperationTableau.h"
#include "invocation/services/DeclarationService.h"
#include "services/interfaces/AccesServices.h"

// The records the "on a model" creations receive.
std::vector<TSerialisateurParametreRecord::TypeChamp> DecrireChampsService(const TypeRelationClasseMatiere*);
std::vector<TSerialisateurParametreRecord::TypeChamp> DecrireChampsService(const TypeDiscipline*);

// The constraint setters shared by classes and teachers, on (article, value).
#define XI_METHODES_CONTRAINTES_RESSOURCE(M)                                                                           \
  M(void, ModifierTravailEnDemiJournee, (Valeur, Cardinal, ANumero), (Valeur, Boolean, AValeur))                       \
  M(void, ModifierMaxHeuresParJour, (Valeur, Cardinal, ANumero), (Valeur, Cardinal, AValeur))                          \
  M(void, ModifierMaxHeuresMatin, (Valeur, Cardinal, ANumero), (Valeur, Cardinal, AValeur))                            \
  M(void, ModifierMaxHeuresApresMidi, (Valeur, Cardinal, ANumero), (Valeur, Cardinal, AValeur))                        \
  M(void, ModifierMaxMatinsTravailles, (Valeur, Cardinal, ANumero), (Valeur, Cardinal, AValeur))                       \
  M(void, ModifierMaxApresMidisTravailles, (Valeur, Cardinal, ANumero), (Valeur, Cardinal, AValeur))                   \
  M(void, ModifierJoursEcourtesMatin, (Valeur, Cardinal, ANumero), (Valeur, Cardinal, AValeur))                        \
  M(void, ModifierHeuresEcourteesMatin, (Valeur, Cardinal, ANumero), (Valeur, Cardinal, AValeur))                      \
  M(void, ModifierJoursEcourtesApresMidi, (Valeur, Cardinal, ANumero), (Valeur, Cardinal, AValeur))                    \
  M(void, ModifierHeuresEcourteesApresMidi, (Valeur, Cardinal, ANumero), (Valeur, Cardinal, AValeur))

#define XI_METHODES_IServiceClasse(M)                                                                                  \
  M(void, Creer, (Const, String, ANom), (Valeur, Boolean, ACreationClasseParDefaut), (Out, Cardinal, ANumeroCree))     \
  M(void, ModifierCalendrierPreferentiel, (Valeur, Cardinal, ANumeroClasse),                                           \
    (Valeur, Cardinal, ANumeroCalendrierPreferentiel))                                                                 \
  M(Intf<IResultat>, ModifierEffectifTableau, (Valeur, TTableauOuvert<Cardinal>, ATableauClasses),                     \
    (Valeur, Cardinal, AEffectif), (Valeur, TypeOptionOperationTableau, AOption))                                      \
  M(Intf<IResultat>, ModifierJoursConcernesDemiPensionTableau, (Valeur, TTableauOuvert<Cardinal>, ATableauClasses),    \
    (Valeur, TypeJoursSemaine, AJoursConcernes), (Valeur, TypeOptionOperationTableau, AOption))                        \
  XI_METHODES_CONTRAINTES_RESSOURCE(M)                                                                                 \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroClasse))
XI_DECLARER_INTERFACE_SERVICE(IServiceClasse, "{6B2D41E7-0C9A-4F53-8E16-A47D2C95B301}", XI_METHODES_IServiceClasse)

#define XI_METHODES_IServiceRelationClasseMatiere(M)                                                                   \
  M(void, CreerSurModele, (Const, TypeRelationClasseMatiere, ARelationClasseMatiere), (Out, Cardinal, ANumeroCree))
XI_DECLARER_INTERFACE_SERVICE(IServiceRelationClasseMatiere, "{0E95C3A8-7B14-4D2F-9A61-53F8E0D4C712}",
                              XI_METHODES_IServiceRelationClasseMatiere)

#define XI_METHODES_IServicePartition(M)                                                                               \
  M(void, Creer, (Const, String, ANom), (Valeur, Cardinal, ANumeroClasse),                                             \
    (Valeur, TypeGenreGenerationAutomatiquePartie, AGenerationAutomatique), (Valeur, Boolean, AGAEV),                  \
    (Out, Cardinal, ANumeroCree))
XI_DECLARER_INTERFACE_SERVICE(IServicePartition, "{A3F17C02-5D86-4E9B-B0C4-2E61D9F8A573}",
                              XI_METHODES_IServicePartition)

#define XI_METHODES_IServicePartieDeClasse(M)                                                                          \
  M(void, Creer, (Const, String, ANom), (Valeur, Cardinal, ANumeroClasse), (Valeur, Cardinal, ANumeroPartition),       \
    (Valeur, Boolean, AOptionsCreerRelations), (Out, Cardinal, ANumeroCree))                                           \
  M(void, ModifierEffectif, (Valeur, Cardinal, ANumeroPartieDeClasse), (Valeur, Cardinal, AEffectif))
XI_DECLARER_INTERFACE_SERVICE(IServicePartieDeClasse, "{5C08E6B1-93A2-4F7D-8D35-C1B4A0E97F26}",
                              XI_METHODES_IServicePartieDeClasse)

#define XI_METHODES_IServiceRelationPartiesDeClasse(M)                                                                 \
  M(void, Creer, (Valeur, Cardinal, ANumeroPartie1), (Valeur, Cardinal, ANumeroPartie2),                               \
    (Valeur, Boolean, AObligatoire), (Out, Cardinal, ANumeroCree))
XI_DECLARER_INTERFACE_SERVICE(IServiceRelationPartiesDeClasse, "{D14B7A93-2E05-4C68-A1F9-8B36E5C20D47}",
                              XI_METHODES_IServiceRelationPartiesDeClasse)

#define XI_METHODES_IServiceGroupe(M)                                                                                  \
  M(void, Creer, (Const, String, ANom), (Valeur, Boolean, ACreeParORVO), (Valeur, Boolean, AMAJAutoDepuisORVO),        \
    (Out, Cardinal, ANumeroCree))                                                                                      \
  M(void, CreerParRepartition, (Const, String, ANom), (Out, Cardinal, ANumeroCree))                                    \
  M(void, ModifierEffectif, (Valeur, Cardinal, ANumeroGroupe), (Valeur, Cardinal, AEffectif))                          \
  M(void, ModifierNiveau, (Valeur, Cardinal, ANumeroGroupe), (Valeur, Cardinal, ANumeroNiveau))                        \
  M(Intf<IResultat>, SupprimerTableau, (Valeur, TTableauOuvert<Cardinal>, ATableauGroupes),                            \
    (Valeur, TypeOptionOperationTableau, AOption))
XI_DECLARER_INTERFACE_SERVICE(IServiceGroupe, "{8F61B2D5-4A37-4E0C-9C82-D05E7A13B694}", XI_METHODES_IServiceGroupe)

#define XI_METHODES_IServiceGestionGroupe(M)                                                                           \
  M(void, AjouterUneComposanteAuGroupe, (Valeur, Cardinal, ANumeroGroupe), (Valeur, Cardinal, ANumeroComposante),      \
    (Valeur, TypeGenreRessource, AGenreComposante), (Valeur, Boolean, AAutoriserSuppressionSubstituts),                \
    (Valeur, Boolean, AMiseAJourServices))                                                                             \
  M(void, SupprimerUneComposanteDuGroupe, (Valeur, Cardinal, ANumeroGroupe), (Valeur, Cardinal, ANumeroComposante),    \
    (Valeur, TypeGenreRessource, AGenreComposante), (Valeur, Boolean, AConserverGroupeVideDansCours),                  \
    (Valeur, Boolean, AMiseAJourServices))
XI_DECLARER_INTERFACE_SERVICE(IServiceGestionGroupe, "{27C94E1A-B860-4D35-8F17-6A0D3B59E2C8}",
                              XI_METHODES_IServiceGestionGroupe)

#define XI_METHODES_IServiceMatiere(M)                                                                                 \
  M(void, Creer, (Const, String, ALibelle), (Const, String, ACode), (Valeur, Cardinal, ANumeroMetaMatiere),            \
    (Valeur, TColor, ACouleur), (Valeur, Boolean, AAvecSousMatieresParDefaut),                                         \
    (Valeur, Boolean, AAvecInitContraintes), (Out, Cardinal, ANumeroCree))                                             \
  M(void, ModifierDiscipline, (Valeur, Cardinal, ANumeroMatiere), (Valeur, Cardinal, ANumeroDiscipline))               \
  M(void, ModifierCouleur, (Valeur, Cardinal, ANumeroMatiere), (Valeur, TColor, ACouleurMatiere))                      \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroMatiere))
XI_DECLARER_INTERFACE_SERVICE(IServiceMatiere, "{E2A05D68-1F93-4B7C-A4E0-97C31B6D8F15}", XI_METHODES_IServiceMatiere)

#define XI_METHODES_IServiceDiscipline(M)                                                                              \
  M(void, CreerSurModele, (Const, TypeDiscipline, ADiscipline), (Out, Cardinal, ANumeroCree))
XI_DECLARER_INTERFACE_SERVICE(IServiceDiscipline, "{4D7C18B0-E625-4A9F-B3D1-0F82A6C57E94}",
                              XI_METHODES_IServiceDiscipline)

#define XI_METHODES_IServiceProfesseur(M)                                                                              \
  M(void, Creer, (Const, String, ANom), (Const, String, APrenom), (Out, Cardinal, ANumeroCree))                        \
  M(Intf<IResultat>, ModifierDisciplineTableau, (Valeur, TTableauOuvert<Cardinal>, ATableauProfesseurs),               \
    (Valeur, Cardinal, ANumeroDiscipline), (Valeur, TypeOptionOperationTableau, AOption))                              \
  M(Intf<IResultat>, ModifierJoursConcernesDemiPensionTableau,                                                         \
    (Valeur, TTableauOuvert<Cardinal>, ATableauProfesseurs), (Valeur, TypeJoursSemaine, AJoursConcernesDemiPension),   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  XI_METHODES_CONTRAINTES_RESSOURCE(M)                                                                                 \
  M(void, ModifierJoursLibresGarantis, (Valeur, Cardinal, ANumero), (Valeur, Cardinal, AValeur))                       \
  M(void, ModifierDemiJoursLibresGarantis, (Valeur, Cardinal, ANumero), (Valeur, Cardinal, AValeur))                   \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroProfesseur))
XI_DECLARER_INTERFACE_SERVICE(IServiceProfesseur, "{B95E3071-6C2D-4F8A-8E4B-13D7A0C962F5}",
                              XI_METHODES_IServiceProfesseur)

#define XI_METHODES_IServiceSalle(M)                                                                                   \
  M(void, Creer, (Const, String, ANom), (Out, Cardinal, ANumeroCree))                                                  \
  M(void, ModifierNombreDOccurences, (Valeur, Cardinal, ANumeroSalle), (Valeur, Cardinal, ANombreDOccurences))         \
  M(void, ModifierSite, (Valeur, Cardinal, ANumeroSalle), (Valeur, Cardinal, ANumeroSite))                             \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSalle))
XI_DECLARER_INTERFACE_SERVICE(IServiceSalle, "{5ECDC674-1418-451A-B5C2-C7D3A73703AD}", XI_METHODES_IServiceSalle)
XI_DECLARER_ACCES_SERVICE(Salle)

#define XI_METHODES_IServiceRelationSalles(M)                                                                          \
  M(void, Creer, (Valeur, Cardinal, ANumeroGroupe), (Valeur, Cardinal, ANumeroSalle), (Valeur, Cardinal, APriorite),   \
    (Out, Cardinal, ANumeroCree))                                                                                      \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelation))
XI_DECLARER_INTERFACE_SERVICE(IServiceRelationSalles, "{C3B8260F-4E71-4A95-B2D8-6F19E04A7C53}",
                              XI_METHODES_IServiceRelationSalles)
