// The abstract description of a chosen part of a base: typed containers
// numbered 1, 2, 3 ... within their type, independent of the base's own
// article numbers, that refer to one another by those numbers. A
// description is filled from a base or from an XML document, then written
// into a base or to XML, reduced to what a failure involves, or compared
// with another. Product-neutral: the containers, links and base
// description come from the product.
#pragma once

#include "foundation/containers/Ensembles.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"
#include "platform/xml/DocumentXML.h"
#include "selftest/correspondence/TextesCorrespondance.h"

#include <memory>
#include <vector>

XI_DECLARER_RS(RS_CorrNombreConteneursDifferents, u"Nombre de conteneur différents");
XI_DECLARER_RS(RS_CorrObjetManquant, u"Objet manquant");
XI_DECLARER_RS(RS_CorrErreurInconnue, u"Erreur Inconnue");
XI_DECLARER_RS(RS_CorrDocumentRefuse_S_S_D_S, u"Document refusé : conteneur %0:s id %1:s (ligne %2:d) : %3:s");
XI_DECLARER_RS(RS_CorrIdAbsent, u"attribut \"id\" absent");
XI_DECLARER_RS(RS_CorrIdNul, u"l'id 0 ne désigne aucun conteneur");
XI_DECLARER_RS(RS_CorrIdEnDouble, u"id en double dans ce type de conteneur");
XI_DECLARER_RS(RS_CorrReferenceInconnue_S_D, u"référence inconnue : %0:s id %1:d n'est pas dans le document");
XI_DECLARER_RS(RS_CorrHorsLecture, u"Aucun conteneur ne peut être créé hors d'une lecture");
XI_DECLARER_RS(RS_CorrImbricationProfonde, u"un conteneur enfant ne peut avoir d'enfants");
XI_DECLARER_RS(RS_CorrReferenceCirculaire, u"Référence circulaire entre conteneurs pendant l'écriture dans la base");
XI_DECLARER_RS(RS_CorrTypeInconnu_S, u"Type de conteneur inconnu : \"%0:s\"");

enum class TypeAction : Byte
{
  Action_Aucune,
  LectureXML,
  LectureBase,
  EcritureBase,
  Comparaison
};

// The abstract numbers of one type that a container refers to.
struct TypeElementRess
{
  String Genre;
  TypeEnsembleCardinal Liste;
};
using TListesRess = std::vector<TypeElementRess>;

// What the containers read from and write to: the product derives its own
// access (a base and the operations that write it) and its containers cast
// to it. Writing a description runs between DebuterEcriture and
// ValiderEcriture, or AnnulerEcriture when it fails, so that a refused
// description writes nothing.
class TAccesBaseCorrespondance : public TObject
{
  XI_DECLARER_CLASSE(TAccesBaseCorrespondance, TObject)

  virtual void DebuterEcriture() {}
  virtual void ValiderEcriture() {}
  virtual void AnnulerEcriture() {}
};

class TCorrespondance;
class TInfoBaseXML;
class TConteneur;

// A container class: its element name, how it is made and which articles
// it takes. Made by ClasseConteneur<T>() from T's static members.
struct TClasseConteneur
{
  StringView (*NomNoeudXML)();
  TConteneur* (*Creer)(Cardinal ANumabs, TCorrespondance* ACorrespondant);
  Boolean (*EstRessourceCorrecte)(TAccesBaseCorrespondance* AIBase, Cardinal ANumero, Cardinal APere);
};
using TConteneurClass = const TClasseConteneur*;
using TArrayConteneurClass = std::vector<TConteneurClass>;

// A failure of writing a container into a base, naming the container, its
// type and the further containers of that type involved.
class EConteneurBase : public Exception
{
  XI_DECLARER_CLASSE(EConteneurBase, Exception)

  EConteneurBase(String AErr, String AType, Cardinal ANum, TypeEnsembleCardinal AEns = {})
    : Exception(std::move(AErr)), FType(std::move(AType)), FNum(ANum), FEns(std::move(AEns))
  {
  }
  static EConteneurBase CreerParRessource(String AErr, String AType, Cardinal ANum, TypeEnsembleCardinal AEns)
  {
    return EConteneurBase(std::move(AErr), std::move(AType), ANum, std::move(AEns));
  }

