#include "datamodel/parameters/ParametresConfiguration.h"

#include "datamodel/parameters/PersistanceParametres_test.h"
#include "foundation/runtime/DateHeure.h"

#include "foundation/time/JourEssai_test.h"
#include <gtest/gtest.h>

namespace {
struct TConfiguration
{
  TConfiguration() { Annee->ModifierPremiereEtDerniereDate(Jour(2023, 9, 4), Jour(2024, 7, 6), false); }

  Possede<TParametresGrille> Grille = [] {
    Possede<TParametresGrille> grille = CreerPossede<TParametresGrille>();
    grille->InitialiserParDefaut();
    return grille;
  }();
  Possede<TParametresAnnee> Annee = [this] {
    Possede<TParametresAnnee> annee = CreerPossede<TParametresAnnee>(Grille.get());
    annee->InitialiserParDefaut(u"/chemin/absent");
    return annee;
  }();
  TBlocEnregistre<TParametresConfiguration> Configuration{Annee.get()};
};

// Counts the announcements of one block under one name.
struct TAbonne
{
  void Recevoir(TPublisher*, std::span<const String> AEvenement, void*)
  {
    ++Nombre;
    Dernier.assign(AEvenement.begin(), AEvenement.end());
  }
  Integer Nombre = 0;
  std::vector<String> Dernier;
};

class TPublisherEssai : public TPublisherParametresBase
{
  XI_DECLARER_CLASSE(TPublisherEssai, TPublisherParametresBase)

  TPublisherEssai() = default;
  Boolean NotificationsApiSuspendues() override { return false; }
};
} // namespace

TEST(ParametresConfiguration, ChangesAreAnnouncedUnderTheirNameOnlyWhenReal)
{
  TConfiguration c;
  TParametresConfiguration& configuration = *c.Configuration.Bloc;
  Possede<TPublisherEssai> publisher = CreerPossede<TPublisherEssai>();
  configuration.SetPublisher(publisher.get());
  TAbonne filiere, tous;
  publisher->GestionAbonnementParametreBase(true, &configuration, cNotifApresModification, u"FILIERE",
                                            TypeCallbackNotification::Methode<&TAbonne::Recevoir>(&filiere));
  publisher->GestionAbonnementParametreBase(true, &configuration, cNotifGenerique, u"ignoré",
                                            TypeCallbackNotification::Methode<&TAbonne::Recevoir>(&tous));
  configuration.ModifierGestionFilieres(true);
  EXPECT_EQ(filiere.Nombre, 0);
  configuration.ModifierGestionFilieres(false);
  EXPECT_EQ(filiere.Nombre, 1);
  configuration.ModifierTailleMinMotDePasse(12);
  configuration.ModifierDeconnexionAutomatique(true, 600);
  EXPECT_EQ(filiere.Nombre, 1);
  EXPECT_EQ(tous.Nombre, 3) << "the two-element path hears every announcement of the block";
  EXPECT_EQ(tous.Dernier, (std::vector<String>{u"ApresModification", u"DECONNEXION"}));
  EXPECT_EQ(TPublisherParametresBase::CheminEvenement(&configuration, cNotifGenerique, u"X"),
            (std::vector<String>{u"PARAMBASE", u"TParametresConfiguration"}));

  // Switched off and on again, the branch delivers.
  publisher->InhiberEvenementsBase();
  configuration.ModifierGestionFilieres(true);
  EXPECT_EQ(filiere.Nombre, 1);
  publisher->DesinhiberEvenementsBase();
  configuration.ModifierGestionFilieres(false);
  EXPECT_EQ(filiere.Nombre, 2);
  configuration.SetPublisher(nullptr);
}

