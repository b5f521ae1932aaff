#include "datamodel/values/DroitDeORVO.h"

#include "foundation/runtime/DictionnaireExtensions.h"
#include "foundation/runtime/ThreadPrincipal.h"

#include <gtest/gtest.h>

namespace {
Intf<TDroitDeORVO> Droits(TypeGenreAutorisation AGenre, const TCardinalDynArray& ARessources = {},
                          const String& ALogin = u"dupont")
{
  Intf<TDroitDeORVO> d(Creer<TDroitDeORVO>(u"support"));
  TypeDroitsFonctionnelsORVO record;
  record.RemplirParDefaut(AGenre);
  d->Initialiser(AGenre, record, ALogin, ARessources, nullptr);
  return d;
}

TEST(DroitDeORVO, AnswersByTheKindOfAuthorisation)
{
  struct Cas
  {
    TypeGenreAutorisation Genre;
    Boolean Change;
    Boolean Restreint;
  };
  for (const Cas& c : {Cas{GA_Admin, true, false}, Cas{GA_Modif, true, false}, Cas{GA_ModifRestreinte, false, true},
                       Cas{GA_Consult, false, true}})
  {
    Intf<TDroitDeORVO> d = Droits(c.Genre);
    EXPECT_TRUE(d->PeutConsulter(DQ_Cours)) << c.Genre;
    EXPECT_EQ(d->PeutModifier(DQ_Cours), c.Change) << c.Genre;
    EXPECT_EQ(d->PeutSupprimer(DQ_Salle), c.Change) << c.Genre;
    EXPECT_EQ(d->LectureSeule(DQ_Cours), !c.Change) << c.Genre;
    EXPECT_EQ(d->EstUtilisateurRestreint(), c.Restreint) << c.Genre;
    EXPECT_TRUE(d->PeutModifier(DQ_SansDroit)) << "no right is needed";
    EXPECT_EQ(d->DroitMemoCours(1, true), c.Change) << c.Genre;
  }
  // Until initialised, the user only consults.
  Intf<TDroitDeORVO> neuf(Creer<TDroitDeORVO>());
  EXPECT_FALSE(neuf->PeutCreer(DQ_Cours));
  EXPECT_TRUE(neuf->PeutConsulter(DQ_Cours));
}

TEST(DroitDeORVO, RestrictedModificationChangesWhatTheUserStandsFor)
{
  Intf<TDroitDeORVO> d = Droits(GA_ModifRestreinte, {7, 9});
  EXPECT_FALSE(d->PeutModifier(DQ_Professeurs_Indispo));
  EXPECT_TRUE(d->PeutModifierPour(DQ_Professeurs_Indispo, 9));
  EXPECT_FALSE(d->PeutModifierPour(DQ_Professeurs_Indispo, 8));
  EXPECT_FALSE(d->PeutModifierPour(DQ_Professeurs_Indispo, 0));
  EXPECT_TRUE(d->DroitPour(AD_Supprimer, DQ_Cours, 7));
  EXPECT_TRUE(d->DroitPour(static_cast<TypeActionDroit>(9), DQ_Cours, 8)) << "another kind of action answers True";
  EXPECT_TRUE(d->DroitPourSoiOuRepresente(AD_Modifier, DQ_Cours));
  EXPECT_FALSE(Droits(GA_ModifRestreinte)->DroitPourSoiOuRepresente(AD_Modifier, DQ_Cours));
  EXPECT_EQ(d->NumeroProfesseurRepresente(), 7u);
  TypeGenreRessourceEtNumero propre;
  ASSERT_TRUE(d->RessourcePropre(propre));
  EXPECT_EQ(propre.Genre, TypeGenreRessource::Professeur);
  EXPECT_EQ(propre.Numero, 7u);
  EXPECT_FALSE(Droits(GA_Admin)->RessourcePropre(propre));
}

TEST(DroitDeORVO, TransversalRightsWeekLimitsAndSupportLogin)
{
  Intf<TDroitDeORVO> consult = Droits(GA_Consult);
  EXPECT_TRUE(consult->DroitTransversal(31));
  EXPECT_FALSE(consult->DroitTransversal(30));
  EXPECT_FALSE(consult->DroitTransversal(0));
  EXPECT_FALSE(consult->DroitTransversal(300));
  const TypeLimitesSemainesModif limites = consult->LimitesSemainesModif();
  EXPECT_EQ(limites.NbSemainesAvant, 0u);
  EXPECT_EQ(limites.NbSemainesApres, 1u);
  EXPECT_TRUE(limites.Applicables);

  Intf<TDroitDeORVO> admin = Droits(GA_Admin, {}, u"support");
  TypeDroitsFonctionnelsORVO record = admin->Droits();
  record.FNbSemainesApresModif = 3;
  admin->Initialiser(GA_Admin, record, u"support", {}, nullptr);
  EXPECT_EQ(admin->LimitesSemainesModif().NbSemainesApres, 3u) << "the smaller of the two counts";
  EXPECT_TRUE(admin->LimitesSemainesModif().Applicables);
  EXPECT_TRUE(admin->EstLoginSupport());
  EXPECT_FALSE(consult->EstLoginSupport());
  EXPECT_FALSE(Droits(GA_Admin)->LimitesSemainesModif().Applicables) << "the whole year on both sides";
}

TEST(DroitDeORVO, SharedModulesCodesAndTheRegisteredObject)
{
  DefinirThreadPrincipal();
  Intf<TDroitDeORVO> d = Droits(GA_Modif);
  Intf<IDroitDeFEN> fen(static_cast<IDroitDeFEN*>(d.Get()));
  EXPECT_TRUE(fen->PeutModifier(Integer{DQ_Cours}));
  EXPECT_FALSE(fen->PeutModifier(Integer{NombreDroitsQuoi})) << "a code out of range is refused";
  EXPECT_FALSE(fen->PeutConsulter(-1));
  EXPECT_FALSE(fen->RequeteSpeciale(1));

  EXPECT_FALSE(DroitDeORVO());
  TDroitDeORVO::Enregistrer(Intf<IDroitDeORVO>(static_cast<IDroitDeORVO*>(d.Get())));
  EXPECT_EQ(static_cast<IDroitDeORVO*>(DroitDeORVO().Get()), static_cast<IDroitDeORVO*>(d.Get()));
  ASSERT_TRUE(DroitDeFEN());
  EXPECT_TRUE(DroitDeFEN()->PeutCreer(Integer{DQ_Salle}));
  EXPECT_THROW(TDroitDeORVO::Enregistrer(Intf<IDroitDeORVO>(static_cast<IDroitDeORVO*>(d.Get()))), EListError);
  TSingletonDictionnaireExtensions::SupprimerExtension(IDroitDeORVO::IID);
  EXPECT_FALSE(DroitDeORVO());
  EXPECT_FALSE(DroitDeFEN()) << "removed under both interfaces";
}
} // namespace
