// A base of the subjects, levels, modalities, grades, teacher functions and
// course labels with the tables they refer to, without initial rows: the
// stored forms of these tables are read and written against it.
#pragma once

#include "datamodel/resources/FonctionProf.h"
#include "datamodel/resources/Grade.h"
#include "datamodel/stored/layouts/SectionStockee_test.h"
#include "datamodel/timetable/Discipline.h"
#include "datamodel/timetable/DisciplineGEP.h"
#include "datamodel/timetable/EtiquetteCours.h"
#include "datamodel/timetable/Matiere.h"
#include "datamodel/timetable/MetaMatiere.h"
#include "datamodel/timetable/Modalite.h"
#include "datamodel/timetable/ModaliteGEP.h"
#include "datamodel/timetable/Niveau.h"
#include "engine/base/BaseXi.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

#include <vector>

class TBaseReferencesStockeesEssai : public TBaseXi
{
  XI_DECLARER_CLASSE(TBaseReferencesStockeesEssai, TBaseXi)

public:
  TBaseReferencesStockeesEssai() : TBaseXi(0) {}

  TXiDisciplineGEP* DisciplinesGEP = nullptr;
  TXiDiscipline* Disciplines = nullptr;
  TXiMetaMatiere* MetaMatieres = nullptr;
  TXiMatiere* Matieres = nullptr;
  TXiNiveau* Niveaux = nullptr;
  TXiModaliteGEP* ModalitesGEP = nullptr;
  TXiModalite* Modalites = nullptr;
  TXiGrade* Grades = nullptr;
  TXiFonctionProf* FonctionsProf = nullptr;
  TXiEtiquetteCours* Etiquettes = nullptr;

protected:
  void CreerTables() override
  {
    DisciplinesGEP = Ajouter(Creer<TXiDisciplineGEP>());
    Disciplines = Ajouter(Creer<TXiDiscipline>(DisciplinesGEP));
    MetaMatieres = Ajouter(Creer<TXiMetaMatiere>());
    Matieres = Ajouter(Creer<TXiMatiere>(nullptr, Disciplines, MetaMatieres));
    Niveaux = Ajouter(Creer<TXiNiveau>());
    ModalitesGEP = Ajouter(Creer<TXiModaliteGEP>());
    Modalites = Ajouter(Creer<TXiModalite>(ModalitesGEP));
    Grades = Ajouter(Creer<TXiGrade>());
    FonctionsProf = Ajouter(Creer<TXiFonctionProf>());
    Etiquettes = Ajouter(Creer<TXiEtiquetteCours>());
  }

private:
  template <class X>
  X* Ajouter(X* ATable)
  {
    AjouterTable(ATable);
    return ATable;
  }
};

// A row of that ident, as a base that already holds it has it.
template <class X, class T>
Cardinal AjouterReferenceStockeeIdent(X* ATable, T AContenu, Cardinal AIdent)
{
  AContenu.Ident = AIdent;
  const Cardinal n = ATable->AjouterArticle(&AContenu);
  if (AIdent > ATable->DernierIdent())
    ATable->DefinirDernierIdent(AIdent);
  return n;
}

// The test of one of these tables: a source and a target base, the
// serialisers an instanciator made (freed before the bases).
class TEssaiReferencesStockees : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
    InitialiserNetXi();
    Source = CreerPossede<TBaseReferencesStockeesEssai>();
    Cible = CreerPossede<TBaseReferencesStockeesEssai>();
  }
  void TearDown() override
  {
    Crees.clear();
    Source.reset();
    Cible.reset();
  }

  TNetXi* Instancier(const TypeInstanciateurStocke& AInstanciateur, Byte AProduit, const TypeVersion& AVersion,
                     TDictionnaireConvertisseurs* AConvertisseurs = nullptr)
  {
    TypeContexteInstanciation c = ContexteInstanciationEssai(*Cible, AProduit, AVersion, Crees);
    c.Convertisseurs = AConvertisseurs;
    TNetXi* netXi = ::Instancier(AInstanciateur, c);
    if (netXi && AConvertisseurs)
      netXi->SetConvertisseurs(AConvertisseurs);
    return netXi;
  }

  struct TypeCasChoixReference
  {
    Byte Produit;
    TypeVersion Version;
    // "": no section (the stored base is older than the table).
    const char16_t* Classe;
  };

  // Each case's reader is the one the instanciator makes, under its tag.
  void VerifierChoixReferences(const TypeInstanciateurStocke& AInstanciateur,
                               std::initializer_list<TypeCasChoixReference> ACas)
  {
    for (const TypeCasChoixReference& c : ACas)
    {
      TNetXi* netXi = Instancier(AInstanciateur, c.Produit, c.Version);
      EXPECT_EQ(netXi ? netXi->ClassName() : String(), String(c.Classe))
        << AInstanciateur.Nom << ", produit " << Integer(c.Produit) << ", version " << Integer(c.Version.Numeros.size())
        << " nombres commençant par " << Integer(c.Version.Numeros.empty() ? 0 : c.Version.Numeros[0]);
      if (netXi)
      {
        EXPECT_EQ(netXi->NomDonnee(), AInstanciateur.Tag);
      }
    }
  }

  template <class T, class X>
  T LireReferenceStockee(X* ATable, Cardinal AIdent)
  {
    T contenu{};
    const Cardinal numero = ATable->NumeroDepuisIdent(AIdent);
    EXPECT_NE(numero, 0u) << AIdent;
    if (numero != 0)
      ATable->LireArticle(numero, contenu);
    return contenu;
  }

  Possede<TBaseReferencesStockeesEssai> Source;
  Possede<TBaseReferencesStockeesEssai> Cible;
  std::vector<Possede<TNetXi>> Crees;
};
