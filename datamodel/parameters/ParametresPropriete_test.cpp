#include "datamodel/parameters/ParametresPropriete.h"

#include "datamodel/parameters/PersistanceParametres_test.h"

#include <gtest/gtest.h>

namespace {
struct TAbonneIdentificateur
{
  void Recevoir(TPublisher*, std::span<const String>, void* AArg)
  {
    ++Nombre;
    Valeur = *static_cast<Cardinal*>(AArg);
  }
  Integer Nombre = 0;
  Cardinal Valeur = 0;
};

class TPublisherProprieteEssai : public TPublisherParametresBase
{
  XI_DECLARER_CLASSE(TPublisherProprieteEssai, TPublisherParametresBase)

  TPublisherProprieteEssai() = default;
  Boolean NotificationsApiSuspendues() override { return false; }
};
} // namespace

TEST(ParametresPropriete, IdentifierChangeIsAnnouncedEvenWithoutStoredForm)
{
  Possede<TParametresPropriete> propriete = CreerPossede<TParametresPropriete>();
  propriete->InitialiserParDefaut();
  EXPECT_LT(propriete->IdentifiantBase(), 65535u);
  Possede<TPublisherProprieteEssai> publisher = CreerPossede<TPublisherProprieteEssai>();
  propriete->SetPublisher(publisher.get());
  TAbonneIdentificateur abonne;
  publisher->GestionAbonnementParametreBase(
    true, propriete.get(), cNotifApresModification, cAnnonceIdentificateur,
    TypeCallbackNotification::Methode<&TAbonneIdentificateur::Recevoir>(&abonne));
  const Cardinal autre = propriete->IdentifiantBase() + 1;
  propriete->ModifierIdentifiantBase(autre);
  propriete->ModifierIdentifiantBase(autre);
  EXPECT_EQ(abonne.Nombre, 1);
  EXPECT_EQ(abonne.Valeur, autre);
}

TEST(ParametresPropriete, RecordedChangesReplayAndDatesFollowTheirRules)
{
  TBlocEnregistre<TParametresPropriete> enregistre;
  TParametresPropriete& propriete = *enregistre.Bloc;
  propriete.ModifierIdentifiantBase(4321);
  propriete.ModifierIdentifiantComplementaire(8);
  propriete.ModifierDateDerniereMAJSMS(45000.25);
  // Stored, prepared, never recorded.
  propriete.ModifierDateDerniereModification(45001);
  propriete.ModifierTexteComplementaire(u"texte");
  propriete.ModifierDateCNIL(100);
  propriete.ModifierDateReceptCNIL(200);
  EXPECT_EQ(propriete.DateCNIL(), 200);
  ASSERT_EQ(enregistre.Persistance->Modifications.size(), 3u);
  EXPECT_EQ(enregistre.Persistance->NbPreparations, 5);

  TBlocEnregistre<TParametresPropriete> rejoue;
  enregistre.Persistance->Rejouer(*rejoue.Bloc);
  EXPECT_EQ(rejoue.Bloc->IdentifiantBase(), 4321u);
  EXPECT_EQ(rejoue.Bloc->IdentifiantComplementaire(), 8u);
  EXPECT_EQ(rejoue.Bloc->DateDerniereMAJSMS(), 45000.25);
  EXPECT_EQ(rejoue.Bloc->DateDerniereModification(), 0);
}
