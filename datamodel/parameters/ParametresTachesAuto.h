// The tasks that run by themselves: backups and archives of the base and of
// the sibling grades product's base, automatic exports and the automatic
// reading of a timetable made elsewhere. Several settings exist twice, for
// the base and for the client/server settings; a change names its copy
// with the Boolean "CS".
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"
#include "foundation/containers/EnsembleBits.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/Version.h"
#include "foundation/time/Duree.h"
#include "platform/settings/Registre.h"

#include <array>

XI_DECLARER_RS(RS_RepertoireSauvegardes, u"SAUVEGARDES");
XI_DECLARER_RS(RS_RepertoireArchives, u"ARCHIVES");
XI_DECLARER_RS(RS_DestinataireExportManquant,
               u"Vous devez spécifier par qui les données exportées peuvent être déchiffrées.");
XI_DECLARER_RS(RS_NumeroEtablissementVide, u"Le numéro de l'établissement ne doit pas être vide.");
XI_DECLARER_RS(RS_CodeRapprochementVide, u"Le code de rapprochement ne doit pas être vide.");
XI_DECLARER_RS(RS_UrlExportVide, u"L'URL de destination ne doit pas être vide si l'export automatique est activé.");
XI_DECLARER_RS(RS_TypeExportICalIncorrect_D, u"Type d'export iCal incorrect (%d)");

// The folder where files of a kind of task ("ARCHIVAGE", "SAUVEGARDE") go
// by default; '' lets the caller use the base's folder. Registered by the
// application when it has an opinion.
struct IRepertoireParDefaut : virtual IInterface
{
  static constexpr TGUID IID = "{4CB5C01A-2CE1-4A6D-A918-1B2FACA6E636}"_guid;

  virtual String RepertoireParDefaut(const String& AGenreTache) = 0;

protected:
  ~IRepertoireParDefaut() = default;
};

struct TypeParametresSauvegarde
{
  Boolean SauvegardeActive = false;
  // Hours.
  Integer FrequenceSauvegarde = 0;
  String RepertoireSauvegarde;
  Integer CompteurDerniereSauvegarde = 0;
  TDateTime DateDerniereSauvegarde = 0;

  friend bool operator==(const TypeParametresSauvegarde&, const TypeParametresSauvegarde&) = default;
};

enum TypeOptionArchivage : Byte
{
  oaAChaqueOuverture,
  oaQuotidien,
  oaAPremiereOuverture
};
using TypeOptionsArchivage = TEnsembleBits<Byte, 3>;

struct TypeArchivageAutomatiqueORVO
{
  Boolean Activation = false;
  TypeOptionsArchivage OptionsArchivage;
  // Minutes after midnight.
  Cardinal HeureArchivage = 0;
  String Repertoire;
  Cardinal NombreMax = 0;

  friend bool operator==(const TypeArchivageAutomatiqueORVO&, const TypeArchivageAutomatiqueORVO&) = default;
};

struct TypeParametresArchivageDalmire
{
  Boolean ArchivageActif = false;
  TDateTime HeureArchivage = 0;
  Cardinal NombreArchives = 0;
  String RepertoireArchivage;
  TDateTime DateProchainArchivage = 0;
  Boolean AvecPhoto = false;
  Boolean AvecLettreType = false;
  Boolean AvecDocJoint = false;

  friend bool operator==(const TypeParametresArchivageDalmire&, const TypeParametresArchivageDalmire&) = default;
};

enum TypeModificationExportAutoDL : Byte
{
  MEADL_ORVO,
  MEADL_ABS,
  MEADL_GAEV,
  MEADL_RESS
};
using TypeModificationsExportAutoDL = TEnsembleBits<Byte, 4>;

enum TypeSocleEntPartenaire : Byte
{
  TSEP_Aucun,
  TSEP_BROVANE,
  TSEP_DALMIRE,
  TSEP_IntegrateurTest,
  TSEP_Partenaire4,
  TSEP_Partenaire5,
  TSEP_Partenaire6,
  TSEP_Partenaire7,
  TSEP_Partenaire8,
  TSEP_Partenaire9
};

struct TypeExportAutoDalmire
{
  Boolean Activer = false;
  TypeModificationsExportAutoDL TypeModif;
  Boolean ExportOnSave = false;
  Boolean ExportPourTousEtabs = false;
  // Minutes after midnight.
  Cardinal HeureExport = 0;
  Boolean HeureFixe = false;
  TypeDuree PeriodeExport;

  friend bool operator==(const TypeExportAutoDalmire& a, const TypeExportAutoDalmire& b)
  {
    return a.Activer == b.Activer && a.TypeModif == b.TypeModif && a.ExportOnSave == b.ExportOnSave &&
           a.ExportPourTousEtabs == b.ExportPourTousEtabs && a.HeureExport == b.HeureExport &&
           a.HeureFixe == b.HeureFixe && a.PeriodeExport == b.PeriodeExport;
  }
};

