// The fixture of the teachers' stored forms: the teachers and the tables
// they refer to, without the teachers' initial rows (the stored managers
// make them), a base to write from and one to read into.
#pragma once

#include "datamodel/resources/BaseProfesseurs_test.h"
#include "datamodel/stored/layouts/SectionStockee_test.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

#include <vector>

class TBaseProfesseursStockesEssai : public TBaseProfesseursEssai
{
  XI_DECLARER_CLASSE(TBaseProfesseursStockesEssai, TBaseProfesseursEssai)

public:
  // Only the school tables' initial rows.
  void AfterConstruction() override { TBaseTablesEssai::AfterConstruction(); }
};

// A row of that ident, as a base that already holds it has it.
template <class T, class X>
Cardinal AjouterProfStockeIdent(X* ATable, T AContenu, Cardinal AIdent)
{
  AContenu.Ident = AIdent;
  const Cardinal n = ATable->AjouterArticle(&AContenu);
  if (AIdent > ATable->DernierIdent())
    ATable->DefinirDernierIdent(AIdent);
  return n;
}

class TProfesseursStockesEssai : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserNetResultat();
    InitialiserNetXi();
    Source = CreerPossede<TBaseProfesseursStockesEssai>();
    Cible = CreerPossede<TBaseProfesseursStockesEssai>();
  }

  TNetXi* Instancier(const TypeInstanciateurStocke& AInstanciateur, TBaseXi& ABase, Byte AProduit,
                     const TypeVersion& AVersion)
  {
    return ::Instancier(AInstanciateur, ContexteInstanciationEssai(ABase, AProduit, AVersion, Crees));
  }

  // The class of the reader chosen ("" when none), or the message of a
  // reader not built yet.
  String ClasseChoisie(const TypeInstanciateurStocke& AInstanciateur, Byte AProduit, const TypeVersion& AVersion)
  {
    try
    {
      TNetXi* netXi = Instancier(AInstanciateur, *Cible, AProduit, AVersion);
      return netXi ? netXi->ClassName() : String();
    }
    catch (const EExceptionLecteurIndisponible&)
    {
      return u"indisponible";
    }
  }

  Possede<TBaseProfesseursStockesEssai> Source;
  Possede<TBaseProfesseursStockesEssai> Cible;
  // The serialisers made; freed before the bases they point at.
  std::vector<Possede<TNetXi>> Crees;
};

// One case of the choice of a reader.
struct TypeCasChoixProfStocke
{
  Byte Produit;
  TypeVersion Version;
  // "": no section; "indisponible": a reader not built yet.
  const char16_t* Classe;
};
