// A school base read whole: references to a table whose section comes later
// in the file wait until every section is read.
#include "datamodel/schoolbase/ArticlesInitiauxBaseXiFen.h"
#include "datamodel/schoolbase/BaseXiFen.h"
#include "datamodel/stored/schoolbase/InstanciateurNetBaseFenLocal.h"
#include "datamodel/stored/schoolbase/NetBaseFen.h"
#include "datamodel/stored/tables/InstanciateursTablesStockees.h"
#include "datamodel/stored/tables/NetTableFen_AbsenceRessource.h"
#include "invocation/basefile/GenresCommandesModification.h"
#include "invocation/basefile/LectureEcritureCommandesModifications.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <tuple>
#include <unistd.h>

namespace {

// Every reference of a current layout whose target's section comes later
// in the base file, as "SECTION.Champ -> SECTION".
std::vector<std::string> ReferencesEnAvantStockees(TBaseXi& ABase)
{
  const auto instanciateurs = InstanciateursTablesStockees();
  auto position = [&](TClass AClasse) -> std::ptrdiff_t {
    const TXiClientServeur_* cible = ABase.TableDeClasse(AClasse);
    for (std::size_t i = 0; i < instanciateurs.size(); ++i)
      if (ABase.TableDeClasse(instanciateurs[i]->ClasseTable) == cible)
        return static_cast<std::ptrdiff_t>(i);
    return -1;
  };
  std::vector<std::string> r;
  for (std::size_t i = 0; i < instanciateurs.size(); ++i)
  {
    const TypeDispositionStockee* courante = instanciateurs[i]->Choix.back().Disposition;
    const std::string source = ChaineVersUtf8(instanciateurs[i]->Tag) + ".";
    auto noter = [&](const TypeChampStocke& AChamp, TClass ACible) {
      const std::ptrdiff_t j = position(ACible);
      if (j > static_cast<std::ptrdiff_t>(i))
        r.push_back(source + ChaineVersUtf8(AChamp.Nom) + " -> " +
                    ChaineVersUtf8(instanciateurs[static_cast<std::size_t>(j)]->Tag));
    };
    for (const TypeChampStocke& c : courante->Champs)
      if (c.Regle == TypeRegleStockee::rsReference)
        noter(c, c.Cible);
      else if (c.Regle == TypeRegleStockee::rsReferenceParGenre)
        for (const TypeCibleGenre& cible : c.Cibles)
          noter(c, cible.Table);
  }
  return r;
}

// A new reference to a later section is noticed here: it waits for the end
// of the base's read, and its hooks must not read it as they convert.
TEST(ReferencesEnAvantStockees, TheForwardReferencesOfTheCurrentLayoutsAreTheKnownOnes)
{
  InitialiserResultat();
  Possede<TBaseXiFen> base = CreerPossede<TBaseXiFen>();
  const std::vector<std::string> connues{"ABSENCERESSOURCE.IdentRessource -> GROUPE"};
  EXPECT_EQ(ReferencesEnAvantStockees(*base), connues);
}

// The stored ident every absence's resource is written with (0: its own).
Cardinal GIdentRessourceForceeEssai = 0;

void LireRessourceForceeEssai(const TypeValeurStockeeConvertie& AValeur, void* AChamp)
{
  std::memcpy(AChamp, AValeur.Octets, 4);
}

void EcrireRessourceForceeEssai(const void*, const TypeValeurStockeeConvertie& AValeur)
{
  std::memcpy(AValeur.Octets, &GIdentRessourceForceeEssai, 4);
}

// The absences written as the current layout writes them, but with a
// resource ident chosen by the test: what another program could have
// stored.
const TypeInstanciateurStocke& InstanciateurAbsenceForceeEssai()
{
  static const TypeDispositionStockee d = [] {
    TypeDispositionStockee r = DispositionAbsenceRessource();
    for (TypeChampStocke& c : r.Champs)
      if (c.Nom == u"IdentRessource")
        c = ChampConversion(u"IdentRessource", TypeGenreStocke::gsCardinal, 0, u"NumeroRessource",
                            &LireRessourceForceeEssai, &EcrireRessourceForceeEssai);
    return r;
  }();
  static const TypeInstanciateurStocke i = [] {
    TypeInstanciateurStocke r = InstanciateurAbsenceRessource();
    r.Choix = {TypeChoixDisposition{cProduitNonAssigne, TypeVersion(), &d}};
    return r;
  }();
  return i;
}

// The school base object, with another list of instanciators when given.
class TNetBaseFenDiffereesEssai : public TNetBaseFen
{
  XI_DECLARER_CLASSE(TNetBaseFenDiffereesEssai, TNetBaseFen)

public:
  using TNetBaseFen::TNetBaseFen;

