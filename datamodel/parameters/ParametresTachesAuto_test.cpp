#include "datamodel/parameters/ParametresTachesAuto.h"

#include "datamodel/parameters/PersistanceParametres_test.h"

#include <gtest/gtest.h>

#include "foundation/runtime/TexteEssai_test.h"
#include <filesystem>
#include <string>

namespace {
class TPublisherEssai : public TPublisherParametresBase
{
  XI_DECLARER_CLASSE(TPublisherEssai, TPublisherParametresBase)

  TPublisherEssai() = default;
  Boolean NotificationsApiSuspendues() override { return false; }
};

struct TAbonne
{
  void Recevoir(TPublisher*, std::span<const String>, void* AArg)
  {
    ++Nombre;
    DernierCS = *static_cast<Boolean*>(AArg);
  }
  Integer Nombre = 0;
  Boolean DernierCS = false;
};

// A block of a base named C:\Bases\Lycee.xyz, its defaults set once the
// stored form is attached.
struct TTaches
{
  TTaches()
  {
    Taches.Persistance->Nom = u"C:\\Bases\\Lycee.xyz";
    Taches.Bloc->InitialiserParDefaut();
    Taches.Persistance->Oublier();
  }
  TBlocEnregistre<TParametresTachesAuto> Taches;
};
} // namespace

TEST(ParametresTachesAuto, DefaultsNameTheirFoldersAfterTheBase)
{
  TTaches t;
  const TParametresTachesAuto& taches = *t.Taches.Bloc;
  EXPECT_EQ(U8(taches.ArchivageDalmire().RepertoireArchivage), "C:\\Bases\\Archives_Lycee");
  EXPECT_EQ(U8(taches.SauvegardeDalmire().RepertoireSauvegarde), "C:\\Bases\\Sauvegardes_Lycee");
  EXPECT_EQ(U8(taches.LectureAutoORVO().RepertoireDeLecture), "C:\\Bases\\");
  EXPECT_EQ(taches.LectureAutoORVO().IntervalleDImport, 2u);
  EXPECT_TRUE(taches.ArchivageDalmire().ArchivageActif);
  EXPECT_EQ(taches.ArchivageDalmire().NombreArchives, 15u);
  EXPECT_EQ(taches.ArchivageORVO(true).HeureArchivage, 780u);
  EXPECT_TRUE(taches.ArchivageORVO(false).OptionsArchivage.Contient(oaQuotidien));
  EXPECT_EQ(taches.SauvegardeORVO(false).FrequenceSauvegarde, 24);
  const TypeParametresExportAutoICal salle = taches.GetParametresExportAutoICal(teiCal_Salle);
  EXPECT_FALSE(salle.Activer);
  EXPECT_EQ(salle.HeureExport, 480u);
  EXPECT_DOUBLE_EQ(salle.PeriodeExport.FValeur, 1.0);
  EXPECT_EQ(taches.ExportationSocleEnt(true).Partenaire, TSEP_Aucun);
  EXPECT_TRUE(taches.ExportationDalmire(false).TypeModif.Contient(MEADL_RESS));
}