struct TypeExportSocleEnt : TypeExportAutoDalmire
{
  TypeSocleEntPartenaire Partenaire = TSEP_Aucun;

  friend bool operator==(const TypeExportSocleEnt& a, const TypeExportSocleEnt& b)
  {
    return static_cast<const TypeExportAutoDalmire&>(a) == static_cast<const TypeExportAutoDalmire&>(b) &&
           a.Partenaire == b.Partenaire;
  }
};

enum TypeDestExportCasIdProduit : Byte
{
  DEIP_Aucun,
  DEIP_Partenaire
};

struct TypeInfoExportCasIdProduit
{
  Boolean RechercheParIdProduit = false;
  TypeDestExportCasIdProduit Destinataire = DEIP_Aucun;
  String CodeRapprochement;
  String UrlExport;
  Boolean ExportAutoActif = false;

  // The first problem of the settings, or ''.
  String Verifier(const String& ACodeEtablissement) const;

  friend bool operator==(const TypeInfoExportCasIdProduit&, const TypeInfoExportCasIdProduit&) = default;
};

struct TypeParametresExportAutoICal
{
  Boolean Activer = false;
  Boolean ExportOnSave = false;
  Boolean HeureFixe = false;
  Cardinal HeureExport = 0;
  TypeDuree PeriodeExport;

  friend bool operator==(const TypeParametresExportAutoICal& a, const TypeParametresExportAutoICal& b)
  {
    return a.Activer == b.Activer && a.ExportOnSave == b.ExportOnSave && a.HeureFixe == b.HeureFixe &&
           a.HeureExport == b.HeureExport && a.PeriodeExport == b.PeriodeExport;
  }
};

enum TypeExportAutoICal : Byte
{
  teiCal_Prof,
  teiCal_Classe,
  teiCal_Groupe,
  teiCal_Eleve,
  teiCal_Salle
};
inline constexpr Integer NombreExportsAutoICal = 5;

enum TypeFrequenceDActivation : Byte
{
  FA_Aucune,
  FA_Jour,
  FA_NHeure,
  FA_Permanente
};
enum TypeImportAutomatique : Byte
{
  TI_ORVO,
  TI_TSR
};
// The fourteen alert messages of an automatic reading.
// What an automatic import of a timetable base warns about.
enum TypeMessageAlerteImportAutoOrvo : Byte
{
  MessageIA_NbrProf,
  MessageIA_AnneePrecedente,
  MessageIA_PremierLundi,
  MessageIA_JoursOuvres,
  MessageIA_Correspondance,
  MessageIA_LibellesHeure,
  MessageIA_ParametresGrille,
  MessageIA_DemiJournee,
  MessageIA_PasDeDBF,
  MessageIA_PasDeCours,
  MessageIA_ChgtClasse,
  MessageIA_PbCahierDeTextes,
  MessageIA_Autre2,
  MessageIA_PremierJourSemaine
};
using TypeEnsembleMessagesDAlerte = TEnsembleBits<Word, MessageIA_PremierJourSemaine + 1>;

inline constexpr Integer NombreDatesGeneration = 8;

struct TypeParametresLectureAutoOrvo
{
  TypeFrequenceDActivation FrequenceDActivation = FA_Aucune;
  TDateTime HeureImport = 0;
  // Hours.
  Cardinal IntervalleDImport = 0;
  String RepertoireDeLecture;
  std::array<TDateTime, NombreDatesGeneration> DateGenerationOrvo{};
  TypeEnsembleMessagesDAlerte MessagesDAlerte;
  TDateTime DateTimeProchainImportAutoOrvo = 0;
  TypeImportAutomatique ImportAutomatiqueDe = TI_ORVO;
  Boolean IgnorerGAEV = false;

  friend bool operator==(const TypeParametresLectureAutoOrvo&, const TypeParametresLectureAutoOrvo&) = default;
};

// The program's folder followed by "SAUVEGARDES" (resp. "ARCHIVES").
String RepertoireSauvegardeParDefaut();
String RepertoireArchivageParDefaut();
// The same under the program folder that the settings of that version of
// the timetable product (its server with AServeur) name as "Chemin
// executable"; '' when the settings do not say.
String RepertoireSauvegardeParDefautSelonVersion(const TypeVersion& AVersion, Boolean AServeur, TRegistre& ARegistre);
String RepertoireArchivageParDefautSelonVersion(const TypeVersion& AVersion, Boolean AServeur, TRegistre& ARegistre);

TypeParametresSauvegarde SauvegardeParDefaut();
TypeArchivageAutomatiqueORVO ArchivageParDefaut();
TypeExportAutoDalmire ExportDalmireParDefaut();
TypeExportSocleEnt ExportSocleEntParDefaut();
TypeParametresExportAutoICal ExportICalParDefaut();

