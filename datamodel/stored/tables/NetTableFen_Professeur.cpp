#include "datamodel/stored/tables/NetTableFen_Professeur.h"

#include "datamodel/stored/layouts/ArticlesInitiauxStockes.h"
#include "datamodel/stored/tables/ConvertisseurMatierePasEncoreLueDlmAvant12.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"

namespace {
using enum TypeGenreStocke;

enum class TypeFormeProfesseur
{
  Courante,
  Avant22,
  Avant21,
  FenAvant20
};

Cardinal MatiereVideStockee(TXiClientServeur_* ATable)
{
  auto* matieres = dynamic_cast<TXiMatiere*>(ATable);
  return matieres ? matieres->MatiereVide() : 0;
}

std::vector<TypeChampStocke> ChampsProfesseur(TypeFormeProfesseur AForme)
{
  using enum TypeFormeProfesseur;
  using enum TypeZeroReference;
  const Boolean courtes = AForme == FenAvant20;
  // A text: a string, or before 20 a short string of that capacity.
  auto texte = [courtes](StringView ANom, Integer ACapacite) {
    return courtes ? ChampChaineCourte(ANom, ACapacite) : ChampCopie(ANom, gsString);
  };
  auto reference = [](StringView ANom, StringView AChamp, TClass ACible, TypeZeroReference AZero = zrAccepte) {
    return ChampReference(ANom, AChamp, ACible, AZero);
  };
  const TClass authentifiants = &TXiAuthentifiant::InfoClasse;
  std::vector<TypeChampStocke> c{ChampCopie(u"Ident", gsCardinal),
                                 texte(u"Nom", 30),
                                 texte(u"Prenom", 16),
                                 texte(u"AbreviationNom", 5),
                                 texte(u"Infos", 40),
                                 ChampCopie(u"NombreDOccurences", gsCardinal),
                                 reference(u"IdentCivilite", u"NumeroCivilite", &TXiCivilite::InfoClasse),
                                 reference(u"IdentDiscipline", u"NumeroDiscipline", &TXiDiscipline::InfoClasse),
                                 texte(u"NumeroIndividu", 10),
                                 ChampCopie(u"QuotiteAnnuelle", gsDouble),
                                 ChampCopie(u"QuotiteService", gsDouble),
                                 ChampCopie(u"QuotiteServiceRendu", gsDouble),
                                 ChampCopie(u"MaxHeuresServices", gsDouble),
                                 reference(u"IdentStatut", u"NumeroStatut", &TXiStatut::InfoClasse, zrRequis)};
  if (AForme == Courante)
    c.push_back(reference(u"IdentSallePreferentielle", u"NumeroSallePreferentielle", &TXiSalle::InfoClasse));
  c.push_back(ChampCopie(u"RemplacantPotentiel", gsBoolean));
  c.push_back(ChampCopie(u"NombreHeuresP1", gsCardinal));
  c.push_back(ChampCopie(u"DateNaissance", gsDateTime));
  if (AForme == Courante || AForme == Avant22)
    c.push_back(reference(u"IdentVilleNaissance", u"NumeroVilleNaissance", &TXiVille::InfoClasse));
  else
    // The town by name: the hook finds or makes it.
    c.push_back(courtes ? ChampAbandonne(u"LieuNaissance", gsChaineCourte, 30)
                        : ChampAbandonne(u"LieuNaissance", gsString));
  c.push_back(texte(u"Diplome", 60));
  if (AForme != Courante)
    // The school-life establishment: its relation to the teachers is not
    // kept by this program yet.
    c.push_back(ChampAbandonne(u"IdentEtablissementVS", gsCardinal));
  c.push_back(texte(u"Commentaire", 255));
  c.push_back(texte(u"NumeroInsee", 13));
  c.push_back(ChampCopie(u"DateEntreeEchelon", gsDateTime));
  c.push_back(ChampCopie(u"NoteInspection", gsDouble));
  c.push_back(reference(u"IdentInspecteur", u"NumeroInspecteur", &TXiInspecteurPedagogique::InfoClasse));
  c.push_back(ChampReference(u"IdentMatierePref", u"NumeroMatierePref", &TXiMatiere::InfoClasse, zrReserveSiInconnu,
                             &MatiereVideStockee));
  c.push_back(reference(u"IdentAutorisation", u"NumeroAutorisation", &TXiAutorisationProfesseur::InfoClasse, zrRequis));
  c.push_back(reference(u"IdentContraintes", u"NumeroContraintes", &TXiContraintesProfesseur::InfoClasse, zrRequis));
  c.push_back(reference(u"IdentCoordonnees", u"NumeroCoordonnees", &TXiCoordonnees::InfoClasse));
  if (AForme == Courante || AForme == Avant22)
    c.push_back(reference(u"IdentNubrel", u"NumeroNubrel", &TXiNubrel::InfoClasse));
  c.push_back(reference(u"IdentAuthentifiant", u"NumeroAuthentifiant", authentifiants, zrRequis));
  c.push_back(reference(u"IdentAuthentifiantENT", u"NumeroAuthentifiantENT", authentifiants, zrRequis));
  c.push_back(reference(u"IdentAuthentifiantQuorvel", u"NumeroAuthentifiantQuorvel", authentifiants, zrRequis));
  c.push_back(reference(u"IdentAuthentifiantCAS", u"NumeroAuthentifiantCAS", authentifiants));
  c.push_back(texte(u"NomJeuneFille", 30));
  c.push_back(reference(u"IdentGrade", u"NumeroGrade", &TXiGrade::InfoClasse));
  c.push_back(ChampCopie(u"EchelonGrade", gsCardinal));
  c.push_back(
    reference(u"IdentModaliteAffectation", u"NumeroModaliteAffectation", &TXiModaliteAffectation::InfoClasse));
  c.push_back(reference(u"IdentModaliteService", u"NumeroModaliteService", &TXiModaliteService::InfoClasse));
  c.push_back(reference(u"IdentFonctionProf", u"NumeroFonctionProf", &TXiFonctionProf::InfoClasse));
  c.push_back(reference(u"IdentNatureSupport", u"NumeroNatureSupport", &TXiNatureSupport::InfoClasse));
  c.push_back(reference(u"IdentDisciplineRecrut", u"NumeroDisciplineRecrut", &TXiDiscipline::InfoClasse));
  c.push_back(ChampCopie(u"Support", gsEnumeration));
  c.push_back(ChampCopie(u"DateGrade", gsDateTime));
  c.push_back(ChampCopie(u"DateAffectation", gsDateTime));
  c.push_back(ChampCopie(u"DateInspection", gsDateTime));
  c.push_back(ChampCopie(u"NumeroGeneration", gsCardinal));
  c.push_back(texte(u"NUMEN", 16));
  c.push_back(texte(u"ParametresInternet", 255));
  c.push_back(ChampCopie(u"ConsultationCDTAutorisee", gsBoolean));
  c.push_back(texte(u"CodeProfesseur", 30));
  c.push_back(ChampCopie(u"DateDerniereTentativeAuthentification", gsDateTime));
  c.push_back(ChampOctets(u"TentativeConnexionCompteAvecEchec", 2 * cNombreTentativesConnexionCompte));
  c.push_back(ChampCopie(u"DestinataireInfosGenerales", gsBoolean));
  c.push_back(ChampCopie(u"DestinataireInfosParent", gsBoolean));
  if (AForme == Courante)
    c.push_back(reference(u"IdentFichierExternePhoto", u"NumeroFichierExternePhoto", &TXiFichierExterne::InfoClasse));
  return c;
}

// Before 21 the town of birth was a name.
void ApresLectureProfesseurAvant21(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& p = *static_cast<TypeProfesseur*>(ARecord);
  String lieu;
  if (!ANetTable.TexteStocke(u"LieuNaissance", lieu) || !ANetTable.BaseXi())
    return;
  auto* villes = dynamic_cast<TXiVille*>(ANetTable.BaseXi()->TableDeClasse(&TXiVille::InfoClasse));
  p.NumeroVilleNaissance = VilleDeNomStockee(villes, lieu);
}

const TDescriptionRecord* RecordProfesseurStocke()
{
  return &DecrireRecord(static_cast<const TypeProfesseur*>(nullptr));
}

// Grades-product bases before 12 hold the teachers before the subjects.
// No base object of this program bears the teachers' edition mark.
void EnregistrementsProfesseur(const TypeContexteInstanciation& AContexte, TNetTableStockee* ANetTable)
{
  if (AContexte.Produit != cProduitDalmire || !(AContexte.Version < TypeVersion{12}) || !ANetTable)
    return;
  AContexte.Convertisseurs->AjouterConvertisseur(
    String(cNomConvertisseurMatierePasEncoreLueDlmAvant12),
    Creer<TConvertisseurMatierePasEncoreLueDlmAvant12>(AContexte.BaseXi, false));
}
} // namespace

