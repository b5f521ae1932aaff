#include "datamodel/stored/schoolbase/NetBaseFen.h"

#include "datamodel/schoolbase/ArticlesInitiauxBaseXiFen.h"
#include "datamodel/stored/schoolbase/FichierNetBaseFen.h"
#include "datamodel/stored/schoolbase/InstanciateurNetBaseFenLocal.h"
#include "datamodel/stored/schoolbase/NetDonneeNotification.h"
#include "datamodel/stored/tables/InstanciateursTablesStockees.h"
#include "datamodel/stored/tables/NetTableFen_Groupe.h"
#include "invocation/basedisk/InstanciateurNetBase.h"
#include "invocation/basefile/FichierBaseEssai_test.h"
#include "invocation/basefile/GenresCommandesModification.h"
#include "invocation/basefile/LectureEcritureCommandesModifications.h"
#include "invocation/basefile/NetFormatters_Fen.h"
#include "invocation/basefile/SqueletteNetFichier.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

const TypeVersion cVersionNetBaseFenEssai{{22, 0, 3, 7}, u"Essai"};

// The school base object, with another list of instanciators when given
// and, when asked, one more section that the school base does not read.
class TNetBaseFenEssai : public TNetBaseFen
{
  XI_DECLARER_CLASSE(TNetBaseFenEssai, TNetBaseFen)

public:
  using TNetBaseFen::TNetBaseFen;

  std::vector<const TypeInstanciateurStocke*> Instanciateurs;
  Boolean AvecSectionInconnue = false;

protected:
  std::span<const TypeInstanciateurStocke* const> InstanciateursTables() const override
  {
    return Instanciateurs.empty() ? TNetBaseFen::InstanciateursTables()
                                  : std::span<const TypeInstanciateurStocke* const>(Instanciateurs);
  }
  void CreerNetDonnees() override
  {
    TNetBaseFen::CreerNetDonnees();
    if (AvecSectionInconnue)
      AjouterNetDonnee(::Creer<TNetDonneeEssai>(u"SECTIONINCONNUE", std::vector<Integer>{1, 2, 3}));
  }
};

// One school base and its base object; the object goes first.
struct TBaseFenDisqueEssai
{
  explicit TBaseFenDisqueEssai(const TypeVersion& AVersion = cVersionNetBaseFenEssai)
    : Instanciateur(Creer<TInstanciateurNetBaseFenLocal>()), BaseXi(CreerPossede<TBaseXiFen>()),
      NetBase(CreerPossede<TNetBaseFenEssai>(nullptr, Intf<IPersonnalisationNetBase>(Instanciateur), 0, BaseXi.get()))
  {
    NetBase->SetVersionApplication(AVersion);
  }
  ~TBaseFenDisqueEssai() { NetBase.reset(); }

  TNetBaseFenEssai* operator->() { return NetBase.get(); }

  Intf<TInstanciateurNetBaseFenLocal> Instanciateur;
  Possede<TBaseXiFen> BaseXi;
  Possede<TNetBaseFenEssai> NetBase;
};

// A folder removed with its content at the end.
struct TDossierNetBaseFenEssai
{
  TDossierNetBaseFenEssai()
  {
    std::string modele = (std::filesystem::temp_directory_path() / "netbasefen-XXXXXX").string();
    Chemin = ::mkdtemp(modele.data()) ? modele : std::string();
  }
  ~TDossierNetBaseFenEssai()
  {
    std::error_code e;
    std::filesystem::remove_all(Chemin, e);
  }
  String Nom(const char* AFichier) const { return Utf8VersChaine((std::filesystem::path(Chemin) / AFichier).string()); }

  std::string Chemin;
};

String TexteErreurNetBaseFen(const Intf<IErreur>& AErreur)
{
  return AErreur ? FormaterResultatAvecDetail(Intf<IResultat>(AErreur)) : String();
}

String TexteExceptionNetBaseFen(const Exception& AException)
{
  if (const auto* net = dynamic_cast<const EExceptionNet*>(&AException))
    if (Intf<IResultat> r = const_cast<EExceptionNet*>(net)->GetResultat())
      return FormaterResultatAvecDetail(r);
  return AException.Message();
}

