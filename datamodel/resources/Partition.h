// The ways of dividing a class (halves, by subject, girls and boys ...): each
// partition of a class holds parts of it.
#pragma once

#include "datamodel/resources/Classe.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/Couleur.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/containers/Ensembles.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

// How the parts of a partition were made.
enum TypeGenreGenerationAutomatiquePartie : Byte
{
  GAPAucun,
  GAPMatiere,
  GAPDedoublement,
  GAPUnTiersDeuxTiers,
  GAPFillesGarcons,
  GAPAutre,
  GAPDalmireNonGAEV,
  GADalmireGAEV,
  GAPSconet
};
XI_DECRIRE_ENUMERATION(TypeGenreGenerationAutomatiquePartie, u"GAPAucun", u"GAPMatiere", u"GAPDedoublement",
                       u"GAPUnTiersDeuxTiers", u"GAPFillesGarcons", u"GAPAutre", u"GAPDalmireNonGAEV", u"GADalmireGAEV",
                       u"GAPSconet")

struct TypePartition
{
  Cardinal Ident = 0;
  // Unique within the class.
  String Nom;
  Cardinal NumeroClasse = 0;
  TColor CouleurParties = 0;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique = GAPAucun;
  // Students may change part from one week to the next.
  Boolean Gaev = false;
};

const TDescriptionRecord& DecrireRecord(const TypePartition*);

class TXiPartition_Base : public TXiFen<TypePartition>
{
  XI_DECLARER_CLASSE(TXiPartition_Base, TXiFen<TypePartition>)

  explicit TXiPartition_Base(TXiClasse* AClasses);

  TIndexComparaison<TypePartition>* IndexClasseNom;
  TIndexComparaison<TypePartition>* IndexGeneration;

protected:
  TXiClasse* FClasses;
};

class TXiPartition : public TXiPartition_Base
{
  XI_DECLARER_CLASSE(TXiPartition, TXiPartition_Base)

  using TXiPartition_Base::TXiPartition_Base;

  // The empty class: a new partition must be given a real one.
  void DefautContenu(TypePartition& AContenu) override;

  // 0 when none.
  Cardinal PartitionDeNom(Cardinal AClasse, const String& ANom);
  // By name.
  TCardinalDynArray PartitionsDeLaClasse(Cardinal AClasse);
  Cardinal ClasseDeLaPartition(Cardinal APartition) const
  {
    return ValeurChamp(APartition, &TypePartition::NumeroClasse);
  }
  TypeGenreGenerationAutomatiquePartie GenerationDeLaPartition(Cardinal APartition) const
  {
    return ValeurChamp(APartition, &TypePartition::GenerationAutomatique);
  }
  TColor CouleurPartiesDeLaPartition(Cardinal APartition) const
  {
    return ValeurChamp(APartition, &TypePartition::CouleurParties);
  }
  String NomDeLaPartition(Cardinal APartition) const { return ValeurChamp(APartition, &TypePartition::Nom); }
  Boolean EstGaev(Cardinal APartition) const { return ValeurChamp(APartition, &TypePartition::Gaev); }
  Integer NombrePartitionsGaev();
  // The first by name of that generation; 0 when none.
  Cardinal PartitionDalmireNonGaevDeLaClasse(Cardinal AClasse)
  {
    return PremierePartitionDeGeneration(AClasse, GAPDalmireNonGAEV);
  }
  Cardinal PartitionSconetDeLaClasse(Cardinal AClasse) { return PremierePartitionDeGeneration(AClasse, GAPSconet); }
  TypeEnsembleCardinal PartitionsDedoublementDeLaClasse(Cardinal AClasse);

private:
  Cardinal PremierePartitionDeGeneration(Cardinal AClasse, TypeGenreGenerationAutomatiquePartie AGeneration);
};
