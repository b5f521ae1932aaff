#include "foundation/runtime/Traces.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
TDateTime HorlogeFixe()
{
  return EncodeDateTime(2024, 3, 7, 9, 5, 3, 999);
}

// The bytes a memory tracer holds.
std::string Contenu(TCustomTraceur& t)
{
  auto* m = static_cast<TMemoryStream*>(t.Stream());
  return std::string(reinterpret_cast<const char*>(m->Memory()), static_cast<std::size_t>(m->GetSize()));
}

std::string LireFichier(const std::filesystem::path& chemin)
{
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

String NomFichier(const std::filesystem::path& chemin)
{
  return Utf8VersChaine(chemin.string());
}

class TracesFichier : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FDossier = std::filesystem::path(::testing::TempDir()) /
               ("traces_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(FDossier);
    std::filesystem::create_directories(FDossier);
  }
  void TearDown() override { std::filesystem::remove_all(FDossier); }

  std::filesystem::path FDossier;
};

class TTracableTemoin : public TCustomTracable
{
  XI_DECLARER_CLASSE(TTracableTemoin, TCustomTracable)

  String TracerAttributs(TCustomTraceur* traceur) override { return traceur->TracerAttribut(u"Valeur", u"12"); }
  String TracerElements(Boolean complet, TCustomTraceur* traceur) override
  {
    return complet ? traceur->TracerChaine(u"element") : String();
  }
};
} // namespace

TEST(Traces, LineFormats)
{
  struct
  {
    bool Numeros;
    bool Date;
    Integer Indentation;
    Integer Taille;
    const char16_t* Texte;
    const char16_t* Ligne;
  } cas[] = {
    {false, false, 0, 2, u"a", u"a\r\n"},
    {true, false, 0, 2, u"a", u"[     1 ] a\r\n"},
    {false, true, 0, 2, u"a", u"07/03/24 09:05:03 | a\r\n"},
    {true, true, 2, 2, u"a\r\nb", u"[     1 ] 07/03/24 09:05:03 |     a\r\n    b\r\n"},
    {false, false, 1, 3, u"a\r\nb\nc", u"   a\r\n   b\nc\r\n"}, // only CR LF carries the indentation
  };
  for (const auto& c : cas)
  {
    auto t = CreerPossede<TCustomTraceur>();
    t->SetHorloge(&HorlogeFixe);
    t->SetAvecNumerosDeLigne(c.Numeros);
    t->SetAvecDateEtHeure(c.Date);
    t->SetIndentation(c.Indentation);
    t->SetTailleIndent(c.Taille);
    EXPECT_EQ(t->TracerChaine(c.Texte), c.Ligne);
    EXPECT_EQ(Contenu(*t), "\xEF\xBB\xBF" + ChaineVersUtf8(c.Ligne));
  }
}

TEST(Traces, OnlyNonEmptyActiveLinesAreCountedAndWritten)
{
  auto t = CreerPossede<TCustomTraceur>();
  t->SetAvecNumerosDeLigne(true);
  String vu;
  t->SetOnTraceChangeEvent([&](TCustomTraceur* emetteur, const String& ligne) {
    EXPECT_EQ(emetteur, t.get());
    vu += ligne;
  });
  EXPECT_EQ(t->TracerChaine(u""), u"");
  EXPECT_EQ(t->TracerChaine(u"un"), u"[     1 ] un\r\n");
  t->SetActif(false);
  EXPECT_EQ(t->TracerChaine(u"perdu"), u"");
  t->SetActif(true);
  EXPECT_EQ(t->TracerAttribut(u"Nom", u"élève"), u"[     2 ] Nom = élève\r\n");
  EXPECT_EQ(t->TracerChaine(u"%0:s n°%1:d", {u"cours", 12}), u"[     3 ] cours n°12\r\n");
  EXPECT_EQ(vu, u"[     1 ] un\r\n[     2 ] Nom = élève\r\n[     3 ] cours n°12\r\n");
  EXPECT_EQ(Contenu(*t), "\xEF\xBB\xBF" + ChaineVersUtf8(vu));
}

TEST(Traces, IndentationSettingsAreClamped)
{
  auto t = CreerPossede<TCustomTraceur>();
  struct
  {
    Integer Donne;
    Integer Taille;
  } tailles[] = {{0, 1}, {1, 1}, {8, 8}, {12, 8}, {-5, 1}};
  for (const auto& c : tailles)
  {
    t->SetTailleIndent(c.Donne);
    EXPECT_EQ(t->TailleIndent(), c.Taille) << c.Donne;
  }
  t->SetIndentation(-3);
  EXPECT_EQ(t->Indentation(), 0);
  t->SetIndentation(4);
  EXPECT_EQ(t->Indentation(), 4);
}

TEST(Traces, TextTracerIndentsTheParagraphContent)
{
  auto t = CreerPossede<TTraceurTexte>();
  EXPECT_EQ(t->TracerDebutParagraphe(u"classe", u"TTitre"), u"TTitre\r\n");
  EXPECT_EQ(t->TracerChaine(u"ligne"), u"  ligne\r\n");
  EXPECT_EQ(t->TracerFinParagraphe(u"classe"), u"");
  EXPECT_EQ(t->TracerChaine(u"apres"), u"apres\r\n");

  auto brut = CreerPossede<TCustomTraceur>();
  brut->TracerDebutParagraphe(u"classe", u"T");
  EXPECT_EQ(brut->TracerChaine(u"ligne"), u"ligne\r\n");
}

