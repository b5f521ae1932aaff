// The options of the automatic placement and optimisation of courses. The
// placement engine reads them; this block keeps them, gives their defaults
// and records their changes.
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"
#include "datamodel/parameters/ParametresGrille.h"
#include "datamodel/parameters/TypesCalculateur.h"
#include "datamodel/values/JoursSemaine.h"
#include "foundation/time/Domaine.h"

XI_DECLARER_RS(RS_CritereIncorrect_D, u"Critère de calcul incorrect (%d)");

// Which weeks of the timetable are locked, and whether they lock as they pass.
struct TypeParametresVerrouSemaines
{
  TypeDomaine FDomaineVerrouillage;
  Boolean FClotureAutomatique = false;

  // The weeks to lock today: those before the week of today (or of the
  // year's end once it has passed); none before the year's start.
  TypeDomaine DomaineACloturer(TDateTime ADateDebutPremiereSemaine, TDateTime ADateDebutAnnee,
                               TDateTime ADateFinAnnee) const;
  TypeDomaine DomaineACloturer(TDateTime ADateDebutPremiereSemaine, TDateTime ADateDebutAnnee, TDateTime ADateFinAnnee,
                               TDateTime AAujourdhui) const;

  friend bool operator==(const TypeParametresVerrouSemaines&, const TypeParametresVerrouSemaines&) = default;
};

class TParametresCalculateur : public TParametresDecrits<TParametresCalculateur>
{
  XI_DECLARER_CLASSE(TParametresCalculateur, TParametresDecrits<TParametresCalculateur>)

  enum : Cardinal
  {
    iOptionsCalcul = 0,
    iOptionsMultiCalcul = 1,
    iRegrouperAutourDemiPension = 2,
    iOptionsCalculQuinzaines = 3,
    iInfosPoids = 5,
    iJourneesAIgnorer = 6,
    iRepartitionServicesDP = 7,
    iRegroupementRencontres = 8,
    iMaxContraintesParRessource = 9,
    iIndispANePasAppliquer = 10,
    iAssouplissements = 11,
    iViolationsActives = 12,
    iEtalerCoursSurSemaine_Optim = 13,
    iAutoriserDepassementSeuils = 14,
    iPrioritesOptimisation = 15
  };

  // The grid block is not owned.
  explicit TParametresCalculateur(TParametresGrille* AGrille);

  static const TDescriptionParametres<TParametresCalculateur>& Description();

  void InitialiserParDefaut() override;
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresCalculateur& AAutre) const;

  // Criteria and relaxations out of their enumeration raise ERangeError.
  void ModifierOptionCalcul(TypeGenreOption AGenre, Integer AVal);
  void ModifierOptionsCalcul(const TypeOptions& AOptions);
  // Criteria 1 to 9.
  void ModifierOptionMultiCalcul(Integer ACritere, Integer ADebut, Integer AFin, Integer APas);
  void ModifierOptionsMultiCalcul(const TypeOptionsMultiCalcul& AOptions);
  void ModifierRegrouperAutourDemiPension(Boolean AValeur);
  void ModifierRepartitionServicesDP(Boolean AValeur);
  void ModifierViolationsActives(Boolean AValeur);
  void ModifierEtalerCoursSurSemaine_Optim(Boolean AValeur);
  void ModifierAutoriserDepassementSeuils(Boolean AValeur);
  void ModifierMaxContraintesParRessource(Cardinal AValeur);
  void ModifierOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& AValeur);
  void ModifierJourneesAIgnorer(const TypeJoursSemaine& AValeur);
  void ModifierRegroupementRencontres(const TypeRegroupementRencontre& AValeur);
  void ModifierIndispANePasAppliquer(const TypeDiagnostics& AValeur);
  void ModifierInfosPoids(Cardinal ALimiteMax, Cardinal ALimiteMatin, Cardinal ALimiteJournee, Cardinal ALimiteApMidi);
  void ModifierAssouplissement(TypeGenreAssouplissement AGenre, const TypeAssouplissement& AValeur);
  void ModifierPrioritesOptimisation(TypeTypeOptim AGenre, const TypeListePrioOptim& AListe);
  void SetAssouplissements(const TypeTableauAssouplissements& AValeur) { FAssouplissements = AValeur; }
  // Spreads the courses over the week with the country's secondary weights,
  // or puts back its default ones.
  void ModifierEtalerCoursSurSemaine_Auto(Boolean AValeur);
  // 1 with the secondary weights, 0 with the defaults, 2 otherwise.
  Integer EtatEtalementCoursSurSemaine() const;

  const TypeOptions& OptionsCalcul() const { return FOptionsCalcul; }
  const TypeOptionsMultiCalcul& OptionsMultiCalcul() const { return FOptionsMultiCalcul; }
  Boolean RegrouperAutourDemiPension() const { return FRegrouperAutourDemiPension; }
  const TypeOptionsCalculQuinzaines& OptionsCalculQuinzaines() const { return FOptionsCalculQuinzaines; }
  const TypeInfosPoids& InfosPoids() const { return FInfosPoids; }
  const TypeJoursSemaine& JourneesAIgnorer() const { return FJourneesAIgnorer; }
  Boolean RepartitionServicesDP() const { return FRepartitionServicesDP; }
  const TypeRegroupementRencontre& RegroupementRencontres() const { return FRegroupementRencontres; }
  Cardinal MaxContraintesParRessource() const { return FMaxContraintesParRessource; }
  const TypeDiagnostics& IndispANePasAppliquer() const { return FIndispANePasAppliquer; }
  const TypeTableauAssouplissements& Assouplissements() const { return FAssouplissements; }
  Boolean ViolationsActives() const { return FViolationsActives; }
  Boolean EtalerCoursSurSemaine_Optim() const { return FEtalerCoursSurSemaine_Optim; }
  Boolean AutoriserDepassementSeuils() const { return FAutoriserDepassementSeuils; }
  const TypeListePrioOptim& PrioritesOptimisation(TypeTypeOptim AGenre) const;

private:
  TParametresGrille* FGrille;
  TypeOptions FOptionsCalcul{};
  TypeOptionsMultiCalcul FOptionsMultiCalcul{};
  Boolean FRegrouperAutourDemiPension = false;
  TypeOptionsCalculQuinzaines FOptionsCalculQuinzaines;
  TypeInfosPoids FInfosPoids;
  TypeJoursSemaine FJourneesAIgnorer;
  Boolean FRepartitionServicesDP = true;
  TypeRegroupementRencontre FRegroupementRencontres;
  Cardinal FMaxContraintesParRessource = 0;
  TypeDiagnostics FIndispANePasAppliquer;
  TypeTableauAssouplissements FAssouplissements{};
  Boolean FViolationsActives = false;
  Boolean FEtalerCoursSurSemaine_Optim = false;
  Boolean FAutoriserDepassementSeuils = false;
  std::array<TypeListePrioOptim, 2> FPrioritesOptimisation{};
};
