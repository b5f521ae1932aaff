// The classes of the school: name, level, principal teachers, grading
// rhythm, the ministry division they match, publication settings and their
// row of weekly constraints. One row is protected: the empty class, which
// partitions, parts and relations point to while they have no real class.
#pragma once

#include "datamodel/resources/ContraintesClasse.h"
#include "datamodel/resources/DivisionGEP.h"
#include "datamodel/resources/EtablissementBase.h"
#include "datamodel/resources/ExamenScolaire.h"
#include "datamodel/resources/Filiere.h"
#include "datamodel/resources/MaquetteReleve.h"
#include "datamodel/resources/Professeur.h"
#include "datamodel/timetable/Calendrier.h"
#include "datamodel/timetable/Niveau.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/Couleur.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "datamodel/values/GenreNotation.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/containers/Ensembles.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

#include <functional>

enum TypeOrigineCreationClasse : Byte
{
  OCCL_Utilisateur,
  OCCL_Vide
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationClasse, u"OCCL_Utilisateur", u"OCCL_Vide")

enum TypeDateSaisieOrientation : Byte
{
  DSO_Debut1iereDemandeFamille,
  DSO_Fin1iereDemandeFamille,
  DSO_Debut2iemeDemandeFamille,
  DSO_Fin2iemeDemandeFamille,
  DSO_Avis,
  DSO_Decision
};
XI_DECRIRE_ENUMERATION(TypeDateSaisieOrientation, u"DSO_Debut1iereDemandeFamille", u"DSO_Fin1iereDemandeFamille",
                       u"DSO_Debut2iemeDemandeFamille", u"DSO_Fin2iemeDemandeFamille", u"DSO_Avis", u"DSO_Decision")

enum TypePublierSaisieOrientation : Byte
{
  PSO_DemandeFamille,
  PSO_Avis,
  PSO_Decision
};
XI_DECRIRE_ENUMERATION(TypePublierSaisieOrientation, u"PSO_DemandeFamille", u"PSO_Avis", u"PSO_Decision")

// The colour of a class that does not exist, and of classes coloured
// differently.
inline constexpr TColor cCouleurClasseParDefaut = 0x99FFFF;

struct TypeClasse
{
  Cardinal Ident = 0;
  TypeOrigineCreationClasse OrigineCreation = OCCL_Utilisateur;
  String Nom;
  Cardinal NumeroCalendrierPreferentiel = 0;
  TypeGenreNotation GenreNotation = NotationAucune;
  Cardinal NumeroNiveau = 0;
  Cardinal NumeroProfPrincipal = 0;
  Cardinal NumeroProfPrincipal2 = 0;
  Boolean BulletinPersonnalise = false;
  Boolean RelevePersonnalise = false;
  Cardinal NumeroExamenScolaire = 0;
  Cardinal NumeroFiliere = 0;
  String Infos;
  Cardinal Effectif = 0;
  Cardinal NumeroDivisionGEP = 0;
  String NomDivisionGEP;
  Cardinal NumeroEtablissementBase = 0;
  Cardinal NumeroContraintes = 0;
  TColor Couleur = 0;
  TDateTime DatesSaisieOrientations[6] = {};
  Boolean PublierSaisieOrientations[3] = {};
  Boolean PublierBrevet = false;
  TDateTime DatePublierBrevet = 0;
  Boolean PublierCompetence = false;
  TDateTime DatePublierCompetence = 0;
  Cardinal NumeroMaquetteReleve = 0;
  String SuffixePourGroupe;
  Boolean EstExtrait = false;
  Boolean EstExtraitPostBac = false;
  Boolean Visible = false;
};

const TDescriptionRecord& DecrireRecord(const TypeClasse*);

