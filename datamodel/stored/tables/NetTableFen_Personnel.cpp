#include "datamodel/stored/tables/NetTableFen_Personnel.h"

#include "datamodel/resources/ArticlesInitiauxProfesseurs.h"
#include "datamodel/resources/CorpsIPR.h"
#include "datamodel/stored/layouts/ArticlesInitiauxStockes.h"
#include "datamodel/stored/tables/FabriqueGestionnaireTable.h"
#include "datamodel/values/UtilitaireFormatage.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/Guid.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {
using enum TypeGenreStocke;

enum class TypeFormePersonnel
{
  Courante,
  Avant22,
  Avant21,
  AvantFenmor
};

std::vector<TypeChampStocke> ChampsPersonnel(TypeFormePersonnel AForme)
{
  using enum TypeFormePersonnel;
  using enum TypeZeroReference;
  const TClass authentifiants = &TXiAuthentifiant::InfoClasse;
  std::vector<TypeChampStocke> c{
    ChampCopie(u"Ident", gsCardinal),
    ChampCopie(u"OrigineCreation", gsCardinal),
    ChampReference(u"IdentCivilite", u"NumeroCivilite", &TXiCivilite::InfoClasse),
    ChampCopie(u"Nom", gsString),
    ChampCopie(u"Prenom", gsString),
    ChampReference(u"IdentFonction", u"NumeroFonction", &TXiFonctionPersonnel::InfoClasse),
    ChampReference(u"IdentAuthentifiant", u"NumeroAuthentifiant", authentifiants, zrRequis)};
  if (AForme != AvantFenmor)
    c.push_back(ChampReference(u"IdentAuthentifiantENT", u"NumeroAuthentifiantENT", authentifiants, zrRequis));
  c.push_back(ChampReference(u"IdentAuthentifiantCAS", u"NumeroAuthentifiantCAS", authentifiants));
  c.push_back(ChampReference(u"IdentCoordonnees", u"NumeroCoordonnees", &TXiCoordonnees::InfoClasse));
  c.push_back(ChampReference(u"IdentAutorisation", u"NumeroAutorisation", &TXiAutorisationPersonnel::InfoClasse));
  for (const char16_t* nom :
       {u"AutoriseSanction", u"PresidentConseil", u"DestinataireInfosGenerales", u"DestinataireInfosParent"})
    c.push_back(ChampCopie(nom, gsBoolean));
  if (AForme == Courante || AForme == Avant22)
  {
    c.push_back(ChampReference(u"IdentNubrel", u"NumeroNubrel", &TXiNubrel::InfoClasse));
    c.push_back(ChampReference(u"IdentCopieUtilisateur", u"NumeroCopieUtilisateur", &TXiCopieUtilisateur::InfoClasse));
    c.push_back(ChampCopie(u"EtatLienUtilisateur", gsCardinal));
  }
  if (AForme == Courante)
    c.push_back(
      ChampReference(u"IdentFichierExternePhoto", u"NumeroFichierExternePhoto", &TXiFichierExterne::InfoClasse));
  else if (AForme == Avant22)
    c.push_back(ChampConstante(u"NumeroFichierExternePhoto", 0));
  return c;
}

const TDescriptionRecord* RecordPersonnelStocke()
{
  return &DecrireRecord(static_cast<const TypePersonnel*>(nullptr));
}

// Those bases had no portal login: each member gets a new one. A login
// that cannot be made is reported, never left at 0 in silence.
void ApresLecturePersonnelAvantFenmor(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>& AErreur,
                                      Integer AOperation)
{
  if (AOperation != cOperationCreation)
    return;
  auto& p = *static_cast<TypePersonnel*>(ARecord);
  p.NumeroAuthentifiantENT = 0;
  try
  {
    auto* personnels = ANetTable.TableDe<TXiPersonnel>();
    TXiAuthentifiant* authentifiants = personnels ? personnels->Tables().Authentifiants : nullptr;
    if (!authentifiants && ANetTable.BaseXi())
      authentifiants = dynamic_cast<TXiAuthentifiant*>(
        ANetTable.BaseXi()->TableDeClasse(&TXiAuthentifiant::InfoClasse));
    if (!authentifiants)
      throw EInvalidOperation(u"TXiAuthentifiant");
    p.NumeroAuthentifiantENT = CreerAuthentifiantENTPersonnel(authentifiants);
  }
  catch (const Exception& e)
  {
    ANetTable.ErreurConversionLecture(AErreur, Format(RS_AuthentifiantENTPersonnelNonCree_S, {e.Message()}));
  }
}

