#include "datamodel/stored/tables/NetTableFen_Cours.h"

#include "datamodel/parameters/OptionsFenmor.h"
#include "datamodel/parameters/ParametresAnnee.h"
#include "datamodel/resources/Classe.h"
#include "datamodel/resources/Groupe.h"
#include "datamodel/scheduling/AnnulationCours.h"
#include "datamodel/scheduling/RelationCoursRessource.h"
#include "datamodel/stored/tables/ParametresBaseStockes.h"
#include "datamodel/timetable/Cours.h"
#include "datamodel/timetable/RelationCours.h"
#include "datamodel/timetable/Salle.h"
#include "foundation/runtime/Format.h"

namespace {
using enum TypeGenreStocke;

template <class X>
X* TableCoursStockee(TBaseXi* ABase)
{
  return ABase ? dynamic_cast<X*>(ABase->TableDeClasse(&X::InfoClasse)) : nullptr;
}

// The fields every layout after the timetabling product's 16 shares, from
// the status to the yellow lock; the current layout adds the ORVO ident and
// the roll-call weeks, the older ones the council's president.
std::vector<TypeChampStocke> ChampsCours(Boolean ACourante, Boolean AVerrouJaune)
{
  std::vector<TypeChampStocke> c{ChampCopie(u"Ident", gsCardinal)};
  if (ACourante)
    c.push_back(ChampCopie(u"IdentORVO", gsCardinal, u"IdentOrvo"));
  c.push_back(ChampCopie(u"StatutCours", gsEnumeration));
  c.push_back(ChampOctets(u"ChoixSemaine", 1));
  c.push_back(ChampOctets(u"DomaineCours", 8));
  c.push_back(ChampOctets(u"DomainePotentiel", 8));
  if (ACourante)
  {
    c.push_back(ChampOctets(u"DomaineAppel", 8));
    c.push_back(ChampOctets(u"DomaineAppelSaisieProf", 8));
  }
  for (TypeChampStocke champ :
       {ChampCopie(u"Place", gsCardinal),
        ChampCopie(u"Duree", gsCardinal),
        ChampReference(u"IdentLibelle", u"NumeroLibelle", &TXiLibelleCours::InfoClasse),
        ChampCopie(u"Etat", gsEnumeration),
        ChampCopie(u"Periode", gsEnumeration),
        ChampCopie(u"RaisonEchec", gsEnumeration),
        ChampCopie(u"ModeRepartition", gsEnumeration),
        ChampCopie(u"ModeRepartitionReel", gsEnumeration),
        ChampCopie(u"Parente", gsEnumeration),
        ChampCopie(u"IdentifiantCours", gsCardinal),
        ChampCopie(u"ModaliteDElection", gsEnumeration),
        ChampCopie(u"AvecInterClasse", gsBoolean),
        ChampOctets(u"InfosCours", 2),
        ChampCopie(u"DerniereModif", gsDateTime),
        ChampCopie(u"Fractionnable", gsBoolean),
        ChampReference(u"IdentMatiere", u"NumeroMatiere", &TXiMatiere::InfoClasse, TypeZeroReference::zrRequis),
        ChampReference(u"IdentSite", u"NumeroSite", &TXiSite::InfoClasse),
        ChampReference(u"IdentPonderation", u"NumeroPonderation", &TXiPonderation::InfoClasse,
                       TypeZeroReference::zrRequis),
        ChampReference(u"IdentAlternance", u"NumeroAlternance", &TXiAlternance::InfoClasse,
                       TypeZeroReference::zrRequis),
        ChampReference(u"IdentModalite", u"NumeroModalite", &TXiModalite::InfoClasse, TypeZeroReference::zrRequis),
        ChampReference(u"IdentCalendrier", u"NumeroCalendrier", &TXiCalendrier::InfoClasse),
        ChampCopie(u"CoursFilsVolatiles", gsBoolean)})
    c.push_back(std::move(champ));
  if (!ACourante)
    c.push_back(ChampAbandonne(u"IdentPresident", gsCardinal));
  for (TypeChampStocke champ :
       {ChampCopie(u"StatusExportationDalmire", gsEnumeration), ChampCopie(u"StatutExportationSTSWEB", gsEnumeration),
        ChampCopie(u"CoEnseignement", gsBoolean), ChampCopie(u"PersonnaliseForce", gsBoolean),
        ChampOctets(u"ImpressionMonoBloc", 1), ChampCopie(u"ImpressionSeancesProfs", gsEnumeration)})
    c.push_back(std::move(champ));
  if (AVerrouJaune)
    c.push_back(ChampCopie(u"VerrouJaune", gsBoolean));
  return c;
}

const TDescriptionRecord* RecordCours()
{
  return &DecrireRecord(static_cast<const TypeCours*>(nullptr));
}

TXiCours* TableCoursDe(TNetTableStockee& ANetTable)
{
  auto* cours = ANetTable.TableDe<TXiCours>();
  if (!cours)
    throw EInvalidOperation(u"TXiCours");
  return cours;
}

Cardinal PereOuLuiMemeStocke(TNetTableStockee& ANetTable, Cardinal ANumero)
{
  auto* relations = TableCoursStockee<TXiRelationCours>(ANetTable.BaseXi());
  return relations ? relations->CoursPereOuLuiMeme(ANumero) : ANumero;
}

void EcrireCoursStocke(TXiCours* ACours, Cardinal ANumero, const TypeCours& AContenu)
{
  if (!ACours->ModifierArticle(ANumero, AContenu))
    throw EInvalidOperation(TexteDerniereErreurTable(ACours));
}

// Every course read: a child takes its father when the course relations
// already name it, any other course is its own father; the identifier seen.
void ApresAjoutCours(TNetTableStockee& ANetTable, Cardinal ANumero, void* ARecord, Intf<IErreur>&)
{
  TXiCours* cours = TableCoursDe(ANetTable);
  auto& c = *static_cast<TypeCours*>(ARecord);
  if (c.Parente == TypeParenteCours::CoursFils)
  {
    const Cardinal pere = PereOuLuiMemeStocke(ANetTable, ANumero);
    if (pere != ANumero && pere != c.NumeroCoursPere)
    {
      c.NumeroCoursPere = pere;
      EcrireCoursStocke(cours, ANumero, c);
    }
  }
  else
  {
    c.NumeroCoursPere = ANumero;
    EcrireCoursStocke(cours, ANumero, c);
  }
  cours->NoterIdentifiantCours(c.IdentifiantCours);
}

// A course created or changed through the table or by a command.
void ApresChangementCours(TNetTableStockee& ANetTable, Integer AOperation, Cardinal ANumero)
{
  if (AOperation != cOperationCreation && AOperation != cOperationModification)
    return;
  TXiCours* cours = TableCoursDe(ANetTable);
  TypeCours c;
  if (!cours->ChercherArticle(ANumero, c))
    return;
  cours->NoterIdentifiantCours(c.IdentifiantCours);
  if (c.NumeroCoursPere == 0)
  {
    c.NumeroCoursPere = PereOuLuiMemeStocke(ANetTable, ANumero);
    EcrireCoursStocke(cours, ANumero, c);
  }
}

// A council course names its president to the presidents' converter.
void ApresLectureCoursORVO(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>&, Integer)
{
  const auto& c = *static_cast<const TypeCours*>(ARecord);
  Int64 statut = 0;
  Int64 president = 0;
  if (ANetTable.EntierStocke(u"StatutCours", statut) &&
      statut == static_cast<Int64>(TypeStatutCours::ConseilDeClasse) &&
      ANetTable.EntierStocke(u"IdentPresident", president))
    EnregistrerPresidentCours(ANetTable, static_cast<Cardinal>(president), c.Ident);
}

// The potential weeks are the course's; the class and the group are
// checked, but a course of these bases does not keep them.
void ApresLectureCoursDlm(TNetTableStockee& ANetTable, void* ARecord, Intf<IErreur>& AErreur, Integer)
{
  auto& c = *static_cast<TypeCours*>(ARecord);
  c.DomainePotentiel = c.DomaineCours;
  c.NumeroCoursPere = 0;
  const std::pair<StringView, TClass> references[] = {{u"IdentClasse", &TXiClasse::InfoClasse},
                                                      {u"IdentGroupe", &TXiGroupe::InfoClasse}};
  for (const auto& [nom, classe] : references)
  {
    Int64 ident = 0;
    if (ANetTable.EntierStocke(nom, ident))
      ANetTable.IdentVersNumero(ANetTable.BaseXi() ? ANetTable.BaseXi()->TableDeClasse(classe) : nullptr, classe,
                                static_cast<Cardinal>(ident), false, AErreur);
  }
}

// These bases lack the rows their courses fall back on.
void AvantLectureCoursDlm(TNetTableStockee& ANetTable)
{
  TBaseXi* base = ANetTable.BaseXi();
  if (!base)
    return;
  for (TClass classe : {&TXiAlternance::InfoClasse, &TXiSite::InfoClasse, &TXiSalle::InfoClasse,
                        &TXiPonderation::InfoClasse, &TXiModalite::InfoClasse})
    base->CreerArticlesInitiaux(classe, false);
}

void EnregistrementsCours(const TypeContexteInstanciation& AContexte, TNetTableStockee* ANetTable)
{
  if (AContexte.Produit != cProduitDalmire || !ANetTable || !AContexte.Convertisseurs ||
      !(AContexte.Version < TypeVersion{22}))
    return;
  AContexte.Convertisseurs->AjouterConvertisseur(
    String(cNomConvertisseurCoEnseignementCours),
    Creer<TConvertisseurMAJCoEnseignementCoursAvantDlm22>(AContexte.BaseXi));
  AContexte.Convertisseurs->AjouterConvertisseurPostTable(
    String(cNomConvertisseurDomaineCours), Creer<TConvertisseurDomaineCoursAvantDlm22>(AContexte.BaseXi),
    {&TXiAnnulationCours::InfoClasse, &TXiRelationCoursRessource::InfoClasse});
}

String TexteErreursConversionCours(const std::vector<String>& AErreurs)
{
  String texte;
  for (const String& e : AErreurs)
  {
    if (!texte.empty())
      texte += u"\r\n";
    texte += e;
  }
  return texte;
}
} // namespace

