#include "invocation/basefile/NetDatabaseFormatter.h"

#include "invocation/basefile/ContexteSerialisation.h"
#include "invocation/basefile/FichierBaseEssai_test.h"
#include "invocation/basefile/GenresCommandesModification.h"
#include "invocation/basefile/NetFormatters_Fen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<Byte> Contenu(TMemoryStream& AFlux)
{
  return std::vector<Byte>(AFlux.Memory(), AFlux.Memory() + AFlux.GetSize());
}

void Remplacer(TMemoryStream& AFlux, const std::vector<Byte>& AOctets)
{
  AFlux.Clear();
  AFlux.Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
}

// The offset of the first occurrence of a tag string (its count and bytes).
std::size_t PositionTag(const std::vector<Byte>& AOctets, const std::string& ATag)
{
  std::vector<Byte> motif{static_cast<Byte>(ATag.size()), 0, 0, 0};
  motif.insert(motif.end(), ATag.begin(), ATag.end());
  for (std::size_t i = 0; i + motif.size() <= AOctets.size(); ++i)
    if (std::equal(motif.begin(), motif.end(), AOctets.begin() + static_cast<std::ptrdiff_t>(i)))
      return i;
  return std::string::npos;
}

void EcrireEntierA(std::vector<Byte>& AOctets, std::size_t APosition, Integer AValeur)
{
  std::memcpy(AOctets.data() + APosition, &AValeur, 4);
}

struct BaseEssai : testing::Test
{
  Intf<ISupportNetFormatter> garde;
  TSupportEssai* ecrite = nullptr;

  void SetUp() override
  {
    ecrite = Creer<TSupportEssai>();
    garde = Intf<ISupportNetFormatter>(ecrite);
    ecrite->Ajouter(u"SALLE", {10, 20, 30});
    ecrite->Ajouter(u"MATIERE", {7});
    ecrite->Ajouter(u"COURS", {});
  }

  // A base that knows the sections of these names, over a copy of the
  // written bytes.
  Intf<ISupportNetFormatter> Lectrice(std::initializer_list<const char16_t*> ANoms, TSupportEssai*& ALectrice)
  {
    ALectrice = Creer<TSupportEssai>();
    Intf<ISupportNetFormatter> g(ALectrice);
    for (const char16_t* nom : ANoms)
      ALectrice->Ajouter(nom);
    ALectrice->Identifiant.clear();
    ALectrice->Parametre = 0;
    Remplacer(ALectrice->Flux, Contenu(ecrite->Flux));
    return g;
  }
};

TEST_F(BaseEssai, FileBeginsWithTheHeaderOfTheCurrentClassAndReadsBackEqual)
{
  ecrite->Identifiant = u"{0E3AF5B6-1C2D-4E5F-8A9B-0C1D2E3F4A5B}-trop-long";
  EcrireBaseEssai(ecrite, &cNetFormatterFen22);
  const std::vector<Byte> octets = Contenu(ecrite->Flux);

  ASSERT_GT(octets.size(), 320u);
  EXPECT_EQ((std::vector<Byte>{0x53, 0x16, 0x01, 0x01}), std::vector<Byte>(octets.begin(), octets.begin() + 4));
  // The program's name as an ANSI short string, then its four numbers.
  EXPECT_EQ(15, octets[4]);
  EXPECT_EQ(0, std::memcmp(&octets[5], "Emploi du temps", 15));
  EXPECT_EQ((std::vector<Byte>{22, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 7, 0, 0, 0}),
            std::vector<Byte>(octets.begin() + 260, octets.begin() + 276));
  // The base header: the section count and the identifier cut to 38.
  EXPECT_EQ((std::vector<Byte>{3, 0, 0, 0, 38}), std::vector<Byte>(octets.begin() + 276, octets.begin() + 281));
  EXPECT_EQ(0, std::memcmp(&octets[281], "{0E3AF5B6-1C2D-4E5F-8A9B-0C1D2E3F4A5B}", 38));
  EXPECT_EQ(320u, PositionTag(octets, "PARAM"));

  TSupportEssai* lue = nullptr;
  auto g = Lectrice({u"SALLE", u"MATIERE", u"COURS"}, lue);
  EXPECT_FALSE(LireBaseEssai(lue, &cNetFormatterFen22));
  EXPECT_EQ(u"{0E3AF5B6-1C2D-4E5F-8A9B-0C1D2E3F4A5B}", lue->Identifiant);
  EXPECT_EQ((TypeVersion{22, 0, 3, 7}), lue->VersionLue);
  EXPECT_EQ(u"Emploi du temps", lue->VersionLue.NomApplication);
  EXPECT_EQ(1234, lue->Parametre);
  EXPECT_EQ((std::vector<Integer>{10, 20, 30}), lue->Donnees[0]->Valeurs);
  EXPECT_EQ((std::vector<Integer>{7}), lue->Donnees[1]->Valeurs);
  EXPECT_TRUE(lue->Donnees[2]->Valeurs.empty());
  EXPECT_TRUE(lue->Conservees.empty());
}

