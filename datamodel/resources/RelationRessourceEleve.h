// Which student belongs to which class, group or part of class, and from
// when to when: one row per membership over one closed period of dates. A
// change of class during the year ends one row and starts another.
#pragma once

#include "datamodel/resources/Classe.h"
#include "datamodel/resources/Eleve.h"
#include "datamodel/resources/Groupe.h"
#include "datamodel/resources/PartieDeClasse.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/GenreRessource.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/containers/Ensembles.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

// The end of a membership that has none: later than any real date.
inline constexpr TDateTime cDateFinOuverte = 9223372036854775808.0;

struct TypeRelationRessourceEleve
{
  Cardinal Ident = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Classe;
  Cardinal NumeroRessource = 0;
  Cardinal NumeroEleve = 0;
  // Both days included.
  TDateTime DateDebut = 0;
  TDateTime DateFin = cDateFinOuverte;
};

const TDescriptionRecord& DecrireRecord(const TypeRelationRessourceEleve*);

class TXiRelationRessourceEleve_Base : public TXiFen<TypeRelationRessourceEleve>
{
  XI_DECLARER_CLASSE(TXiRelationRessourceEleve_Base, TXiFen<TypeRelationRessourceEleve>)

  // The base registers the resource tables by kind for NumeroRessource.
  TXiRelationRessourceEleve_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes,
                                 TXiPartieDeClasse* AParties);

  // Active over [ADebut, AFin]: some day of the membership is in it.
  static Boolean EstActive(const TypeRelationRessourceEleve& AContenu, TDateTime ADebut, TDateTime AFin)
  {
    return AContenu.DateDebut <= AFin && AContenu.DateFin >= ADebut;
  }

  TIndexComparaison<TypeRelationRessourceEleve>* IndexRessourceEleveFin;
  TIndexComparaison<TypeRelationRessourceEleve>* IndexEleveRessourceFin;
  TIndexComparaison<TypeRelationRessourceEleve>* IndexGenreEleve;
  TIndexComparaison<TypeRelationRessourceEleve>* IndexRessourceFinEleve;
  TIndexComparaison<TypeRelationRessourceEleve>* IndexEleveGenreFinRessource;

protected:
  // The rows of AIndex whose first ALevel key fields are AContenu's, active
  // over the period, in index order; the first one only with APremiere.
  TCardinalDynArray FiltrerRelationsActives(TIndexComparaison<TypeRelationRessourceEleve>* AIndex,
                                            const TypeRelationRessourceEleve& AContenu, Integer ALevel,
                                            TDateTime ADebut, TDateTime AFin, Boolean APremiere = false);

  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FParties;
};

class TXiRelationRessourceEleve : public TXiRelationRessourceEleve_Base
{
  XI_DECLARER_CLASSE(TXiRelationRessourceEleve, TXiRelationRessourceEleve_Base)

  using TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base;

  // A class membership without end.
  void DefautContenu(TypeRelationRessourceEleve& AContenu) override;

  // The row with exactly that key; 0 when none.
  Cardinal RelationEleveRessource(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AEleve, TDateTime ADateFin);
  // Any dates.
  TCardinalDynArray RelationsDeLaRessource(TypeGenreRessource AGenre, Cardinal ARessource);
  TCardinalDynArray RelationsDeLEleve(Cardinal AEleve);
  TCardinalDynArray RelationsDuGenreDeLEleve(TypeGenreRessource AGenre, Cardinal AEleve);
  TCardinalDynArray RelationsEleveRessource(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource);
  // Over [ADebut, AFin].
  TCardinalDynArray RelationsDeLEleveDuGenreSurPeriode(Cardinal AEleve, TypeGenreRessource AGenre, TDateTime ADebut,
                                                       TDateTime AFin);
  TypeEnsembleCardinal RessourcesDeLEleveSurPeriode(TypeGenreRessource AGenre, Cardinal AEleve, TDateTime ADebut,
                                                    TDateTime AFin);
  TCardinalDynArray RelationsDeLaRessourceSurPeriode(TypeGenreRessource AGenre, Cardinal ARessource, TDateTime ADebut,
                                                     TDateTime AFin);
  TypeEnsembleCardinal ElevesDeLaRessourceSurPeriode(Cardinal ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
                                                     TDateTime AFin);
  // Every student ever put in it.
  TypeEnsembleCardinal ElevesDeLaRessource(Cardinal ARessource, TypeGenreRessource AGenre)
  {
    return ElevesDeLaRessourceSurPeriode(ARessource, AGenre, 0, cDateFinOuverte);
  }
  // By ascending end.
  TCardinalDynArray RelationsEleveRessourceSurPeriode(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource,
                                                      TDateTime ADebut, TDateTime AFin);
  // The one that ends last; 0 when none.
  Cardinal DerniereRelationEleveRessourceSurPeriode(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource,
                                                    TDateTime ADebut, TDateTime AFin);
};
