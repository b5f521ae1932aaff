// The teachers of the school: identity, career data, service quotas, links
// to the reference tables, contact details, credentials, photo and
// constraints. Two rows are protected: the blank teacher (empty name and
// first name), which stands for no teacher, and the teacher not yet
// designated; every other teacher is a real teacher.
#pragma once

#include "datamodel/resources/Authentifiant.h"
#include "datamodel/resources/AutorisationProfesseur.h"
#include "datamodel/resources/Civilite.h"
#include "datamodel/resources/ContraintesProfesseur.h"
#include "datamodel/resources/Coordonnees.h"
#include "datamodel/resources/CorpsIPR.h"
#include "datamodel/resources/FichierExterne.h"
#include "datamodel/resources/FonctionProf.h"
#include "datamodel/resources/Grade.h"
#include "datamodel/resources/ModaliteAffectation.h"
#include "datamodel/resources/ModaliteService.h"
#include "datamodel/resources/NatureSupport.h"
#include "datamodel/resources/Statut.h"
#include "datamodel/resources/Ville.h"
#include "datamodel/timetable/Discipline.h"
#include "datamodel/timetable/Matiere.h"
#include "datamodel/timetable/Salle.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "engine/users/BaseUtilisateurs.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Duree.h"

#include <functional>

XI_DECLARER_RS(RS_NomProfNonDesigne, u"- Non encore désigné -");

enum class TypeSupport : Byte
{
  Principal,
  Secondaire,
  Gele
};
XI_DECRIRE_ENUMERATION(TypeSupport, u"Principal", u"Secondaire", u"Gele")

// Failed account logins, one counter per login kind (the login services
// say which).
inline constexpr Integer cNombreTentativesConnexionCompte = 11;

struct TypeProfesseur
{
  Cardinal Ident = 0;
  String Nom;
  String Prenom;
  String AbreviationNom;
  String Infos;
  Integer NombreDOccurences = 0;
  Cardinal NumeroCivilite = 0;
  Cardinal NumeroDiscipline = 0;
  String NumeroIndividu;
  Cardinal NumeroStatut = 0;
  Cardinal NumeroSallePreferentielle = 0;
  TypeDuree QuotiteAnnuelle;
  TypeDuree QuotiteService;
  TypeDuree QuotiteServiceRendu;
  TypeDuree MaxHeuresServices;
  TypeDuree OccupationPonderee;
  TypeDuree AHE;
  TypeDuree Decharge;
  TypeDuree DureeRestante;
  Boolean EstExtrait = false;
  Boolean RemplacantPotentiel = false;
  Cardinal NombreHeuresP1 = 0;
  Cardinal DemiJourneesAbsence = 0;
  TDateTime DateNaissance = 0;
  Cardinal NumeroVilleNaissance = 0;
  String Diplome;
  String Commentaire;
  String NumeroInsee;
  TDateTime DateEntreeEchelon = 0;
  Double NoteInspection = 0;
  Cardinal NumeroInspecteur = 0;
  Cardinal NumeroMatierePref = 0;
  Cardinal NumeroAutorisation = 0;
  Cardinal NumeroContraintes = 0;
  Cardinal NumeroCoordonnees = 0;
  Cardinal NumeroNubrel = 0;
  Cardinal NumeroAuthentifiant = 0;
  Cardinal NumeroAuthentifiantENT = 0;
  Cardinal NumeroAuthentifiantQuorvel = 0;
  Cardinal NumeroAuthentifiantCAS = 0;
  String NomJeuneFille;
  Cardinal NumeroGrade = 0;
  Cardinal EchelonGrade = 0;
  Cardinal NumeroModaliteAffectation = 0;
  Cardinal NumeroModaliteService = 0;
  Cardinal NumeroFonctionProf = 0;
  Cardinal NumeroNatureSupport = 0;
  Cardinal NumeroDisciplineRecrut = 0;
  TypeSupport Support = TypeSupport::Principal;
  TDateTime DateGrade = 0;
  TDateTime DateAffectation = 0;
  TDateTime DateInspection = 0;
  Cardinal NumeroGeneration = 0;
  String NUMEN;
  String ParametresInternet;
  Boolean ConsultationCDTAutorisee = false;
  String CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification = 0;
  Word TentativeConnexionCompteAvecEchec[cNombreTentativesConnexionCompte] = {};
  Boolean DestinataireInfosGenerales = false;
  Boolean DestinataireInfosParent = false;
  Cardinal NumeroFichierExternePhoto = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeProfesseur*);

