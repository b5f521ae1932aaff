#include "invocation/basefile/ContexteSerialisation.h"

#include "invocation/basefile/ContexteSerialisationNetBase.h"
#include "invocation/basefile/FichierBaseEssai_test.h"

#include <gtest/gtest.h>

namespace {
TEST(ContexteSerialisation, NamesAreExactAndNilRemoves)
{
  Intf<TContexteSerialisation> c(Creer<TContexteSerialisation>());
  Possede<TMemoryStream> possede = CreerPossede<TMemoryStream>();
  TObject& objet = *possede;
  c->SetObjetNomme(u"Table", &objet);
  EXPECT_EQ(c->GetObjetNomme(u"Table"), &objet);
  EXPECT_THROW(c->GetObjetNomme(u"TABLE"), EListError);
  EXPECT_EQ(c->ChercherObjetNomme(u"TABLE"), nullptr);
  c->SetObjetNomme(u"Table", nullptr);
  EXPECT_THROW(c->GetObjetNomme(u"Table"), EListError);

  Intf<IInterface> i(Creer<TContexteSerialisation>());
  c->SetInterfaceNommee(u"Autre", i);
  EXPECT_EQ(c->GetInterfaceNommee(u"Autre"), i);
  c->SetInterfaceNommee(u"Autre", nullptr);
  EXPECT_THROW(c->GetInterfaceNommee(u"Autre"), EListError);
}

TEST(ContexteSerialisation, ABaseAnswersItsSectionsFirst)
{
  Intf<TSupportEssai> base(Creer<TSupportEssai>());
  TNetDonneeEssai* section = base->Ajouter(u"SALLE");
  Intf<TContexteSerialisationNetBase> c(Creer<TContexteSerialisationNetBase>(base.Get(), nullptr));
  Possede<TMemoryStream> possede = CreerPossede<TMemoryStream>();
  TObject& autre = *possede;
  c->SetObjetNomme(u"SALLE", &autre);
  EXPECT_EQ(c->GetObjetNomme(u"SALLE"), section);
  EXPECT_EQ(c->GetObjetNomme(u"NetBase"), static_cast<TObject*>(base.Get()));
  EXPECT_THROW(c->GetObjetNomme(u"COURS"), EListError);
}
} // namespace