// The names of the data sections of a base file, in file order.
std::vector<String> SectionsDuFichierNetBaseFen(const String& ANomFichier)
{
  auto* support = Creer<TSupportEssai>();
  Intf<ISupportNetFormatter> garde(support);
  support->Flux.LoadFromFile(ANomFichier);
  support->Flux.SetPosition(0);
  Possede<TNetFormatter> formatter(cNetFormatterFen22.Creer(garde));
  Intf<INetFormatterMonoFichier> mono = Intf<INetFormatter>(formatter.get()).Query<INetFormatterMonoFichier>();
  std::vector<String> noms;
  if (!mono)
    return noms;
  Possede<TSqueletteNetFichier> squelette(mono->ConstruireSquelette(nullptr));
  for (const TypeElementSquelette& e : squelette->Elements())
    if (e.Genre == TypeGenreElementSquelette::GES_NetDonnee)
      noms.push_back(e.Nom);
  return noms;
}

TypeGroupe GroupeNetBaseFen(const String& ANomORVO, const String& ANomDALMIRE, Cardinal AEffectif)
{
  TypeGroupe g;
  g.NomORVO = ANomORVO;
  g.NomDALMIRE = ANomDALMIRE;
  g.Effectif = AEffectif;
  g.CreeDansORVO = true;
  return g;
}

// The groups instanciator whose bases before 22.0.3 need a reader not
// built.
const TypeInstanciateurStocke& InstanciateurGroupeManquantEssai()
{
  static const TypeInstanciateurStocke i = [] {
    TypeInstanciateurStocke r = InstanciateurGroupe();
    r.Choix.insert(r.Choix.begin(),
                   TypeChoixDisposition{cProduitNonAssigne, TypeVersion{22, 0, 3}, nullptr, "TNetGroupeAvant22_0_3"});
    return r;
  }();
  return i;
}

class NetBaseFen : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
    InitialiserCustomParametre();
    InitialiserCommandesModification();
    InitialiserLectureEcritureCommandes();
    InitialiserNetXi();
  }

  // A new base on disk, then three groups and blocks away from their
  // defaults, written.
  void CreerBaseRemplie(TBaseFenDisqueEssai& ABase)
  {
    Intf<IErreur> erreur;
    try
    {
      ABase->Creer(Fichier, erreur);
    }
    catch (const Exception& e)
    {
      FAIL() << ChaineVersUtf8(TexteExceptionNetBaseFen(e));
    }
    ASSERT_FALSE(erreur) << ChaineVersUtf8(TexteErreurNetBaseFen(erreur));
    TXiGroupe& groupes = *ABase.BaseXi->Groupe;
    for (TypeGroupe g : {GroupeNetBaseFen(u"4A1", u"4e A groupe 1", 14), GroupeNetBaseFen(u"4A2", u"4e A groupe 2", 13),
                         GroupeNetBaseFen(u"LV2", u"Allemand", 22)})
      groupes.Creer(g);
    ABase.BaseXi->ParametresCalculateur->ModifierMaxContraintesParRessource(11);
    ABase.BaseXi->ParametresAnnee->ModifierAnneeScolaire(u"Année 2026-2027");
    ABase.BaseXi->ParametresConfiguration->ModifierCommentaireBase(u"Lycée d'essai");
    ABase.BaseXi->ParametresContact->ModifierIndicatifTelephonique(u"+262");
    ABase->Enregistrer(erreur);
    ASSERT_FALSE(erreur) << ChaineVersUtf8(TexteErreurNetBaseFen(erreur));
  }

  TDossierNetBaseFenEssai Dossier;
  String Fichier = Dossier.Nom("lycee.orvo");
};

