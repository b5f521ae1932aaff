#include "datamodel/stored/tables/NetTableFen_Professeur.h"

#include "datamodel/parameters/ParametresConfiguration.h"
#include "datamodel/stored/layouts/ArticlesInitiauxStockes.h"
#include "datamodel/stored/tables/ContraintesStockeesAvant1600.h"
#include "datamodel/stored/tables/ConvertisseurMatierePasEncoreLueDlmAvant12.h"
#include "datamodel/stored/tables/NetTableFen_Personnel.h"
#include "datamodel/stored/tables/ParametresBaseStockes.h"
#include "datamodel/values/UtilitaireFormatage.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"
#include "queries/authentification/RequetesAuthentifiantProfesseur.h"

#include <algorithm>
#include <iterator>
#include <utility>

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
// No base object of this program bears the teachers' edition mark. Older
// timetabling teachers name their inspector: one converter per base finds
// or makes it.
void EnregistrementsProfesseur(const TypeContexteInstanciation& AContexte, TNetTableStockee* ANetTable)
{
  if (!ANetTable || !AContexte.Convertisseurs)
    return;
  if (AContexte.Produit == cProduitDalmire && AContexte.Version < TypeVersion{12})
    AContexte.Convertisseurs->AjouterConvertisseur(
      String(cNomConvertisseurMatierePasEncoreLueDlmAvant12),
      Creer<TConvertisseurMatierePasEncoreLueDlmAvant12>(AContexte.BaseXi, false));
  if (!AContexte.Convertisseurs->ContainsKey(cNomConvertisseurInspecteurORVOAvantFenmor))
    AContexte.Convertisseurs->AjouterConvertisseur(String(cNomConvertisseurInspecteurORVOAvantFenmor),
                                                   Creer<TConvertisseurInspecteurPedagogique>(AContexte.BaseXi));
}

std::vector<TypeChampStocke> ChampsProfesseurORVOAvant1600()
{
  using enum TypeZeroReference;
  // What moved out of the teacher (constraints, contact details, the
  // inspector by name) is dropped here and made by the hook.
  return {ChampCopie(u"Ident", gsCardinal), ChampChaineCourte(u"Nom", 30), ChampChaineCourte(u"Prenom", 16),
          ChampChaineCourte(u"AbreviationNom", 5), ChampChaineCourte(u"Infos", 40),
          ChampAbandonne(u"EMail", gsChaineCourte, 60), ChampCopie(u"NombreDOccurences", gsCardinal),
          ChampReference(u"IdentCivilite", u"NumeroCivilite", &TXiCivilite::InfoClasse),
          ChampReference(u"IdentDiscipline", u"NumeroDiscipline", &TXiDiscipline::InfoClasse, zrRequis),
          ChampChaineCourte(u"NumeroIndividu", 10), ChampAbandonne(u"TravailEnDemiJournee", gsBoolean),
          ChampCopie(u"QuotiteAnnuelle", gsDouble), ChampCopie(u"QuotiteService", gsDouble),
          ChampCopie(u"QuotiteServiceRendu", gsDouble), ChampAbandonne(u"MaxHeuresParJour", gsCardinal),
          ChampAbandonne(u"MaxHeuresMatin", gsCardinal), ChampAbandonne(u"MaxHeuresApresMidi", gsCardinal),
          ChampCopie(u"MaxHeuresServices", gsDouble), ChampAbandonne(u"MaxMatinsTravailles", gsCardinal),
          ChampAbandonne(u"MaxApresMidisTravailles", gsCardinal), ChampAbandonne(u"JoursLibresGarantis", gsCardinal),
          ChampAbandonne(u"DemiJoursLibresGarantis", gsCardinal),
          ChampReference(u"IdentStatut", u"NumeroStatut", &TXiStatut::InfoClasse, zrRequis),
          ChampCopie(u"RemplacantPotentiel", gsBoolean), ChampCopie(u"NombreHeuresP1", gsCardinal),
          ChampCopie(u"DateNaissance", gsDateTime), ChampAbandonne(u"LieuNaissance", gsChaineCourte, 30),
          ChampChaineCourte(u"Diplome", 60),
          // The school-life establishment: its relation to the teachers is
          // not kept by this program yet.
          ChampAbandonne(u"IdentEtablissementVS", gsCardinal), ChampAbandonne(u"DureeComplementaireService", gsDouble),
          ChampChaineCourte(u"Commentaire", 255), ChampChaineCourte(u"NumeroInsee", 13),
          ChampCopie(u"DateEntreeEchelon", gsDateTime), ChampCopie(u"NoteInspection", gsDouble),
          ChampAbandonne(u"NomInspecteur", gsChaineCourte, 60),
          ChampReference(u"IdentMatierePref", u"NumeroMatierePref", &TXiMatiere::InfoClasse, zrReserveSiInconnu,
                         &MatiereVideStockee),
          ChampAbandonne(u"AccepteSMS", gsBoolean), ChampAbandonne(u"JoursEcourtesAuPlusTotGarantis", gsCardinal),
          ChampAbandonne(u"NombreHeuresEcourteesAuPlusTot", gsCardinal),
          ChampAbandonne(u"JoursEcourtesAuPlusTardGarantis", gsCardinal),
          ChampAbandonne(u"NombreHeuresEcourteesAuPlusTard", gsCardinal),
          ChampAbandonne(u"JoursConcernesDemiPension", gsByte)};
}

