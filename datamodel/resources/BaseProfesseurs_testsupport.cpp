#include "datamodel/resources/BaseProfesseurs_test.h"

Cardinal TBaseProfesseursEssai::CreerMatiere(const String& ALibelle)
{
  TypeMatiere m = Matieres->ContenuParDefaut();
  m.Libelle = ALibelle;
  return Matieres->Creer(m);
}

Cardinal TBaseProfesseursEssai::CreerClasse(const String& ANom, Cardinal ANiveau)
{
  TypeClasse c = Classes->ContenuParDefaut();
  c.Nom = ANom;
  c.NumeroNiveau = ANiveau;
  TypeContraintesClasse k = ContraintesClasses->ContenuParDefaut();
  c.NumeroContraintes = ContraintesClasses->Creer(k);
  return Classes->Creer(c);
}

Cardinal TBaseProfesseursEssai::CreerPartie(Cardinal APartition, const String& ANom)
{
  TypePartieDeClasse p = Parties->ContenuParDefaut();
  p.NumeroPartition = APartition;
  p.NumeroClasse = Partitions->ClasseDeLaPartition(APartition);
  p.Nom = ANom;
  return Parties->Creer(p);
}

Cardinal TBaseProfesseursEssai::CreerGroupe(const String& ANom)
{
  TypeGroupe g = Groupes->ContenuParDefaut();
  g.NomORVO = ANom;
  g.NomDALMIRE = ANom;
  return Groupes->Creer(g);
}

Cardinal TBaseProfesseursEssai::CreerComposante(Cardinal AGroupe, TypeGenreRessource AGenre, Cardinal ANumero)
{
  TypeRelationGroupeComposante r{0, AGroupe, ANumero, AGenre};
  return Composantes->Creer(r);
}

Cardinal TBaseProfesseursEssai::CreerEleve(const String& ANom)
{
  TypeEleve e{0, ANom, u""};
  return Eleves->Creer(e);
}

void TBaseProfesseursEssai::AfterConstruction()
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
  declarer(MaquettesReleve, Creer<TGestionnaireArticlesInitiauxMaquetteReleve>(MaquettesReleve));
  declarer(Etablissements, Creer<TGestionnaireArticlesInitiauxEtablissementBase>(Etablissements));
  declarer(Contrats, Creer<TGestionnaireArticlesInitiauxContrat>(Contrats));
  declarer(Classes, Creer<TGestionnaireArticlesInitiauxClasse>(Classes));
  declarer(Parties, Creer<TGestionnaireArticlesInitiauxPartieDeClasse>(Parties, Classes));
  declarer(Groupes, Creer<TGestionnaireArticlesInitiauxGroupe>(Groupes));
  declarer(Professeurs, Creer<TGestionnaireArticlesInitiauxProfesseur>(Professeurs, true));
  declarer(Personnels, Creer<TGestionnaireArticlesInitiauxPersonnel>(Personnels));
  declarer(Poles, Creer<TGestionnaireArticlesInitiauxPoleDisciplinaire>(Poles));
  CreerArticlesInitiaux(nullptr, false);
  for (Integer i = FPremiereTable; i < NombreTables(); ++i)
    DeclarerValeursInterditesTable(GetTableFromIndex(i));
}

Cardinal TBaseProfesseursEssai::CreerProfesseur(const String& ANom, const String& APrenom)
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

void TBaseProfesseursEssai::DeclarerTablesParGenre()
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
  const TTypeInfo* generation =
    DecrireEnumeration(static_cast<const TypeGenreGenerationAutomatiquePartie*>(nullptr)).Info;
  AssocParGenre()->Declarer(generation, GAPMatiere, Matieres);
}

void TBaseProfesseursEssai::CreerTables()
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
  DivisionsGEP = Ajouter<TXiDivisionGEP>();
  Examens = Ajouter<TXiExamenScolaire>();
  Filieres = Ajouter<TXiFiliere>();
  MaquettesReleve = Ajouter<TXiMaquetteReleve>();
  Etablissements = Ajouter<TXiEtablissementBase>();
  Contrats = Ajouter<TXiContrat>();
  GroupesGEP = Ajouter<TXiGroupeGEP>();
  // No medical files in this base.
  Eleves = Ajouter<TXiEleve>(static_cast<TXiDossierMedical*>(nullptr));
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
  // The class structure, after the teachers its classes point to.
  ContraintesClasses = Ajouter<TXiContraintesClasse>(grille);
  TypeParametresClasse parametres{[this] { return NotationParDefaut; }, [this] { return FinSecondTrimestre; },
                                  [this] { return FinPremierSemestre; }, [this] { return PremiereDate; }};
  TypeTablesClasse classes;
  classes.Calendriers = Calendriers;
  classes.Contraintes = ContraintesClasses;
  classes.DivisionsGEP = DivisionsGEP;
  classes.Etablissements = Etablissements;
  classes.Examens = Examens;
  classes.Filieres = Filieres;
  classes.MaquettesReleve = MaquettesReleve;
  classes.Niveaux = Niveaux;
  classes.Professeurs = Professeurs;
  Classes = Ajouter<TXiClasse>(parametres, classes);
  Partitions = Ajouter<TXiPartition>(Classes);
  Groupes = Ajouter<TXiGroupe>([this] { return NotationParDefaut; }, Contrats, GroupesGEP, Niveaux);
  Parties = Ajouter<TXiPartieDeClasse>(Classes, DivisionsGEP, Matieres, Partitions);
  RelationsParties = Ajouter<TXiRelationPartiesDeClasse>(Parties);
  Composantes = Ajouter<TXiRelationGroupeComposante>(Classes, Groupes, Parties);
  ElevesRessources = Ajouter<TXiRelationRessourceEleve>(Classes, Eleves, Groupes, Parties);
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