  std::vector<const TypeInstanciateurStocke*> Instanciateurs;

protected:
  std::span<const TypeInstanciateurStocke* const> InstanciateursTables() const override
  {
    return Instanciateurs.empty() ? TNetBaseFen::InstanciateursTables()
                                  : std::span<const TypeInstanciateurStocke* const>(Instanciateurs);
  }
};

// A school base with its protected rows and its base object; the object
// goes first.
struct TBaseFenDiffereesEssai
{
  TBaseFenDiffereesEssai()
    : Instanciateur(Creer<TInstanciateurNetBaseFenLocal>()), BaseXi(CreerPossede<TBaseXiFen>()),
      NetBase(CreerPossede<TNetBaseFenDiffereesEssai>(nullptr, Intf<IPersonnalisationNetBase>(Instanciateur), 0,
                                                      BaseXi.get()))
  {
    DeclarerArticlesInitiauxBaseXiFen(*BaseXi);
    NetBase->SetVersionApplication(TypeVersion{{22, 0, 3, 7}, u"Essai"});
  }
  ~TBaseFenDiffereesEssai() { NetBase.reset(); }

  TNetBaseFenDiffereesEssai* operator->() { return NetBase.get(); }

  Intf<TInstanciateurNetBaseFenLocal> Instanciateur;
  Possede<TBaseXiFen> BaseXi;
  Possede<TNetBaseFenDiffereesEssai> NetBase;
};

String TexteErreurDiffereesEssai(const Intf<IErreur>& AErreur)
{
  return AErreur ? FormaterResultatAvecDetail(Intf<IResultat>(AErreur)) : String();
}

String TexteExceptionDiffereesEssai(const Exception& AException)
{
  if (const auto* net = dynamic_cast<const EExceptionNet*>(&AException))
    if (Intf<IResultat> r = const_cast<EExceptionNet*>(net)->GetResultat())
      return FormaterResultatAvecDetail(r);
  return AException.Message();
}

class ReferencesDiffereesBase : public ::testing::Test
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
    std::string modele = (std::filesystem::temp_directory_path() / "differees-XXXXXX").string();
    ASSERT_NE(::mkdtemp(modele.data()), nullptr);
    Dossier = modele;
    Fichier = Utf8VersChaine((std::filesystem::path(Dossier) / "lycee.orvo").string());
  }
  void TearDown() override
  {
    GIdentRessourceForceeEssai = 0;
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }

  // A new base on disk with a class and two groups.
  void CreerEcole(TBaseFenDiffereesEssai& ABase)
  {
    Intf<IErreur> erreur;
    try
    {
      ABase->Creer(Fichier, erreur);
    }
    catch (const Exception& e)
    {
      FAIL() << ChaineVersUtf8(TexteExceptionDiffereesEssai(e));
    }
    ASSERT_FALSE(erreur) << ChaineVersUtf8(TexteErreurDiffereesEssai(erreur));
    TBaseXiFen& b = *ABase.BaseXi;
    TypeClasse c = b.Classe->ContenuParDefaut();
    c.Nom = u"6A";
    TypeContraintesClasse k = b.ContraintesClasse->ContenuParDefaut();
    c.NumeroContraintes = b.ContraintesClasse->Creer(k);
    Classe = b.Classe->Creer(c);
    for (const Char* nom : {u"Latin", u"Chorale"})
    {
      TypeGroupe g = b.Groupe->ContenuParDefaut();
      g.NomORVO = nom;
      g.NomDALMIRE = nom;
      Groupes.push_back(b.Groupe->Creer(g));
    }
    const auto motifs = b.MotifAbsenceRessource->GetNumerosArticles();
    ASSERT_FALSE(motifs.empty()) << "les motifs par défaut";
    Motif = motifs[0];
  }

  Cardinal Absence(TBaseFenDiffereesEssai& ABase, TypeGenreRessource AGenre, Cardinal ARessource, Cardinal APlace = 10)
  {
    TypeAbsenceRessource a{};
    a.PlaceDebut = APlace;
    a.PlaceFin = APlace + 2;
    a.NumeroMotif = Motif;
    a.GenreRessource = AGenre;
    a.NumeroRessource = ARessource;
    return ABase.BaseXi->AbsenceRessource->Creer(a);
  }

  void Enregistrer(TBaseFenDiffereesEssai& ABase)
  {
    Intf<IErreur> erreur;
    ABase->Enregistrer(erreur);
    ASSERT_FALSE(erreur) << ChaineVersUtf8(TexteErreurDiffereesEssai(erreur));
  }

  // The base file opened in ALue; the errors of the read.
  String Ouvrir(TBaseFenDiffereesEssai& ALue)
  {
    Intf<IErreur> erreur;
    try
    {
      ALue->Ouvrir(Fichier, {TypeModeOuvertureFichier::GOF_LectureSeule}, erreur);
    }
    catch (const Exception& e)
    {
      ADD_FAILURE() << ChaineVersUtf8(TexteExceptionDiffereesEssai(e));
    }
    EXPECT_TRUE(ALue->EstChargee());
    return TexteErreurDiffereesEssai(erreur);
  }

  // The absences read back, as (kind, resource ident, first place), the
  // resource ident 0 when the absence has none.
  static std::vector<std::tuple<TypeGenreRessource, Cardinal, Cardinal>> AbsencesLues(TBaseFenDiffereesEssai& ABase)
  {
    TBaseXiFen& b = *ABase.BaseXi;
    std::vector<std::tuple<TypeGenreRessource, Cardinal, Cardinal>> r;
    for (Cardinal n : b.AbsenceRessource->Numeros())
    {
      const TypeAbsenceRessource* a = b.AbsenceRessource->Contenu(n);
      Cardinal ident = 0;
      if (a->NumeroRessource != 0)
        ident = a->GenreRessource == TypeGenreRessource::Groupe ? b.Groupe->IdentDepuisNumero(a->NumeroRessource)
                                                                : b.Classe->IdentDepuisNumero(a->NumeroRessource);
      r.emplace_back(a->GenreRessource, ident, a->PlaceDebut);
    }
    std::sort(r.begin(), r.end());
    return r;
  }

  std::string Dossier;
  String Fichier;
  Cardinal Classe = 0;
  std::vector<Cardinal> Groupes;
  Cardinal Motif = 0;
};