TEST(ParametresTachesAuto, CopiesAreNamedByCSAndOnlyChangesTravel)
{
  TTaches t;
  TParametresTachesAuto& taches = *t.Taches.Bloc;
  TPersistanceEssai& p = *t.Taches.Persistance;
  Possede<TPublisherEssai> publisher = CreerPossede<TPublisherEssai>();
  taches.SetPublisher(publisher.get());
  TAbonne abonne;
  publisher->GestionAbonnementParametreBase(true, &taches, cNotifApresModification, u"PEXPORTDL",
                                            TypeCallbackNotification::Methode<&TAbonne::Recevoir>(&abonne));
  TypeExportAutoDalmire export_ = taches.ExportationDalmire(true);
  taches.ModifierExportationDalmire(true, export_);
  EXPECT_TRUE(p.Modifications.empty());
  EXPECT_EQ(abonne.Nombre, 0);
  export_.HeureExport = 600;
  taches.ModifierExportationDalmire(true, export_);
  ASSERT_EQ(p.Modifications.size(), 1u);
  EXPECT_EQ(p.Modifications[0].Noms(), (std::vector<String>{u"CS", u"HE"}));
  EXPECT_EQ(abonne.Nombre, 1);
  EXPECT_TRUE(abonne.DernierCS);
  EXPECT_EQ(taches.ExportationDalmire(false).HeureExport, 480u);

  taches.ModifierSauvegardeCompteur(false, 7);
  EXPECT_EQ(taches.SauvegardeORVO(false).CompteurDerniereSauvegarde, 7);
  EXPECT_EQ(taches.SauvegardeORVO(true).CompteurDerniereSauvegarde, 0);
  EXPECT_EQ(p.Modifications.back().Noms(), (std::vector<String>{u"CS", u"CD"}));

  // Setters 5 and 6 hand their changes on flagged, and keep the local copy
  // only for a base that does not hold the shared settings.
  TypeParametresArchivageDalmire archivage = taches.ArchivageDalmire();
  archivage.AvecPhoto = true;
  taches.ModifierArchivageDalmire(archivage);
  EXPECT_TRUE(p.Modifications.back().Option);
  EXPECT_FALSE(taches.ArchivageDalmireLocal().AvecPhoto);
  p.Requete = false;
  archivage.NombreArchives = 3;
  taches.ModifierArchivageDalmire(archivage);
  EXPECT_EQ(p.Modifications.back().Noms(), (std::vector<String>{u"AN"}));
  EXPECT_TRUE(taches.ArchivageDalmireLocal() == taches.ArchivageDalmire());

  // A replay without "CS" raises and changes nothing.
  TDictionnaireParametres sansCS;
  sansCS.Add(u"HE", TParametresBase::CreerParametreCardinal(1));
  EXPECT_THROW(taches.AppliquerModification(TParametresTachesAuto::iExportationDalmire, sansCS), Exception);
  EXPECT_EQ(taches.ExportationDalmire(true).HeureExport, 600u);
  taches.SetPublisher(nullptr);
}

