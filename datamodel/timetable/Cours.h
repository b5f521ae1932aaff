// The courses: a subject for a duration on some weeks at a place of the
// weekly grid, with its label, modality, weighting, alternance, calendar and
// site, its placement state, and, for a complex course, its father. Every
// question the table answers often is one range of one of its indexes.
#pragma once

#include "datamodel/timetable/Alternance.h"
#include "datamodel/timetable/Calendrier.h"
#include "datamodel/timetable/LibelleCours.h"
#include "datamodel/timetable/Matiere.h"
#include "datamodel/timetable/Modalite.h"
#include "datamodel/timetable/Ponderation.h"
#include "datamodel/timetable/Site.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/timetable/TypesCours.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "datamodel/values/GenreRessource.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/containers/EnsembleBits.h"
#include "foundation/containers/EnsembleEnum.h"
#include "foundation/containers/LongSet.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

#include <string>
#include <type_traits>

XI_DECLARER_RS(RS_CycleCoursPeres_D, u"Les cours pères forment un cycle (cours %0:d)");

// A chain of fathers comes back to a course: the table is corrupt.
class ECycleCoursPeres : public Exception
{
  XI_DECLARER_CLASSE(ECycleCoursPeres, Exception)

  explicit ECycleCoursPeres(Cardinal ACours);
};

struct TypeCours
{
  Cardinal Ident = 0;
  TypeStatutCours StatutCours = TypeStatutCours::EnseignementNormal;
  // A child's place is relative to its father's.
  Cardinal Place = 0;
  Cardinal Duree = 0;
  TypeGenrePeriode Periode = TypeGenrePeriode::SemaineA;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  TypeParenteCours Parente = TypeParenteCours::CoursSimple;
  Cardinal NumeroCoursPere = 0;
  Boolean DansDomaine = false;
  TypeChoixSemaine ChoixSemaine;
  Integer ValeurTri1 = 0;
  Integer ValeurTri2 = 0;
  Cardinal AnciennePlace = 0;
  Cardinal NumeroLibelle = 0;
  Boolean EstExtrait = false;
  TypeEtatCours Etat = TypeEtatCours::EnEchec;
  TypeSmallSet Familles;
  TypeRaisonEchec RaisonEchec = TypeRaisonEchec::Indetermine;
  Cardinal NumeroServiceEVS = 0;
  TypeModeRepartition ModeRepartition = TypeModeRepartition::Aucun;
  TypeModeRepartition ModeRepartitionReel = TypeModeRepartition::Aucun;
  TypeHomogeneiteCours Homogeneite;
  Cardinal IdentifiantCours = 0;
  TypeModaliteDElection ModaliteDElection = TypeModaliteDElection::SansModalite;
  Boolean AvecInterClasse = false;
  TypeInfosCours InfosCours;
  TDateTime DerniereModif = 0;
  Boolean Fractionnable = false;
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroSite = 0;
  Cardinal NumeroPonderation = 0;
  Cardinal NumeroAlternance = 0;
  Cardinal NumeroModalite = 0;
  Cardinal NumeroCalendrier = 0;
  Boolean AlternanceAutomatique = false;
  Boolean CoursFilsVolatiles = false;
  TypeStatusExportationDalmire StatusExportationDalmire = SDL_ExporterNotation;
  TypeStatutExportationSTSWEB StatutExportationSTSWEB = SESTS_ManuelAutoriserExportAPriori;
  Boolean CoEnseignement = false;
  Boolean PersonnaliseForce = false;
  TypeImpsMonoBloc ImpressionMonoBloc;
  TypeImpSeancesProfs ImpressionSeancesProfs = TISP_Aucun;
  Boolean VerrouJaune = false;
  Cardinal IdentOrvo = 0;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;

  // Its enumerations hold values they name.
  Boolean EstValide() const;
  Boolean EstUnCoursDeCoEnseignement() const;
  Boolean AdmetRessourcesPartielles() const;
  String StrDomaineCours() const { return DomaineCours.ToString(); }
  String StrDomainePotentielCours() const { return DomainePotentiel.ToString(); }
  Boolean EstCoursImpose() const { return Etat == TypeEtatCours::Impose; }
  Boolean EstNormal() const { return StatutCours == TypeStatutCours::EnseignementNormal; }

  // A field's value as text: an enumeration value's name, a set's members
  // as "[A, B]" (numbers for a set of numbers), "Unknown type" for any other
  // kind of value.
  template <class T>
  static String TexteValeurType(const T& AValeur);
};

