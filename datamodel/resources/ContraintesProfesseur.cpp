#include "datamodel/resources/ContraintesProfesseur.h"

#include "foundation/serialisation/InfoType.h"

#include <utility>

const TDescriptionRecord& DecrireRecord(const TypeContraintesProfesseur*)
{
  using C = TypeContraintesProfesseur;
  static const TTypeInfo infoJours = InfoTypeEnsemble("TypeJoursSemaine", nullptr);
  static const TDescriptionRecord d{
    "TypeContraintesProfesseur",
    {Champ(u"Ident", &C::Ident), Champ(u"TravailEnDemiJournee", &C::TravailEnDemiJournee),
     Champ(u"MaxHeuresParJour", &C::MaxHeuresParJour), Champ(u"MaxHeuresMatin", &C::MaxHeuresMatin),
     Champ(u"MaxHeuresApresMidi", &C::MaxHeuresApresMidi), Champ(u"MaxMatinsTravailles", &C::MaxMatinsTravailles),
     Champ(u"MaxApresMidisTravailles", &C::MaxApresMidisTravailles),
     Champ(u"JoursLibresGarantis", &C::JoursLibresGarantis),
     Champ(u"DemiJoursLibresGarantis", &C::DemiJoursLibresGarantis),
     Champ(u"JoursEcourtesAuPlusTotGarantis", &C::JoursEcourtesAuPlusTotGarantis),
     Champ(u"NombreHeuresEcourteesAuPlusTot", &C::NombreHeuresEcourteesAuPlusTot),
     Champ(u"JoursEcourtesAuPlusTardGarantis", &C::JoursEcourtesAuPlusTardGarantis),
     Champ(u"NombreHeuresEcourteesAuPlusTard", &C::NombreHeuresEcourteesAuPlusTard),
     Champ(u"JoursConcernesDemiPension", &C::JoursConcernesDemiPension, &infoJours)}};
  return d;
}

TXiContraintesProfesseur::TXiContraintesProfesseur(TypeGrilleContraintes AGrille) : FGrille(std::move(AGrille))
{
  DeclarerTableDeMemeType<TXiContraintesProfesseur>(FGrille);
}

void TXiContraintesProfesseur::DefautContenu(TypeContraintesProfesseur& AContenu)
{
  inherited::DefautContenu(AContenu);
  RemplirContraintesParDefaut(AContenu, FGrille);
}
