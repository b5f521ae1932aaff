#include "datamodel/stored/tables/NetTableFen_EtiquetteCours.h"

#include "datamodel/stored/tables/BaseReferencesStockees_test.h"

#include <gtest/gtest.h>

namespace {
class NetTableFenEtiquetteCours : public TEssaiReferencesStockees
{
protected:
  TypeEtiquetteCours LireEtiquette(Cardinal AIdent)
  {
    return LireReferenceStockee<TypeEtiquetteCours>(Cible->Etiquettes, AIdent);
  }
  static const String& LibelleEtiquette(const TypeEtiquetteCours& AEtiquette, TypeGenreRessource AGenre)
  {
    return AEtiquette.Libelles[static_cast<std::size_t>(AGenre)];
  }
};

TEST_F(NetTableFenEtiquetteCours, CurrentLayoutIsWrittenAsItsImageAndReadBack)
{
  TypeEtiquetteCours e = Source->Etiquettes->ContenuParDefaut();
  e.OrigineCreation = OCEC_Pre_Deplace;
  e.Raison = u"Déplacement";
  e.Code = u"DP";
  const char16_t* libelles[] = {u"P", u"G", u"C", u"D", u"S"};
  for (std::size_t i = 0; i < NombreGenresRessource; ++i)
    e.Libelles[i] = libelles[i];
  Source->Etiquettes->Creer(e);

  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(DispositionEtiquetteCours(), *Source, u"ETIQUETTECOURS");
  TImageSectionStockee image;
  image.Entete(1, 1).Canari().Entier(1).Entier(7).Texte(u"Déplacement").Texte(u"DP");
  for (const char16_t* l : libelles)
    image.Texte(l);
  EXPECT_EQ(EcrireSectionStockee(*ecriture), image.Octets());

  EXPECT_EQ(TransfererSectionStockee(DispositionEtiquetteCours(), *Source, DispositionEtiquetteCours(), *Cible,
                                     u"ETIQUETTECOURS"),
            u"");
  const TypeEtiquetteCours r = LireEtiquette(1);
  EXPECT_EQ(r.OrigineCreation, OCEC_Pre_Deplace);
  EXPECT_EQ(r.Raison, u"Déplacement");
  EXPECT_EQ(r.Code, u"DP");
  for (std::size_t i = 0; i < NombreGenresRessource; ++i)
    EXPECT_EQ(r.Libelles[i], libelles[i]) << i;
}

TEST_F(NetTableFenEtiquetteCours, OlderLabelsAreRecognisedAndTheAbsenceGoesOnceTheBaseIsRead)
{
  struct TypeCasTexteEtiquette
  {
    const char16_t* Texte;
    TypePaysDistribution Pays;
    std::optional<TypeOrigineCreationEtiquetteCours> Origine;
  };
  const TypeCasTexteEtiquette cas[] = {{u"Absence", FRANCE, OCEC_Utilisateur},
                                       {u"absence", FRANCE, std::nullopt},
                                       {u"Cours annulé", FRANCE, OCEC_Pre_Annule},
                                       {u"Cours annule", FRANCE, std::nullopt},
                                       {u"?", FRANCE, OCEC_Pre_ATraiter},
                                       {u"Assenza", FRANCE, std::nullopt},
                                       {u"Assenza", ITALIE, OCEC_Utilisateur},
                                       {u"Attività annullata", ITALIE, OCEC_Pre_Annule},
                                       {u"Permanence", ITALIE, OCEC_Pre_Permanence},
                                       {u"Absence", ITALIE, std::nullopt}};
  for (const TypeCasTexteEtiquette& c : cas)
    EXPECT_EQ(OrigineTexteEtiquetteAvantFenmor(c.Texte, c.Pays), c.Origine)
      << ChaineVersUtf8(c.Texte) << " " << Integer(c.Pays);

  Possede<TDictionnaireConvertisseurs> convertisseurs = CreerPossede<TDictionnaireConvertisseurs>();
  // The timetabling product at 15: no canaries.
  TNetXi* orvo = Instancier(InstanciateurEtiquetteCours(), cProduitORVO, TypeVersion{15}, convertisseurs.get());
  ASSERT_NE(orvo, nullptr);
  TImageSectionStockee image;
  image.Entete(5, 5);
  image.Entier(1).ChaineCourte(u"AB", 2).ChaineCourte(u"Absence", 40);
  // Reasons are unique whatever their case: another text than the absence.
  image.Entier(2).ChaineCourte(u"ab", 2).ChaineCourte(u"absence prof", 40);
  image.Entier(3).ChaineCourte(u"D", 2).ChaineCourte(u"Déplacé", 40);
  image.Entier(4).ChaineCourte(u"pm", 2).ChaineCourte(u"permanence", 40);
  image.Entier(5).ChaineCourte(u"SO", 2).ChaineCourte(u"Sortie", 40);
  EXPECT_EQ(LireSectionStockee(*orvo, image.Octets()), u"");

  const TypeEtiquetteCours absence = LireEtiquette(2);
  EXPECT_EQ(absence.OrigineCreation, OCEC_Utilisateur);
  EXPECT_EQ(absence.Raison, u"absence prof");
  EXPECT_EQ(absence.Code, u"ab");
  for (const String& l : absence.Libelles)
    EXPECT_EQ(l, u"absence prof");

  // A fixed text: the predefined texts, groups and parts keep the old one.
  const TypeEtiquetteCours deplace = LireEtiquette(3);
  EXPECT_EQ(deplace.OrigineCreation, OCEC_Pre_Deplace);
  EXPECT_EQ(deplace.Raison, u"Déplacement de séance");
  EXPECT_EQ(deplace.Code, u"DP");
  EXPECT_EQ(LibelleEtiquette(deplace, TypeGenreRessource::Professeur), u"Cours déplacé");
  EXPECT_EQ(LibelleEtiquette(deplace, TypeGenreRessource::Classe), u"Cours déplacé");
  EXPECT_EQ(LibelleEtiquette(deplace, TypeGenreRessource::Salle), u"Cours déplacé");
  EXPECT_EQ(LibelleEtiquette(deplace, TypeGenreRessource::Groupe), u"Déplacé");
  EXPECT_EQ(LibelleEtiquette(deplace, TypeGenreRessource::PartieDivision), u"Déplacé");

  // Another text matches a predefined reason whatever its case.
  const TypeEtiquetteCours permanence = LireEtiquette(4);
  EXPECT_EQ(permanence.OrigineCreation, OCEC_Pre_Permanence);
  EXPECT_EQ(permanence.Raison, u"Permanence");
  EXPECT_EQ(permanence.Code, u"PM");
  EXPECT_EQ(LibelleEtiquette(permanence, TypeGenreRessource::Groupe), u"permanence");
  EXPECT_EQ(LireEtiquette(5).OrigineCreation, OCEC_Utilisateur);
  EXPECT_EQ(LireEtiquette(5).Code, u"SO");

  const Integer avant = Cible->Etiquettes->NbArticles();
  Intf<IErreur> erreur;
  convertisseurs->TraiterPostLecture(erreur);
  EXPECT_EQ(Cible->Etiquettes->NbArticles(), avant - 1);
  EXPECT_EQ(Cible->Etiquettes->NumeroDepuisIdent(1), 0u);
  EXPECT_NE(Cible->Etiquettes->NumeroDepuisIdent(2), 0u);
}

TEST_F(NetTableFenEtiquetteCours, TheReaderIsChosenByProductAndVersion)
{
  VerifierChoixReferences(InstanciateurEtiquetteCours(),
                          {{cProduitORVO, TypeVersion{13, 9}, u""},
                           {cProduitORVO, TypeVersion{14, 0, 0, 0}, u"TNetEtiquetteCoursAvantFenmor"},
                           {cProduitORVO, TypeVersion{16}, u"TNetEtiquetteCours"},
                           {cProduitDalmire, TypeVersion{9}, u""},
                           {cProduitDalmire, TypeVersion{11}, u"TNetEtiquetteCoursAvantFenmor"},
                           {cProduitDalmire, TypeVersion{12}, u"TNetEtiquetteCours"},
                           {cProduitFenmor, TypeVersion{19}, u""},
                           {cProduitFenmor, TypeVersion{20, 0, 0, 0}, u"TNetEtiquetteCours"}});
  // The converter comes with the older reader only.
  Possede<TDictionnaireConvertisseurs> convertisseurs = CreerPossede<TDictionnaireConvertisseurs>();
  Instancier(InstanciateurEtiquetteCours(), cProduitDalmire, TypeVersion{12}, convertisseurs.get());
  EXPECT_FALSE(convertisseurs->ContainsKey(cNomConvertisseurEtiquetteCoursAvantFenmor));
  Instancier(InstanciateurEtiquetteCours(), cProduitDalmire, TypeVersion{11}, convertisseurs.get());
  EXPECT_TRUE(convertisseurs->ContainsKey(cNomConvertisseurEtiquetteCoursAvantFenmor));
}

TEST_F(NetTableFenEtiquetteCours, ThePredefinedLabelsAreMadeOnlyWhenNotLookingUp)
{
  TypeEtiquetteCours e = Cible->Etiquettes->ContenuParDefaut();
  e.Raison = u"Permanence";
  const Cardinal permanence = Cible->Etiquettes->Creer(e);
  Instancier(InstanciateurEtiquetteCours(), cProduitFenmor, TypeVersion{22});
  Cible->CreerArticlesInitiaux(&TXiEtiquetteCours::InfoClasse, true);
  EXPECT_EQ(Cible->Etiquettes->NbArticles(), 1);
  EXPECT_TRUE(Cible->Etiquettes->EstEtiquetteParDefaut(permanence));

  Cible->CreerArticlesInitiaux(&TXiEtiquetteCours::InfoClasse, false);
  EXPECT_EQ(Cible->Etiquettes->NbArticles(), 17);
  EXPECT_EQ(Cible->Etiquettes->GetNumeroStd(OCEC_Pre_Permanence), permanence);
  const Cardinal annule = Cible->Etiquettes->GetNumeroStd(OCEC_Pre_Annule);
  ASSERT_NE(annule, 0u);
  EXPECT_TRUE(Cible->Etiquettes->EstEtiquetteParDefaut(annule));
  EXPECT_EQ(Cible->Etiquettes->GetCodeEtiquette(annule), u"CA");
}
} // namespace
