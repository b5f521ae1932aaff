// The links of the timetable's description: data that joins several
// containers and belongs to none, the constraints between the subjects of
// classes and the places of the courses in the week's grid. A link reads
// its data after the containers it refers to, holds it with abstract
// numbers, and writes it as elements of the document's root.
#pragma once

#include "datamodel/resources/IncompatibiliteMatiereClasse.h"
#include "datamodel/values/FrequencePlace.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/time/Domaine.h"
#include "selftest/correspondence/CorrespondanceAbstraite.h"

#include <functional>
#include <vector>

XI_DECLARER_RS(RS_LienAttributRequis_S_S, u"%0:s : l'attribut \"%1:s\" est requis");
XI_DECLARER_RS(RS_LienPlaceHorsGrille_S_D, u"placement du cours %0:s hors de la grille (%1:d)");
XI_DECLARER_RS(RS_LienPeriodeInconnue_S, u"période \"%0:s\" inconnue");
XI_DECLARER_RS(RS_LienContrainteRefusee_S, u"contrainte entre matières refusée : %0:s");
XI_DECLARER_RS(RS_LienPlacementsSansMoteur,
               u"Les placements ne peuvent pas encore être enregistrés dans une base : il faut le moteur de placement");

String IncompatibiliteVersTexte(TypeIncompatibiliteMatiereClasse AIncom);
// Rien for a text that names no kind.
TypeIncompatibiliteMatiereClasse TexteVersIncompatibilite(StringView ATexte);

// Every maximal clique (two vertices or more, each pair an edge) of the
// undirected graph of the edges given, once, its vertices ascending.
void EnumererCliquesMaximales(const std::vector<std::pair<Cardinal, Cardinal>>& AAretes,
                              const std::function<void(const TIntegerDynArray&)>& ARappel);

// Subjects pairwise incompatible in the same way, for a set of classes.
struct TypeContrainteEnsembleClassesMatieresAbs
{
  TypeIncompatibiliteMatiereClasse Incompatibilite = MemeDemiJournee;
  TypeEnsembleCardinal Matieres;
  TypeEnsembleCardinal Classes;
};

// A constraint between two given subjects, for a set of classes.
struct TypeContrainteSuccessionMatiereMatiere
{
  Cardinal Matiere1 = 0;
  Cardinal Matiere2 = 0;
  TypeEnsembleCardinal Classes;
  TypeIncompatibiliteMatiereClasse Incompatibilite = MemeDemiJournee;
  Cardinal MaxHeures = 0;
};

// A constraint of each listed subject with itself, for a set of classes.
struct TypeContrainteClasseMatiereEnsembleAbs
{
  Cardinal FCurClass = 0;
  TypeIncompatibiliteMatiereClasse Incompatibilite = MemeDemiJournee;
  Cardinal MaxHeures = 0;
  TypeEnsembleCardinal Matieres;
  TypeEnsembleCardinal Classes;
};

struct TypeContrainteMatiereEnsembleAbs
{
  TypeIncompatibiliteMatiereClasse Incompatibilite = MemeDemiJournee;
  Cardinal MaxHeures = 0;
  TypeEnsembleCardinal Matieres;
};

// Subjects and classes are abstract numbers of "Matiere" and "Classe"; the
// class 0 stands for no particular class.
class TContraintesMatieres : public TLienRessource
{
  XI_DECLARER_CLASSE(TContraintesMatieres, TLienRessource)

  // Reads the constraints of the classes read (and of no particular
  // class) whose subjects were read; the lists are read again each time.
  void LireBase(TCorrespondance* AInfo, TAccesBaseCorrespondance* AIBase) override;
  // A constraint the service refuses fails the description (EConteneurBase).
  void EcrireBase(TCorrespondance* AInfo, TAccesBaseCorrespondance* AIBase) override;
  // Refuses (EConvertError) a subject or class the document does not hold.
  void LireXML(TCorrespondance* AInfo, TNoeudXML ANode) override;
  void EcrireXML(TCorrespondance* AInfo, TNoeudXML ANode, Boolean ADesorg) override;
  void SupprimerInfo(TCorrespondance* AInfo, TAccesBaseCorrespondance* AIBase) override;
  // Self read from a base, ALien the written description.
  Boolean Comparer(TCorrespondance* AInfo, TLienRessource* ALien) override;

  void AjouterContrainte(TypeIncompatibiliteMatiereClasse AIncom, Cardinal AMat1, Cardinal AMat2, Cardinal AMaxHeures,
                         Cardinal AClasse);
  // Always false: the enumeration goes on.
  Boolean AjouterClique(const TIntegerDynArray& AClique);
  void InsererContrainteClasse(Cardinal AClasse);

  std::vector<TypeContrainteEnsembleClassesMatieresAbs> FContraintes;
  std::vector<TypeContrainteSuccessionMatiereMatiere> FContraintes2;
  std::vector<TypeContrainteClasseMatiereEnsembleAbs> FContraintes3;
  Cardinal FCurClass = 0;
  TypeIncompatibiliteMatiereClasse FCurContrainte = MemeDemiJournee;
  std::vector<TypeContrainteMatiereEnsembleAbs> FContraintesClasse;
  // The constraints written into a base.
  TypeEnsembleCardinal FRelations;
};

struct TypePlacementAbstrait
{
  Cardinal Place = 0;
  // -1 for a child course, whose place is relative to its father.
  Integer Jour = 0;
  Cardinal Cours = 0;
  TypeDomaine Domaine;
  TypeGenrePeriode Periode = SemaineAB;
  Boolean Verrou = false;
};

// The places of the placed courses.
class TContraitesPlacements : public TLienRessource
{
  XI_DECLARER_CLASSE(TContraitesPlacements, TLienRessource)

  // The placed courses among those read (children through their father's
  // place); read again each time.
  void LireBase(TCorrespondance* AInfo, TAccesBaseCorrespondance* AIBase) override;
  // Placing needs the placement engine, which is not built: a description
  // holding placements is refused (EConteneurBase) and writes nothing.
  void EcrireBase(TCorrespondance* AInfo, TAccesBaseCorrespondance* AIBase) override;
  // Refuses (EConvertError) an unknown course, a missing place, an unknown
  // period or weeks, a place outside the grid of the base description.
  void LireXML(TCorrespondance* AInfo, TNoeudXML ANode) override;
  void EcrireXML(TCorrespondance* AInfo, TNoeudXML ANode, Boolean ADesorg) override;
  void SupprimerInfo(TCorrespondance* AInfo, TAccesBaseCorrespondance* AIBase) override;
  Boolean Comparer(TCorrespondance* AInfo, TLienRessource* ALien) override;

  std::vector<TypePlacementAbstrait> FPlacements;
};