namespace DetailTexteValeurType {
template <class T>
struct TEnsemble : std::false_type
{
};
template <class E, std::size_t N>
struct TEnsemble<TEnsembleEnum<E, N>> : std::true_type
{
  static String NomMembre(int AMembre) { return NomValeurEnumeration(static_cast<E>(AMembre)); }
  static constexpr int Nombre = static_cast<int>(N);
  static Boolean Contient(const TEnsembleEnum<E, N>& A, int AMembre) { return A.Contient(static_cast<E>(AMembre)); }
};
template <class M, int N>
struct TEnsemble<TEnsembleBits<M, N>> : std::true_type
{
  static String NomMembre(int AMembre) { return AsciiVersChaine(std::to_string(AMembre)); }
  static constexpr int Nombre = N;
  static Boolean Contient(const TEnsembleBits<M, N>& A, int AMembre) { return A.Contient(AMembre); }
};
} // namespace DetailTexteValeurType

template <class T>
String TypeCours::TexteValeurType(const T& AValeur)
{
  using TEnsemble = DetailTexteValeurType::TEnsemble<T>;
  if constexpr (std::is_enum_v<T> && EnumerationDecrite<T>)
    return NomValeurEnumeration(AValeur);
  else if constexpr (TEnsemble::value)
  {
    String texte = u"[";
    Boolean premier = true;
    for (int membre = 0; membre < TEnsemble::Nombre; ++membre)
      if (TEnsemble::Contient(AValeur, membre))
      {
        if (!premier)
          texte += u", ";
        texte += TEnsemble::NomMembre(membre);
        premier = false;
      }
    return texte + u"]";
  }
  else
    return u"Unknown type";
}

const TDescriptionRecord& DecrireRecord(const TypeCours*);

// The compared fields of DifferencesCours, in member order.
enum class TypeChampCours : Byte
{
  Ident,
  StatutCours,
  ChoixSemaine,
  DomaineCours,
  DomainePotentiel,
  Place,
  Duree,
  NumeroLibelle,
  Etat,
  Periode,
  RaisonEchec,
  ModeRepartition,
  ModeRepartitionReel,
  Parente,
  IdentifiantCours,
  ModaliteDElection,
  AvecInterClasse,
  InfosCours,
  DerniereModif,
  Fractionnable,
  NumeroMatiere,
  NumeroSite,
  NumeroPonderation,
  NumeroAlternance,
  NumeroModalite,
  NumeroCalendrier,
  CoursFilsVolatiles,
  StatusExportationDalmire,
  CoEnseignement,
  PersonnaliseForce,
  ImpressionMonoBloc,
  ImpressionSeancesProfs,
  VerrouJaune
};
using TypeChampsCours = TEnsembleEnum<TypeChampCours, 33>;

class TXiCours_Base : public TXiFen<TypeCours>
{
  XI_DECLARER_CLASSE(TXiCours_Base, TXiFen<TypeCours>)

  TXiCours_Base(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiLibelleCours* ALibelles,
                TXiMatiere* AMatieres, TXiModalite* AModalites, TXiPonderation* APonderations, TXiSite* ASites);

  // In declaration order.
  TIndexComparaison<TypeCours>* IndexMatierePlace;
  TIndexComparaison<TypeCours>* IndexPlaceMatiere;
  TIndexComparaison<TypeCours>* IndexIdentOrvo;
  TIndexComparaison<TypeCours>* IndexMatierePlaceDecroissante;
  TIndexComparaison<TypeCours>* IndexStatutPlace;
  TIndexComparaison<TypeCours>* IndexStatutDomaineEtat;
  TIndexComparaison<TypeCours>* IndexStatutDomaineTri;
  TIndexComparaison<TypeCours>* IndexServiceEVS;
  TIndexComparaison<TypeCours>* IndexStatutParentePere;
  TIndexComparaison<TypeCours>* IndexStatutParenteDomaineEtat;
  TIndexComparaison<TypeCours>* IndexStatutTri;
  TIndexComparaison<TypeCours>* IndexIdentifiantCalendrier;
  TIndexComparaison<TypeCours>* IndexAlternance;
  TIndexComparaison<TypeCours>* IndexCalendrier;
  TIndexComparaison<TypeCours>* IndexCoursPere;
  TIndexComparaison<TypeCours>* IndexLibelle;
  TIndexComparaison<TypeCours>* IndexModalite;
  TIndexComparaison<TypeCours>* IndexPonderation;
  TIndexComparaison<TypeCours>* IndexSite;

protected:
  TXiAlternance* FAlternances;
  TXiCalendrier* FCalendriers;
  TXiLibelleCours* FLibelles;
  TXiMatiere* FMatieres;
  TXiModalite* FModalites;
  TXiPonderation* FPonderations;
  TXiSite* FSites;
};

class TXiCours : public TXiCours_Base
{
  XI_DECLARER_CLASSE(TXiCours, TXiCours_Base)

  using TXiCours_Base::TXiCours_Base;

  // The blank subject, the default weighting and modality, the empty
  // alternance.
  void DefautContenu(TypeCours& AContenu) override;
  void Vider() override;

