#include "datamodel/stored/tables/NetTableFen_Professeur.h"

#include "datamodel/stored/tables/BaseProfesseursStockes_test.h"
#include "datamodel/stored/tables/NetTableFen_AutorisationProfesseur.h"
#include "datamodel/stored/tables/NetTableFen_Personnel.h"
#include "invocation/basefile/DictionnaireConvertisseurs.h"

#include <set>

namespace {
// One older timetabling teacher as its base stored it.
struct TypeProfORVO
{
  Cardinal Ident = 0;
  String Nom;
  String Prenom;
  String EMail;
  Boolean AccepteSMS = false;
  Cardinal Civilite = 0;
  Cardinal Discipline = 0;
  Cardinal Statut = 0;
  Cardinal Matiere = 0;
  String Lieu;
  String Inspecteur;
  // MaxHeuresParJour; the other constraints follow from it.
  Cardinal MaxHeures = 0;
};

// The record of the timetabling product before 16, field by field, without
// the article markers those bases lack.
void ImageProfORVO(TImageSectionStockee& AImage, const TypeProfORVO& AProf)
{
  const Cardinal h = AProf.MaxHeures;
  AImage.Entier(AProf.Ident)
    .ChaineCourte(AProf.Nom, 30)
    .ChaineCourte(AProf.Prenom, 16)
    .ChaineCourte(u"AB", 5)
    .ChaineCourte(u"infos", 40)
    .ChaineCourte(AProf.EMail, 60)
    .Entier(2)
    .Entier(AProf.Civilite)
    .Entier(AProf.Discipline)
    .ChaineCourte(u"IND", 10)
    .Octet(1)   // TravailEnDemiJournee
    .Reel(1.5)  // QuotiteAnnuelle
    .Reel(0.75) // QuotiteService
    .Reel(0.5)  // QuotiteServiceRendu
    .Entier(h)
    .Entier(h + 1)
    .Entier(h + 2) // MaxHeuresParJour, matin, après-midi
    .Reel(0.25)    // MaxHeuresServices
    .Entier(h + 3)
    .Entier(h + 4)
    .Entier(h + 5)
    .Entier(h + 6)
    .Entier(AProf.Statut)
    .Octet(1)    // RemplacantPotentiel
    .Entier(3)   // NombreHeuresP1
    .Reel(20000) // DateNaissance
    .ChaineCourte(AProf.Lieu, 30)
    .ChaineCourte(u"Agrégation", 60)
    .Entier(12)  // IdentEtablissementVS
    .Reel(0.125) // DureeComplementaireService
    .ChaineCourte(u"Commentaire", 255)
    .ChaineCourte(u"1234", 13)
    .Reel(30000) // DateEntreeEchelon
    .Reel(14.5)  // NoteInspection
    .ChaineCourte(AProf.Inspecteur, 60)
    .Entier(AProf.Matiere)
    .Octet(AProf.AccepteSMS ? 1 : 0)
    .Entier(h + 7)
    .Entier(h + 8)
    .Entier(h + 9)
    .Entier(h + 10)
    .Octet(0x05); // JoursConcernesDemiPension
}

class NetTableFenProfesseurORVOAvant1600 : public TProfesseursStockesEssai
{
protected:
  void TearDown() override { Crees.clear(); }

  // The reader a timetabling base of that version gets, with the base's
  // converters.
  TNetXi* InstancierORVO(const TypeVersion& AVersion)
  {
    TypeContexteInstanciation contexte = ContexteInstanciationEssai(*Cible, cProduitORVO, AVersion, Crees);
    contexte.Convertisseurs = &Convertisseurs;
    TNetXi* netXi = ::Instancier(InstanciateurProfesseur(), contexte);
    if (netXi)
      netXi->SetConvertisseurs(&Convertisseurs);
    return netXi;
  }

  template <class T, class X>
  Cardinal AjouterIdent(X* ATable, T AContenu, Cardinal AIdent)
  {
    return AjouterProfStockeIdent(ATable, AContenu, AIdent);
  }

  const TypeProfesseur* Professeur(Cardinal AIdent)
  {
    return Cible->Professeurs->Contenu(Cible->Professeurs->NumeroDepuisIdent(AIdent));
  }

  String Login(Cardinal ANumero)
  {
    const TypeAuthentifiant* a = Cible->Authentifiants->Contenu(ANumero);
    return a && !a->Login.ValeurChiffree().empty() ? a->Login.GetValeurEnClair() : String();
  }