// The groups' section comes after the absences': the absences of two
// groups with the same reason and first place keep their groups, and
// neither is lost in the index the resource, reason and place make unique.
TEST_F(ReferencesDiffereesBase, GroupAndClassAbsencesKeepTheirResourcesThroughSaveAndReload)
{
  TBaseFenDiffereesEssai source;
  ASSERT_NO_FATAL_FAILURE(CreerEcole(source));
  ASSERT_NE(Absence(source, TypeGenreRessource::Classe, Classe), 0u);
  ASSERT_NE(Absence(source, TypeGenreRessource::Groupe, Groupes[0]), 0u);
  ASSERT_NE(Absence(source, TypeGenreRessource::Groupe, Groupes[1]), 0u);
  ASSERT_NO_FATAL_FAILURE(Enregistrer(source));
  const auto ecrites = AbsencesLues(source);
  for (const auto& [genre, ident, place] : ecrites)
    ASSERT_NE(ident, 0u);

  TBaseFenDiffereesEssai lue;
  const String texte = Ouvrir(lue);
  EXPECT_TRUE(texte.empty()) << ChaineVersUtf8(texte);
  EXPECT_EQ(AbsencesLues(lue), ecrites);
  // Read back through the table's indexes, not only its rows.
  TXiGroupe& groupes = *lue.BaseXi->Groupe;
  const Cardinal latin = groupes.NumeroDepuisIdent(source.BaseXi->Groupe->IdentDepuisNumero(Groupes[0]));
  EXPECT_EQ(lue.BaseXi->AbsenceRessource->AbsencesDeLaRessourceParDebut(latin, TypeGenreRessource::Groupe).size(), 1u);
}

