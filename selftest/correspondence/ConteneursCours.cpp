#include "selftest/correspondence/ConteneursCours.h"

#include "datamodel/schoolbase/BaseXiFen.h"
#include "foundation/runtime/Format.h"
#include "selftest/correspondence/AttributsXML.h"
#include "selftest/correspondence/ConversionsORVO.h"
#include "selftest/correspondence/InfoBaseXMLORVO.h"
#include "services/interfaces/ServicesCours.h"

#include <algorithm>
#include <array>

namespace {

const TypeDomaine& AnneeCours()
{
  static const TypeDomaine annee = TInfoBaseXMLORVO::ToutesLesSemainesXMLORVO();
  return annee;
}

Cardinal SemainesDuDomaineCours(const TypeDomaine& ADomaine)
{
  return static_cast<Cardinal>((ADomaine * AnneeCours()).NombreSemaines());
}

String TexteNombreCours(Int64 AValeur)
{
  return IntToStr(AValeur);
}

String MessageDifferenceCours(StringView AQuoi, StringView AAutre, StringView APropre)
{
  return String(u"Erreur ") + String(AQuoi) + u" : " + String(AAutre) + u" <> " + String(APropre);
}

// The text at its position in the list; the first value when none is equal.
template <class E, std::size_t N>
E TexteVersValeurCours(StringView ATexte, const std::array<const char16_t*, N>& ATextes)
{
  for (std::size_t i = 0; i < N; ++i)
    if (ATextes[i] && ATexte == ATextes[i])
      return static_cast<E>(i);
  return static_cast<E>(0);
}

constexpr std::array<const char16_t*, 4> cTextesPlacementAbs{u"nonplace", u"place", u"ver", u"implacable"};
constexpr std::array<const char16_t*, 5> cTextesVariabiliteAbs{u"fixe", u"variable", u"mobile", u"cumulable",
                                                               u"fixmobile"};
constexpr std::array<const char16_t*, 6> cTextesMoment{u"journee",     u"matin",     u"soir",
                                                       u"matinousoir", u"deuxjours", u"semaine"};
constexpr std::array<const char16_t*, 5> cTextesSites{u"heuretransition", u"dureetrajet", u"nbtransitions", nullptr,
                                                      nullptr};

TInfoBaseXMLORVO* InfoBaseCours(TInfoBaseXML* AInfoBase)
{
  return dynamic_cast<TInfoBaseXMLORVO*>(AInfoBase);
}

// The value of a diagnostic element's name; false for a name of none.
Boolean GenreDiagnosticDeNom(StringView ANom, TypeGenreDiagnostic& AGenre)
{
  const TStringDynArray& noms = DecrireEnumeration(static_cast<const TypeGenreDiagnostic*>(nullptr)).NomsValeurs;
  for (std::size_t i = 0; i < noms.size(); ++i)
    if (noms[i] == ANom)
    {
      AGenre = static_cast<TypeGenreDiagnostic>(i);
      return true;
    }
  return false;
}

String NomDiagnosticCatalogue(Cardinal APosition)
{
  const std::vector<TypeDiagnosticAbs>& catalogue = DiagnosticsAbs();
  return NomValeurEnumeration(APosition < catalogue.size() ? catalogue[APosition].Diag : TypeGenreDiagnostic::Aucun);
}

void EcrireEchecDiagXML(TNoeudXML AParent, const TypeEchecCours& AEchec)
{
  const std::vector<TypeDiagnosticAbs>& catalogue = DiagnosticsAbs();
  const TypeDiagnosticAbs d = AEchec.Diagnostic < catalogue.size() ? catalogue[AEchec.Diagnostic] : TypeDiagnosticAbs{};
  TNoeudXML e = AParent.AjouterEnfant(NomValeurEnumeration(d.Diag));
  e.EcrireAttribut(u"places", EnsemblesVersTexte(AEchec.Places));
  if (d.Semaines == Abs_Q)
    e.EcrireAttribut(u"semaines", u"Q");
  if (d.Moment != ICJournee)
    e.EcrireAttribut(u"moment", MomentVersTexte(d.Moment));
  if (d.Diag == TypeGenreDiagnostic::IndisponibiliteSouple)
    e.EcrireAttribut(u"genre", d.Genre);
  if (d.Diag == TypeGenreDiagnostic::SitesIncompatibles)
    e.EcrireAttribut(u"sites", SitesVersTexte(d.Sites));
}

TypeEchecCours LireEchecDiagXML(TNoeudXML AElement, TypeGenreDiagnostic AGenre)
{
  TypeDiagnosticAbs d;
  d.Diag = AGenre;
  String texte;
  d.Genre = AGenre == TypeGenreDiagnostic::IndisponibiliteSouple && AElement.LireAttribut(u"genre", texte)
              ? texte
              : String(u"Professeur");
  d.Moment = AElement.LireAttribut(u"moment", texte) ? TexteVersMoment(texte) : ICJournee;
  d.Semaines = AElement.AAttribut(u"semaines") ? Abs_Q : Abs_AB;
  d.Sites = AGenre == TypeGenreDiagnostic::SitesIncompatibles && AElement.LireAttribut(u"sites", texte)
              ? TexteVersSites(texte)
              : IS_HeureTransition;
  TypeEchecCours echec;
  echec.Diagnostic = IndiceDiagnosticAbs(d);
  echec.Places = TexteVersEnsembles(AElement.Attribut(u"places"));
  return echec;
}

// The course service of the base, called directly: a refusal or a missing
// service fails the course with its reason.
template <class F>
auto AppelServiceCours(TAccesBaseCorrespondance* AIBase, Cardinal ANum, F AAppel)
{
  TBaseXiFen& base = BaseFenDeAcces(AIBase);
  try
  {
    Intf<IServiceCours> service;
    base.GetService(service);
    if (!service)
      throw EConteneurBase(String(RS_CoursServiceAbsent), u"Cours", ANum);
    return AAppel(*service.Get());
  }
  catch (const EConteneurBase&)
  {
    throw;
  }
  catch (const Exception& e)
  {
    throw EConteneurBase(e.Message(), u"Cours", ANum);
  }
}

String TexteRefusCours(const TypeRefus& ARefus)
{
  TypeEnsembleCardinal codes;
  for (int code = 0; code < NombreCodesRefus; ++code)
    if (ARefus.Contient(code))
      codes.Add(static_cast<Cardinal>(code));
  return EnsembleVersTexte(codes);
}

} // namespace

