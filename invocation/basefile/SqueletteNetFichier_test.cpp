#include "invocation/basefile/SqueletteNetFichier.h"

#include "invocation/basefile/ContexteSerialisation.h"
#include "invocation/basefile/FichierBaseEssai_test.h"
#include "invocation/basefile/GenresCommandesModification.h"
#include "invocation/basefile/NetDatabaseFormatter.h"
#include "invocation/basefile/NetFormatters_Fen.h"

#include <gtest/gtest.h>

namespace {

// Remembers where it was told each element starts.
class TDecoupeurSqueletteEssai : public TObjetInterfacable, public virtual IDecoupeurDonneesBrutes
{
  XI_DECLARER_CLASSE(TDecoupeurSqueletteEssai, TObjetInterfacable)

public:
  TDecoupeurSqueletteEssai() : TObjetInterfacable(true) {}
  void DecouperElement(const TypeElementSquelette& AElement, TStream* ASource) override
  {
    Positions.emplace_back(AElement.Debut, ASource->GetPosition());
  }
  std::vector<std::pair<Int64, Int64>> Positions;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IDecoupeurDonneesBrutes>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

class SqueletteNetFichier : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserCommandesModification();
    Ecrite = Creer<TSupportEssai>();
    Garde = Intf<ISupportNetFormatter>(Ecrite);
    Ecrite->Ajouter(u"SALLE", {10, 20, 30});
    Ecrite->Ajouter(u"MATIERE", {7});
    Notifications = Ecrite->Ajouter(u"NOTIFICATIONS");
    Contexte = Intf<IContexteSerialisationNomme>(Creer<TContexteSerialisation>());
    Contexte->SetObjetNomme(u"NOTIFICATIONS", Notifications);
    EcrireBaseEssai(Ecrite, &cNetFormatterFen22);
    Possede<TNetFormatter> f(cNetFormatterFen22.Creer(Garde));
    f->SetContexteSerialisation(Contexte);
    for (Integer methode : {3, 4})
    {
      Possede<TCommandeNotification> c = CreerPossede<TCommandeNotification>();
      c->SetNetDonnee(Notifications);
      c->Preparer("{715DA8CA-A200-4AB0-8B6D-1958C47C5ECC}"_guid, methode, TBytes{1, 2});
      Intf<IErreur> erreur;
      f->EcrireCommande(c.get(), erreur);
    }
  }

  Possede<TNetFormatter> Formatter()
  {
    Possede<TNetFormatter> f(cNetFormatterFen22.Creer(Garde));
    f->SetContexteSerialisation(Contexte);
    return f;
  }

  Intf<ISupportNetFormatter> Garde;
  TSupportEssai* Ecrite = nullptr;
  TNetDonneeEssai* Notifications = nullptr;
  Intf<IContexteSerialisationNomme> Contexte;
};

TEST_F(SqueletteNetFichier, EveryElementIsReportedWithoutBeingReadAndCopiedBackByteForByte)
{
  Possede<TNetFormatter> f = Formatter();
  Intf<INetFormatterMonoFichier> mono = Intf<INetFormatter>(f.get()).Query<INetFormatterMonoFichier>();
  ASSERT_TRUE(mono);
  Ecrite->Flux.SetPosition(17);
  Intf<TDecoupeurSqueletteEssai> decoupeur(Creer<TDecoupeurSqueletteEssai>());
  Possede<TSqueletteNetFichier> squelette(mono->ConstruireSquelette(Intf<IDecoupeurDonneesBrutes>(decoupeur)));
  EXPECT_EQ(Ecrite->Flux.GetPosition(), 17);
  // Nothing was read into the base.
  EXPECT_TRUE(Ecrite->NomsDemandes.empty());

  using G = TypeGenreElementSquelette;
  std::vector<G> genres;
  std::vector<String> noms;
  for (const TypeElementSquelette& e : squelette->Elements())
  {
    genres.push_back(e.Genre);
    if (e.Genre == G::GES_NetDonnee)
      noms.push_back(e.Nom);
    EXPECT_EQ(e.TailleParcourue, e.TailleDeclaree);
  }
  EXPECT_EQ(genres,
            (std::vector<G>{G::GES_EnteteNetFichier, G::GES_EnteteNetBase, G::GES_ParametresBase, G::GES_NetDonnee,
                            G::GES_NetDonnee, G::GES_NetDonnee, G::GES_Commandes, G::GES_Commandes}));
  EXPECT_EQ(noms, (std::vector<String>{u"SALLE", u"MATIERE", u"NOTIFICATIONS"}));
  // The elements tile the file.
  for (std::size_t i = 1; i < squelette->Elements().size(); ++i)
    EXPECT_EQ(squelette->Elements()[i].Debut, squelette->Elements()[i - 1].Fin);
  EXPECT_EQ(squelette->Elements().back().Fin, Ecrite->Flux.GetSize());
  ASSERT_EQ(decoupeur->Positions.size(), squelette->Elements().size());
  for (const auto& [debut, position] : decoupeur->Positions)
    EXPECT_EQ(debut, position);

  TMemoryStream cible;
  Possede<TBinaryFormatter> fc = CreerPossede<TBinaryFormatter>(&cible, false);
  mono->CopierElementsSquelette(*squelette, *fc, 0, {});
  ASSERT_EQ(cible.GetSize(), Ecrite->Flux.GetSize());
  EXPECT_TRUE(std::equal(cible.Memory(), cible.Memory() + cible.GetSize(), Ecrite->Flux.Memory()));
}

TEST_F(SqueletteNetFichier, ACopyLeavingSectionsOutAnnouncesTheSectionsItHolds)
{
  Possede<TNetFormatter> f = Formatter();
  Intf<INetFormatterMonoFichier> mono = Intf<INetFormatter>(f.get()).Query<INetFormatterMonoFichier>();
  Possede<TSqueletteNetFichier> squelette(mono->ConstruireSquelette(nullptr));

  // A name the file does not hold must not lower the count.
  auto* copie = Creer<TSupportEssai>();
  Intf<ISupportNetFormatter> garde(copie);
  Possede<TBinaryFormatter> fc = CreerPossede<TBinaryFormatter>(&copie->Flux, false);
  using G = TypeGenreElementSquelette;
  mono->CopierElementsSquelette(*squelette, *fc,
                                GenreSquelette(G::GES_EnteteNetFichier) | GenreSquelette(G::GES_EnteteNetBase) |
                                  GenreSquelette(G::GES_ParametresBase) | GenreSquelette(G::GES_NetDonnee),
                                {u"MATIERE", u"ABSENTE"});

  TSupportEssai* lue = Creer<TSupportEssai>();
  Intf<ISupportNetFormatter> gardeLue(lue);
  lue->Ajouter(u"SALLE");
  lue->Ajouter(u"MATIERE", {99});
  lue->Ajouter(u"NOTIFICATIONS");
  lue->Flux.Write(copie->Flux.Memory(), copie->Flux.GetSize());
  EXPECT_FALSE(LireBaseEssai(lue, &cNetFormatterFen22));
  EXPECT_EQ(lue->Donnees[0]->Valeurs, (std::vector<Integer>{10, 20, 30}));
  EXPECT_EQ(lue->Donnees[1]->Valeurs, std::vector<Integer>{99});
  EXPECT_EQ(lue->Parametre, 1234);
  // The commands were left out.
  Possede<TNetFormatter> l(cNetFormatterFen22.Creer(gardeLue));
  EXPECT_FALSE(l->ExisteCommandeSuivante());
}

} // namespace
