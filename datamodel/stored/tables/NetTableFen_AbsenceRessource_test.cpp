#include "datamodel/stored/tables/NetTableFen_AbsenceRessource.h"

#include "datamodel/stored/tables/EcoleStockeeEssai_test.h"

namespace {
class NetTableFenAbsenceRessource : public TEcoleStockeeEssai
{
protected:
  void SetUp() override
  {
    TEcoleStockeeEssai::SetUp();
    for (TBaseEcoleEssai* base : {Source, Cible})
    {
      TypeMotifAbsenceRessource m = base->Motifs->ContenuParDefaut();
      m.Libelle = u"Voyage";
      m.Ident = 40;
      base->Motifs->AjouterArticle(&m);
      m.Libelle = u"Autres";
      m.OrigineCreation = OCMAR_Pre_Autres;
      m.Ident = 41;
      base->Motifs->AjouterArticle(&m);
      base->Motifs->DefinirDernierIdent(41);
    }
    Voyage = Source->Motifs->NumeroDepuisIdent(40);
    Cible->Motifs->NoterMotifStandard(OCMAR_Pre_Autres, Cible->Motifs->NumeroDepuisIdent(41));
    Reporter<TypeProfesseur>(Source->Professeurs, Cible->Professeurs, {Ecole.Martin, Ecole.Durand});
    Reporter<TypeClasse>(Source->Classes, Cible->Classes, {Ecole.Classe6A, Ecole.Classe6B});
    Reporter<TypePartition>(Source->Partitions, Cible->Partitions, {Ecole.Demis6A});
    Reporter<TypePartieDeClasse>(Source->Parties, Cible->Parties, {Ecole.Partie6A1, Ecole.Partie6A2});
    Reporter<TypeGroupe>(Source->Groupes, Cible->Groupes, {Ecole.GroupeLatin, Ecole.GroupeChorale});
    Reporter<TypeSalle>(Source->Salles, Cible->Salles, {Ecole.S101, Ecole.S102});
  }

  Cardinal CreerAbsence(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal APlaceDebut, const String& AMemo)
  {
    TypeAbsenceRessource a = Source->Absences->ContenuParDefaut();
    a.PlaceDebut = APlaceDebut;
    a.PlaceFin = APlaceDebut + 3;
    a.NumeroMotif = Voyage;
    a.GenreRessource = AGenre;
    a.NumeroRessource = ARessource;
    a.MemoAbsence = AMemo;
    const Cardinal n = Source->Absences->Creer(a);
    EXPECT_NE(n, 0u) << ChaineVersUtf8(TexteDerniereErreurTable(Source->Absences));
    return n;
  }

  // The absence read into Cible with that ident.
  TypeAbsenceRessource Lue(Cardinal AIdent)
  {
    TypeAbsenceRessource a{};
    const Cardinal n = Cible->Absences->NumeroDepuisIdent(AIdent);
    EXPECT_NE(n, 0u) << AIdent;
    if (n != 0)
      Cible->Absences->LireArticle(n, a);
    return a;
  }

  Cardinal IdentCible(TXiClientServeur_* ATable, Cardinal ANumero) { return ATable->IdentDepuisNumero(ANumero); }

  Cardinal Voyage = 0;
};

TEST_F(NetTableFenAbsenceRessource, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  const Cardinal absence = CreerAbsence(TypeGenreRessource::Classe, Ecole.Classe6B, 12, u"Sortie au musée");
  const Cardinal ident = Source->Absences->IdentDepuisNumero(absence);
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionAbsenceRessource(), *Source,
                                                            u"ABSENCERESSOURCE");
  TImageSectionStockee image;
  image.Entete(ident, 1).Canari().Entier(ident).Entier(12).Entier(15).Entier(40);
  image.Octet(Byte(TypeGenreRessource::Classe)).Entier(Source->Classes->IdentDepuisNumero(Ecole.Classe6B));
  image.Texte(u"Sortie au musée");
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionAbsenceRessource(), *Cible, u"ABSENCERESSOURCE");
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const TypeAbsenceRessource a = Lue(ident);
  EXPECT_EQ(a.PlaceDebut, 12u);
  EXPECT_EQ(a.PlaceFin, 15u);
  EXPECT_EQ(a.NumeroMotif, Cible->Motifs->NumeroDepuisIdent(40));
  EXPECT_EQ(a.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(a.NumeroRessource, Homologue(Source->Classes, Cible->Classes, Ecole.Classe6B));
  EXPECT_EQ(a.MemoAbsence, u"Sortie au musée");
}

TEST_F(NetTableFenAbsenceRessource, EveryKindOfResourceRoundTrips)
{
  const struct
  {
    TypeGenreRessource Genre;
    TXiClientServeur_* Source;
    TXiClientServeur_* Cible;
    Cardinal Ressource;
  } cas[] = {{TypeGenreRessource::Professeur, Source->Professeurs, Cible->Professeurs, Ecole.Durand},
             {TypeGenreRessource::Groupe, Source->Groupes, Cible->Groupes, Ecole.GroupeChorale},
             {TypeGenreRessource::Classe, Source->Classes, Cible->Classes, Ecole.Classe6A},
             {TypeGenreRessource::PartieDivision, Source->Parties, Cible->Parties, Ecole.Partie6A2},
             {TypeGenreRessource::Salle, Source->Salles, Cible->Salles, Ecole.S102}};
  std::vector<Cardinal> idents;
  Cardinal place = 0;
  for (const auto& c : cas)
    idents.push_back(Source->Absences->IdentDepuisNumero(CreerAbsence(c.Genre, c.Ressource, place += 4, u"")));
  EXPECT_EQ(TransfererSectionStockee(DispositionAbsenceRessource(), *Source, DispositionAbsenceRessource(), *Cible,
                                     u"ABSENCERESSOURCE"),
            u"");
  for (std::size_t i = 0; i < std::size(cas); ++i)
  {
    const TypeAbsenceRessource a = Lue(idents[i]);
    EXPECT_EQ(a.GenreRessource, cas[i].Genre) << i;
    EXPECT_EQ(IdentCible(cas[i].Cible, a.NumeroRessource), IdentCible(cas[i].Source, cas[i].Ressource)) << i;
    EXPECT_NE(a.NumeroRessource, 0u) << i;
  }
}