TypeStatutCours ConvertirOldStatutCours(Byte AStatut)
{
  switch (AStatut)
  {
  case CoursAnnule:
    return TypeStatutCours::EnseignementAnnule;
  case CoursRemplacement:
    return TypeStatutCours::EnseignementRemplacement;
  case CoursPermanence:
    return TypeStatutCours::EnseignementPermanence;
  default:
    return TypeStatutCours::EnseignementNormal;
  }
}

const TypeDispositionStockee& DispositionCours()
{
  static const TypeDispositionStockee d{
    "TNetCours", &TXiCours::InfoClasse, RecordCours(),        ChampsCours(true, true), true,
    nullptr,     &ApresAjoutCours,      &ApresChangementCours};
  return d;
}

const TypeDispositionStockee& DispositionCoursORVOAvantFenmor()
{
  static const TypeDispositionStockee d{
    "TNetCoursORVOAvantFenmor", &TXiCours::InfoClasse, RecordCours(), ChampsCours(false, true), false,
    &ApresLectureCoursORVO,     &ApresAjoutCours};
  return d;
}

const TypeDispositionStockee& DispositionCoursORVOAvant1600()
{
  static const TypeDispositionStockee d{
    "TNetCoursORVOAvant1600", &TXiCours::InfoClasse, RecordCours(), ChampsCours(false, false), false,
    &ApresLectureCoursORVO,   &ApresAjoutCours};
  return d;
}

