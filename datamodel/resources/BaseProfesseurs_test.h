// A base holding the school tables and the teachers' tables, with their
// protected rows made by their initial-article managers and their refused
// values declared, as the school base does.
#pragma once

#include "datamodel/resources/ArticlesInitiauxProfesseurs.h"
#include "datamodel/resources/Authentifiant.h"
#include "datamodel/resources/AutorisationPersonnel.h"
#include "datamodel/resources/AutorisationProfesseur.h"
#include "datamodel/resources/BasesProfesseurs.h"
#include "datamodel/resources/Civilite.h"
#include "datamodel/resources/Classe.h"
#include "datamodel/resources/ContrainteMatiereClasse.h"
#include "datamodel/resources/ContraintesProfesseur.h"
#include "datamodel/resources/Coordonnees.h"
#include "datamodel/resources/CopieUtilisateur.h"
#include "datamodel/resources/CorpsIPR.h"
#include "datamodel/resources/FichierExterne.h"
#include "datamodel/resources/FonctionPersonnel.h"
#include "datamodel/resources/FonctionProf.h"
#include "datamodel/resources/Grade.h"
#include "datamodel/resources/Groupe.h"
#include "datamodel/resources/ModaliteAffectation.h"
#include "datamodel/resources/ModaliteService.h"
#include "datamodel/resources/NatureSupport.h"
#include "datamodel/resources/PartieDeClasse.h"
#include "datamodel/resources/Personnel.h"
#include "datamodel/resources/PoleDisciplinaire.h"
#include "datamodel/resources/Professeur.h"
#include "datamodel/resources/RelationIPRDiscipline.h"
#include "datamodel/resources/RelationPersonnelRessource.h"
#include "datamodel/resources/RelationProfMatiere.h"
#include "datamodel/resources/RelationProfNiveau.h"
#include "datamodel/resources/RelationProfPoleDisciplinaire.h"
#include "datamodel/resources/RelationProfsIncompatibles.h"
#include "datamodel/resources/RelationRemplacantMatiere.h"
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
  Cardinal CreerMatiere(const String& ALibelle)
  {
    TypeMatiere m = Matieres->ContenuParDefaut();
    m.Libelle = ALibelle;
    return Matieres->Creer(m);
  }
  Cardinal CreerClasse(const String& ANom, Cardinal ANiveau = 0)
  {
    TypeClasse c{0, ANom, ANiveau};
    return Classes->Creer(c);
  }

  void AfterConstruction() override
  {
    inherited::AfterConstruction();
    auto declarer = [this](TXi* ATable, IGestionnaireArticlesInitiaux* AGestionnaire) {
      DeclarerGestionnaireArticlesInitiaux(ATable->ClassType(), Intf<IGestionnaireArticlesInitiaux>(AGestionnaire));
    };
    declarer(Statuts, Creer<TGestionnaireArticlesInitiauxStatut>(Statuts));
    declarer(ModalitesAffectation, Creer<TGestionnaireArticlesInitiauxModaliteAffectation>(ModalitesAffectation));
    declarer(ModalitesService, Creer<TGestionnaireArticlesInitiauxModaliteService>(ModalitesService));
    declarer(NaturesSupport, Creer<TGestionnaireArticlesInitiauxNatureSupport>(NaturesSupport));
    declarer(Autorisations, Creer<TGestionnaireArticlesInitiauxAutorisationProfesseur>(Autorisations));
    declarer(AutorisationsPersonnel, Creer<TGestionnaireArticlesInitiauxAutorisationPersonnel>(AutorisationsPersonnel));
    declarer(Classes, Creer<TGestionnaireArticlesInitiauxClasse>(Classes));
    declarer(Professeurs, Creer<TGestionnaireArticlesInitiauxProfesseur>(Professeurs, true));
    declarer(Personnels, Creer<TGestionnaireArticlesInitiauxPersonnel>(Personnels));
    declarer(Poles, Creer<TGestionnaireArticlesInitiauxPoleDisciplinaire>(Poles));
    CreerArticlesInitiaux(nullptr, false);
    for (Integer i = FPremiereTable; i < NombreTables(); ++i)
      DeclarerValeursInterditesTable(GetTableFromIndex(i));
  }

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
  TXiClasse* Classes = nullptr;
  TXiGroupe* Groupes = nullptr;
  TXiPartieDeClasse* Parties = nullptr;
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
  Cardinal CreerProfesseur(const String& ANom, const String& APrenom = u"")
  {
    TypeProfesseur p = Professeurs->ContenuParDefaut();
    p.Nom = ANom;
    p.Prenom = APrenom;
    TypeAuthentifiant a{};
    p.NumeroAuthentifiant = Authentifiants->Creer(a);
    p.NumeroAuthentifiantENT = p.NumeroAuthentifiant;
    p.NumeroAuthentifiantQuorvel = p.NumeroAuthentifiant;
    TypeContraintesProfesseur c = Contraintes->ContenuParDefaut();
    p.NumeroContraintes = Contraintes->Creer(c);
    return Professeurs->Creer(p);
  }