  String FType;
  Cardinal FNum;
  TypeEnsembleCardinal FEns;
};

// A document that is malformed or inconsistent: refused before anything is
// written, naming the container (element, id, line) and the reason.
class EDocumentCorrespondance : public Exception
{
  XI_DECLARER_CLASSE(EDocumentCorrespondance, Exception)

  EDocumentCorrespondance(StringView AType, StringView AId, Integer ALigne, StringView ARaison);

  String FType;
  String FId;
  Integer FLigne;
  String FRaison;
};

struct TExceptionInfoBase
{
  String FType;
  Cardinal FNum = 0;
  TypeEnsembleCardinal FEns;
};

// One difference found by a comparison.
struct TypeErreurAbs
{
  String Genre;
  Cardinal Numero = 0;
  Cardinal NumeroEcrit = 0;
  String Erreur;
};
using TDynErreurAbs = std::vector<TypeErreurAbs>;

// One resource's data. A primary container may own sub-containers of other
// classes that share its number and write onto its element.
class TConteneur : public TObject
{
  XI_DECLARER_CLASSE(TConteneur, TObject)

  TConteneur(Cardinal ANumabs, TCorrespondance* ACorrespondant) : FNum(ANumabs), FCorrespondant(ACorrespondant) {}
  ~TConteneur() override = default;

  // The container's own data.
  virtual void LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero);
  // Creates the article; its number, 0 when nothing was created.
  virtual Cardinal EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix);
  // Relations that need every container of the type written.
  virtual void EcritureRelationsBase(TAccesBaseCorrespondance* AIBase, StringView APrefix);
  // AMode true writes the attributes onto ANode, false reads them; answers
  // the "id".
  virtual Cardinal LectureEcritureXML(Boolean AMode, TNoeudXML ANode) = 0;
  // Same class by default.
  virtual Boolean CompareInfo(TConteneur* AConteneur);
  virtual void SetGenre(StringView AGenre);
  virtual void AjouterRess(StringView AType, Cardinal ANumero);
  void LireDepuisBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero);
  Cardinal EcrireDansBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView APrefix);
  virtual Boolean DoitCreerNouveau();
  virtual void SetParametre(StringView AParam, StringView AVal);
  Boolean CompareInfoCont(TConteneur* AConteneur);
  Cardinal LireDansXML(TNoeudXML ANode);
  void EcrireDansXML(TNoeudXML ANode);
  virtual void SupprimerRelationsBase(TAccesBaseCorrespondance* AIBase);
  virtual void SupprimerBase(TAccesBaseCorrespondance* AIBase);

  // Class members, hidden by a derived class that has its own.
  static Boolean EstRessourceCorrecte(TAccesBaseCorrespondance* AIBase, Cardinal ANumero, Cardinal APere);
  // The element's "id"; a missing, zero or malformed id is refused
  // (EDocumentCorrespondance).
  static Cardinal PremierePasseXML(TNoeudXML ANode);
  static StringView NomNoeudXML() { return u"TypeBase"; }

  void AjouteConteneur(TConteneur* AConteneur);
  void SetPere(TConteneur* APere) { FConteneurPere = APere; }

  Cardinal Num() const { return FNum; }
  TConteneur* Pere() const { return FConteneurPere; }
  const TListesRess& Depend() const { return FDepend; }
  const std::vector<Possede<TConteneur>>& SousConteneurs() const { return FConteneur; }
  TInfoBaseXML* InfoBase() const { return FInfoBase; }
  void SetInfoBase(TInfoBaseXML* AInfoBase) { FInfoBase = AInfoBase; }
  TCorrespondance* Correspondant() const { return FCorrespondant; }

