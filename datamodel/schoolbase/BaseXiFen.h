// The school base: the one object that holds a school's data in memory. It
// owns every parameter block and every table, in their fixed order, keeps a
// typed reference to each, says which table holds each kind of resource,
// gives a new base its default parameters, recomputes what reading leaves
// stale, and purges dependent rows nothing refers to any more.
//
// The blocks and the tables are declared once, below, in their order. A
// table whose class is not built yet keeps its position as an empty entry
// (GetTableFromIndex answers nil there), so that positions never move when
// its class arrives: the entry then turns from PREVUE into TABLE.
#pragma once

#include "datamodel/parameters/ParametresAbsenceEleve.h"
#include "datamodel/parameters/ParametresAnnee.h"
#include "datamodel/parameters/ParametresBrevet.h"
#include "datamodel/parameters/ParametresCalculateur.h"
#include "datamodel/parameters/ParametresConfiguration.h"
#include "datamodel/parameters/ParametresContact.h"
#include "datamodel/parameters/ParametresDEP.h"
#include "datamodel/parameters/ParametresExportNotanet.h"
#include "datamodel/parameters/ParametresGEP.h"
#include "datamodel/parameters/ParametresGrille.h"
#include "datamodel/parameters/ParametresIdentite.h"
#include "datamodel/parameters/ParametresImpression.h"
#include "datamodel/parameters/ParametresLibelle.h"
#include "datamodel/parameters/ParametresMonoposte.h"
#include "datamodel/parameters/ParametresNotation.h"
#include "datamodel/parameters/ParametresPrevisionnel.h"
#include "datamodel/parameters/ParametresPropriete.h"
#include "datamodel/parameters/ParametresRessources.h"
#include "datamodel/parameters/ParametresSite.h"
#include "datamodel/parameters/ParametresStatistiques.h"
#include "datamodel/parameters/ParametresTachesAuto.h"
#include "datamodel/parameters/TypesGrille.h"
#include "datamodel/resources/Authentifiant.h"
#include "datamodel/resources/AutorisationPersonnel.h"
#include "datamodel/resources/AutorisationProfesseur.h"
#include "datamodel/resources/BasesProfesseurs.h"
#include "datamodel/resources/Civilite.h"
#include "datamodel/resources/Classe.h"
#include "datamodel/resources/ContenuDeCours.h"
#include "datamodel/resources/ContrainteMatiereClasse.h"
#include "datamodel/resources/ContraintesClasse.h"
#include "datamodel/resources/ContraintesProfesseur.h"
#include "datamodel/resources/Contrat.h"
#include "datamodel/resources/Coordonnees.h"
#include "datamodel/resources/CopieUtilisateur.h"
#include "datamodel/resources/CorpsIPR.h"
#include "datamodel/resources/Departement.h"
#include "datamodel/resources/Disponibilite.h"
#include "datamodel/resources/DivisionGEP.h"
#include "datamodel/resources/DossierMedical.h"
#include "datamodel/resources/Eleve.h"
#include "datamodel/resources/EtablissementBase.h"
#include "datamodel/resources/ExamenScolaire.h"
#include "datamodel/resources/FichierExterne.h"
#include "datamodel/resources/Filiere.h"
#include "datamodel/resources/FonctionPersonnel.h"
#include "datamodel/resources/FonctionProf.h"
#include "datamodel/resources/Grade.h"
#include "datamodel/resources/Groupe.h"
#include "datamodel/resources/GroupeGEP.h"
#include "datamodel/resources/InfoMedicale.h"
#include "datamodel/resources/MaquetteReleve.h"
#include "datamodel/resources/ModaliteAffectation.h"
#include "datamodel/resources/ModaliteService.h"
#include "datamodel/resources/ModificationRessource.h"
#include "datamodel/resources/NatureSupport.h"
#include "datamodel/resources/PartieDeClasse.h"
#include "datamodel/resources/Partition.h"
#include "datamodel/resources/Personnel.h"
#include "datamodel/resources/PoleDisciplinaire.h"
#include "datamodel/resources/Professeur.h"
#include "datamodel/resources/RelationDossierInfoMedical.h"
#include "datamodel/resources/RelationGroupeComposante.h"
#include "datamodel/resources/RelationIPRDiscipline.h"
#include "datamodel/resources/RelationPartiesDeClasse.h"
#include "datamodel/resources/RelationPersonnelRessource.h"
#include "datamodel/resources/RelationProfMatiere.h"
#include "datamodel/resources/RelationProfNiveau.h"
#include "datamodel/resources/RelationProfPoleDisciplinaire.h"
#include "datamodel/resources/RelationProfsIncompatibles.h"
#include "datamodel/resources/RelationRemplacantMatiere.h"
#include "datamodel/resources/RelationRessourceEleve.h"
#include "datamodel/resources/Service.h"
#include "datamodel/resources/SousMatiere.h"
#include "datamodel/resources/Statut.h"
#include "datamodel/resources/SurMatiere.h"
#include "datamodel/resources/TravailAFaire.h"
#include "datamodel/resources/Ville.h"
#include "datamodel/scheduling/AbsenceRessource.h"
#include "datamodel/scheduling/AnnulationCours.h"
#include "datamodel/scheduling/ConseilDeClasse.h"
#include "datamodel/scheduling/ConvocationConseil.h"
#include "datamodel/scheduling/CoursGenantSession.h"
#include "datamodel/scheduling/HoraireSession.h"
#include "datamodel/scheduling/MotifAbsenceRessource.h"
#include "datamodel/scheduling/OutilsSubstituts.h"
#include "datamodel/scheduling/PrefsOptim.h"
#include "datamodel/scheduling/PreselectionSemaine.h"
#include "datamodel/scheduling/PrioriteRessourceGroupeDeSalles.h"
#include "datamodel/scheduling/RelationAbsenceRessourceProf.h"
#include "datamodel/scheduling/RelationAssouplissementMatiereRessource.h"
#include "datamodel/scheduling/RelationClasseMatiere.h"
#include "datamodel/scheduling/RelationCoursRessource.h"
#include "datamodel/scheduling/RelationCoursSubstitut.h"
#include "datamodel/scheduling/RelationViolationCours.h"
#include "datamodel/scheduling/SessionConseil.h"
#include "datamodel/scheduling/Violation.h"
#include "datamodel/schoolbase/ParametresQuorvel.h"
#include "datamodel/timetable/Alternance.h"
#include "datamodel/timetable/Calendrier.h"
#include "datamodel/timetable/Cours.h"
#include "datamodel/timetable/Discipline.h"
#include "datamodel/timetable/DisciplineGEP.h"
#include "datamodel/timetable/EtiquetteCours.h"
#include "datamodel/timetable/JourFerie.h"
#include "datamodel/timetable/LibelleCours.h"
#include "datamodel/timetable/Matiere.h"
#include "datamodel/timetable/MemoCours.h"
#include "datamodel/timetable/MetaMatiere.h"
#include "datamodel/timetable/Modalite.h"
#include "datamodel/timetable/ModaliteGEP.h"
#include "datamodel/timetable/Niveau.h"
#include "datamodel/timetable/PeriodeCalendrier.h"
#include "datamodel/timetable/Ponderation.h"
#include "datamodel/timetable/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "datamodel/timetable/RelationCours.h"
#include "datamodel/timetable/RelationSalles.h"
#include "datamodel/timetable/Salle.h"
#include "datamodel/timetable/Sequence.h"
#include "datamodel/timetable/Site.h"
#include "datamodel/timetable/TrajetSite.h"
#include "datamodel/values/GenreEspace.h"
#include "datamodel/values/GenreRessource.h"
#include "datamodel/values/GenresTables.h"
#include "datamodel/values/RessourceEx.h"
#include "engine/base/BaseXi.h"
#include "engine/users/BaseUtilisateurs.h"
#include "foundation/runtime/ChaineRessource.h"

