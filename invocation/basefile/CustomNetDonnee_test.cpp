#include "invocation/basefile/CustomNetDonnee.h"

#include "invocation/basefile/CustomNetTable.h"
#include "invocation/basefile/FichierBaseEssai_test.h"

#include <gtest/gtest.h>

namespace {

class TNetDonneeCompteur : public TNetDonneeEssai
{
  XI_DECLARER_CLASSE(TNetDonneeCompteur, TNetDonneeEssai)

  using TNetDonneeEssai::TNetDonneeEssai;

  void DebutEnvoiPartiel() override { ++Debuts; }
  void FinEnvoiPartiel() override { ++Fins; }
  void ApresEcritureNet(Intf<IErreur>& AErreur) override
  {
    ++ApresEcriture;
    AErreur = ErreurApres ? Intf<IErreur>(Creer<TErreur>(u"après")) : nullptr;
  }

  Integer Debuts = 0;
  Integer Fins = 0;
  Integer ApresEcriture = 0;
  Boolean ErreurApres = false;
};

struct Ecouteur
{
  void Supprimee(TCustomNetDonnee* ADonnee) { Noms.push_back(ADonnee->NomDonnee()); }
  std::vector<String> Noms;
};

TEST(CustomNetDonnee, EveryWriteStepRunsAndTheirErrorsAreGatheredUnderTheSection)
{
  Possede<TNetDonneeCompteur> d = CreerPossede<TNetDonneeCompteur>(u"SALLE", std::vector<Integer>{1, 2});
  d->ErreurEntete = true;
  d->ErreurApres = true;
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>();
  try
  {
    EcrireContenu(&TFSComplet::InfoFormat, d.get(), Intf<IFormatter>(f.get()));
    FAIL() << "no exception";
  }
  catch (EExceptionSerializationNetDonnee& e)
  {
    Intf<IResultat> r = e.GetResultat();
    EXPECT_EQ(u"Erreur de sérialisation NetDonnee SALLE", r->GetMessage());
    ASSERT_EQ(2, r->GetNombreResultats());
    EXPECT_EQ(u"entête", r->GetResultats()[0]->GetMessage());
    EXPECT_EQ(u"après", r->GetResultats()[1]->GetMessage());
  }
  // The data step ran between them.
  EXPECT_EQ(1, d->ApresEcriture);
  EXPECT_EQ(12, f->GetFlux()->GetSize());
}

TEST(CustomNetDonnee, ReadsWithoutRaisingWhenNoStepReports)
{
  Possede<TNetDonneeEssai> ecrite = CreerPossede<TNetDonneeEssai>(u"SALLE", std::vector<Integer>{4, 5});
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>();
  EcrireContenu(&TFSComplet::InfoFormat, ecrite.get(), Intf<IFormatter>(f.get()));
  f->GetFlux()->SetPosition(0);
  Possede<TNetDonneeEssai> lue = CreerPossede<TNetDonneeEssai>(u"SALLE");
  EXPECT_NO_THROW(LireContenu(&TFSComplet::InfoFormat, lue.get(), Intf<IFormatter>(f.get())));
  EXPECT_EQ((std::vector<Integer>{4, 5}), lue->Valeurs);

  f->GetFlux()->SetPosition(0);
  lue->ErreurDonnees = true;
  EXPECT_THROW(LireContenu(&TFSComplet::InfoFormat, lue.get(), Intf<IFormatter>(f.get())),
               EExceptionDeserializationNetDonnee);
}

TEST(CustomNetDonnee, PartialSendingCallsItsHooksOnlyOnChangeAndDestructionIsAnnounced)
{
  Ecouteur ecouteur;
  {
    Possede<TNetDonneeCompteur> d = CreerPossede<TNetDonneeCompteur>(u"COURS");
    d->SetEnvoiPartiel(true);
    d->SetEnvoiPartiel(true);
    EXPECT_TRUE(d->GetEnvoiPartiel());
    d->SetEnvoiPartiel(false);
    d->SetEnvoiPartiel(false);
    EXPECT_EQ(1, d->Debuts);
    EXPECT_EQ(1, d->Fins);
    d->EvenementSuppression()->Ajouter(MethodeDe<&Ecouteur::Supprimee>(&ecouteur));
  }
  EXPECT_EQ((std::vector<String>{u"COURS"}), ecouteur.Noms);
}

TEST(CustomNetTable, CanariesAreLeftOutOnlyForOldTimetableFiles)
{
  struct Cas
  {
    Byte produit;
    TypeVersion version;
    Boolean canaris;
  };
  for (const Cas& c : {Cas{2, {15, 9, 9, 9}, false}, Cas{2, {15}, false}, Cas{2, {16}, true},
                       Cas{2, {16, 0, 0, 1}, true}, Cas{1, {3}, true}, Cas{3, {15}, true}})
  {
    SCOPED_TRACE(ChaineVersUtf8(c.version.EnChaine()));
    EXPECT_EQ(c.canaris, FichierAvecCanaris(c.produit, c.version));
  }
  EXPECT_EQ(0x69547241u, cCanariArticle);
  EXPECT_EQ(0x63456E41u, cCanariArticleNonEcrit);
}

} // namespace
