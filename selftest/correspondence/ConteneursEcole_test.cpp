// The containers of the school's resources through a school base: a
// document read, its base created and written through the services' stand-in,
// read back and compared; documents refused; the availabilities' grid.
#include "datamodel/schoolbase/ArticlesInitiauxBaseXiFen.h"
#include "selftest/correspondence/ConteneursClasses.h"
#include "selftest/correspondence/ConteneursDispo.h"
#include "selftest/correspondence/ConteneursRessources.h"
#include "selftest/correspondence/InfoBaseXMLORVO.h"
#include "services/fixture/ServicesFixtureFen.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace testing;

namespace {

// The school's description: the types in their writing order.
Possede<TCorrespondanceBaseXML> CreerCorrespondanceEcoleEssai(TInfoBaseXML* AInfoBase, Boolean AAvecDispo = false)
{
  TGenerateursConteneurs generateurs;
  auto ajouter = [&](TConteneurClass APrimaire) -> TGenerateurConteneur& {
    generateurs.push_back(CreerPossede<TGenerateurConteneur>(APrimaire));
    return *generateurs.back();
  };
  ajouter(ClasseConteneur<TConteneurDiscipline>());
  ajouter(ClasseConteneur<TConteneurMatiereORVO>());
  TGenerateurConteneur& classes = ajouter(ClasseConteneur<TConteneurClasseORVO>());
  ajouter(ClasseConteneur<TConteneurPartieDivision>());
  ajouter(ClasseConteneur<TConteneurPartitionORVO>());
  ajouter(ClasseConteneur<TConteneurGroupe>());
  TGenerateurConteneur& profs = ajouter(ClasseConteneur<TConteneurProfORVO>());
  profs.AjouteConteneur(ClasseConteneur<TConteneurInfoProf>());
  ajouter(ClasseConteneur<TConteneurGroupeSalleORVO>());
  ajouter(ClasseConteneur<TConteneurSalleORVO>());
  if (AAvecDispo)
  {
    classes.AjouteConteneur(ClasseConteneur<TConteneurDispoORVO>());
    profs.AjouteConteneur(ClasseConteneur<TConteneurDispoORVO>());
  }
  Possede<TCorrespondanceBaseXML> c = CreerPossede<TCorrespondanceBaseXML>(std::move(generateurs), TLiensRessources{});
  c->SetInfoBase(AInfoBase);
  return c;
}

// A school base with the services' stand-in; members in the order they
// depend on each other.
struct TBaseEcoleXMLEssai
{
  Possede<TBaseXiFen> Base = CreerPossede<TBaseXiFen>();
  TServicesFixtureFen Services{Base.get()};
  TAccesBaseXiFen Acces{Base.get()};