// The tables a teacher row refers to.
struct TypeTablesProfesseur
{
  TXiAuthentifiant* Authentifiants = nullptr;
  TXiAutorisationProfesseur* Autorisations = nullptr;
  TXiCivilite* Civilites = nullptr;
  TXiContraintesProfesseur* Contraintes = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiDiscipline* Disciplines = nullptr;
  TXiFichierExterne* FichiersExternes = nullptr;
  TXiFonctionProf* Fonctions = nullptr;
  TXiGrade* Grades = nullptr;
  TXiInspecteurPedagogique* Inspecteurs = nullptr;
  TXiNubrel* Nubrels = nullptr;
  TXiMatiere* Matieres = nullptr;
  TXiModaliteAffectation* ModalitesAffectation = nullptr;
  TXiModaliteService* ModalitesService = nullptr;
  TXiNatureSupport* NaturesSupport = nullptr;
  TXiSalle* Salles = nullptr;
  TXiStatut* Statuts = nullptr;
  TXiVille* Villes = nullptr;
};

// The default service quota of a new teacher: the resources block's, read
// when a teacher is prepared.
using TFonctionQuotiteParDefaut = std::function<TypeDuree()>;

class TXiProfesseur_Base : public TXiFen<TypeProfesseur>
{
  XI_DECLARER_CLASSE(TXiProfesseur_Base, TXiFen<TypeProfesseur>)

  static constexpr Integer cReserveProfesseurVide = 0;
  static constexpr Integer cReserveProfesseurNonDesigne = 1;

  // Without a quota source, new teachers take a quota of 0.
  TXiProfesseur_Base(TFonctionQuotiteParDefaut AQuotiteParDefaut, const TypeTablesProfesseur& ATables);

  TIndexComparaison<TypeProfesseur>* IndexNomPrenom;
  TIndexComparaison<TypeProfesseur>* IndexExtraitNomPrenom;
  TIndexComparaison<TypeProfesseur>* IndexDureeRestante;
  TIndexComparaison<TypeProfesseur>* IndexNom;
  TIndexComparaison<TypeProfesseur>* IndexNUMEN;
  // Rows with a photo only, unique among them.
  TIndexComparaison<TypeProfesseur>* IndexPhoto;
  TIndexComparaison<TypeProfesseur>* IndexAuthentifiant;
  TIndexComparaison<TypeProfesseur>* IndexAuthentifiantCAS;
  TIndexComparaison<TypeProfesseur>* IndexAuthentifiantENT;
  TIndexComparaison<TypeProfesseur>* IndexAuthentifiantQuorvel;
  TIndexComparaison<TypeProfesseur>* IndexAutorisation;
  TIndexComparaison<TypeProfesseur>* IndexCivilite;
  TIndexComparaison<TypeProfesseur>* IndexContraintes;
  TIndexComparaison<TypeProfesseur>* IndexCoordonnees;
  TIndexComparaison<TypeProfesseur>* IndexDiscipline;
  TIndexComparaison<TypeProfesseur>* IndexDisciplineRecrut;
  TIndexComparaison<TypeProfesseur>* IndexFonctionProf;
  TIndexComparaison<TypeProfesseur>* IndexGrade;
  TIndexComparaison<TypeProfesseur>* IndexInspecteur;
  TIndexComparaison<TypeProfesseur>* IndexNubrel;
  TIndexComparaison<TypeProfesseur>* IndexMatierePref;
  TIndexComparaison<TypeProfesseur>* IndexModaliteAffectation;
  TIndexComparaison<TypeProfesseur>* IndexModaliteService;
  TIndexComparaison<TypeProfesseur>* IndexNatureSupport;
  TIndexComparaison<TypeProfesseur>* IndexSallePreferentielle;
  TIndexComparaison<TypeProfesseur>* IndexStatut;
  TIndexComparaison<TypeProfesseur>* IndexVilleNaissance;

