#include "datamodel/stored/tables/NetTableFen_PrioriteRessourceGroupeDeSalles.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
class NetTableFenPrioriteRessourceGroupeDeSalles : public TEcoleStockeeEssai
{
protected:
  void SetUp() override
  {
    TEcoleStockeeEssai::SetUp();
    Reporter<TypeSalle>(Source->Salles, Cible->Salles, {Ecole.S101, Ecole.Labos});
    Reporter<TypeClasse>(Source->Classes, Cible->Classes, {Ecole.Classe6A, Ecole.Classe6B});
    Reporter<TypeProfesseur>(Source->Professeurs, Cible->Professeurs, {Ecole.Martin, Ecole.Durand});
  }

  TypePrioriteRessourceGroupeDeSalles LirePriorite(Cardinal AIdent)
  {
    TypePrioriteRessourceGroupeDeSalles p;
    const Cardinal n = Cible->PrioritesGroupesDeSalles->NumeroDepuisIdent(AIdent);
    EXPECT_NE(n, 0u) << AIdent;
    if (n != 0)
      Cible->PrioritesGroupesDeSalles->LireArticle(n, p);
    return p;
  }
};

TEST_F(NetTableFenPrioriteRessourceGroupeDeSalles, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TXiPrioriteRessourceGroupeDeSalles* t = Source->PrioritesGroupesDeSalles;
  GarderSeulement(t, {});
  TypePrioriteRessourceGroupeDeSalles p = t->ContenuParDefaut();
  p.NumeroGroupeDeSalles = Ecole.Labos;
  p.GenreRessource = TypeGenreRessource::Classe;
  p.NumeroRessource = Ecole.Classe6A;
  p.PrioriteRessource = 4;
  t->Creer(p);

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionPrioriteRessourceGroupeDeSalles(), *Source,
                                                            u"PRIORITERESSOURCEGROUPEDESALLES");
  TImageSectionStockee image;
  image.Entete(p.Ident, 1).Canari().Entier(p.Ident).Entier(Source->Salles->IdentDepuisNumero(Ecole.Labos));
  image.Entier(Source->Classes->IdentDepuisNumero(Ecole.Classe6A)).Octet(2).Entier(4);
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionPrioriteRessourceGroupeDeSalles(), *Cible,
                                                           u"PRIORITERESSOURCEGROUPEDESALLES");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const TypePrioriteRessourceGroupeDeSalles r = LirePriorite(p.Ident);
  EXPECT_EQ(r.NumeroGroupeDeSalles, Homologue(Source->Salles, Cible->Salles, Ecole.Labos));
  EXPECT_EQ(r.NumeroRessource, Homologue(Source->Classes, Cible->Classes, Ecole.Classe6A));
  EXPECT_EQ(r.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(r.PrioriteRessource, 4u);
}

// The kind is stored after the ident: the stored kind, not the new
// record's (a class), chooses the table.
TEST_F(NetTableFenPrioriteRessourceGroupeDeSalles, TheStoredKindChoosesTheTableAndAKindOutOfRangeGivesNoResource)
{
  const Cardinal labos = Source->Salles->IdentDepuisNumero(Ecole.Labos);
  const Cardinal martin = Source->Professeurs->IdentDepuisNumero(Ecole.Martin);
  TImageSectionStockee image;
  image.Entete(2, 2);
  image.Canari().Entier(1).Entier(labos).Entier(martin).Octet(0).Entier(1);
  image.Canari().Entier(2).Entier(labos).Entier(martin).Octet(7).Entier(2);
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionPrioriteRessourceGroupeDeSalles(), *Cible,
                                                           u"PRIORITERESSOURCEGROUPEDESALLES");
  AttendreErreursStockees(LireSectionStockee(*lecture, image.Octets()), {u"Ressource inexistante - IDENT = ", u"(7)"});
  const TypePrioriteRessourceGroupeDeSalles prof = LirePriorite(1);
  EXPECT_EQ(prof.GenreRessource, TypeGenreRessource::Professeur);
  EXPECT_EQ(prof.NumeroRessource, Homologue(Source->Professeurs, Cible->Professeurs, Ecole.Martin));
  EXPECT_EQ(LirePriorite(2).NumeroRessource, 0u);
}

TEST_F(NetTableFenPrioriteRessourceGroupeDeSalles, PrioritiesAreStoredFromTheirMinimumVersion)
{
  VerifierChoix(InstanciateurPrioriteRessourceGroupeDeSalles(),
                {{cProduitFenmor, TypeVersion{19}, u""},
                 {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetPrioriteRessourceGroupeDeSalles"},
                 {cProduitDalmire, TypeVersion{12}, u""},
                 {cProduitDalmire, TypeVersion{20, 0, 0, 0}, u"TNetPrioriteRessourceGroupeDeSalles"}});
}
} // namespace