// Texts.

String PlacementAbsVersTexte(TypePlacementAbs AValeur)
{
  return cTextesPlacementAbs.at(AValeur);
}

TypePlacementAbs TexteVersPlacementAbs(StringView ATexte)
{
  return TexteVersValeurCours<TypePlacementAbs>(ATexte, cTextesPlacementAbs);
}

String VariabiliteAbsVersTexte(TypeVariabiliteAbs AValeur)
{
  return cTextesVariabiliteAbs.at(AValeur);
}

TypeVariabiliteAbs TexteVersVariabiliteAbs(StringView ATexte)
{
  return TexteVersValeurCours<TypeVariabiliteAbs>(ATexte, cTextesVariabiliteAbs);
}

String MomentVersTexte(TypeMomentIncompatibilite AValeur)
{
  return cTextesMoment.at(AValeur);
}

TypeMomentIncompatibilite TexteVersMoment(StringView ATexte)
{
  return TexteVersValeurCours<TypeMomentIncompatibilite>(ATexte, cTextesMoment);
}

String SitesVersTexte(TypeImcompatibiliteSites AValeur)
{
  const char16_t* texte = cTextesSites.at(AValeur);
  return texte ? String(texte) : String();
}

TypeImcompatibiliteSites TexteVersSites(StringView ATexte)
{
  return TexteVersValeurCours<TypeImcompatibiliteSites>(ATexte, cTextesSites);
}

// The catalogue.

bool operator==(const TypeDiagnosticAbs& A, const TypeDiagnosticAbs& B)
{
  if (A.Diag != B.Diag)
    return false;
  if (A.Diag == TypeGenreDiagnostic::SitesIncompatibles)
    return A.Sites == B.Sites;
  return A.Genre == B.Genre && A.Moment == B.Moment && A.Semaines == B.Semaines;
}

TypeDiagnosticAbs DiagnosticAbsDe(Cardinal AOrdinal)
{
  using G = TypeGenreDiagnostic;
  TypeDiagnosticAbs d;
  d.Genre = u"Professeur";
  const Cardinal i = AOrdinal;
  constexpr std::array<TypeMomentIncompatibilite, 4> momentsParQuatre{ICJournee, ICMatin, ICSoir, ICMatinOuSoir};
  if (i <= 3)
    d.Diag = static_cast<G>(i);
  else if (i <= 11)
  {
    d.Diag = G::MaximumHoraireRessource;
    d.Moment = momentsParQuatre[(i - 4) % 4];
    d.Semaines = i >= 8 ? Abs_Q : Abs_AB;
  }
  else if (i <= 14)
  {
    constexpr std::array<G, 3> genres{G::PlageHoraireGarantie, G::DemiJourneeTravaillee, G::SuccessionMatiere};
    d.Diag = genres[i - 12];
  }
  else if (i <= 19)
  {
    constexpr std::array<TypeMomentIncompatibilite, 5> moments{ICJournee, ICMatin, ICSoir, ICMatinOuSoir, ICDeuxJours};
    d.Diag = G::MatieresIncompatibles;
    d.Moment = moments[i - 15];
  }
  else if (i == 20)
    d.Diag = G::Recreation;
  else if (i <= 28)
  {
    d.Diag = G::MaximumHoraireMatiere;
    d.Moment = momentsParQuatre[(i - 21) % 4];
    d.Semaines = i >= 25 ? Abs_Q : Abs_AB;
  }
  else if (i <= 32)
  {
    constexpr std::array<const char16_t*, 4> genres{u"Classe", u"Professeur", u"Salle", u"Cours"};
    d.Diag = G::IndisponibiliteSouple;
    d.Genre = genres[i - 29];
  }
  else if (i <= 36)
  {
    d.Diag = G::PoidsPedagogiques;
    d.Moment = momentsParQuatre[i - 33];
  }
  else if (i <= 39)
  {
    d.Diag = G::SitesIncompatibles;
    d.Sites = static_cast<TypeImcompatibiliteSites>(i - 37);
  }
  else if (i <= 61)
  {
    constexpr std::array<G, 22> genres{G::DemiPensionPasDeService,
                                       G::DemiPensionMaximaDepasses,
                                       G::IndisponibiliteCours,
                                       G::ChoixSemaineCours,
                                       G::IndisponibiliteDureRessource,
                                       G::PicOccupation,
                                       G::OccupeCoursPrioritaire,
                                       G::Occupe,
                                       G::OrdreHebdo,
                                       G::OccupeVerrouilleDure,
                                       G::ProblemeSurSalle,
                                       G::PeriodeCloturee,
                                       G::IndisponibiliteEtablissement,
                                       G::HorsGrille,
                                       G::JoursEcourtesGarantis,
                                       G::AbsenceRessource,
                                       G::Remplacement,
                                       G::Remplacement,
                                       G::Remplacement,
                                       G::Remplacement,
                                       G::Remplacement,
                                       G::JourFerie};
    d.Diag = genres[i - 40];
  }
  // 62 to 65 (council presence, imposed sequences, week change) have no
  // abstract form: they stay Aucun.
  return d;
}

