#include "datamodel/resources/AutorisationProfesseur.h"

#include "datamodel/resources/BaseProfesseurs_test.h"
#include "foundation/runtime/DictionnaireExtensions.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/runtime/ThreadPrincipal.h"

#include <gtest/gtest.h>

namespace {
class TConversionEssai : public TObjetInterfacable, public virtual IConversionDroitProfDeORVO
{
  XI_DECLARER_CLASSE(TConversionEssai, TObjetInterfacable)

  TConversionEssai() : TObjetInterfacable(true) {}
  TBytes DroitsParDefaut(TypeOrigineCreationAutorisationProfesseur AOrigine) override
  {
    return TBytes{static_cast<Byte>(0xA0 + AOrigine)};
  }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IConversionDroitProfDeORVO>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

class AutorisationProfesseur : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DefinirThreadPrincipal();
    TSingletonDictionnaireExtensions::AjouterExtension(IConversionDroitProfDeORVO::IID,
                                                       Intf<IInterface>(::Creer<TConversionEssai>()));
    Base = CreerPossede<TBaseProfesseursEssai>();
  }
  void TearDown() override
  {
    Base.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IConversionDroitProfDeORVO::IID);
  }

  Possede<TBaseProfesseursEssai> Base;
};

TEST_F(AutorisationProfesseur, NewProfileDefaults)
{
  const TypeAutorisationProfesseur a = Base->Autorisations->ContenuParDefaut();
  EXPECT_EQ(a.OrigineCreation, OCAPr_Utilisateur);
  EXPECT_TRUE(a.AutQuorvel.SaisieNotes);
  EXPECT_FALSE(a.AutQuorvel.AccesOrientation);
  EXPECT_TRUE(a.AutModeEnseignant.AccesPhotoEleve);
  EXPECT_FALSE(a.AutInternet.AccesPhotoEleve);
  EXPECT_TRUE(a.AutModeEnseignant.AutProfPrincipal.ModifPhotoEleve);
  EXPECT_FALSE(a.AutInternet.AutProfPrincipal.ModifPhotoEleve);
  EXPECT_EQ(a.AutInternet.AutCahierDeTexte.TailleMaxDocJoint, 5000);
  EXPECT_TRUE(a.AutInternet.AutCompetence.SaisirEvaluations);
  EXPECT_FALSE(a.AutInternet.AutCompetence.CreerGrille);
  EXPECT_TRUE(a.DeconnexionAuto);
  EXPECT_EQ(a.DelaiDeconnexion, 1800u);
  EXPECT_EQ(a.AutOrvo, TBytes{0xA0}) << "the converter's rights of a user profile";
  EXPECT_TRUE(a.OngletsPublies.EstVide());
}

TEST_F(AutorisationProfesseur, PredefinedProfilesAreProtected)
{
  TXiAutorisationProfesseur* t = Base->Autorisations;
  const Cardinal p1 = t->ProfilPredefini1();
  const Cardinal p2 = t->ProfilDOrigine(OCAPr_Pre_Profil2);
  ASSERT_NE(p1, 0u);
  ASSERT_NE(p2, 0u);
  EXPECT_EQ(t->ValeurChamp(p2, &TypeAutorisationProfesseur::AutOrvo), TBytes{0xA2});
  EXPECT_EQ(t->ProfilDOrigine(OCAPr_Utilisateur), 0u);
  for (Cardinal p : {p1, p2})
  {
    EXPECT_FALSE(t->ModificationAutorisee(p));
    EXPECT_FALSE(t->SuppressionAutorisee(p));
  }
  EXPECT_FALSE(t->SuppressionAutorisee(9999)) << "only an existing user profile";

  TypeAutorisationProfesseur a = t->ContenuParDefaut();
  a.Libelle = u"Stagiaires";
  const Cardinal stagiaires = t->Creer(a);
  EXPECT_TRUE(t->SuppressionAutorisee(stagiaires));
  EXPECT_EQ(t->ProfilDeLibelle(u"Stagiaires"), stagiaires);
  EXPECT_THROW(t->Creer(a), EOperationImpossibleCS) << "names are unique";

  const Cardinal prof = Base->CreerProfesseur(u"Lemaire");
  TypeProfesseur p{};
  ASSERT_TRUE(Base->Professeurs->ChercherArticle(prof, p));
  p.NumeroAutorisation = stagiaires;
  Base->Professeurs->Modifier(prof, p);
  EXPECT_THROW(t->Supprimer(stagiaires), EExceptionReferencementArticleSurSuppression);
}
} // namespace