#include <span>
#include <vector>

XI_DECLARER_RS(RS_GenreInconnu_S, u"Genre inconnu de la base (%s)");
XI_DECLARER_RS(RS_ValeurGenreHorsLimites_SD, u"Valeur de genre hors limites (%s : %d)");

// The parameter blocks, in their order of creation and registration:
//   BLOC(position, Nom, arguments)  the block TParametresNom, referenced as
//                                   ParametresNom, made with the arguments;
//   PREVU(position, Nom)            a block whose class is not built yet:
//                                   its position is kept, nothing is made.
// A block given another is made after it.
#define XI_BLOCS_BASE_FEN(BLOC, PREVU)                                                                                 \
  BLOC(1, AbsenceEleve, ())                                                                                            \
  BLOC(2, Brevet, ())                                                                                                  \
  BLOC(3, Contact, ())                                                                                                 \
  BLOC(4, DEP, ())                                                                                                     \
  BLOC(5, ExportNotanet, ())                                                                                           \
  BLOC(6, GEP, ())                                                                                                     \
  BLOC(7, Grille, ())                                                                                                  \
  BLOC(8, Annee, (ParametresGrille))                                                                                   \
  BLOC(9, Calculateur, (ParametresGrille))                                                                             \
  BLOC(10, Configuration, (ParametresAnnee))                                                                           \
  BLOC(11, Identite, ())                                                                                               \
  BLOC(12, Impression, ())                                                                                             \
  BLOC(13, Libelle, (ParametresGrille))                                                                                \
  BLOC(14, Monoposte, ())                                                                                              \
  BLOC(15, Notation, ())                                                                                               \
  BLOC(16, Previsionnel, ())                                                                                           \
  BLOC(17, Quorvel, ())                                                                                                \
  BLOC(18, Propriete, ())                                                                                              \
  BLOC(19, Ressources, ())                                                                                             \
  BLOC(20, Site, ())                                                                                                   \
  BLOC(21, Statistiques, ())                                                                                           \
  BLOC(22, TachesAuto, ())