const std::vector<TypeDiagnosticAbs>& DiagnosticsAbs()
{
  static const std::vector<TypeDiagnosticAbs> catalogue = [] {
    std::vector<TypeDiagnosticAbs> c;
    for (Cardinal i = 0; i < NombreDiagnosticsDetailles; ++i)
      c.push_back(DiagnosticAbsDe(i));
    return c;
  }();
  return catalogue;
}

Cardinal IndiceDiagnosticAbs(const TypeDiagnosticAbs& ADiag)
{
  const std::vector<TypeDiagnosticAbs>& catalogue = DiagnosticsAbs();
  for (std::size_t i = 0; i < catalogue.size(); ++i)
    if (catalogue[i] == ADiag)
      return static_cast<Cardinal>(i);
  return 0;
}

namespace {

struct TypeGrilleDiag
{
  Cardinal PlacesParJour = 0;
  Cardinal JoursParSemaine = 0;
};

TypeGrilleDiag& GrilleDiag()
{
  static TypeGrilleDiag grille;
  return grille;
}

} // namespace

Cardinal PlacesParJourDiag()
{
  return GrilleDiag().PlacesParJour;
}

Cardinal JoursParSemaineDiag()
{
  return GrilleDiag().JoursParSemaine;
}

void FixerGrilleDiag(Cardinal APlacesParJour, Cardinal AJoursParSemaine)
{
  GrilleDiag() = {APlacesParJour, AJoursParSemaine};
}

void AjouterEchec(Cardinal APlace, Cardinal ADiagnostic, TEchecCoursDynArray& AListe)
{
  const Cardinal placesParJour = PlacesParJourDiag();
  if (placesParJour == 0)
    return;
  auto entree = std::find_if(AListe.begin(), AListe.end(),
                             [&](const TypeEchecCours& e) { return e.Diagnostic == ADiagnostic; });
  if (entree == AListe.end())
  {
    AListe.push_back({TEnsemblesCardinal(JoursParSemaineDiag()), ADiagnostic});
    entree = AListe.end() - 1;
  }
  const Cardinal jour = APlace / placesParJour;
  // A place beyond the week's days widens the days rather than being lost.
  if (jour >= entree->Places.size())
    entree->Places.resize(jour + 1);
  entree->Places[jour].Add(APlace % placesParJour);
}

// Courses.

TConteneurCours::TConteneurCours(Cardinal ANumabs, TCorrespondance* ACorrespondant)
  : TConteneur(ANumabs, ACorrespondant), FPeriode(u"AB"), FDomaineCours(AnneeCours()), FDomaine(AnneeCours())
{
}

Boolean TConteneurCours::IsGenreRessource(StringView AType)
{
  return AType == u"Professeur" || AType == u"Salle" || AType == u"GroupeSalle" || AType == u"Classe" ||
         AType == u"Groupe" || AType == u"PartieDivision" || AType == u"TD" || AType == u"Option";
}

void TConteneurCours::AjouterRessourceCours(StringView AGenre, Cardinal ANumero, const TypeDomaine& ADomaine,
                                            Cardinal AAlternance, Cardinal APonderation, Cardinal AMatiere,
                                            Cardinal ANumeroBase, Cardinal ANumeroRelation)
{
  FTabRess.push_back(
    {ANumero, String(AGenre), ADomaine, AAlternance, APonderation, AMatiere, ANumeroBase, ANumeroRelation});
  if (!FHasPremierElement && ADomaine == AnneeCours())
  {
    FHasPremierElement = true;
    FPremierElement = static_cast<Cardinal>(FTabRess.size() - 1);
  }
}

Cardinal TConteneurCours::IndiceRessourceEcrite(Cardinal N) const
{
  if (!FHasPremierElement)
    return N - 1;
  if (N == 1)
    return FPremierElement;
  return N - 1 <= FPremierElement ? N - 2 : N - 1;
}

Cardinal TConteneurCours::NumeroReferenceXML(StringView AType, Cardinal ANumero)
{
  // A number that no container of the description can stand for would be
  // dropped on the way into the base.
  if (ANumero != 0 && !FCorrespondant->EstTypeConnu(AType))
    throw EConvertError(Format(RS_CoursTypeAbsent_S_D, {AType, ANumero}));
  return NumeroLuDansXML(AType, ANumero);
}