protected:
  void AjouterDependance(StringView AType, Cardinal ANumero);
  Cardinal NumeroEcritDansBase(StringView AType, Cardinal ANumero, Cardinal APere);
  Cardinal NumeroLuDansBase(StringView AType, Cardinal ANumero, Cardinal APere);
  // A reference to a type of the description that the document does not
  // hold is refused (EDocumentCorrespondance).
  Cardinal NumeroLuDansXML(StringView AType, Cardinal ANumero);
  Cardinal NumeroComparaison(StringView AType, Cardinal ANumero);

  Cardinal FNum;
  TCorrespondance* FCorrespondant;
  std::vector<Possede<TConteneur>> FConteneur;
  TListesRess FDepend;
  TConteneur* FConteneurPere = nullptr;
  TInfoBaseXML* FInfoBase = nullptr;
};

// The class record of T, built once.
template <class T>
TConteneurClass ClasseConteneur()
{
  static const TClasseConteneur classe{&T::NomNoeudXML,
                                       [](Cardinal n, TCorrespondance* c) -> TConteneur* { return Creer<T>(n, c); },
                                       &T::EstRessourceCorrecte};
  return &classe;
}

// Builds the containers of one type: the primary, its sub-containers and
// the parameters given to each.
class TGenerateurConteneur : public TObject
{
  XI_DECLARER_CLASSE(TGenerateurConteneur, TObject)

  explicit TGenerateurConteneur(TConteneurClass APrimaire) : FConteneurPrimaire(APrimaire) {}

  void AjouteConteneur(TConteneurClass ASecondaire) { FConteneursSecondaires.push_back(ASecondaire); }
  void AjouterParametre(StringView AParam, StringView AVal);
  Possede<TConteneur> GenererConteneur(Cardinal ANumabs, TCorrespondance* ACorrespondant);

  Boolean EstRessourceCorrecte(TAccesBaseCorrespondance* AIBase, Cardinal ANumero, Cardinal APere) const
  {
    return FConteneurPrimaire->EstRessourceCorrecte(AIBase, ANumero, APere);
  }
  Cardinal PremierePasseXML(TNoeudXML ANode) const { return TConteneur::PremierePasseXML(ANode); }
  StringView NomNoeudXML() const { return FConteneurPrimaire->NomNoeudXML(); }

private:
  TConteneurClass FConteneurPrimaire;
  TArrayConteneurClass FConteneursSecondaires;
  std::vector<String> FParametres;
  std::vector<String> FValeur;
};
using TGenerateursConteneurs = std::vector<Possede<TGenerateurConteneur>>;

// Data that belongs to no single container and links several types.
class TLienRessource : public TObject
{
  XI_DECLARER_CLASSE(TLienRessource, TObject)

  virtual void LireBase(TCorrespondance* AInfo, TAccesBaseCorrespondance* AIBase) = 0;
  virtual void EcrireBase(TCorrespondance* AInfo, TAccesBaseCorrespondance* AIBase) = 0;
  virtual void LireXML(TCorrespondance* AInfo, TNoeudXML ANode) = 0;
  virtual void EcrireXML(TCorrespondance* AInfo, TNoeudXML ANode, Boolean ADesorg) = 0;
  virtual void SupprimerInfo(TCorrespondance* AInfo, TAccesBaseCorrespondance* AIBase) = 0;
  virtual Boolean Comparer(TCorrespondance* AInfo, TLienRessource* ALien);
};
using TLiensRessources = std::vector<Possede<TLienRessource>>;

// The base as a whole (calendar, grid ...).
class TInfoBaseXML : public TObject
{
  XI_DECLARER_CLASSE(TInfoBaseXML, TObject)

  virtual void LireXML(TNoeudXML ANode) = 0;
  virtual void LireBase(TAccesBaseCorrespondance* AIBase) = 0;
  virtual void EcrireXML(TNoeudXML ANode) = 0;
  virtual Boolean ComparerParametres(TInfoBaseXML* AInfos);
  virtual Boolean CreerBase(TAccesBaseCorrespondance* AIBase, StringView ANomFich);
};

// What containers and links see of their description.
class TCorrespondance : public TObject
{
  XI_DECLARER_CLASSE(TCorrespondance, TObject)

