// A toy product for the tests of the abstract description: a base of
// teachers, classes and courses (with child courses) kept in maps, and the
// containers that read and write it.
#pragma once

#include "selftest/correspondence/CorrespondanceAbstraite.h"
#include "selftest/correspondence/CorrespondanceAbstraiteGenerateur.h"

#include <map>

struct TypeArticleEssaiCorr
{
  String Nom;
  Cardinal Ref = 0; // a class's teacher
  TypeEnsembleCardinal Jours{};
  Integer Effectif = 0;
  Cardinal Pere = 0; // a child course's father
  Boolean operator==(const TypeArticleEssaiCorr&) const = default;
};

// Tables by type name; numbers given from 1 within each table. Writing runs
// in a transaction that a refused description rolls back.
class TBaseEssaiCorrespondance : public TAccesBaseCorrespondance
{
  XI_DECLARER_CLASSE(TBaseEssaiCorrespondance, TAccesBaseCorrespondance)

  using TTableEssaiCorr = std::map<Cardinal, TypeArticleEssaiCorr>;

  Cardinal Ajouter(const String& AType, TypeArticleEssaiCorr AArticle);
  const TypeArticleEssaiCorr& Article(const String& AType, Cardinal ANumero) const;
  TTableEssaiCorr& Table(const String& AType) { return FTables[AType]; }
  Cardinal NombreArticles(const String& AType) const;
  TCardinalDynArray Numeros(const String& AType) const;

  void DebuterEcriture() override;
  void ValiderEcriture() override;
  void AnnulerEcriture() override;

  std::map<String, TTableEssaiCorr> FTables;
  std::map<String, Cardinal> FProchains;
  // The base as a whole: what its description carries.
  String FEtablissement;
  // Articles created, counted even when rolled back.
  Integer FNombreEcritures = 0;
  Integer FNombreAnnulations = 0;

private:
  std::map<String, TTableEssaiCorr> FSauvegarde;
  std::map<String, Cardinal> FSauvegardeProchains;
};

// "Professeur": a name. The name "ECHEC" fails the writing; a name
// starting with "ZERO" is not written (answers 0).
class TConteneurProfesseurEssai : public TConteneur
{
  XI_DECLARER_CLASSE(TConteneurProfesseurEssai, TConteneur)
  using TConteneur::TConteneur;

  static StringView NomNoeudXML() { return u"Professeur"; }
  void LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero) override;
  Cardinal EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix) override;
  Cardinal LectureEcritureXML(Boolean AMode, TNoeudXML ANode) override;
  Boolean CompareInfo(TConteneur* AConteneur) override;
  // "anonyme": names are written in ROT13.
  void SetParametre(StringView AParam, StringView AVal) override;

  String FNom;
  Boolean FAnonyme = false;
};

// "Classe": a name, its teacher and its days; the name "ECHEC" fails the
// writing, naming the other classes of the same teacher as involved.
class TConteneurClasseEssai : public TConteneur
{
  XI_DECLARER_CLASSE(TConteneurClasseEssai, TConteneur)
  using TConteneur::TConteneur;

  static StringView NomNoeudXML() { return u"Classe"; }
  void LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero) override;
  Cardinal EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix) override;
  Cardinal LectureEcritureXML(Boolean AMode, TNoeudXML ANode) override;
  Boolean CompareInfo(TConteneur* AConteneur) override;

  String FNom;
  Cardinal FProfesseur = 0;
  TypeEnsembleCardinal FJours;
};

// A class's sub-container: its head count, 0 to 60, on the class's element.
class TConteneurEffectifEssai : public TConteneur
{
  XI_DECLARER_CLASSE(TConteneurEffectifEssai, TConteneur)
  using TConteneur::TConteneur;

  static StringView NomNoeudXML() { return u"Effectif"; }
  void LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero) override;
  Cardinal EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix) override;
  Cardinal LectureEcritureXML(Boolean AMode, TNoeudXML ANode) override;
  Boolean CompareInfo(TConteneur* AConteneur) override;

  Integer FEffectif = 0;
};

