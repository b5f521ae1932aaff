// The fixtures of the stored forms of the small school tables: a base of
// the tables that refer to nothing (empty: no initial rows are made), the
// school test base for the tables with references, and the steps every
// test of these units repeats.
#pragma once

#include "datamodel/resources/Departement.h"
#include "datamodel/resources/Disponibilite.h"
#include "datamodel/resources/ModificationRessource.h"
#include "datamodel/scheduling/EcoleEssai_test.h"
#include "datamodel/stored/layouts/SectionStockee_test.h"
#include "datamodel/timetable/JourFerie.h"
#include "engine/base/BaseXi.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

class TBaseDiversStockesEssai : public TBaseXi
{
  XI_DECLARER_CLASSE(TBaseDiversStockesEssai, TBaseXi)

public:
  TBaseDiversStockesEssai() : TBaseXi(0) {}

  TXiCalendrier* Calendriers = nullptr;
  TXiJourFerie* JoursFeries = nullptr;
  TXiLibelleCours* Libelles = nullptr;
  TXiContraintesClasse* ContraintesClasses = nullptr;
  TXiContraintesProfesseur* ContraintesProfesseurs = nullptr;
  TXiModaliteService* ModalitesService = nullptr;
  TXiModaliteAffectation* ModalitesAffectation = nullptr;
  TXiNatureSupport* NaturesSupport = nullptr;
  TXiMotifAbsenceRessource* Motifs = nullptr;
  TXiDisciplineGEP* DisciplinesGEP = nullptr;
  TXiDiscipline* Disciplines = nullptr;

protected:
  void CreerTables() override
  {
    Calendriers = Ajouter(Creer<TXiCalendrier>());
    JoursFeries = Ajouter(Creer<TXiJourFerie>());
    Libelles = Ajouter(Creer<TXiLibelleCours>());
    ContraintesClasses = Ajouter(Creer<TXiContraintesClasse>());
    ContraintesProfesseurs = Ajouter(Creer<TXiContraintesProfesseur>());
    ModalitesService = Ajouter(Creer<TXiModaliteService>());
    ModalitesAffectation = Ajouter(Creer<TXiModaliteAffectation>());
    NaturesSupport = Ajouter(Creer<TXiNatureSupport>());
    Motifs = Ajouter(Creer<TXiMotifAbsenceRessource>());
    DisciplinesGEP = Ajouter(Creer<TXiDisciplineGEP>());
    Disciplines = Ajouter(Creer<TXiDiscipline>(DisciplinesGEP));
  }

private:
  template <class X>
  X* Ajouter(X* ATable)
  {
    AjouterTable(ATable);
    return ATable;
  }
};

// The school test base with the public holidays, the departments, the
// availabilities and the resources' modifications, which it lacks.
class TBaseEcoleDiversStockesEssai : public TBaseEcoleEssai
{
  XI_DECLARER_CLASSE(TBaseEcoleDiversStockesEssai, TBaseEcoleEssai)

public:
  TXiJourFerie* JoursFeries = nullptr;
  TXiDepartement* Departements = nullptr;
  TXiDisponibilite* Disponibilites = nullptr;
  TXiModificationRessource* Modifications = nullptr;

protected:
  void CreerTables() override
  {
    inherited::CreerTables();
    JoursFeries = Creer<TXiJourFerie>();
    AjouterTable(JoursFeries);
    Departements = Creer<TXiDepartement>();
    AjouterTable(Departements);
    Disponibilites = Creer<TXiDisponibilite>();
    AjouterTable(Disponibilites);
    Modifications = Creer<TXiModificationRessource>();
    AjouterTable(Modifications);
  }
};

// The row with its ident, as a base that already holds it has it.
template <class X, class T>
Cardinal AjouterDiversStockeIdent(X* ATable, T AContenu, Cardinal AIdent)
{
  AContenu.Ident = AIdent;
  const Cardinal n = ATable->AjouterArticle(&AContenu);
  if (AIdent > ATable->DernierIdent())
    ATable->DefinirDernierIdent(AIdent);
  return n;
}

// The source's rows, with their idents, added to the target in the reverse
// order: the target holds them under other numbers.
template <class T, class X>
void RecopierDiversStockesAvecIdents(X* ASource, X* ACible, std::initializer_list<Cardinal> ANumeros)
{
  std::vector<Cardinal> numeros(ANumeros);
  for (auto it = numeros.rbegin(); it != numeros.rend(); ++it)
  {
    T contenu;
    ASource->LireArticle(*it, contenu);
    AjouterDiversStockeIdent(ACible, contenu, contenu.Ident);
  }
}

// The record of that ident; a failure when absent.
template <class T, class X>
T LireDiversStockeIdent(X* ATable, Cardinal AIdent)
{
  T contenu;
  const Cardinal numero = ATable->NumeroDepuisIdent(AIdent);
  EXPECT_NE(numero, 0u) << "ident " << AIdent;
  if (numero != 0)
    ATable->LireArticle(numero, contenu);
  return contenu;
}

struct TypeCasChoixDiversStocke
{
  Byte Produit;
  TypeVersion Version;
  // "": no section (the stored base is older than the table).
  const char16_t* Classe;
};

class TDiversStockesEssai : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
    InitialiserNetXi();
    Source = CreerPossede<TBaseDiversStockesEssai>();
    Cible = CreerPossede<TBaseDiversStockesEssai>();
  }
  // Before any base a test class adds is freed.
  void TearDown() override { Crees.clear(); }

  TNetXi* Instancier(const TypeInstanciateurStocke& AInstanciateur, TBaseXi& ABase, Byte AProduit,
                     const TypeVersion& AVersion)
  {
    return ::Instancier(AInstanciateur, ContexteInstanciationEssai(ABase, AProduit, AVersion, Crees));
  }

  // The serialiser each case makes, by its class name, under the tag.
  void VerifierChoix(const TypeInstanciateurStocke& AInstanciateur, TBaseXi& ABase,
                     std::initializer_list<TypeCasChoixDiversStocke> ACas)
  {
    for (const TypeCasChoixDiversStocke& c : ACas)
    {
      TNetXi* netXi = Instancier(AInstanciateur, ABase, c.Produit, c.Version);
      String version;
      for (Byte n : c.Version.Numeros)
        version += IntToStr(n) + u".";
      EXPECT_EQ(netXi ? netXi->ClassName() : String(), String(c.Classe))
        << "produit " << Integer(c.Produit) << ", version " << ChaineVersUtf8(version);
      if (netXi)
      {
        EXPECT_EQ(netXi->NomDonnee(), AInstanciateur.Tag);
      }
    }
  }

  Possede<TBaseDiversStockesEssai> Source;
  Possede<TBaseDiversStockesEssai> Cible;
  // The serialisers made; freed before the bases they point at.
  std::vector<Possede<TNetXi>> Crees;
};