// The tables, in their fixed order, which is their index in the base
// (position 1 is index 0):
//   TABLE(position, Nom, arguments)  the table TXiNom, referenced as Nom,
//                                    made with the arguments (blocks first,
//                                    then the tables it refers to, each made
//                                    before it; nullptr for a table not
//                                    built yet);
//   PREVUE(position, Nom)            a table whose class is not built yet:
//                                    an empty entry keeps its index.
#define XI_TABLES_BASE_FEN(TABLE, PREVUE)                                                                              \
  PREVUE(1, ActeMedical)                                                                                               \
  PREVUE(2, ActeurDossier)                                                                                             \
  PREVUE(3, AHE)                                                                                                       \
  TABLE(4, Alternance, ())                                                                                             \
  PREVUE(5, AnneePrecedente)                                                                                           \
  TABLE(6, Authentifiant, ())                                                                                          \
  TABLE(7, AutorisationPersonnel, ())                                                                                  \
  TABLE(8, AutorisationProfesseur, ())                                                                                 \
  PREVUE(9, AvisChefDEtablissement)                                                                                    \
  PREVUE(10, AvisOrientation)                                                                                          \
  TABLE(11, Calendrier, ())                                                                                            \
  PREVUE(12, CategorieCahierDeTexte)                                                                                   \
  TABLE(13, Civilite, ())                                                                                              \
  PREVUE(14, CommentaireOrientation)                                                                                   \
  PREVUE(15, CompagnieAssurance)                                                                                       \
  TABLE(16, ContenuDeCours, (nullptr))                                                                                 \
  TABLE(17, ContraintesClasse, (GrilleContraintes()))                                                                  \
  TABLE(18, ContraintesProfesseur, (GrilleContraintes()))                                                              \
  TABLE(19, Contrat, ())                                                                                               \
  PREVUE(20, ControleDemiPension)                                                                                      \
  PREVUE(21, CopieGroupeUtilisateur)                                                                                   \
  TABLE(22, CopieUtilisateur, ())                                                                                      \
  TABLE(23, Departement, ())                                                                                           \
  TABLE(24, DisciplineGEP, ())                                                                                         \
  TABLE(25, Discipline, (DisciplineGEP))                                                                               \
  PREVUE(26, DomaineProfessionnel)                                                                                     \
  TABLE(27, DossierMedical, ())                                                                                        \
  PREVUE(28, EleveHistorique)                                                                                          \
  PREVUE(29, Entete)                                                                                                   \
  PREVUE(30, Bulletin)                                                                                                 \
  TABLE(31, EtiquetteCours, ())                                                                                        \
  TABLE(32, ExamenScolaire, ())                                                                                        \
  PREVUE(33, Famille)                                                                                                  \
  TABLE(34, FichierExterne, ())                                                                                        \
  PREVUE(35, DocJointEtablissement)                                                                                    \
  TABLE(36, Filiere, ())                                                                                               \
  PREVUE(37, FonctionEntreprise)                                                                                       \
  TABLE(38, FonctionPersonnel, ())                                                                                     \
  TABLE(39, FonctionProf, ())                                                                                          \
  PREVUE(40, GenreEtablissement)                                                                                       \
  TABLE(41, Grade, ())                                                                                                 \
  TABLE(42, InfoMedicale, ())                                                                                          \
  PREVUE(43, InformationBase)                                                                                          \
  PREVUE(44, InternetAliment)                                                                                          \
  PREVUE(45, InternetCategorie)                                                                                        \
  PREVUE(46, InternetEnumere)                                                                                          \
  PREVUE(47, InternetListeReponse)                                                                                     \
  PREVUE(48, InternetRepas)                                                                                            \
  PREVUE(49, InternetRelationRepasAliment)                                                                             \
  TABLE(50, JourFerie, ())                                                                                             \
  TABLE(51, LibelleCours, ())                                                                                          \
  PREVUE(52, LienParente)                                                                                              \
  PREVUE(53, LieuDossier)                                                                                              \
  TABLE(54, Nubrel, (false))                                                                                           \
  PREVUE(55, LV1)                                                                                                      \
  PREVUE(56, MailType)                                                                                                 \
  TABLE(57, MaquetteReleve, ())                                                                                        \
  PREVUE(58, Media)                                                                                                    \
  PREVUE(59, MEFStat4GEP)                                                                                              \
  PREVUE(60, MEFGEP)                                                                                                   \
  PREVUE(61, Mention)                                                                                                  \
  PREVUE(62, Metier)                                                                                                   \
  TABLE(63, ModaliteAffectation, ())                                                                                   \
  TABLE(64, ModaliteGEP, ())                                                                                           \
  TABLE(65, Modalite, (ModaliteGEP))                                                                                   \
  TABLE(66, ModaliteService, ())                                                                                       \
  PREVUE(67, ModeleOrientation)                                                                                        \
  TABLE(68, MotifAbsenceRessource, ())                                                                                 \
  PREVUE(69, MotifDeSortie)                                                                                            \
  PREVUE(70, Mutuelle)                                                                                                 \
  PREVUE(71, Nature)                                                                                                   \
  TABLE(72, NatureSupport, ())                                                                                         \
  TABLE(73, Niveau, ())                                                                                                \
  PREVUE(74, ClasseHistorique)                                                                                         \
  PREVUE(75, ClassePrev)                                                                                               \
  PREVUE(76, MEF)                                                                                                      \
  PREVUE(77, NiveauDAcquisition)                                                                                       \
  PREVUE(78, ObjetDossier)                                                                                             \
  PREVUE(79, Observation)                                                                                              \
  PREVUE(80, Option)                                                                                                   \
  PREVUE(81, Orientation)                                                                                              \
  PREVUE(82, Palier)                                                                                                   \
  PREVUE(83, Pays)                                                                                                     \
  TABLE(84, PeriodeCalendrier, ())                                                                                     \
  PREVUE(85, PeriodeNotation)                                                                                          \
  PREVUE(86, PersonnelHistorique)                                                                                      \
  PREVUE(87, PilierDeCompetence)                                                                                       \
  PREVUE(88, ElementPilierDeCompetence)                                                                                \
  PREVUE(89, Competence)                                                                                               \
  TABLE(90, MetaMatiere, ())                                                                                           \
  TABLE(91, Matiere, (EffectifParGroupe(), Discipline, MetaMatiere))                                                   \
  PREVUE(92, AlignementPrevisionnel)                                                                                   \
  PREVUE(93, AlignementMatierePrevisionnel)                                                                            \
  TABLE(94, Ponderation, ())                                                                                           \
  TABLE(95, PreselectionSemaine, ())                                                                                   \
  PREVUE(96, ProfesseurHistorique)                                                                                     \
  PREVUE(97, Profession)                                                                                               \
  PREVUE(98, Progression)                                                                                              \
  PREVUE(99, DossierProgression)                                                                                       \
  PREVUE(100, RelationDossierProgression)                                                                              \
  PREVUE(101, Provenance)                                                                                              \
  PREVUE(102, PublicationSurInternet)                                                                                  \
  PREVUE(103, RaisonNonCotisationMutuelle)                                                                             \
  PREVUE(104, RapportDImport)                                                                                          \
  PREVUE(105, RegimeEleve)                                                                                             \
  PREVUE(106, RegimeSortie)                                                                                            \
  TABLE(107, RelationAlternancePeriodeCalendrierCalendrier, (Alternance, Calendrier, PeriodeCalendrier))               \
  PREVUE(108, RelationClassePrevMEF)                                                                                   \
  TABLE(109, RelationDossierInfoMedical, (DossierMedical, InfoMedicale))                                               \
  PREVUE(110, RelationExamenScolaireMetaMatiere)                                                                       \
  PREVUE(111, RelationItemNiveau)                                                                                      \
  PREVUE(112, RelationMatiereMEF)                                                                                      \
  PREVUE(113, RelationRelationsMatiereMEF)                                                                             \
  PREVUE(114, RelationNiveauMetaMatiere)                                                                               \
  PREVUE(115, RelationNiveauPeriodeNotation)                                                                           \
  PREVUE(116, RelationOrientationNiveau)                                                                               \
  PREVUE(117, RelationPalierPilierDeCompetence)                                                                        \
  PREVUE(118, RelationSousItemNiveau)                                                                                  \
  PREVUE(119, SecteurDActivite)                                                                                        \
  TABLE(120, Sequence, ())                                                                                             \
  TABLE(121, SequenceAbsence, ())                                                                                      \
  TABLE(122, SequenceGrille, ())                                                                                       \
  PREVUE(123, ServicePrevisionnel)                                                                                     \
  PREVUE(124, RelationServicesPrevisionnels)                                                                           \
  PREVUE(125, CoursPrevisionnel)                                                                                       \
  PREVUE(126, RelationServicePrevisionnelMatiereMEF)                                                                   \
  TABLE(127, SessionConseil, (CadreSessionsConseil(), nullptr))                                                        \
  TABLE(128, HoraireSession, (SessionConseil))                                                                         \
  PREVUE(129, SessionRencontre)                                                                                        \
  PREVUE(130, Signature)                                                                                               \
  TABLE(131, Site, ())                                                                                                 \
  TABLE(132, Cours, (Alternance, Calendrier, LibelleCours, Matiere, Modalite, Ponderation, Site))                      \
  TABLE(133, RelationCours, (Cours))                                                                                   \
  TABLE(134, CoursGenantSession, (Cours, SessionConseil))                                                              \
  TABLE(135, Salle, (Site))                                                                                            \
  TABLE(136, RelationSalles, (Salle))                                                                                  \
  PREVUE(137, Situation)                                                                                               \
  PREVUE(138, RelationProfessionSituation)                                                                             \
  PREVUE(139, ResponsableGEP)                                                                                          \
  PREVUE(140, SourceImportAuto)                                                                                        \
  PREVUE(141, SousFamille)                                                                                             \
  PREVUE(142, SousItem)                                                                                                \
  TABLE(143, SousMatiere, (Matiere))                                                                                   \
  PREVUE(144, Specialite)                                                                                              \
  PREVUE(145, RelationSpecialiteOption)                                                                                \
  PREVUE(146, StatsPageInternet)                                                                                       \
  TABLE(147, Statut, ())                                                                                               \
  PREVUE(148, StatutEleve)                                                                                             \
  PREVUE(149, StructureClassePrev)                                                                                     \
  PREVUE(150, RelationStructureServiceClassePrev)                                                                      \
  PREVUE(151, StructurePRV)                                                                                            \
  PREVUE(152, RelationDisciplineStructurePRV)                                                                          \
  PREVUE(153, RelationStructureMatiereMEF)                                                                             \
  PREVUE(154, SujetDeStage)                                                                                            \
  TABLE(155, SurMatiere, ())                                                                                           \
  PREVUE(156, SymptomeMedical)                                                                                         \
  TABLE(157, TrajetSite, (Site))                                                                                       \
  TABLE(158, TravailAFaire, ())                                                                                        \
  PREVUE(159, RelationDossierProgressionElement)                                                                       \
  PREVUE(160, TypeDeStage)                                                                                             \
  PREVUE(161, SessionDeStage)                                                                                          \
  PREVUE(162, DatesSession)                                                                                            \
  PREVUE(163, SessionDeStageHistorique)                                                                                \
  TABLE(164, Ville, ())                                                                                                \
  TABLE(165, Coordonnees, ())                                                                                          \
  PREVUE(166, CoordonneesMemoire)                                                                                      \
  TABLE(167, InspecteurPedagogique, (Authentifiant, Civilite, Coordonnees))                                            \
  TABLE(168, Personnel, (TablesPersonnel()))                                                                           \
  TABLE(169, Professeur, (QuotiteParDefaut(), TablesProfesseur()))                                                     \
  TABLE(170, BasesProfesseurs, (Professeur))                                                                           \
  PREVUE(171, DocumentJoint)                                                                                           \
  PREVUE(172, EvaluationHistorique)                                                                                    \
  PREVUE(173, FamilleGenerique)                                                                                        \
  PREVUE(174, AppreciationGenerique)                                                                                   \
  PREVUE(175, InternetEvenement)                                                                                       \
  PREVUE(176, InternetInfosDiverses)                                                                                   \
  PREVUE(177, InternetRelationActualiteDocJointEtablissement)                                                          \
  PREVUE(178, InternetRelationEvenementDocJointEtablissement)                                                          \
  PREVUE(179, ModeleTravailAFaire)                                                                                     \
  TABLE(180, PoleDisciplinaire, (Professeur))                                                                          \
  PREVUE(181, PrecisionDroit)                                                                                          \
  PREVUE(182, ProfesseurPrevisionnel)                                                                                  \
  PREVUE(183, RelationProfesseurPrevisionnel)                                                                          \
  PREVUE(184, Questionnaire)                                                                                           \
  PREVUE(185, RelationDocumentJointTAF)                                                                                \
  TABLE(186, RelationInspecteurDiscipline, (Discipline, InspecteurPedagogique))                                        \
  PREVUE(187, RelationObservationProfesseur)                                                                           \
  PREVUE(188, RelationProfAHE)                                                                                         \
  TABLE(189, RelationProfMatiere, (Matiere, Professeur))                                                               \
  PREVUE(190, RelationProfMetaMatiere)                                                                                 \
  TABLE(191, RelationProfNiveau, (Niveau, Professeur))                                                                 \
  TABLE(192, RelationProfPoleDisciplinaire, (PoleDisciplinaire, Professeur))                                           \
  TABLE(193, RelationProfsIncompatibles, (Professeur))                                                                 \
  PREVUE(194, RelationProgressionProfesseur)                                                                           \
  TABLE(195, RelationRemplacantMatiere, (Matiere, Professeur))                                                         \
  PREVUE(196, RelationSessionRencontreProfSalle)                                                                       \
  PREVUE(197, ReportPunition)                                                                                          \
  PREVUE(198, Responsable)                                                                                             \
  PREVUE(199, SiegeSocial)                                                                                             \
  PREVUE(200, Entreprise)                                                                                              \
  PREVUE(201, MaitreDeStage)                                                                                           \
  PREVUE(202, OffreDeStage)                                                                                            \
  PREVUE(203, RelationEntrepriseMetier)                                                                                \
  PREVUE(204, Simulation)                                                                                              \
  PREVUE(205, StructureAccueil)                                                                                        \
  PREVUE(206, Zone)                                                                                                    \
  PREVUE(207, Etablissement)                                                                                           \
  TABLE(208, EtablissementBase, ())                                                                                    \
  TABLE(209, GroupeGEP, ())                                                                                            \
  PREVUE(210, MatiereGEP)                                                                                              \
  PREVUE(211, ProfesseurGEP)                                                                                           \
  TABLE(212, DivisionGEP, ())                                                                                          \
  TABLE(213, Classe, (ParametresClasse(), TablesClasse()))                                                             \
  TABLE(214, ContrainteMatiereClasse, (Classe, Matiere))                                                               \
  PREVUE(215, EleveGEP)                                                                                                \
  TABLE(216, Eleve, (DossierMedical))                                                                                  \
  PREVUE(217, ConvocationVieScolaire)                                                                                  \
  PREVUE(218, Dispense)                                                                                                \
  PREVUE(219, Dossier)                                                                                                 \
  PREVUE(220, Historique)                                                                                              \
  PREVUE(221, HorsEquipePedagogiqueRestreinte)                                                                         \
  PREVUE(222, IndisponibiliteParticipantConseil)                                                                       \
  PREVUE(223, InternetReponseQuest)                                                                                    \
  PREVUE(224, JeuCoefficient)                                                                                          \
  PREVUE(225, CoefficientGeneral)                                                                                      \
  PREVUE(226, LettreType)                                                                                              \
  PREVUE(227, LettreEnvoyee)                                                                                           \
  PREVUE(228, NoteExamen)                                                                                              \
  PREVUE(229, OrientationEleve)                                                                                        \
  TABLE(230, Partition, (Classe))                                                                                      \
  TABLE(231, PartieDeClasse, (Classe, DivisionGEP, Matiere, Partition))                                                \
  TABLE(232, AbsenceRessource, (Classe, MotifAbsenceRessource, PartieDeClasse, Professeur))                            \
  TABLE(233, Groupe, (NotationParDefaut(), Contrat, GroupeGEP, Niveau))                                                \
  PREVUE(234, Correspondance)                                                                                          \
  PREVUE(235, InternetRelationActualitePublic)                                                                         \
  PREVUE(236, InternetRelationEvenementPublic)                                                                         \
  TABLE(237, ModificationRessource, ())                                                                                \
  PREVUE(238, PassageInfirmerie)                                                                                       \
  TABLE(239, PrefsOptim, (Classe, Professeur))                                                                         \
  TABLE(240, PrioriteRessourceGroupeDeSalles, (Classe, Groupe, PartieDeClasse, Professeur, Salle))                     \
  PREVUE(241, Publication)                                                                                             \
  TABLE(242, RelationAbsenceRessourceProf, (AbsenceRessource, Professeur))                                             \
  PREVUE(243, RelationActeMedicalPassageInfirmerie)                                                                    \
  TABLE(244, RelationAssouplissementMatiereRessource, (Classe, Matiere))                                               \
  TABLE(245, RelationClasseMatiere, (Classe, Matiere))                                                                 \
  PREVUE(246, RelationClasseMEF)                                                                                       \
  PREVUE(247, RelationClassePilierDeCompetence)                                                                        \
  PREVUE(248, RelationClasseSessionRencontre)                                                                          \
  PREVUE(249, RelationClasseSimulation)                                                                                \
  PREVUE(250, RelationDivisionMEFGEP)                                                                                  \
  PREVUE(251, RelationEleveGEPResponsableGEP)                                                                          \
  PREVUE(252, RelationEleveJeuCoefficient)                                                                             \
  PREVUE(253, RelationEleveResponsable)                                                                                \
  PREVUE(254, RelationEtablissementLV1)                                                                                \
  PREVUE(255, RelationFamille)                                                                                         \
  TABLE(256, RelationGroupeComposante, (Classe, Groupe, PartieDeClasse))                                               \
  TABLE(257, RelationCoursRessource,                                                                                   \
        (Alternance, Classe, Cours, Groupe, Matiere, PartieDeClasse, Ponderation, Professeur, Salle))                  \
  TABLE(258, AnnulationCours, (AbsenceRessource, Cours))                                                               \
  PREVUE(259, CahierDeTexte)                                                                                           \
  TABLE(260, ConseilDeClasse, (Cours, SessionConseil))                                                                 \
  TABLE(261, ConvocationConseil, (ConseilDeClasse, Eleve, Personnel, nullptr))                                         \
  TABLE(262, Disponibilite, ())                                                                                        \
  PREVUE(263, IndisponibiliteConseil)                                                                                  \
  PREVUE(264, InfosDemandeRemplacement)                                                                                \
  TABLE(265, MemoCours, (Cours))                                                                                       \
  PREVUE(266, RelationCahierDeTexteElement)                                                                            \
  TABLE(267, RelationCoursEtiquette, (Cours, EtiquetteCours))                                                          \
  TABLE(268, RelationCoursSubstitut, (Cours))                                                                          \
  PREVUE(269, RelationGroupeDivisionGEP)                                                                               \
  PREVUE(270, RelationGroupeEleveGEP)                                                                                  \
  PREVUE(271, RelationItemNiveauPersonnel)                                                                             \
  PREVUE(272, RelationItemNiveauProfesseur)                                                                            \
  PREVUE(273, RelationMatiereEleve)                                                                                    \
  PREVUE(274, RelationMatiereEleveGEP)                                                                                 \
  PREVUE(275, RelationMatiereMatiereGEP)                                                                               \
  PREVUE(276, RelationMatiereMEFGEP)                                                                                   \
  PREVUE(277, RelationMetaMatiereEleve)                                                                                \
  PREVUE(278, RelationOptionEtablissement)                                                                             \
  PREVUE(279, RelationOrientationEtablissement)                                                                        \
  TABLE(280, RelationPartiesDeClasse, (PartieDeClasse))                                                                \
  PREVUE(281, RelationPeriodeNotationClasse)                                                                           \
  PREVUE(282, RelationPeriodeNotationEleve)                                                                            \
  TABLE(283, RelationPersonnelRessource, (Classe, Groupe, PartieDeClasse, Personnel))                                  \
  PREVUE(284, RelationProfesseurEtablissementVS)                                                                       \
  PREVUE(285, RelationProfesseurProfesseurGEP)                                                                         \
  PREVUE(286, RelationQuestionnaireRepondant)                                                                          \
  TABLE(287, RelationRessourceEleve, (Classe, Eleve, Groupe, PartieDeClasse))                                          \
  PREVUE(288, RelationSessionDeStageRessource)                                                                         \
  PREVUE(289, RelationSousItemNiveauPersonnel)                                                                         \
  PREVUE(290, RelationSousItemNiveauProfesseur)                                                                        \
  PREVUE(291, RelationSpecialiteEtablissement)                                                                         \
  PREVUE(292, RelationSymptomeMedicalPassageInfirmerie)                                                                \
  PREVUE(293, RelationTravailAFaireEleve)                                                                              \
  PREVUE(294, Rencontre)                                                                                               \
  PREVUE(295, DisponibiliteRencontre)                                                                                  \
  PREVUE(296, RelationRencontreMatiere)                                                                                \
  PREVUE(297, RelationRencontreResponsable)                                                                            \
  PREVUE(298, SaisiePrecision)                                                                                         \
  TABLE(299, Service, (OptionsService(), Classe, Groupe, Matiere, Professeur, SousMatiere, SurMatiere))                \
  PREVUE(300, Appreciation)                                                                                            \
  PREVUE(301, AppreciationAnnuelle)                                                                                    \
  PREVUE(302, Devoir)                                                                                                  \
  PREVUE(303, Evaluation)                                                                                              \
  PREVUE(304, RelationDevoirService)                                                                                   \
  PREVUE(305, NoteDEleve)                                                                                              \
  PREVUE(306, MasqueNote)                                                                                              \
  PREVUE(307, RelationElevePilierDeCompetence)                                                                         \
  PREVUE(308, InfosBrevetEleve)                                                                                        \
  PREVUE(309, RelationEleveCompetence)                                                                                 \
  PREVUE(310, RelationEleveElementPilier)                                                                              \
  PREVUE(311, RelationEleveSousItem)                                                                                   \
  PREVUE(312, RelationEvaluationSousItem)                                                                              \
  PREVUE(313, RelationEvaluationEleve)                                                                                 \
  PREVUE(314, RelationPeriodeNotationService)                                                                          \
  PREVUE(315, ECTSEleve)                                                                                               \
  PREVUE(316, RelationEleveService)                                                                                    \
  PREVUE(317, RelationQuestionnaireExploitant)                                                                         \
  PREVUE(318, ServiceGEP)                                                                                              \
  PREVUE(319, RelationCoursServiceGEP)                                                                                 \
  PREVUE(320, SMSType)                                                                                                 \
  PREVUE(321, AbsenceRepas)                                                                                            \
  PREVUE(322, Communication)                                                                                           \
  PREVUE(323, MotifAbsenceEleve)                                                                                       \
  PREVUE(324, AbsenceEleve)                                                                                            \
  PREVUE(325, AbsenceInternat)                                                                                         \
  PREVUE(326, MotifRetard)                                                                                             \
  PREVUE(327, AbsenceFormatGEP)                                                                                        \
  PREVUE(328, NaturePunition)                                                                                          \
  PREVUE(329, NatureSanction)                                                                                          \
  PREVUE(330, Punition)                                                                                                \
  PREVUE(331, ObservationProfesseurEleve)                                                                              \
  PREVUE(332, ProgrammationPunition)                                                                                   \
  PREVUE(333, Retard)                                                                                                  \
  PREVUE(334, ConvocationVieScolaireEvenement)                                                                         \
  PREVUE(335, Sanction)                                                                                                \
  PREVUE(336, ElementDossier)                                                                                          \
  PREVUE(337, RelationSanctionSanctionsPrecedentes)                                                                    \
  PREVUE(338, SMSEnvoye)                                                                                               \
  PREVUE(339, Stage)                                                                                                   \
  PREVUE(340, DatesStage)                                                                                              \
  PREVUE(341, RelationStageMaitreDeStage)                                                                              \
  PREVUE(342, RelationStagePeriodeNotation)                                                                            \
  PREVUE(343, RelationStageProfesseur)                                                                                 \
  PREVUE(344, StatsUtilisateurInternet)                                                                                \
  PREVUE(345, SuiviAbsenceRetard)                                                                                      \
  PREVUE(346, SuiviStage)                                                                                              \
  TABLE(347, Violation, (Classe, ContrainteMatiereClasse, PartieDeClasse, Professeur, Salle))                          \
  TABLE(348, RelationViolationCours, (Cours, Violation))                                                               \
  PREVUE(349, VisaCahierDeTexte)

