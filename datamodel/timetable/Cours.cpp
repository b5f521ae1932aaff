#include "datamodel/timetable/Cours.h"

#include "foundation/serialisation/InfoType.h"

#include "foundation/runtime/Format.h"

#include <algorithm>

namespace {
const TTypeInfo* InfoTypeFamilles()
{
  static const TTypeInfo element = InfoTypeEnumeration<Byte>("TypeFamille", 0, 7);
  static const TTypeInfo info = InfoTypeEnsemble("TypeSmallSet", &element);
  return &info;
}

const TTypeInfo* InfoTypeInfosCours()
{
  static const TTypeInfo element = InfoTypeEnumeration<Byte>("TypeInfoCours", 0, 15);
  static const TTypeInfo info = InfoTypeEnsemble("TypeInfosCours", &element);
  return &info;
}

// A state's number, and whether it stands for a placed course.
Boolean EstPlace(TypeEtatCours AEtat)
{
  return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

class TEtatXiCours : public TEtatXiFen
{
  XI_DECLARER_CLASSE(TEtatXiCours, TEtatXiFen)

public:
  TEtatXiCours() = default;

  Cardinal IdentifiantCours = 0;
};
} // namespace

ECycleCoursPeres::ECycleCoursPeres(Cardinal ACours)
  : Exception(Format(RS_CycleCoursPeres_D, {static_cast<Int64>(ACours)}))
{
}

// --- The record ---

Boolean TypeCours::EstValide() const
{
  constexpr auto tous = TypeChoixSemaine::Tout();
  return EstValeurEnumeration(StatutCours) && EstValeurEnumeration(Etat) && EstValeurEnumeration(ModeRepartition) &&
         EstValeurEnumeration(StatusExportationDalmire) && ChoixSemaine <= tous;
}

Boolean TypeCours::EstUnCoursDeCoEnseignement() const
{
  return EstNormal() && Parente == TypeParenteCours::CoursSimple && CoEnseignement;
}

Boolean TypeCours::AdmetRessourcesPartielles() const
{
  return EstNormal() && Parente == TypeParenteCours::CoursSimple && !CoEnseignement;
}

const TDescriptionRecord& DecrireRecord(const TypeCours*)
{
  using C = TypeCours;
  static const TDescriptionRecord d{
    "TypeCours",
    {Champ(u"Ident", &C::Ident),
     Champ(u"StatutCours", &C::StatutCours),
     Champ(u"Place", &C::Place),
     Champ(u"Duree", &C::Duree),
     Champ(u"Periode", &C::Periode),
     Champ(u"DomaineCours", &C::DomaineCours),
     Champ(u"DomainePotentiel", &C::DomainePotentiel),
     Champ(u"Parente", &C::Parente),
     Champ(u"NumeroCoursPere", &C::NumeroCoursPere),
     Champ(u"DansDomaine", &C::DansDomaine),
     Champ(u"ChoixSemaine", &C::ChoixSemaine,
           InfoTypeEnsembleEnum<TypeChoixSemaine, TypeSemaineFrequence>("TypeChoixSemaine")),
     Champ(u"ValeurTri1", &C::ValeurTri1),
     Champ(u"ValeurTri2", &C::ValeurTri2),
     Champ(u"AnciennePlace", &C::AnciennePlace),
     Champ(u"NumeroLibelle", &C::NumeroLibelle),
     Champ(u"EstExtrait", &C::EstExtrait),
     Champ(u"Etat", &C::Etat),
     Champ(u"Familles", &C::Familles, InfoTypeFamilles()),
     Champ(u"RaisonEchec", &C::RaisonEchec),
     Champ(u"NumeroServiceEVS", &C::NumeroServiceEVS),
     Champ(u"ModeRepartition", &C::ModeRepartition),
     Champ(u"ModeRepartitionReel", &C::ModeRepartitionReel),
     Champ(u"Homogeneite", &C::Homogeneite,
           InfoTypeEnsembleEnum<TypeHomogeneiteCours, TypeHomogeneite>("TypeHomogeneiteCours")),
     Champ(u"IdentifiantCours", &C::IdentifiantCours),
     Champ(u"ModaliteDElection", &C::ModaliteDElection),
     Champ(u"AvecInterClasse", &C::AvecInterClasse),
     Champ(u"InfosCours", &C::InfosCours, InfoTypeInfosCours()),
     Champ(u"DerniereModif", &C::DerniereModif, &InfoTypeTDateTime),
     Champ(u"Fractionnable", &C::Fractionnable),
     Champ(u"NumeroMatiere", &C::NumeroMatiere),
     Champ(u"NumeroSite", &C::NumeroSite),
     Champ(u"NumeroPonderation", &C::NumeroPonderation),
     Champ(u"NumeroAlternance", &C::NumeroAlternance),
     Champ(u"NumeroModalite", &C::NumeroModalite),
     Champ(u"NumeroCalendrier", &C::NumeroCalendrier),
     Champ(u"AlternanceAutomatique", &C::AlternanceAutomatique),
     Champ(u"CoursFilsVolatiles", &C::CoursFilsVolatiles),
     Champ(u"StatusExportationDalmire", &C::StatusExportationDalmire),
     Champ(u"StatutExportationSTSWEB", &C::StatutExportationSTSWEB),
     Champ(u"CoEnseignement", &C::CoEnseignement),
     Champ(u"PersonnaliseForce", &C::PersonnaliseForce),
     Champ(u"ImpressionMonoBloc", &C::ImpressionMonoBloc,
           InfoTypeEnsembleEnum<TypeImpsMonoBloc, TypeImpMonoBloc>("TypeImpsMonoBloc")),
     Champ(u"ImpressionSeancesProfs", &C::ImpressionSeancesProfs),
     Champ(u"VerrouJaune", &C::VerrouJaune),
     Champ(u"IdentOrvo", &C::IdentOrvo),
     Champ(u"DomaineAppel", &C::DomaineAppel),
     Champ(u"DomaineAppelSaisieProf", &C::DomaineAppelSaisieProf)}};
  return d;
}

// --- The table ---

TXiCours_Base::TXiCours_Base(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiLibelleCours* ALibelles,
                             TXiMatiere* AMatieres, TXiModalite* AModalites, TXiPonderation* APonderations,
                             TXiSite* ASites)
  : FAlternances(AAlternances), FCalendriers(ACalendriers), FLibelles(ALibelles), FMatieres(AMatieres),
    FModalites(AModalites), FPonderations(APonderations), FSites(ASites)
{
  DeclarerTableDeMemeType<TXiCours>(AAlternances, ACalendriers, ALibelles, AMatieres, AModalites, APonderations,
                                    ASites);
  IndexMatierePlace = DeclarerIndex(false, {u"NumeroMatiere", u"Place"});
  IndexPlaceMatiere = DeclarerIndex(false, {u"Place", u"NumeroMatiere"});
  IndexIdentOrvo = DeclarerIndex(false, {u"IdentOrvo"});
  IndexMatierePlaceDecroissante = DeclarerIndex(false, {u"NumeroMatiere", u"!Place"});
  IndexStatutPlace = DeclarerIndex(false, {u"StatutCours", u"Place"});
  IndexStatutDomaineEtat = DeclarerIndex(false, {u"StatutCours", u"!DansDomaine", u"!EstExtrait", u"Etat", u"Parente"});
  IndexStatutDomaineTri = DeclarerIndex(false, {u"StatutCours", u"!DansDomaine", u"!EstExtrait", u"ValeurTri1",
                                                u"ValeurTri2", u"NumeroCoursPere", u"Parente"});
  IndexServiceEVS = DeclarerIndex(false, {u"NumeroServiceEVS"});
  IndexStatutParentePere = DeclarerIndex(false, {u"StatutCours", u"Parente", u"NumeroCoursPere"});
  IndexStatutParenteDomaineEtat = DeclarerIndex(
    false, {u"StatutCours", u"Parente", u"!DansDomaine", u"!EstExtrait", u"Etat", u"RaisonEchec"});
  IndexStatutTri = DeclarerIndex(false, {u"StatutCours", u"ValeurTri1", u"ValeurTri2", u"NumeroCoursPere", u"Parente"});
  IndexIdentifiantCalendrier = DeclarerIndex(false, {u"IdentifiantCours", u"NumeroCalendrier"});
  IndexAlternance = DeclarerIndex(false, {u"NumeroAlternance"});
  IndexCalendrier = DeclarerIndex(false, {u"NumeroCalendrier"});
  IndexCoursPere = DeclarerIndex(false, {u"NumeroCoursPere"});
  IndexLibelle = DeclarerIndex(false, {u"NumeroLibelle"});
  IndexModalite = DeclarerIndex(false, {u"NumeroModalite"});
  IndexPonderation = DeclarerIndex(false, {u"NumeroPonderation"});
  IndexSite = DeclarerIndex(false, {u"NumeroSite"});

  Reference(u"NumeroAlternance", FAlternances, false);
  Reference(u"NumeroCalendrier", FCalendriers, true);
  Reference(u"NumeroCoursPere", this, true);
  Reference(u"NumeroLibelle", FLibelles, true);
  Reference(u"NumeroMatiere", FMatieres, false);
  Reference(u"NumeroModalite", FModalites, false);
  Reference(u"NumeroPonderation", FPonderations, false);
  Reference(u"NumeroSite", FSites, true);
}

void TXiCours::DefautContenu(TypeCours& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.NumeroLibelle = 0;
  AContenu.NumeroMatiere = FMatieres ? FMatieres->MatiereVide() : 0;
  AContenu.NumeroSite = 0;
  AContenu.NumeroPonderation = FPonderations ? FPonderations->PonderationParDefaut() : 0;
  AContenu.NumeroAlternance = FAlternances ? FAlternances->AlternanceVide() : 0;
  AContenu.NumeroModalite = FModalites ? FModalites->ModaliteParDefaut() : 0;
  AContenu.NumeroCalendrier = 0;
  AContenu.StatusExportationDalmire = SDL_ExporterNotation;
  AContenu.StatutExportationSTSWEB = SESTS_ManuelAutoriserExportAPriori;
  AContenu.CoEnseignement = false;
  AContenu.PersonnaliseForce = false;
  AContenu.ImpressionMonoBloc = {};
  AContenu.ImpressionSeancesProfs = TISP_Aucun;
}

void TXiCours::Vider()
{
  inherited::Vider();
  FIdentifiantCours = 0;
}

TEtatXi* TXiCours::CreerEtat() const
{
  return ::Creer<TEtatXiCours>();
}

void TXiCours::SauverEtat(TEtatXi& AEtat) const
{
  inherited::SauverEtat(AEtat);
  static_cast<TEtatXiCours&>(AEtat).IdentifiantCours = FIdentifiantCours;
}

void TXiCours::CopierEtat(const TEtatXi& ASource)
{
  inherited::CopierEtat(ASource);
  FIdentifiantCours = static_cast<const TEtatXiCours&>(ASource).IdentifiantCours;
}

// --- Courses of a reference ---

TCardinalDynArray TXiCours::CoursDeLAlternance(Cardinal AAlternance)
{
  return NumerosParChamp(IndexAlternance, &TypeCours::NumeroAlternance, AAlternance);
}

TCardinalDynArray TXiCours::CoursDuCalendrier(Cardinal ACalendrier)
{
  return NumerosParChamp(IndexCalendrier, &TypeCours::NumeroCalendrier, ACalendrier);
}

TCardinalDynArray TXiCours::CoursDuLibelle(Cardinal ALibelle)
{
  return NumerosParChamp(IndexLibelle, &TypeCours::NumeroLibelle, ALibelle);
}

TCardinalDynArray TXiCours::CoursDeLaModalite(Cardinal AModalite)
{
  return NumerosParChamp(IndexModalite, &TypeCours::NumeroModalite, AModalite);
}

TCardinalDynArray TXiCours::CoursDeLaPonderation(Cardinal APonderation)
{
  return NumerosParChamp(IndexPonderation, &TypeCours::NumeroPonderation, APonderation);
}

TCardinalDynArray TXiCours::CoursDuSite(Cardinal ASite)
{
  return NumerosParChamp(IndexSite, &TypeCours::NumeroSite, ASite);
}

TCardinalDynArray TXiCours::CoursDeLaMatiere(Cardinal AMatiere)
{
  return NumerosParChamp(IndexMatierePlaceDecroissante, &TypeCours::NumeroMatiere, AMatiere);
}

TCardinalDynArray TXiCours::CoursNormauxDeLaMatiere(Cardinal AMatiere)
{
  TCardinalDynArray resultat;
  TypeCours cle{};
  cle.NumeroMatiere = AMatiere;
  TIterateur it;
  if (!OuvrirParcoursSurCle(IndexMatierePlace, cle, 1, it))
    return resultat;
  while (ParcoursSuivant(it) && it.Article()->Contenu.NumeroMatiere == AMatiere)
    if (it.Article()->Contenu.EstNormal())
      resultat.push_back(it.FNumero);
  return resultat;
}

// --- Courses by status ---

TCardinalDynArray TXiCours::CoursDuStatut(TypeStatutCours AStatut)
{
  TypeCours cle{};
  cle.StatutCours = AStatut;
  return ChercherNumeros(IndexStatutParentePere, cle, 1);
}

TCardinalDynArray TXiCours::CoursDesStatuts(const TypeEnsembleStatut& AStatuts)
{
  TCardinalDynArray resultat;
  for (Byte s = 0; s < 5; ++s)
    if (AStatuts.Contient(static_cast<TypeStatutCours>(s)))
      for (Cardinal numero : CoursDuStatut(static_cast<TypeStatutCours>(s)))
        if (std::find(resultat.begin(), resultat.end(), numero) == resultat.end())
          resultat.push_back(numero);
  return resultat;
}

TCardinalDynArray TXiCours::CoursNormaux()
{
  TypeCours cle{};
  cle.StatutCours = TypeStatutCours::EnseignementNormal;
  return ChercherNumeros(IndexStatutDomaineEtat, cle, 1);
}

Integer TXiCours::NombreCoursHorsFils(TypeStatutCours AStatut)
{
  TypeCours cle{};
  cle.StatutCours = AStatut;
  const Integer tous = NombreEgaux(IndexStatutParentePere, cle, 1);
  cle.Parente = TypeParenteCours::CoursFils;
  return tous - NombreEgaux(IndexStatutParentePere, cle, 2);
}

Boolean TXiCours::ExisteCoursOptimisable()
{
  TypeCours cle{};
  cle.StatutCours = TypeStatutCours::EnseignementNormal;
  cle.DansDomaine = true;
  cle.EstExtrait = true;
  for (Cardinal numero : ChercherNumeros(IndexStatutDomaineEtat, cle, 3))
    if (ValeurChamp(numero, &TypeCours::Etat) != TypeEtatCours::Impose)
      return true;
  return false;
}

TCardinalDynArray TXiCours::CoursEnEchec()
{
  TypeCours cle{};
  cle.StatutCours = TypeStatutCours::EnseignementNormal;
  cle.DansDomaine = true;
  cle.EstExtrait = true;
  cle.Etat = TypeEtatCours::EnEchec;
  TCardinalDynArray resultat;
  for (Cardinal numero : ChercherNumeros(IndexStatutDomaineEtat, cle, 4))
    if (ValeurChamp(numero, &TypeCours::Parente) != TypeParenteCours::CoursFils)
      resultat.push_back(numero);
  std::sort(resultat.begin(), resultat.end());
  return resultat;
}

// --- Fathers and children ---

TCardinalDynArray TXiCours::CoursFils(Cardinal APere)
{
  TypeCours cle{};
  cle.StatutCours = TypeStatutCours::EnseignementNormal;
  cle.Parente = TypeParenteCours::CoursFils;
  cle.NumeroCoursPere = APere;
  return ChercherNumeros(IndexStatutParentePere, cle, 3);
}

Integer TXiCours::NombreCoursFils(Cardinal APere)
{
  TypeCours cle{};
  cle.StatutCours = TypeStatutCours::EnseignementNormal;
  cle.Parente = TypeParenteCours::CoursFils;
  cle.NumeroCoursPere = APere;
  return NombreEgaux(IndexStatutParentePere, cle, 3);
}

TCardinalDynArray TXiCours::CoursFilsOuCours(Cardinal ACours)
{
  TCardinalDynArray fils = CoursFils(ACours);
  if (fils.empty())
    fils.push_back(ACours);
  return fils;
}

TCardinalDynArray TXiCours::FreresDuCours(Cardinal ACours)
{
  const TypeCours* c = Contenu(ACours);
  if (!c || c->Parente != TypeParenteCours::CoursFils)
    return {};
  TCardinalDynArray freres = CoursFils(c->NumeroCoursPere);
  freres.erase(std::remove(freres.begin(), freres.end(), ACours), freres.end());
  std::sort(freres.begin(), freres.end());
  return freres;
}

TCardinalDynArray TXiCours::FreresSuperposes(Cardinal ACours)
{
  TCardinalDynArray resultat;
  const TypeCours* c = Contenu(ACours);
  if (!c)
    return resultat;
  const Int64 debut = c->Place;
  const Int64 fin = Int64(c->Place) + Int64(c->Duree) - 1;
  for (Cardinal frere : FreresDuCours(ACours))
  {
    const TypeCours& f = AccederArticleVerifie(frere)->Contenu;
    const Int64 debutFrere = f.Place;
    const Int64 finFrere = Int64(f.Place) + Int64(f.Duree) - 1;
    const Boolean periodesCompatibles = c->Periode == TypeGenrePeriode::SemaineAB ||
                                        f.Periode == TypeGenrePeriode::SemaineAB || c->Periode == f.Periode;
    if (debutFrere <= fin && debut <= finFrere && periodesCompatibles)
      resultat.push_back(frere);
  }
  return resultat;
}

Cardinal TXiCours::NumeroCoursPere(Cardinal ACours) const
{
  return AccederArticleVerifie(ACours)->Contenu.NumeroCoursPere;
}

void TXiCours::LireCoursPere(Cardinal ACours, TypeCours& APere) const
{
  LireArticle(NumeroCoursPere(ACours), APere);
}

const TypeCours& TXiCours::PereExistant(const TypeCours& AFils) const
{
  return AccederArticleVerifie(AFils.NumeroCoursPere)->Contenu;
}

Cardinal TXiCours::PlaceEffective(const TypeCours& AContenu) const
{
  if (AContenu.Parente != TypeParenteCours::CoursFils)
    return AContenu.Place;
  const TypeCours& pere = PereExistant(AContenu);
  return EstPlace(pere.Etat) ? pere.Place + AContenu.Place : pere.Place;
}

Cardinal TXiCours::PlaceEffectiveDeNumero(Cardinal ACours) const
{
  return PlaceEffective(AccederArticleVerifie(ACours)->Contenu);
}

TypePlaceEtDuree TXiCours::PlaceEtDureeDuCours(Cardinal ACours) const
{
  const TypeCours* c = Contenu(ACours);
  if (!c)
    return TypePlaceEtDuree();
  return PlaceEtDuree(PlaceEffective(*c), c->Duree, c->Periode, c->DomaineCours);
}

// --- One course ---

Boolean TXiCours::EstCoursPere(Cardinal ACours) const
{
  return ValeurChamp(ACours, &TypeCours::Parente) == TypeParenteCours::CoursPere;
}

Boolean TXiCours::EstCoursFils(Cardinal ACours) const
{
  return ValeurChamp(ACours, &TypeCours::Parente) == TypeParenteCours::CoursFils;
}

Boolean TXiCours::EstCoursDeCoEnseignement(Cardinal ACours) const
{
  const TypeCours* c = Contenu(ACours);
  return c && c->EstUnCoursDeCoEnseignement();
}

TypeEtatCours TXiCours::EtatDuCours(Cardinal ACours) const
{
  const TypeCours* c = Contenu(ACours);
  // A chain longer than the table comes back on itself.
  for (Integer pas = 0; c && c->Parente == TypeParenteCours::CoursFils; ++pas)
  {
    if (pas > NbArticles())
      throw ECycleCoursPeres(ACours);
    c = Contenu(c->NumeroCoursPere);
  }
  return c ? c->Etat : TypeEtatCours::EnEchec;
}

Boolean TXiCours::EstCoursPlaceSurDomaine(Cardinal ACours, const TypeDomaine& ADomaine) const
{
  const TypeCours* c = Contenu(ACours);
  return c && c->EstNormal() && c->Parente != TypeParenteCours::CoursPere && EstPlace(c->Etat) &&
         ADomaine <= c->DomaineCours;
}

TCardinalDynArray TXiCours::CoursDuCalendrierSurDomaine(Cardinal ACalendrier, const TypeDomaine& ADomaine,
                                                        Boolean AAvecFils)
{
  TCardinalDynArray resultat;
  for (Cardinal numero : CoursDuCalendrier(ACalendrier))
  {
    const TypeCours& c = AccederArticleVerifie(numero)->Contenu;
    if (c.EstNormal() && c.DomainePotentiel == ADomaine && (AAvecFils || c.Parente != TypeParenteCours::CoursFils))
      resultat.push_back(numero);
  }
  std::sort(resultat.begin(), resultat.end());
  return resultat;
}

// --- Course identifiers ---

TCardinalDynArray TXiCours::CoursDIdentifiant(Cardinal AIdentifiant, Cardinal ACalendrier)
{
  TypeCours cle{};
  cle.IdentifiantCours = AIdentifiant;
  cle.NumeroCalendrier = ACalendrier;
  return ChercherNumeros(IndexIdentifiantCalendrier, cle, 2);
}

Boolean TXiCours::EstCoursDIdentifiantRepertorie(Cardinal ACours)
{
  const TypeCours& c = AccederArticleVerifie(ACours)->Contenu;
  const Cardinal premier = ChercherNumero(IndexIdentifiantCalendrier, c, 2);
  const TypeCours* p = Contenu(premier);
  return p && p->IdentifiantCours == c.IdentifiantCours && p->NumeroCalendrier == c.NumeroCalendrier;
}

TypeChampsCours TXiCours::DifferencesCours(const TypeCours& A, const TypeCours& B)
{
  TypeChampsCours d;
  auto noter = [&d](TypeChampCours AChamp, bool ADiffere) {
    if (ADiffere)
      d.Inclure(AChamp);
  };
  using C = TypeChampCours;
  noter(C::Ident, A.Ident != B.Ident);
  noter(C::StatutCours, A.StatutCours != B.StatutCours);
  noter(C::ChoixSemaine, !(A.ChoixSemaine == B.ChoixSemaine));
  noter(C::DomaineCours, !(A.DomaineCours == B.DomaineCours));
  noter(C::DomainePotentiel, !(A.DomainePotentiel == B.DomainePotentiel));
  noter(C::Place, A.Place != B.Place);
  noter(C::Duree, A.Duree != B.Duree);
  noter(C::NumeroLibelle, A.NumeroLibelle != B.NumeroLibelle);
  noter(C::Etat, A.Etat != B.Etat);
  noter(C::Periode, A.Periode != B.Periode);
  noter(C::RaisonEchec, A.RaisonEchec != B.RaisonEchec);
  noter(C::ModeRepartition, A.ModeRepartition != B.ModeRepartition);
  noter(C::ModeRepartitionReel, A.ModeRepartitionReel != B.ModeRepartitionReel);
  noter(C::Parente, A.Parente != B.Parente);
  noter(C::IdentifiantCours, A.IdentifiantCours != B.IdentifiantCours);
  noter(C::ModaliteDElection, A.ModaliteDElection != B.ModaliteDElection);
  noter(C::AvecInterClasse, A.AvecInterClasse != B.AvecInterClasse);
  noter(C::InfosCours, !(A.InfosCours == B.InfosCours));
  noter(C::DerniereModif, A.DerniereModif != B.DerniereModif);
  noter(C::Fractionnable, A.Fractionnable != B.Fractionnable);
  noter(C::NumeroMatiere, A.NumeroMatiere != B.NumeroMatiere);
  noter(C::NumeroSite, A.NumeroSite != B.NumeroSite);
  noter(C::NumeroPonderation, A.NumeroPonderation != B.NumeroPonderation);
  noter(C::NumeroAlternance, A.NumeroAlternance != B.NumeroAlternance);
  noter(C::NumeroModalite, A.NumeroModalite != B.NumeroModalite);
  noter(C::NumeroCalendrier, A.NumeroCalendrier != B.NumeroCalendrier);
  noter(C::CoursFilsVolatiles, A.CoursFilsVolatiles != B.CoursFilsVolatiles);
  noter(C::StatusExportationDalmire, A.StatusExportationDalmire != B.StatusExportationDalmire);
  noter(C::CoEnseignement, A.CoEnseignement != B.CoEnseignement);
  noter(C::PersonnaliseForce, A.PersonnaliseForce != B.PersonnaliseForce);
  noter(C::ImpressionMonoBloc, !(A.ImpressionMonoBloc == B.ImpressionMonoBloc));
  noter(C::ImpressionSeancesProfs, A.ImpressionSeancesProfs != B.ImpressionSeancesProfs);
  noter(C::VerrouJaune, A.VerrouJaune != B.VerrouJaune);
  return d;
}
