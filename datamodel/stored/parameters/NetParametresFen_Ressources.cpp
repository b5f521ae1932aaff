#include "datamodel/stored/parameters/NetParametresFen_Ressources.h"

#include "datamodel/parameters/ParametresRessources.h"
#include "datamodel/stored/parameters/ValeursDecritesStockees.h"

TNetParametresRessources::TNetParametresRessources(const TypeContexteNetParametres& AContexte,
                                                   const TypeBlocsParametresFen& ABlocs, TParametresRessources* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"RESS", ABloc), FParametres(ABloc)
{
}

namespace {
// Before 22 a part's number was "#" alone and a literal ampersand "&".
String NommageRessourcesConverti(String ATexte)
{
  if (!ATexte.empty() && ATexte.back() == u'#')
    ATexte.insert(ATexte.size() - 1, u"&");
  else if (!ATexte.empty() && ATexte.back() == u'&')
    ATexte.push_back(u'&');
  return ATexte;
}
} // namespace

void TNetParametresRessources::EcrireValeurs(IFormatterTypesSimples& F)
{
  const TypeNommagePartie& parties = FParametres->NommageParties();
  EcrireStocke(F, parties.FPrefixerAvecClasse);
  EcrireStocke(F, parties.FPrefixerAvecMatiere);
  EcrireStocke(F, parties.FPrefixeStd);
  EcrireStocke(F, String());
  for (const String* texte :
       {&parties.FNomPartieFille, &parties.FNomPartieGarcon, &parties.FNomPartie1Tiers, &parties.FNomPartie2Tiers,
        &parties.FPartitionDedoublement, &parties.FPartitionUnTiersDeuxTiers, &parties.FPartitionGarconsFilles,
        &parties.FPartitionArbitraire})
    EcrireStocke(F, *texte);
  EcrireStocke(F, parties.FPrefixerPartiesDblAvecClasse);
  EcrireStocke(F, parties.FSuffixePartiesDbl);
  EcrireCanary(F);
  const TypeNommageGroupe& groupes = FParametres->NommageGroupes();
  for (TEnumOptionsNomGroupe element : groupes.PatternNom)
    EcrireStocke(F, static_cast<Byte>(element));
  EcrireStocke(F, groupes.SuffixeNom);
  EcrireCanary(F);
  EcrireDecrite<Double>(F, *FParametres, TParametresRessources::iQuotiteProfesseurParDefaut);
}

void TNetParametresRessources::LireValeurs(IFormatterTypesSimples& F)
{
  TypeNommagePartie parties = FParametres->NommageParties();
  parties.FPrefixerAvecClasse = LireBooleen(F);
  parties.FPrefixerAvecMatiere = LireBooleen(F);
  LireStocke(F, parties.FPrefixeStd);
  LireStocke<String>(F);
  for (String* texte : {&parties.FNomPartieFille, &parties.FNomPartieGarcon, &parties.FNomPartie1Tiers,
                        &parties.FNomPartie2Tiers, &parties.FPartitionDedoublement, &parties.FPartitionUnTiersDeuxTiers,
                        &parties.FPartitionGarconsFilles, &parties.FPartitionArbitraire})
    LireStocke(F, *texte);
  parties.FPrefixerPartiesDblAvecClasse = LireBooleen(F);
  LireStocke(F, parties.FSuffixePartiesDbl);
  if (Avant({22}))
  {
    parties.FPrefixeStd = NommageRessourcesConverti(parties.FPrefixeStd);
    parties.FSuffixePartiesDbl = NommageRessourcesConverti(parties.FSuffixePartiesDbl);
  }
  LireCanary(F);
  TypeNommageGroupe groupes = FParametres->NommageGroupes();
  Byte octets[4];
  for (Byte& octet : octets)
    LireStocke(F, octet);
  groupes.PatternNom = TypeNommageGroupe::CardinalEnPattern(Cardinal(octets[0]) | Cardinal(octets[1]) << 8 |
                                                            Cardinal(octets[2]) << 16 | Cardinal(octets[3]) << 24);
  LireStocke(F, groupes.SuffixeNom);
  LireCanary(F);
  FParametres->ModifierNommageParties(parties);
  FParametres->ModifierNommageGroupes(groupes);
  LireDecrite<Double>(F, *FParametres, TParametresRessources::iQuotiteProfesseurParDefaut);
}

Boolean TNetParametresRessources::LireAncienNommageParties(IFormatterTypesSimples& F)
{
  TypeNommagePartie parties = FParametres->NommageParties();
  std::vector<Byte> drapeaux;
  String reserve;
  if (!EssayerLireOctets(F, 2, drapeaux) || !EssayerLireChaine(F, parties.FPrefixeStd) ||
      !EssayerLireChaine(F, reserve))
    return false;
  parties.FPrefixerAvecClasse = drapeaux[0] != 0;
  parties.FPrefixerAvecMatiere = drapeaux[1] != 0;
  for (String* texte : {&parties.FNomPartieFille, &parties.FNomPartieGarcon, &parties.FNomPartie1Tiers,
                        &parties.FNomPartie2Tiers, &parties.FPartitionDedoublement, &parties.FPartitionUnTiersDeuxTiers,
                        &parties.FPartitionGarconsFilles, &parties.FPartitionArbitraire})
    if (!EssayerLireChaine(F, *texte))
      return false;
  std::vector<Byte> dedoublement;
  if (!EssayerLireOctets(F, 1, dedoublement) || !EssayerLireChaine(F, parties.FSuffixePartiesDbl))
    return false;
  parties.FPrefixerPartiesDblAvecClasse = dedoublement[0] != 0;
  parties.FPrefixeStd = NommageRessourcesConverti(parties.FPrefixeStd);
  parties.FSuffixePartiesDbl = NommageRessourcesConverti(parties.FSuffixePartiesDbl);
  FParametres->ModifierNommageParties(parties);
  return true;
}

Boolean TNetParametresRessources::LireAncienNommageGroupes(IFormatterTypesSimples& F)
{
  TypeNommageGroupe groupes = FParametres->NommageGroupes();
  std::vector<Byte> octets;
  if (!EssayerLireOctets(F, 4, octets) || !EssayerLireChaine(F, groupes.SuffixeNom))
    return false;
  groupes.PatternNom = TypeNommageGroupe::CardinalEnPattern(Cardinal(octets[0]) | Cardinal(octets[1]) << 8 |
                                                            Cardinal(octets[2]) << 16 | Cardinal(octets[3]) << 24);
  FParametres->ModifierNommageGroupes(groupes);
  return true;
}