Cardinal TConteneurCours::LectureEcritureXML(Boolean AMode, TNoeudXML ANode)
{
  const TypeDomaine& annee = AnneeCours();
  AttrEntier(AMode, u"id", ANode, FNum, 0, true);
  if (AttrEntier(AMode, u"matiere", ANode, FMatiere, 0, true) && !AMode)
    FMatiere = NumeroLuDansXML(u"Matiere", FMatiere);
  AttrEntier(AMode, u"duree", ANode, FDuree, 0, true);
  AttrDomaine(AMode, u"domaine", ANode, FDomaine, annee, false);
  AttrDomaine(AMode, u"domainecours", ANode, FDomaineCours, FDomaine, false);
  AttrEntier(AMode, u"calendrier", ANode, FNumeroCalendrier, 0, false);
  String texte = PlacementAbsVersTexte(FTypePlacement);
  AttrTexte(AMode, u"placement", ANode, texte, u"nonplace", false);
  FTypePlacement = TexteVersPlacementAbs(texte);
  texte = VariabiliteAbsVersTexte(FTypeVariabilite);
  AttrTexte(AMode, u"variabilite", ANode, texte, u"fixe", false);
  FTypeVariabilite = TexteVersVariabiliteAbs(texte);
  AttrEntierSigne(AMode, u"place", ANode, FPlace, 0, false);
  AttrEntier(AMode, u"ponderation", ANode, FPonderation, 0, false);
  AttrEntier(AMode, u"ponderation2", ANode, FPonderationT2, FPonderation, false);
  if (!AMode)
  {
    FPonderation = NumeroReferenceXML(u"Ponderation", FPonderation);
    FPonderationT2 = NumeroReferenceXML(u"Ponderation", FPonderationT2);
  }
  AttrEntier(AMode, u"site", ANode, FSite, 0, false);
  AttrEntier(AMode, u"effectif", ANode, FEffectif, 0, false);
  AttrTexte(AMode, u"memo", ANode, FMemo, u"", false);
  if (AttrEntier(AMode, u"typologie", ANode, FNumeroTypologie, 0, false) && !AMode)
    FNumeroTypologie = NumeroReferenceXML(u"Typologie", FNumeroTypologie);
  AttrBooleen(AMode, u"volatile", ANode, FCoursVolatile, false, false);
  AttrBooleen(AMode, u"avecinterclasse", ANode, FAvecInterClasse, false, false);
  AttrEntier(AMode, u"nombresemaines", ANode, FNombreSemaines, SemainesDuDomaineCours(FDomaineCours), false);
  if (AttrEntier(AMode, u"alternance", ANode, FAlternance, 0, false) && !AMode)
    FAlternance = NumeroReferenceXML(u"Alternance", FAlternance);
  if (AMode)
  {
    if (FPeriode != u"AB" && !FPeriode.empty())
      ANode.EcrireAttribut(u"semaines", FPeriode);
    if (!FChoixSemaine.empty())
      ANode.EcrireAttribut(u"choixsemaines", FChoixSemaine);
    for (Cardinal n = 1; n <= FTabRess.size(); ++n)
    {
      TypeRessourceCours& r = FTabRess[IndiceRessourceEcrite(n)];
      TNoeudXML e = ANode.AjouterEnfant(r.Genre);
      AttrEntier(true, u"ref", e, r.Numero, 0, true);
      AttrDomaine(true, u"domaine", e, r.Domaine, annee, false);
      AttrEntier(true, u"alternance", e, r.Alternance, 0, false);
      AttrEntier(true, u"ponderation", e, r.Ponderation, 0, false);
      AttrEntier(true, u"matiere", e, r.Matiere, 0, false);
    }
    return FNum;
  }

  AttrTexte(false, u"semaines", ANode, FPeriode, u"AB", false);
  if (FPeriode != u"A" && FPeriode != u"B" && FPeriode != u"AB" && FPeriode != u"Q")
    throw EConvertError(Format(RS_CoursValeurInconnue_S_S, {u"semaines", FPeriode}));
  AttrTexte(false, u"choixsemaines", ANode, FChoixSemaine, u"", false);
  if (!FChoixSemaine.empty() && FChoixSemaine != u"S1" && FChoixSemaine != u"S2")
    throw EConvertError(Format(RS_CoursValeurInconnue_S_S, {u"choixsemaines", FChoixSemaine}));
  FTabRess.clear();
  FHasPremierElement = false;
  FPremierElement = 0;
  for (TNoeudXML e : ANode.Enfants())
  {
    const String nom = e.Nom();
    if (!IsGenreRessource(nom))
      continue;
    Cardinal ref = 0;
    AttrEntier(false, u"ref", e, ref, 0, false);
    const Cardinal numero = NumeroReferenceXML(nom, ref);
    TypeDomaine domaine;
    AttrDomaine(false, u"domaine", e, domaine, annee, false);
    Cardinal matiere = 0;
    if (AttrEntier(false, u"matiere", e, matiere, 0, false))
      matiere = NumeroLuDansXML(u"Matiere", matiere);
    Cardinal alternance = 0;
    if (AttrEntier(false, u"alternance", e, alternance, 0, false))
      alternance = NumeroReferenceXML(u"Alternance", alternance);
    Cardinal ponderation = 0;
    AttrEntier(false, u"ponderation", e, ponderation, 0, false);
    AjouterRessourceCours(nom, numero, domaine, alternance, ponderation, matiere, 0, 0);
  }

  // What the base description says of the grid, the calendars and sites.
  if (FDuree == 0)
    throw EConvertError(String(RS_CoursDureeNulle));
  if (TInfoBaseXMLORVO* info = InfoBaseCours(FInfoBase))
  {
    const Cardinal placesJour = info->FPlacesParSequence * info->FSequencesParJour;
    if (placesJour != 0 && FDuree > placesJour)
      throw EConvertError(Format(RS_CoursDureeHorsJournee_D_D, {static_cast<Int64>(FDuree), placesJour}));
    if (placesJour != 0 && (FPlace < 0 || static_cast<Int64>(FPlace) + FDuree > placesJour))
      throw EConvertError(Format(RS_CoursPlaceHorsJournee_D, {FPlace}));
    if (FNumeroCalendrier != 0 &&
        std::none_of(info->FCalendriers.begin(), info->FCalendriers.end(),
                     [&](const TypeInfoCalendrier& c) { return c.Rang == FNumeroCalendrier; }))
      throw EConvertError(Format(RS_CoursCalendrierInconnu_D, {FNumeroCalendrier}));
    if (FSite > info->FNomSite.size())
      throw EConvertError(Format(RS_CoursSiteInconnu_D, {FSite}));
  }
  return FNum;
}