TEST_F(NetTableFenAbsenceRessource, AKindBeyondTheRoomsReadsWithoutResource)
{
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionAbsenceRessource(), *Cible, u"ABSENCERESSOURCE");
  TImageSectionStockee image;
  image.Entete(7, 1).Canari().Entier(7).Entier(0).Entier(1).Entier(40).Octet(5).Entier(3).Texte(u"");
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  AttendreErreursStockees(erreurs, {u"Erreur conversion déserialisation ABSENCERESSOURCE (TNetAbsenceRessource)",
                                    u"Ressource inexistante - IDENT = 3"});
  EXPECT_EQ(Lue(7).NumeroRessource, 0u);
}

TEST_F(NetTableFenAbsenceRessource, TimetablingAbsencesBefore16HaveNoMemo)
{
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionAbsenceORVOAvant1600(), *Cible,
                                                           u"ABSENCERESSOURCE");
  const Cardinal salle = Source->Salles->IdentDepuisNumero(Ecole.S101);
  TImageSectionStockee image;
  image.Entete(8, 1).Canari().Entier(8).Entier(20).Entier(21).Entier(40).Octet(Byte(TypeGenreRessource::Salle));
  image.Entier(salle);
  EXPECT_EQ(LireSectionStockee(*lecture, image.Octets()), u"");
  const TypeAbsenceRessource a = Lue(8);
  EXPECT_EQ(a.GenreRessource, TypeGenreRessource::Salle);
  EXPECT_EQ(a.NumeroRessource, Homologue(Source->Salles, Cible->Salles, Ecole.S101));
  EXPECT_EQ(a.MemoAbsence, u"");
}

TEST_F(NetTableFenAbsenceRessource, GradesAbsencesWithoutAKnownReasonTakeTheStandardOne)
{
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(DispositionDlmAbsenceRessourceAvantFenmor(), *Cible,
                                                           u"ABSENCERESSOURCE");
  const Cardinal durand = Source->Professeurs->IdentDepuisNumero(Ecole.Durand);
  TImageSectionStockee image;
  image.Entete(12, 3);
  image.Canari().Entier(10).Entier(0).Entier(1).Entier(40).Entier(durand);
  image.Canari().Entier(11).Entier(2).Entier(3).Entier(0).Entier(durand);
  image.Canari().Entier(12).Entier(4).Entier(5).Entier(999).Entier(durand);
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  // Only the reason that is not found is reported.
  AttendreErreursStockees(erreurs, {u"Article inexistant TXiMotifAbsenceRessource - IDENT = 999"});
  EXPECT_EQ(erreurs.find(u"IDENT = 0"), String::npos) << ChaineVersUtf8(erreurs);
  const Cardinal autres = Cible->Motifs->NumeroDepuisIdent(41);
  EXPECT_EQ(Lue(10).NumeroMotif, Cible->Motifs->NumeroDepuisIdent(40));
  for (Cardinal ident : {11u, 12u})
  {
    const TypeAbsenceRessource a = Lue(ident);
    EXPECT_EQ(a.NumeroMotif, autres) << ident;
    EXPECT_EQ(a.GenreRessource, TypeGenreRessource::Professeur) << ident;
    EXPECT_EQ(a.NumeroRessource, Homologue(Source->Professeurs, Cible->Professeurs, Ecole.Durand)) << ident;
  }

  // Without a standard reason the absence is still read, and the lack said.
  Cible->Motifs->NoterMotifStandard(OCMAR_Pre_Autres, 0);
  TImageSectionStockee sansStandard;
  sansStandard.Entete(13, 1).Canari().Entier(13).Entier(6).Entier(7).Entier(0).Entier(durand);
  AttendreErreursStockees(LireSectionStockee(*lecture, sansStandard.Octets()), {u"Motif standard \"Autres\""});
  EXPECT_EQ(Lue(13).NumeroMotif, 0u);
}

TEST_F(NetTableFenAbsenceRessource, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoix(InstanciateurAbsenceRessource(),
                {{cProduitORVO, TypeVersion{12}, u"TNetAbsenceORVOAvant1600"},
                 {cProduitORVO, TypeVersion{15, 9}, u"TNetAbsenceORVOAvant1600"},
                 {cProduitORVO, TypeVersion{16}, u"TNetAbsenceRessource"},
                 {cProduitDalmire, TypeVersion{11}, u"TNetDlmAbsenceRessourceAvantFenmor"},
                 {cProduitDalmire, TypeVersion{19, 9}, u"TNetDlmAbsenceRessourceAvantFenmor"},
                 {cProduitDalmire, TypeVersion{20}, u"TNetAbsenceRessource"},
                 {cProduitFenmor, TypeVersion{19}, u""},
                 {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetAbsenceRessource"},
                 {cProduitFenmor, TypeVersion{21}, u"TNetAbsenceRessource"},
                 {cProduitNonAssigne, TypeVersion{1}, u"TNetAbsenceRessource"}});
}
} // namespace
