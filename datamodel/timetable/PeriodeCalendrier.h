// Named sets of weeks of calendars (terms, half-years, weeks, the whole
// year), with an abbreviation, a colour and a closed flag. The whole-year
// period is protected.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/Couleur.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"

enum TypeOrigineCreationPeriodeCalendrier : Byte
{
  OCPC_Utilisateur,
  OCPC_Pre_AnneeComplete,
  OCPC_Expl_Trimestriel,
  OCPC_Expl_Semestriel,
  OCPC_Expl_Hebdo
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationPeriodeCalendrier, u"OCPC_Utilisateur", u"OCPC_Pre_AnneeComplete",
                       u"OCPC_Expl_Trimestriel", u"OCPC_Expl_Semestriel", u"OCPC_Expl_Hebdo")

// The dark colour of one of the predefined colour sets.
inline constexpr TColor cCouleurPeriodeParDefaut = 0x0066CC;

struct TypePeriodeCalendrier
{
  Cardinal Ident = 0;
  TypeOrigineCreationPeriodeCalendrier OrigineCreation = OCPC_Utilisateur;
  String Libelle;
  TypeDomaine DomainePeriode;
  String Abreviation;
  String LibelleRacine;
  TColor Couleur = 0;
  Boolean EstCloturee = false;
};

const TDescriptionRecord& DecrireRecord(const TypePeriodeCalendrier*);

class TXiPeriodeCalendrier : public TXiFen<TypePeriodeCalendrier>
{
  XI_DECLARER_CLASSE(TXiPeriodeCalendrier, TXiFen<TypePeriodeCalendrier>)

  static constexpr Integer cReserveAnneeComplete = 0;

  TXiPeriodeCalendrier();

  void DefautContenu(TypePeriodeCalendrier& AContenu) override;

  Cardinal PeriodeAnneeComplete() const { return NumeroReserve(cReserveAnneeComplete); }
  void NoterPeriodeAnneeComplete(Cardinal ANumero) { NoterReserve(cReserveAnneeComplete, ANumero); }
  // The row of that origin through the origin index (the first one for
  // the non-unique origins); 0 for OCPC_Utilisateur or none.
  Cardinal PeriodeDOrigine(TypeOrigineCreationPeriodeCalendrier AOrigine);

  // Exactly these weeks and label; 0 when none.
  Cardinal PeriodeDeDomaineEtLibelle(const TypeDomaine& ADomaine, const String& ALibelle);
  Boolean PeriodeRencontreDomaine(Cardinal APeriode, const TypeDomaine& ADomaine) const;
  // False for a week above 55.
  Boolean PeriodeContientSemaine(Cardinal APeriode, Cardinal ASemaine) const;
  Boolean PeriodeCommenceEnSemaine(Cardinal APeriode, Cardinal ASemaine) const;
  Boolean PeriodeIncluseDansDomaine(Cardinal APeriode, const TypeDomaine& ADomaine) const;
  // Weeks 1 to 52 of the existing periods of the list.
  void UnionDesPeriodes(TTableauOuvert<Cardinal> APeriodes, TypeDomaine& ADomaine) const;

  TIndexComparaison<TypePeriodeCalendrier>* IndexDomaineLibelle;
  TIndexComparaison<TypePeriodeCalendrier>* IndexDomaine;
  TIndexComparaison<TypePeriodeCalendrier>* IndexLibelle;
  TIndexComparaison<TypePeriodeCalendrier>* IndexOrigine;
};