Boolean TConteneurCours::CompareInfo(TConteneur* AConteneur)
{
  auto* autre = dynamic_cast<TConteneurCours*>(AConteneur);
  if (!autre || !autre->InheritsFrom(ClassType()))
    return false;
  auto signaler = [&](StringView AQuoi, Int64 AAutre, Int64 APropre) {
    if (AAutre != APropre)
      FCorrespondant->AjouterErreur(u"Cours", FNum,
                                    MessageDifferenceCours(AQuoi, TexteNombreCours(AAutre), TexteNombreCours(APropre)));
  };
  signaler(u"Matiere", NumeroComparaison(u"Matiere", autre->FMatiere), FMatiere);
  if (!FNonEvaluable)
    signaler(u"Duree", autre->FDuree, FDuree);
  if (!(autre->FDomaine == FDomaine))
    FCorrespondant->AjouterErreur(u"Cours", FNum,
                                  MessageDifferenceCours(u"Domaine", autre->FDomaine.ToString(), FDomaine.ToString()));
  signaler(u"NumeroCalendrier", autre->FNumeroCalendrier, FNumeroCalendrier);
  if (!FNonEvaluable)
  {
    signaler(u"PlaceFils", autre->FPlace, FPlace);
    signaler(u"Ponderation", autre->FPonderation, FPonderation);
  }
  signaler(u"Alternance", autre->FAlternance, FAlternance);
  for (const TypeRessourceCours& propre : FTabRess)
  {
    const Boolean trouve = std::any_of(
      autre->FTabRess.begin(), autre->FTabRess.end(), [&](const TypeRessourceCours& r) {
        return r.Genre == propre.Genre && NumeroComparaison(r.Genre, r.Numero) == propre.Numero;
      });
    if (!autre->FTabRess.empty() && !trouve)
      FCorrespondant->AjouterErreur(u"Cours", FNum, String(RS_CoursRessourceManquante));
  }
  return true;
}

// Courses of a timetable base.

Boolean TConteneurCoursORVO::EstRessourceCorrecte(TAccesBaseCorrespondance* AIBase, Cardinal ANumero, Cardinal APere)
{
  TypeCours cours;
  return BaseFenDeAcces(AIBase).Cours->ChercherArticle(ANumero, cours) &&
         cours.StatutCours == TypeStatutCours::EnseignementNormal &&
         (APere != 0 || cours.Parente != TypeParenteCours::CoursFils);
}

