#include "invocation/basefile/CustomNetTable.h"

#include <utility>

Boolean FichierAvecCanaris(Byte ACodeProduit, const TypeVersion& AVersionFichier)
{
  return !(ACodeProduit == 2 && TypeVersion(AVersionFichier, 3) < TypeVersion{16, 0});
}

TCustomNetTable::TCustomNetTable(const Intf<IInfosNetBase>& ABase, String ANomDonnee, std::vector<Byte> ANumerosVersion)
  : TCustomNetDonnee(ABase, std::move(ANomDonnee), std::move(ANumerosVersion))
{
}

TCustomNetTable::~TCustomNetTable()
{
  if (FTampon && FSerialisateur)
    FSerialisateur->DetruireConteneur(FTampon, true);
}

void TCustomNetTable::AfterConstruction()
{
  inherited::AfterConstruction();
  GetOptions(FOptions);
  CreerSerialisateur(FOptions, FSerialisateur);
  if (FSerialisateur)
    FTampon = FSerialisateur->CreerConteneur(ClassName());
}

void TCustomNetTable::GetOptions(TypeOptionsNetTable& AOptions)
{
  AOptions = TypeOptionsNetTable{};
}

void TCustomNetTable::ConvertirVersTable(TConteneurParametre* ABuffer, void* ATable, Intf<IErreur>& AErreur,
                                         Integer AOperation)
{
  VersTable(ABuffer->FAdresseValeur, ATable, AErreur, AOperation);
}

void TCustomNetTable::ConvertirVersStockage(const void* ATable, TConteneurParametre* ABuffer, Intf<IErreur>& AErreur,
                                            Cardinal AArticle, Boolean AFlag)
{
  FSerialisateur->ReinitialiserMemoire(ABuffer->FAdresseValeur, false);
  VersStockage(ATable, ABuffer->FAdresseValeur, AErreur, AArticle, AFlag);
}

Integer TCustomNetTable::TailleEnregistrement()
{
  return FSerialisateur ? FSerialisateur->TailleMemoire() : 0;
}