template <class X>
X* TableProfesseurStockee(TNetTableStockee& ANetTable, X* ATable)
{
  if (ATable || !ANetTable.BaseXi())
    return ATable;
  return dynamic_cast<X*>(ANetTable.BaseXi()->TableDeClasse(&X::InfoClasse));
}

// The constraints the older teacher held, as a constraints row of its own.
Cardinal ContraintesProfesseurORVOAvant1600(TNetTableStockee& ANetTable, TXiContraintesProfesseur* AContraintes)
{
  if (!AContraintes)
    throw EInvalidOperation(u"TXiContraintesProfesseur");
  TypeContraintesProfesseur k = AContraintes->ContenuParDefaut();
  LireContraintesAvant1600(ANetTable, k);
  return AContraintes->Creer(k);
}

// The older teacher's own login, portal login and teachers' edition login:
// each proposed from the names, unique among its kind; only the own login
// has a password, never empty.
void AuthentifiantsProfesseurORVOAvant1600(TNetTableStockee& ANetTable, TypeProfesseur& AProfesseur,
                                           TXiProfesseur* AProfesseurs, TXiAuthentifiant* AAuthentifiants)
{
  if (!AAuthentifiants)
    throw EInvalidOperation(u"TXiAuthentifiant");
  TRequetesAuthentifiantProfesseur requetes(
    AProfesseurs, ParametresBaseDe<TParametresConfiguration>(ANetTable.BaseXi()), AAuthentifiants);
  const std::pair<TypeGenreAuthentifiant, Cardinal TypeProfesseur::*> logins[] = {
    {GAut_Fenmor, &TypeProfesseur::NumeroAuthentifiant},
    {GAut_ENT, &TypeProfesseur::NumeroAuthentifiantENT},
    {GAut_Quorvel, &TypeProfesseur::NumeroAuthentifiantQuorvel}};
  for (const auto& [genre, champ] : logins)
  {
    TypeAuthentifiant a = AAuthentifiants->ContenuParDefaut();
    a.GenreAuthentifiant = genre;
    a.GenreConnexion = GConnex_PersonnelProfs;
    requetes.LoginInitial(AProfesseur.Nom, AProfesseur.Prenom, a.Login, 0, genre);
    requetes.InitialiserMotDePasse(genre, a.MotDePasse);
    std::fill(std::begin(a.MD5MotDePasse), std::end(a.MD5MotDePasse), Byte(0));
    AProfesseur.*champ = AAuthentifiants->Creer(a);
  }
}

Cardinal InspecteurProfesseurORVOAvant1600(TNetTableStockee& ANetTable)
{
  String nom;
  if (!ANetTable.TexteStocke(u"NomInspecteur", nom))
    return 0;
  Cardinal numero = 0;
  const TDictionnaireConvertisseurs* convertisseurs = ANetTable.Convertisseurs();
  if (auto* convertisseur = convertisseurs ? dynamic_cast<TConvertisseurInspecteurPedagogique*>(
                                               convertisseurs->Get(cNomConvertisseurInspecteurORVOAvantFenmor))
                                           : nullptr)
    convertisseur->ConvertirDepuisNom(nom, numero);
  else
  {
    // Read without the base's dictionary: a converter of its own.
    Possede<TConvertisseurInspecteurPedagogique> local = CreerPossede<TConvertisseurInspecteurPedagogique>(
      ANetTable.BaseXi());
    local->ConvertirDepuisNom(nom, numero);
  }
  return numero;
}