const TypeDispositionStockee& DispositionCoursDlmAvant20_0_0()
{
  static const TypeDispositionStockee d{
    "TNetCoursDlmAvant20_0_0",
    &TXiCours::InfoClasse,
    RecordCours(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"IdentORVO", gsCardinal, u"IdentOrvo"),
     ChampReference(u"IdentMatiere", u"NumeroMatiere", &TXiMatiere::InfoClasse, TypeZeroReference::zrRequis),
     ChampAbandonne(u"IdentClasse", gsCardinal), ChampAbandonne(u"IdentGroupe", gsCardinal),
     ChampCopie(u"Place", gsCardinal), ChampCopie(u"Duree", gsCardinal), ChampCopie(u"Periode", gsEnumeration),
     ChampOctets(u"DomaineCours", 8), ChampAbandonne(u"LibelleSalle", gsChaineCourte, 30),
     ChampOctets(u"DomaineAppel", 8),
     ChampTableValeurs(u"StatutCours", gsEnumeration, u"StatutCours",
                       {{CoursNormal, static_cast<Int64>(ConvertirOldStatutCours(CoursNormal))},
                        {CoursAnnule, static_cast<Int64>(ConvertirOldStatutCours(CoursAnnule))},
                        {CoursRemplacement, static_cast<Int64>(ConvertirOldStatutCours(CoursRemplacement))},
                        {CoursPermanence, static_cast<Int64>(ConvertirOldStatutCours(CoursPermanence))}},
                       static_cast<Int64>(TypeStatutCours::EnseignementNormal)),
     ChampOctets(u"DomaineAppelSaisieProf", 8), ChampConstante(u"Etat", static_cast<Int64>(TypeEtatCours::Pose)),
     ChampConstante(u"Parente", static_cast<Int64>(TypeParenteCours::CoursSimple))},
    false,
    &ApresLectureCoursDlm,
    &ApresAjoutCours,
    nullptr,
    &AvantLectureCoursDlm};
  return d;
}