#define XI_POSITION_BLOC_FEN(P, Nom, ...) pbf##Nom,
#define XI_POSITION_TABLE_FEN(P, Nom, ...) ptf##Nom,

// A block's index in the declaration (its position minus 1).
enum TypePositionBlocFen : Integer
{
  XI_BLOCS_BASE_FEN(XI_POSITION_BLOC_FEN, XI_POSITION_BLOC_FEN) NombreBlocsFen
};

// A table's index in the base (its position minus 1).
enum TypePositionTableFen : Integer
{
  XI_TABLES_BASE_FEN(XI_POSITION_TABLE_FEN, XI_POSITION_TABLE_FEN) NombreTablesFen
};

#undef XI_POSITION_BLOC_FEN
#undef XI_POSITION_TABLE_FEN

// One entry of the declaration.
struct TypeDeclarationBaseFen
{
  // From 1.
  Integer Position = 0;
  // The class's name without its prefix.
  const char16_t* Nom = nullptr;
  // Nil while the class is not built.
  TClass Classe = nullptr;
};

// The grid a new base starts from: the grid block takes it over, the site
// block is sized from it.
using TypeDescriptionGrille = TypeDefautsGrille;
// The country's default grid.
TypeDescriptionGrille DescriptionGrilleParDefaut();