  virtual Cardinal NumeroEcritDansBaseRessource(StringView AType, Cardinal ANumero, Cardinal APere) = 0;
  virtual Cardinal NumeroEquivalentBaseRessource(StringView AType, Cardinal ANumero, Cardinal APere) = 0;
  virtual Cardinal NumeroEquivalentXMLRessource(StringView AType, Cardinal ANumero) = 0;
  virtual Cardinal NumeroEquivalentComparaisonRessource(StringView AType, Cardinal ANumero) = 0;
  virtual Boolean EstDejaUtiliseParConteneur(StringView AType, Cardinal ANumero) = 0;
  virtual void SelectionnerRessourceAEnregistrer(StringView AType, Cardinal ANumero) = 0;
  virtual Boolean IsSelected(StringView AType, Cardinal ANumero) = 0;
  virtual TypeEnsembleCardinal ListeFils(StringView AType, Cardinal ANumeroPereAbs) = 0;
  virtual TypeEnsembleCardinal GetSubEns(StringView AType, const TypeEnsembleCardinal& AEns) = 0;
  virtual void AjouterALaRessource(StringView ATypeRess, Cardinal ANumeroRess, StringView ATypeElement,
                                   Cardinal ANumeroElement) = 0;
  virtual Cardinal CreerRessource(StringView AType) = 0;
  virtual Cardinal FilsRessource(StringView AType, Cardinal ANumeroPereAbs, Cardinal ANumeroFilsBase) = 0;
  virtual Cardinal LireFils(StringView AType, Cardinal ANumeroPereAbs, TNoeudXML ANoeudFils) = 0;
  virtual TConteneur* GetConteneur(StringView AType, Cardinal ANumero) = 0;
  virtual void AjouterErreur(StringView AType, Cardinal ANum, StringView AMess) = 0;
  virtual TCardinalDynArray GetKeys(StringView AType) = 0;
  virtual Boolean HasKey(StringView AType, Cardinal ANumero) = 0;
  virtual void GetMap(StringView AType, TypeAction AAction, TMappingCorrespondance& AMap) = 0;
  // Whether the type is one of the description's.
  virtual Boolean EstTypeConnu(StringView AType) = 0;
};

class TCorrespondanceBaseXML : public TCorrespondance
{
  XI_DECLARER_CLASSE(TCorrespondanceBaseXML, TCorrespondance)

  // Takes the generators and the links.
  TCorrespondanceBaseXML(TGenerateursConteneurs AGenerateurs, TLiensRessources ALienRessources);
  ~TCorrespondanceBaseXML() override;

  // Given to every container created afterwards; not owned.
  void SetInfoBase(TInfoBaseXML* AInfoBase) { FInfoBase = AInfoBase; }

  void AjouterElements(TAccesBaseCorrespondance* AIBase, StringView AType, const TCardinalDynArray& AListe);
  // Refuses a malformed or inconsistent document (EDocumentCorrespondance:
  // a missing, malformed or repeated id, a reference to no container of the
  // document, a value a container refuses); the description is then only
  // fit to be freed, and nothing has reached a base.
  void LireXML(TNoeudXML ANoeud);
  void EcrireXML(TNoeudXML ANode);
  void EcrireEchecXML(TNoeudXML ANode, Boolean ARandom);
  Cardinal PremierePasseXML(StringView AType, TNoeudXML ANode);
  virtual TDynErreurAbs EcrireBase(TAccesBaseCorrespondance* AIBase, StringView APrefix);
  void SupprimerBase(TAccesBaseCorrespondance* AIBase);
  TDynErreurAbs ComparerCorrespondance(TCorrespondanceBaseXML* ACorrespondant, TAccesBaseCorrespondance* AIBase);
  TExceptionInfoBase GetException() const { return FException; }
  Boolean HasException() const { return FHasException; }
  // The failure's message when HasException.
  const String& MessageException() const { return FMessageException; }

