// The names of the time grid for display and printing: the labels of the
// two fortnight weeks, the hour shown at the start and the end of every
// place of the day and whether it is shown on screen and on paper, and the
// name of every sequence of the day.
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"
#include "datamodel/parameters/ParametresGrille.h"

#include <array>
#include <vector>

XI_DECLARER_RS(RS_PlaceLibelleIncorrecte_D, u"Place de libellé horaire incorrecte (%d)");
XI_DECLARER_RS(RS_SequenceIncorrecte_D, u"Séquence incorrecte (%d)");

enum TypePositionPlage : Byte
{
  H_Debut,
  H_Fin
};

enum TypeSortie : Byte
{
  Ecran,
  Imprimante
};
using TBooleanArraySortie = std::array<Boolean, 2>;

struct TypeInfosLibelleHoraire
{
  String StrHeure;
  TDateTime Heure = 0;
  TBooleanArraySortie AffichageHeure{};

  friend bool operator==(const TypeInfosLibelleHoraire&, const TypeInfosLibelleHoraire&) = default;
};
using TypeLibellesHoraire = std::vector<TypeInfosLibelleHoraire>;
using TypeLibellesHoraires = std::array<TypeLibellesHoraire, 2>;

struct TypeSequence
{
  String StrSequence;
  TBooleanArraySortie AffichageSequence{};

  friend bool operator==(const TypeSequence&, const TypeSequence&) = default;
};
using TSequenceDynArray = std::vector<TypeSequence>;

// "8h30" gives 8 and 30, "8" gives 8 and 0; anything unreadable 0 and 0.
void DecomposerHeure(StringView ATexte, Integer& AHeures, Integer& AMinutes);
// 0 for an empty text; an hour past 23 gives 1.0.
TDateTime ChaineEnHeure(StringView ATexte);
// "8h30" and "08:30" both become "08h30".
void NormaliserChaineHeure(String& ATexte);
// The hour as "08h30", with the hour character of the times toolbox.
String FormaterHeureLibelle(TDateTime AHeure);

class TParametresLibelle : public TParametresDecrits<TParametresLibelle>
{
  XI_DECLARER_CLASSE(TParametresLibelle, TParametresDecrits<TParametresLibelle>)

  enum : Cardinal
  {
    iLibelleSemaineA = 0,
    iLibelleSemaineB = 1,
    iInitialiserLibellesHoraires = 3,
    iHeureLibelleHoraire = 4,
    iAfficherHeureLibelleHoraire = 5,
    iRemplirLibelleHeures = 6,
    iStrLibelleHoraire = 7,
    iStrSequence = 8,
    iAffichageSequence = 9,
    iRemplirSequencesParDefaut = 10
  };

  // The grid block is not owned.
  explicit TParametresLibelle(TParametresGrille* AGrille);

  static const TDescriptionParametres<TParametresLibelle>& Description();

  void InitialiserParDefaut() override;
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresLibelle& AAutre) const;

  void ModifierLibelleSemaineA(const String& AValeur);
  void ModifierLibelleSemaineB(const String& AValeur);
  // Both hour tables re-sized to the grid's places plus one, emptied.
  void InitialiserLibellesHoraires();
  // Places above the grid's places per day and sequences past its
  // sequences per day raise ERangeError.
  void ModifierHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace, TDateTime AHoraire);
  void ModifierStrLibelleHoraire(TypePositionPlage APosition, Cardinal APlace, const String& AStrHeure);
  void ModifierAfficherHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace, TypeSortie ATypeSortie,
                                           Boolean AVisible);
  // From a typed hour (ADepuisSaisie), alone or passed on to the places
  // after (ARepercuter); otherwise every hour generated from AHoraire.
  void RemplirLibelleHeures(Cardinal APlaceDebut, TypePositionPlage APositionPlage, Boolean ARepercuter,
                            Boolean ADepuisSaisie, TDateTime AHoraire);
  void ModifierStrSequence(Cardinal APlace, const String& AValeur);
  void ModifierAffichageSequence(Cardinal APlace, TypeSortie ATypeSortie, Boolean AValeur);
  void RemplirSequencesParDefaut();

  // Without recording (merges and stored forms).
  void AffecterInfosLibelleHoraire(TypePositionPlage APosition, Cardinal APlace, const TypeInfosLibelleHoraire& AInfos);
  void AffecterSequences(const TSequenceDynArray& ASequences);

  const String& LibelleSemaineA() const { return FLibelleSemaineA; }
  const String& LibelleSemaineB() const { return FLibelleSemaineB; }
  const TypeLibellesHoraires& LibellesHoraires() const { return FLibellesHoraires; }
  const TSequenceDynArray& Sequences() const { return FSequences; }

  // Out of range: 0, '' and False.
  TDateTime GetHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace) const;
  String GetStrHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace) const;
  Boolean GetAffichageHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace, TypeSortie ATypeSortie) const;
  String GetStrSequence(Cardinal APlace) const;
  Boolean GetAffichageSequence(Cardinal APlace, TypeSortie ATypeSortie) const;
  String GetStrHeureDebutPlace(Cardinal APlace) const;
  String GetStrHeureFinPlace(Cardinal APlace) const;
  Boolean EstInitialise() const;

private:
  TypeInfosLibelleHoraire& Entree(TypePositionPlage APosition, Cardinal APlace);
  TypeSequence& Sequence(Cardinal APlace);

  TParametresGrille* FGrille;
  String FLibelleSemaineA;
  String FLibelleSemaineB;
  TypeLibellesHoraires FLibellesHoraires;
  TSequenceDynArray FSequences;
};
