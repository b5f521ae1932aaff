// The school's non-teaching staff: identity, function, credentials, contact
// details, authorisation profile, photo, the link to a user account, and
// who receives information, may sanction or chairs councils. Five rows are
// predefined by origin; unlike the teachers, none is protected.
#pragma once

#include "datamodel/resources/Authentifiant.h"
#include "datamodel/resources/AutorisationPersonnel.h"
#include "datamodel/resources/Civilite.h"
#include "datamodel/resources/Coordonnees.h"
#include "datamodel/resources/CopieUtilisateur.h"
#include "datamodel/resources/FichierExterne.h"
#include "datamodel/resources/FonctionPersonnel.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "engine/users/BaseUtilisateurs.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

enum TypeOrigineCreationPersonnel : Byte
{
  OCPe_Utilisateur,
  OCPe_Expl_ChefDEtab,
  OCPe_Expl_CPE,
  OCPe_Expl_AssSociale,
  OCPe_Expl_Surveillant,
  OCPe_Expl_ConseilDiscipline
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationPersonnel, u"OCPe_Utilisateur", u"OCPe_Expl_ChefDEtab", u"OCPe_Expl_CPE",
                       u"OCPe_Expl_AssSociale", u"OCPe_Expl_Surveillant", u"OCPe_Expl_ConseilDiscipline")

enum TypeEtatLienUtilisateur : Byte
{
  ELU_NonDetermine,
  ELU_Etabli,
  ELU_Aucun,
  ELU_Desynchronise
};
XI_DECRIRE_ENUMERATION(TypeEtatLienUtilisateur, u"ELU_NonDetermine", u"ELU_Etabli", u"ELU_Aucun", u"ELU_Desynchronise")

struct TypePersonnel
{
  Cardinal Ident = 0;
  TypeOrigineCreationPersonnel OrigineCreation = OCPe_Utilisateur;
  Cardinal NumeroCivilite = 0;
  String Nom;
  String Prenom;
  Cardinal NumeroFonction = 0;
  Cardinal NumeroAuthentifiant = 0;
  Cardinal NumeroAuthentifiantENT = 0;
  Cardinal NumeroAuthentifiantCAS = 0;
  Cardinal NumeroCoordonnees = 0;
  Cardinal NumeroAutorisation = 0;
  Boolean AutoriseSanction = false;
  Boolean PresidentConseil = false;
  Boolean DestinataireInfosGenerales = false;
  Boolean DestinataireInfosParent = false;
  Boolean EstExtrait = false;
  Cardinal NumeroNubrel = 0;
  Cardinal NumeroCopieUtilisateur = 0;
  TypeEtatLienUtilisateur EtatLienUtilisateur = ELU_NonDetermine;
  Cardinal NumeroFichierExternePhoto = 0;
};

const TDescriptionRecord& DecrireRecord(const TypePersonnel*);

struct TypeTablesPersonnel
{
  TXiAuthentifiant* Authentifiants = nullptr;
  TXiAutorisationPersonnel* Autorisations = nullptr;
  TXiCivilite* Civilites = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiCopieUtilisateur* CopiesUtilisateur = nullptr;
  TXiFichierExterne* FichiersExternes = nullptr;
  TXiFonctionPersonnel* Fonctions = nullptr;
  TXiNubrel* Nubrels = nullptr;
};

class TXiPersonnel_Base : public TXiFen<TypePersonnel>
{
  XI_DECLARER_CLASSE(TXiPersonnel_Base, TXiFen<TypePersonnel>)

  explicit TXiPersonnel_Base(const TypeTablesPersonnel& ATables);

  static Boolean EstOriginePredefinie(TypeOrigineCreationPersonnel AOrigine)
  {
    return AOrigine >= OCPe_Expl_ChefDEtab && AOrigine <= OCPe_Expl_ConseilDiscipline;
  }

  const TypeTablesPersonnel& Tables() const { return FTables; }

  TIndexComparaison<TypePersonnel>* IndexNomPrenom;
  TIndexComparaison<TypePersonnel>* IndexFonctionNomPrenom;
  TIndexComparaison<TypePersonnel>* IndexExtraitNomPrenom;
  TIndexComparaison<TypePersonnel>* IndexSanctionFonctionNomPrenom;
  // Each predefined origin once.
  TIndexComparaison<TypePersonnel>* IndexOrigine;
  // Rows with a photo only, unique among them.
  TIndexComparaison<TypePersonnel>* IndexPhoto;
  TIndexComparaison<TypePersonnel>* IndexAuthentifiant;
  TIndexComparaison<TypePersonnel>* IndexAuthentifiantCAS;
  TIndexComparaison<TypePersonnel>* IndexAuthentifiantENT;
  TIndexComparaison<TypePersonnel>* IndexAutorisation;
  TIndexComparaison<TypePersonnel>* IndexCivilite;
  TIndexComparaison<TypePersonnel>* IndexCoordonnees;
  TIndexComparaison<TypePersonnel>* IndexCopieUtilisateur;
  TIndexComparaison<TypePersonnel>* IndexNubrel;

protected:
  TypeTablesPersonnel FTables;
};

