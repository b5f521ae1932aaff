// The parts of classes: each belongs to one partition of its class, and a
// course may be given to a part instead of the whole class. One row is
// protected: the empty part, in no partition, of the empty class.
#pragma once

#include "datamodel/resources/Classe.h"
#include "datamodel/resources/DivisionGEP.h"
#include "datamodel/resources/Partition.h"
#include "datamodel/timetable/Matiere.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/containers/Ensembles.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

#include <utility>

enum TypeFantomitudePartie : Byte
{
  fPartieNonFantome,
  // The whole class can stand for it.
  fPartieFantomeSubstituableClasse,
  // All its sister parts are together.
  fPartieFantomeCarToutesSoeursEnsembles
};
XI_DECRIRE_ENUMERATION(TypeFantomitudePartie, u"fPartieNonFantome", u"fPartieFantomeSubstituableClasse",
                       u"fPartieFantomeCarToutesSoeursEnsembles")

struct TypePartieDeClasse
{
  Cardinal Ident = 0;
  // Unique within the partition.
  String Nom;
  Cardinal Effectif = 0;
  Boolean HorsEnseignement = false;
  Cardinal NumeroClasse = 0;
  // 0 for the empty part only.
  Cardinal NumeroPartition = 0;
  Cardinal NumeroDivisionGEP = 0;
  String NomDivisionGEP;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique = GAPAucun;
  // For GAPMatiere, the subject.
  Cardinal ValeurGeneration = 0;
  TypeFantomitudePartie Fantomitude = fPartieNonFantome;
};

const TDescriptionRecord& DecrireRecord(const TypePartieDeClasse*);

using TypeGenerationPartie = std::pair<TypeGenreGenerationAutomatiquePartie, Cardinal>;

class TXiPartieDeClasse_Base : public TXiFen<TypePartieDeClasse>
{
  XI_DECLARER_CLASSE(TXiPartieDeClasse_Base, TXiFen<TypePartieDeClasse>)

  static constexpr Integer cReservePartieVide = 0;

  // The base registers the subjects as the table of GAPMatiere for
  // ValeurGeneration; a table not given is not checked.
  explicit TXiPartieDeClasse_Base(TXiClasse* AClasses = nullptr, TXiDivisionGEP* ADivisionsGEP = nullptr,
                                  TXiMatiere* AMatieres = nullptr, TXiPartition* APartitions = nullptr);

  // By class in number order; by partition in name order.
  TCardinalDynArray PartiesDeLaClasse(Cardinal AClasse);
  TCardinalDynArray PartiesDeLaPartition(Cardinal APartition);

  TIndexComparaison<TypePartieDeClasse>* IndexPartitionNom;
  TIndexComparaison<TypePartieDeClasse>* IndexClasse;
  TIndexComparaison<TypePartieDeClasse>* IndexDivisionGEP;
  TIndexComparaison<TypePartieDeClasse>* IndexGeneration;

protected:
  TXiClasse* FClasses;
  TXiDivisionGEP* FDivisionsGEP;
  TXiMatiere* FMatieres;
  TXiPartition* FPartitions;
};

class TXiPartieDeClasse : public TXiPartieDeClasse_Base
{
  XI_DECLARER_CLASSE(TXiPartieDeClasse, TXiPartieDeClasse_Base)

  using TXiPartieDeClasse_Base::TXiPartieDeClasse_Base;

  // 0 while the initial articles have not run.
  Cardinal PartieVide() const { return NumeroReserve(cReservePartieVide); }
  void NoterPartieVide(Cardinal ANumero) { NoterReserve(cReservePartieVide, ANumero); }

  // 0 when none.
  Cardinal PartieDeNom(Cardinal APartition, const String& ANom);
  TCardinalDynArray PartiesDeLaDivisionGEP(Cardinal ADivision);
  TCardinalDynArray PartiesGenereesPourMatiere(Cardinal AMatiere);
  TCardinalDynArray PartiesDeLaClasseHorsPartition(Cardinal AClasse, Cardinal APartition);
  Cardinal NumeroClasseDeLaPartie(Cardinal APartie) const
  {
    return ValeurChamp(APartie, &TypePartieDeClasse::NumeroClasse);
  }
  Cardinal NumeroPartitionDeLaPartie(Cardinal APartie) const
  {
    return ValeurChamp(APartie, &TypePartieDeClasse::NumeroPartition);
  }
  Cardinal DivisionGEPDeLaPartie(Cardinal APartie) const
  {
    return ValeurChamp(APartie, &TypePartieDeClasse::NumeroDivisionGEP);
  }
  String NomDeLaPartie(Cardinal APartie) const { return ValeurChamp(APartie, &TypePartieDeClasse::Nom); }
  // (GAPAucun, 0) when absent.
  TypeGenerationPartie GenerationDeLaPartie(Cardinal APartie) const;
  // The other parts of the part's class, of its partition.
  TypeEnsembleCardinal AutresPartiesDeLaClasse(Cardinal APartie);
  TypeEnsembleCardinal PartiesSoeurs(Cardinal APartie);
  // Never a part with itself.
  Boolean SontPartiesSoeurs(Cardinal APartie, Cardinal AAutre) { return PartiesSoeurs(APartie).Contains(AAutre); }
  Boolean EstPartieGaev(Cardinal APartie) const;
  TypeEnsembleCardinal PartiesGaevDeLaClasse(Cardinal AClasse);
  Boolean EstPartieGenereeParDalmire(Cardinal APartie) const;
  // By subject to imported from the grades product; neither by hand nor
  // from the ministry register.
  Boolean EstPartieGenereeAutomatiquement(Cardinal APartie) const;

private:
};