void TConteneurCoursORVO::LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero)
{
  TBaseXiFen& base = BaseFenDeAcces(AIBase);
  TypeCours cours;
  base.Cours->LireArticle(ANumero, cours);
  const Cardinal matiereVide = base.Matiere->MatiereVide();
  auto matiere = [&](Cardinal AMatiere) {
    return AMatiere == 0 || AMatiere == matiereVide ? 0 : NumeroLuDansBase(u"Matiere", AMatiere, 0);
  };
  FMatiere = matiere(cours.NumeroMatiere);
  FDuree = cours.Duree;
  FSite = 0;
  if (cours.NumeroSite != 0)
  {
    const TCardinalDynArray sites = base.Site->GetNumerosArticles();
    auto position = std::find(sites.begin(), sites.end(), cours.NumeroSite);
    if (position != sites.end())
      FSite = static_cast<Cardinal>(position - sites.begin()) + 1;
  }
  FChoixSemaine = cours.ChoixSemaine == TypeChoixSemaine{TypeSemaineFrequence::S1}   ? u"S1"
                  : cours.ChoixSemaine == TypeChoixSemaine{TypeSemaineFrequence::S2} ? u"S2"
                                                                                     : u"";
  FPeriode = PeriodeVersTexte(cours.Periode);
  FDomaine = cours.DomaineCours;
  // The base keeps one domain: the document's second one and its count of
  // weeks follow it.
  FDomaineCours = FDomaine;
  FNombreSemaines = SemainesDuDomaineCours(FDomaineCours);
  FNumeroCalendrier = cours.NumeroCalendrier != 0 ? base.Calendrier->RangCalendrier(cours.NumeroCalendrier) : 0;
  FAvecInterClasse = cours.AvecInterClasse;
  FCoursVolatile = cours.CoursFilsVolatiles;
  if (cours.Parente == TypeParenteCours::CoursFils)
  {
    FPlace = static_cast<Integer>(cours.Place);
    FPonderation = 0;
    FAlternance = NumeroLuDansBase(u"Alternance", cours.NumeroAlternance, 0);
  }
  else
  {
    FPlace = 0;
    FPonderation = 0;
    FAlternance = 0;
    if (FPeriode == u"A" || FPeriode == u"B")
      FPeriode = u"Q";
  }

  FTabRess.clear();
  FHasPremierElement = false;
  FPremierElement = 0;
  TXiRelationCoursRessource& relations = *base.RelationCoursRessource;
  const Cardinal alternanceHebdo = base.Alternance->AlternanceDOrigine(OCA_Pre_H);
  auto alternance = [&](Cardinal AAlternance) {
    return AAlternance == 0 || AAlternance == alternanceHebdo ? 0 : NumeroLuDansBase(u"Alternance", AAlternance, 0);
  };
  // Groups first: their components are not listed again.
  TypeEnsembleGenreRessourceEtNumero couverts;
  for (Cardinal numero : relations.RelationsDuCoursDeGenre(ANumero, TypeGenreRessource::Groupe))
  {
    const TypeRelationCoursRessource* r = relations.Contenu(numero);
    const Cardinal g = r ? NumeroLuDansBase(u"Groupe", r->NumeroRessource, 0) : 0;
    if (g == 0)
      continue;
    AjouterRessourceCours(u"Groupe", g, r->DomaineRelation, alternance(r->NumeroAlternance), r->NumeroPonderation,
                          matiere(r->NumeroMatiere), r->NumeroRessource, 0);
    TypeEnsembleGenreRessourceEtNumero composantes;
    base.RelationGroupeComposante->ComposantesDuGroupe(r->NumeroRessource, composantes);
    for (const TypeGenreRessourceEtNumero& c : composantes)
      couverts.Add(c);
  }
  for (Cardinal numero : relations.RelationsDuCours(ANumero))
  {
    const TypeRelationCoursRessource* r = relations.Contenu(numero);
    if (!r || r->GenreRessource == TypeGenreRessource::Groupe ||
        couverts.Contains({r->GenreRessource, r->NumeroRessource}))
      continue;
    String nom = NomGenreRessource(r->GenreRessource);
    if (r->GenreRessource == TypeGenreRessource::Salle && base.Salle->AOccurrencesMultiples(r->NumeroRessource))
      nom = u"GroupeSalle";
    const Cardinal n = NumeroLuDansBase(nom, r->NumeroRessource, 0);
    if (n != 0)
      AjouterRessourceCours(nom, n, r->DomaineRelation, alternance(r->NumeroAlternance), r->NumeroPonderation,
                            matiere(r->NumeroMatiere), r->NumeroRessource, 0);
  }
  for (Cardinal fils : base.Cours->CoursFils(ANumero))
    FCorrespondant->FilsRessource(u"Cours", FNum, fils);
}