protected:
  void DeclarerTablesParGenre() override
  {
    inherited::DeclarerTablesParGenre();
    const TTypeInfo* genreService = DecrireEnumeration(static_cast<const TypeGenreService*>(nullptr)).Info;
    AssocParGenre()->Declarer(genreService, GS_Matiere, Matieres);
    AssocParGenre()->Declarer(genreService, GS_SousMatiere, SousMatieres);
    const TTypeInfo* genreRessource = DecrireEnumeration(static_cast<const TypeGenreRessource*>(nullptr)).Info;
    AssocParGenre()->Declarer(genreRessource, static_cast<Integer>(TypeGenreRessource::Professeur), Professeurs);
    AssocParGenre()->Declarer(genreRessource, static_cast<Integer>(TypeGenreRessource::Groupe), Groupes);
    AssocParGenre()->Declarer(genreRessource, static_cast<Integer>(TypeGenreRessource::Classe), Classes);
    AssocParGenre()->Declarer(genreRessource, static_cast<Integer>(TypeGenreRessource::PartieDivision), Parties);
    AssocParGenre()->Declarer(genreRessource, static_cast<Integer>(TypeGenreRessource::Salle), Salles);
  }

  void CreerTables() override
  {
    inherited::CreerTables();
    FPremiereTable = NombreTables();
    Niveaux = Ajouter<TXiNiveau>();
    Authentifiants = Ajouter<TXiAuthentifiant>();
    Civilites = Ajouter<TXiCivilite>();
    Coordonnees = Ajouter<TXiCoordonnees>();
    Villes = Ajouter<TXiVille>();
    FichiersExternes = Ajouter<TXiFichierExterne>();
    CopiesUtilisateur = Ajouter<TXiCopieUtilisateur>();
    Nubrels = Ajouter<TXiNubrel>(false);
    AutorisationsPersonnel = Ajouter<TXiAutorisationPersonnel>();
    FonctionsPersonnel = Ajouter<TXiFonctionPersonnel>();
    Classes = Ajouter<TXiClasse>(Niveaux);
    Groupes = Ajouter<TXiGroupe>();
    Parties = Ajouter<TXiPartieDeClasse>();
    SousMatieres = Ajouter<TXiSousMatiere>(Matieres);
    SurMatieres = Ajouter<TXiSurMatiere>();
    // The grid of the constraints: 2 places per sequence, a lunch break on
    // the first two days.
    TypeGrilleContraintes grille{[] { return Cardinal(2); }, [] { return TypeJoursSemaine{0, 1}; }};
    Contraintes = Ajouter<TXiContraintesProfesseur>(grille);
    FonctionsProf = Ajouter<TXiFonctionProf>();
    Grades = Ajouter<TXiGrade>();
    Inspecteurs = Ajouter<TXiInspecteurPedagogique>(Authentifiants, Civilites, Coordonnees);
    Statuts = Ajouter<TXiStatut>();
    ModalitesAffectation = Ajouter<TXiModaliteAffectation>();
    ModalitesService = Ajouter<TXiModaliteService>();
    NaturesSupport = Ajouter<TXiNatureSupport>();
    Autorisations = Ajouter<TXiAutorisationProfesseur>();
    TypeTablesProfesseur tables;
    tables.Authentifiants = Authentifiants;
    tables.Autorisations = Autorisations;
    tables.Civilites = Civilites;
    tables.Contraintes = Contraintes;
    tables.Coordonnees = Coordonnees;
    tables.Disciplines = Disciplines;
    tables.FichiersExternes = FichiersExternes;
    tables.Fonctions = FonctionsProf;
    tables.Grades = Grades;
    tables.Inspecteurs = Inspecteurs;
    tables.Nubrels = Nubrels;
    tables.Matieres = Matieres;
    tables.ModalitesAffectation = ModalitesAffectation;
    tables.ModalitesService = ModalitesService;
    tables.NaturesSupport = NaturesSupport;
    tables.Salles = Salles;
    tables.Statuts = Statuts;
    tables.Villes = Villes;
    Professeurs = Ajouter<TXiProfesseur>([] { return TypeDuree(18.0 / 24); }, tables);
    Services = Ajouter<TXiService>([this] { return OptionsService; }, Classes, Groupes, Matieres, Professeurs,
                                   SousMatieres, SurMatieres);
    TypeTablesPersonnel personnel;
    personnel.Authentifiants = Authentifiants;
    personnel.Autorisations = AutorisationsPersonnel;
    personnel.Civilites = Civilites;
    personnel.Coordonnees = Coordonnees;
    personnel.CopiesUtilisateur = CopiesUtilisateur;
    personnel.FichiersExternes = FichiersExternes;
    personnel.Fonctions = FonctionsPersonnel;
    personnel.Nubrels = Nubrels;
    Personnels = Ajouter<TXiPersonnel>(personnel);
    RelationsPersonnel = Ajouter<TXiRelationPersonnelRessource>(Classes, Groupes, Parties, Personnels);
    Poles = Ajouter<TXiPoleDisciplinaire>(Professeurs);
    ProfsPoles = Ajouter<TXiRelationProfPoleDisciplinaire>(Poles, Professeurs);
    ProfsMatieres = Ajouter<TXiRelationProfMatiere>(Matieres, Professeurs);
    ProfsNiveaux = Ajouter<TXiRelationProfNiveau>(Niveaux, Professeurs);
    ProfsIncompatibles = Ajouter<TXiRelationProfsIncompatibles>(Professeurs);
    Remplacants = Ajouter<TXiRelationRemplacantMatiere>(Matieres, Professeurs);
    ContraintesMatieres = Ajouter<TXiContrainteMatiereClasse>(Classes, Matieres);
    BasesProfesseurs = Ajouter<TXiBasesProfesseurs>(Professeurs);
    InspecteursDisciplines = Ajouter<TXiRelationInspecteurDiscipline>(Disciplines, Inspecteurs);
  }

private:
  Integer FPremiereTable = 0;
};
