#include "datamodel/stored/tables/NetTableFen_RelationCoursRessource.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
class NetTableFenRelationCoursRessource : public TEcoleStockeeEssai
{
protected:
  // Only that relation is left in the source; its number.
  Cardinal GarderSeule(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource)
  {
    TXiRelationCoursRessource* t = Source->RelationsCoursRessources;
    const Cardinal garde = t->RelationDeCoursEtRessource(ACours, AGenre, ARessource);
    for (Cardinal n : t->Numeros())
      if (n != garde)
        t->SupprimerArticle(n);
    return garde;
  }

  // The courses and teachers of the school in the target base.
  void ReporterCibles()
  {
    Reporter<TypeCours>(Source->Cours, Cible->Cours, {Ecole.MathsA, Ecole.FrancaisA1});
    Reporter<TypeProfesseur>(Source->Professeurs, Cible->Professeurs, {Ecole.Martin, Ecole.Durand});
  }

  Cardinal IdentSource(TXiClientServeur_* ATable, Cardinal ANumero) const { return ATable->IdentDepuisNumero(ANumero); }

  TypeRelationCoursRessource LireRelation(Cardinal AIdent)
  {
    TypeRelationCoursRessource r;
    const Cardinal n = Cible->RelationsCoursRessources->NumeroDepuisIdent(AIdent);
    EXPECT_NE(n, 0u) << AIdent;
    if (n != 0)
      Cible->RelationsCoursRessources->LireArticle(n, r);
    return r;
  }
};

TEST_F(NetTableFenRelationCoursRessource, CurrentLayoutIsWrittenAsItsImageAndReadBackIntoABaseHoldingTheTargets)
{
  const Cardinal n = GarderSeule(Ecole.MathsA, TypeGenreRessource::Professeur, Ecole.Martin);
  TypeRelationCoursRessource r = *Source->RelationsCoursRessources->Contenu(n);
  r.NomGroupe = u"G1";
  r.NumeroPonderation = Source->Ponderations->PonderationParDefaut();
  r.RessourceObligatoire = false;
  ASSERT_TRUE(Source->RelationsCoursRessources->ModifierContenu(n, &r));
  ReporterCibles();

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionRelationCoursRessource(), *Source,
                                                            u"RELATIONCOURSRESSOURCE");
  TImageSectionStockee image;
  image.Entete(Source->RelationsCoursRessources->DernierIdent(), 1).Canari();
  image.Entier(r.Ident).Entier(IdentSource(Source->Cours, Ecole.MathsA));
  image.Entier(IdentSource(Source->Professeurs, Ecole.Martin)).Octet(0).Texte(u"G1");
  image.Entier64(static_cast<Int64>(Ecole.Annee.Valeur()));
  image.Entier(IdentSource(Source->Alternances, r.NumeroAlternance));
  image.Entier(IdentSource(Source->Ponderations, r.NumeroPonderation));
  image.Entier(IdentSource(Source->Matieres, r.NumeroMatiere)).Octet(0);
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionRelationCoursRessource(), *Cible,
                                                           u"RELATIONCOURSRESSOURCE");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const TypeRelationCoursRessource lu = LireRelation(r.Ident);
  EXPECT_EQ(lu.NumeroCours, Homologue(Source->Cours, Cible->Cours, Ecole.MathsA));
  EXPECT_NE(lu.NumeroCours, Ecole.MathsA);
  EXPECT_EQ(lu.NumeroRessource, Homologue(Source->Professeurs, Cible->Professeurs, Ecole.Martin));
  EXPECT_NE(lu.NumeroRessource, Ecole.Martin);
  EXPECT_EQ(lu.GenreRessource, TypeGenreRessource::Professeur);
  EXPECT_EQ(lu.NomGroupe, u"G1");
  EXPECT_EQ(lu.DomaineRelation, Ecole.Annee);
  EXPECT_EQ(lu.NumeroAlternance, Cible->Alternances->AlternanceVide());
  EXPECT_EQ(lu.NumeroPonderation, Cible->Ponderations->PonderationParDefaut());
  EXPECT_EQ(lu.NumeroMatiere, Cible->Matieres->MatiereVide());
  EXPECT_FALSE(lu.RessourceObligatoire);
}

TEST_F(NetTableFenRelationCoursRessource, AKindOutOfRangeIsReportedAndBindsNoResource)
{
  ReporterCibles();
  const Cardinal cours = IdentSource(Source->Cours, Ecole.MathsA);
  const Cardinal alternance = IdentSource(Source->Alternances, Source->Alternances->AlternanceVide());
  const Cardinal matiere = IdentSource(Source->Matieres, Source->Matieres->MatiereVide());
  TImageSectionStockee image;
  image.Entete(2, 2);
  // A teacher, then kind 7 with the teacher's ident.
  for (const auto& [ident, genre] : std::initializer_list<std::pair<Cardinal, Byte>>{{1, 0}, {2, 7}})
  {
    image.Canari().Entier(ident).Entier(cours).Entier(IdentSource(Source->Professeurs, Ecole.Martin)).Octet(genre);
    image.Texte(u"").Entier64(0).Entier(alternance).Entier(0).Entier(matiere).Octet(1);
  }
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionRelationCoursRessource(), *Cible,
                                                           u"RELATIONCOURSRESSOURCE");
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  AttendreErreursStockees(erreurs, {u"Relation cours ressource: genre invalide - IDENT = ",
                                    u"Valeur hors bornes pour le champ \"GenreRessource\" (7)"});
  EXPECT_EQ(LireRelation(1).NumeroRessource, Homologue(Source->Professeurs, Cible->Professeurs, Ecole.Martin));
  EXPECT_EQ(LireRelation(2).NumeroRessource, 0u);
}