// Lower-case letters and digits without those that look alike (l, 1, o, 0,
// i).
constexpr char16_t cAlphabetLoginENT[] = u"abcdefghjkmnpqrstuvwxyz23456789";
constexpr Integer cLongueurLoginENT = 16;
constexpr Integer cTiragesLoginENT = 1000;

String TirerLoginENT()
{
  constexpr unsigned taille = std::size(cAlphabetLoginENT) - 1;
  // Draws above the last whole multiple are dropped: no letter is favoured.
  constexpr unsigned limite = 256 - 256 % taille;
  String login;
  while (static_cast<Integer>(login.size()) < cLongueurLoginENT)
  {
    std::array<Byte, 32> octets{};
    OctetsAleatoires(octets.data(), octets.size());
    for (Byte o : octets)
      if (o < limite && static_cast<Integer>(login.size()) < cLongueurLoginENT)
        login += cAlphabetLoginENT[o % taille];
  }
  return login;
}

Boolean LoginENTPris(TXiAuthentifiant* AAuthentifiants, const String& ALogin)
{
  for (Cardinal n : AAuthentifiants->Numeros())
  {
    const TypeAuthentifiant* a = AAuthentifiants->Contenu(n);
    if (a && a->GenreAuthentifiant == GAut_ENT && !a->Login.ValeurChiffree().empty() && a->Login.MemeValeurQue(ALogin))
      return true;
  }
  return false;
}

// A login of that kind of its own, never set.
Cardinal NouvelAuthentifiantVide(TXiAuthentifiant* AAuthentifiants, TypeGenreAuthentifiant AGenre)
{
  TypeAuthentifiant a = AAuthentifiants->ContenuParDefaut();
  a.GenreAuthentifiant = AGenre;
  return AAuthentifiants->Creer(a);
}
} // namespace

Cardinal CreerAuthentifiantENTPersonnel(TXiAuthentifiant* AAuthentifiants)
{
  TypeAuthentifiant a = AAuthentifiants->ContenuParDefaut();
  a.GenreAuthentifiant = GAut_ENT;
  a.GenreConnexion = GConnex_PersonnelProfs;
  a.MotDePasse = TypeMotDePasseChiffre();
  std::fill(std::begin(a.MD5MotDePasse), std::end(a.MD5MotDePasse), Byte(0));
  for (Integer tirage = 0; tirage < cTiragesLoginENT; ++tirage)
  {
    const String login = TirerLoginENT();
    if (LoginENTPris(AAuthentifiants, login))
      continue;
    a.Login.SetValeurEnClair(login);
    return AAuthentifiants->Creer(a);
  }
  throw Exception(String(RS_LoginENTIndisponible));
}