// A resource ident the file holds but no row has: for a section read
// before (the class) and for one read after (the group), the same error
// in the same place, and no resource.
TEST_F(ReferencesDiffereesBase, AnUnknownIdentReportsTheSameErrorWhetherItsSectionComesBeforeOrAfter)
{
  {
    TBaseFenDiffereesEssai source;
    std::vector<const TypeInstanciateurStocke*> instanciateurs(InstanciateursTablesStockees().begin(),
                                                               InstanciateursTablesStockees().end());
    std::replace(instanciateurs.begin(), instanciateurs.end(), &InstanciateurAbsenceRessource(),
                 &InstanciateurAbsenceForceeEssai());
    source->Instanciateurs = instanciateurs;
    ASSERT_NO_FATAL_FAILURE(CreerEcole(source));
    ASSERT_NE(Absence(source, TypeGenreRessource::Classe, Classe), 0u);
    ASSERT_NE(Absence(source, TypeGenreRessource::Groupe, Groupes[0]), 0u);
    GIdentRessourceForceeEssai = 999;
    ASSERT_NO_FATAL_FAILURE(Enregistrer(source));
  }
  TBaseFenDiffereesEssai lue;
  const String texte = Ouvrir(lue);
  const std::vector<std::tuple<TypeGenreRessource, Cardinal, Cardinal>> attendues{{TypeGenreRessource::Groupe, 0, 10},
                                                                                  {TypeGenreRessource::Classe, 0, 10}};
  auto triees = attendues;
  std::sort(triees.begin(), triees.end());
  EXPECT_EQ(AbsencesLues(lue), triees);
  for (const Char* attendu :
       {u"Erreur de désérialisation NetDonnee ABSENCERESSOURCE", u"LireDonnee ABSENCERESSOURCE : Erreur chargement",
        u"LireArticle ABSENCERESSOURCE : Erreur de convertion",
        u"Erreur conversion déserialisation ABSENCERESSOURCE (TNetAbsenceRessource)",
        u"Article inexistant TXiClasse - IDENT = 999", u"Article inexistant TXiGroupe - IDENT = 999"})
    EXPECT_NE(texte.find(attendu), String::npos) << ChaineVersUtf8(attendu) << "\n" << ChaineVersUtf8(texte);
}

// Two group absences stored with the same group, reason and first place:
// the second cannot take its group (the unique index refuses it); that is
// reported, it keeps no resource, and the rest of the base is read.
TEST_F(ReferencesDiffereesBase, ADeferredReferenceThatCollidesInAUniqueIndexIsReportedAndTheReadGoesOn)
{
  Cardinal identLatin = 0;
  {
    TBaseFenDiffereesEssai source;
    std::vector<const TypeInstanciateurStocke*> instanciateurs(InstanciateursTablesStockees().begin(),
                                                               InstanciateursTablesStockees().end());
    std::replace(instanciateurs.begin(), instanciateurs.end(), &InstanciateurAbsenceRessource(),
                 &InstanciateurAbsenceForceeEssai());
    source->Instanciateurs = instanciateurs;
    ASSERT_NO_FATAL_FAILURE(CreerEcole(source));
    ASSERT_NE(Absence(source, TypeGenreRessource::Groupe, Groupes[0]), 0u);
    ASSERT_NE(Absence(source, TypeGenreRessource::Groupe, Groupes[1]), 0u);
    identLatin = source.BaseXi->Groupe->IdentDepuisNumero(Groupes[0]);
    GIdentRessourceForceeEssai = identLatin;
    ASSERT_NO_FATAL_FAILURE(Enregistrer(source));
  }
  TBaseFenDiffereesEssai lue;
  const String texte = Ouvrir(lue);
  EXPECT_NE(texte.find(u"LireArticle ABSENCERESSOURCE : Erreur de modification"), String::npos)
    << ChaineVersUtf8(texte);
  EXPECT_NE(texte.find(u"LireArticle ABSENCERESSOURCE : Erreur de convertion"), String::npos) << ChaineVersUtf8(texte);
  const std::vector<std::tuple<TypeGenreRessource, Cardinal, Cardinal>> attendues{
    {TypeGenreRessource::Groupe, 0, 10}, {TypeGenreRessource::Groupe, identLatin, 10}};
  EXPECT_EQ(AbsencesLues(lue), attendues);
  // Read on past the section: the groups are there.
  EXPECT_NE(lue.BaseXi->Groupe->NumeroDepuisIdent(identLatin), 0u);
}

} // namespace
