// The containers of the division of pupils: classes, partitions of a
// class, class parts and groups. The product-neutral classes hold the data,
// their XML form and their comparison; the timetable product's classes
// (suffix ORVO) read them from a school base and write them through the
// services.
#pragma once

#include "datamodel/values/CollectionsRessources.h"
#include "datamodel/values/Couleur.h"
#include "datamodel/values/GenreRessource.h"
#include "datamodel/values/JoursSemaine.h"
#include "selftest/correspondence/CorrespondanceAbstraite.h"

#include <vector>

struct TypePoidsMatiere
{
  Cardinal Matiere = 0;
  Cardinal Poids = 0;
};

struct TypeRelationPartiesAbstraite
{
  Cardinal Partie = 0;
  Boolean Obligatoire = false;
};

class TConteneurClasse : public TConteneur
{
  XI_DECLARER_CLASSE(TConteneurClasse, TConteneur)
  using TConteneur::TConteneur;

  static StringView NomNoeudXML() { return u"Classe"; }
  Cardinal LectureEcritureXML(Boolean AMode, TNoeudXML ANode) override;
  Boolean CompareInfo(TConteneur* AConteneur) override;

  String FNom;
  Cardinal FNumeroCalendrier = 0;
  Cardinal FRes = 0;
  Cardinal FEffectif = 0;
  TColor FCouleur = 0;
  String FCode;
  Cardinal FMaxHeuresJour = 0;
  Cardinal FMaxHeuresHebdo = 0;
};

class TConteneurClasseORVO : public TConteneurClasse
{
  XI_DECLARER_CLASSE(TConteneurClasseORVO, TConteneurClasse)
  using TConteneurClasse::TConteneurClasse;

  void LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero) override;
  Cardinal EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix) override;
  Cardinal LectureEcritureXML(Boolean AMode, TNoeudXML ANode) override;
  void SupprimerBase(TAccesBaseCorrespondance* AIBase) override;

  Cardinal FMaxHeuresParJour = 0;
  Cardinal FMaxHeuresMatin = 0;
  Cardinal FMaxHeuresApresMidi = 0;
  // Half-days a week; 8 or more is no limit.
  Cardinal FMaxMatinsTravailles = 8;
  Cardinal FMaxApresMidisTravailles = 8;
  Cardinal FJoursEcourtesAuPlusTotGarantis = 0;
  Cardinal FNombreHeuresEcourteesAuPlusTot = 0;
  Cardinal FJoursEcourtesAuPlusTardGarantis = 0;
  Cardinal FNombreHeuresEcourteesAuPlusTard = 0;
  Boolean FTravailEnDemiJournee = false;
  std::vector<TypePoidsMatiere> FPoids;
  // The class has half-board days of its own.
  Boolean FSetDemiPension = false;
  TypeJoursSemaine FJoursConcernesDemiPension;
};

class TConteneurPartition : public TConteneur
{
  XI_DECLARER_CLASSE(TConteneurPartition, TConteneur)
  using TConteneur::TConteneur;

  static StringView NomNoeudXML() { return u"Partition"; }
  Cardinal LectureEcritureXML(Boolean AMode, TNoeudXML ANode) override;
  Boolean CompareInfo(TConteneur* AConteneur) override;

  String FNom;
  Cardinal FRes = 0;
  Cardinal FNumeroClasse = 0;
  TColor FCouleurParties = 0;
};

class TConteneurPartitionORVO : public TConteneurPartition
{
  XI_DECLARER_CLASSE(TConteneurPartitionORVO, TConteneurPartition)
  using TConteneurPartition::TConteneurPartition;

  void LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero) override;
  Cardinal EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix) override;
  void SupprimerBase(TAccesBaseCorrespondance* AIBase) override;
};

class TConteneurPartieDivision : public TConteneur
{
  XI_DECLARER_CLASSE(TConteneurPartieDivision, TConteneur)
  using TConteneur::TConteneur;

  static StringView NomNoeudXML() { return u"PartieDivision"; }
  // Ghost parts are left out.
  static Boolean EstRessourceCorrecte(TAccesBaseCorrespondance* AIBase, Cardinal ANumero, Cardinal APere);
  void LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero) override;
  Cardinal EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix) override;
  void EcritureRelationsBase(TAccesBaseCorrespondance* AIBase, StringView APrefix) override;
  Cardinal LectureEcritureXML(Boolean AMode, TNoeudXML ANode) override;
  Boolean CompareInfo(TConteneur* AConteneur) override;
  void SupprimerBase(TAccesBaseCorrespondance* AIBase) override;

  String FNom;
  Cardinal FEffectif = 0;
  Cardinal FRes = 0;
  Cardinal FNumeroClasse = 0;
  // 0 for a part outside any partition.
  Cardinal FNumeroPartition = 0;
  std::vector<TypeRelationPartiesAbstraite> FRelationsParties;
};

class TConteneurGroupe : public TConteneur
{
  XI_DECLARER_CLASSE(TConteneurGroupe, TConteneur)
  using TConteneur::TConteneur;

  static StringView NomNoeudXML() { return u"Groupe"; }
  void LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero) override;
  Cardinal EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix) override;
  Cardinal LectureEcritureXML(Boolean AMode, TNoeudXML ANode) override;
  Boolean CompareInfo(TConteneur* AConteneur) override;
  void SupprimerRelationsBase(TAccesBaseCorrespondance* AIBase) override;
  void SupprimerBase(TAccesBaseCorrespondance* AIBase) override;

  String FNom;
  Boolean FGenere = false;
  Cardinal FNumeroCalendrier = 0;
  Cardinal FEffectif = 0;
  Cardinal FNiveau = 0;
  Cardinal FRes = 0;
  // (kind, abstract number) of the components.
  TypeEnsembleGenreRessourceEtNumero FListeRess;
  // The component relations created in the target base.
  TypeEnsembleCardinal FEnsDestroy;
};