class TBaseXiFen : public TBaseXi
{
  XI_DECLARER_CLASSE(TBaseXiFen, TBaseXi)

  explicit TBaseXiFen(Integer AIndiceBase = 0);

  // --- The declaration, usable without a base ---

  static std::span<const TypeDeclarationBaseFen> DeclarationBlocs();
  static std::span<const TypeDeclarationBaseFen> DeclarationTables();
  // The class declared at that table index: nil for a position whose class
  // is not built; EListError outside 0 .. NombreTablesFen - 1.
  static TClass ClasseTableDIndex(Integer AIndex);
  // The index declared for exactly that class; -1 when none.
  static Integer IndexTableDeClasse(TClass AClasse);
  // The block registered for that position; nil for a block not built.
  TParametresBase* ParametresDePosition(TypePositionBlocFen APosition) const;

  // --- Typed references, never changed after creation ---

#define XI_REFERENCE_BLOC_FEN(P, Nom, A) TParametres##Nom* Parametres##Nom = nullptr;
#define XI_REFERENCE_TABLE_FEN(P, Nom, A) TXi##Nom* Nom = nullptr;
#define XI_SANS_REFERENCE_FEN(P, Nom)
  XI_BLOCS_BASE_FEN(XI_REFERENCE_BLOC_FEN, XI_SANS_REFERENCE_FEN)
  XI_TABLES_BASE_FEN(XI_REFERENCE_TABLE_FEN, XI_SANS_REFERENCE_FEN)
#undef XI_REFERENCE_BLOC_FEN
#undef XI_REFERENCE_TABLE_FEN
#undef XI_SANS_REFERENCE_FEN