TEST(ParametresTachesAuto, EverySetterRecordsWhatReplaysIntoAnEqualBlock)
{
  TTaches t;
  TParametresTachesAuto& taches = *t.Taches.Bloc;
  TypeExportAutoDalmire export_ = taches.ExportationDalmire(false);
  export_.Activer = true;
  export_.PeriodeExport = TypeDuree(0.5);
  export_.TypeModif = TypeModificationsExportAutoDL{MEADL_ABS};
  taches.ModifierExportationDalmire(false, export_);
  TypeParametresSauvegarde sauvegarde = taches.SauvegardeORVO(true);
  sauvegarde.RepertoireSauvegarde = u"/srv/sauvegardes";
  sauvegarde.DateDerniereSauvegarde = 45000.25;
  taches.ModifierSauvegardeORVO(true, sauvegarde);
  taches.ModifierSauvegardeCompteur(true, 4);
  TypeArchivageAutomatiqueORVO archivage = taches.ArchivageORVO(false);
  archivage.OptionsArchivage = TypeOptionsArchivage{oaAChaqueOuverture, oaAPremiereOuverture};
  archivage.NombreMax = 3;
  taches.ModifierArchivageORVO(false, archivage);
  TypeParametresArchivageDalmire archivageDL = taches.ArchivageDalmire();
  archivageDL.AvecDocJoint = true;
  taches.ModifierArchivageDalmire(archivageDL);
  TypeParametresSauvegarde sauvegardeDL = taches.SauvegardeDalmire();
  sauvegardeDL.FrequenceSauvegarde = 12;
  taches.ModifierSauvegardeDalmire(sauvegardeDL);
  TypeExportSocleEnt socle = taches.ExportationSocleEnt(true);
  socle.Partenaire = TSEP_Partenaire7;
  socle.HeureFixe = false;
  taches.ModifierExportationSocleEnt(true, socle);
  TypeParametresLectureAutoOrvo lecture = taches.LectureAutoORVO();
  for (Integer i = 0; i < NombreDatesGeneration; ++i)
    lecture.DateGenerationOrvo[static_cast<std::size_t>(i)] = 45000.0 + i;
  lecture.MessagesDAlerte = TypeEnsembleMessagesDAlerte{0, 13};
  lecture.FrequenceDActivation = FA_NHeure;
  lecture.ImportAutomatiqueDe = TI_TSR;
  taches.ModifierLectureAutoORVO(lecture);
  TypeInfoExportCasIdProduit info;
  info.RechercheParIdProduit = true;
  info.Destinataire = DEIP_Partenaire;
  info.UrlExport = u"https://exemple.invalid/depot";
  taches.ModifierInfoExportCasIdProduit(info);
  TypeParametresExportAutoICal ical = taches.GetParametresExportAutoICal(teiCal_Groupe);
  ical.Activer = true;
  ical.PeriodeExport = TypeDuree(7.0);
  taches.SetParametresExportAutoICal(teiCal_Groupe, ical);
  EXPECT_EQ(t.Taches.Persistance->Modifications.back().Noms(), (std::vector<String>{u"AC2", u"PE2"}));

  TTaches autre;
  EXPECT_FALSE(autre.Taches.Bloc->MemesValeurs(taches));
  t.Taches.Persistance->Rejouer(*autre.Taches.Bloc);
  EXPECT_TRUE(autre.Taches.Bloc->MemesValeurs(taches));
  EXPECT_EQ(autre.Taches.Bloc->LectureAutoORVO().DateGenerationOrvo[5], 45005.0);
}

TEST(ParametresTachesAuto, ExportByProductIdentifierIsChecked)
{
  TypeInfoExportCasIdProduit info;
  EXPECT_EQ(U8(info.Verifier(u"")), "");
  info.RechercheParIdProduit = true;
  EXPECT_EQ(U8(info.Verifier(u"0750001A")),
            "Vous devez spécifier par qui les données exportées peuvent être déchiffrées.");
  info.Destinataire = DEIP_Partenaire;
  EXPECT_EQ(U8(info.Verifier(u"")), "Le numéro de l'établissement ne doit pas être vide.");
  EXPECT_EQ(U8(info.Verifier(u"0750001A")), "Le code de rapprochement ne doit pas être vide.");
  info.CodeRapprochement = u"R";
  info.ExportAutoActif = true;
  EXPECT_EQ(U8(info.Verifier(u"0750001A")),
            "L'URL de destination ne doit pas être vide si l'export automatique est activé.");
  info.UrlExport = u"https://exemple.invalid";
  EXPECT_EQ(U8(info.Verifier(u"0750001A")), "");
}

TEST(ParametresTachesAuto, DefaultFoldersOfAnotherVersionComeFromTheSettings)
{
  const std::filesystem::path dossier = std::filesystem::temp_directory_path() /
                                        ("taches_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  TRegistre registre(Utf8VersChaine(dossier.string()));
  const TypeVersion version{6, 1, 4};
  EXPECT_EQ(U8(RepertoireSauvegardeParDefautSelonVersion(version, false, registre)), "");
  registre.EcrireUserClef(u"Software\\Brovane\\ORVO Serveur\\6.1.0\\Session", u"Chemin executable", u"/opt/orvo/");
  EXPECT_EQ(U8(RepertoireArchivageParDefautSelonVersion(version, true, registre)), "/opt/orvo/ARCHIVES");
  EXPECT_EQ(U8(RepertoireSauvegardeParDefautSelonVersion(version, false, registre)), "");
  EXPECT_NE(U8(RepertoireSauvegardeParDefaut()).find("SAUVEGARDES"), std::string::npos);
  std::filesystem::remove_all(dossier);
}
