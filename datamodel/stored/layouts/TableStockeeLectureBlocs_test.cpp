// A section read from large blocks or through the formatter and the stored
// record: the same articles, the same errors, and the stream left where the
// section ends, for a section larger than a block, a text longer than one,
// damaged values, and sections cut or broken at various places.
#include "datamodel/stored/layouts/DispositionEssai_test.h"
#include "datamodel/stored/layouts/TableStockee.h"
#include "invocation/formats/BinaryFormatter.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>

namespace {
class TableStockeeLectureBlocs : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
    InitialiserNetXi();
  }

  // Ident 1, and ident 2 as the reserved article.
  static void RemplirCibles(TBaseDispositionEssai& ABase)
  {
    for (Cardinal ident : {1u, 2u})
    {
      TypeCibleEssaiStockee c;
      c.Ident = ident;
      c.Nom = ident == 1 ? u"c1" : u"c2";
      ABase.Cibles->Reserve = ABase.Cibles->AjouterArticle(&c);
      ABase.Cibles->DefinirDernierIdent(ident);
    }
  }

  // Enough articles for several blocks; ident 1 first in the file, its
  // image at known places; one text longer than a block.
  static std::vector<Byte> SectionSource(Cardinal ANombre = 1500)
  {
    Possede<TBaseDispositionEssai> source = CreerPossede<TBaseDispositionEssai>();
    RemplirCibles(*source);
    for (Cardinal ident = 1; ident <= ANombre; ++ident)
    {
      TypeToutGenreEssai a;
      a.Ident = ident;
      a.Entier = static_cast<Integer>(ident) * 7;
      a.Drapeau = ident % 2 == 0;
      a.Genre = static_cast<TypeGenreEssaiStocke>(ident % 3);
      a.Reel = ident / 8.0;
      a.Nom = ident % 5 == 0 ? u"Élève n°" + IntToStr(static_cast<Integer>(ident))
                             : u"G" + IntToStr(static_cast<Integer>(ident));
      a.Code = u"AB";
      a.Libelle = ident % 7 == 0 ? u"wxyz" : u"";
      a.NumeroCible = source->Cibles->NumeroDepuisIdent(1 + ident % 2);
      a.NumeroRequis = source->Cibles->NumeroDepuisIdent(1);
      a.NumeroReserve = source->Cibles->Reserve;
      a.GenreRessource = 1;
      a.NumeroRessource = source->Cibles->NumeroDepuisIdent(2);
      if (ident == 700)
        for (int i = 0; i < 40000; ++i)
          a.Nom += u"é";
      source->Articles->AjouterArticle(&a);
    }
    source->Articles->DefinirDernierIdent(ANombre);
    Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionToutGenreEssai(), *source, u"ARTICLES");
    return EcrireSectionStockee(*ecriture);
  }

  // What one way of reading gives: the errors, the articles (as the section
  // the target base writes back, with its errors) and where the stream is.
  struct TypeLecture
  {
    String Erreurs;
    Integer Nombre = 0;
    std::vector<Byte> Reecrits;
    String ErreursReecriture;
    Int64 Position = 0;
  };

  static TypeLecture Lire(const std::vector<Byte>& AOctets, Boolean ADirecte)
  {
    Possede<TBaseDispositionEssai> cible = CreerPossede<TBaseDispositionEssai>();
    RemplirCibles(*cible);
    TypeLecture r;
    {
      Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionToutGenreEssai(), *cible, u"ARTICLES");
      lecture->DefinirLectureDirecte(ADirecte);
      TMemoryStream flux;
      flux.Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
      flux.SetPosition(0);
      Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
      try
      {
        lecture->Deserialiser(Intf<IFormatter>(static_cast<IFormatter*>(f.get())), &TFSComplet::InfoFormat);
      }
      catch (EResultat& e)
      {
        r.Erreurs = FormaterResultatAvecDetail(e.GetResultat());
      }
      r.Position = flux.GetPosition();
    }
    r.Nombre = cible->Articles->NbArticles();
    Possede<TNetTableStockee> reecriture = CreerNetTableStockee(DispositionToutGenreEssai(), *cible, u"ARTICLES");
    r.Reecrits = EcrireSectionStockee(*reecriture, &r.ErreursReecriture);
    return r;
  }
};

// Offsets in the section: the header, then ident 1's canary and record.
constexpr std::size_t cCanari1 = 8;
constexpr std::size_t cRecord1 = cCanari1 + 4;
constexpr std::size_t cDrapeau1 = cRecord1 + 13;
constexpr std::size_t cGenre1 = cRecord1 + 14;
constexpr std::size_t cNom1 = cRecord1 + 43;

void PoserEntier(std::vector<Byte>& AOctets, std::size_t AOffset, Cardinal AValeur)
{
  std::memcpy(AOctets.data() + AOffset, &AValeur, 4);
}