  Cardinal NumeroEcritDansBaseRessource(StringView AType, Cardinal ANumero, Cardinal APere) override;
  Cardinal NumeroEquivalentBaseRessource(StringView AType, Cardinal ANumero, Cardinal APere) override;
  Cardinal NumeroEquivalentXMLRessource(StringView AType, Cardinal ANumero) override;
  Cardinal NumeroEquivalentComparaisonRessource(StringView AType, Cardinal ANumero) override;
  Boolean EstDejaUtiliseParConteneur(StringView AType, Cardinal ANumero) override;
  void SelectionnerRessourceAEnregistrer(StringView AType, Cardinal ANumero) override;
  Boolean IsSelected(StringView AType, Cardinal ANumero) override;
  TypeEnsembleCardinal ListeFils(StringView AType, Cardinal ANumeroPereAbs) override;
  TypeEnsembleCardinal GetSubEns(StringView AType, const TypeEnsembleCardinal& AEns) override;
  void AjouterALaRessource(StringView ATypeRess, Cardinal ANumeroRess, StringView ATypeElement,
                           Cardinal ANumeroElement) override;
  Cardinal CreerRessource(StringView AType) override;
  Cardinal FilsRessource(StringView AType, Cardinal ANumeroPereAbs, Cardinal ANumeroFilsBase) override;
  Cardinal LireFils(StringView AType, Cardinal ANumeroPereAbs, TNoeudXML ANoeudFils) override;
  TConteneur* GetConteneur(StringView AType, Cardinal ANumero) override;
  void AjouterErreur(StringView AType, Cardinal ANum, StringView AMess) override;
  TCardinalDynArray GetKeys(StringView AType) override;
  Boolean HasKey(StringView AType, Cardinal ANumero) override;
  void GetMap(StringView AType, TypeAction AAction, TMappingCorrespondance& AMap) override;
  Boolean EstTypeConnu(StringView AType) override { return IndiceType(AType) >= 0; }

  TypeAction Action() const { return FAction; }
  const std::vector<String>& Types() const { return FTypes; }
  Cardinal NombreConteneurs(StringView AType) const;
  // The father of a child container, 0 for a container that is none.
  Cardinal Pere(StringView AType, Cardinal ANumero) const;
  const TDynErreurAbs& Erreurs() const { return FErreurs; }

protected:
  void InitialiserMaps();
  Integer IndiceType(StringView AType) const;
  Cardinal AjouterRessourceLue(StringView AType, Cardinal ANumeroBase, TNoeudXML ANode);
  void PreparerLectureBase(TAccesBaseCorrespondance* AIBase);

private:
  void EcrireConteneurXML(Integer ATypeIndice, Cardinal ANumero, TNoeudXML ANode);
  void EcrireTypeXML(Integer ATypeIndice, TNoeudXML ANode, const TCardinalDynArray& AOrdre);
  void LierPereFils(Integer ATypeIndice, Cardinal APere, Cardinal AFils);
  void VerifierDocument(TNoeudXML ANoeud);
  // The article a container was written to, without writing it.
  Cardinal NumeroDejaEcrit(StringView AType, Cardinal ANumero) const;

  TypeAction FAction = TypeAction::Action_Aucune;
  TAccesBaseCorrespondance* FIBase = nullptr;
  TGenerateursConteneurs FGenerateurs;
  std::vector<String> FTypes;
  std::vector<TMappingCorrespondance> FMapInfoLectureBase;
  std::vector<TMappingCorrespondance> FMapInfoEcritureBase;
  std::vector<TMappingCorrespondance> FMapInfoLectureXML;
  std::vector<TMappingCorrespondance> FMapInfoComparaison;
  std::vector<std::vector<Boolean>> FResSelect;
  TLiensRessources FLienRessources;
  std::vector<TMappingCorrespondance> FLienPereFils;
  std::vector<std::vector<TypeEnsembleCardinal>> FFilsDuPere;
  TCorrespondanceBaseXML* FBaseComp = nullptr;
  TDynErreurAbs FErreurs;
  TExceptionInfoBase FException;
  Boolean FHasException = false;
  String FMessageException;
  String FPrefix;
  std::vector<std::vector<Possede<TConteneur>>> FInfo;
  // Per type, the containers whose writing has begun and not returned.
  std::vector<TypeEnsembleCardinal> FEcritureEnCours;
  TInfoBaseXML* FInfoBase = nullptr;
};
