// The weekly rhythms of courses: every week ("H"), every other week ("Q"),
// one fortnight week ("Q1", "Q2") and the user's own, each with its weeks.
// One row per predefined origin is protected, the empty alternance first.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "datamodel/values/FrequencePlace.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/containers/EnsembleEnum.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

enum TypeOrigineCreationAlternance : Byte
{
  OCA_Utilisateur,
  OCA_Vide,
  OCA_Pre_H,
  OCA_Pre_Q,
  OCA_Pre_Q1,
  OCA_Pre_Q2,
  OCA_PreSiTrim_T1,
  OCA_PreSiTrim_T2,
  OCA_PreSiTrim_T3,
  OCA_PreSiTrim_T12,
  OCA_PreSiTrim_T13,
  OCA_PreSiTrim_T23,
  OCA_PreSiSem_S1,
  OCA_PreSiSem_S2,
  OCA_Expl_Hebdo
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationAlternance, u"OCA_Utilisateur", u"OCA_Vide", u"OCA_Pre_H", u"OCA_Pre_Q",
                       u"OCA_Pre_Q1", u"OCA_Pre_Q2", u"OCA_PreSiTrim_T1", u"OCA_PreSiTrim_T2", u"OCA_PreSiTrim_T3",
                       u"OCA_PreSiTrim_T12", u"OCA_PreSiTrim_T13", u"OCA_PreSiTrim_T23", u"OCA_PreSiSem_S1",
                       u"OCA_PreSiSem_S2", u"OCA_Expl_Hebdo")
inline constexpr Integer NombreOriginesAlternance = 15;

using TypeChoixFrequencePlace = TEnsembleEnum<TypeFrequencePlace, 3>;

struct TypeAlternance
{
  Cardinal Ident = 0;
  TypeOrigineCreationAlternance OrigineCreation = OCA_Utilisateur;
  String Code;
  // The weeks the rhythm counts.
  Cardinal Numerateur = 0;
  TypeChoixFrequencePlace ChoixFrequence;
  TypeDomaine DomaineAlternance;
};

const TDescriptionRecord& DecrireRecord(const TypeAlternance*);

class TXiAlternance : public TXiFen<TypeAlternance>
{
  XI_DECLARER_CLASSE(TXiAlternance, TXiFen<TypeAlternance>)

  TXiAlternance();

  void DefautContenu(TypeAlternance& AContenu) override;

  // Exactly that code; 0 when none.
  Cardinal AlternanceDeCode(const String& ACode);
  Boolean TrouverAlternanceDeCode(const String& ACode, Cardinal& ANumero);
  // Through the origin index; 0 when none (and for OCA_Utilisateur).
  Cardinal AlternanceDOrigine(TypeOrigineCreationAlternance AOrigine);
  Boolean TrouverAlternanceDOrigine(TypeOrigineCreationAlternance AOrigine, Cardinal& ANumero);
  // The number noted for that origin, without lookup.
  Cardinal NumeroAlternanceReservee(TypeOrigineCreationAlternance AOrigine) const
  {
    return NumeroReserve(static_cast<Integer>(AOrigine));
  }
  void NoterAlternanceReservee(TypeOrigineCreationAlternance AOrigine, Cardinal ANumero)
  {
    NoterReserve(static_cast<Integer>(AOrigine), ANumero);
  }
  Boolean EstAlternanceReservee(Cardinal ANumero) const { return ArticleExiste(ANumero) && EstReserve(ANumero); }
  // The protected empty alternance (origin OCA_Vide).
  Cardinal AlternanceVide() const { return NumeroAlternanceReservee(OCA_Vide); }

  TIndexComparaison<TypeAlternance>* IndexCode;
  TIndexComparaison<TypeAlternance>* IndexNumerateurCode;
  TIndexComparaison<TypeAlternance>* IndexDomaineCode;
  TIndexComparaison<TypeAlternance>* IndexOrigine;
};