const TypeInstanciateurStocke& InstanciateurCours()
{
  static const TypeInstanciateurStocke i{"TInstanciateurCours",
                                         u"COURS",
                                         &TXiCours::InfoClasse,
                                         {{cProduitFenmor, {20, 0, 0, 0}}},
                                         {{cProduitORVO, TypeVersion{16}, &DispositionCoursORVOAvant1600()},
                                          {cProduitORVO, TypeVersion{20}, &DispositionCoursORVOAvantFenmor()},
                                          {cProduitDalmire, TypeVersion{20}, &DispositionCoursDlmAvant20_0_0()},
                                          {cProduitNonAssigne, TypeVersion(), &DispositionCours()}},
                                         nullptr,
                                         &EnregistrementsCours};
  return i;
}

void EnregistrerPresidentCours(TNetTableStockee& ANetTable, Cardinal AIdentPresident, Cardinal AIdentCours)
{
  if (AIdentPresident == 0 || !ANetTable.Convertisseurs())
    return;
  TObjetInterfacable* convertisseur = ANetTable.Convertisseurs()->Get(cNomConvertisseurPresidentsConseil);
  if (!convertisseur)
    return;
  if (Intf<IPresidentsCoursConseil> presidents =
        Intf<IInterface>(convertisseur->InterfaceDeBase()).Query<IPresidentsCoursConseil>())
    presidents->EnregistrerPresidentCours(AIdentPresident, AIdentCours);
}

// --- Co-teaching ---

Boolean TConvertisseurMAJCoEnseignementCoursAvantDlm22::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IConvertisseurPostLecture>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

void TConvertisseurMAJCoEnseignementCoursAvantDlm22::ExecuterPostLecture(Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  auto* cours = TableCoursStockee<TXiCours>(FBase);
  auto* relations = TableCoursStockee<TXiRelationCoursRessource>(FBase);
  if (!cours || !relations)
    return;
  for (Cardinal numero : cours->GetNumerosArticles())
  {
    TypeCours c;
    if (!cours->ChercherArticle(numero, c) || relations->NombreProfesseursDuCours(numero) <= 1)
      continue;
    c.CoEnseignement = true;
    try
    {
      cours->Modifier(numero, c);
    }
    catch (const Exception& e)
    {
      // The next courses are still done; this one is reported.
      AjouterErreurAuResultat(
        Intf<IResultat>(Creer<TErreur>(Format(RS_CoEnseignementNonEnregistre_D_S, {c.Ident, e.Message()}))), AErreur,
        String(cNomConvertisseurCoEnseignementCours));
    }
  }
}

