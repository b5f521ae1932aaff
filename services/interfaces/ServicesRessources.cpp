#include "services/interfaces/ServicesRessources.h"

std::vector<TSerialisateurParametreRecord::TypeChamp> DecrireChampsService(const TypeRelationClasseMatiere*)
{
  return {ChampService(u"Ident", &TypeRelationClasseMatiere::Ident),
          ChampService(u"NumeroClasse", &TypeRelationClasseMatiere::NumeroClasse),
          ChampService(u"NumeroMatiere", &TypeRelationClasseMatiere::NumeroMatiere),
          ChampService(u"Poids", &TypeRelationClasseMatiere::Poids)};
}

std::vector<TSerialisateurParametreRecord::TypeChamp> DecrireChampsService(const TypeDiscipline*)
{
  return {ChampService(u"Ident", &TypeDiscipline::Ident), ChampService(u"Nom", &TypeDiscipline::Nom),
          ChampService(u"NumeroDisciplineGEP", &TypeDiscipline::NumeroDisciplineGEP),
          ChampService(u"Libelle", &TypeDiscipline::Libelle)};
}