// "Cours": a name and a class; child courses nest under their father.
class TConteneurCoursEssai : public TConteneur
{
  XI_DECLARER_CLASSE(TConteneurCoursEssai, TConteneur)
  using TConteneur::TConteneur;

  static StringView NomNoeudXML() { return u"Cours"; }
  // Child courses are read through their father only.
  static Boolean EstRessourceCorrecte(TAccesBaseCorrespondance* AIBase, Cardinal ANumero, Cardinal APere);
  void LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero) override;
  Cardinal EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix) override;
  Cardinal LectureEcritureXML(Boolean AMode, TNoeudXML ANode) override;
  Boolean CompareInfo(TConteneur* AConteneur) override;

  String FNom;
  Cardinal FClasse = 0;
};

// The toy description: teachers, classes (with their head count), courses;
// anonymised, teachers' names are written in ROT13.
Possede<TCorrespondanceBaseXML> CreerCorrespondanceEssai(Boolean AAnonyme = false);

// The base as a whole: the school's name. A description named "REFUS"
// cannot create its base; creating one empties the base.
class TInfoBaseEssaiCorr : public TInfoBaseXML
{
  XI_DECLARER_CLASSE(TInfoBaseEssaiCorr, TInfoBaseXML)

  void LireXML(TNoeudXML ANode) override;
  void LireBase(TAccesBaseCorrespondance* AIBase) override;
  void EcrireXML(TNoeudXML ANode) override;
  Boolean ComparerParametres(TInfoBaseXML* AInfos) override;
  Boolean CreerBase(TAccesBaseCorrespondance* AIBase, StringView ANomFich) override;

  String FEtablissement;
};

// The toy product's generator over a current base; base "files" are bases
// kept by name. The content dialog answers the complete description, or
// null when FAnnulerDialogue.
class TGenerateurCorrespondanceEssai : public TGenerateurCorrespondance
{
  XI_DECLARER_CLASSE(TGenerateurCorrespondanceEssai, TGenerateurCorrespondance)

  explicit TGenerateurCorrespondanceEssai(TBaseEssaiCorrespondance* ABase)
    : TGenerateurCorrespondance(ABase), FCourante(ABase)
  {
  }

  String GetTypeSelection() override { return u"Classe"; }
  TypeEnsembleCardinal GetRessourcesSelection() override { return {}; }
  Possede<TCorrespondanceBaseXML> GenererParGui(StringView ATitle) override;
  Possede<TCorrespondanceBaseXML> GenererLectureNormale() override { return CreerCorrespondanceEssai(); }
  Possede<TCorrespondanceBaseXML> GenererEcritureNormale() override { return CreerCorrespondanceEssai(); }
  Possede<TCorrespondanceBaseXML> GenererXMLAnonyme() override { return CreerCorrespondanceEssai(true); }
  Possede<TInfoBaseXML> GenererInfoBase() override { return CreerPossede<TInfoBaseEssaiCorr>(); }
  Boolean FermerBase() override;
  Boolean OuvrirBase(const String& AFichier) override;
  TypeEnsembleCardinal ListeRessources(StringView AType) override;
  String GetExt() override { return u".essai"; }
  String GetNoeudRacine() override { return u"InfoEssai"; }
  String GetFiltre() override { return u"Bases d'essai (*.essai)|*.essai"; }

  Boolean FAnnulerDialogue = false;
  String FDernierTitre;
  std::map<String, TBaseEssaiCorrespondance> FFichiers;
  Integer FFermetures = 0;

private:
  TBaseEssaiCorrespondance* FCourante;
};

// A base of 2 teachers, 4 classes (class 3 named ECHEC when asked, every
// class taught by teacher 1 but class 4, by teacher 2) and 2 courses, the
// first with 2 child courses.
void RemplirBaseEssaiCorr(TBaseEssaiCorrespondance& ABase, Boolean AAvecEchec);
