// The program's technical options (the set "Options FENMOR"): switches for
// developers and for a few behaviours under trial. One live record for the
// process, set from the defaults on first use; each option is declared with
// its dotted name and its description, and read from or written to the
// program's settings file under the set's name, one key per option.
#pragma once

#include "foundation/containers/EnsembleEnum.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

#include <functional>
#include <vector>

class TRegistre;

XI_DECLARER_RS(RS_ValeurOptionIncorrecte_SS, u"Valeur incorrecte pour l'option \"%0:s\" : \"%1:s\"");

enum TypeParametreGroupeDEleve : Byte
{
  PRGE_ConserverRelationGroupeEleve
};
using TypeParametresGroupeDEleve = TEnsembleEnum<TypeParametreGroupeDEleve, 1>;

enum TypeActivationVerificateur : Byte
{
  TAV_ActifSurTouteVerificationBase,
  TAV_ActifEnVerificationManuelle,
  TAV_Inactif
};

// The groups of options, walked by their dotted names.
struct TypeOptionsSauvegardeServeur
{
  Boolean changementinterdit = false;
  Boolean enminutes = false;

  friend bool operator==(const TypeOptionsSauvegardeServeur&, const TypeOptionsSauvegardeServeur&) = default;
};

struct TypeOptionsImportSconet
{
  Boolean Commun = false;

  friend bool operator==(const TypeOptionsImportSconet&, const TypeOptionsImportSconet&) = default;
};

struct TypeOptionsExportXmlVersEnt
{
  Boolean aveccommentairedomaine = false;

  friend bool operator==(const TypeOptionsExportXmlVersEnt&, const TypeOptionsExportXmlVersEnt&) = default;
};

// Member names are the options' names as files and the options window show
// them.
struct TypeOptionsFenmor
{
  Boolean debug = false;
  TypeOptionsSauvegardeServeur sauvegardeserveur;
  Boolean EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = false;
  TypeOptionsImportSconet ImportSconet;
  TypeParametresGroupeDEleve GroupesDEleves;
  Boolean LireOldDomaineCoursDalmire = false;
  Boolean PasDAbsencesSurSemainesFeriees = false;
  TypeActivationVerificateur VerificateurSuperpositionCours = TAV_ActifEnVerificationManuelle;
  Boolean FicheEleveCommune = true;
  TypeOptionsExportXmlVersEnt exportxmlversent;

  friend bool operator==(const TypeOptionsFenmor&, const TypeOptionsFenmor&) = default;
};

// One declared option: its dotted name, its description, and its value as
// text. ADepuisTexte answers False, leaving the record alone, for a text
// that is no value of the option.
struct TypeDeclarationOption
{
  String Nom;
  String Description;
  std::function<String(const TypeOptionsFenmor&)> EnTexte;
  std::function<Boolean(TypeOptionsFenmor&, StringView)> DepuisTexte;
};

struct TypeDeclarationOptions
{
  // The set's name, also the settings path its options are kept under.
  String NomOptions;
  // In the record's order.
  std::vector<TypeDeclarationOption> Options;

  const TypeDeclarationOption* Trouver(StringView ANom) const;
};

const TypeDeclarationOptions& DeclarationOptionsFenmor();

// The live record of the process: the defaults, adjusted for debugging
// when debug is set.
TypeOptionsFenmor& OptionsFenmor();
// Under debug: no change of the server's backup settings, backups not in
// minutes, internship half-days kept in the absence count, week comments
// in the timetable export.
void AppliquerModeDebugOptionsFenmor(TypeOptionsFenmor& AOptions);
// Back to the defaults.
void ReinitialiserOptionsFenmor();

// Reads every option kept in the settings; an option not kept stays as it
// is. A kept text that is no value of its option leaves the option as it is
// and is listed in the answer (one French message per option refused).
TStringDynArray LireOptionsFenmor(TRegistre& ARegistre, TypeOptionsFenmor& AOptions);
// Writes every option; False when the settings could not be written
// (the registry's message says why).
Boolean EcrireOptionsFenmor(TRegistre& ARegistre, const TypeOptionsFenmor& AOptions);
