// The weightings of a course's duration in teachers' services: a ratio
// numerator / denominator. The default weighting (coefficient 1) may be
// neither changed nor deleted; the other protected weightings may be
// changed but not deleted.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "engine/tables/ChampsDerives.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Duree.h"

struct TypePonderation
{
  Cardinal Ident = 0;
  Double Numerateur = 0;
  Double Denominateur = 0;
  Boolean DepuisSTSWEB = false;
};

const TDescriptionRecord& DecrireRecord(const TypePonderation*);

class TXiPonderation : public TXiFen<TypePonderation>
{
  XI_DECLARER_CLASSE(TXiPonderation, TXiFen<TypePonderation>)

  static constexpr Integer cReservePonderationParDefaut = 0;

  TXiPonderation();

  Boolean SuppressionAutorisee(Cardinal ANumero) override;

  Cardinal PonderationParDefaut() const { return NumeroReserve(cReservePonderationParDefaut); }
  void NoterPonderationParDefaut(Cardinal ANumero) { NoterReserve(cReservePonderationParDefaut, ANumero); }

  // Numerator / denominator, 0 when the denominator is 0.
  static Double CoefficientDeContenu(const TypePonderation& AContenu);
  // 1 when the weighting does not exist.
  Double CoefficientPonderation(Cardinal ANumero) const;
  // The duration times the coefficient when the weighting exists.
  void DureePonderee(const TypeDuree& ADuree, Cardinal APonderation, TypeDuree& AResultat) const;
  // Exactly that ratio; 0 when none.
  Cardinal PonderationDe(Double ANumerateur, Double ADenominateur);
  void AjouterPonderationProtegee(Cardinal ANumero) { FProtegees->Add(ANumero); }
  Boolean EstPonderationProtegee(Cardinal ANumero) const { return FProtegees->Contains(ANumero); }

  TIndexComparaison<TypePonderation>* IndexNumerateurDenominateur;
  TIndexComparaison<TypePonderation>* IndexCoefficient;

private:
  // Owned by the table through its hook; follows its transactions.
  TEnsembleNumerosArticles* FProtegees;
};