  // A new base has its protected rows (principal site, empty alternance,
  // unnamed room ...).
  TBaseEcoleXMLEssai()
  {
    DeclarerArticlesInitiauxBaseXiFen(*Base);
    Base->CreerArticlesInitiaux(nullptr, false);
  }
};

// Every kind of container of this unit, in canonical form.
constexpr const char* cEcoleEssaiXML = R"(<?xml version="1.0" encoding="UTF-8"?>
<InfoORVO>
  <InfoBase joursouvres="0..4" premierjoursemaine="2" placesparsequence="2" sequencesparjour="4" dureesequence="1h00" joursparsemaine="5" nombresemaines="52" premieredate="01/09/2025" dernieredate="03/07/2026">
    <JourFerie debut="11/11/2025" fin="11/11/2025"/>
    <DemiPension debut="0" fin="0"/>
    <Calendrier libelle="Trimestres" modele="Trimestriel" rang="1">
      <Periode libelle="T1" domaine="[1..13]"/>
    </Calendrier>
    <InfoSite nombres="2" genreactivation="Aucune">
      <Site nom="Centre" couleur="255" id="1"/>
      <Site nom="Annexe" couleur="65280" id="2"/>
      <Trajet site1="1" site2="2" duree="0h15"/>
      <Trajet site1="2" site2="1" duree="0h15"/>
    </InfoSite>
  </InfoBase>
  <Discipline id="1" nom="SCI" libelle="Sciences"/>
  <Matiere id="1" nom="MATH" libelle="Mathématiques" couleur="255" discipline="1"/>
  <Matiere id="2" nom="PHYS" libelle="Physique" couleur="0"/>
  <Classe id="1" nom="6A" calendrier="1" effectif="28" travailendemijournee="true" joursdemipension="0..1">
    <ContraintesHoraires maxheuresjour="6"/>
    <ContraintesDemisJournees maxmatinstravailles="5"/>
    <PoidsMatiere matiere="1" poids="3"/>
  </Classe>
  <Classe id="2" nom="6B" effectif="27"/>
  <PartieDivision id="1" nom="6A1" classe="1" partition="1" effectif="14">
    <RelationParties partie="2" obligatoire="true"/>
  </PartieDivision>
  <PartieDivision id="2" nom="6A2" classe="1" partition="1" effectif="14"/>
  <Partition id="1" nom="Demi-groupes" classe="1"/>
  <Groupe id="1" nom="Latin">
    <Classe ref="2"/>
    <PartieDivision ref="1"/>
  </Groupe>
  <Professeur id="1" nom="Martin" prenom="Anne" discipline="1" travailendemijournee="true">
    <ContraintesDemisJournees jourslibresgarantis="1"/>
  </Professeur>
  <Professeur id="2" nom="Durand" prenom="Paul"/>
  <GroupeSalle id="1" nom="Labos" nbocc="2"/>
  <Salle id="1" nom="L1" gref="1"/>
  <Salle id="2" nom="L2" gref="1"/>
  <Salle id="3" nom="S101" site="2"/>
</InfoORVO>
)";

// The document's base description and containers.
struct TDocumentEcoleEssai
{
  TDocumentXML Document;
  Possede<TInfoBaseXMLORVO> Info = CreerPossede<TInfoBaseXMLORVO>();
  Possede<TCorrespondanceBaseXML> Correspondance;

  explicit TDocumentEcoleEssai(const std::string& ATexte, Boolean AAvecDispo = false)
  {
    Document.ChargerTexte(ATexte);
    Info->LireXML(Document.Racine().Enfant(u"InfoBase"));
    Correspondance = CreerCorrespondanceEcoleEssai(Info.get(), AAvecDispo);
    Correspondance->LireXML(Document.Racine());
  }
};

// The containers as a document, the base description first.
std::string XMLEcoleEssai(TCorrespondanceBaseXML& ACorrespondance, TInfoBaseXMLORVO& AInfo)
{
  TDocumentXML document;
  TNoeudXML racine = document.CreerRacine(u"InfoORVO");
  AInfo.EcrireXML(racine.AjouterEnfant(u"InfoBase"));
  ACorrespondance.EcrireXML(racine);
  return document.TexteUtf8();
}

String DifferencesEcoleEssai(const TDynErreurAbs& AErreurs)
{
  String texte;
  for (const TypeErreurAbs& e : AErreurs)
    texte += e.Genre + u" " + IntToStr(static_cast<Int64>(e.Numero)) + u" : " + e.Erreur + u"\n";
  return texte;
}

} // namespace