TEST(Traces, TraceableObjectWritesAClassParagraph)
{
  auto t = CreerPossede<TTraceurTexte>();
  auto* o = Creer<TTracableTemoin>();
  Intf<ITracable> tracable(o);
  // The paragraph raises the level, then Tracer raises it once more.
  EXPECT_EQ(tracable->Tracer(true, t.get()), u"TTracableTemoin\r\n    Valeur = 12\r\n    element\r\n");
  EXPECT_EQ(t->Indentation(), 0);
  EXPECT_EQ(tracable->Tracer(false, t.get()), u"TTracableTemoin\r\n    Valeur = 12\r\n");
  tracable->SetTraceActive(false);
  EXPECT_FALSE(tracable->GetTraceActive());
  EXPECT_EQ(tracable->Tracer(true, t.get()), u"");
  tracable.Vider();
  Liberer(o);
}

TEST(Traces, NullTracerMeansTheDefaultTracer)
{
  auto* o = Creer<TCustomTracable>();
  TCustomTraceur* defaut = TraceurParDefaut();
  ASSERT_NE(defaut, nullptr);
  EXPECT_EQ(TraceurParDefaut(), defaut);
  const Int64 avant = defaut->Stream()->GetSize();
  EXPECT_EQ(o->Tracer(true, nullptr), u"TCustomTracable\r\n");
  EXPECT_GT(defaut->Stream()->GetSize(), avant);
  EXPECT_EQ(o->TracerAttributs(nullptr), u"");
  EXPECT_EQ(o->TraceDebug(), u"");
  Liberer(o);
}

TEST(Traces, DebuggerTracerAlsoWritesTheTrimmedLineToStandardError)
{
  auto t = CreerPossede<TTraceurDebogueur>();
  ::testing::internal::CaptureStderr();
  const String ligne = t->TracerChaine(u"message  ");
  t->TracerChaine(u"");
  t->SetActif(false);
  t->TracerChaine(u"muet");
  const std::string sortie = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ligne, u"message  \r\n");
  EXPECT_EQ(sortie, "message\n");
}

TEST_F(TracesFichier, ByteOrderMarkOnlyAtTheStartOfTheFile)
{
  const auto chemin = FDossier / "journal.traces";
  {
    auto t = CreerPossede<TCustomTraceur>(NomFichier(chemin));
    EXPECT_TRUE(t->Stream()->InheritsFrom(&TFileStream::InfoClasse));
    t->TracerChaine(u"premier");
  }
  {
    auto t = CreerPossede<TCustomTraceur>(NomFichier(chemin));
    t->TracerChaine(u"second");
  }
  EXPECT_EQ(LireFichier(chemin), "\xEF\xBB\xBFpremier\r\nsecond\r\n");

  auto t = CreerPossede<TCustomTraceur>(NomFichier(chemin));
  t->Effacer();
  EXPECT_EQ(LireFichier(chemin), "");
  t->TracerChaine(u"neuf");
  EXPECT_EQ(LireFichier(chemin), "\xEF\xBB\xBFneuf\r\n");
}

TEST_F(TracesFichier, FileHeldByAnotherTracerIsLeftAlone)
{
  const auto chemin = FDossier / "partage.traces";
  auto premier = CreerPossede<TCustomTraceur>(NomFichier(chemin));
  premier->TracerChaine(u"a");
  auto second = CreerPossede<TCustomTraceur>(NomFichier(chemin));
  EXPECT_TRUE(second->Stream()->InheritsFrom(&TMemoryStream::InfoClasse));
  second->TracerChaine(u"b");
  EXPECT_EQ(LireFichier(chemin), "\xEF\xBB\xBF"
                                 "a\r\n");
}

TEST_F(TracesFichier, UnopenableFileKeepsABoundedTraceInMemory)
{
  auto t = CreerPossede<TCustomTraceur>(NomFichier(FDossier / "absent" / "journal.traces"));
  ASSERT_TRUE(t->Stream()->InheritsFrom(&TMemoryStream::InfoClasse));
  const String texte(1000, u'x');
  const Int64 lignes = TCustomTraceur::TailleMaxTraceDeSecours / 1000 + 500;
  for (Int64 i = 0; i < lignes; ++i)
    EXPECT_EQ(t->TracerChaine(texte).size(), 1002u); // callers still get every line
  EXPECT_LE(t->Stream()->GetSize(), TCustomTraceur::TailleMaxTraceDeSecours);
  EXPECT_GE(t->LignesPerdues(), 500);
  const std::string contenu = Contenu(*t);
  const std::string avis = ChaineVersUtf8(String(RS_TraceTronquee) + u"\r\n");
  ASSERT_GE(contenu.size(), avis.size());
  EXPECT_EQ(contenu.substr(contenu.size() - avis.size()), avis) << "the notice is written once, last";
  EXPECT_EQ(static_cast<Int64>(contenu.size() - 3 - avis.size()) / 1002 + t->LignesPerdues(), lignes);

  t->Effacer();
  EXPECT_EQ(t->LignesPerdues(), 0);
  EXPECT_EQ(t->TracerChaine(u"encore"), u"encore\r\n");
  EXPECT_EQ(Contenu(*t), "\xEF\xBB\xBF"
                         "encore\r\n");
}

TEST(Traces, ReplacingTheStreamFreesTheOldOne)
{
  auto t = CreerPossede<TCustomTraceur>();
  t->TracerChaine(u"a");
  auto* nouveau = Creer<TMemoryStream>();
  t->SetStream(nouveau); // the sanitiser reports the old stream if it leaks
  EXPECT_EQ(t->Stream(), nouveau);
  t->TracerChaine(u"b");
  EXPECT_EQ(Contenu(*t), "\xEF\xBB\xBF"
                         "b\r\n");
  t->Effacer();
  EXPECT_EQ(t->Stream()->GetSize(), 0);
}
