// How class parts and groups are named when they are created automatically,
// and the default service quota of a teacher.
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"
#include "foundation/time/Duree.h"

#include <array>

XI_DECLARER_RS(RS_PrefixePartieDefaut, u"P&#");
XI_DECLARER_RS(RS_NomPartieFille, u"Filles");
XI_DECLARER_RS(RS_NomPartieGarcon, u"Garçons");
XI_DECLARER_RS(RS_NomPartie1Tiers, u"1Tiers");
XI_DECLARER_RS(RS_NomPartie2Tiers, u"2Tiers");
XI_DECLARER_RS(RS_PartitionDedoublement, u"Dédoublement");
XI_DECLARER_RS(RS_PartitionUnTiersDeuxTiers, u"UnTiersDeuxTiers");
XI_DECLARER_RS(RS_PartitionGarconsFilles, u"Fille/Garçon");
XI_DECLARER_RS(RS_PartitionArbitraire, u"Partition");
XI_DECLARER_RS(RS_SuffixePartiesDbl, u"P.&#");
XI_DECLARER_RS(RS_SuffixeNomGroupe, u"Gr.");

struct TypeNommagePartie
{
  Boolean FPrefixerAvecClasse = true;
  Boolean FPrefixerAvecMatiere = true;
  String FPrefixeStd;
  String FNomPartieFille;
  String FNomPartieGarcon;
  String FNomPartie1Tiers;
  String FNomPartie2Tiers;
  String FPartitionDedoublement;
  String FPartitionUnTiersDeuxTiers;
  String FPartitionGarconsFilles;
  String FPartitionArbitraire;
  Boolean FPrefixerPartiesDblAvecClasse = true;
  String FSuffixePartiesDbl;

  // The resource texts, "&#" standing for the part's number.
  static TypeNommagePartie ParDefaut();

  friend bool operator==(const TypeNommagePartie&, const TypeNommagePartie&) = default;
};

enum TEnumOptionsNomGroupe : Byte
{
  eongVide,
  eongNiveau,
  eongClasse,
  eongCodeMatiere,
  eongSuff,
  eongNumABC,
  eongNum123,
  eongNumParClasse
};
using TypePatternNommageGroupe = std::array<TEnumOptionsNomGroupe, 4>;

struct TypeNommageGroupe
{
  TypePatternNommageGroupe PatternNom{eongClasse, eongCodeMatiere, eongSuff, eongNum123};
  String SuffixeNom;

  static TypeNommageGroupe ParDefaut();
  // The four elements in the four bytes, the first in the lowest.
  static Cardinal PatternEnCardinal(const TypePatternNommageGroupe& APattern);
  static TypePatternNommageGroupe CardinalEnPattern(Cardinal AValeur);

  friend bool operator==(const TypeNommageGroupe&, const TypeNommageGroupe&) = default;
};

class TParametresRessources : public TParametresDecrits<TParametresRessources>
{
  XI_DECLARER_CLASSE(TParametresRessources, TParametresDecrits<TParametresRessources>)

  enum : Cardinal
  {
    iNommageParties = 1,
    iNommageGroupes = 2,
    iQuotiteProfesseurParDefaut = 3
  };

  TParametresRessources() = default;

  static const TDescriptionParametres<TParametresRessources>& Description();

  void InitialiserParDefaut() override;
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresRessources& AAutre) const;

  void ModifierNommageParties(const TypeNommagePartie& ANommage);
  void ModifierNommageGroupes(const TypeNommageGroupe& ANommage);
  void ModifierQuotiteProfesseurParDefaut(Double AValeur);

  const TypeNommagePartie& NommageParties() const { return FNommageParties; }
  const TypeNommageGroupe& NommageGroupes() const { return FNommageGroupes; }
  TypeDuree GetQuotiteProfesseurParDefaut() const { return TypeDuree(FQuotiteProfesseurParDefaut); }

private:
  TypeNommagePartie FNommageParties;
  TypeNommageGroupe FNommageGroupes;
  Double FQuotiteProfesseurParDefaut = 0;
};
