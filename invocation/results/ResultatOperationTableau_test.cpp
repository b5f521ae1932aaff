#include "invocation/results/ResultatOperationTableau.h"

#include "invocation/formats/BinaryFormatter.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {
// A table of articles 1 to 9 whose identifiers are their numbers + 1000;
// the deleted ones are missing.
class TTableEssai : public TObjetInterfacable, public virtual ITableOperationTableau
{
  XI_DECLARER_CLASSE(TTableEssai, TObjetInterfacable)

public:
  TTableEssai() : TObjetInterfacable(true) {}

  String GetNomTable() override { return u"NetCours"; }
  Boolean ArticleExiste(Cardinal ANumero) override
  {
    return ANumero >= 1 && ANumero <= 9 && !Supprimes.contains(ANumero);
  }
  Cardinal IdentDepuisNumero(Cardinal ANumero) override
  {
    if (!ArticleExiste(ANumero))
      throw std::out_of_range("article inexistant");
    return ANumero + 1000;
  }
  Cardinal NumeroDepuisIdent(Cardinal AIdent) override
  {
    if (!ArticleExiste(AIdent - 1000))
      throw std::out_of_range("ident inexistant");
    return AIdent - 1000;
  }

  std::set<Cardinal> Supprimes;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<ITableOperationTableau>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

// The reader's knowledge of the networked tables.
class TContexteEssai : public TObjetInterfacable,
                       public virtual IContexteSerialisation,
                       public virtual ITablesOperationTableau
{
  XI_DECLARER_CLASSE(TContexteEssai, TObjetInterfacable)

public:
  explicit TContexteEssai(Intf<ITableOperationTableau> ATable) : TObjetInterfacable(true), FTable(std::move(ATable)) {}

  Intf<ITableOperationTableau> TrouverTable(StringView ANom) override
  {
    return ANom == FTable->GetNomTable() ? FTable : nullptr;
  }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IContexteSerialisation, ITablesOperationTableau>(this, iid, objet) ||
           inherited::TrouverInterface(iid, objet);
  }

private:
  Intf<ITableOperationTableau> FTable;
};

struct TTableau
{
  TTableau() : Objet(Creer<TResultatOperationTableau>()), Resultat(Objet), Edition(Objet) {}

  TResultatOperationTableau* Objet;
  Intf<IResultatOperationTableau> Resultat;
  Intf<IEditionResultatOperationTableau> Edition;
};

Intf<IResultat> ErreurDeTableau(StringView message)
{
  return Intf<IResultat>(Creer<TErreur>(String(message)));
}

Intf<IResultat> Annulation(StringView message)
{
  return Intf<IResultat>(Creer<TErreurAnnulation>(String(message)));
}

// Written by one formatter, read back by another with the given context.
Intf<IResultatOperationTableau> AllerRetourTableau(const Intf<IResultat>& resultat,
                                                   const Intf<IContexteSerialisation>& contexte = nullptr,
                                                   Boolean exceptions = true)
{
  Possede<TBinaryFormatter> ecrivain = CreerPossede<TBinaryFormatter>();
  Intf<IFormatter> e(static_cast<IFormatter*>(ecrivain.get()));
  e->EcrireObjet(Intf<IInterface>(resultat), &TFSComplet::InfoFormat);
  auto* flux = Creer<TMemoryStream>();
  flux->CopyFrom(ecrivain->GetFlux(), 0);
  flux->SetPosition(0);
  Possede<TBinaryFormatter> lecteur = CreerPossede<TBinaryFormatter>(TEncoding::UTF8(), exceptions, flux, true);
  lecteur->SetContexteSerialisation(contexte);
  return lecteur->LireObjet(&TFSComplet::InfoFormat).Query<IResultatOperationTableau>();
}

using Numeros = TCardinalDynArray;

class ResultatOperationTableau : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserResultat();
    InitialiserResultatOperationTableau();
    InitialiserNetResultat();
  }
};
} // namespace

