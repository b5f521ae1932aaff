#include "datamodel/stored/schoolbase/NetParametresFen_Quorvel.h"

#include "datamodel/schoolbase/BaseXiFen.h"
#include "datamodel/schoolbase/ParametresQuorvel.h"
#include "datamodel/stored/parameters/BaseParametresEssai_test.h"
#include "datamodel/stored/parameters/NetFichierParametresFenmor.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

namespace {
// The blocks of a school base, of the teacher edition when asked; no date
// of writing, so that two writings give the same bytes.
struct TBaseQuorvelEssai : TBaseParametresEssai
{
  explicit TBaseQuorvelEssai(Boolean AEdition)
  {
    Contexte().Options |= TypeContexteNetParametres::cSansDatesEcriture;
    if (AEdition)
      Donnee->SetSerialiseurEditionEnseignant(Creer<TNetParametresQuorvel>(Donnee->Contexte(), Quorvel.get()));
  }
  // The serialiser goes before the block it points at.
  ~TBaseQuorvelEssai() { Donnee->SetSerialiseurEditionEnseignant(nullptr); }

  std::vector<Byte> Section()
  {
    TFluxParametresEssai flux;
    TNetFichierParametresFenmor(Donnee.get()).EcrireParametres(flux.Formatter);
    return flux.Octets();
  }

  Possede<TParametresQuorvel> Quorvel = CreerPossede<TParametresQuorvel>();
};
} // namespace

TEST(NetParametresQuorvel, TeacherBlockFollowsTheOthersOnlyInSuchABaseAndRoundTrips)
{
  TBaseQuorvelEssai enseignant(true);
  enseignant.Quorvel->GetCompteurIdentBaseDOrigine().SetCompteurIdent(u"TXiCours", 12);
  enseignant.Quorvel->GetCompteurIdentBaseDOrigine().SetCompteurIdent(u"TXiSalle", 3);
  TBaseQuorvelEssai ordinaire(false);
  const std::vector<Byte> sansBloc = ordinaire.Section();
  std::vector<Byte> attendu = sansBloc;
  TImageParametresEssai bloc;
  bloc.Chaine("QRV").Mot32(2).Chaine("TXiCours").Mot32(12).Chaine("TXiSalle").Mot32(3).Canari().Mot32(0).Canari();
  attendu.insert(attendu.end(), bloc.Octets.begin(), bloc.Octets.end());
  EXPECT_EQ(enseignant.Section(), attendu);

  TBaseQuorvelEssai relue(true);
  relue.Quorvel->GetCompteurIdentBaseDOrigine().SetCompteurIdent(u"TXiAncien", 9);
  TFluxParametresEssai flux(attendu);
  TNetFichierParametresFenmor(relue.Donnee.get())
    .LireParametres(flux.Formatter, TypeVersion{22, 0, 0, 0}, TypeVersion{22, 0, 0, 0});
  EXPECT_TRUE(flux.ToutLu());
  EXPECT_EQ(relue.Quorvel->GetCompteurIdentBaseDOrigine().Compteurs(),
            enseignant.Quorvel->GetCompteurIdentBaseDOrigine().Compteurs());

  // An ordinary base reads its section to the end of the twenty blocks.
  TBaseQuorvelEssai autre(false);
  TFluxParametresEssai fluxOrdinaire(sansBloc);
  TNetFichierParametresFenmor(autre.Donnee.get())
    .LireParametres(fluxOrdinaire.Formatter, TypeVersion{22, 0, 0, 0}, TypeVersion{22, 0, 0, 0});
  EXPECT_TRUE(fluxOrdinaire.ToutLu());
}

// The teacher edition compares versions on their first two numbers: a
// later update of the same version is read, a later version is not.
TEST(NetParametresQuorvel, TeacherBaseAcceptsALaterUpdateOfItsVersion)
{
  struct Cas
  {
    Boolean Edition;
    TypeVersion Lue;
    Boolean Acceptee;
  };
  const Cas cas[] = {{true, TypeVersion{22, 0, 5}, true},
                     {false, TypeVersion{22, 0, 5}, false},
                     {true, TypeVersion{22, 1, 0}, false},
                     {false, TypeVersion{22, 0, 0, 12}, true}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(ChaineVersUtf8(c.Lue.EnChaine()));
    TBaseQuorvelEssai ecrite(c.Edition);
    TBaseQuorvelEssai relue(c.Edition);
    TFluxParametresEssai flux(ecrite.Section());
    TNetFichierParametresFenmor section(relue.Donnee.get());
    if (c.Acceptee)
    {
      section.LireParametres(flux.Formatter, c.Lue, TypeVersion{22, 0, 0, 9});
      EXPECT_TRUE(flux.ToutLu());
    }
    else
    {
      EXPECT_THROW(section.LireParametres(flux.Formatter, c.Lue, TypeVersion{22, 0, 0, 9}),
                   EExceptionAbandonLectureVersionUlterieure);
      EXPECT_EQ(flux.Flux.GetPosition(), 0);
    }
  }
}

// Copies of deleted articles cannot be stored yet: writing them is refused
// rather than losing them, and a stored kind count is refused on reading.
TEST(NetParametresQuorvel, DeletedArticleCopiesAreRefusedRatherThanDropped)
{
  Possede<TBaseXiFen> base = CreerPossede<TBaseXiFen>();
  base->InitialiserParametresParDefaut();
  TypeSite site = base->Site->ContenuParDefaut();
  site.Nom = u"Centre";
  TypeSalle salle = base->Salle->ContenuParDefaut();
  salle.Nom = u"S1";
  salle.NumeroSite = base->Site->Creer(site);
  const Cardinal numero = base->Salle->Creer(salle);
  TBaseQuorvelEssai enseignant(true);
  enseignant.Quorvel->GetArticlesSupprimes().AjouterArticleSupprime(base->Salle, numero);
  EXPECT_THROW(enseignant.Section(), EExceptionEcritureFichier);

  TImageParametresEssai bloc;
  bloc.Chaine("QRV").Mot32(0).Canari().Mot32(1).Canari();
  TBaseQuorvelEssai relue(true);
  relue.Quorvel->GetCompteurIdentBaseDOrigine().SetCompteurIdent(u"TXiCours", 4);
  TFluxParametresEssai flux(bloc.Octets);
  EXPECT_THROW(relue.Donnee->SerialiseurEditionEnseignant()->Lire(flux.Formatter), EExceptionLectureFichier);
  EXPECT_EQ(relue.Quorvel->GetCompteurIdentBaseDOrigine().GetCompteurIdent(u"TXiCours"), 4u);
}