TEST_F(NetTableFenRelationCoursRessource, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoix(InstanciateurRelationCoursRessource(),
                {{cProduitORVO, TypeVersion{16, 0, 2}, u"TNetRelationCoursRessourceORVOAvant16_0_3"},
                 {cProduitORVO, TypeVersion{16, 0, 3}, u"TNetRelationCoursRessourceORVOAvant20_0_0"},
                 {cProduitORVO, TypeVersion{19, 9}, u"TNetRelationCoursRessourceORVOAvant20_0_0"},
                 {cProduitORVO, TypeVersion{20}, u"TNetRelationCoursRessource"},
                 {cProduitDalmire, TypeVersion{8, 9}, u""},
                 {cProduitDalmire, TypeVersion{9, 0, 0, 0}, u"TNetRelationCoursProfesseurDlmAvant20_0_0"},
                 {cProduitDalmire, TypeVersion{20}, u"TNetRelationCoursRessource"},
                 {cProduitFenmor, TypeVersion{19, 9}, u""},
                 {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetRelationCoursRessource"},
                 {cProduitNonAssigne, TypeVersion{1}, u"TNetRelationCoursRessource"}});
}

TEST_F(NetTableFenRelationCoursRessource, OlderTimetableLayoutsReadTheShortGroupNameAndDropTheOwner)
{
  ReporterCibles();
  const Cardinal cours = IdentSource(Source->Cours, Ecole.MathsA);
  const Cardinal prof = IdentSource(Source->Professeurs, Ecole.Martin);
  const Cardinal alternance = IdentSource(Source->Alternances, Source->Alternances->AlternanceVide());
  const Cardinal matiere = IdentSource(Source->Matieres, Source->Matieres->MatiereVide());
  for (const Boolean avecProprietaire : {false, true})
  {
    SCOPED_TRACE(avecProprietaire);
    TNetXi* netXi = Instancier(InstanciateurRelationCoursRessource(), *Cible, cProduitORVO,
                               avecProprietaire ? TypeVersion{19} : TypeVersion{16, 0, 2});
    ASSERT_NE(netXi, nullptr);
    const Cardinal ident = avecProprietaire ? 11 : 10;
    TImageSectionStockee image;
    image.Entete(ident, 1).Canari().Entier(ident).Entier(cours).Entier(prof).Octet(0).ChaineCourte(u"Demi", 16);
    image.Entier64(static_cast<Int64>(Ecole.Semestre1.Valeur())).Entier(alternance).Entier(0).Entier(matiere);
    image.Octet(1);
    // An owner teacher that no longer exists: no error.
    if (avecProprietaire)
      image.Entier(987);
    EXPECT_EQ(LireSectionStockee(*netXi, image.Octets()), u"");
    const TypeRelationCoursRessource r = LireRelation(ident);
    EXPECT_EQ(r.NomGroupe, u"Demi");
    EXPECT_EQ(r.DomaineRelation, Ecole.Semestre1);
    EXPECT_EQ(r.NumeroRessource, Homologue(Source->Professeurs, Cible->Professeurs, Ecole.Martin));
  }
}

TEST_F(NetTableFenRelationCoursRessource, GradesProductRowsBefore20BindTeachers)
{
  ReporterCibles();
  TNetXi* netXi = Instancier(InstanciateurRelationCoursRessource(), *Cible, cProduitDalmire, TypeVersion{15});
  ASSERT_NE(netXi, nullptr);
  TImageSectionStockee image;
  image.Entete(21, 2);
  image.Canari().Entier(20).Entier(IdentSource(Source->Cours, Ecole.FrancaisA1));
  image.Entier(IdentSource(Source->Professeurs, Ecole.Durand));
  image.Canari().Entier(21).Entier(IdentSource(Source->Cours, Ecole.MathsA)).Entier(0);
  AttendreErreursStockees(LireSectionStockee(*netXi, image.Octets()),
                          {u"Article inexistant TXiProfesseur - IDENT = 0"});
  const TypeRelationCoursRessource r = LireRelation(20);
  EXPECT_EQ(r.GenreRessource, TypeGenreRessource::Professeur);
  EXPECT_EQ(r.NumeroCours, Homologue(Source->Cours, Cible->Cours, Ecole.FrancaisA1));
  EXPECT_EQ(r.NumeroRessource, Homologue(Source->Professeurs, Cible->Professeurs, Ecole.Durand));
  // The fields it lacks keep the new relation's values.
  EXPECT_TRUE(r.RessourceObligatoire);
  EXPECT_EQ(r.NumeroAlternance, Cible->Alternances->AlternanceVide());
  EXPECT_EQ(LireRelation(21).GenreRessource, TypeGenreRessource::Professeur);
}
} // namespace