class TXiPersonnel : public TXiPersonnel_Base
{
  XI_DECLARER_CLASSE(TXiPersonnel, TXiPersonnel_Base)

  using TXiPersonnel_Base::TXiPersonnel_Base;

  void DefautContenu(TypePersonnel& AContenu) override;

  // Exactly that name and first name; 0 when none.
  Cardinal PersonnelDeNomPrenom(const String& ANom, const String& APrenom);
  // 0 for the user origin or when absent.
  Cardinal PersonnelPredefini(TypeOrigineCreationPersonnel AOrigine);
  TCardinalDynArray PersonnelsDeAuthentifiant(Cardinal AValeur);
  TCardinalDynArray PersonnelsDeAuthentifiantCAS(Cardinal AValeur);
  TCardinalDynArray PersonnelsDeAuthentifiantENT(Cardinal AValeur);
  TCardinalDynArray PersonnelsDeAutorisation(Cardinal AValeur);
  TCardinalDynArray PersonnelsDeCivilite(Cardinal AValeur);
  TCardinalDynArray PersonnelsDeCoordonnees(Cardinal AValeur);

  // The contact table's default record when absent.
  TypeCoordonnees LireCoordonnees(Cardinal ANumero);
  // The credentials table's default record when absent.
  TypeAuthentifiant LireAuthentifiant(Cardinal ANumero);
  Cardinal VilleDuPersonnel(Cardinal ANumero) { return LireCoordonnees(ANumero).NumeroVille; }
  Boolean SMSAutorise(Cardinal ANumero) { return LireCoordonnees(ANumero).SMSAutorise; }
  Boolean EmailAutorise(Cardinal ANumero) { return LireCoordonnees(ANumero).EmailAutorise; }
  Boolean CourrierPapierAutorise(Cardinal ANumero) { return LireCoordonnees(ANumero).CourrierPapierAutorise; }
  Boolean AEmail(Cardinal ANumero) { return TXiCoordonnees::AEmail(LireCoordonnees(ANumero)); }
  String Adresse1(Cardinal ANumero) { return LireCoordonnees(ANumero).Adresse1; }
  String Adresse2(Cardinal ANumero) { return LireCoordonnees(ANumero).Adresse2; }
  String Adresse3(Cardinal ANumero) { return LireCoordonnees(ANumero).Adresse3; }
  String Adresse4(Cardinal ANumero) { return LireCoordonnees(ANumero).Adresse4; }
  String CodePostal(Cardinal ANumero) { return LireCoordonnees(ANumero).CodePostal; }
  String TelephoneFixe(Cardinal ANumero) { return LireCoordonnees(ANumero).TelephoneFixe; }
  TypeTelephonePortable TelephonePortable(Cardinal ANumero) { return LireCoordonnees(ANumero).TelephonePortable; }
  String NumeroPortable(Cardinal ANumero) { return LireCoordonnees(ANumero).TelephonePortable.Numero; }
  String IndicatifPortable(Cardinal ANumero) { return LireCoordonnees(ANumero).TelephonePortable.Indicatif; }
  String Email(Cardinal ANumero) { return LireCoordonnees(ANumero).Email; }

  Boolean EstDestinataireInfosGenerales(Cardinal ANumero) const
  {
    return ValeurChamp(ANumero, &TypePersonnel::DestinataireInfosGenerales);
  }
  // The flag, and a function of an admitted kind.
  Boolean EstDestinataireInfosParent(Cardinal ANumero) const
  {
    return ValeurChamp(ANumero, &TypePersonnel::DestinataireInfosParent) && GenreFonctionAdmis(ANumero);
  }
  Boolean GenreFonctionAdmis(Cardinal ANumero) const;
  Boolean RecoitInfosGeneralesParEmail(Cardinal ANumero)
  {
    return EmailAutorise(ANumero) && EstDestinataireInfosGenerales(ANumero);
  }
  Boolean RecoitInfosParentParEmail(Cardinal ANumero)
  {
    return EmailAutorise(ANumero) && EstDestinataireInfosParent(ANumero);
  }
  Boolean EstPresidentConseil(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypePersonnel::PresidentConseil); }
  // ENB_DemandeCreation (0) when none.
  TypeEtatNubrel EtatNubrelDuPersonnel(Cardinal ANumero) const;
  Cardinal PhotoDuPersonnel(Cardinal ANumero) const
  {
    return ValeurChamp(ANumero, &TypePersonnel::NumeroFichierExternePhoto);
  }
  // In number order.
  TCardinalDynArray PersonnelsDeLaVille(Cardinal AVille);
  Integer NombrePersonnelsDeLaVille(Cardinal AVille)
  {
    return static_cast<Integer>(PersonnelsDeLaVille(AVille).size());
  }

private:
};