// The timetabling product before 16: the town by name, a civility and a
// discipline only when named, the base's first profile, and the rows that
// later left the teacher's record (constraints, contact details, logins,
// the inspector by name).
void ApresLectureProfesseurORVOAvant1600(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>& AErreur,
                                         Integer AOperation)
{
  auto& p = *static_cast<TypeProfesseur*>(ARecord);
  ApresLectureProfesseurAvant21(ANetTable, ARecord, AErreur, AOperation);
  auto* professeurs = ANetTable.TableDe<TXiProfesseur>();
  const TypeTablesProfesseur tables = professeurs ? professeurs->Tables() : TypeTablesProfesseur{};

  if (p.NumeroCivilite != 0)
  {
    auto* civilites = TableProfesseurStockee(ANetTable, tables.Civilites);
    // A civility whose section comes later is not known yet: kept.
    const TypeCivilite* c = civilites ? civilites->Contenu(p.NumeroCivilite) : nullptr;
    if (c && Rogner(c->Libelle).empty())
      p.NumeroCivilite = 0;
  }
  if (p.NumeroDiscipline != 0)
  {
    auto* disciplines = TableProfesseurStockee(ANetTable, tables.Disciplines);
    const TypeDiscipline* d = disciplines ? disciplines->Contenu(p.NumeroDiscipline) : nullptr;
    if (d && d->Nom.empty())
      p.NumeroDiscipline = 0;
  }

  auto* autorisations = TableProfesseurStockee(ANetTable, tables.Autorisations);
  p.NumeroAutorisation = autorisations ? autorisations->ProfilPredefini1() : 0;
  if (p.NumeroAutorisation == 0)
    ANetTable.ErreurConversionLecture(AErreur, Format(RS_ArticleInexistantStocke_S, {u"TXiAutorisationProfesseur"}));

  // What is made before a failure is kept; the failure is said, so that a
  // teacher never goes without its logins unnoticed.
  try
  {
    p.NumeroContraintes = ContraintesProfesseurORVOAvant1600(ANetTable,
                                                             TableProfesseurStockee(ANetTable, tables.Contraintes));
    String email;
    ANetTable.TexteStocke(u"EMail", email);
    Int64 sms = 0;
    ANetTable.EntierStocke(u"AccepteSMS", sms);
    if (!email.empty() || sms != 0)
    {
      auto* coordonnees = TableProfesseurStockee(ANetTable, tables.Coordonnees);
      if (!coordonnees)
        throw EInvalidOperation(u"TXiCoordonnees");
      TypeCoordonnees c = coordonnees->ContenuParDefaut();
      c.SMSAutorise = sms != 0;
      c.Email = email;
      c.EmailAutorise = !email.empty();
      p.NumeroCoordonnees = coordonnees->Creer(c);
    }
    AuthentifiantsProfesseurORVOAvant1600(ANetTable, p, professeurs,
                                          TableProfesseurStockee(ANetTable, tables.Authentifiants));
    p.NumeroInspecteur = InspecteurProfesseurORVOAvant1600(ANetTable);
  }
  catch (const Exception& e)
  {
    ANetTable.ErreurConversionLecture(AErreur, Format(RS_ConversionProfesseurORVOIncomplete_S, {e.Message()}));
  }
}

// The older teachers take the base's first profile: it must exist first.
void AvantLectureProfesseurORVOAvant1600(TNetTableStockee& ANetTable)
{
  if (ANetTable.BaseXi())
    ANetTable.BaseXi()->CreerArticlesInitiaux(&TXiAutorisationProfesseur::InfoClasse, false);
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

const TypeDispositionStockee& DispositionProfesseurORVOAvant1600()
{
  static const TypeDispositionStockee d{"TNetProfesseurORVOAvant1600",
                                        &TXiProfesseur::InfoClasse,
                                        RecordProfesseurStocke(),
                                        ChampsProfesseurORVOAvant1600(),
                                        false,
                                        &ApresLectureProfesseurORVOAvant1600,
                                        nullptr,
                                        nullptr,
                                        &AvantLectureProfesseurORVOAvant1600};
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
                                         {{cProduitORVO, TypeVersion{16}, &DispositionProfesseurORVOAvant1600()},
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