TEST_F(NetBaseFen, ABaseWrittenToItsFileIsReadBackEqualIntoAFreshBase)
{
  TBaseFenDisqueEssai source;
  source->Instanciateurs = {&InstanciateurGroupe()};
  ASSERT_NO_FATAL_FAILURE(CreerBaseRemplie(source));

  TBaseFenDisqueEssai lue;
  lue->Instanciateurs = {&InstanciateurGroupe()};
  // The parameters first, the notifications last.
  EXPECT_EQ(SectionsDuFichierNetBaseFen(Fichier),
            (std::vector<String>{cNomDonneeParametresBase, u"GROUPE", cNomDonneeNotifications}));
  Intf<IErreur> erreur;
  try
  {
    // Shared with the base that wrote it, for reading only.
    lue->Ouvrir(Fichier, {TypeModeOuvertureFichier::GOF_LectureSeule}, erreur);
  }
  catch (const Exception& e)
  {
    FAIL() << ChaineVersUtf8(TexteExceptionNetBaseFen(e));
  }
  ASSERT_FALSE(erreur) << ChaineVersUtf8(TexteErreurNetBaseFen(erreur));
  ASSERT_TRUE(lue->EstChargee());
  EXPECT_EQ(lue->GetIdentifiant(), source->GetIdentifiant());

  TXiGroupe& ecrits = *source.BaseXi->Groupe;
  TXiGroupe& relus = *lue.BaseXi->Groupe;
  ASSERT_EQ(relus.GetNumerosArticles().size(), ecrits.GetNumerosArticles().size());
  for (Cardinal numero : ecrits.GetNumerosArticles())
  {
    TypeGroupe e;
    ecrits.LireArticle(numero, e);
    const Cardinal relu = relus.NumeroDepuisIdent(e.Ident);
    ASSERT_NE(relu, 0u) << e.Ident;
    TypeGroupe r;
    relus.LireArticle(relu, r);
    EXPECT_EQ(r.NomORVO, e.NomORVO);
    EXPECT_EQ(r.NomDALMIRE, e.NomDALMIRE);
    EXPECT_EQ(r.Effectif, e.Effectif);
    EXPECT_EQ(r.CreeDansORVO, e.CreeDansORVO);
    EXPECT_EQ(r.OrigineCreation, e.OrigineCreation);
  }
  EXPECT_NE(relus.NumeroDepuisIdent(ecrits.DernierIdent()), 0u);

  EXPECT_EQ(lue.BaseXi->ParametresCalculateur->MaxContraintesParRessource(), 11u);
  EXPECT_EQ(lue.BaseXi->ParametresAnnee->AnneeScolaire(), u"Année 2026-2027");
  EXPECT_EQ(lue.BaseXi->ParametresConfiguration->CommentaireBase(), u"Lycée d'essai");
  EXPECT_EQ(lue.BaseXi->ParametresContact->IndicatifTelephonique(), u"+262");
}

// A new school base with its protected rows: the groups refer to the empty
// contract, a table no section stores yet; created (written, read back,
// written again) and opened by another program, the reference holds.
TEST_F(NetBaseFen, ANewBaseWithItsProtectedRowsIsCreatedAndReadBack)
{
  TBaseFenDisqueEssai source;
  DeclarerArticlesInitiauxBaseXiFen(*source.BaseXi);
  Intf<IErreur> erreur;
  try
  {
    source->Creer(Fichier, erreur);
  }
  catch (const Exception& e)
  {
    FAIL() << ChaineVersUtf8(TexteExceptionNetBaseFen(e));
  }
  ASSERT_FALSE(erreur) << ChaineVersUtf8(TexteErreurNetBaseFen(erreur));
  TXiGroupe& groupes = *source.BaseXi->Groupe;
  TypeGroupe vide;
  ASSERT_TRUE(groupes.ChercherArticle(groupes.GroupeVide(), vide));
  EXPECT_EQ(vide.NumeroContrat, source.BaseXi->Contrat->ContratVide());

  TBaseFenDisqueEssai lue;
  DeclarerArticlesInitiauxBaseXiFen(*lue.BaseXi);
  try
  {
    lue->Ouvrir(Fichier, {TypeModeOuvertureFichier::GOF_LectureSeule}, erreur);
  }
  catch (const Exception& e)
  {
    FAIL() << ChaineVersUtf8(TexteExceptionNetBaseFen(e));
  }
  ASSERT_FALSE(erreur) << ChaineVersUtf8(TexteErreurNetBaseFen(erreur));
  TXiGroupe& relus = *lue.BaseXi->Groupe;
  ASSERT_TRUE(relus.ChercherArticle(relus.GroupeVide(), vide));
  EXPECT_NE(vide.NumeroContrat, 0u);
  EXPECT_EQ(vide.NumeroContrat, lue.BaseXi->Contrat->ContratVide());
}

TEST_F(NetBaseFen, SectionsAreRegisteredAndWrittenInTheDeclaredOrder)
{
  TBaseFenDisqueEssai base;
  DeclarerArticlesInitiauxBaseXiFen(*base.BaseXi);
  ASSERT_NO_FATAL_FAILURE(CreerBaseRemplie(base));

  // Parameters first, then every table the instanciators give a section,
  // in their order, then the notifications.
  std::vector<String> attendues{cNomDonneeParametresBase};
  for (const TypeInstanciateurStocke* instanciateur : InstanciateursTablesStockees())
    if (base->NetTableDe(instanciateur->ClasseTable))
      attendues.push_back(instanciateur->Tag);
  attendues.emplace_back(cNomDonneeNotifications);
  ASSERT_NE(std::find(attendues.begin(), attendues.end(), String(u"GROUPE")), attendues.end());
  EXPECT_EQ(SectionsDuFichierNetBaseFen(Fichier), attendues);

  std::vector<String> enregistrees;
  for (TCustomNetDonnee* d : base->Fichier()->NetDonnees())
    enregistrees.push_back(d->NomDonnee());
  EXPECT_EQ(enregistrees, attendues);

  // The 21 blocks have their serialisers.
  ASSERT_TRUE(base->NetParametres());
  for (const Char* tag : {u"ABS", u"BRE",  u"CTCT", u"DEP", u"EXP", u"PGEP", u"GRL",  u"ANNEE", u"CALC", u"PCF", u"PID",
                          u"IMP", u"LIBL", u"MON",  u"NOT", u"PRV", u"PROP", u"RESS", u"SIT",   u"STAT", u"PTA"})
    EXPECT_TRUE(base->NetParametres()->Serialiseur(tag)) << ChaineVersUtf8(tag);
  EXPECT_TRUE(base->NetNotifications());
}