class TParametresTachesAuto : public TParametresDecrits<TParametresTachesAuto>
{
  XI_DECLARER_CLASSE(TParametresTachesAuto, TParametresDecrits<TParametresTachesAuto>)

  enum : Cardinal
  {
    iExportationDalmire = 0,
    iSauvegardeORVO = 1,
    iSauvegardeCompteur = 3,
    iArchivageORVO = 4,
    iArchivageDalmire = 5,
    iSauvegardeDalmire = 6,
    iExportationSocleEnt = 7,
    iLectureAutoORVO = 8,
    iInfoExportCasIdProduit = 9,
    iExportAutoICal = 10
  };

  TParametresTachesAuto() = default;

  static const TDescriptionParametres<TParametresTachesAuto>& Description();

  // Folders are named after the base (the stored form's name), inside the
  // default folder the application gives, else the base's folder.
  void InitialiserParDefaut() override;
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresTachesAuto& AAutre) const;

  void ModifierExportationDalmire(Boolean ASurParametresClientServeur, const TypeExportAutoDalmire& AValeur);
  void ModifierSauvegardeORVO(Boolean ASurParametresClientServeur, const TypeParametresSauvegarde& AValeur);
  void ModifierSauvegardeCompteur(Boolean ASurParametresClientServeur, Integer ACompteurDerniereSauvegarde);
  void ModifierArchivageORVO(Boolean ASurParametresClientServeur, const TypeArchivageAutomatiqueORVO& AValeur);
  void ModifierArchivageDalmire(const TypeParametresArchivageDalmire& AValeur);
  void ModifierSauvegardeDalmire(const TypeParametresSauvegarde& AValeur);
  void ModifierExportationSocleEnt(Boolean ASurParametresClientServeur, const TypeExportSocleEnt& AValeur);
  void ModifierLectureAutoORVO(const TypeParametresLectureAutoOrvo& AValeur);
  void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AValeur);
  void SetParametresExportAutoICal(TypeExportAutoICal AType, const TypeParametresExportAutoICal& AValeur);
  TypeParametresExportAutoICal GetParametresExportAutoICal(TypeExportAutoICal AType) const;

  const TypeParametresSauvegarde& SauvegardeORVO(Boolean AClientServeur) const
  {
    return FSauvegardeORVO[AClientServeur];
  }
  const TypeArchivageAutomatiqueORVO& ArchivageORVO(Boolean AClientServeur) const
  {
    return FArchivageORVO[AClientServeur];
  }
  const TypeExportAutoDalmire& ExportationDalmire(Boolean AClientServeur) const
  {
    return FExportationDalmire[AClientServeur];
  }
  const TypeExportSocleEnt& ExportationSocleEnt(Boolean AClientServeur) const
  {
    return FExportationSocleEnt[AClientServeur];
  }
  const TypeParametresArchivageDalmire& ArchivageDalmire() const { return FArchivageDalmire; }
  const TypeParametresSauvegarde& SauvegardeDalmire() const { return FSauvegardeDalmire; }
  const TypeParametresArchivageDalmire& ArchivageDalmireLocal() const { return FArchivageDalmireLocal; }
  const TypeParametresSauvegarde& SauvegardeDalmireLocal() const { return FSauvegardeDalmireLocal; }
  const TypeParametresLectureAutoOrvo& LectureAutoORVO() const { return FLectureAutoORVO; }
  const TypeInfoExportCasIdProduit& InfoExportCasIdProduit() const { return FInfoExportCasIdProduit; }

private:
  // Setters 5 and 6: always handed to the stored form, flagged, announced,
  // then kept as the local copy unless the base keeps the shared settings.
  template <class R>
  void ModifierDalmire(Cardinal AIndice, R& AStocke, R& ALocal, const R& AValeur, const TypeListeParametres& AValeurs,
                       const String& AAnnonce);

  std::array<TypeParametresSauvegarde, 2> FSauvegardeORVO{};
  std::array<TypeArchivageAutomatiqueORVO, 2> FArchivageORVO{};
  TypeParametresArchivageDalmire FArchivageDalmire;
  TypeParametresSauvegarde FSauvegardeDalmire;
  TypeParametresArchivageDalmire FArchivageDalmireLocal;
  TypeParametresSauvegarde FSauvegardeDalmireLocal;
  std::array<TypeExportAutoDalmire, 2> FExportationDalmire{};
  std::array<TypeExportSocleEnt, 2> FExportationSocleEnt{};
  TypeParametresLectureAutoOrvo FLectureAutoORVO;
  TypeInfoExportCasIdProduit FInfoExportCasIdProduit;
  std::array<TypeParametresExportAutoICal, NombreExportsAutoICal> FExportAutoICal{};
};
