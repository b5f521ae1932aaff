#include "datamodel/stored/tables/NetTableFen_RelationProfNiveau.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
class NetTableFenRelationProfNiveau : public TEcoleStockeeEssai
{
protected:
  static Cardinal CreerNiveau(TBaseEcoleEssai& ABase, StringView ALibelle)
  {
    TypeNiveau n = ABase.Niveaux->ContenuParDefaut();
    n.Libelle = String(ALibelle);
    return ABase.Niveaux->Creer(n);
  }
};

TEST_F(NetTableFenRelationProfNiveau, CurrentLayoutIsWrittenAsItsImageAndTheCountsAreNeverStored)
{
  const Cardinal niveau = CreerNiveau(*Source, u"5e");
  TypeRelationProfNiveau r{};
  r.NumeroProf = Ecole.Durand;
  r.NumeroNiveau = niveau;
  r.Ordre = 2;
  r.NombreMaxClasses = 3;
  r.NombreClasses = 7;
  r.DureeNiveau = TypeDuree(1.5);
  r.CreationManuelle = true;
  Source->ProfsNiveaux->Creer(r);
  GarderSeulement(Source->ProfsNiveaux, {Source->ProfsNiveaux->NumeroDepuisIdent(r.Ident)});

  TImageSectionStockee image;
  image.Entete(Source->ProfsNiveaux->DernierIdent(), 1).Canari().Entier(r.Ident);
  image.Entier(Source->Professeurs->IdentDepuisNumero(Ecole.Durand)).Entier(Source->Niveaux->IdentDepuisNumero(niveau));
  image.Entier(2).Entier(3).Octet(1);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionRelationProfNiveau(), *Source,
                                                            u"RELATIONPROFNIVEAU");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  // The same school built again holds the targets under the same idents.
  TEcoleEssai autre;
  ASSERT_EQ(autre.B->Niveaux->IdentDepuisNumero(CreerNiveau(*autre.B, u"5e")),
            Source->Niveaux->IdentDepuisNumero(niveau));
  GarderSeulement(autre.B->ProfsNiveaux, {});
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionRelationProfNiveau(), *autre.B,
                                                           u"RELATIONPROFNIVEAU");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const TypeRelationProfNiveau* trouve = autre.B->ProfsNiveaux->Contenu(
    autre.B->ProfsNiveaux->NumeroDepuisIdent(r.Ident));
  ASSERT_NE(trouve, nullptr);
  const TypeRelationProfNiveau lu = *trouve;
  EXPECT_EQ(lu.NumeroProf, autre.Durand);
  EXPECT_EQ(lu.Ordre, 2);
  EXPECT_EQ(lu.NombreMaxClasses, 3);
  EXPECT_TRUE(lu.CreationManuelle);
  EXPECT_EQ(lu.NombreClasses, 0);
  EXPECT_EQ(lu.DureeNiveau.FValeur, 0.0);
}

TEST_F(NetTableFenRelationProfNiveau, AReferenceNotFoundIsAnErrorAndTheLinkIsStillMade)
{
  const Cardinal niveau = CreerNiveau(*Cible, u"4e");
  TImageSectionStockee image;
  image.Entete(900, 1).Canari().Entier(900).Entier(4321).Entier(Cible->Niveaux->IdentDepuisNumero(niveau));
  image.Entier(1).Entier(1).Octet(0);
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionRelationProfNiveau(), *Cible,
                                                           u"RELATIONPROFNIVEAU");
  AttendreErreursStockees(LireSectionStockee(*lecture, image.Octets()), {u"TXiProfesseur - IDENT = 4321"});
}

TEST_F(NetTableFenRelationProfNiveau, TheMinimumVersionDependsOnTheProduct)
{
  VerifierChoix(InstanciateurRelationProfNiveau(),
                {{cProduitORVO, TypeVersion{12}, u"TNetRelationProfNiveau"},
                 {cProduitDalmire, TypeVersion{19, 9}, u""},
                 {cProduitFenmor, TypeVersion{19, 9}, u""},
                 {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetRelationProfNiveau"}});
}
} // namespace