TEST(ParametresConfiguration, GroupsRecordOnlyTheirChangedParts)
{
  TConfiguration c;
  TParametresConfiguration& configuration = *c.Configuration.Bloc;
  TPersistanceEssai& p = *c.Configuration.Persistance;
  configuration.SetActivationGestionRepas(RepasSoir, true);
  EXPECT_EQ(p.Modifications.back().Noms(), (std::vector<String>{u"ADPS"}));
  TypeSuspensionImport suspension = configuration.SuspensionImport();
  suspension.Plages[1].HeureFin = 19.0 / 24;
  configuration.ModifierSuspensionImport(suspension);
  EXPECT_EQ(p.Modifications.back().Noms(), (std::vector<String>{u"SF2"}));
  configuration.ModifierSuspensionImport(suspension);
  EXPECT_EQ(p.Modifications.size(), 2u);
  EXPECT_EQ(configuration.SuspensionImport().Plages[0].HeureDebut, 8.0 / 24);
}

TEST(ParametresConfiguration, AutomaticLockingAddsThePassedWeeks)
{
  TConfiguration c;
  TParametresConfiguration& configuration = *c.Configuration.Bloc;
  const TDateTime semaine5 = Jour(2023, 10, 4);
  TypeParametresVerrouSemaines verrou;
  verrou.FDomaineVerrouillage.AjouterSemaine(20);
  configuration.ModifierVerrouSemaines(verrou);
  configuration.MAJSemainesClotureesSiClotureAutomatique(semaine5);
  EXPECT_EQ(configuration.VerrouSemaines().FDomaineVerrouillage.ToDynArray(), (TIntegerDynArray{20}));
  verrou.FClotureAutomatique = true;
  configuration.ModifierVerrouSemaines(verrou);
  configuration.MAJSemainesClotureesSiClotureAutomatique(semaine5);
  EXPECT_EQ(configuration.VerrouSemaines().FDomaineVerrouillage.ToDynArray(), (TIntegerDynArray{1, 2, 3, 4, 20}));
}

TEST(ParametresConfiguration, EverySetterRecordsWhatReplaysIntoAnEqualBlock)
{
  TConfiguration c;
  TParametresConfiguration& k = *c.Configuration.Bloc;
  EXPECT_EQ(ChaineVersUtf8(k.CommentaireBase()), "Ici, vous pouvez saisir un commentaire lié  à votre fichier.");
  k.ModifierGestionParEleves(true);
  k.ModifierAfficherSequences(true);
  k.ModifierDisciplineProfesseurAffichee(true);
  k.ModifierCommentaireBase(u"Lycée");
  k.ModifierFichierRacineHTML(u"index.html");
  k.ModifierNomFichierDOS(true);
  k.ModifierCompresserFichierDeNotes(false);
  k.ModifierGestionFilieres(false);
  k.ModifierNumeroCourrier(7);
  k.ModifierGestionEntrepriseActive(false);
  k.ModifierGestionENTActive(true);
  k.ModifierGestionAppelsNonFaits(false);
  k.ModifierTailleMaxDocJointEtablissement(2048);
  k.ModifierVerrouillerCDTVises(true);
  k.ModifierSemainesCalendaires(true);
  k.ModifierGestionB2I(true);
  k.ModifierGestionECTS(true);
  k.ModifierMiseAJourBrevet(true);
  k.ModifierTailleMinMotDePasse(10);
  TypeParametresVerrouSemaines verrou;
  verrou.FClotureAutomatique = true;
  verrou.FDomaineVerrouillage.AjouterIntervalle(1, 3);
  k.ModifierVerrouSemaines(verrou);
  TypeSuspensionImport suspension = k.SuspensionImport();
  suspension.DateFinSuspensionImport = Jour(2024, 1, 1);
  suspension.Plages[0].Active = true;
  suspension.Plages[1].HeureDebut = 13.0 / 24;
  k.ModifierSuspensionImport(suspension);
  k.ModifierActivationGestionRepas({false, true});
  TypeParametresServiceParDefaut service;
  service.ProfSousMatiere = false;
  service.MatiereProfSurMemeLigne = true;
  k.ModifierParametresServiceParDefaut(service);
  k.ModifierDeconnexionAutomatique(true, 900);

  TConfiguration d;
  EXPECT_FALSE(d.Configuration.Bloc->MemesValeurs(k));
  c.Configuration.Persistance->Rejouer(*d.Configuration.Bloc);
  EXPECT_TRUE(d.Configuration.Bloc->MemesValeurs(k));
}
