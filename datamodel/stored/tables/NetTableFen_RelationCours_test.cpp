#include "datamodel/stored/tables/NetTableFen_RelationCours.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
class NetTableFenRelationCours : public TEcoleStockeeEssai
{
protected:
  Cardinal PereDe(Cardinal ACours) const { return Cible->Cours->Contenu(ACours)->NumeroCoursPere; }
};

TEST_F(NetTableFenRelationCours, ReadingARelationGivesTheSonItsFather)
{
  TypeRelationCours r;
  r.NumeroCoursPere = Ecole.MathsA;
  r.NumeroCoursFils = Ecole.MathsB;
  Source->RelationsCours->Creer(r);
  Reporter<TypeCours>(Source->Cours, Cible->Cours, {Ecole.MathsA, Ecole.MathsB});
  const Cardinal pere = Homologue(Source->Cours, Cible->Cours, Ecole.MathsA);
  const Cardinal fils = Homologue(Source->Cours, Cible->Cours, Ecole.MathsB);
  ASSERT_NE(pere, Ecole.MathsA);

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionRelationCours(), *Source, u"RELATIONCOURS");
  TImageSectionStockee image;
  image.Entete(r.Ident, 1).Canari().Entier(r.Ident);
  image.Entier(Source->Cours->IdentDepuisNumero(Ecole.MathsA)).Entier(Source->Cours->IdentDepuisNumero(Ecole.MathsB));
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(PereDe(fils), 0u);
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionRelationCours(), *Cible, u"RELATIONCOURS");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  EXPECT_EQ(Cible->RelationsCours->RelationDuFils(fils), Cible->RelationsCours->NumeroDepuisIdent(r.Ident));
  EXPECT_EQ(PereDe(fils), pere);
  EXPECT_EQ(PereDe(pere), 0u);
}

TEST_F(NetTableFenRelationCours, AMissingSonIsReportedAndNoCourseChanges)
{
  Reporter<TypeCours>(Source->Cours, Cible->Cours, {Ecole.MathsA, Ecole.MathsB});
  const Cardinal pere = Homologue(Source->Cours, Cible->Cours, Ecole.MathsA);
  const Cardinal fils = Homologue(Source->Cours, Cible->Cours, Ecole.MathsB);
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionRelationCours(), *Cible, u"RELATIONCOURS");
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Entier(Cible->Cours->IdentDepuisNumero(pere)).Entier(4321);
  AttendreErreursStockees(LireSectionStockee(*lecture, image.Octets()),
                          {u"Article inexistant TXiCours - IDENT = 4321"});
  for (Cardinal n : Cible->Cours->Numeros())
    EXPECT_EQ(PereDe(n), 0u) << n;
  EXPECT_EQ(PereDe(fils), 0u);
}
} // namespace
