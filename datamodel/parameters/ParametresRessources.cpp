#include "datamodel/parameters/ParametresRessources.h"

#include "datamodel/parameters/ParametresSelonPays.h"

namespace {
struct TypeChampBooleen
{
  Boolean TypeNommagePartie::*Membre;
  const Char* Tag;
};
struct TypeChampTexte
{
  String TypeNommagePartie::*Membre;
  const Char* Tag;
};

constexpr TypeChampBooleen ChampsBooleens[] = {
  {&TypeNommagePartie::FPrefixerAvecClasse, u"PrefAvecClasse"},
  {&TypeNommagePartie::FPrefixerAvecMatiere, u"PrefAvecMatiere"},
  {&TypeNommagePartie::FPrefixerPartiesDblAvecClasse, u"PrefPartiesDblAvecClasse"}};

constexpr TypeChampTexte ChampsTextes[] = {{&TypeNommagePartie::FPrefixeStd, u"PrefStd"},
                                           {&TypeNommagePartie::FNomPartieFille, u"NomPartFille"},
                                           {&TypeNommagePartie::FNomPartieGarcon, u"NomPartGars"},
                                           {&TypeNommagePartie::FNomPartie1Tiers, u"NomPart1Tiers"},
                                           {&TypeNommagePartie::FNomPartie2Tiers, u"NomPart2Tiers"},
                                           {&TypeNommagePartie::FPartitionDedoublement, u"PartitionDed"},
                                           {&TypeNommagePartie::FPartitionUnTiersDeuxTiers, u"PartitionUnTiers2Tiers"},
                                           {&TypeNommagePartie::FPartitionGarconsFilles, u"PartitionGarsFilles"},
                                           {&TypeNommagePartie::FPartitionArbitraire, u"PartitionArb"},
                                           {&TypeNommagePartie::FSuffixePartiesDbl, u"PrefSuffPartiesDebl"}};
} // namespace

TypeNommagePartie TypeNommagePartie::ParDefaut()
{
  TypeNommagePartie n;
  n.FPrefixeStd = RS_PrefixePartieDefaut;
  n.FNomPartieFille = RS_NomPartieFille;
  n.FNomPartieGarcon = RS_NomPartieGarcon;
  n.FNomPartie1Tiers = RS_NomPartie1Tiers;
  n.FNomPartie2Tiers = RS_NomPartie2Tiers;
  n.FPartitionDedoublement = RS_PartitionDedoublement;
  n.FPartitionUnTiersDeuxTiers = RS_PartitionUnTiersDeuxTiers;
  n.FPartitionGarconsFilles = RS_PartitionGarconsFilles;
  n.FPartitionArbitraire = RS_PartitionArbitraire;
  n.FSuffixePartiesDbl = RS_SuffixePartiesDbl;
  return n;
}

TypeNommageGroupe TypeNommageGroupe::ParDefaut()
{
  TypeNommageGroupe n;
  n.SuffixeNom = RS_SuffixeNomGroupe;
  return n;
}

Cardinal TypeNommageGroupe::PatternEnCardinal(const TypePatternNommageGroupe& APattern)
{
  Cardinal c = 0;
  for (std::size_t i = 0; i < APattern.size(); ++i)
    c |= Cardinal{APattern[i]} << (8 * i);
  return c;
}

TypePatternNommageGroupe TypeNommageGroupe::CardinalEnPattern(Cardinal AValeur)
{
  TypePatternNommageGroupe pattern{};
  for (std::size_t i = 0; i < pattern.size(); ++i)
  {
    const Byte element = static_cast<Byte>(AValeur >> (8 * i));
    // An element the program does not know reads as nothing.
    pattern[i] = element <= eongNumParClasse ? static_cast<TEnumOptionsNomGroupe>(element) : eongVide;
  }
  return pattern;
}

const TDescriptionParametres<TParametresRessources>& TParametresRessources::Description()
{
  static const TDescriptionParametres<TParametresRessources> d{
    Valeur<CodecReel>(iQuotiteProfesseurParDefaut, &TParametresRessources::FQuotiteProfesseurParDefaut,
                      ParametresPays().QuotiteProfesseurParDefautDef.FValeur)};
  return d;
}

void TParametresRessources::InitialiserParDefaut()
{
  InitialiserValeursDecrites();
  FNommageParties = TypeNommagePartie::ParDefaut();
  FNommageGroupes = TypeNommageGroupe::ParDefaut();
}

Boolean TParametresRessources::MemesValeurs(const TParametresRessources& AAutre) const
{
  return ValeursDecritesEgales(AAutre) && FNommageParties == AAutre.FNommageParties &&
         FNommageGroupes == AAutre.FNommageGroupes;
}

void TParametresRessources::AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& P)
{
  if (AppliquerValeurDecrite(AIndice, P))
    return;
  if (AIndice == iNommageParties)
  {
    TypeNommagePartie nommage = FNommageParties;
    for (const TypeChampBooleen& champ : ChampsBooleens)
      P.TryGetBoolean(champ.Tag, nommage.*champ.Membre);
    for (const TypeChampTexte& champ : ChampsTextes)
      P.TryGetChaine(champ.Tag, nommage.*champ.Membre);
    ModifierNommageParties(nommage);
  }
  else if (AIndice == iNommageGroupes)
  {
    TypeNommageGroupe nommage = FNommageGroupes;
    Cardinal pattern;
    if (P.TryGetCardinal(u"PatternNom", pattern))
      nommage.PatternNom = TypeNommageGroupe::CardinalEnPattern(pattern);
    P.TryGetChaine(u"SuffixeNom", nommage.SuffixeNom);
    ModifierNommageGroupes(nommage);
  }
}

void TParametresRessources::ModifierNommageParties(const TypeNommagePartie& ANommage)
{
  TypeListeParametres valeurs;
  for (const TypeChampBooleen& champ : ChampsBooleens)
    if (FNommageParties.*champ.Membre != ANommage.*champ.Membre)
      valeurs.push_back(CreerParametreBooleen(ANommage.*champ.Membre, champ.Tag));
  for (const TypeChampTexte& champ : ChampsTextes)
    if (FNommageParties.*champ.Membre != ANommage.*champ.Membre)
      valeurs.push_back(CreerParametreString(ANommage.*champ.Membre, champ.Tag));
  if (valeurs.empty())
    return;
  ChangerGroupe(*this, iNommageParties, FNommageParties, ANommage, [&] { return valeurs; });
}

void TParametresRessources::ModifierNommageGroupes(const TypeNommageGroupe& ANommage)
{
  TypeListeParametres valeurs;
  if (FNommageGroupes.PatternNom != ANommage.PatternNom)
    valeurs.push_back(CreerParametreCardinal(TypeNommageGroupe::PatternEnCardinal(ANommage.PatternNom), u"PatternNom"));
  if (FNommageGroupes.SuffixeNom != ANommage.SuffixeNom)
    valeurs.push_back(CreerParametreString(ANommage.SuffixeNom, u"SuffixeNom"));
  if (valeurs.empty())
    return;
  ChangerGroupe(*this, iNommageGroupes, FNommageGroupes, ANommage, [&] { return valeurs; });
}

void TParametresRessources::ModifierQuotiteProfesseurParDefaut(Double AValeur)
{
  ModifierValeur(iQuotiteProfesseurParDefaut, &TParametresRessources::FQuotiteProfesseurParDefaut, AValeur);
}
