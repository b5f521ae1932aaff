// The school levels: the seven predefined levels ("6EME" to "TERMINALE"),
// which may be neither changed nor deleted, and the users' own, with the
// options of the families' requests and the council's decisions.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/containers/EnsembleEnum.h"
#include "foundation/runtime/Types.h"

enum TypeOrigineCreationNiveau : Byte
{
  OCN_Utilisateur,
  OCN_Pre_6EME,
  OCN_Pre_5EME,
  OCN_Pre_4EME,
  OCN_Pre_3EME,
  OCN_Pre_2ND,
  OCN_Pre_1ERE,
  OCN_Pre_TERMINALE
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationNiveau, u"OCN_Utilisateur", u"OCN_Pre_6EME", u"OCN_Pre_5EME", u"OCN_Pre_4EME",
                       u"OCN_Pre_3EME", u"OCN_Pre_2ND", u"OCN_Pre_1ERE", u"OCN_Pre_TERMINALE")

enum TypeOptionDemandeFamille : Byte
{
  ODF_AvecSpecialite,
  ODF_AvecOptions,
  ODF_AvecEtablissementDAccueil,
  ODF_AvecCommentaireFamille,
  ODF_AvecAvisConseil,
  ODF_AvecCommentaireCE
};
XI_DECRIRE_ENUMERATION(TypeOptionDemandeFamille, u"ODF_AvecSpecialite", u"ODF_AvecOptions",
                       u"ODF_AvecEtablissementDAccueil", u"ODF_AvecCommentaireFamille", u"ODF_AvecAvisConseil",
                       u"ODF_AvecCommentaireCE")
using TypeOptionsDemandeFamille = TEnsembleEnum<TypeOptionDemandeFamille, 6>;

enum TypeOptionDecisionOrientation : Byte
{
  ODO_None,
  ODO_AvecSpecialite,
  ODO_AvecOptions,
  ODO_AvecEtablissementDAcceuil,
  ODO_AvecCommentaireConseil,
  ODO_AvecZone
};
XI_DECRIRE_ENUMERATION(TypeOptionDecisionOrientation, u"ODO_None", u"ODO_AvecSpecialite", u"ODO_AvecOptions",
                       u"ODO_AvecEtablissementDAcceuil", u"ODO_AvecCommentaireConseil", u"ODO_AvecZone")
using TypeOptionsDecisionOrientation = TEnsembleEnum<TypeOptionDecisionOrientation, 6>;

struct TypeNiveau
{
  Cardinal Ident = 0;
  TypeOrigineCreationNiveau OrigineCreation = OCN_Utilisateur;
  String Libelle;
  String TexteInformatif;
  Boolean PublierTexteInformatif = false;
  // Per stage of the requests.
  TypeOptionsDemandeFamille OptionsDemandeFamille[2];
  TypeOptionsDecisionOrientation OptionsDecisionOrientation[2];
  Integer NombreMaxDemandeFamille[2] = {};
};

const TDescriptionRecord& DecrireRecord(const TypeNiveau*);

class TXiNiveau_Base : public TXiFen<TypeNiveau>
{
  XI_DECLARER_CLASSE(TXiNiveau_Base, TXiFen<TypeNiveau>)

  // One protected number per predefined origin (rank = origin).
  TXiNiveau_Base();

  TIndexComparaison<TypeNiveau>* IndexLibelle;
  TIndexComparaison<TypeNiveau>* IndexOrigine;
};

class TXiNiveau : public TXiNiveau_Base
{
  XI_DECLARER_CLASSE(TXiNiveau, TXiNiveau_Base)

  TXiNiveau();

  void DefautContenu(TypeNiveau& AContenu) override;
  // Only an existing user's level.
  Boolean ModificationAutorisee(Cardinal ANumero) override;
  Boolean SuppressionAutorisee(Cardinal ANumero) override;

  // Exactly that label; 0 when none.
  Cardinal NiveauDeLibelle(const String& ALibelle);
  Cardinal NiveauSansLibelle() { return NiveauDeLibelle(u""); }
  Cardinal TrouverNiveauDeLibelle(const String& ALibelle) { return ALibelle.empty() ? 0 : NiveauDeLibelle(ALibelle); }
  Cardinal NiveauDOrigine(TypeOrigineCreationNiveau AOrigine);
  Cardinal Niveau6EME() { return NiveauDOrigine(OCN_Pre_6EME); }
  Cardinal Niveau5EME() { return NiveauDOrigine(OCN_Pre_5EME); }
  Cardinal Niveau4EME() { return NiveauDOrigine(OCN_Pre_4EME); }
  Cardinal Niveau3EME() { return NiveauDOrigine(OCN_Pre_3EME); }
  Cardinal Niveau2ND() { return NiveauDOrigine(OCN_Pre_2ND); }
  Cardinal Niveau1ERE() { return NiveauDOrigine(OCN_Pre_1ERE); }
  Cardinal NiveauTERMINALE() { return NiveauDOrigine(OCN_Pre_TERMINALE); }
  Boolean EstNiveauCollege(Cardinal ANumero);
  Boolean EstNiveauLycee(Cardinal ANumero);
  // AOrigine 1 to 7.
  void NoterNiveauReserve(TypeOrigineCreationNiveau AOrigine, Cardinal ANumero)
  {
    NoterReserve(static_cast<Integer>(AOrigine), ANumero);
  }
  // The origin whose protected level it is; 0 for any other.
  Cardinal RangNiveauReserve(Cardinal ANumero) const;
  // "1" 1ERE, "2" 2ND, "3" to "6", "T": by the first character; else "SEC"
  // (any case) the 2ND; else 0.
  Cardinal NiveauReserveDeTexte(StringView ATexte);
  // The label, with " (rank)" for a protected level when asked.
  String LibelleNiveau(Cardinal ANumero, Boolean AAvecRang) const;

  // Predefined levels by origin, then users' by label.
  TIndexComparaison<TypeNiveau>* IndexTri;
};