// What the classes read of the parameter blocks, when a class is prepared
// or asked for its grading periods. A missing source gives the blocks'
// defaults: quarterly grading, no dates.
struct TypeParametresClasse
{
  // The grading block's default rhythm.
  std::function<TypeGenreNotation()> NotationParDefaut;
  // The year block's ends of the second quarter and of the first half-year.
  std::function<TDateTime()> FinSecondTrimestre;
  std::function<TDateTime()> FinPremierSemestre;
  // The year block's first date.
  std::function<TDateTime()> PremiereDate;
};

// The tables a class row refers to; a table not given is not checked.
struct TypeTablesClasse
{
  TXiCalendrier* Calendriers = nullptr;
  TXiContraintesClasse* Contraintes = nullptr;
  TXiDivisionGEP* DivisionsGEP = nullptr;
  TXiEtablissementBase* Etablissements = nullptr;
  TXiExamenScolaire* Examens = nullptr;
  TXiFiliere* Filieres = nullptr;
  TXiMaquetteReleve* MaquettesReleve = nullptr;
  TXiNiveau* Niveaux = nullptr;
  TXiProfesseur* Professeurs = nullptr;
};

class TXiClasse_Base : public TXiFen<TypeClasse>
{
  XI_DECLARER_CLASSE(TXiClasse_Base, TXiFen<TypeClasse>)

  TXiClasse_Base(TypeParametresClasse AParametres, const TypeTablesClasse& ATables);

  TIndexComparaison<TypeClasse>* IndexNom;
  TIndexComparaison<TypeClasse>* IndexVisibleExtraitNom;
  TIndexComparaison<TypeClasse>* IndexProfPrincipal;
  TIndexComparaison<TypeClasse>* IndexProfPrincipal2;
  TIndexComparaison<TypeClasse>* IndexDivisionGEP;
  // The empty class only, unique.
  TIndexComparaison<TypeClasse>* IndexOrigine;
  TIndexComparaison<TypeClasse>* IndexCalendrierPreferentiel;
  TIndexComparaison<TypeClasse>* IndexContraintes;
  TIndexComparaison<TypeClasse>* IndexEtablissementBase;
  TIndexComparaison<TypeClasse>* IndexExamenScolaire;
  TIndexComparaison<TypeClasse>* IndexFiliere;
  TIndexComparaison<TypeClasse>* IndexMaquetteReleve;
  TIndexComparaison<TypeClasse>* IndexNiveau;

  const TypeTablesClasse& Tables() const { return FTables; }

protected:
  TypeParametresClasse FParametres;
  TypeTablesClasse FTables;
};

class TXiClasse : public TXiClasse_Base
{
  XI_DECLARER_CLASSE(TXiClasse, TXiClasse_Base)

  static constexpr Integer cReserveClasseVide = 0;

  using TXiClasse_Base::TXiClasse_Base;
  // Only the levels checked.
  explicit TXiClasse(TXiNiveau* ANiveaux) : TXiClasse_Base({}, TypeTablesClasse{.Niveaux = ANiveaux}) {}

  void DefautContenu(TypeClasse& AContenu) override;

  // 0 while the initial articles have not run.
  Cardinal ClasseVide() const { return NumeroReserve(cReserveClasseVide); }
  void NoterClasseVide(Cardinal ANumero) { NoterReserve(cReserveClasseVide, ANumero); }
  // The row of origin OCCL_Vide; 0 when none.
  Cardinal ClasseDOrigineVide();

  // --- Lookups (a number without a row answers 0, False or empty) ---