TEST(ConteneursEcole, SchoolDocumentCreatesItsBaseAndComparesEqual)
{
  TDocumentEcoleEssai document(cEcoleEssaiXML);
  TBaseEcoleXMLEssai cible;
  ASSERT_TRUE(document.Info->CreerBase(&cible.Acces, u"ecole"));
  const TDynErreurAbs ecriture = document.Correspondance->EcrireBase(&cible.Acces, u"");
  ASSERT_FALSE(document.Correspondance->HasException()) << ChaineVersUtf8(document.Correspondance->MessageException());
  EXPECT_TRUE(ecriture.empty());

  // What the base holds, as the services wrote it.
  TBaseXiFen& b = *cible.Base;
  const Cardinal classe6A = b.Classe->ClasseDeNom(u"6A");
  ASSERT_NE(classe6A, 0u);
  TypeClasse classe;
  b.Classe->LireArticle(classe6A, classe);
  EXPECT_EQ(classe.Effectif, 28u);
  EXPECT_EQ(b.Calendrier->RangCalendrier(classe.NumeroCalendrierPreferentiel), 1u);
  EXPECT_EQ(b.RelationClasseMatiere->RelationsDeClasse(classe6A).size(), 1u);
  EXPECT_EQ(b.RelationPartiesDeClasse->NbArticles(), 1);
  EXPECT_EQ(b.RelationGroupeComposante->NbArticles(), 2);
  EXPECT_EQ(b.RelationSalles->NbArticles(), 2);

  // Read back from the base: no difference, and the same document again.
  Possede<TCorrespondanceBaseXML> relue = CreerCorrespondanceEcoleEssai(document.Info.get());
  const TDynErreurAbs differences = relue->ComparerCorrespondance(document.Correspondance.get(), &cible.Acces);
  EXPECT_TRUE(differences.empty()) << ChaineVersUtf8(DifferencesEcoleEssai(differences));
  TInfoBaseXMLORVO infoRelue;
  infoRelue.LireBase(&cible.Acces);
  EXPECT_TRUE(infoRelue.ComparerParametres(document.Info.get()));
  EXPECT_EQ(XMLEcoleEssai(*relue, infoRelue), XMLEcoleEssai(*document.Correspondance, *document.Info));
}

TEST(ConteneursEcole, BaseExportedToXMLWritesAnEqualBase)
{
  TDocumentEcoleEssai document(cEcoleEssaiXML);
  TBaseEcoleXMLEssai source;
  ASSERT_TRUE(document.Info->CreerBase(&source.Acces, u"source"));
  document.Correspondance->EcrireBase(&source.Acces, u"");
  ASSERT_FALSE(document.Correspondance->HasException());

  // Exported from the base by its articles: every container kind reads
  // itself and what it refers to.
  TInfoBaseXMLORVO infoSource;
  infoSource.LireBase(&source.Acces);
  Possede<TCorrespondanceBaseXML> export_ = CreerCorrespondanceEcoleEssai(&infoSource);
  TBaseXiFen& s = *source.Base;
  export_->AjouterElements(&source.Acces, u"Classe", {s.Classe->ClasseDeNom(u"6A"), s.Classe->ClasseDeNom(u"6B")});
  export_->AjouterElements(&source.Acces, u"Groupe", {s.Groupe->GroupeDeNom(u"Latin")});
  export_->AjouterElements(&source.Acces, u"Professeur", s.Professeur->GetNumerosArticles());
  export_->AjouterElements(&source.Acces, u"GroupeSalle", {s.Salle->SalleDeNom(u"Labos")});
  export_->AjouterElements(&source.Acces, u"Salle", {s.Salle->SalleDeNom(u"S101")});
  EXPECT_EQ(export_->NombreConteneurs(u"PartieDivision"), 2u);
  EXPECT_EQ(export_->NombreConteneurs(u"Salle"), 3u);
  const std::string texte = XMLEcoleEssai(*export_, infoSource);

  TDocumentEcoleEssai relu(texte);
  TBaseEcoleXMLEssai cible;
  ASSERT_TRUE(relu.Info->CreerBase(&cible.Acces, u"cible"));
  relu.Correspondance->EcrireBase(&cible.Acces, u"");
  ASSERT_FALSE(relu.Correspondance->HasException());
  Possede<TCorrespondanceBaseXML> comparee = CreerCorrespondanceEcoleEssai(relu.Info.get());
  const TDynErreurAbs differences = comparee->ComparerCorrespondance(relu.Correspondance.get(), &cible.Acces);
  EXPECT_TRUE(differences.empty()) << ChaineVersUtf8(DifferencesEcoleEssai(differences));
}

