// Before 16 a class and a teacher held their own constraints; read back,
// they fill the record of a constraints row. The two records share their
// day and hour fields; a teacher's also has guaranteed free days.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"
#include "datamodel/values/JoursSemaine.h"

template <class TContraintes>
void LireContraintesAvant1600(const TNetTableStockee& ANetTable, TContraintes& AContraintes)
{
  ANetTable.LireChampEntier(u"TravailEnDemiJournee", AContraintes.TravailEnDemiJournee);
  ANetTable.LireChampEntier(u"MaxHeuresParJour", AContraintes.MaxHeuresParJour);
  ANetTable.LireChampEntier(u"MaxHeuresMatin", AContraintes.MaxHeuresMatin);
  ANetTable.LireChampEntier(u"MaxHeuresApresMidi", AContraintes.MaxHeuresApresMidi);
  ANetTable.LireChampEntier(u"MaxMatinsTravailles", AContraintes.MaxMatinsTravailles);
  ANetTable.LireChampEntier(u"MaxApresMidisTravailles", AContraintes.MaxApresMidisTravailles);
  if constexpr (requires { AContraintes.JoursLibresGarantis; })
  {
    ANetTable.LireChampEntier(u"JoursLibresGarantis", AContraintes.JoursLibresGarantis);
    ANetTable.LireChampEntier(u"DemiJoursLibresGarantis", AContraintes.DemiJoursLibresGarantis);
  }
  ANetTable.LireChampEntier(u"JoursEcourtesAuPlusTotGarantis", AContraintes.JoursEcourtesAuPlusTotGarantis);
  ANetTable.LireChampEntier(u"NombreHeuresEcourteesAuPlusTot", AContraintes.NombreHeuresEcourteesAuPlusTot);
  ANetTable.LireChampEntier(u"JoursEcourtesAuPlusTardGarantis", AContraintes.JoursEcourtesAuPlusTardGarantis);
  ANetTable.LireChampEntier(u"NombreHeuresEcourteesAuPlusTard", AContraintes.NombreHeuresEcourteesAuPlusTard);
  Int64 jours = 0;
  if (ANetTable.EntierStocke(u"JoursConcernesDemiPension", jours))
    AContraintes.JoursConcernesDemiPension = TMethodesJoursSemaine::CardinalEnEnsemble(static_cast<Cardinal>(jours));
}
