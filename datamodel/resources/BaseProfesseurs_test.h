// A base holding the school tables and the teachers' tables, with their
// protected rows made by their initial-article managers and their refused
// values declared, as the school base does.
#pragma once

#include "datamodel/resources/ArticlesInitiauxClasses.h"
#include "datamodel/resources/ArticlesInitiauxProfesseurs.h"
#include "datamodel/resources/Authentifiant.h"
#include "datamodel/resources/AutorisationPersonnel.h"
#include "datamodel/resources/AutorisationProfesseur.h"
#include "datamodel/resources/BasesProfesseurs.h"
#include "datamodel/resources/Civilite.h"
#include "datamodel/resources/Classe.h"
#include "datamodel/resources/ContrainteMatiereClasse.h"
#include "datamodel/resources/ContraintesClasse.h"
#include "datamodel/resources/ContraintesProfesseur.h"
#include "datamodel/resources/Contrat.h"
#include "datamodel/resources/Coordonnees.h"
#include "datamodel/resources/CopieUtilisateur.h"
#include "datamodel/resources/CorpsIPR.h"
#include "datamodel/resources/DivisionGEP.h"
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
#include "datamodel/resources/MaquetteReleve.h"
#include "datamodel/resources/ModaliteAffectation.h"
#include "datamodel/resources/ModaliteService.h"
#include "datamodel/resources/NatureSupport.h"
#include "datamodel/resources/PartieDeClasse.h"
#include "datamodel/resources/Partition.h"
#include "datamodel/resources/Personnel.h"
#include "datamodel/resources/PoleDisciplinaire.h"
#include "datamodel/resources/Professeur.h"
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
#include "datamodel/resources/Ville.h"
#include "datamodel/timetable/BaseTables_test.h"
#include "datamodel/timetable/Niveau.h"
#include "engine/users/BaseUtilisateurs.h"

class TBaseProfesseursEssai : public TBaseTablesEssai
{
  XI_DECLARER_CLASSE(TBaseProfesseursEssai, TBaseTablesEssai)

  TBaseProfesseursEssai() = default;

  // A subject of that label.
  Cardinal CreerMatiere(const String& ALibelle);
  // A class of that name with a constraints row of its own.
  Cardinal CreerClasse(const String& ANom, Cardinal ANiveau = 0);
  Cardinal CreerPartition(Cardinal AClasse, const String& ANom,
                          TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun)
  {
    TypePartition p = Partitions->ContenuParDefaut();
    p.NumeroClasse = AClasse;
    p.Nom = ANom;
    p.GenerationAutomatique = AGeneration;
    return Partitions->Creer(p);
  }
  // A part of the partition's class.
  Cardinal CreerPartie(Cardinal APartition, const String& ANom);
  // A group of that name in both products.
  Cardinal CreerGroupe(const String& ANom);
  Cardinal CreerComposante(Cardinal AGroupe, TypeGenreRessource AGenre, Cardinal ANumero);
  Cardinal CreerEleve(const String& ANom);

  void AfterConstruction() override;

  TXiNiveau* Niveaux = nullptr;
  TXiAuthentifiant* Authentifiants = nullptr;
  TXiCivilite* Civilites = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiVille* Villes = nullptr;
  TXiFichierExterne* FichiersExternes = nullptr;
  TXiCopieUtilisateur* CopiesUtilisateur = nullptr;
  TXiNubrel* Nubrels = nullptr;
  TXiAutorisationPersonnel* AutorisationsPersonnel = nullptr;
  TXiFonctionPersonnel* FonctionsPersonnel = nullptr;
  TXiDivisionGEP* DivisionsGEP = nullptr;
  TXiExamenScolaire* Examens = nullptr;
  TXiFiliere* Filieres = nullptr;
  TXiMaquetteReleve* MaquettesReleve = nullptr;
  TXiEtablissementBase* Etablissements = nullptr;
  TXiContrat* Contrats = nullptr;
  TXiGroupeGEP* GroupesGEP = nullptr;
  TXiEleve* Eleves = nullptr;
  TXiContraintesClasse* ContraintesClasses = nullptr;
  TXiClasse* Classes = nullptr;
  TXiPartition* Partitions = nullptr;
  TXiGroupe* Groupes = nullptr;
  TXiPartieDeClasse* Parties = nullptr;
  TXiRelationPartiesDeClasse* RelationsParties = nullptr;
  TXiRelationGroupeComposante* Composantes = nullptr;
  TXiRelationRessourceEleve* ElevesRessources = nullptr;
  // The grading block's default rhythm and the year block's dates.
  TypeGenreNotation NotationParDefaut = Semestrielle;
  TDateTime FinSecondTrimestre = 0;
  TDateTime FinPremierSemestre = 0;
  TDateTime PremiereDate = 0;
  TXiSousMatiere* SousMatieres = nullptr;
  TXiSurMatiere* SurMatieres = nullptr;
  TXiContraintesProfesseur* Contraintes = nullptr;
  TXiFonctionProf* FonctionsProf = nullptr;
  TXiGrade* Grades = nullptr;
  TXiInspecteurPedagogique* Inspecteurs = nullptr;
  TXiStatut* Statuts = nullptr;
  TXiModaliteAffectation* ModalitesAffectation = nullptr;
  TXiModaliteService* ModalitesService = nullptr;
  TXiNatureSupport* NaturesSupport = nullptr;
  TXiAutorisationProfesseur* Autorisations = nullptr;
  TXiProfesseur* Professeurs = nullptr;
  TXiService* Services = nullptr;
  TXiPersonnel* Personnels = nullptr;
  TXiRelationPersonnelRessource* RelationsPersonnel = nullptr;
  TXiPoleDisciplinaire* Poles = nullptr;
  TXiRelationProfPoleDisciplinaire* ProfsPoles = nullptr;
  TXiRelationProfMatiere* ProfsMatieres = nullptr;
  TXiRelationProfNiveau* ProfsNiveaux = nullptr;
  TXiRelationProfsIncompatibles* ProfsIncompatibles = nullptr;
  TXiRelationRemplacantMatiere* Remplacants = nullptr;
  TXiContrainteMatiereClasse* ContraintesMatieres = nullptr;
  TXiBasesProfesseurs* BasesProfesseurs = nullptr;
  TXiRelationInspecteurDiscipline* InspecteursDisciplines = nullptr;
  // The configuration block's default service options.
  TypeOptionsServiceParDefaut OptionsService;

  // A real teacher with its own credentials and constraints.
  Cardinal CreerProfesseur(const String& ANom, const String& APrenom = u"");

protected:
  void DeclarerTablesParGenre() override;

  void CreerTables() override;

private:
  Integer FPremiereTable = 0;
};