TEST_F(ResultatOperationTableau, ASecondElementFailingWhileGoingOn)
{
  TTableau t;
  EXPECT_TRUE(t.Edition->AjouterResultat(nullptr, 1, TypeOptionOperationTableau::OOT_ContinuerSiErreur));
  EXPECT_FALSE(
    t.Edition->AjouterResultat(ErreurDeTableau(u"refusé"), 2, TypeOptionOperationTableau::OOT_ContinuerSiErreur));
  EXPECT_TRUE(t.Edition->AjouterResultat(nullptr, 3, TypeOptionOperationTableau::OOT_ContinuerSiErreur));
  EXPECT_EQ(t.Resultat->NombreReussis(), 2);
  EXPECT_EQ(t.Resultat->NombreEchecs(), 1);
  EXPECT_EQ(t.Resultat->ListeArticlesEnEchec(), Numeros{2});
  EXPECT_TRUE(t.Resultat->ListeArticlesAnnules().empty());
  EXPECT_TRUE(t.Resultat->EstUneErreur());
  EXPECT_FALSE(t.Resultat->EstUneAnnulation());
  EXPECT_EQ(t.Resultat->GetNombreResultats(), 1); // the element's own result
  EXPECT_EQ(t.Edition->Resultat(TypeOptionOperationTableau::OOT_ContinuerSiErreur), Intf<IResultat>(t.Resultat));
  EXPECT_EQ(ListeArticlesEnEchec(Intf<IResultat>(t.Resultat)), Numeros{2});
  EXPECT_TRUE(ListeArticlesEnEchec(ErreurDeTableau(u"autre")).empty());

  // Failures counted without a result of their own leave nothing to answer.
  TTableau sansEnfant;
  sansEnfant.Edition->AjouterReussi();
  sansEnfant.Edition->AjouterEchec(4);
  EXPECT_TRUE(sansEnfant.Resultat->EstUneErreur());
  EXPECT_FALSE(sansEnfant.Edition->Resultat(TypeOptionOperationTableau::OOT_ContinuerSiErreur));
}