Cardinal TConteneurCoursORVO::EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView)
{
  for (const TypeRessourceCours& r : FTabRess)
    if (GenreRessourceDeNom(r.Genre) < 0)
      throw EConteneurBase(Format(RS_CoursGenreSansTable_S, {r.Genre}), u"Cours", FNum);
  const TypeGenrePeriode periode = TexteVersPeriode(FPeriode);
  const Cardinal matiere = NumeroEcritDansBase(u"Matiere", FMatiere, 0);
  const TypeDomaineHebdomadaire domaine = FDomaine;
  auto genre = [](const TypeRessourceCours& r) {
    return static_cast<TypeGenreRessource>(GenreRessourceDeNom(r.Genre));
  };
  Cardinal premiere = 1;
  if (AResult != 0)
  {
    const Cardinal pere = NumeroEcritDansBase(u"Cours", AResult, 0);
    const Cardinal alternance = NumeroEcritDansBase(u"Alternance", FAlternance, 0);
    FRes = AppelServiceCours(AIBase, FNum, [&](IServiceCours& s) {
      return s.CreerFils(pere, periode, FPlace, FDuree, matiere, alternance, FPonderation);
    });
  }
  else
  {
    if (FTabRess.empty())
      throw EConteneurBase(String(RS_CoursSansRessource), u"Cours", FNum);
    const TypeRessourceCours& r = FTabRess[IndiceRessourceEcrite(1)];
    const Cardinal ressources[] = {NumeroEcritDansBase(r.Genre, r.Numero, 0)};
    TInfoBaseXMLORVO* info = InfoBaseCours(FInfoBase);
    const Cardinal calendrier = info ? info->GetNumeroCalendrier(FNumeroCalendrier) : 0;
    FRes = AppelServiceCours(AIBase, FNum, [&](IServiceCours& s) {
      return s.Creer(periode, domaine, FDuree, matiere, genre(r), ressources, calendrier, 0);
    });
    premiere = 2;
  }
  if (FRes == 0)
    throw EConteneurBase(String(RS_CoursNonCree), u"Cours", FNum);
  const TypeDomaineHebdomadaire annee = AnneeCours();
  auto ajouter = [&](const TypeRessourceCours& r, Cardinal ARemplacee, TypeOptionsModifRessource AOptions) {
    const Cardinal numero = NumeroEcritDansBase(r.Genre, r.Numero, 0);
    const TypeDomaineHebdomadaire semaines = r.Domaine;
    const TypeRefusMultiple refusRessource = AppelServiceCours(AIBase, FNum, [&](IServiceCours& s) {
      return s.AjouterRessource(FRes, genre(r), ARemplacee != 0 ? numero : 0, numero, semaines, AOptions);
    });
    // A resource left out would make the base differ from the document.
    if (!refusRessource.EstVide())
      throw EConteneurBase(Format(RS_CoursRessourceRefusee_S_D_S, {r.Genre, r.Numero, TexteRefusCours(refusRessource)}),
                           u"Cours", FNum);
  };
  // The creation binds its resource every week: when no resource is
  // bound every week, the first one takes its own weeks back.
  if (premiere == 2 && !FHasPremierElement)
    ajouter(FTabRess[IndiceRessourceEcrite(1)], 1, {});

  TypeRefus refus;
  const Cardinal cours[] = {FRes};
  if (FSite != 0)
  {
    TInfoBaseXMLORVO* info = InfoBaseCours(FInfoBase);
    const Cardinal site = info ? info->GetNumeroSite(FSite) : 0;
    AppelServiceCours(AIBase, FNum, [&](IServiceCours& s) { s.ModifierSite(cours, site, domaine, refus); });
  }
  TypeChoixSemaine choix;
  if (FChoixSemaine == u"S1")
    choix = {TypeSemaineFrequence::S1};
  else if (FChoixSemaine == u"S2")
    choix = {TypeSemaineFrequence::S2};
  else if (FChoixSemaine.empty())
    choix = {TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
  AppelServiceCours(AIBase, FNum, [&](IServiceCours& s) { s.ModifierChoixSemaine(FRes, choix, domaine, refus); });

  const TypeOptionsModifRessource options = AResult != 0 ? TypeOptionsModifRessource{cSansAjouterAuPere}
                                                         : TypeOptionsModifRessource{};
  for (Cardinal n = premiere; n <= FTabRess.size(); ++n)
    ajouter(FTabRess[IndiceRessourceEcrite(n)], 0, options);
  for (const TypeRessourceCours& r : FTabRess)
    if (r.Genre == u"Professeur" && r.Matiere != 0)
    {
      const Cardinal professeur = NumeroEcritDansBase(r.Genre, r.Numero, 0);
      const Cardinal propre = NumeroEcritDansBase(u"Matiere", r.Matiere, 0);
      AppelServiceCours(AIBase, FNum, [&](IServiceCours& s) { s.PreciserMatiere(FRes, professeur, propre); });
    }
  if (FAvecInterClasse)
  {
    AppelServiceCours(AIBase, FNum, [&](IServiceCours& s) { s.ModifierAvecInterClasse(cours, true, annee, refus); });
  }
  return FRes;
}

void TConteneurCoursORVO::EcritureRelationsBase(TAccesBaseCorrespondance* AIBase, StringView)
{
  if (!FCoursVolatile || FRes == 0)
    return;
  TypeRefusMultiple refus;
  AppelServiceCours(AIBase, FNum, [&](IServiceCours& s) { s.ModifierCoursFilsVolatiles(FRes, false, refus); });
}

void TConteneurCoursORVO::SupprimerBase(TAccesBaseCorrespondance* AIBase)
{
  if (FRes == 0)
    return;
  try
  {
    TypeRefus refus;
    AppelServiceCours(AIBase, FNum, [&](IServiceCours& s) {
      s.SupprimerCours(FRes, TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles}, refus);
    });
    if (refus.Contient(CODE_REFUS_OK))
      FRes = 0;
  }
  catch (const EConteneurBase&)
  {
    // Left in the base: FRes still names it.
  }
}

TypeDomaine TConteneurCoursORVO::DomaineEvalCours(TAccesBaseCorrespondance* AIBase)
{
  const TypeDomainesFrequences& domaines = BaseFenDeAcces(AIBase).ParametresAnnee->DomainesFrequences();
  return domaines[GenrePeriodeEnFrequencePlace(TexteVersPeriode(FPeriode))];
}

// Diagnostics.