  TDictionnaireConvertisseurs Convertisseurs;
};

TEST_F(NetTableFenProfesseurORVOAvant1600, TheReaderIsChosenByVersionAndRegistersTheInspectorConverterOnce)
{
  TNetXi* avant16 = InstancierORVO(TypeVersion{15, 9});
  ASSERT_NE(avant16, nullptr);
  EXPECT_EQ(avant16->ClassName(), u"TNetProfesseurORVOAvant1600");
  TNetXi* a16 = InstancierORVO(TypeVersion{16});
  ASSERT_NE(a16, nullptr);
  EXPECT_EQ(a16->ClassName(), u"TNetProfesseurFENAvant20_0_0");
  auto* inspecteurs = Convertisseurs.Get(cNomConvertisseurInspecteurORVOAvantFenmor);
  EXPECT_NE(dynamic_cast<TConvertisseurInspecteurPedagogique*>(inspecteurs), nullptr);
  // A later section of the same base keeps the first converter.
  ASSERT_NE(InstancierORVO(TypeVersion{22}), nullptr);
  EXPECT_EQ(Convertisseurs.Get(cNomConvertisseurInspecteurORVOAvantFenmor), inspecteurs);
}

TEST_F(NetTableFenProfesseurORVOAvant1600, AnOlderTeacherIsReadWithTheRowsThatLaterLeftItsRecord)
{
  // The profiles' manager only: the reader makes the first profile itself.
  Instancier(InstanciateurAutorisationProfesseur(), *Cible, cProduitFenmor, TypeVersion{22, 1});
  TypeCivilite civilite{};
  civilite.Libelle = u"M.";
  const Cardinal monsieur = AjouterIdent(Cible->Civilites, civilite, 1);
  civilite.Libelle = u"  ";
  AjouterIdent(Cible->Civilites, civilite, 2);
  TypeDiscipline discipline{};
  discipline.Nom = u"MATH";
  const Cardinal maths = AjouterIdent(Cible->Disciplines, discipline, 3);
  Cardinal identSansNom = 4;
  if (const Cardinal sansNom = Cible->Disciplines->DisciplineSansNom())
    identSansNom = Cible->Disciplines->IdentDepuisNumero(sansNom);
  else
  {
    discipline.Nom.clear();
    AjouterIdent(Cible->Disciplines, discipline, identSansNom);
  }
  TypeStatut statut = Cible->Statuts->ContenuParDefaut();
  statut.Libelle = u"Titulaire";
  const Cardinal titulaire = AjouterIdent(Cible->Statuts, statut, 5);
  TypeMatiere matiere = Cible->Matieres->ContenuParDefaut();
  matiere.Libelle = u"Maths";
  const Cardinal numeroMatiere = AjouterIdent(Cible->Matieres, matiere, 6);
  TypeVille lyon{};
  lyon.Nom = u"Lyon";
  const Cardinal numeroLyon = Cible->Villes->Creer(lyon);

  const TypeProfORVO profs[] = {
    {1, u"Durand", u"Marc", u"marc@ecole.fr", false, 1, 3, 5, 6, u"LYON", u"MARTIN Paul", 6},
    {2, u"Durand", u"Marcel", u"", true, 2, identSansNom, 5, 6, u"", u"Martin Paul", 1},
    // An unknown status: said, and the rest still read.
    {3, u"Li", u"Anne", u"", false, 0, 3, 777, 0, u"Brest", u"", 2}};
  TImageSectionStockee image;
  image.Entete(3, 3);
  for (const TypeProfORVO& p : profs)
    ImageProfORVO(image, p);
  TNetXi* lecture = InstancierORVO(TypeVersion{15, 5});
  ASSERT_NE(lecture, nullptr);
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  EXPECT_NE(erreurs.find(u"Article inexistant"), String::npos) << ChaineVersUtf8(erreurs);
  EXPECT_NE(erreurs.find(u"777"), String::npos) << ChaineVersUtf8(erreurs);
  EXPECT_EQ(erreurs.find(u"Durand"), String::npos) << ChaineVersUtf8(erreurs);

  const TypeProfesseur* a = Professeur(1);
  const TypeProfesseur* b = Professeur(2);
  const TypeProfesseur* c = Professeur(3);
  ASSERT_TRUE(a && b && c);
  // Copied.
  EXPECT_EQ(a->Nom, u"Durand");
  EXPECT_EQ(a->Prenom, u"Marc");
  EXPECT_EQ(a->AbreviationNom, u"AB");
  EXPECT_EQ(a->Infos, u"infos");
  EXPECT_EQ(a->NombreDOccurences, 2);
  EXPECT_EQ(a->NumeroIndividu, u"IND");
  EXPECT_EQ(a->QuotiteAnnuelle.FValeur, 1.5);
  EXPECT_EQ(a->QuotiteService.FValeur, 0.75);
  EXPECT_EQ(a->QuotiteServiceRendu.FValeur, 0.5);
  EXPECT_EQ(a->MaxHeuresServices.FValeur, 0.25);
  EXPECT_TRUE(a->RemplacantPotentiel);
  EXPECT_EQ(a->NombreHeuresP1, 3u);
  EXPECT_EQ(a->DateNaissance, 20000);
  EXPECT_EQ(a->Diplome, u"Agrégation");
  EXPECT_EQ(a->Commentaire, u"Commentaire");
  EXPECT_EQ(a->NumeroInsee, u"1234");
  EXPECT_EQ(a->DateEntreeEchelon, 30000);
  EXPECT_EQ(a->NoteInspection, 14.5);
  EXPECT_EQ(a->NumeroStatut, titulaire);
  EXPECT_EQ(a->NumeroMatierePref, numeroMatiere);
  // The town by name, found or made; none for an empty name.
  EXPECT_EQ(a->NumeroVilleNaissance, numeroLyon);
  EXPECT_EQ(b->NumeroVilleNaissance, 0u);
  ASSERT_NE(c->NumeroVilleNaissance, 0u);
  EXPECT_EQ(Cible->Villes->Contenu(c->NumeroVilleNaissance)->Nom, u"Brest");
  // A civility and a discipline only when named.
  EXPECT_EQ(a->NumeroCivilite, monsieur);
  EXPECT_EQ(b->NumeroCivilite, 0u);
  EXPECT_EQ(c->NumeroCivilite, 0u);
  EXPECT_EQ(a->NumeroDiscipline, maths);
  EXPECT_EQ(b->NumeroDiscipline, 0u);
  // The unknown status is 0, the missing subject the empty one.
  EXPECT_EQ(c->NumeroStatut, 0u);
  EXPECT_EQ(c->NumeroMatierePref, Cible->Matieres->MatiereVide());

  const Cardinal profil1 = Cible->Autorisations->ProfilPredefini1();
  ASSERT_NE(profil1, 0u);
  for (const TypeProfesseur* p : {a, b, c})
    EXPECT_EQ(p->NumeroAutorisation, profil1);

  // Constraints of its own from the older fields.
  std::set<Cardinal> contraintes;
  for (const TypeProfesseur* p : {a, b, c})
    contraintes.insert(p->NumeroContraintes);
  EXPECT_EQ(contraintes.size(), 3u);
  const TypeContraintesProfesseur* k = Cible->Contraintes->Contenu(a->NumeroContraintes);
  ASSERT_NE(k, nullptr);
  EXPECT_TRUE(k->TravailEnDemiJournee);
  EXPECT_EQ(k->MaxHeuresParJour, 6u);
  EXPECT_EQ(k->MaxHeuresApresMidi, 8u);
  EXPECT_EQ(k->DemiJoursLibresGarantis, 12u);
  EXPECT_EQ(k->NombreHeuresEcourteesAuPlusTard, 16u);
  EXPECT_EQ(k->JoursConcernesDemiPension, TMethodesJoursSemaine::CardinalEnEnsemble(0x05));

  // Contact details only with an e-mail or SMS.
  const TypeCoordonnees* ca = Cible->Coordonnees->Contenu(a->NumeroCoordonnees);
  ASSERT_NE(ca, nullptr);
  EXPECT_EQ(ca->Email, u"marc@ecole.fr");
  EXPECT_TRUE(ca->EmailAutorise);
  EXPECT_FALSE(ca->SMSAutorise);
  const TypeCoordonnees* cb = Cible->Coordonnees->Contenu(b->NumeroCoordonnees);
  ASSERT_NE(cb, nullptr);
  EXPECT_EQ(cb->Email, u"");
  EXPECT_FALSE(cb->EmailAutorise);
  EXPECT_TRUE(cb->SMSAutorise);
  EXPECT_EQ(c->NumeroCoordonnees, 0u);

  // Three logins each, unique within their kind; only the own one has a
  // password.
  EXPECT_EQ(Login(a->NumeroAuthentifiant), u"DURAND");
  EXPECT_EQ(Login(b->NumeroAuthentifiant), u"DURAND1");
  EXPECT_EQ(Login(a->NumeroAuthentifiantQuorvel), u"DURAND");
  EXPECT_EQ(Login(b->NumeroAuthentifiantQuorvel), u"DURAND1");
  EXPECT_EQ(Login(c->NumeroAuthentifiant), u"LIANN");
  const String quorvelC = Login(c->NumeroAuthentifiantQuorvel);
  EXPECT_EQ(quorvelC.size(), 5u);
  EXPECT_EQ(quorvelC.substr(0, 2), u"LI");
  std::set<String> ent;
  for (const TypeProfesseur* p : {a, b, c})
  {
    const String e = Login(p->NumeroAuthentifiantENT);
    EXPECT_EQ(e.size(), 16u);
    EXPECT_EQ(e.find_first_not_of(u"ABCDEFHJKMNPQRSTUVWXYZ2345789"), String::npos) << ChaineVersUtf8(e);
    ent.insert(e);
    const std::pair<Cardinal, TypeGenreAuthentifiant> genres[] = {{p->NumeroAuthentifiant, GAut_Fenmor},
                                                                  {p->NumeroAuthentifiantENT, GAut_ENT},
                                                                  {p->NumeroAuthentifiantQuorvel, GAut_Quorvel}};
    for (const auto& [numero, genre] : genres)
    {
      const TypeAuthentifiant* login = Cible->Authentifiants->Contenu(numero);
      ASSERT_NE(login, nullptr);
      EXPECT_EQ(login->GenreAuthentifiant, genre);
      EXPECT_EQ(login->GenreConnexion, GConnex_PersonnelProfs);
      if (genre == GAut_Fenmor)
        EXPECT_EQ(login->MotDePasse.GetValeurEnClair().size(), 12u);
      else
        EXPECT_TRUE(login->MotDePasse.ValeurChiffree().empty());
    }
    EXPECT_EQ(p->NumeroAuthentifiantCAS, 0u);
  }
  EXPECT_EQ(ent.size(), 3u);

  // The inspector by name, made once and found again.
  ASSERT_NE(a->NumeroInspecteur, 0u);
  EXPECT_EQ(b->NumeroInspecteur, a->NumeroInspecteur);
  EXPECT_EQ(Cible->Inspecteurs->Contenu(a->NumeroInspecteur)->Nom, u"MARTIN");
  EXPECT_EQ(c->NumeroInspecteur, 0u);
}
} // namespace

