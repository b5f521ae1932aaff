#include "datamodel/parameters/OptionsFenmor.h"

#include "foundation/runtime/Types.h"
#include "platform/settings/Registre.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
class DossierTemporaire
{
public:
  DossierTemporaire()
    : FChemin(std::filesystem::temp_directory_path() / ("options_fenmor_" + std::to_string(::getpid())))
  {
    std::filesystem::remove_all(FChemin);
  }
  ~DossierTemporaire() { std::filesystem::remove_all(FChemin); }
  String Chemin() const { return Utf8VersChaine(FChemin.string()); }

private:
  std::filesystem::path FChemin;
};

TEST(OptionsFenmor, DeclaresEveryOptionInOrderWithItsDefault)
{
  const TypeDeclarationOptions& d = DeclarationOptionsFenmor();
  EXPECT_EQ(ChaineVersUtf8(d.NomOptions), "Options FENMOR");
  ASSERT_EQ(d.Options.size(), 11u);
  EXPECT_EQ(ChaineVersUtf8(d.Options[1].Nom), "sauvegardeserveur.changementinterdit");
  EXPECT_EQ(ChaineVersUtf8(d.Options[8].Description), "Vérification de la suprposition des cours");
  ASSERT_NE(d.Trouver(u"importsconet.commun"), nullptr);
  EXPECT_EQ(d.Trouver(u"inconnue"), nullptr);

  const TypeOptionsFenmor defaut;
  EXPECT_TRUE(defaut.FicheEleveCommune);
  EXPECT_EQ(defaut.VerificateurSuperpositionCours, TAV_ActifEnVerificationManuelle);
  EXPECT_TRUE(defaut.GroupesDEleves.EstVide());
  OptionsFenmor().debug = true;
  ReinitialiserOptionsFenmor();
  EXPECT_EQ(OptionsFenmor(), defaut);
}

TEST(OptionsFenmor, SettingsRoundTripAndAnOptionNotKeptStaysAsItIs)
{
  DossierTemporaire dossier;
  TRegistre registre(dossier.Chemin());
  TypeOptionsFenmor lues;
  lues.debug = true;
  EXPECT_TRUE(LireOptionsFenmor(registre, lues).empty()) << "no settings file: nothing read, nothing refused";
  EXPECT_TRUE(lues.debug);

  TypeOptionsFenmor ecrites;
  ecrites.sauvegardeserveur.enminutes = true;
  ecrites.GroupesDEleves = {PRGE_ConserverRelationGroupeEleve};
  ecrites.VerificateurSuperpositionCours = TAV_Inactif;
  ecrites.FicheEleveCommune = false;
  ecrites.exportxmlversent.aveccommentairedomaine = true;
  ASSERT_TRUE(EcrireOptionsFenmor(registre, ecrites));
  EXPECT_TRUE(LireOptionsFenmor(registre, lues).empty());
  EXPECT_EQ(lues, ecrites);
}

TEST(OptionsFenmor, AKeptTextThatIsNoValueIsRefusedAndTheOthersAreRead)
{
  DossierTemporaire dossier;
  TRegistre registre(dossier.Chemin());
  registre.EcrireClef(u"Options FENMOR", u"debug", u"peut-être");
  registre.EcrireClef(u"Options FENMOR", u"VerificateurSuperpositionCours", u"TAV_Inconnu");
  registre.EcrireClef(u"Options FENMOR", u"GroupesDEleves", u"[PRGE_Autre]");
  registre.EcrireClef(u"Options FENMOR", u"PasDAbsencesSurSemainesFeriees", u"1");
  TypeOptionsFenmor lues;
  const TStringDynArray refusees = LireOptionsFenmor(registre, lues);
  ASSERT_EQ(refusees.size(), 3u);
  EXPECT_EQ(ChaineVersUtf8(refusees[0]), "Valeur incorrecte pour l'option \"debug\" : \"peut-être\"");
  EXPECT_FALSE(lues.debug);
  EXPECT_EQ(lues.VerificateurSuperpositionCours, TAV_ActifEnVerificationManuelle);
  EXPECT_TRUE(lues.GroupesDEleves.EstVide());
  EXPECT_TRUE(lues.PasDAbsencesSurSemainesFeriees);
}
} // namespace

TEST(OptionsFenmor, DebugModeAdjustsItsOptions)
{
  TypeOptionsFenmor options;
  options.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = true;
  options.sauvegardeserveur.enminutes = true;
  AppliquerModeDebugOptionsFenmor(options);
  EXPECT_TRUE(options.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences) << "nothing changes without debug";
  EXPECT_TRUE(options.sauvegardeserveur.enminutes);
  options.debug = true;
  AppliquerModeDebugOptionsFenmor(options);
  EXPECT_TRUE(options.sauvegardeserveur.changementinterdit);
  EXPECT_FALSE(options.sauvegardeserveur.enminutes);
  EXPECT_FALSE(options.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences);
  EXPECT_TRUE(options.exportxmlversent.aveccommentairedomaine);
}
