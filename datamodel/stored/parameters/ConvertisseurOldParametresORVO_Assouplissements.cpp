#include "datamodel/stored/parameters/ConvertisseurOldParametresORVO_Assouplissements.h"

#include "datamodel/stored/parameters/NetParametresBase.h"

#include <cstring>
#include <vector>

namespace {
// The (code, variant) of positions 0 to 10.
constexpr Byte cPairesAssouplissements[NombreGenresAssouplissement][2] = {
  {4, 0}, {4, 2}, {12, 0}, {13, 0}, {13, 2}, {14, 2}, {15, 2}, {21, 2}, {33, 2}, {54, 0}, {54, 2}};

TypeAssouplissement ReglageDepuisOctets(const Byte* AOctets)
{
  TypeAssouplissement reglage;
  reglage.Actif = AOctets[0] != 0;
  reglage.NbViolations = AOctets[1];
  reglage.Seuil1 = static_cast<ShortInt>(AOctets[2]);
  reglage.Seuil2 = static_cast<ShortInt>(AOctets[3]);
  return reglage;
}

void LireAssouplissements(IFormatterTypesSimples& F, Integer ATaille, Integer ATailleEntree, Integer ADecalageVariante,
                          Integer ADecalageMaximum, Boolean AV14, Integer& AMaximum,
                          TypeTableauAssouplissements& AReglages)
{
  const std::vector<Byte> octets = LireOctetsBruts(F, ATaille);
  std::memcpy(&AMaximum, octets.data() + ADecalageMaximum, sizeof(AMaximum));
  for (Integer entree = 0; entree < NombreGenresAssouplissement; ++entree)
  {
    const Byte* debut = octets.data() + entree * ATailleEntree;
    const Byte variante = debut[ADecalageVariante];
    Byte code = debut[ADecalageVariante + 1];
    if (AV14)
    {
      if (code == 0)
        continue;
      if (code == 48)
        code = 47;
    }
    AReglages[static_cast<std::size_t>(TOldParametresAssouplissements::Position(code, variante))] = ReglageDepuisOctets(
      debut + ADecalageVariante + 2);
  }
}
} // namespace

Integer TOldParametresAssouplissements::Position(Byte ACode, Byte AVariante)
{
  switch (ACode & 0x7F)
  {
  case 4:
    return AVariante == 2 ? 1 : 0;
  case 12:
    return 2;
  case 13:
    return AVariante == 0 ? 3 : AVariante == 2 ? 4 : 0;
  case 14:
    return 5;
  case 15:
    return 6;
  case 21:
    return 7;
  case 33:
    return 8;
  case 54:
    return AVariante == 0 ? 9 : AVariante == 2 ? 10 : 0;
  default:
    return 0;
  }
}

void TOldParametresAssouplissements::LireV14(IFormatterTypesSimples& F, Integer& AMaximum,
                                             TypeTableauAssouplissements& AReglages)
{
  LireAssouplissements(F, cTailleV14, 16, 7, 192, true, AMaximum, AReglages);
}

void TOldParametresAssouplissements::LireV15(IFormatterTypesSimples& F, Integer& AMaximum,
                                             TypeTableauAssouplissements& AReglages)
{
  LireAssouplissements(F, cTailleV15, 17, 8, 204, false, AMaximum, AReglages);
}

void TOldParametresAssouplissements::EcrireV15(IFormatterTypesSimples& F, Integer AMaximum,
                                               const TypeTableauAssouplissements& AReglages)
{
  std::vector<Byte> octets(cTailleV15);
  for (Integer position = 0; position < NombreGenresAssouplissement; ++position)
  {
    Byte* debut = octets.data() + position * 17;
    const TypeAssouplissement& reglage = AReglages[static_cast<std::size_t>(position)];
    debut[8] = cPairesAssouplissements[position][1];
    debut[9] = cPairesAssouplissements[position][0];
    debut[10] = reglage.Actif ? 1 : 0;
    debut[11] = reglage.NbViolations;
    debut[12] = static_cast<Byte>(reglage.Seuil1);
    debut[13] = static_cast<Byte>(reglage.Seuil2);
  }
  std::memcpy(octets.data() + 204, &AMaximum, sizeof(AMaximum));
  VerifierEcriture(F.EcrireOctets(octets.data(), cTailleV15));
}