TEST_F(ResultatOperationTableau, TheFirstFailureRaisesTheWholeWhenAskedTo)
{
  TTableau t;
  t.Edition->AjouterResultat(nullptr, 1, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
  try
  {
    t.Edition->AjouterResultat(ErreurDeTableau(u"refusé"), 2, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    FAIL();
  }
  catch (const EResultatAnnulation&)
  {
    FAIL() << "not a cancellation";
  }
  catch (const EResultat& e)
  {
    EXPECT_EQ(const_cast<EResultat&>(e).GetResultat(), Intf<IResultat>(t.Resultat));
  }
  EXPECT_EQ(t.Resultat->ListeArticlesEnEchec(), Numeros{2});

  // An exception caught on an element: its carried result, else its message.
  TTableau objets;
  objets.Edition->AjouterResultatObjet(EResultat(ErreurDeTableau(u"porté")), 5,
                                       TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  objets.Edition->AjouterResultatObjet(Exception(u"levée"), 6, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  EXPECT_EQ(objets.Resultat->ListeArticlesEnEchec(), (Numeros{5, 6}));
  ASSERT_EQ(objets.Resultat->GetNombreResultats(), 2);
  EXPECT_EQ(objets.Resultat->GetResultats()[0]->GetMessage(), u"porté");
  EXPECT_EQ(objets.Resultat->GetResultats()[1]->GetMessage(), u"levée");
}

TEST_F(ResultatOperationTableau, AllCancelledAndNoneFailedIsACancellation)
{
  TTableau t;
  EXPECT_FALSE(t.Edition->AjouterResultat(Intf<IResultat>(Creer<TResultatBaseAnnulationTraitementSansErreur>()), 1,
                                          TypeOptionOperationTableau::OOT_AnnulerSiErreur));
  EXPECT_FALSE(t.Edition->AjouterResultat(Intf<IResultat>(Creer<TResultatBaseAnnulationTraitementSansErreur>()), 2,
                                          TypeOptionOperationTableau::OOT_AnnulerSiErreur));
  EXPECT_EQ(t.Resultat->ListeArticlesAnnules(), (Numeros{1, 2}));
  EXPECT_FALSE(t.Resultat->EstUneErreur());
  EXPECT_TRUE(t.Resultat->EstUneAnnulation());
  EXPECT_THROW(t.Resultat->Lever(), EResultatAnnulation);

  // A cancelled failure is still a cancellation; a success is not.
  t.Edition->AjouterResultat(Annulation(u"stop"), 3, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  EXPECT_TRUE(t.Resultat->EstUneErreur());
  EXPECT_TRUE(t.Resultat->EstUneAnnulation());
  t.Edition->AjouterReussi();
  EXPECT_FALSE(t.Resultat->EstUneAnnulation());
}

TEST_F(ResultatOperationTableau, NothingDoneStillAnswersWhenAskedTo)
{
  TTableau t;
  EXPECT_FALSE(t.Edition->Resultat(TypeOptionOperationTableau::OOT_ContinuerSiErreur));
  EXPECT_EQ(t.Edition->Resultat(TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces),
            Intf<IResultat>(t.Resultat));
  EXPECT_FALSE(t.Resultat->EstUneErreur());
  EXPECT_FALSE(t.Resultat->EstUneAnnulation());
}

TEST_F(ResultatOperationTableau, ArticlesCrossTheWireAsIdentifiersOfTheirTable)
{
  auto* table = Creer<TTableEssai>();
  Intf<ITableOperationTableau> interfaceTable(table);
  TTableau t;
  t.Edition->SetTable(interfaceTable);
  t.Edition->AjouterReussi();
  t.Edition->AjouterEchec(2);
  t.Edition->AjouterEchec(7);
  t.Edition->AjouterAnnule(7);
  t.Edition->AjouterResultat(ErreurDeTableau(u"détail"));

  Intf<IResultatOperationTableau> relu = AllerRetourTableau(
    Intf<IResultat>(t.Resultat), Intf<IContexteSerialisation>(Creer<TContexteEssai>(interfaceTable)));
  ASSERT_TRUE(relu);
  EXPECT_EQ(relu->NombreReussis(), 1);
  EXPECT_EQ(relu->ListeArticlesEnEchec(), (Numeros{2, 7}));
  EXPECT_EQ(relu->ListeArticlesAnnules(), Numeros{7});
  ASSERT_EQ(relu->GetNombreResultats(), 1);
  EXPECT_EQ(relu->GetResultats()[0]->GetMessage(), u"détail");
  EXPECT_EQ(dynamic_cast<TResultatOperationTableau*>(relu.Get())->Table(), interfaceTable);

  // A reader that does not know the table keeps the identifiers.
  relu = AllerRetourTableau(Intf<IResultat>(t.Resultat));
  ASSERT_TRUE(relu);
  EXPECT_EQ(relu->ListeArticlesEnEchec(), (Numeros{1002, 1007}));
  EXPECT_FALSE(dynamic_cast<TResultatOperationTableau*>(relu.Get())->Table());

  // A deleted article fails the write, unless absent ones are tolerated.
  table->Supprimes.insert(7);
  EXPECT_THROW(AllerRetourTableau(Intf<IResultat>(t.Resultat)), std::out_of_range);
  t.Edition->SetToleranceArticlesAbsents(true);
  relu = AllerRetourTableau(Intf<IResultat>(t.Resultat));
  ASSERT_TRUE(relu);
  EXPECT_EQ(relu->ListeArticlesEnEchec(), (Numeros{1002, 0}));
  EXPECT_EQ(relu->ListeArticlesAnnules(), Numeros{0});
}

TEST_F(ResultatOperationTableau, AGarbledCountOfArticlesIsAReadFailureInBothModes)
{
  // The image of an array result, its count of failed articles garbled.
  Possede<TBinaryFormatter> ecrivain = CreerPossede<TBinaryFormatter>();
  ecrivain->EcrireTClass(&TResultatOperationTableau::InfoClasse);
  ecrivain->EcrireInteger(0);          // no children
  ecrivain->EcrireString(u"");         // no table
  ecrivain->EcrireInteger(3);          // successes
  ecrivain->EcrireInteger(0x7FFFFFF0); // failed articles
  ecrivain->EcrireCardinal(8);
  auto lire = [&](Boolean exceptions) {
    auto* flux = Creer<TMemoryStream>();
    flux->CopyFrom(ecrivain->GetFlux(), 0);
    flux->SetPosition(0);
    Possede<TBinaryFormatter> lecteur = CreerPossede<TBinaryFormatter>(TEncoding::UTF8(), exceptions, flux, true);
    return lecteur->LireObjet(&TFSComplet::InfoFormat).Query<IResultatOperationTableau>();
  };
  EXPECT_THROW(lire(true), EReadError);
  Intf<IResultatOperationTableau> lu = lire(false);
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->NombreReussis(), 3);
  EXPECT_TRUE(lu->ListeArticlesEnEchec().empty());
}
