// The school's sites; the principal site is protected: it may be renamed or
// recoloured but not deleted.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/Couleur.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"

XI_DECLARER_RS(RS_SitePrincipal, u"Principal");

enum TypeOrigineCreationSite : Byte
{
  OCS_Utilisateur,
  OCS_Pre_Principal
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationSite, u"OCS_Utilisateur", u"OCS_Pre_Principal")

struct TypeSite
{
  Cardinal Ident = 0;
  TypeOrigineCreationSite OrigineCreation = OCS_Utilisateur;
  String Nom;
  TColor Couleur = 0;
};

const TDescriptionRecord& DecrireRecord(const TypeSite*);

class TXiSite_Base : public TXiFen<TypeSite>
{
  XI_DECLARER_CLASSE(TXiSite_Base, TXiFen<TypeSite>)

  static constexpr Integer cReserveSitePrincipal = 0;

  TXiSite_Base();

  // Only the principal site is in it, at most once.
  static TypeModeIndexation FiltreIndexOrigine(const TypeSite& AContenu);

  TIndexComparaison<TypeSite>* IndexNom;
  TIndexComparaison<TypeSite>* IndexOrigine;
};

class TXiSite : public TXiSite_Base
{
  XI_DECLARER_CLASSE(TXiSite, TXiSite_Base)

  TXiSite() = default;

  void DefautContenu(TypeSite& AContenu) override;

  Cardinal SitePrincipal() const { return NumeroReserve(cReserveSitePrincipal); }
  void NoterSitePrincipal(Cardinal ANumero) { NoterReserve(cReserveSitePrincipal, ANumero); }
  // The row of origin OCS_Pre_Principal, through the origin index.
  Cardinal SiteDOrigine(TypeOrigineCreationSite AOrigine);

  // Exactly that name; 0 when none.
  Cardinal SiteDeNom(const String& ANom);
  // Silver for a missing site.
  TColor CouleurDuSite(Cardinal ANumero) const;
};
