// Per resource, how the optimisation should arrange its days and how many
// gaps it tolerates; one preference per resource.
#pragma once

#include "datamodel/resources/Classe.h"
#include "datamodel/resources/Professeur.h"
#include "datamodel/scheduling/PrefOptimAmenagement.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/GenreRessource.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

struct TypePrefsOptim
{
  Cardinal Ident = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  Cardinal NumeroRessource = 0;
  TypePrefAmenagementOptim Preference = paoAucune;
  // Free places allowed between two courses of a day.
  Integer NbTrous = 0;
};

const TDescriptionRecord& DecrireRecord(const TypePrefsOptim*);

class TXiPrefsOptim : public TXiFen<TypePrefsOptim>
{
  XI_DECLARER_CLASSE(TXiPrefsOptim, TXiFen<TypePrefsOptim>)

  // The base registers the tables of the resource kinds.
  TXiPrefsOptim(TXiClasse* AClasses, TXiProfesseur* AProfesseurs);

  // No preference, two gaps.
  void DefautContenu(TypePrefsOptim& AContenu) override;

  // 0 when none.
  Cardinal PreferenceDeRessource(TypeGenreRessource AGenre, Cardinal ARessource);
  // Empty or one element.
  TCardinalDynArray PreferencesDeRessource(Cardinal ARessource, TypeGenreRessource AGenre);
  // The stored preference, else the default one, for that resource.
  void LirePreference(TypeGenreRessource AGenre, Cardinal ARessource, TypePrefsOptim& APreference);

  TIndexComparaison<TypePrefsOptim>* IndexRessource;

protected:
  TXiClasse* FClasses;
  TXiProfesseur* FProfesseurs;
};