namespace {
TEST_F(NetTableFenProfesseurORVOAvant1600, ATeacherWhoseLoginsCannotBeMadeIsReadAndTheFailureSaid)
{
  Instancier(InstanciateurAutorisationProfesseur(), *Cible, cProduitFenmor, TypeVersion{22, 1});
  TypeStatut statut = Cible->Statuts->ContenuParDefaut();
  statut.Libelle = u"Titulaire";
  AjouterIdent(Cible->Statuts, statut, 5);
  TypeDiscipline discipline{};
  discipline.Nom = u"MATH";
  AjouterIdent(Cible->Disciplines, discipline, 3);
  // Every candidate of the own login taken.
  for (Integer i = 0; i < 1000; ++i)
  {
    TypeAuthentifiant a = Cible->Authentifiants->ContenuParDefaut();
    a.Login.SetValeurEnClair(i == 0 ? String(u"LEFEBVRE") : u"LEFEBVRE" + IntToStr(i));
    Cible->Authentifiants->Creer(a);
  }
  // The logins that carry a value (the reserved teachers' own are empty).
  auto loginsRemplis = [this] {
    Integer n = 0;
    for (Cardinal a : Cible->Authentifiants->Numeros())
      n += Cible->Authentifiants->Contenu(a)->Login.ValeurChiffree().empty() ? 0 : 1;
    return n;
  };

  TImageSectionStockee image;
  image.Entete(1, 1);
  ImageProfORVO(image, {1, u"Lefebvre", u"Jean", u"j@ecole.fr", false, 0, 3, 5, 0, u"", u"MARTIN Paul", 4});
  TNetXi* lecture = InstancierORVO(TypeVersion{15});
  ASSERT_NE(lecture, nullptr);
  const String erreurs = LireSectionStockee(*lecture, image.Octets());
  EXPECT_NE(erreurs.find(u"Impossible de générer un identifiant unique."), String::npos) << ChaineVersUtf8(erreurs);

  const TypeProfesseur* p = Professeur(1);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Nom, u"Lefebvre");
  // What came before the failure is kept, nothing after it is made.
  EXPECT_NE(p->NumeroContraintes, 0u);
  EXPECT_NE(p->NumeroCoordonnees, 0u);
  EXPECT_EQ(p->NumeroAuthentifiant, 0u);
  EXPECT_EQ(p->NumeroAuthentifiantENT, 0u);
  EXPECT_EQ(p->NumeroAuthentifiantQuorvel, 0u);
  EXPECT_EQ(p->NumeroInspecteur, 0u);
  EXPECT_EQ(loginsRemplis(), 1000);
}
} // namespace