TEST_F(NetBaseFen, ABaseNeedingAReaderNotBuiltIsRefusedBeforeAnySectionIsRead)
{
  {
    TBaseFenDisqueEssai ancienne(TypeVersion{22, 0, 2, 1});
    ancienne->Instanciateurs = {&InstanciateurGroupe()};
    ASSERT_NO_FATAL_FAILURE(CreerBaseRemplie(ancienne));
  }
  TBaseFenDisqueEssai lue;
  lue->Instanciateurs = {&InstanciateurGroupeManquantEssai()};
  Intf<IErreur> erreur;
  try
  {
    lue->Ouvrir(Fichier, {}, erreur);
    FAIL() << "la base a été ouverte";
  }
  catch (const EExceptionLecteurIndisponible& e)
  {
    const String texte = e.Message();
    EXPECT_NE(texte.find(u"GROUPE"), String::npos) << ChaineVersUtf8(texte);
    EXPECT_NE(texte.find(u"TNetGroupeAvant22_0_3"), String::npos) << ChaineVersUtf8(texte);
    EXPECT_NE(texte.find(u"22.0.2.1"), String::npos) << ChaineVersUtf8(texte);
  }
  EXPECT_FALSE(lue->EstChargee());
  EXPECT_TRUE(lue.BaseXi->Groupe->GetNumerosArticles().empty());
}

TEST_F(NetBaseFen, ASectionTheBaseDoesNotReadIsKeptButForbidsAConversion)
{
  {
    TBaseFenDisqueEssai ecrite(TypeVersion{22, 0, 2, 1});
    ecrite->Instanciateurs = {&InstanciateurGroupe()};
    ecrite->AvecSectionInconnue = true;
    ASSERT_NO_FATAL_FAILURE(CreerBaseRemplie(ecrite));
  }
  // The program of the file's version reads the base, reports the section
  // and writes it back.
  {
    TBaseFenDisqueEssai memeVersion(TypeVersion{22, 0, 2, 1});
    memeVersion->Instanciateurs = {&InstanciateurGroupe()};
    Intf<IErreur> erreur;
    memeVersion->Ouvrir(Fichier, {}, erreur);
    EXPECT_NE(TexteErreurNetBaseFen(erreur).find(u"SECTIONINCONNUE"), String::npos)
      << ChaineVersUtf8(TexteErreurNetBaseFen(erreur));
    ASSERT_TRUE(memeVersion->EstChargee());
    memeVersion->Enregistrer(erreur);
    ASSERT_FALSE(erreur) << ChaineVersUtf8(TexteErreurNetBaseFen(erreur));
    const std::vector<String> sections = SectionsDuFichierNetBaseFen(Fichier);
    EXPECT_NE(std::find(sections.begin(), sections.end(), String(u"SECTIONINCONNUE")), sections.end());
  }
  // A later program would convert it and lose the section: refused.
  TBaseFenDisqueEssai posterieure;
  posterieure->Instanciateurs = {&InstanciateurGroupe()};
  Intf<IErreur> erreur;
  try
  {
    posterieure->Ouvrir(Fichier, {}, erreur);
    FAIL() << "la base a été convertie";
  }
  catch (const Exception& e)
  {
    const String texte = TexteExceptionNetBaseFen(e);
    EXPECT_NE(texte.find(u"SECTIONINCONNUE"), String::npos) << ChaineVersUtf8(texte);
    EXPECT_NE(texte.find(u"ne peut pas être convertie"), String::npos) << ChaineVersUtf8(texte);
  }
  EXPECT_FALSE(posterieure->EstChargee());
  const std::vector<String> sections = SectionsDuFichierNetBaseFen(Fichier);
  EXPECT_NE(std::find(sections.begin(), sections.end(), String(u"SECTIONINCONNUE")), sections.end());
}