  const TypeTablesProfesseur& Tables() const { return FTables; }

protected:
  TFonctionQuotiteParDefaut FQuotiteParDefaut;
  TypeTablesProfesseur FTables;
};

class TXiProfesseur : public TXiProfesseur_Base
{
  XI_DECLARER_CLASSE(TXiProfesseur, TXiProfesseur_Base)

  using TXiProfesseur_Base::TXiProfesseur_Base;

  void DefautContenu(TypeProfesseur& AContenu) override;

  // --- Protected rows (0 while the initial articles have not run) ---

  Cardinal ProfesseurVide() const { return NumeroReserve(cReserveProfesseurVide); }
  Cardinal ProfesseurNonDesigne() const { return NumeroReserve(cReserveProfesseurNonDesigne); }
  void NoterProfesseurVide(Cardinal ANumero) { NoterReserve(cReserveProfesseurVide, ANumero); }
  void NoterProfesseurNonDesigne(Cardinal ANumero) { NoterReserve(cReserveProfesseurNonDesigne, ANumero); }
  Boolean EstProfesseurReel(Cardinal ANumero) const { return !EstReserve(ANumero); }
  Integer NombreProfesseursReserves() const;
  Integer NombreProfesseursReels() const { return NbArticles() - NombreProfesseursReserves(); }

  // --- Lookups ---

  // Exactly that name and first name (the index ignores case); 0 when none.
  Cardinal ProfesseurDeNomPrenom(const String& ANom, const String& APrenom);
  // The teachers whose field holds the value, in index order.
  TCardinalDynArray ProfesseursDeAuthentifiant(Cardinal AValeur);
  TCardinalDynArray ProfesseursDeAuthentifiantCAS(Cardinal AValeur);
  TCardinalDynArray ProfesseursDeAuthentifiantENT(Cardinal AValeur);
  TCardinalDynArray ProfesseursDeAuthentifiantQuorvel(Cardinal AValeur);
  TCardinalDynArray ProfesseursDeAutorisation(Cardinal AValeur);
  TCardinalDynArray ProfesseursDeCivilite(Cardinal AValeur);
  TCardinalDynArray ProfesseursDeCoordonnees(Cardinal AValeur);
  TCardinalDynArray ProfesseursDeDiscipline(Cardinal AValeur);
  TCardinalDynArray ProfesseursDeDisciplineRecrut(Cardinal AValeur);
  TCardinalDynArray ProfesseursDeFonctionProf(Cardinal AValeur);
  TCardinalDynArray ProfesseursDeGrade(Cardinal AValeur);
  TCardinalDynArray ProfesseursDeInspecteur(Cardinal AValeur);
  TCardinalDynArray ProfesseursDeMatierePref(Cardinal AValeur);
  TCardinalDynArray ProfesseursDeModaliteAffectation(Cardinal AValeur);
  TCardinalDynArray ProfesseursDeModaliteService(Cardinal AValeur);
  TCardinalDynArray ProfesseursDeNatureSupport(Cardinal AValeur);
  TCardinalDynArray ProfesseursDeSallePreferentielle(Cardinal AValeur);
  TCardinalDynArray ProfesseursDeStatut(Cardinal AValeur);
  TCardinalDynArray ProfesseursDeVilleNaissance(Cardinal AValeur);

  // In name, first-name order.
  TCardinalDynArray ProfesseursReelsParNom();

  // --- Extraction ---

  // Never on a protected teacher; True when written.
  Boolean SetEstExtrait(Cardinal ANumero, Boolean AValeur);
  Boolean SetEstExtraitTous(Boolean AValeur);
  // In number order.
  TCardinalDynArray ProfesseursExtraits();
  Integer NombreProfesseursExtraits() { return static_cast<Integer>(ProfesseursExtraits().size()); }

  // --- One teacher ---