// --- Week domains ---

Boolean TConvertisseurDomaineCoursAvantDlm22::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IConvertisseurPostTable>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

void TConvertisseurDomaineCoursAvantDlm22::ExecuterPostTable(TClass)
{
  // Registered for two tables: the work waits for the later one.
  ++FAppels;
  if (OptionsFenmor().LireOldDomaineCoursDalmire || FAppels < 2)
    return;
  std::vector<String> erreurs;
  Convertir(erreurs);
  if (!erreurs.empty())
    throw EConvertError(TexteErreursConversionCours(erreurs));
}

void TConvertisseurDomaineCoursAvantDlm22::Convertir(std::vector<String>& AErreurs)
{
  auto* cours = TableCoursStockee<TXiCours>(FBase);
  auto* annulations = TableCoursStockee<TXiAnnulationCours>(FBase);
  auto* relations = TableCoursStockee<TXiRelationCoursRessource>(FBase);
  if (!cours || !annulations || !relations)
  {
    AErreurs.push_back(RS_ConversionDomaineCoursSansTables);
    return;
  }
  const auto* annee = ParametresBaseDe<TParametresAnnee>(FBase);
  if (!annee)
  {
    AErreurs.push_back(RS_ConversionDomaineCoursSansAnnee);
    return;
  }
  const TypeDomaine annuel = annee->DomaineAnnee();

  for (Cardinal numero : cours->GetNumerosArticles())
  {
    TypeCours c;
    if (!cours->ChercherArticle(numero, c))
      continue;
    Cardinal annulation = 0;
    try
    {
      switch (c.StatutCours)
      {
      case TypeStatutCours::EnseignementNormal:
      {
        const TypeDomaine manquant = (annuel - c.DomaineCours) * DomaineComplet;
        if (!manquant.EstVide())
        {
          TypeAnnulationCours a = annulations->ContenuParDefaut();
          a.NumeroCours = numero;
          a.GenreCauseAnnulation = cacDalmire;
          a.NumeroCauseAnnulation = 0;
          a.DomaineAnnulation = manquant;
          annulation = annulations->Creer(a);
        }
        c.DomaineCours = annuel;
        c.Periode = SemaineAB;
        c.ChoixSemaine = {TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
        c.DomainePotentiel = DomaineComplet;
        cours->Modifier(numero, c);
        break;
      }
      case TypeStatutCours::EnseignementRemplacement:
      case TypeStatutCours::EnseignementAnnule:
      case TypeStatutCours::EnseignementPermanence:
        c.DomainePotentiel = c.DomaineCours;
        cours->Modifier(numero, c);
        break;
      default:
        break;
      }
    }
    catch (const Exception& e)
    {
      // The course stays as it was read: its cancellation goes too.
      if (annulation != 0)
        try
        {
          annulations->Supprimer(annulation);
        }
        catch (const Exception&)
        {
          annulations->SupprimerArticle(annulation);
        }
      AErreurs.push_back(Format(RS_ConversionDomaineCoursImpossible_D_S, {c.Ident, e.Message()}));
    }
  }

  for (Cardinal numero : relations->GetNumerosArticles())
  {
    TypeRelationCoursRessource r;
    if (!relations->ChercherArticle(numero, r))
      continue;
    const TArticle<TypeCours>* article = cours->AccederArticle(r.NumeroCours, cAccesArticleNil);
    if (!article)
      continue;
    r.DomaineRelation = article->Contenu.DomaineCours;
    try
    {
      relations->Modifier(numero, r);
    }
    catch (const Exception& e)
    {
      AErreurs.push_back(Format(RS_ConversionDomaineRelationImpossible_D_S, {r.Ident, e.Message()}));
    }
  }
}