TEST_F(NetBaseFen, ConvertersAreRequiredByTheFilesProductAndVersion)
{
  const std::vector<String> deux{u"SuppressionArticlesVidesObsoletes", u"ConvertisseurGestionAbsenceEleveOuverte"};
  auto avec = [&deux](std::initializer_list<const Char*> AAutres) {
    std::vector<String> r = deux;
    r.insert(r.end(), AAutres.begin(), AAutres.end());
    return r;
  };
  const struct
  {
    Byte Produit;
    TypeVersion Version;
    std::vector<String> Noms;
  } cas[] = {
    {pbDalmire,
     {12, 0, 0, 10},
     avec(
       {u"SousItemB2ISelonConsignesNov2010", u"MiseAJourBrevet2012", u"CreerFichiersExternesPourPhotosAvant22_0_0"})},
    {pbDalmire, {12, 0, 0, 11}, avec({u"MiseAJourBrevet2012", u"CreerFichiersExternesPourPhotosAvant22_0_0"})},
    {pbDalmire, {21, 9}, avec({u"MiseAJourBrevet2012", u"CreerFichiersExternesPourPhotosAvant22_0_0"})},
    // 22 as one number is below 22.0.0.0 but not below 22.
    {pbDalmire, {22}, avec({u"CreerFichiersExternesPourPhotosAvant22_0_0"})},
    {pbDalmire, {22, 0, 0, 0}, deux},
    {pbORVO, {21, 3}, avec({u"CreerFichiersExternesPourPhotosAvant22_0_0"})},
    {pbFenmor, {22, 0, 3, 7}, deux},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TNetBaseFen::ConvertisseursRequis(c.Produit, c.Version), c.Noms)
      << int(c.Produit) << " " << ChaineVersUtf8(c.Version.EnChaine());
}

TEST_F(NetBaseFen, ABaseNeedingAConverterNotBuiltIsRefusedWithItsName)
{
  const struct
  {
    Byte Produit;
    TypeVersion Version;
    const Char* Convertisseur;
  } cas[] = {
    {pbORVO, {15, 2}, u"SuppressionArticlesVidesObsoletes"},
    // Its first converter refuses it (the sub-items' comes after).
    {pbDalmire, {12, 0, 0, 10}, u"SuppressionArticlesVidesObsoletes"},
    {pbDalmire, {21, 0}, u"MiseAJourBrevet2012"},
    {pbFenmor, {21, 4}, u"CreerFichiersExternesPourPhotosAvant22_0_0"},
    {pbFenmor, {22, 0, 3, 7}, nullptr},
  };
  for (const auto& c : cas)
  {
    TBaseFenDisqueEssai base;
    // Only the groups table: the others' readers play no part here.
    base->Instanciateurs = {&InstanciateurGroupe()};
    base->SetCodeProduit(c.Produit);
    if (!c.Convertisseur)
    {
      EXPECT_NO_THROW(base->SetVersion(c.Version, true));
      EXPECT_TRUE(base->NetTableDe(&TXiGroupe::InfoClasse));
      continue;
    }
    try
    {
      base->SetVersion(c.Version, true);
      ADD_FAILURE() << "acceptée : " << ChaineVersUtf8(c.Version.EnChaine());
    }
    catch (const EExceptionLecteurIndisponible& e)
    {
      EXPECT_NE(e.Message().find(c.Convertisseur), String::npos) << ChaineVersUtf8(e.Message());
    }
    EXPECT_FALSE(base->NetParametres()) << "aucune section avant le refus";
  }
}

TEST_F(NetBaseFen, NotificationSectionDeliversOnlyNotifications)
{
  Possede<TNetDonneeNotification> section = CreerPossede<TNetDonneeNotification>(nullptr, nullptr, nullptr);
  Intf<IErreur> erreur;
  Possede<TCommandeNotification> notification = CreerPossede<TCommandeNotification>();
  notification->Preparer("{715DA8CA-A200-4AB0-8B6D-1958C47C5ECC}"_guid, 3, {});
  section->AppliquerCommande(notification.get(), erreur);
  EXPECT_FALSE(erreur) << "delivered to nobody, nothing to report";

  Possede<TCommandeModificationParametreBase> autre = CreerPossede<TCommandeModificationParametreBase>();
  section->AppliquerCommande(autre.get(), erreur);
  ASSERT_TRUE(erreur);
  EXPECT_NE(TexteErreurNetBaseFen(erreur).find(u"TCommandeModificationParametreBase"), String::npos);
}

} // namespace