const TypeDispositionStockee& DispositionPersonnel()
{
  static const TypeDispositionStockee d{"TNetPersonnel",
                                        &TXiPersonnel::InfoClasse,
                                        RecordPersonnelStocke(),
                                        ChampsPersonnel(TypeFormePersonnel::Courante),
                                        true,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionPersonnelAvant22()
{
  static const TypeDispositionStockee d{"TNetPersonnelAvant22",
                                        &TXiPersonnel::InfoClasse,
                                        RecordPersonnelStocke(),
                                        ChampsPersonnel(TypeFormePersonnel::Avant22),
                                        false,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionPersonnelAvant21()
{
  static const TypeDispositionStockee d{"TNetPersonnelAvant21",
                                        &TXiPersonnel::InfoClasse,
                                        RecordPersonnelStocke(),
                                        ChampsPersonnel(TypeFormePersonnel::Avant21),
                                        false,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionPersonnelAvantFenmor()
{
  static const TypeDispositionStockee d{"TNetPersonnelAvantFenmor",
                                        &TXiPersonnel::InfoClasse,
                                        RecordPersonnelStocke(),
                                        ChampsPersonnel(TypeFormePersonnel::AvantFenmor),
                                        false,
                                        &ApresLecturePersonnelAvantFenmor};
  return d;
}

const TypeInstanciateurStocke& InstanciateurPersonnel()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurPersonnel",
    u"PERSONNEL",
    &TXiPersonnel::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitORVO, {16, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
    {{cProduitNonAssigne, TypeVersion{20}, &DispositionPersonnelAvantFenmor()},
     {cProduitNonAssigne, TypeVersion{21}, &DispositionPersonnelAvant21()},
     {cProduitNonAssigne, TypeVersion{22}, &DispositionPersonnelAvant22()},
     {cProduitNonAssigne, TypeVersion(), &DispositionPersonnel()}},
    FabriqueGestionnaireTable<TXiPersonnel, TGestionnaireArticlesInitiauxPersonnelStocke>(),
    nullptr};
  return i;
}

void TGestionnaireArticlesInitiauxPersonnelStocke::CreerArticlesSiVide(Integer ANbArticlesAvant)
{
  // Examples for an empty table only: a base that has staff keeps it as it
  // is, even with some of them missing.
  if (ANbArticlesAvant != 0 || !FTable)
    return;
  struct TypeExemplePersonnel
  {
    TypeOrigineCreationPersonnel Origine;
    const TChaineRessource* Nom;
    const TChaineRessource* Fonction;
  };
  const TypeExemplePersonnel exemples[] = {
    {OCPe_Expl_ChefDEtab, &RS_PersonnelChefDEtab, &RS_FonctionProviseur},
    {OCPe_Expl_CPE, &RS_PersonnelCPE, &RS_FonctionCPE},
    {OCPe_Expl_AssSociale, &RS_PersonnelAssSociale, &RS_FonctionAssistanteSociale},
    {OCPe_Expl_Surveillant, &RS_PersonnelSurveillant, &RS_FonctionSurveillant},
    {OCPe_Expl_ConseilDiscipline, &RS_PersonnelConseilDiscipline, nullptr}};
  const TypeTablesPersonnel& tables = FTable->Tables();
  for (const TypeExemplePersonnel& e : exemples)
  {
    if (FTable->PersonnelPredefini(e.Origine) != 0)
      continue;
    const String nom = *e.Nom;
    try
    {
      Cardinal numero = FTable->PersonnelDeNomPrenom(nom, u"");
      if (numero == 0)
      {
        TypePersonnel p = FTable->ContenuParDefaut();
        p.Nom = nom;
        p.Prenom.clear();
        // Logins of its own, never set: no other user's password is given
        // to an example row.
        if (tables.Authentifiants)
        {
          p.NumeroAuthentifiant = NouvelAuthentifiantVide(tables.Authentifiants, GAut_Fenmor);
          p.NumeroAuthentifiantENT = NouvelAuthentifiantVide(tables.Authentifiants, GAut_ENT);
        }
        if (e.Fonction && tables.Fonctions)
          p.NumeroFonction = tables.Fonctions->FonctionDeNom(*e.Fonction);
        numero = FTable->Creer(p);
      }
      const TypePersonnel* trouve = FTable->Contenu(numero);
      if (!trouve)
        continue;
      TypePersonnel p = *trouve;
      p.OrigineCreation = e.Origine;
      FTable->Modifier(numero, p);
    }
    catch (const Exception& ex)
    {
      FErreurs.push_back(Format(RS_ArticleInitialNonCree_S_S_S, {nom, FTable->ClassName(), ex.Message()}));
    }
  }
}

void TConvertisseurInspecteurPedagogique::ConvertirDepuisNom(const String& ANomInspecteur, Cardinal& ANumeroInspecteur)
{
  ANumeroInspecteur = 0;
  const String texte = Rogner(ANomInspecteur);
  String nom = texte;
  String prenom;
  if (const std::size_t blanc = texte.find(u' '); blanc != String::npos)
  {
    nom = Rogner(StringView(texte).substr(0, blanc + 1));
    prenom = Rogner(StringView(texte).substr(blanc));
  }
  if (nom.empty() || !FBaseXi)
    return;
  auto* inspecteurs = dynamic_cast<TXiInspecteurPedagogique*>(
    FBaseXi->TableDeClasse(&TXiInspecteurPedagogique::InfoClasse));
  if (!inspecteurs)
    return;
  ANumeroInspecteur = inspecteurs->ChercherInspecteur(nom, prenom, true);
  if (ANumeroInspecteur != 0)
    return;
  try
  {
    TypeInspecteurPedagogique i = inspecteurs->ContenuParDefaut();
    i.Nom = nom;
    i.Prenom = prenom;
    // Logins of its own, never set.
    if (auto* authentifiants = dynamic_cast<TXiAuthentifiant*>(FBaseXi->TableDeClasse(&TXiAuthentifiant::InfoClasse)))
    {
      i.NumeroAuthentifiant = NouvelAuthentifiantVide(authentifiants, GAut_Fenmor);
      i.NumeroAuthentifiantENT = NouvelAuthentifiantVide(authentifiants, GAut_ENT);
    }
    ANumeroInspecteur = inspecteurs->Creer(i);
  }
  catch (const Exception& e)
  {
    ANumeroInspecteur = 0;
    FErreurs.push_back(Format(RS_ArticleInitialNonCree_S_S_S, {texte, inspecteurs->ClassName(), e.Message()}));
  }
}