TEST_F(BaseEssai, SectionNobodyReadsIsKeptAndWrittenBackUnchanged)
{
  EcrireBaseEssai(ecrite, &cNetFormatterFen22);
  TSupportEssai* lue = nullptr;
  auto g = Lectrice({u"SALLE", u"COURS"}, lue);

  Intf<IErreur> erreurs = LireBaseEssai(lue, &cNetFormatterFen22);

  // A warning for it; the next section was read normally.
  ASSERT_TRUE(erreurs);
  ASSERT_EQ(1, erreurs->GetNombreResultats());
  EXPECT_EQ(u"La netdonnee MATIERE est écrite dans le fichier mais n'est plus connue (peut-être normal)",
            erreurs->GetResultats()[0]->GetMessage());
  ASSERT_EQ(1u, lue->Conservees.size());
  EXPECT_EQ(u"MATIERE", lue->Conservees[0]->NomDonnee());
  EXPECT_EQ(u"TNetDonneeEssai", lue->Conservees[0]->NomClasseDansFichier());

  // Saving again writes it back byte for byte, under its own name and class.
  TSupportEssai* relue = nullptr;
  auto g2 = Lectrice({u"SALLE", u"MATIERE", u"COURS"}, relue);
  lue->Flux.Clear();
  EcrireBaseEssai(lue, &cNetFormatterFen22);
  Remplacer(relue->Flux, Contenu(lue->Flux));
  EXPECT_FALSE(LireBaseEssai(relue, &cNetFormatterFen22));
  EXPECT_EQ((std::vector<Integer>{7}), relue->Donnees[1]->Valeurs);
  EXPECT_EQ((std::vector<Integer>{10, 20, 30}), relue->Donnees[0]->Valeurs);
}

TEST_F(BaseEssai, SectionSizesThatCannotBeRightAreReadErrors)
{
  EcrireBaseEssai(ecrite, &cNetFormatterFen22);
  const std::vector<Byte> sain = Contenu(ecrite->Flux);
  // The size of the "MATIERE" section: after its tag, name and class name.
  const std::size_t tag = PositionTag(sain, "MATIERE") - 8;
  const std::size_t taille = tag + 8 + 4 + 7 + 4 + 15;
  ASSERT_EQ(8, sain[taille]);

  struct Cas
  {
    const char* nom;
    Integer valeur;
  };
  for (const Cas& c :
       {Cas{"negative", -8}, Cas{"beyond the end", 0x7FFFFFF0}, Cas{"too short", 4}, Cas{"too long", 12}})
  {
    SCOPED_TRACE(c.nom);
    std::vector<Byte> octets = sain;
    EcrireEntierA(octets, taille, c.valeur);
    TSupportEssai* lue = nullptr;
    auto g = Lectrice({u"SALLE", u"MATIERE", u"COURS"}, lue);
    Remplacer(lue->Flux, octets);
    EXPECT_THROW(LireBaseEssai(lue, &cNetFormatterFen22), EExceptionLectureStream);
  }
}

TEST_F(BaseEssai, SectionReadingFewerBytesThanItsSizeFails)
{
  EcrireBaseEssai(ecrite, &cNetFormatterFen22);
  TSupportEssai* lue = nullptr;
  auto g = Lectrice({u"SALLE", u"MATIERE", u"COURS"}, lue);
  lue->Donnees[0]->LaisserUnEntier = true;
  try
  {
    LireBaseEssai(lue, &cNetFormatterFen22);
    FAIL() << "no exception";
  }
  catch (const EExceptionLectureStream& e)
  {
    EXPECT_EQ(u"Différence de taille écrite et lue de la netdonnee SALLE", e.Message());
  }
}

TEST_F(BaseEssai, FewerSectionsThanAnnouncedFailMoreAreAccepted)
{
  ecrite->NombreAnnonce = 4;
  EcrireBaseEssai(ecrite, &cNetFormatterFen22);
  TSupportEssai* lue = nullptr;
  auto g = Lectrice({u"SALLE", u"MATIERE", u"COURS"}, lue);
  EXPECT_THROW(LireBaseEssai(lue, &cNetFormatterFen22), EExceptionLectureStream);

  ecrite->Flux.Clear();
  ecrite->NombreAnnonce = 2;
  EcrireBaseEssai(ecrite, &cNetFormatterFen22);
  auto g2 = Lectrice({u"SALLE", u"MATIERE", u"COURS"}, lue);
  EXPECT_FALSE(LireBaseEssai(lue, &cNetFormatterFen22));
  EXPECT_EQ((std::vector<Integer>{7}), lue->Donnees[1]->Valeurs);
}