TEST(ConteneursEcole, ComparisonReportsWhatTheBaseLost)
{
  TDocumentEcoleEssai document(cEcoleEssaiXML);
  TBaseEcoleXMLEssai cible;
  ASSERT_TRUE(document.Info->CreerBase(&cible.Acces, u"ecole"));
  document.Correspondance->EcrireBase(&cible.Acces, u"");
  TBaseXiFen& b = *cible.Base;
  // A class renamed and a group's component gone behind the description's back.
  const Cardinal classe6B = b.Classe->ClasseDeNom(u"6B");
  TypeClasse classe;
  b.Classe->LireArticle(classe6B, classe);
  classe.Nom = u"6Bis";
  b.Classe->Modifier(classe6B, classe);
  const Cardinal latin = b.Groupe->GroupeDeNom(u"Latin");
  b.RelationGroupeComposante->Supprimer(
    b.RelationGroupeComposante->RelationDuGroupeEtDeLaComposante(latin, TypeGenreRessource::Classe, classe6B));

  Possede<TCorrespondanceBaseXML> relue = CreerCorrespondanceEcoleEssai(document.Info.get());
  const String differences = DifferencesEcoleEssai(
    relue->ComparerCorrespondance(document.Correspondance.get(), &cible.Acces));
  EXPECT_NE(differences.find(u"Classe 2 : Erreur Nom : 6B <> 6Bis"), String::npos) << ChaineVersUtf8(differences);
  EXPECT_NE(differences.find(u"Groupe 1 : Ressource Manquante"), String::npos) << ChaineVersUtf8(differences);
}

// A malformed or inconsistent document is refused with its container and
// reason before anything reaches the base.
TEST(ConteneursEcole, InconsistentDocumentsAreRefusedWithTheirContainer)
{
  struct TypeCasRefusEcole
  {
    const char* Remplace;
    const char* Par;
    const char16_t* Conteneur;
    const char16_t* Raison;
  };
  const TypeCasRefusEcole cas[] = {
    {R"(<Partition id="1" nom="Demi-groupes" classe="1"/>)", R"(<Partition id="1" nom="Demi-groupes" classe="9"/>)",
     u"Partition", u"Classe id 9"},
    {R"(<Classe id="2" nom="6B" effectif="27"/>)", R"(<Classe id="1" nom="6B" effectif="27"/>)", u"Classe",
     u"id en double"},
    {R"(<Groupe id="1" nom="Latin">)", R"(<Groupe id="1" nom="Latin"><Professeur ref="7"/>)", u"Groupe",
     u"Professeur id 7"},
    {R"(<Matiere id="2" nom="PHYS" libelle="Physique" couleur="0"/>)",
     R"(<Matiere id="2" nom="PHYS" libelle="Physique" couleur="0" matiereincomp="1,5"/>)", u"Matiere", u"Matiere id 5"},
    {R"(<Professeur id="2" nom="Durand" prenom="Paul"/>)",
     R"(<Professeur id="2" nom="Durand" prenom="Paul"><Indispo jour="2" places="3" domaine="[0..3]"/></Professeur>)",
     u"Professeur", u"domaine"},
    {R"(<Professeur id="2" nom="Durand" prenom="Paul"/>)",
     R"(<Professeur id="2" nom="Durand" prenom="Paul"><Voeu jour="1" places="8"/></Professeur>)", u"Professeur",
     u"place 8 hors de la grille"},
    {R"(<Professeur id="2" nom="Durand" prenom="Paul"/>)",
     R"(<Professeur id="2" nom="Durand" prenom="Paul"><Voeu jour="5"/></Professeur>)", u"Professeur",
     u"jour 5 hors de la grille"},
  };
  for (const TypeCasRefusEcole& c : cas)
  {
    std::string texte = cEcoleEssaiXML;
    const size_t position = texte.find(c.Remplace);
    ASSERT_NE(position, std::string::npos) << c.Remplace;
    texte.replace(position, std::strlen(c.Remplace), c.Par);
    try
    {
      TDocumentEcoleEssai document(texte, true);
      ADD_FAILURE() << "accepté : " << c.Par;
    }
    catch (const EDocumentCorrespondance& e)
    {
      EXPECT_EQ(e.FType, c.Conteneur) << c.Par;
      EXPECT_NE(e.FRaison.find(c.Raison), String::npos) << ChaineVersUtf8(e.Message());
    }
  }
}