  Boolean AOccurrencesMultiples(Cardinal ANumero) const
  {
    return ValeurChamp(ANumero, &TypeProfesseur::NombreDOccurences) > 1;
  }
  Boolean EstRemplacantPotentiel(Cardinal ANumero) const
  {
    return ValeurChamp(ANumero, &TypeProfesseur::RemplacantPotentiel);
  }
  Cardinal MatierePreferee(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeProfesseur::NumeroMatierePref); }
  // The default profile for a missing teacher.
  Cardinal AutorisationDuProfesseur(Cardinal ANumero);
  Boolean EstConsultationCDTAutorisee(Cardinal ANumero) const
  {
    return ValeurChamp(ANumero, &TypeProfesseur::ConsultationCDTAutorisee);
  }
  Boolean EstDestinataireInfosGenerales(Cardinal ANumero) const
  {
    return ValeurChamp(ANumero, &TypeProfesseur::DestinataireInfosGenerales);
  }
  Boolean EstDestinataireInfosParent(Cardinal ANumero) const
  {
    return ValeurChamp(ANumero, &TypeProfesseur::DestinataireInfosParent);
  }
  Cardinal PhotoDuProfesseur(Cardinal ANumero) const
  {
    return ValeurChamp(ANumero, &TypeProfesseur::NumeroFichierExternePhoto);
  }
  // ENB_DemandeCreation (0) when the teacher or the account is missing.
  TypeEtatNubrel EtatNubrelDuProfesseur(Cardinal ANumero) const;

  // --- Contact details ---

  // The contact table's default record when the teacher or its row is
  // missing.
  TypeCoordonnees LireCoordonnees(Cardinal ANumero);
  Cardinal VilleDuProfesseur(Cardinal ANumero) { return LireCoordonnees(ANumero).NumeroVille; }
  Cardinal PaysDuProfesseur(Cardinal ANumero) { return LireCoordonnees(ANumero).NumeroPays; }
  Boolean SMSAutorise(Cardinal ANumero) { return LireCoordonnees(ANumero).SMSAutorise; }
  Boolean EmailAutorise(Cardinal ANumero) { return LireCoordonnees(ANumero).EmailAutorise; }
  Boolean CourrierPapierAutorise(Cardinal ANumero) { return LireCoordonnees(ANumero).CourrierPapierAutorise; }
  Boolean RecoitInfosGeneralesParEmail(Cardinal ANumero)
  {
    return EmailAutorise(ANumero) && EstDestinataireInfosGenerales(ANumero);
  }
  Boolean RecoitInfosParentParEmail(Cardinal ANumero)
  {
    return EmailAutorise(ANumero) && EstDestinataireInfosParent(ANumero);
  }
  Boolean AEmail(Cardinal ANumero) { return TXiCoordonnees::AEmail(LireCoordonnees(ANumero)); }
  String Adresse1(Cardinal ANumero) { return LireCoordonnees(ANumero).Adresse1; }
  String Adresse2(Cardinal ANumero) { return LireCoordonnees(ANumero).Adresse2; }
  String Adresse3(Cardinal ANumero) { return LireCoordonnees(ANumero).Adresse3; }
  String Adresse4(Cardinal ANumero) { return LireCoordonnees(ANumero).Adresse4; }
  String CodePostal(Cardinal ANumero) { return LireCoordonnees(ANumero).CodePostal; }
  String TelephoneFixe(Cardinal ANumero) { return LireCoordonnees(ANumero).TelephoneFixe; }
  String NumeroPortable(Cardinal ANumero) { return LireCoordonnees(ANumero).TelephonePortable.Numero; }
  String IndicatifPortable(Cardinal ANumero) { return LireCoordonnees(ANumero).TelephonePortable.Indicatif; }
  String Email(Cardinal ANumero) { return LireCoordonnees(ANumero).Email; }
  // Every teacher, the protected ones included, in number order.
  TCardinalDynArray ProfesseursDeLaVille(Cardinal AVille);
  Integer NombreProfesseursDeLaVille(Cardinal AVille)
  {
    return static_cast<Integer>(ProfesseursDeLaVille(AVille).size());
  }
  TCardinalDynArray ProfesseursDuPays(Cardinal APays);

private:
};
