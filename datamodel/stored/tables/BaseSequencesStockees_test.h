// The school test base with the grid's sequence tables, which the school
// model's test base does not hold.
#pragma once

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"
#include "datamodel/timetable/Sequence.h"

class TBaseSequencesStockeesEssai : public TBaseEcoleEssai
{
  XI_DECLARER_CLASSE(TBaseSequencesStockeesEssai, TBaseEcoleEssai)

  TBaseSequencesStockeesEssai() = default;

  TXiSequence* Sequences = nullptr;
  TXiSequenceGrille* SequencesGrille = nullptr;

protected:
  void CreerTables() override
  {
    inherited::CreerTables();
    Sequences = Ajouter<TXiSequence>();
    SequencesGrille = Ajouter<TXiSequenceGrille>();
  }
};

class TSequencesStockeesEssai : public TEcoleStockeeEssai
{
protected:
  // The serialisers point at the bases below: freed before them.
  void TearDown() override
  {
    Crees.clear();
    TEcoleStockeeEssai::TearDown();
  }

  // Which products and versions read the section, with which reader.
  void VerifierChoixSequences(const TypeInstanciateurStocke& AInstanciateur,
                              std::initializer_list<TypeCasChoixStocke> ACas)
  {
    for (const TypeCasChoixStocke& c : ACas)
    {
      Possede<TBaseSequencesStockeesEssai> base = CreerPossede<TBaseSequencesStockeesEssai>();
      TNetXi* netXi = Instancier(AInstanciateur, *base, c.Produit, c.Version);
      EXPECT_EQ(netXi ? netXi->ClassName() : String(), String(c.Classe))
        << "produit " << Integer(c.Produit) << " version " << ChaineVersUtf8(TexteVersionEssai(c.Version));
      Crees.clear();
    }
  }

  Possede<TBaseSequencesStockeesEssai> BaseSource = CreerPossede<TBaseSequencesStockeesEssai>();
  Possede<TBaseSequencesStockeesEssai> BaseLecture = CreerPossede<TBaseSequencesStockeesEssai>();
};