TEST(ConteneursEcole, AvailabilitiesLoadCompareAndExportEqual)
{
  // A teacher away on Wednesday morning in the autumn and all Friday, a
  // class wishing the middle of Monday and Tuesday.
  std::string texte = cEcoleEssaiXML;
  const std::string prof = R"(<Professeur id="2" nom="Durand" prenom="Paul"/>)";
  texte.replace(texte.find(prof), prof.size(),
                R"(<Professeur id="2" nom="Durand" prenom="Paul"><Indispo jour="2" places="0..3" )"
                R"(domaine="[1..13]"/><Indispo jour="4"/></Professeur>)");
  const std::string classe = R"(<Classe id="2" nom="6B" effectif="27"/>)";
  texte.replace(texte.find(classe), classe.size(),
                R"(<Classe id="2" nom="6B" effectif="27"><Voeu jour="0..1" places="2..5"/></Classe>)");
  TDocumentEcoleEssai document(texte, true);
  TBaseEcoleXMLEssai cible;
  ASSERT_TRUE(document.Info->CreerBase(&cible.Acces, u"ecole"));
  document.Correspondance->EcrireBase(&cible.Acces, u"");
  ASSERT_FALSE(document.Correspondance->HasException()) << ChaineVersUtf8(document.Correspondance->MessageException());

  // In the base: runs of week places (8 places a day).
  TBaseXiFen& b = *cible.Base;
  ASSERT_EQ(b.Disponibilite->NbArticles(), 4);
  TypeDomaine automne;
  automne.AjouterIntervalle(1, 13);
  const Cardinal durand = b.Professeur->GetNumerosArticles().back();
  const TCardinalDynArray indispos = b.Disponibilite->DisponibilitesDeLArticleDuGenre(durand, GA_Professeur,
                                                                                      GD_IndisponibiliteDure, automne);
  // The whole Friday covers the autumn too.
  ASSERT_EQ(indispos.size(), 2u);
  TypeDisponibilite indispo;
  b.Disponibilite->LireArticle(indispos[0], indispo);
  EXPECT_EQ(indispo.PlaceDebut, 16u);
  EXPECT_EQ(indispo.PlaceFin, 19u);
  EXPECT_EQ(indispo.DomaineDisponibilite, automne);
  b.Disponibilite->LireArticle(indispos[1], indispo);
  EXPECT_EQ(indispo.PlaceDebut, 32u);
  EXPECT_EQ(indispo.PlaceFin, 39u);
  TypeDomaine annee;
  annee.AjouterIntervalle(1, 52);
  const TCardinalDynArray voeux = b.Disponibilite->DisponibilitesDeLArticleDuGenre(b.Classe->ClasseDeNom(u"6B"),
                                                                                   GA_Classe, GD_Voeu, annee);
  ASSERT_EQ(voeux.size(), 2u);
  EXPECT_EQ(b.Disponibilite->ValeurChamp(voeux[1], &TypeDisponibilite::PlaceDebut), 10u);
  EXPECT_EQ(b.Disponibilite->ValeurChamp(voeux[1], &TypeDisponibilite::PlaceFin), 13u);

  Possede<TCorrespondanceBaseXML> relue = CreerCorrespondanceEcoleEssai(document.Info.get(), true);
  const TDynErreurAbs differences = relue->ComparerCorrespondance(document.Correspondance.get(), &cible.Acces);
  EXPECT_TRUE(differences.empty()) << ChaineVersUtf8(DifferencesEcoleEssai(differences));
  TInfoBaseXMLORVO infoRelue;
  infoRelue.LireBase(&cible.Acces);
  EXPECT_EQ(XMLEcoleEssai(*relue, infoRelue), XMLEcoleEssai(*document.Correspondance, *document.Info));
}