TEST_F(BaseEssai, FirstLayoutHasACountAndNoIdentifier)
{
  EcrireBaseEssai(ecrite, &cNetFormatterFen22);
  std::vector<Byte> octets = Contenu(ecrite->Flux);
  // Layout 1.0: the 44-byte base header becomes its 4-byte count.
  octets[3] = 0;
  octets.erase(octets.begin() + 280, octets.begin() + 320);
  TSupportEssai* lue = nullptr;
  auto g = Lectrice({u"SALLE", u"MATIERE", u"COURS"}, lue);
  lue->Identifiant = u"ancien";
  Remplacer(lue->Flux, octets);
  EXPECT_FALSE(LireBaseEssai(lue, &cNetFormatterFen22));
  EXPECT_EQ(u"", lue->Identifiant);
  EXPECT_EQ((std::vector<Integer>{10, 20, 30}), lue->Donnees[0]->Valeurs);
}

TEST_F(BaseEssai, TimetableFormat14HasNoBaseHeaderNorCountCheck)
{
  ecrite->NombreAnnonce = 9;
  EcrireBaseEssai(ecrite, &cWinFormatterORVO14);
  const std::vector<Byte> octets = Contenu(ecrite->Flux);
  EXPECT_EQ(0x0B, octets[0]);
  EXPECT_EQ(0x0D, octets[1]);
  EXPECT_EQ(276u, PositionTag(octets, "PARAM"));
  TSupportEssai* lue = nullptr;
  auto g = Lectrice({u"SALLE", u"MATIERE", u"COURS"}, lue);
  EXPECT_FALSE(LireBaseEssai(lue, &cWinFormatterORVO14));
  EXPECT_EQ((std::vector<Integer>{7}), lue->Donnees[1]->Valeurs);
}

TEST_F(BaseEssai, OlderFilesSectionsAreReadUnderTheirNewNames)
{
  ecrite->Donnees.clear();
  ecrite->Ajouter(u"PERIODE", {5});
  struct Cas
  {
    TClasseNetFormatter classe;
    Byte version;
    const char16_t* lueSous;
  };
  for (const Cas& c :
       {Cas{&cWinFormatterORVO15, 15, u"PERIODECALENDRIER"}, Cas{&cWinFormatterORVO16, 16, u"PERIODE"},
        Cas{&cDlmFormatterDlmMonoFichier, 11, u"PERIODENOTATION"}, Cas{&cNetFormatterFen22, 5, u"PERIODE"}})
  {
    SCOPED_TRACE(ChaineVersUtf8(c.classe->NomClasse));
    ecrite->Flux.Clear();
    ecrite->VersionEcriture = TypeVersion{c.version, 0, 0, 0};
    EcrireBaseEssai(ecrite, c.classe);
    TSupportEssai* lue = nullptr;
    auto g = Lectrice({c.lueSous}, lue);
    EXPECT_FALSE(LireBaseEssai(lue, c.classe));
    EXPECT_EQ((std::vector<Integer>{5}), lue->Donnees[0]->Valeurs);
  }
}