  // --- Kinds ---

  // The table declared for the value: nil when the value has none (or its
  // table is not built). A kind this base declares nothing for, or a value
  // outside its enumeration, raises ERangeError: it is never taken for
  // another kind's table.
  template <class T>
  TXiClientServeur_* TableDuGenre(T AValeur) const
  {
    return TableDeGenre(DecrireEnumeration(static_cast<const T*>(nullptr)), static_cast<Integer>(AValeur));
  }
  // Stores the table in the value's cell (the last declaration wins).
  template <class T>
  void Declarer(T AValeur, TXiClientServeur_* ATable)
  {
    AssocParGenre()->Declarer(DecrireEnumeration(static_cast<const T*>(nullptr)).Info, static_cast<Integer>(AValeur),
                              ATable);
  }

  TXiClientServeur_* TableDeGenreRessource(TypeGenreRessource AGenre) const
  {
    return TableDuGenre(AGenre);
  }
  TXiClientServeur_* TableDeGenreArticleDispo(TypeGenreArticleDispo AGenre) const
  {
    return TableDuGenre(AGenre);
  }
  TXiClientServeur_* TableDeGenreRessourceEx(TypeGenreRessourceEx AGenre) const
  {
    return TableDuGenre(AGenre);
  }
  TXiClientServeur_* TableDeGenreFamille(TypeGenreFamille AGenre) const
  {
    return TableDuGenre(AGenre);
  }
  TXiClientServeur_* TableDeParticipantConseil(TypeParticipantConseil AGenre) const
  {
    return TableDuGenre(AGenre);
  }
  TXiClientServeur_* TableDeGenreConvocationConseil(TypeGenreConvocationConseil AGenre) const
  {
    return TableDuGenre(AGenre);
  }
  TXiClientServeur_* TableDeGenreRencontre(TypeGenreRencontre AGenre) const
  {
    return TableDuGenre(AGenre);
  }