Cardinal VilleDeNomStockee(TXiVille* AVilles, const String& ANom)
{
  if (!AVilles || ANom.empty())
    return 0;
  for (Cardinal n : AVilles->Numeros())
    if (const TypeVille* v = AVilles->Contenu(n); v && ComparerChaines(v->Nom, ANom, ocIgnorerCasse) == 0)
      return n;
  try
  {
    TypeVille v = AVilles->ContenuParDefaut();
    v.Nom = ANom;
    return AVilles->Creer(v);
  }
  catch (const Exception&)
  {
    return 0;
  }
}

const TypeDispositionStockee& DispositionProfesseur()
{
  static const TypeDispositionStockee d{"TNetProfesseur",
                                        &TXiProfesseur::InfoClasse,
                                        RecordProfesseurStocke(),
                                        ChampsProfesseur(TypeFormeProfesseur::Courante),
                                        true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionProfesseurAvant22()
{
  static const TypeDispositionStockee d{"TNetProfesseurAvant22",
                                        &TXiProfesseur::InfoClasse,
                                        RecordProfesseurStocke(),
                                        ChampsProfesseur(TypeFormeProfesseur::Avant22),
                                        false,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionProfesseurAvant21()
{
  static const TypeDispositionStockee d{"TNetProfesseurAvant21",
                                        &TXiProfesseur::InfoClasse,
                                        RecordProfesseurStocke(),
                                        ChampsProfesseur(TypeFormeProfesseur::Avant21),
                                        false,
                                        &ApresLectureProfesseurAvant21};
  return d;
}

const TypeDispositionStockee& DispositionProfesseurFENAvant20_0_0()
{
  static const TypeDispositionStockee d{"TNetProfesseurFENAvant20_0_0",
                                        &TXiProfesseur::InfoClasse,
                                        RecordProfesseurStocke(),
                                        ChampsProfesseur(TypeFormeProfesseur::FenAvant20),
                                        false,
                                        &ApresLectureProfesseurAvant21};
  return d;
}

Cardinal TGestionnaireProfesseursReservesStockes::TrouverOuCreer(const String& ANom, Integer ANombreDOccurences,
                                                                 Boolean ARechercheSeule)
{
  if (const Cardinal numero = FTable->ProfesseurDeNomPrenom(ANom, u""))
    return numero;
  if (ARechercheSeule)
    return 0;
  const TypeTablesProfesseur& tables = FTable->Tables();
  try
  {
    TypeProfesseur p = FTable->ContenuParDefaut();
    p.Nom = ANom;
    p.Prenom.clear();
    p.NombreDOccurences = ANombreDOccurences;
    // Logins of its own, never set: nobody connects as a reserved teacher,
    // and no other user's password is copied to it.
    if (tables.Authentifiants)
    {
      auto nouvelAuthentifiant = [&tables](TypeGenreAuthentifiant AGenre) {
        TypeAuthentifiant a = tables.Authentifiants->ContenuParDefaut();
        a.GenreAuthentifiant = AGenre;
        return tables.Authentifiants->Creer(a);
      };
      p.NumeroAuthentifiant = nouvelAuthentifiant(GAut_Fenmor);
      p.NumeroAuthentifiantENT = nouvelAuthentifiant(GAut_ENT);
      p.NumeroAuthentifiantQuorvel = nouvelAuthentifiant(GAut_Quorvel);
    }
    if (tables.Contraintes)
    {
      TypeContraintesProfesseur c = tables.Contraintes->ContenuParDefaut();
      p.NumeroContraintes = tables.Contraintes->Creer(c);
    }
    return FTable->Creer(p);
  }
  catch (const Exception& e)
  {
    FErreurs.push_back(Format(RS_ArticleInitialNonCree_S_S_S, {ANom, FTable->ClassName(), e.Message()}));
    return 0;
  }
}

void TGestionnaireProfesseursReservesStockes::CreerArticlesSysteme(Boolean ARechercheSeule)
{
  FTable->NoterProfesseurVide(TrouverOuCreer(u"", 1, ARechercheSeule));
  if (FAvecNonDesigne)
    FTable->NoterProfesseurNonDesigne(TrouverOuCreer(RS_NomProfNonDesigne, 300, ARechercheSeule));
}

const TypeInstanciateurStocke& InstanciateurProfesseur()
{
  static const TypeInstanciateurStocke i{"TInstanciateurProfesseur",
                                         u"PROFESSEUR",
                                         &TXiProfesseur::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}},
                                         {{cProduitORVO, TypeVersion{16}, nullptr, "TNetProfesseurORVOAvant1600"},
                                          {cProduitDalmire, TypeVersion{12}, nullptr, "TNetProfesseurDlmAvant12_0_0"},
                                          {cProduitNonAssigne, TypeVersion{20}, &DispositionProfesseurFENAvant20_0_0()},
                                          {cProduitNonAssigne, TypeVersion{21}, &DispositionProfesseurAvant21()},
                                          {cProduitNonAssigne, TypeVersion{22}, &DispositionProfesseurAvant22()},
                                          {cProduitNonAssigne, TypeVersion(), &DispositionProfesseur()}},
                                         // This program is the timetabling product: its bases hold the teacher
                                         // not yet designated.
                                         [](TBaseXi*, TXiClientServeur_* ATable) {
                                           auto* professeurs = dynamic_cast<TXiProfesseur*>(ATable);
                                           if (!professeurs)
                                             throw EInvalidOperation(u"TXiProfesseur");
                                           return Intf<IGestionnaireArticlesInitiaux>(
                                             Creer<TGestionnaireProfesseursReservesStockes>(professeurs, true));
                                         },
                                         &EnregistrementsProfesseur};
  return i;
}
