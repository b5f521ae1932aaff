#include "invocation/basefile/GenresCommandesModification.h"

#include "invocation/basefile/CommandesEssai_test.h"
#include "invocation/formats/BinaryFormatter.h"

#include <gtest/gtest.h>

namespace {
class GenresCommandesModification : public ::testing::Test
{
protected:
  void SetUp() override { InitialiserCommandesEssai(); }
};

TEST_F(GenresCommandesModification, EachKindIsLinkedToItsAliasOnceAndBothWays)
{
  Intf<IMetaInfo> alias = TCommandeNotification::DeclarerCommande();
  EXPECT_EQ(TCommandeNotification::DeclarerCommande(), alias);
  EXPECT_EQ(alias->GetNom(), u"NO");
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"NO"), alias);
  Intf<IMetaInfo> classe(TCommandeNotification::DeclarerMetaInfoClasse());
  EXPECT_EQ(MetaInfoLue(alias), classe);
  TCommandeNotification commande;
  EXPECT_EQ(MetaInfoEcrite(Intf<IInterface>(commande.InterfaceDeBase())), alias);
  // Any other object keeps its own.
  Intf<IResultat> erreur(Creer<TErreur>(u"x"));
  EXPECT_EQ(MetaInfoEcrite(Intf<IInterface>(erreur)),
            Intf<IMetaInfo>(erreur.As<IAvecMetaInfoClasse>()->GetMetaInfoClasse()));
}

TEST_F(GenresCommandesModification, ANotificationCarriesItsServiceMethodAndArguments)
{
  TCoteEssai cote;
  const TGUID guid = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}"_guid;
  for (const TBytes& arguments : {TBytes{}, TBytes{1, 2, 3, 250}})
  {
    TCommandeNotification ecrite;
    ecrite.SetNetDonnee(cote.NetParametres.get());
    ecrite.Preparer(guid, 5, arguments);
    TMemoryStream flux;
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
    f->SetContexteSerialisation(Intf<IContexteSerialisation>(cote.Contexte));
    Intf<IFormatter> formatter(static_cast<IFormatter*>(f.get()));
    ecrite.EcrireContenu(formatter, &TFSFichierCommandes::InfoFormat);
    // Name, GUID, method, length, arguments.
    EXPECT_EQ(flux.GetSize(), static_cast<Int64>(4 + 5 + 16 + 4 + 4 + arguments.size()));
    flux.SetPosition(0);
    TCommandeNotification lue;
    lue.LireContenu(formatter, &TFSFichierCommandes::InfoFormat);
    EXPECT_EQ(lue.NetDonnee(), cote.NetParametres.get());
    EXPECT_EQ(lue.GuidService(), guid);
    EXPECT_EQ(lue.IndiceMethode(), 5);
    EXPECT_EQ(lue.Arguments(), arguments);

    // A length beyond the bytes left is refused before anything is kept.
    flux.Memory()[4 + 5 + 16 + 4 + 3] = 0x7F;
    flux.SetPosition(0);
    TCommandeNotification refusee;
    EXPECT_THROW(refusee.LireContenu(formatter, &TFSFichierCommandes::InfoFormat), EReadError);
    EXPECT_TRUE(refusee.Arguments().empty());
  }
}

TEST_F(GenresCommandesModification, AParameterChangeGivesEachNameOnce)
{
  TCommandeModificationParametreBase commande;
  EXPECT_THROW(commande.Preparer(u"TParametresEssai", 1,
                                 {TParametresBase::CreerParametreInteger(1, u"VAL"),
                                  TParametresBase::CreerParametreInteger(2, u"VAL")}),
               EListError);
  EXPECT_TRUE(commande.Valeurs().empty());
}
} // namespace