  // --- Courses of a reference ---

  TCardinalDynArray CoursDeLAlternance(Cardinal AAlternance);
  TCardinalDynArray CoursDuCalendrier(Cardinal ACalendrier);
  TCardinalDynArray CoursDuLibelle(Cardinal ALibelle);
  TCardinalDynArray CoursDeLaModalite(Cardinal AModalite);
  TCardinalDynArray CoursDeLaPonderation(Cardinal APonderation);
  TCardinalDynArray CoursDuSite(Cardinal ASite);
  // By decreasing place.
  TCardinalDynArray CoursDeLaMatiere(Cardinal AMatiere);
  // Normal ones, by increasing place.
  TCardinalDynArray CoursNormauxDeLaMatiere(Cardinal AMatiere);

  // --- Courses by status ---

  TCardinalDynArray CoursDuStatut(TypeStatutCours AStatut);
  // Status by status, in increasing status.
  TCardinalDynArray CoursDesStatuts(const TypeEnsembleStatut& AStatuts);
  TCardinalDynArray CoursNormaux();
  Integer NombreCoursHorsFils(TypeStatutCours AStatut);
  Boolean ExisteCoursOptimisable();
  // In number order: normal, failed, extracted, in the domain, not a child.
  TCardinalDynArray CoursEnEchec();

  // --- Fathers and children ---

  TCardinalDynArray CoursFils(Cardinal APere);
  Integer NombreCoursFils(Cardinal APere);
  TCardinalDynArray CoursFilsOuCours(Cardinal ACours);
  TCardinalDynArray FreresDuCours(Cardinal ACours);
  // The brothers whose span overlaps and whose week kind is compatible.
  TCardinalDynArray FreresSuperposes(Cardinal ACours);
  // The course must exist (EExceptionArticleInexistant).
  Cardinal NumeroCoursPere(Cardinal ACours) const;
  void LireCoursPere(Cardinal ACours, TypeCours& APere) const;
  // A child's place is its father's plus its own when the father is placed.
  Cardinal PlaceEffective(const TypeCours& AContenu) const;
  Cardinal PlaceEffectiveDeNumero(Cardinal ACours) const;
  TypePlaceEtDuree PlaceEtDureeDuCours(Cardinal ACours) const;

  // --- One course ---

  TypeDomaine DomaineDuCours(Cardinal ACours) const { return ValeurChamp(ACours, &TypeCours::DomaineCours); }
  Cardinal DureeDuCours(Cardinal ACours) const { return ValeurChamp(ACours, &TypeCours::Duree); }
  Cardinal CalendrierDuCours(Cardinal ACours) const { return ValeurChamp(ACours, &TypeCours::NumeroCalendrier); }
  Cardinal MatiereDuCours(Cardinal ACours) const { return ValeurChamp(ACours, &TypeCours::NumeroMatiere); }
  TypeStatutCours StatutDuCours(Cardinal ACours) const { return ValeurChamp(ACours, &TypeCours::StatutCours); }
  Boolean EstCoursPere(Cardinal ACours) const;
  Boolean EstCoursFils(Cardinal ACours) const;
  Boolean EstCoursExtrait(Cardinal ACours) const { return ValeurChamp(ACours, &TypeCours::EstExtrait); }
  Boolean EstCoursDeCoEnseignement(Cardinal ACours) const;
  // A child's is its father's, up the chain.
  TypeEtatCours EtatDuCours(Cardinal ACours) const;
  Boolean EstCoursPlaceSurDomaine(Cardinal ACours, const TypeDomaine& ADomaine) const;
  // Increasing.
  TCardinalDynArray CoursDuCalendrierSurDomaine(Cardinal ACalendrier, const TypeDomaine& ADomaine, Boolean AAvecFils);

  // --- Course identifiers ---

  TCardinalDynArray CoursDIdentifiant(Cardinal AIdentifiant, Cardinal ACalendrier);
  Boolean EstCoursDIdentifiantRepertorie(Cardinal ACours);
  Cardinal NouvelIdentifiantCours() { return ++FIdentifiantCours; }
  void NoterIdentifiantCours(Cardinal AIdentifiant)
  {
    if (AIdentifiant > FIdentifiantCours)
      FIdentifiantCours = AIdentifiant;
  }
  Cardinal IdentifiantCours() const { return FIdentifiantCours; }

  static TypeChampsCours DifferencesCours(const TypeCours& A, const TypeCours& B);

protected:
  TEtatXi* CreerEtat() const override;
  void SauverEtat(TEtatXi& AEtat) const override;
  void CopierEtat(const TEtatXi& ASource) override;

private:
  // The father of a child, raising when it is missing.
  const TypeCours& PereExistant(const TypeCours& AFils) const;

  Cardinal FIdentifiantCours = 0;
};
