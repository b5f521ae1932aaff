#include "engine/tables/TablesTypees.h"
#include "invocation/services/SerialisateursArticles.h"
#include "invocation/services/ServicesEssai_test.h"

#include <gtest/gtest.h>

namespace {

struct TypeSalleEssai
{
  Cardinal ident;
  String Nom;
};

const TDescriptionRecord& DecrireRecord(const TypeSalleEssai*)
{
  static const TDescriptionRecord d{"TypeSalleEssai",
                                    {Champ(u"ident", &TypeSalleEssai::ident), Champ(u"Nom", &TypeSalleEssai::Nom)}};
  return d;
}

class TXiSallesEssai : public TXiClientServeur<TypeSalleEssai>
{
  XI_DECLARER_CLASSE(TXiSallesEssai, TXiClientServeur<TypeSalleEssai>)

  TXiSallesEssai() = default;
};

// A kind (0: none, 1: room) and an article number of that kind.
struct TypeRessourceEssai
{
  Byte Genre = 0;
  Cardinal Numero = 0;
};

std::vector<TSerialisateurParametreRecord::TypeChamp> DecrireChampsService(const TypeRessourceEssai*)
{
  return {ChampService(u"Genre", &TypeRessourceEssai::Genre), ChampService(u"Numero", &TypeRessourceEssai::Numero)};
}

#define XI_METHODES_IServiceSalles(M)                                                                                  \
  M(String, NomSalle, (Valeur, Cardinal, ANumero))                                                                     \
  M(void, Deplacer, (Const, TypeRessourceEssai, ARessource), (Out, Cardinal, ANumeroRendu))

XI_DECLARER_INTERFACE_SERVICE(IServiceSalles, "{7A0E5D21-3C94-4B8F-A6D2-19E8F04C7B35}", XI_METHODES_IServiceSalles)

// Both sides declare their article parameters on their own table.
Intf<TInfoServiceInvocable> DescriptionSalles(TXiSallesEssai* ASalles)
{
  Intf<TInfoServiceInvocable> d = CreerInfoServiceInvocable<IServiceSalles>();
  DeclarerParametreNumeroArticle(*d, u"NomSalle", u"ANumero", ASalles);
  DeclarerParametreNumeroArticle(*d, u"deplacer", u"ANumeroRendu", ASalles);
  DeclarerParametreNumeroEtGenreArticle(*d, u"Deplacer", u"ARessource.Numero", {nullptr, ASalles}, u"ARessource.Genre");
  return d;
}

class TServiceSallesEssai : public TServiceInvocable, public virtual IServiceSalles
{
  XI_DECLARER_CLASSE(TServiceSallesEssai, TServiceInvocable)

  TServiceSallesEssai(TListeProxiesServicesInvocables* AProxies, TXiSallesEssai* ASalles)
    : TServiceInvocable(AProxies), FSalles(ASalles)
  {
  }
  String NomSalle(Cardinal ANumero) override
  {
    if (ANumero == 0)
      return u"(aucune)";
    TypeSalleEssai salle;
    FSalles->LireArticle(ANumero, salle);
    return salle.Nom;
  }
  void Deplacer(const TypeRessourceEssai& ARessource, Cardinal& ANumeroRendu) override
  {
    Recu = ARessource.Numero;
    ANumeroRendu = ARessource.Genre == 1 ? ARessource.Numero : 0;
  }

  Cardinal Recu = 0;

protected:
  void CreerProxy() override
  {
    RecenserProxy(Intf<IProxyServiceInvocable>(
      Creer<TProxyGeneriqueServiceInvocable>(DescriptionSalles(FSalles), false, TypesDeClientTous)));
  }
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IServiceSalles>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }

private:
  TXiSallesEssai* FSalles;
};

TEST(SerialisateursArticles, NumerosTraduitsDansLesDeuxSens)
{
  InitialiserServicesInvocables();
  InitialiserResultat();
  Possede<TXiSallesEssai> sallesServeur = CreerPossede<TXiSallesEssai>();
  Possede<TXiSallesEssai> sallesClient = CreerPossede<TXiSallesEssai>();
  TypeSalleEssai a{0, u"A"}, b{0, u"B"};
  ASSERT_EQ(sallesServeur->Creer(a), 1u);
  ASSERT_EQ(sallesServeur->Creer(b), 2u);
  // The client holds the same rooms under other numbers.
  TypeSalleEssai bClient{2, u"B"}, aClient{1, u"A"};
  ASSERT_EQ(sallesClient->AjouterArticle(bClient), 1u);
  ASSERT_EQ(sallesClient->AjouterArticle(aClient), 2u);

  Possede<TListeProxiesServicesInvocables> serveur = CreerPossede<TListeProxiesServicesInvocables>();
  Possede<TListeProxiesServicesInvocables> client = CreerPossede<TListeProxiesServicesInvocables>();
  auto* service = Creer<TServiceSallesEssai>(serveur.get(), sallesServeur.get());
  Intf<IInvocateurService> invocateur(Creer<TInvocateurServiceLocal>(serveur.get()));
  client->AjouterProxy(
    TransporterProxy(serveur->GetProxy(IServiceSalles::IID), invocateur, DescriptionSalles(sallesClient.get())));
  Intf<IServiceSalles> distant = client->Service<IServiceSalles>();

  EXPECT_EQ(distant->NomSalle(1), u"B");
  EXPECT_EQ(distant->NomSalle(2), u"A");
  EXPECT_EQ(distant->NomSalle(0), u"(aucune)");
  EXPECT_THROW(distant->NomSalle(99), EExceptionArticleInexistant);

  Cardinal rendu = 77;
  distant->Deplacer({1, 2}, rendu);
  EXPECT_EQ(service->Recu, 1u);
  EXPECT_EQ(rendu, 2u);
  // A kind without a table: the number goes untranslated.
  distant->Deplacer({0, 42}, rendu);
  EXPECT_EQ(service->Recu, 42u);
  EXPECT_EQ(rendu, 0u);

  // The kind path is checked when declared.
  Intf<TInfoServiceInvocable> d = CreerInfoServiceInvocable<IServiceSalles>();
  EXPECT_THROW(DeclarerParametreNumeroEtGenreArticle(*d, u"Deplacer", u"ARessource.Numero", {}, u"ARessource.Kind"),
               EArgumentException);
  EXPECT_THROW(DeclarerParametreNumeroArticle(*d, u"Absente", u"ANumero", sallesClient.get()), EArgumentException);
  // A description whose article parameters are not declared differs.
  EXPECT_THROW(DescriptionSalles(sallesClient.get())->VerifierDescriptionRecue(*d), EDescriptionServiceIncompatible);
}

} // namespace
