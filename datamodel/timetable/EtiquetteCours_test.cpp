#include "datamodel/timetable/EtiquetteCours.h"

#include "datamodel/timetable/BaseTables_test.h"

#include <gtest/gtest.h>

namespace {
class TablesDesCours : public ::testing::Test
{
protected:
  Possede<TBaseTablesEssai> Base = CreerPossede<TBaseTablesEssai>();

  Cardinal Cours()
  {
    TypeCours c = Base->Cours->ContenuParDefaut();
    return Base->Cours->Creer(c);
  }
  Cardinal Etiquette(const char16_t* ARaison, TypeOrigineCreationEtiquetteCours AOrigine = OCEC_Utilisateur)
  {
    TypeEtiquetteCours e = Base->Etiquettes->ContenuParDefaut();
    e.Raison = ARaison;
    e.OrigineCreation = AOrigine;
    e.Libelles[static_cast<std::size_t>(TypeGenreRessource::Salle)] = u"Salle changée";
    return Base->Etiquettes->Creer(e);
  }
  static TypeDomaine Semaines(std::initializer_list<Cardinal> ASemaines)
  {
    TypeDomaine d;
    for (Cardinal s : ASemaines)
      d.AjouterSemaine(s);
    return d;
  }
};

TEST_F(TablesDesCours, LabelsOfCoursesByWeek)
{
  TXiEtiquetteCours* e = Base->Etiquettes;
  const Cardinal annule = Etiquette(u"Annulé", OCEC_Pre_Annule);
  e->MarquerEtiquetteParDefaut(annule);
  const Cardinal perso = Etiquette(u"Sortie");
  EXPECT_EQ(e->GetNumeroStd(OCEC_Utilisateur), 0u);
  EXPECT_EQ(e->GetNumeroStd(OCEC_Pre_Annule), annule);
  EXPECT_EQ(e->GetLibelleStd(OCEC_Pre_Annule, TypeGenreRessource::Salle), u"Salle changée");
  EXPECT_EQ(e->GetRaisonStd(OCEC_Pre_Deplace), u"");
  EXPECT_THROW(e->GetCodeStd(OCEC_Pre_Deplace), EExceptionArticleInexistant);
  EXPECT_FALSE(e->SuppressionAutorisee(annule));
  EXPECT_THROW(Etiquette(u"Sortie"), EOperationImpossibleCS);

  TXiRelationCoursEtiquette* r = Base->EtiquettesDesCours;
  const Cardinal cours = Cours();
  TypeRelationCoursEtiquette s3{0, cours, perso, 3};
  TypeRelationCoursEtiquette s4{0, cours, perso, 4};
  r->Creer(s3);
  r->Creer(s4);
  Cardinal etiquette = 0;
  EXPECT_TRUE(r->EtiquetteUniqueSurDomaine(cours, Semaines({3, 4}), etiquette));
  EXPECT_EQ(etiquette, perso);
  EXPECT_FALSE(r->EtiquetteUniqueSurDomaine(cours, Semaines({3, 5}), etiquette));
  EXPECT_FALSE(r->EtiquetteUniqueSurDomaine(cours, TypeDomaine(), etiquette));
  EXPECT_THROW(r->Creer(s3), EOperationImpossibleCS) << "one label per course and week";
  EXPECT_THROW(e->Supprimer(perso), EExceptionReferencementArticleSurSuppression);

  // A label marked default inside a rolled-back transaction is forgotten.
  TypeTransactionXi t = e->InitTransaction();
  const Cardinal deplace = Etiquette(u"Déplacé", OCEC_Pre_Deplace);
  e->MarquerEtiquetteParDefaut(deplace);
  t.Rollback();
  EXPECT_FALSE(e->EstEtiquetteParDefaut(deplace));
}

TEST_F(TablesDesCours, FathersSonsAndMemos)
{
  TXiRelationCours* rc = Base->RelationsCours;
  const Cardinal pere = Cours();
  const Cardinal fils1 = Cours();
  const Cardinal fils2 = Cours();
  TypeRelationCours r1{0, pere, fils2};
  TypeRelationCours r2{0, pere, fils1};
  rc->Creer(r1);
  rc->Creer(r2);
  EXPECT_EQ(rc->CoursFilsDuPere(pere), (TCardinalDynArray{fils1, fils2}));
  EXPECT_EQ(rc->GenreDansRelation(fils1), 2);
  EXPECT_EQ(rc->GenreDansRelation(pere), 1);
  EXPECT_EQ(rc->CoursPereOuLuiMeme(pere), pere);
  TypeRelationCours secondPere{0, fils2, fils1};
  EXPECT_THROW(rc->Creer(secondPere), EOperationImpossibleCS);

  TXiMemoCours* m = Base->Memos;
  TypeMemoCours large{0, u"Large", pere, Semaines({2, 3, 4})};
  TypeMemoCours court{0, u"Court", pere, Semaines({3})};
  m->Creer(large);
  const Cardinal c = m->Creer(court);
  EXPECT_EQ(m->LibelleMemoSemaine(pere, 3), u"Court") << "the first memo of the course-and-weeks index";
  EXPECT_EQ(m->LibelleMemoSemaine(pere, 60), u"");
  EXPECT_EQ(m->MemosDuCoursCouvrantDomaine(pere, TypeDomaine()).Count(), 0);
  EXPECT_EQ(m->MemoDuCoursSurDomaine(pere, Semaines({3})), c);
  EXPECT_THROW(m->Creer(court), EOperationImpossibleCS);
  EXPECT_THROW(Base->Cours->Supprimer(pere), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TablesDesCours, JourneysBetweenSites)
{
  TypeSite s = Base->Sites->ContenuParDefaut();
  s.Nom = u"Annexe";
  const Cardinal annexe = Base->Sites->Creer(s);
  const Cardinal principal = Base->Sites->SitePrincipal();
  TypeTrajetSite aller{0, principal, annexe, TypeDuree(0.5 / 24)};
  Base->Trajets->Creer(aller);
  TypeDuree d;
  EXPECT_TRUE(Base->Trajets->DureeTrajet(principal, annexe, d));
  EXPECT_EQ(static_cast<Double>(d), 0.5 / 24);
  EXPECT_FALSE(Base->Trajets->DureeTrajet(annexe, principal, d));
  EXPECT_THROW(Base->Trajets->Creer(aller), EOperationImpossibleCS);
  TypeTrajetSite retour{0, annexe, principal, TypeDuree(1.0 / 24)};
  Base->Trajets->Creer(retour);
  EXPECT_EQ(Base->Trajets->TrajetsVersSite(principal).size(), 1u);
}
} // namespace
