// The groups of the school: each gathers students across classes or parts
// of classes. A group has two names, both unique: its name in this product
// and its name in the grades product that shares the base. One row is
// protected: the empty group, with empty names.
#pragma once

#include "datamodel/resources/Contrat.h"
#include "datamodel/resources/GroupeGEP.h"
#include "datamodel/timetable/Niveau.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "datamodel/values/GenreNotation.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

#include <functional>

enum TypeOrigineCreationGroupe : Byte
{
  OCGr_Utilisateur,
  OCGr_Vide,
  // A group of an earlier organisation, kept for the grades entered for it.
  OCGr_Hist_ConservationNotesDL
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationGroupe, u"OCGr_Utilisateur", u"OCGr_Vide", u"OCGr_Hist_ConservationNotesDL")

// The most characters of a name in the grades product.
inline constexpr Integer cLongueurMaxNomDalmire = 20;

struct TypeGroupe
{
  Cardinal Ident = 0;
  TypeOrigineCreationGroupe OrigineCreation = OCGr_Utilisateur;
  // Unique.
  String NomORVO;
  // Unique.
  String NomDALMIRE;
  Boolean CreeDansORVO = false;
  Cardinal Effectif = 0;
  Boolean CreeParRepartition = false;
  Cardinal NumeroNiveau = 0;
  Cardinal NumeroContrat = 0;
  TypeGenreNotation GenreNotation = NotationAucune;
  Cardinal NumeroGroupeGEP = 0;
  String NomGroupeGEP;
  Boolean EstExtrait = false;
  Boolean Visible = false;
  Boolean MAJAutoDepuisORVO = false;
};

const TDescriptionRecord& DecrireRecord(const TypeGroupe*);

// The grading block's default rhythm, read when a group is prepared;
// quarterly without it.
using TFonctionNotationParDefaut = std::function<TypeGenreNotation()>;

class TXiGroupe_Base : public TXiFen<TypeGroupe>
{
  XI_DECLARER_CLASSE(TXiGroupe_Base, TXiFen<TypeGroupe>)

  // A table not given is not checked.
  explicit TXiGroupe_Base(TFonctionNotationParDefaut ANotationParDefaut = {}, TXiContrat* AContrats = nullptr,
                          TXiGroupeGEP* AGroupesGEP = nullptr, TXiNiveau* ANiveaux = nullptr);

  // The group of that name in this product; 0 when none.
  Cardinal GroupeDeNom(const String& ANom);

  TIndexComparaison<TypeGroupe>* IndexNomORVO;
  TIndexComparaison<TypeGroupe>* IndexNomDALMIRE;
  // The empty group and the kept group only, each unique.
  TIndexComparaison<TypeGroupe>* IndexOrigine;
  TIndexComparaison<TypeGroupe>* IndexExtraitNomORVO;
  TIndexComparaison<TypeGroupe>* IndexVisibleExtraitNomDALMIRE;
  TIndexComparaison<TypeGroupe>* IndexGroupeGEP;
  TIndexComparaison<TypeGroupe>* IndexContrat;
  TIndexComparaison<TypeGroupe>* IndexNiveau;

protected:
  TFonctionNotationParDefaut FNotationParDefaut;
  TXiContrat* FContrats;
  TXiGroupeGEP* FGroupesGEP;
  TXiNiveau* FNiveaux;
};

class TXiGroupe : public TXiGroupe_Base
{
  XI_DECLARER_CLASSE(TXiGroupe, TXiGroupe_Base)

  static constexpr Integer cReserveGroupeVide = 0;

  using TXiGroupe_Base::TXiGroupe_Base;

  void DefautContenu(TypeGroupe& AContenu) override;

  // 0 while the initial articles have not run.
  Cardinal GroupeVide() const { return NumeroReserve(cReserveGroupeVide); }
  void NoterGroupeVide(Cardinal ANumero) { NoterReserve(cReserveGroupeVide, ANumero); }

  // --- Lookups (a number without a row answers 0, False or empty) ---

  Cardinal GroupeDeNomDalmire(const String& ANom);
  // For OCGr_Vide and OCGr_Hist_ConservationNotesDL; 0 for any other.
  Cardinal GroupeDOrigine(TypeOrigineCreationGroupe AOrigine);
  TCardinalDynArray GroupesParNumeroContrat(Cardinal AValeur);
  TCardinalDynArray GroupesParNumeroGroupeGEP(Cardinal AValeur);
  TCardinalDynArray GroupesParNumeroNiveau(Cardinal AValeur);
  // ANomORVO: the name in this product, else in the grades product.
  String NomDuGroupe(Cardinal AGroupe, Boolean ANomORVO) const;
  Cardinal NiveauDuGroupe(Cardinal AGroupe) const { return ValeurChamp(AGroupe, &TypeGroupe::NumeroNiveau); }
  Cardinal GroupeGEPDuGroupe(Cardinal AGroupe) const { return ValeurChamp(AGroupe, &TypeGroupe::NumeroGroupeGEP); }
  Boolean EstExtraitDuGroupe(Cardinal AGroupe) const { return ValeurChamp(AGroupe, &TypeGroupe::EstExtrait); }
  Boolean VisibleDuGroupe(Cardinal AGroupe) const { return ValeurChamp(AGroupe, &TypeGroupe::Visible); }
  Boolean MAJAutoDuGroupe(Cardinal AGroupe) const { return ValeurChamp(AGroupe, &TypeGroupe::MAJAutoDepuisORVO); }
  // "-" for 0; empty when the group does not exist.
  String EffectifDuGroupeEnTexte(Cardinal AGroupe) const;
  Boolean NiveauUtiliseParUnGroupe(Cardinal ANiveau);
  // In the order of the grades product's names, the empty group left out.
  TCardinalDynArray GroupesVisiblesExtraits();
  Integer NombreGroupesVisiblesExtraits() { return static_cast<Integer>(GroupesVisiblesExtraits().size()); }
  TCardinalDynArray GroupesVisibles();
  Integer NombreGroupesVisibles() { return static_cast<Integer>(GroupesVisibles().size()); }
  // Never the empty group; True when written.
  Boolean ModifierEstExtrait(Cardinal AGroupe, Boolean AValeur);

  // --- Unique names ---

  // ABase, or ABase behind as many "_" as needed; the name AGroupe already
  // holds counts as free.
  String NomOrvoUnique(const String& ABase, Cardinal AGroupe);
  // At most 20 characters: ABase cut, then pushed right behind "_", then
  // behind each digit prefix, then the same with "-". When every candidate
  // is held, the last one is answered (its creation is then refused).
  String NomDalmireUnique(const String& ABase, Cardinal AGroupe);
  static Boolean EstNomVide(const String& ANom) { return ANom.empty(); }

private:
  Cardinal GroupeDeNomDans(TIndexComparaison<TypeGroupe>* AIndex, String TypeGroupe::*AChamp, const String& ANom);
};
