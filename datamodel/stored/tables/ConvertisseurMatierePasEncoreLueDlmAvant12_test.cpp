#include "datamodel/stored/tables/ConvertisseurMatierePasEncoreLueDlmAvant12.h"

#include "datamodel/resources/BaseProfesseurs_test.h"
#include "datamodel/stored/layouts/SectionStockee_test.h"
#include "datamodel/stored/tables/NetTableFen_Matiere.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

namespace {
class MatierePasEncoreLue : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
    InitialiserNetXi();
    Base = CreerPossede<TBaseProfesseursEssai>();
    Maths = Base->CreerMatiere(u"Maths");
    Dupont = Base->CreerProfesseur(u"Dupont");
    ChangerProfesseur(Dupont, [this](TypeProfesseur& p) { p.NumeroMatierePref = Maths; });
  }

  template <class F>
  void ChangerProfesseur(Cardinal ANumero, F AChangement)
  {
    TypeProfesseur p = *Base->Professeurs->Contenu(ANumero);
    AChangement(p);
    Base->Professeurs->Modifier(ANumero, p);
  }

  // Every teacher's preferred subject, reserved teachers included.
  std::vector<Cardinal> MatieresPreferees()
  {
    std::vector<Cardinal> r;
    for (Cardinal n : Base->Professeurs->GetNumerosArticles())
      r.push_back(Base->Professeurs->Contenu(n)->NumeroMatierePref);
    return r;
  }

  Possede<TBaseProfesseursEssai> Base;
  Cardinal Maths = 0;
  Cardinal Dupont = 0;
};

TEST_F(MatierePasEncoreLue, TeachersTakeTheEmptySubjectAndTheCheckingComesBackUnlessTeachersEdition)
{
  for (const Boolean quorvel : {false, true})
  {
    SetUp();
    Possede<TConvertisseurMatierePasEncoreLueDlmAvant12> convertisseur =
      CreerPossede<TConvertisseurMatierePasEncoreLueDlmAvant12>(Base.get(), quorvel);
    ASSERT_TRUE(Base->Professeurs->ReferencesSuspendues());
    // Read before the subjects: no preferred subject yet, which the table
    // accepts only while its checking is off.
    const Cardinal martin = Base->CreerProfesseur(u"Martin");
    ChangerProfesseur(martin, [](TypeProfesseur& p) { p.NumeroMatierePref = 0; });

    convertisseur->NettoyerMatiereSubstitut();
    const Cardinal vide = Base->Matieres->MatiereVide();
    ASSERT_NE(vide, 0u);
    EXPECT_EQ(MatieresPreferees(), std::vector<Cardinal>(Base->Professeurs->NbArticles(), vide)) << quorvel;
    EXPECT_EQ(Base->Professeurs->ReferencesSuspendues(), quorvel);
    EXPECT_TRUE(convertisseur->Erreurs().empty()) << quorvel;
  }
}

TEST_F(MatierePasEncoreLue, ACheckThatFailsIsReportedAndLeavesTheCheckingOff)
{
  struct TypeCasEchecMatiereSubstitut
  {
    const char* Nom;
    std::function<void()> Casser;
  };
  const TypeCasEchecMatiereSubstitut cas[] = {
    {"no empty subject", [this] { Base->Matieres->NoterMatiereVide(0); }},
    {"a teacher without status", [this] { ChangerProfesseur(Dupont, [](TypeProfesseur& p) { p.NumeroStatut = 0; }); }},
  };
  for (const TypeCasEchecMatiereSubstitut& c : cas)
  {
    SetUp();
    Possede<TConvertisseurMatierePasEncoreLueDlmAvant12> convertisseur =
      CreerPossede<TConvertisseurMatierePasEncoreLueDlmAvant12>(Base.get(), false);
    c.Casser();
    const Cardinal vide = Base->Matieres->MatiereVide();

    convertisseur->NettoyerMatiereSubstitut();
    // Every teacher is still cleaned.
    EXPECT_EQ(MatieresPreferees(), std::vector<Cardinal>(Base->Professeurs->NbArticles(), vide)) << c.Nom;
    EXPECT_TRUE(Base->Professeurs->ReferencesSuspendues()) << c.Nom;
    ASSERT_EQ(convertisseur->Erreurs().size(), 1u) << c.Nom;
    EXPECT_EQ(convertisseur->Erreurs()[0].rfind(u"Vérification des références des professeurs non rétablie : ", 0), 0u)
      << c.Nom;
  }
}

// The subjects of a grades-product base before 12 are read; the teachers'
// converter, registered as the teachers' serialiser does, cleans the
// teachers once the subjects' initial rows are made, and a failed check is
// an error of the section.
TEST_F(MatierePasEncoreLue, TheOlderSubjectReaderCleansTheTeachersOnceItsSectionIsRead)
{
  TImageSectionStockee image;
  image.Entete(7, 1);
  image.Canari().Entier(7).ChaineCourte(u"MA", 16).ChaineCourte(u"Maths", 30).ChaineCourte(u"", 65).Entier(0);
  image.ChaineCourte(u"", 6);
  for (const Boolean casse : {false, true})
  {
    SetUp();
    std::vector<Possede<TNetXi>> crees;
    TDictionnaireConvertisseurs convertisseurs;
    TypeContexteInstanciation contexte = ContexteInstanciationEssai(*Base, cProduitDalmire, TypeVersion{12}, crees);
    contexte.Convertisseurs = &convertisseurs;
    Instancier(InstanciateurMatiere(), contexte);
    EXPECT_FALSE(convertisseurs.ContainsKey(cNomNettoyageMatiereSubstitutDlmAvant12)) << "12 reads the current layout";

    contexte.Version = TypeVersion{11, 5};
    TNetXi* netXi = Instancier(InstanciateurMatiere(), contexte);
    ASSERT_NE(netXi, nullptr);
    EXPECT_EQ(netXi->ClassName(), u"TNetMatiereDlmAvant1200");
    netXi->SetConvertisseurs(&convertisseurs);
    // Read into an empty table, as a base being read has it.
    Base->Matieres->Vider();
    // Without the teachers' converter, nothing happens to them.
    EXPECT_EQ(LireSectionStockee(*netXi, image.Octets()), u"");
    EXPECT_EQ(Base->Professeurs->Contenu(Dupont)->NumeroMatierePref, Maths);

    convertisseurs.AjouterConvertisseur(String(cNomConvertisseurMatierePasEncoreLueDlmAvant12),
                                        Creer<TConvertisseurMatierePasEncoreLueDlmAvant12>(Base.get(), false));
    if (casse)
      ChangerProfesseur(Dupont, [](TypeProfesseur& p) { p.NumeroStatut = 0; });
    Base->Matieres->Vider();
    const String erreurs = LireSectionStockee(*netXi, image.Octets());
    ASSERT_EQ(Base->Matieres->NbArticles(), 2) << "the subject read and the empty subject";
    const Cardinal vide = Base->Matieres->MatiereVide();
    ASSERT_NE(vide, 0u);
    EXPECT_EQ(MatieresPreferees(), std::vector<Cardinal>(Base->Professeurs->NbArticles(), vide)) << casse;
    EXPECT_EQ(Base->Professeurs->ReferencesSuspendues(), casse);
    if (casse)
      EXPECT_NE(erreurs.find(u"Vérification des références des professeurs non rétablie"), String::npos)
        << ChaineVersUtf8(erreurs);
    else
      EXPECT_EQ(erreurs, u"");
  }
}
} // namespace