  // Fixed answers, without a base (the merge of two bases uses them). Nil
  // for a value without a table or whose table is not built; ERangeError
  // for a value outside the enumeration.
  static TClass ClasseTableDeGenreRessource(TypeGenreRessource AGenre);
  static TClass ClasseTableDeGenreArticleDispo(TypeGenreArticleDispo AGenre);
  static TClass ClasseTableDeGenreRessourceEx(TypeGenreRessourceEx AGenre);
  static TClass ClasseTableDeGenreFamille(TypeGenreFamille AGenre);
  static TClass ClasseTableDeParticipantConseil(TypeParticipantConseil AGenre);
  static TClass ClasseTableDeGenreConvocationConseil(TypeGenreConvocationConseil AGenre);
  static TClass ClasseTableDeGenreRencontre(TypeGenreRencontre AGenre);

  // --- Life of the base ---

  // Every block to its defaults, the grid and the site from the description.
  void ReinitialiserParametres(const TypeDescriptionGrille& ADescription);
  // The parameters of a new, empty base.
  virtual void InitialiserParametresParDefaut();
  // Dependent rows nothing refers to.
  std::vector<TClass> TablesAPurger() override;
  // The inherited purge, then the medical files no student refers to, with
  // the items they carry. A refused deletion of that second step is raised:
  // the purge stops there, what it deleted before stays deleted.
  void PurgerArticlesNonReferences() override;
  // Sets each course's automatic-alternance and in-domain flags from its
  // status and its weeks, writing back only the courses that change.
  void ApresChargement() override;
  // A new base's parameters.
  void ApresVidage() override;

protected:
  void CreerParametres() override;
  void CreerTables() override;
  void DeclarerTablesParGenre() override;

private:
  TXiClientServeur_* TableDeGenre(const TDescriptionEnumeration& AGenre, Integer AValeur) const;
  // The alternance that fits the course's potential weeks; the empty one
  // when none does.
  Cardinal AlternanceDuCours(const TypeCours& ACours);

  // What the tables read from the blocks, read when asked.
  TypeGrilleContraintes GrilleContraintes();
  TFonctionEffectifParGroupe EffectifParGroupe();
  TypeCadreSessionsConseil CadreSessionsConseil();
  TypeTablesPersonnel TablesPersonnel();
  TFonctionQuotiteParDefaut QuotiteParDefaut();
  TypeTablesProfesseur TablesProfesseur();
  TypeParametresClasse ParametresClasse();
  TypeTablesClasse TablesClasse();
  TFonctionNotationParDefaut NotationParDefaut();
  TFonctionOptionsServiceParDefaut OptionsService();

  std::vector<TParametresBase*> FBlocsParPosition;
};
