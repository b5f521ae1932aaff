// The containers of subjects, disciplines, teachers (and their time
// constraints), rooms and room groups. The product-neutral classes hold the
// data, their XML form and their comparison; the timetable product's
// classes (suffix ORVO) read them from a school base and write them through
// the services.
#pragma once

#include "datamodel/values/Couleur.h"
#include "datamodel/values/JoursSemaine.h"
#include "selftest/correspondence/CorrespondanceAbstraite.h"

class TConteneurMatiere : public TConteneur
{
  XI_DECLARER_CLASSE(TConteneurMatiere, TConteneur)
  using TConteneur::TConteneur;

  static StringView NomNoeudXML() { return u"Matiere"; }
  Cardinal LectureEcritureXML(Boolean AMode, TNoeudXML ANode) override;
  Boolean CompareInfo(TConteneur* AConteneur) override;

  // The subject's code.
  String FNom;
  String FLibelle;
  Cardinal FNbOcc = 0;
  Cardinal FRes = 0;
  Cardinal FMaxHeures = 0;
  Cardinal FMaxHeuresJour = 0;
  Cardinal FNumeroDiscipline = 0;
  TypeEnsembleCardinal FMatiereIncomp;
  TColor FCouleurMatiere = 0;
};

class TConteneurMatiereORVO : public TConteneurMatiere
{
  XI_DECLARER_CLASSE(TConteneurMatiereORVO, TConteneurMatiere)
  using TConteneurMatiere::TConteneurMatiere;

  void LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero) override;
  Cardinal EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix) override;
  void SupprimerBase(TAccesBaseCorrespondance* AIBase) override;
};

class TConteneurDiscipline : public TConteneur
{
  XI_DECLARER_CLASSE(TConteneurDiscipline, TConteneur)
  using TConteneur::TConteneur;

  static StringView NomNoeudXML() { return u"Discipline"; }
  void LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero) override;
  Cardinal EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix) override;
  Cardinal LectureEcritureXML(Boolean AMode, TNoeudXML ANode) override;
  Boolean CompareInfo(TConteneur* AConteneur) override;
  void SupprimerBase(TAccesBaseCorrespondance* AIBase) override;

  String FNom;
  String FLibelle;
  Cardinal FRes = 0;
};

class TConteneurProf : public TConteneur
{
  XI_DECLARER_CLASSE(TConteneurProf, TConteneur)
  using TConteneur::TConteneur;

  static StringView NomNoeudXML() { return u"Professeur"; }
  // "ROT13": names are written anonymised.
  void SetParametre(StringView AParam, StringView AVal) override;
  Cardinal LectureEcritureXML(Boolean AMode, TNoeudXML ANode) override;
  Boolean CompareInfo(TConteneur* AConteneur) override;

  String FNom;
  String FPrenom;
  Cardinal FRes = 0;
  Cardinal FNumeroDiscipline = 0;
  String FCode;
  Cardinal FMaxHeuresJour = 0;
  Cardinal FMaxHeuresHebdo = 0;
  Boolean FRot13 = false;
};

class TConteneurProfORVO : public TConteneurProf
{
  XI_DECLARER_CLASSE(TConteneurProfORVO, TConteneurProf)
  using TConteneurProf::TConteneurProf;

  void LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero) override;
  Cardinal EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix) override;
  void SupprimerBase(TAccesBaseCorrespondance* AIBase) override;
};

// A teacher's time constraints, written on the teacher's element.
class TConteneurInfoProf : public TConteneur
{
  XI_DECLARER_CLASSE(TConteneurInfoProf, TConteneur)
  using TConteneur::TConteneur;

  void LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero) override;
  // AResult: the teacher just written.
  Cardinal EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix) override;
  Cardinal LectureEcritureXML(Boolean AMode, TNoeudXML ANode) override;
  Boolean CompareInfo(TConteneur* AConteneur) override;

  Cardinal FMaxHeuresParJour = 0;
  Cardinal FMaxHeuresMatin = 0;
  Cardinal FMaxHeuresApresMidi = 0;
  // Half-days a week; 8 or more is no limit.
  Cardinal FMaxMatinsTravailles = 8;
  Cardinal FMaxApresMidisTravailles = 8;
  Cardinal FJoursLibresGarantis = 0;
  Cardinal FDemiJoursLibresGarantis = 0;
  Cardinal FJoursEcourtesAuPlusTotGarantis = 0;
  Cardinal FNombreHeuresEcourteesAuPlusTot = 0;
  Cardinal FJoursEcourtesAuPlusTardGarantis = 0;
  Cardinal FNombreHeuresEcourteesAuPlusTard = 0;
  Boolean FTravailEnDemiJournee = false;
  Boolean FSetDemiPension = false;
  TypeJoursSemaine FJoursConcernesDemiPension;
};

class TConteneurSalle : public TConteneur
{
  XI_DECLARER_CLASSE(TConteneurSalle, TConteneur)
  using TConteneur::TConteneur;

  static StringView NomNoeudXML() { return u"Salle"; }
  Cardinal LectureEcritureXML(Boolean AMode, TNoeudXML ANode) override;
  Boolean CompareInfo(TConteneur* AConteneur) override;

  String FNom;
  // The room group (abstract).
  Cardinal FGroupe = 0;
  // Several occurrences: carried by the room group of the same article.
  Boolean FOccurence = false;
  Cardinal FRes = 0;
  Cardinal FResRel = 0;
  // The site's rank, -1 for the base's default site.
  Integer FSite = -1;
  Cardinal FEffectif = 0;
  String FCode;
};

class TConteneurSalleORVO : public TConteneurSalle
{
  XI_DECLARER_CLASSE(TConteneurSalleORVO, TConteneurSalle)
  using TConteneurSalle::TConteneurSalle;

  void LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero) override;
  Cardinal EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix) override;
  void SupprimerBase(TAccesBaseCorrespondance* AIBase) override;
  Boolean DoitCreerNouveau() override { return false; }
  void SupprimerRelationsBase(TAccesBaseCorrespondance* AIBase) override;
};

class TConteneurGroupeSalle : public TConteneur
{
  XI_DECLARER_CLASSE(TConteneurGroupeSalle, TConteneur)
  using TConteneur::TConteneur;

  static StringView NomNoeudXML() { return u"GroupeSalle"; }
  Cardinal LectureEcritureXML(Boolean AMode, TNoeudXML ANode) override;
  Boolean CompareInfo(TConteneur* AConteneur) override;

  String FNom;
  Cardinal FGroupe = 0;
  Cardinal FNbOcc = 0;
  Cardinal FRes = 0;
  Cardinal FResRel = 0;
  Integer FSite = -1;
  Cardinal FEffectif = 0;
  String FCode;
};

class TConteneurGroupeSalleORVO : public TConteneurGroupeSalle
{
  XI_DECLARER_CLASSE(TConteneurGroupeSalleORVO, TConteneurGroupeSalle)
  using TConteneurGroupeSalle::TConteneurGroupeSalle;

  void LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero) override;
  Cardinal EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix) override;
  void SupprimerBase(TAccesBaseCorrespondance* AIBase) override;
  void SupprimerRelationsBase(TAccesBaseCorrespondance* AIBase) override;
};
