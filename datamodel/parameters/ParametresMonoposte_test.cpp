#include "datamodel/parameters/ParametresMonoposte.h"

#include "datamodel/parameters/PersistanceParametres_test.h"

#include <gtest/gtest.h>

TEST(ParametresMonoposte, DefaultProfilesOpenEverythingButMailToTheFirstOnly)
{
  TBlocEnregistre<TParametresMonoposte> bloc;
  const TypeFonctionnalitesConsultORVO& profil1 = bloc.Bloc->FonctionnalitesConsult(0);
  EXPECT_TRUE(profil1.FStructuresTRMD && profil1.FAvecBilanORVO && profil1.FImpression);
  EXPECT_FALSE(profil1.FAccesCourrierSMS);
  EXPECT_EQ(profil1.FNbSemainesApres, 1u);
  TypeFonctionnalitesConsultORVO profil2;
  profil2.FNbSemainesApres = 1;
  EXPECT_EQ(bloc.Bloc->FonctionnalitesConsult(1), profil2);
  EXPECT_FALSE(bloc.Bloc->FonctionnalitesConsultAnciennes(0).FAvecOngletProf);
  EXPECT_TRUE(bloc.Bloc->FonctionnalitesConsultAnciennes(0).FAvecMotifAbsProf);
  TypeFonctionnalitesConsultORVO complet;
  FonctionnalitesConsultCompletes(complet);
  EXPECT_TRUE(complet.FAccesCourrierSMS);
  EXPECT_EQ(complet.FNbSemainesAvant, 52u);
  EXPECT_THROW(bloc.Bloc->FonctionnalitesConsult(2), ERangeError);
}

TEST(ParametresMonoposte, PasswordIsRecordedOnceAsItsTextFormAndReplays)
{
  TBlocEnregistre<TParametresMonoposte> bloc;
  TypeMotDePasseChiffre motDePasse;
  motDePasse.SetValeurEnClair(u"consultation");
  bloc.Bloc->ModifierMotDePasseConsultation(motDePasse, 2);
  bloc.Bloc->ModifierMotDePasseConsultation(motDePasse, 2);
  bloc.Bloc->ModifierMotDePasseConsultation(motDePasse, 3);
  ASSERT_EQ(bloc.Persistance->Modifications.size(), 1u);
  EXPECT_EQ(bloc.Persistance->Modifications[0].Indice, 1u);
  EXPECT_EQ(bloc.Persistance->Modifications[0].Valeurs[0]->GetNom(), u"");

  TBlocEnregistre<TParametresMonoposte> rejoue;
  bloc.Persistance->Rejouer(*rejoue.Bloc);
  EXPECT_TRUE(rejoue.Bloc->MotDePasseConsultation(2).MemeValeurQue(u"consultation"));
  EXPECT_TRUE(rejoue.Bloc->MemesValeurs(*bloc.Bloc));

  // Feature changes are stored without a command.
  TypeFonctionnalitesConsultORVO profil;
  profil.FConseils = true;
  bloc.Bloc->ModifierFonctionnalitesConsult(1, profil);
  EXPECT_EQ(bloc.Bloc->FonctionnalitesConsult(1), profil);
  EXPECT_EQ(bloc.Persistance->Modifications.size(), 1u);
}