TEST_F(BaseEssai, SectionErrorsAreReturnedAndTheFileGoesOn)
{
  ecrite->Donnees[0]->ErreurDonnees = true;
  Possede<TNetFormatter> f(cNetFormatterFen22.Creer(garde));
  Intf<IErreur> erreur;
  f->EcrireEnteteFichier(erreur);
  f->EcrireNetDonnee(ecrite->Donnees[0].get(), erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(u"Erreur de sérialisation NetDonnee SALLE", erreur->GetMessage());
  f->EcrireNetDonnee(ecrite->Donnees[1].get(), erreur);
  EXPECT_FALSE(erreur);
  f->EcrireNetDonnee(ecrite->Donnees[2].get(), erreur);
  f.reset();

  TSupportEssai* lue = nullptr;
  auto g = Lectrice({u"SALLE", u"MATIERE", u"COURS"}, lue);
  lue->Donnees[0]->ErreurEntete = true;
  Intf<IErreur> erreurs = LireBaseEssai(lue, &cNetFormatterFen22);
  ASSERT_TRUE(erreurs);
  ASSERT_EQ(1, erreurs->GetNombreResultats());
  EXPECT_EQ(u"Erreur de désérialisation NetDonnee SALLE", erreurs->GetResultats()[0]->GetMessage());
  EXPECT_EQ((std::vector<Integer>{7}), lue->Donnees[1]->Valeurs);
}

TEST_F(BaseEssai, TruncatedHeaderOrMissingParametersFailWithTheFileName)
{
  EcrireBaseEssai(ecrite, &cNetFormatterFen22);
  const std::vector<Byte> sain = Contenu(ecrite->Flux);
  for (std::size_t longueur : {std::size_t{0}, std::size_t{100}, std::size_t{300}, std::size_t{322}})
  {
    SCOPED_TRACE(longueur);
    TSupportEssai* lue = nullptr;
    auto g = Lectrice({}, lue);
    Remplacer(lue->Flux, std::vector<Byte>(sain.begin(), sain.begin() + static_cast<std::ptrdiff_t>(longueur)));
    try
    {
      LireBaseEssai(lue, &cNetFormatterFen22);
      FAIL() << "no exception";
    }
    catch (const EExceptionLectureStream& e)
    {
      EXPECT_EQ(u"LireEnteteFichier /tmp/essai.fen : Erreur chargement", e.Message());
    }
  }
}

TEST_F(BaseEssai, CommandsAreAppendedWithTheirAliasAndReadBackInOrder)
{
  InitialiserCommandesModification();
  TNetDonneeEssai* notifications = ecrite->Ajouter(u"NOTIFICATIONS");
  Intf<IContexteSerialisationNomme> contexte(Creer<TContexteSerialisation>());
  contexte->SetObjetNomme(u"NOTIFICATIONS", notifications);
  EcrireBaseEssai(ecrite, &cNetFormatterFen22);
  const Int64 finSections = ecrite->Flux.GetSize();

  Possede<TNetFormatter> f(cNetFormatterFen22.Creer(garde));
  f->SetContexteSerialisation(contexte);
  const TGUID service = "{715DA8CA-A200-4AB0-8B6D-1958C47C5ECC}"_guid;
  for (Integer methode : {3, 4})
  {
    Possede<TCommandeNotification> c = CreerPossede<TCommandeNotification>();
    c->SetNetDonnee(notifications);
    c->Preparer(service, methode, TBytes{1, 2, static_cast<Byte>(methode)});
    Intf<IErreur> erreur;
    ecrite->Flux.SetPosition(0);
    f->EcrireCommande(c.get(), erreur);
    EXPECT_FALSE(erreur);
  }
  // Appended at the end whatever the position: "CMD", its size, the alias.
  const std::vector<Byte> octets = Contenu(ecrite->Flux);
  EXPECT_EQ(static_cast<std::size_t>(finSections), PositionTag(octets, "CMD"));
  EXPECT_EQ(static_cast<std::size_t>(finSections) + 11, PositionTag(octets, "NO"));

  TSupportEssai* lue = nullptr;
  auto g = Lectrice({u"SALLE", u"MATIERE", u"COURS", u"NOTIFICATIONS"}, lue);
  Possede<TNetFormatter> l(cNetFormatterFen22.Creer(g));
  l->SetContexteSerialisation(contexte);
  lue->Flux.SetPosition(0);
  Intf<IErreur> erreur;
  l->LireEnteteFichier(erreur);
  TCustomNetDonnee* d = nullptr;
  while (l->ExisteNetDonneeSuivante())
    l->LireNetDonnee(d, erreur);
  std::vector<Integer> methodes;
  while (l->ExisteCommandeSuivante())
  {
    TCommandeModification* c = nullptr;
    l->LireCommande(c, erreur);
    Possede<TCommandeModification> possede(c);
    auto* notification = dynamic_cast<TCommandeNotification*>(c);
    ASSERT_NE(nullptr, notification);
    EXPECT_EQ(notifications, notification->NetDonnee());
    EXPECT_EQ(service, notification->GuidService());
    EXPECT_EQ((TBytes{1, 2, static_cast<Byte>(notification->IndiceMethode())}), notification->Arguments());
    methodes.push_back(notification->IndiceMethode());
  }
  EXPECT_EQ((std::vector<Integer>{3, 4}), methodes);

  // A command whose size says otherwise is a read error.
  std::vector<Byte> abime = octets;
  EcrireEntierA(abime, static_cast<std::size_t>(finSections) + 7, 5);
  Remplacer(lue->Flux, abime);
  lue->Flux.SetPosition(finSections);
  ASSERT_TRUE(l->ExisteCommandeSuivante());
  TCommandeModification* c = nullptr;
  EXPECT_THROW(l->LireCommande(c, erreur), EExceptionLectureStream);
  EXPECT_EQ(nullptr, c);
}

} // namespace
