#include "datamodel/stored/tables/NetTableFen_RelationProfMatiere.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"
#include "datamodel/stored/tables/NetTableFen_RelationProfPoleDisciplinaire.h"
#include "datamodel/stored/tables/NetTableFen_RelationProfsIncompatibles.h"
#include "datamodel/stored/tables/NetTableFen_RelationRemplacantMatiere.h"

namespace {
class NetTableFenRelationProfMatiere : public TEcoleStockeeEssai
{
protected:
  // The section of ADisposition written from the source, read into a school
  // built again (the targets under the same idents), written again.
  void VerifierAllerRetour(const TypeDispositionStockee& ADisposition, StringView ATag, TXiClientServeur_* ATableAutre)
  {
    GarderSeulement(ATableAutre, {});
    EXPECT_EQ(TransfererSectionStockee(ADisposition, *Source, ADisposition, *Autre.B, ATag), u"");
    Possede<TNetTableStockee> source = CreerNetTableStockee(ADisposition, *Source, ATag);
    Possede<TNetTableStockee> relue = CreerNetTableStockee(ADisposition, *Autre.B, ATag);
    const std::vector<Byte> octets = EcrireSectionStockee(*source);
    EXPECT_GT(octets.size(), 16u);
    EXPECT_EQ(EcrireSectionStockee(*relue), octets);
  }

  TEcoleEssai Autre;
};

TEST_F(NetTableFenRelationProfMatiere, TeachersLinksRoundTripByteExact)
{
  GarderSeulement(Source->ProfsMatieres, {});
  TypeRelationProfMatiere pm{0, Ecole.Martin, Ecole.Maths, true, false};
  Source->ProfsMatieres->Creer(pm);
  TypeRelationProfMatiere pm2{0, Ecole.Martin, Ecole.Latin, false, true};
  Source->ProfsMatieres->Creer(pm2);
  VerifierAllerRetour(DispositionRelationProfMatiere(), u"RELATIONPROFMATIERE", Autre.B->ProfsMatieres);
  const TypeRelationProfMatiere* r = Autre.B->ProfsMatieres->Contenu(
    Autre.B->ProfsMatieres->NumeroDepuisIdent(pm.Ident));
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->MatierePrincipale);

  GarderSeulement(Source->Remplacants, {});
  TypeRelationRemplacantMatiere rm{0, Ecole.Leroy, Ecole.Francais};
  Source->Remplacants->Creer(rm);
  VerifierAllerRetour(DispositionRelationRemplacantMatiere(), u"RELATIONREMPLACANTMATIERE", Autre.B->Remplacants);

  GarderSeulement(Source->ProfsPoles, {});
  TypeRelationProfPoleDisciplinaire pp{0, Ecole.Durand, Source->Poles->PoleDOrigine(OCPD_Expl_Artistique)};
  Source->ProfsPoles->Creer(pp);
  VerifierAllerRetour(DispositionRelationProfPoleDisciplinaire(), u"RELATIONPROFPOLEDISCIPLINAIRE",
                      Autre.B->ProfsPoles);

  // A teacher paired with himself is read like any other pair.
  GarderSeulement(Source->ProfsIncompatibles, {});
  TypeRelationProfsIncompatibles pi{0, Ecole.Martin, Ecole.Durand};
  Source->ProfsIncompatibles->Creer(pi);
  TypeRelationProfsIncompatibles lui{0, Ecole.Leroy, Ecole.Leroy};
  Source->ProfsIncompatibles->Creer(lui);
  VerifierAllerRetour(DispositionRelationProfsIncompatibles(), u"RELATIONPROFSINCOMPATIBLES",
                      Autre.B->ProfsIncompatibles);
  EXPECT_EQ(Autre.B->ProfsIncompatibles->NbArticles(), 2);
}

TEST_F(NetTableFenRelationProfMatiere, TimetablingBasesOfAnyVersionButAnEmptyOneReadTheSubjects)
{
  VerifierChoix(InstanciateurRelationProfMatiere(),
                {{cProduitORVO, TypeVersion(), u""},
                 {cProduitORVO, TypeVersion{0, 0, 0, 0}, u"TNetRelationProfMatiere"},
                 {cProduitORVO, TypeVersion{9}, u"TNetRelationProfMatiere"},
                 {cProduitDalmire, TypeVersion{19, 9}, u""},
                 {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetRelationProfMatiere"},
                 {4, TypeVersion(), u"TNetRelationProfMatiere"}});
  for (const TypeInstanciateurStocke* i :
       {&InstanciateurRelationProfsIncompatibles(), &InstanciateurRelationRemplacantMatiere(),
        &InstanciateurRelationProfPoleDisciplinaire()})
  {
    SCOPED_TRACE(i->Nom);
    Possede<TBaseEcoleEssai> base = CreerPossede<TBaseEcoleEssai>();
    EXPECT_NE(Instancier(*i, *base, cProduitORVO, TypeVersion{12}), nullptr);
    EXPECT_EQ(Instancier(*i, *base, cProduitDalmire, TypeVersion{19, 9}), nullptr);
    Crees.clear();
  }
}
} // namespace