TEST(ConteneursEcole, AvailabilityTheBaseRefusesRefusesTheWholeDocument)
{
  TDocumentEcoleEssai document(cEcoleEssaiXML);
  TBaseEcoleXMLEssai cible;
  ASSERT_TRUE(document.Info->CreerBase(&cible.Acces, u"ecole"));
  // An unavailability of a teacher the base does not hold.
  TConteneurDispoORVO dispo(2, document.Correspondance.get());
  dispo.SetGenre(u"Professeur");
  TypeRessourceDispo indispo;
  indispo.Jour.Add(1);
  indispo.JourEntier = true;
  indispo.GenreDisponibilite = u"Indispo";
  indispo.DomaineDisponibilite.AjouterIntervalle(1, 52);
  dispo.FDispo[2].push_back(indispo);
  try
  {
    dispo.EcritureBase(&cible.Acces, 99, u"");
    ADD_FAILURE() << "accepté";
  }
  catch (const EConteneurBase& e)
  {
    EXPECT_EQ(e.FType, u"Professeur");
    EXPECT_EQ(e.FNum, 2u);
  }
  EXPECT_EQ(cible.Base->Disponibilite->NbArticles(), 0);
}

TEST(ConteneursEcole, ContainerDefaultsAndOptionalChildren)
{
  // Limits of 8 half-days and no half-board days write no child and no
  // attribute; an element without them reads them back as defaults.
  TDocumentEcoleEssai document(cEcoleEssaiXML);
  auto* classe6B = dynamic_cast<TConteneurClasseORVO*>(document.Correspondance->GetConteneur(u"Classe", 2));
  ASSERT_NE(classe6B, nullptr);
  EXPECT_EQ(classe6B->FMaxMatinsTravailles, 8u);
  EXPECT_EQ(classe6B->FMaxApresMidisTravailles, 8u);
  EXPECT_FALSE(classe6B->FSetDemiPension);
  EXPECT_TRUE(classe6B->FPoids.empty());
  auto* classe6A = dynamic_cast<TConteneurClasseORVO*>(document.Correspondance->GetConteneur(u"Classe", 1));
  EXPECT_EQ(classe6A->FMaxMatinsTravailles, 5u);
  EXPECT_TRUE(classe6A->FSetDemiPension);
  auto* salle = dynamic_cast<TConteneurSalleORVO*>(document.Correspondance->GetConteneur(u"Salle", 1));
  EXPECT_EQ(salle->FSite, -1);
  const std::string texte = XMLEcoleEssai(*document.Correspondance, *document.Info);
  EXPECT_EQ(texte.find(R"(<Classe id="2" nom="6B" effectif="27"/>)") != std::string::npos, true) << texte;
}

TEST(ConteneursEcole, AnonymisedTeachersAreWrittenInRot13)
{
  TDocumentEcoleEssai document(cEcoleEssaiXML);
  auto* prof = dynamic_cast<TConteneurProf*>(document.Correspondance->GetConteneur(u"Professeur", 1));
  ASSERT_NE(prof, nullptr);
  prof->SetParametre(u"ROT13", u"");
  TDocumentXML sortie;
  TNoeudXML e = sortie.CreerRacine(u"Professeur");
  prof->LectureEcritureXML(true, e);
  EXPECT_EQ(e.Attribut(u"nom"), u"Znegva");
  EXPECT_EQ(e.Attribut(u"prenom"), u"Naar");
  // Written twice, twice turned: back to the names.
  TNoeudXML f = sortie.Racine().AjouterEnfant(u"Professeur");
  prof->LectureEcritureXML(true, f);
  EXPECT_EQ(f.Attribut(u"nom"), u"Martin");
}

