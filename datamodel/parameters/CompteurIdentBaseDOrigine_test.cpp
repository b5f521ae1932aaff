#include "datamodel/parameters/CompteurIdentBaseDOrigine.h"

#include "foundation/runtime/Flux.h"
#include "invocation/formats/BinaryFormatter.h"

#include <gtest/gtest.h>

namespace {
// The formatter is owned here and lent to the object.
void SerialiserCompteurEssai(TCompteurIdentBaseDOrigine& ACompteur, TMemoryStream& AFlux, Boolean ALire)
{
  Possede<TBinaryFormatter> formatter = CreerPossede<TBinaryFormatter>(&AFlux, false);
  const Intf<IFormatter> f(formatter.get());
  if (ALire)
    ACompteur.Deserialiser(f, &TFSComplet::InfoFormat);
  else
    ACompteur.Serialiser(f, &TFSComplet::InfoFormat);
}
} // namespace

TEST(CompteurIdentBaseDOrigine, RoundTripsInOrderAndAnEmptyOneIsItsCountAlone)
{
  Possede<TCompteurIdentBaseDOrigine> vide = CreerPossede<TCompteurIdentBaseDOrigine>();
  TMemoryStream fluxVide;
  SerialiserCompteurEssai(*vide, fluxVide, false);
  EXPECT_EQ(fluxVide.GetSize(), 4);

  Possede<TCompteurIdentBaseDOrigine> compteur = CreerPossede<TCompteurIdentBaseDOrigine>();
  compteur->SetCompteurIdent(u"Salles", 12);
  compteur->SetCompteurIdent(u"Classes", 4);
  compteur->SetCompteurIdent(u"Salles", 13);
  TMemoryStream flux;
  SerialiserCompteurEssai(*compteur, flux, false);
  flux.SetPosition(0);
  Possede<TCompteurIdentBaseDOrigine> relu = CreerPossede<TCompteurIdentBaseDOrigine>();
  relu->SetCompteurIdent(u"Ancien", 1);
  SerialiserCompteurEssai(*relu, flux, true);
  EXPECT_EQ(relu->Compteurs(), compteur->Compteurs());
  EXPECT_EQ(relu->Compteurs().front().first, u"Salles");
  EXPECT_EQ(relu->GetCompteurIdent(u"Classes"), 4u);
  EXPECT_EQ(relu->GetCompteurIdent(u"Ancien"), 0u);

  // A count larger than the bytes left is refused before anything is made.
  TMemoryStream court;
  const Byte image[] = {0xFF, 0xFF, 0x00, 0x00};
  court.Write(image, sizeof(image));
  court.SetPosition(0);
  EXPECT_THROW(SerialiserCompteurEssai(*relu, court, true), Exception);
  EXPECT_TRUE(relu->Compteurs().empty());
}