TEST_F(TableStockeeLectureBlocs, BlocksReadTheRecordsErrorsAndStreamPlaceOfTheFormatterWay)
{
  const std::vector<Byte> section = SectionSource();
  ASSERT_GT(section.size(), std::size_t{3} << 16);
  // What follows the section in a file: left for the next reader.
  const std::vector<Byte> suite{0xDE, 0xAD, 0xBE, 0xEF, 1, 2, 3};
  std::vector<Byte> suivi = section;
  suivi.insert(suivi.end(), suite.begin(), suite.end());

  struct TypeCas
  {
    const char* Nom;
    std::function<void(std::vector<Byte>&)> Modifier;
    // The section reads to its end.
    Boolean Complete;
  };
  const std::vector<TypeCas> cas{
    {"whole, followed by other bytes", [](std::vector<Byte>&) {}, true},
    {"bad Boolean and enumeration bytes, unknown ident, short string too long",
     [](std::vector<Byte>& o) {
       o[cDrapeau1] = 2;
       o[cGenre1] = 9;
       const Cardinal nom = 2;                            // "G1"
       o[cNom1 + 4 + nom] = 9;                            // Code's length past its capacity
       PoserEntier(o, cNom1 + 4 + nom + 12 + 10 + 2, 77); // NumeroCible
     },
     true},
    {"an article not written",
     [](std::vector<Byte>& o) {
       // Its canary says so and nothing of it follows.
       const Byte canari[] = {0x41, 0x72, 0x54, 0x69};
       const auto suivant = std::search(o.begin() + cRecord1, o.end(), std::begin(canari), std::end(canari));
       o.erase(o.begin() + cRecord1, suivant);
       PoserEntier(o, cCanari1, 0x63456E41);
     },
     true},
    {"a canary out of step", [](std::vector<Byte>& o) { o[cCanari1 + 1] ^= 0x40; }, false},
    {"a text count the stream cannot hold", [](std::vector<Byte>& o) { PoserEntier(o, cNom1, 0x7FFFFFF0); }, false},
    {"a negative text count", [](std::vector<Byte>& o) { PoserEntier(o, cNom1, 0xFFFFFFFF); }, false},
    {"cut inside the last article's fixed fields", [](std::vector<Byte>& o) { o.resize(o.size() - 3); }, false},
    {"cut inside the last article's canary",
     [](std::vector<Byte>& o) {
       const Byte canari[] = {0x41, 0x72, 0x54, 0x69};
       o.resize(
         static_cast<std::size_t>(std::find_end(o.begin(), o.end(), std::begin(canari), std::end(canari)) - o.begin()) +
         2);
     },
     false},
    {"cut inside the long text",
     [](std::vector<Byte>& o) {
       // Its 40000 two-byte characters, longer than a block, stand alone
       // in the file.
       const Byte motif[] = {0xC3, 0xA9, 0xC3, 0xA9, 0xC3, 0xA9, 0xC3, 0xA9};
       auto it = std::search(o.begin(), o.end(), std::begin(motif), std::end(motif));
       o.resize(static_cast<std::size_t>(it - o.begin()) + 40000);
     },
     false},
  };
  for (const TypeCas& c : cas)
  {
    SCOPED_TRACE(c.Nom);
    std::vector<Byte> octets = c.Complete ? suivi : section;
    c.Modifier(octets);
    const TypeLecture directe = Lire(octets, true);
    const TypeLecture formateur = Lire(octets, false);
    EXPECT_EQ(directe.Erreurs, formateur.Erreurs);
    EXPECT_EQ(directe.Nombre, formateur.Nombre);
    EXPECT_EQ(directe.Reecrits, formateur.Reecrits);
    EXPECT_EQ(directe.ErreursReecriture, formateur.ErreursReecriture);
    if (c.Complete)
    {
      EXPECT_EQ(directe.Position, static_cast<Int64>(octets.size() - suite.size()));
      EXPECT_EQ(formateur.Position, directe.Position);
    }
  }

  // The whole section comes back as it was written; a damaged one reports.
  const TypeLecture entiere = Lire(suivi, true);
  EXPECT_EQ(entiere.Erreurs, u"");
  EXPECT_EQ(entiere.Nombre, 1500);
  EXPECT_EQ(entiere.Reecrits, section);
  std::vector<Byte> coupee = section;
  coupee.resize(coupee.size() - 3);
  const TypeLecture courte = Lire(coupee, true);
  EXPECT_NE(courte.Erreurs.find(RS_ErreurLectureFlux), String::npos) << ChaineVersUtf8(courte.Erreurs);
  EXPECT_EQ(courte.Nombre, 1499);
}
// Bytes changed or cut at random places of a small section: both reads
// agree every time.
TEST_F(TableStockeeLectureBlocs, RandomDamageReadsAlikeBothWays)
{
  const std::vector<Byte> section = SectionSource(12);
  // Whole and followed by other bytes, in a block smaller than itself:
  // the stream is left at its end.
  std::vector<Byte> suivi = section;
  suivi.insert(suivi.end(), 300, 0xAB);
  const TypeLecture entiere = Lire(suivi, true);
  EXPECT_EQ(entiere.Erreurs, u"");
  EXPECT_EQ(entiere.Position, static_cast<Int64>(section.size()));
  EXPECT_EQ(entiere.Reecrits, section);
  std::mt19937 hasard(2026);
  for (int essai = 0; essai < 300; ++essai)
  {
    std::vector<Byte> octets = section;
    const auto place = std::uniform_int_distribution<std::size_t>(0, octets.size() - 1)(hasard);
    if (essai % 4 == 3)
      octets.resize(place);
    else
      octets[place] = static_cast<Byte>(hasard());
    SCOPED_TRACE(testing::Message() << "essai " << essai << ", octet " << place);
    const TypeLecture directe = Lire(octets, true);
    const TypeLecture formateur = Lire(octets, false);
    ASSERT_EQ(directe.Erreurs, formateur.Erreurs);
    ASSERT_EQ(directe.Nombre, formateur.Nombre);
    ASSERT_EQ(directe.Reecrits, formateur.Reecrits);
  }
}
} // namespace