namespace {

// Availabilities kept in memory, as a base would hold them.
class TConteneurDispoEssai : public TConteneurDispo
{
  XI_DECLARER_CLASSE(TConteneurDispoEssai, TConteneurDispo)

public:
  TConteneurDispoEssai() : TConteneurDispo(1, nullptr)
  {
    FPlacesJour = 8;
    FJourSemaine = 5;
  }

  TypeDispoLue LireDispoBase(Cardinal ANumero) override { return FBase.at(ANumero - 1); }
  Cardinal CreerDispoBase(TAccesBaseCorrespondance*, Cardinal, Cardinal AGenre, Cardinal APlaceDebut,
                          Cardinal APlaceFin, const TypeDomaine& ADomaine) override
  {
    FBase.push_back({AGenre, APlaceDebut, APlaceFin, ADomaine});
    return static_cast<Cardinal>(FBase.size());
  }

  std::vector<TypeDispoLue> FBase;
};

TypeEnsembleCardinal EnsembleDispoEssai(std::initializer_list<Cardinal> AValeurs)
{
  TypeEnsembleCardinal e;
  for (Cardinal v : AValeurs)
    e.Add(v);
  return e;
}

TypeDomaine SemainesDispoEssai(Cardinal APremiere, Cardinal ADerniere)
{
  TypeDomaine d;
  d.AjouterIntervalle(APremiere, ADerniere);
  return d;
}

} // namespace

TEST(ConteneursEcole, AvailabilitiesGatherByDayAndSpreadAsRuns)
{
  // Monday and Tuesday whole, in the same weeks: one record of two days,
  // written back as one run across both days.
  TConteneurDispoEssai lu;
  lu.FBase = {{1, 0, 15, SemainesDispoEssai(1, 52)}};
  lu.AjouterDisposBase(nullptr, {1});
  ASSERT_EQ(lu.FDispo[1].size(), 1u);
  const TypeRessourceDispo& jours = lu.FDispo[1][0];
  EXPECT_EQ(jours.Jour, EnsembleDispoEssai({0, 1}));
  EXPECT_TRUE(jours.JourEntier);
  EXPECT_EQ(jours.GenreDisponibilite, u"IndispoSouple");
  TConteneurDispoEssai ecrit;
  ecrit.FDispo = lu.FDispo;
  ecrit.EcrireDisposBase(nullptr, 1, 4);
  ASSERT_EQ(ecrit.FBase.size(), 1u);
  EXPECT_EQ(ecrit.FBase[0].PlaceDebut, 0u);
  EXPECT_EQ(ecrit.FBase[0].PlaceFin, 15u);
  EXPECT_EQ(ecrit.FRscCree.Count(), 1);

  // Wishes on the same places of one day in different weeks stay apart.
  TConteneurDispoEssai voeux;
  voeux.FBase = {{0, 10, 11, SemainesDispoEssai(1, 26)}, {0, 10, 11, SemainesDispoEssai(27, 52)}};
  voeux.AjouterDisposBase(nullptr, {1, 2});
  ASSERT_EQ(voeux.FDispo[0].size(), 2u);
  EXPECT_EQ(voeux.FDispo[0][0].Places, EnsembleDispoEssai({2, 3}));
  EXPECT_FALSE(voeux.FDispo[0][0].JourEntier);
  TConteneurDispoEssai reecrit;
  reecrit.FDispo = voeux.FDispo;
  reecrit.EcrireDisposBase(nullptr, 0, 4);
  ASSERT_EQ(reecrit.FBase.size(), 2u);
  EXPECT_EQ(reecrit.FBase[1].Domaine, SemainesDispoEssai(27, 52));
}
