#include "datamodel/resources/ContraintesClasse.h"

#include "foundation/serialisation/InfoType.h"

#include <utility>

const TDescriptionRecord& DecrireRecord(const TypeContraintesClasse*)
{
  using C = TypeContraintesClasse;
  static const TTypeInfo infoJours = InfoTypeEnsemble("TypeJoursSemaine", nullptr);
  static const TDescriptionRecord d{
    "TypeContraintesClasse",
    {Champ(u"Ident", &C::Ident), Champ(u"TravailEnDemiJournee", &C::TravailEnDemiJournee),
     Champ(u"MaxHeuresParJour", &C::MaxHeuresParJour), Champ(u"MaxHeuresMatin", &C::MaxHeuresMatin),
     Champ(u"MaxHeuresApresMidi", &C::MaxHeuresApresMidi), Champ(u"MaxMatinsTravailles", &C::MaxMatinsTravailles),
     Champ(u"MaxApresMidisTravailles", &C::MaxApresMidisTravailles),
     Champ(u"JoursEcourtesAuPlusTotGarantis", &C::JoursEcourtesAuPlusTotGarantis),
     Champ(u"NombreHeuresEcourteesAuPlusTot", &C::NombreHeuresEcourteesAuPlusTot),
     Champ(u"JoursEcourtesAuPlusTardGarantis", &C::JoursEcourtesAuPlusTardGarantis),
     Champ(u"NombreHeuresEcourteesAuPlusTard", &C::NombreHeuresEcourteesAuPlusTard),
     Champ(u"JoursConcernesDemiPension", &C::JoursConcernesDemiPension, &infoJours)}};
  return d;
}

TXiContraintesClasse::TXiContraintesClasse(TypeGrilleContraintes AGrille) : FGrille(std::move(AGrille))
{
  DeclarerTableDeMemeType<TXiContraintesClasse>(FGrille);
}

void TXiContraintesClasse::DefautContenu(TypeContraintesClasse& AContenu)
{
  inherited::DefautContenu(AContenu);
  RemplirContraintesParDefaut(AContenu, FGrille);
}
