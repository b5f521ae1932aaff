#include "invocation/basefile/DictionnaireConvertisseurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<String> Journal;

class TConvertisseurEssai : public TObjetInterfacable,
                            public virtual IConvertisseurPostLecture,
                            public virtual IConvertisseurPostTable
{
  XI_DECLARER_CLASSE(TConvertisseurEssai, TObjetInterfacable)

  TConvertisseurEssai(String ANom, Boolean ALeve = false, Boolean AErreur = false)
    : TObjetInterfacable(false), FNom(std::move(ANom)), FLeve(ALeve), FErreur(AErreur)
  {
  }

  void ExecuterPostLecture(Intf<IErreur>& AErreur) override
  {
    Journal.push_back(FNom);
    if (FLeve)
      throw EConvertError(u"échec " + FNom);
    AErreur = FErreur ? Intf<IErreur>(Creer<TErreur>(u"erreur " + FNom)) : nullptr;
  }
  void ExecuterPostTable(TClass AClasseTable) override
  {
    Journal.push_back(FNom + u"/" + AClasseTable->NomClasse());
    if (FLeve)
      throw EConvertError(u"échec " + FNom);
  }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IConvertisseurPostLecture, IConvertisseurPostTable>(this, iid, objet) ||
           inherited::TrouverInterface(iid, objet);
  }

private:
  String FNom;
  Boolean FLeve;
  Boolean FErreur;
};

TEST(DictionnaireConvertisseurs, PostReadConvertersRunInRegistrationOrderAndEveryFailureIsGathered)
{
  Journal.clear();
  TDictionnaireConvertisseurs d;
  EXPECT_TRUE(d.AjouterConvertisseur(u"B", Creer<TConvertisseurEssai>(u"B", true)));
  EXPECT_TRUE(d.AjouterConvertisseur(u"A", Creer<TConvertisseurEssai>(u"A", false, true)));
  // The first registration of a name wins.
  EXPECT_FALSE(d.AjouterConvertisseur(u"B", Creer<TConvertisseurEssai>(u"B2")));
  d.AjouterTranslateurCardinal(u"T");

  Intf<IErreur> erreur;
  d.TraiterPostLecture(erreur);
  EXPECT_EQ((std::vector<String>{u"B", u"A"}), Journal);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(u"---------------------------------------\r\nCONVERTISSEURS TraiterPostLecture", erreur->GetMessage());
  ASSERT_EQ(2, erreur->GetNombreResultats());
  EXPECT_EQ(u"échec B", erreur->GetResultats()[0]->GetMessage());
  EXPECT_EQ(u"erreur A", erreur->GetResultats()[1]->GetMessage());
}

TEST(DictionnaireConvertisseurs, APostTableConverterThatRaisesDoesNotStopTheNextAndIsReported)
{
  Journal.clear();
  TDictionnaireConvertisseurs d;
  d.AjouterConvertisseurPostTable(u"X", Creer<TConvertisseurEssai>(u"X", true),
                                  {&TDictionnaireConvertisseurs::InfoClasse});
  d.AjouterConvertisseurPostTable(u"Y", Creer<TConvertisseurEssai>(u"Y"),
                                  {&TDictionnaireConvertisseurs::InfoClasse, &TObject::InfoClasse});
  Intf<IErreur> erreur;
  d.TraiterPostTable(&TDictionnaireConvertisseurs::InfoClasse, erreur);
  EXPECT_EQ((std::vector<String>{u"X/TDictionnaireConvertisseurs", u"Y/TDictionnaireConvertisseurs"}), Journal);
  ASSERT_TRUE(erreur);
  ASSERT_EQ(1, erreur->GetNombreResultats());
  EXPECT_EQ(u"échec X", erreur->GetResultats()[0]->GetMessage());

  Journal.clear();
  d.TraiterPostTable(&TObject::InfoClasse, erreur);
  EXPECT_EQ((std::vector<String>{u"Y/TObject"}), Journal);
  EXPECT_FALSE(erreur);
}

TEST(DictionnaireConvertisseurs, TranslatorsAnswerZeroForZeroAndForUnknownValues)
{
  TDictionnaireConvertisseurs d;
  d.AjouterTranslateurCardinal(u"NUMEROS");
  d.AjouterTranslation(u"NUMEROS", 5, 50);
  EXPECT_THROW(d.AjouterTranslation(u"NUMEROS", 5, 51), EListError);
  EXPECT_EQ(50u, d.Translater(u"NUMEROS", 5));
  EXPECT_EQ(0u, d.Translater(u"NUMEROS", 6));
  EXPECT_EQ(0u, d.Translater(u"AUTRE", 5));
  d.AjouterTranslation(u"NUMEROS", 0, 9);
  EXPECT_EQ(0u, d.Translater(u"NUMEROS", 0));
  EXPECT_TRUE(d.ContainsKey(u"NUMEROS"));
  EXPECT_EQ(nullptr, d.Get(u"AUTRE"));
}

} // namespace