void TConteneurDiagnostic::LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero)
{
  auto* cours = dynamic_cast<TConteneurCours*>(Pere());
  if (!cours)
    return;
  const TypeDomaine eval = cours->DomaineEvalCours(AIBase);
  const TypeDomaine domaine = DomaineApplicationCours(AIBase, ANumero, eval);
  EvaluerCours(AIBase, ANumero, domaine);
  FEchecCours.clear();
  FEchecRessource.clear();
  const Cardinal places = PlacesParJourDiag() * JoursParSemaineDiag();
  for (Cardinal k = 0; k < places; ++k)
    for (Cardinal d : DiagnosticsCoursPlace(AIBase, k, eval))
      AjouterEchec(k, d, FEchecCours);
  for (const TypeRessourceCours& r : cours->FTabRess)
  {
    TypeEchecsCoursRessource* entree = nullptr;
    for (Cardinal k = 0; k < places; ++k)
      for (Cardinal d : DiagnosticsRessourcePlace(AIBase, r, k, eval))
      {
        if (!entree)
        {
          FEchecRessource.push_back({r.Numero, r.Genre, {}});
          entree = &FEchecRessource.back();
        }
        AjouterEchec(k, d, entree->Diagnostics);
      }
  }
}

Cardinal TConteneurDiagnostic::LectureEcritureXML(Boolean AMode, TNoeudXML ANode)
{
  TNoeudXML diag;
  AttrNoeud(AMode, true, u"Diagnostic", ANode, diag);
  if (AMode)
  {
    for (const TypeEchecsCoursRessource& ressource : FEchecRessource)
    {
      TNoeudXML e = diag.AjouterEnfant(ressource.Genre);
      e.EcrireAttribut(u"ref", IntToStr(static_cast<Int64>(ressource.Num)));
      for (const TypeEchecCours& echec : ressource.Diagnostics)
        EcrireEchecDiagXML(e, echec);
    }
    for (const TypeEchecCours& echec : FEchecCours)
      EcrireEchecDiagXML(diag, echec);
    return 0;
  }
  FEchecCours.clear();
  FEchecRessource.clear();
  if (!diag)
    return 0;
  for (TNoeudXML e : diag.Enfants())
  {
    const String nom = e.Nom();
    TypeGenreDiagnostic genre{};
    if (GenreDiagnosticDeNom(nom, genre))
    {
      FEchecCours.push_back(LireEchecDiagXML(e, genre));
      continue;
    }
    if (!TConteneurCours::IsGenreRessource(nom))
      continue;
    TypeEchecsCoursRessource ressource;
    ressource.Genre = nom;
    AttrEntier(false, u"ref", e, ressource.Num, 0, false);
    for (TNoeudXML f : e.Enfants())
      if (GenreDiagnosticDeNom(f.Nom(), genre))
        ressource.Diagnostics.push_back(LireEchecDiagXML(f, genre));
    FEchecRessource.push_back(std::move(ressource));
  }
  return 0;
}

Boolean TConteneurDiagnostic::ComparerEchecs(const TEchecCoursDynArray& AOwn, const TEchecCoursDynArray& AOther)
{
  Boolean resultat = true;
  if (AOwn.size() != AOther.size())
  {
    FCorrespondant->AjouterErreur(u"Cours", FNum, String(RS_DiagNombreDifferent));
    resultat = false;
  }
  for (const TypeEchecCours& propre : AOwn)
  {
    const String nom = NomDiagnosticCatalogue(propre.Diagnostic);
    auto autre = std::find_if(AOther.begin(), AOther.end(),
                              [&](const TypeEchecCours& e) { return e.Diagnostic == propre.Diagnostic; });
    if (autre == AOther.end())
    {
      FCorrespondant->AjouterErreur(u"Cours", FNum, Format(RS_DiagManquantDetail_S, {nom}));
      resultat = false;
      continue;
    }
    const std::size_t jours = std::min(propre.Places.size(), autre->Places.size());
    for (std::size_t d = 0; d < jours; ++d)
      if (!(propre.Places[d] == autre->Places[d]))
      {
        FCorrespondant->AjouterErreur(u"Cours", FNum,
                                      Format(RS_DiagDivergentDetail_S_S_S, {nom, EnsemblesVersTexte(propre.Places),
                                                                            EnsemblesVersTexte(autre->Places)}));
        resultat = false;
        break;
      }
  }
  return resultat;
}

Boolean TConteneurDiagnostic::CompareInfo(TConteneur* AConteneur)
{
  auto* autre = dynamic_cast<TConteneurDiagnostic*>(AConteneur);
  if (!autre)
    return false;
  if (!ComparerEchecs(FEchecCours, autre->FEchecCours))
    FCorrespondant->AjouterErreur(u"Cours", FNum, String(RS_DiagCoursErreur));
  if (FEchecRessource.size() != autre->FEchecRessource.size())
    FCorrespondant->AjouterErreur(u"Cours", FNum, String(RS_DiagNombresDifferents));
  for (const TypeEchecsCoursRessource& propre : FEchecRessource)
  {
    auto trouve = std::find_if(autre->FEchecRessource.begin(), autre->FEchecRessource.end(),
                               [&](const TypeEchecsCoursRessource& r) {
                                 return r.Genre == propre.Genre && NumeroComparaison(r.Genre, r.Num) == propre.Num;
                               });
    if (trouve == autre->FEchecRessource.end())
      FCorrespondant->AjouterErreur(u"Cours", FNum, String(RS_DiagManquant));
    else if (!ComparerEchecs(propre.Diagnostics, trouve->Diagnostics))
      FCorrespondant->AjouterErreur(u"Cours", FNum, String(RS_DiagDivergent));
  }
  return true;
}
