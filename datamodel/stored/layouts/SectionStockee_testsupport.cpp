#include "datamodel/stored/layouts/SectionStockee_test.h"

#include "invocation/formats/BinaryFormatter.h"
#include "invocation/results/NetResultat.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
template <class V>
void AjouterOctetsImage(std::vector<Byte>& AOctets, V AValeur)
{
  Byte b[sizeof(V)];
  std::memcpy(b, &AValeur, sizeof(V));
  AOctets.insert(AOctets.end(), b, b + sizeof(V));
}
} // namespace

TImageSectionStockee& TImageSectionStockee::Entete(Cardinal ADernierIdent, Cardinal ANombre)
{
  return Entier(ADernierIdent).Entier(ANombre);
}

TImageSectionStockee& TImageSectionStockee::Canari()
{
  return Entier(0x69547241);
}

TImageSectionStockee& TImageSectionStockee::CanariNonEcrit()
{
  return Entier(0x63456E41);
}

TImageSectionStockee& TImageSectionStockee::Octet(Byte AValeur)
{
  FOctets.push_back(AValeur);
  return *this;
}

TImageSectionStockee& TImageSectionStockee::Mot(Word AValeur)
{
  AjouterOctetsImage(FOctets, AValeur);
  return *this;
}

TImageSectionStockee& TImageSectionStockee::Entier(Cardinal AValeur)
{
  AjouterOctetsImage(FOctets, AValeur);
  return *this;
}

TImageSectionStockee& TImageSectionStockee::Entier64(Int64 AValeur)
{
  AjouterOctetsImage(FOctets, AValeur);
  return *this;
}

TImageSectionStockee& TImageSectionStockee::Reel(Double AValeur)
{
  AjouterOctetsImage(FOctets, AValeur);
  return *this;
}

TImageSectionStockee& TImageSectionStockee::Texte(StringView ATexte)
{
  const std::string utf8 = ChaineVersUtf8(String(ATexte));
  Entier(static_cast<Cardinal>(utf8.size()));
  FOctets.insert(FOctets.end(), utf8.begin(), utf8.end());
  return *this;
}

TImageSectionStockee& TImageSectionStockee::ChaineCourte(StringView ATexte, Integer ACapacite, Integer ALongueur)
{
  Mot(static_cast<Word>(ALongueur >= 0 ? ALongueur : static_cast<Integer>(ATexte.size())));
  for (Integer i = 0; i < ACapacite; ++i)
    Mot(i < static_cast<Integer>(ATexte.size()) ? static_cast<Word>(ATexte[static_cast<std::size_t>(i)]) : 0);
  return *this;
}

Possede<TNetTableStockee> CreerNetTableStockee(const TypeDispositionStockee& ADisposition, TBaseXi& ABase,
                                               StringView ATag, Boolean AAvecCanaris)
{
  auto* table = ABase.TableDeClasse(ADisposition.ClasseTable);
  return CreerPossede<TNetTableStockee>(ADisposition, nullptr, std::vector<Byte>{}, String(ATag), table, &ABase,
                                        AAvecCanaris);
}

std::vector<Byte> EcrireSectionStockee(TNetXi& ANetXi, String* AErreurs)
{
  TMemoryStream flux;
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
  try
  {
    ANetXi.Serialiser(Intf<IFormatter>(static_cast<IFormatter*>(f.get())), &TFSComplet::InfoFormat);
  }
  catch (EResultat& e)
  {
    const String texte = FormaterResultatAvecDetail(e.GetResultat());
    if (AErreurs)
      *AErreurs = texte;
    else
      ADD_FAILURE() << ChaineVersUtf8(texte);
  }
  const Byte* debut = flux.Memory();
  return std::vector<Byte>(debut, debut + flux.GetSize());
}

String LireSectionStockee(TNetXi& ANetXi, const std::vector<Byte>& AOctets)
{
  TMemoryStream flux;
  if (!AOctets.empty())
    flux.Write(AOctets.data(), static_cast<Integer>(AOctets.size()));
  flux.SetPosition(0);
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
  try
  {
    ANetXi.Deserialiser(Intf<IFormatter>(static_cast<IFormatter*>(f.get())), &TFSComplet::InfoFormat);
  }
  catch (EResultat& e)
  {
    return FormaterResultatAvecDetail(e.GetResultat());
  }
  return {};
}

String TransfererSectionStockee(const TypeDispositionStockee& AEcriture, TBaseXi& ASource,
                                const TypeDispositionStockee& ALecture, TBaseXi& ACible, StringView ATag)
{
  Possede<TNetTableStockee> ecriture = CreerNetTableStockee(AEcriture, ASource, ATag);
  const std::vector<Byte> octets = EcrireSectionStockee(*ecriture);
  Possede<TNetTableStockee> lecture = CreerNetTableStockee(ALecture, ACible, ATag);
  return LireSectionStockee(*lecture, octets);
}

TypeContexteInstanciation ContexteInstanciationEssai(TBaseXi& ABase, Byte AProduit, const TypeVersion& AVersion,
                                                     std::vector<Possede<TNetXi>>& ACrees)
{
  TypeContexteInstanciation c;
  c.Produit = AProduit;
  c.Version = AVersion;
  c.VersionFichier = AVersion;
  c.BaseXi = &ABase;
  c.CreerNetTable = [&ABase, &ACrees, AVersion](TClass ATable, const std::vector<Byte>& AMinimum,
                                                const std::function<TNetXi*(TXiClientServeur_*)>& ACreer) -> TNetXi* {
    auto* table = dynamic_cast<TXiClientServeur_*>(ABase.GetTableFromType(ATable));
    if (TypeVersion::ComparerNumeros(AVersion.Numeros, AMinimum) >= 0)
    {
      ACrees.emplace_back(ACreer(table));
      return ACrees.back().get();
    }
    if (table)
      table->SetGestionnaireModifications(Intf<IPersistanceXi>(Creer<TPersistanceBidonPourIdentsAuto>(table)));
    return nullptr;
  };
  return c;
}
