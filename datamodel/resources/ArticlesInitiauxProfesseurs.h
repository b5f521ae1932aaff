// The managers that create the protected rows of the teachers' tables when
// a base is made or read, and note their numbers in the tables: each finds
// its row first and creates it only when it is missing.
#pragma once

#include "datamodel/resources/AutorisationPersonnel.h"
#include "datamodel/resources/AutorisationProfesseur.h"
#include "datamodel/resources/Classe.h"
#include "datamodel/resources/ModaliteAffectation.h"
#include "datamodel/resources/ModaliteService.h"
#include "datamodel/resources/NatureSupport.h"
#include "datamodel/resources/Personnel.h"
#include "datamodel/resources/PoleDisciplinaire.h"
#include "datamodel/resources/Professeur.h"
#include "datamodel/resources/Statut.h"
#include "engine/tables/ArticlesInitiaux.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"

XI_DECLARER_RS(RS_ModaliteAffectationPosteDefinitif, u"POSTE DEF");
XI_DECLARER_RS(RS_ModaliteAffectationRemplacement, u"REMPLACEME");
XI_DECLARER_RS(RS_ModaliteServiceMiTemps, u"MI-TMPS");
XI_DECLARER_RS(RS_ModaliteServiceTempsPlein, u"TMPS PLEIN");
XI_DECLARER_RS(RS_ModaliteServiceTempsPartage, u"TMPS PART");
XI_DECLARER_RS(RS_ProfilPersonnelParDefaut, u"Profil par défaut");
XI_DECLARER_RS(RS_PersonnelChefDEtab, u"Chef d'établissement");
XI_DECLARER_RS(RS_PersonnelCPE, u"CPE");
XI_DECLARER_RS(RS_PersonnelAssSociale, u"Ass. sociale");
XI_DECLARER_RS(RS_PersonnelSurveillant, u"Surveillant");
XI_DECLARER_RS(RS_PersonnelConseilDiscipline, u"Conseil de discipline");
XI_DECLARER_RS(RS_FonctionProviseur, u"Proviseur");
XI_DECLARER_RS(RS_FonctionCPE, u"CPE");
XI_DECLARER_RS(RS_FonctionAssistanteSociale, u"Assistante sociale");
XI_DECLARER_RS(RS_FonctionSurveillant, u"Surveillant");

class TGestionnaireArticlesInitiauxStatut : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxStatut, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxStatut(TXiStatut* ATable) : FTable(ATable) {}
  // "Définitif" and "Provisoire".
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiStatut* FTable;
};

class TGestionnaireArticlesInitiauxModaliteAffectation : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxModaliteAffectation, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxModaliteAffectation(TXiModaliteAffectation* ATable) : FTable(ATable) {}
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiModaliteAffectation* FTable;
};

class TGestionnaireArticlesInitiauxModaliteService : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxModaliteService, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxModaliteService(TXiModaliteService* ATable) : FTable(ATable) {}
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiModaliteService* FTable;
};

class TGestionnaireArticlesInitiauxNatureSupport : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxNatureSupport, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxNatureSupport(TXiNatureSupport* ATable) : FTable(ATable) {}
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiNatureSupport* FTable;
};

class TGestionnaireArticlesInitiauxAutorisationProfesseur : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxAutorisationProfesseur, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxAutorisationProfesseur(TXiAutorisationProfesseur* ATable) : FTable(ATable) {}
  // The two predefined profiles, with the rights of a new profile and the
  // converter's default rights of their origin.
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiAutorisationProfesseur* FTable;
};

class TGestionnaireArticlesInitiauxAutorisationPersonnel : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxAutorisationPersonnel, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxAutorisationPersonnel(TXiAutorisationPersonnel* ATable) : FTable(ATable) {}
  // The default staff profile.
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiAutorisationPersonnel* FTable;
};

class TGestionnaireArticlesInitiauxClasse : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxClasse, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxClasse(TXiClasse* ATable) : FTable(ATable) {}
  // The empty class.
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiClasse* FTable;
};

class TGestionnaireArticlesInitiauxProfesseur : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxProfesseur, TGestionnaireArticlesInitiaux)

  // AAvecNonDesigne: the kinds of base that hold a teacher not yet
  // designated.
  TGestionnaireArticlesInitiauxProfesseur(TXiProfesseur* ATable, Boolean AAvecNonDesigne)
    : FTable(ATable), FAvecNonDesigne(AAvecNonDesigne)
  {
  }
  // The blank teacher, then the teacher not yet designated. Each gets its
  // own credentials with no password set and its own constraints row: a
  // placeholder never carries another user's password.
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  Cardinal TrouverOuCreer(const String& ANom, Integer ANombreDOccurences);

  TXiProfesseur* FTable;
  Boolean FAvecNonDesigne;
};

class TGestionnaireArticlesInitiauxPersonnel : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxPersonnel, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxPersonnel(TXiPersonnel* ATable) : FTable(ATable) {}
  // The five predefined staff rows, each found by origin, else by name with
  // an empty first name, else created with its function (when that function
  // exists) and credentials of its own with no password set.
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiPersonnel* FTable;
};

class TGestionnaireArticlesInitiauxPoleDisciplinaire : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxPoleDisciplinaire, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxPoleDisciplinaire(TXiPoleDisciplinaire* ATable) : FTable(ATable) {}
  // The empty pole, the table's default article, and the three standard
  // poles.
  void CreerArticlesSysteme(Boolean ADrapeau) override;

private:
  TXiPoleDisciplinaire* FTable;
};