  // Exactly that name; 0 when none.
  Cardinal ClasseDeNom(const String& ANom);
  // With ATolerant: the first class at or after the name passed through the
  // system's code page, if its name equals the given one but for case and
  // accents.
  Cardinal ChercherClasseDeNom(const String& ANom, Boolean ATolerant);
  TCardinalDynArray ClassesParNumeroCalendrierPreferentiel(Cardinal AValeur);
  TCardinalDynArray ClassesParNumeroDivisionGEP(Cardinal AValeur);
  TCardinalDynArray ClassesParNumeroEtablissementBase(Cardinal AValeur);
  TCardinalDynArray ClassesParNumeroExamenScolaire(Cardinal AValeur);
  TCardinalDynArray ClassesParNumeroFiliere(Cardinal AValeur);
  TCardinalDynArray ClassesParNumeroMaquetteReleve(Cardinal AValeur);
  TCardinalDynArray ClassesParNumeroNiveau(Cardinal AValeur);
  TCardinalDynArray ClassesParNumeroProfPrincipal(Cardinal AValeur);
  TCardinalDynArray ClassesParNumeroProfPrincipal2(Cardinal AValeur);
  TCardinalDynArray ClassesDuNiveau(Cardinal ANiveau) { return ClassesParNumeroNiveau(ANiveau); }
  TypeEnsembleCardinal ClassesDuProfPrincipal(Cardinal AProfesseur);
  // AQuel: 0 either, 1 the first, 2 the second; both rows must exist.
  Boolean EstProfPrincipal(Cardinal AClasse, Cardinal AProfesseur, Integer AQuel);
  TCardinalDynArray ProfsPrincipaux(Cardinal AClasse) const;
  Boolean EstDuNiveauPredefini(Cardinal AClasse, TypeOrigineCreationNiveau AOrigine);
  Boolean EstClasseDeTroisieme(Cardinal AClasse) { return EstDuNiveauPredefini(AClasse, OCN_Pre_3EME); }
  // 0 for a class graded by none or several rhythms.
  TDateTime DateDebutDernierePeriodeNotation(const TypeClasse& AClasse) const;
  Integer NombreClassesReelles() const { return NbArticles() - (ClasseVide() != 0 ? 1 : 0); }
  Cardinal ClasseDeNomDivisionGEP(const String& ANom);
  // In name order, the empty class left out.
  TCardinalDynArray ClassesVisiblesExtraites();
  Integer NombreClassesVisiblesExtraites() { return static_cast<Integer>(ClassesVisiblesExtraites().size()); }
  TCardinalDynArray ClassesVisibles();
  Integer NombreClassesVisibles() { return static_cast<Integer>(ClassesVisibles().size()); }
  TColor CouleurDeLaClasse(Cardinal AClasse) const;
  // The colour all share; the default colour when none or they differ.
  TColor CouleurCommune(TTableauOuvert<Cardinal> AClasses) const;

  Boolean EstExtraitDeLaClasse(Cardinal AClasse) const { return ValeurChamp(AClasse, &TypeClasse::EstExtrait); }
  TypeGenreNotation GenreNotationDeLaClasse(Cardinal AClasse) const
  {
    return ValeurChamp(AClasse, &TypeClasse::GenreNotation);
  }
  Cardinal NiveauDeLaClasse(Cardinal AClasse) const { return ValeurChamp(AClasse, &TypeClasse::NumeroNiveau); }
  Cardinal ProfPrincipalDeLaClasse(Cardinal AClasse) const
  {
    return ValeurChamp(AClasse, &TypeClasse::NumeroProfPrincipal);
  }
  Cardinal ProfPrincipal2DeLaClasse(Cardinal AClasse) const
  {
    return ValeurChamp(AClasse, &TypeClasse::NumeroProfPrincipal2);
  }
  Cardinal DivisionGEPDeLaClasse(Cardinal AClasse) const
  {
    return ValeurChamp(AClasse, &TypeClasse::NumeroDivisionGEP);
  }
  Cardinal EtablissementDeLaClasse(Cardinal AClasse) const
  {
    return ValeurChamp(AClasse, &TypeClasse::NumeroEtablissementBase);
  }
  Cardinal NumeroEtablissementDeLaClasse(Cardinal AClasse) const;
  String NomDeLaClasse(Cardinal AClasse) const { return ValeurChamp(AClasse, &TypeClasse::Nom); }

  // --- Extraction: never the empty class; True when written ---

  Boolean ModifierEstExtrait(Cardinal AClasse, Boolean AValeur);
  Boolean ModifierEstExtraitDeToutes(Boolean AValeur);

private:
};
