// The teacher authorisation profiles: what a teacher may see and do in the
// teacher mode, on the web space, in the grades product's teacher edition
// and in this product. The two predefined profiles are protected; the
// first is the base's default profile.
#pragma once

#include "datamodel/resources/AutorisationModeEnseignant.h"
#include "datamodel/resources/GenreOngletInternet.h"
#include "datamodel/resources/TableOrigine.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "datamodel/values/DroitsFonctionnels.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Guid.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

XI_DECLARER_RS(RS_ProfilProfesseur1, u"Profil 1");
XI_DECLARER_RS(RS_ProfilProfesseur2, u"Profil 2");

// Implemented by the application's rights converter and registered by its
// GUID: this product's default functional rights of a profile of an origin,
// in their memory form.
struct IConversionDroitProfDeORVO : virtual IInterface
{
  static constexpr TGUID IID = "{63189D93-CA25-4B8F-BD42-761E3BA0EE7C}"_guid;
  virtual TBytes DroitsParDefaut(TypeOrigineCreationAutorisationProfesseur AOrigine) = 0;
};

// Nil when none is registered.
Intf<IConversionDroitProfDeORVO> ConversionDroitProfDeORVO();

struct TypeAutorisationProfesseur
{
  Cardinal Ident = 0;
  TypeOrigineCreationAutorisationProfesseur OrigineCreation = OCAPr_Utilisateur;
  String Libelle;
  TypeAutorisationQuorvel AutQuorvel;
  TypeAutorisationModeEnseignant AutModeEnseignant;
  TypeAutorisationModeEnseignant AutInternet;
  TBytes AutOrvo;
  Boolean DeconnexionAuto = false;
  // Seconds.
  Cardinal DelaiDeconnexion = 0;
  TypeGenresOngletInternet OngletsPublies;
};

const TDescriptionRecord& DecrireRecord(const TypeAutorisationProfesseur*);

inline constexpr Integer cTailleMaxDocJointParDefaut = 5000;
inline constexpr Cardinal cDelaiDeconnexionParDefaut = 1800;

using TXiAutorisationProfesseur_Base = TXiFenOrigine<TypeAutorisationProfesseur, OCAPr_Pre_Profil2>;

class TXiAutorisationProfesseur : public TXiAutorisationProfesseur_Base
{
  XI_DECLARER_CLASSE(TXiAutorisationProfesseur, TXiAutorisationProfesseur_Base)

  TXiAutorisationProfesseur() { DeclarerTableDeMemeType<TXiAutorisationProfesseur>(); }

  void DefautContenu(TypeAutorisationProfesseur& AContenu) override;
  // Only an existing user's profile.
  Boolean ModificationAutorisee(Cardinal ANumero) override;
  Boolean SuppressionAutorisee(Cardinal ANumero) override;

  // 0 for the user origin or when absent.
  Cardinal ProfilDOrigine(TypeOrigineCreationAutorisationProfesseur AOrigine) { return ArticleDOrigine(AOrigine); }
  // The base's default profile.
  Cardinal ProfilPredefini1() { return ProfilDOrigine(OCAPr_Pre_Profil1); }
  Cardinal ProfilDeLibelle(const String& ALibelle) { return ArticleDeLibelle(ALibelle); }
};
