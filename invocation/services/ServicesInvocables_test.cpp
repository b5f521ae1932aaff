#include "invocation/services/InvocateursMultiples.h"
#include "invocation/services/ServicesEssai_test.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

Intf<TInfoServiceInvocable> Description()
{
  InitialiserServicesInvocables();
  return CreerInfoServiceInvocable<IServiceEssai>();
}

TEST(DescriptionService, MethodesSelonLesReglesDeLaPile)
{
  Intf<TInfoServiceInvocable> d = Description();
  ASSERT_EQ(d->GetNombreMethodes(), 3 + IServiceEssai::NombreMethodesDeclarees);
  EXPECT_EQ(d->GetInfoMethodeDIndice(0)->FNom, u"QueryInterface");
  EXPECT_EQ(d->GetInfoMethodeDIndice(0)->FTaillePile, 12);
  EXPECT_EQ(d->GetInfoMethodeDIndice(2)->FTaillePile, 4);

  // (const string, const string, out Cardinal)
  TInfoMethodeServiceInvocable* m = d->GetInfoMethodeDIndice(3);
  EXPECT_EQ(m->FNom, u"Enregistrer");
  EXPECT_EQ(m->FOffsetInterface, 8);
  EXPECT_EQ(m->FTaillePile, 16);
  ASSERT_EQ(m->GetNombreParametres(), 3);
  const std::tuple<Integer, TypeModesParametre> attendus[] = {
    {12, mpEntrant}, {16, mpEntrant}, {20, mpSortant | mpParReference}};
  for (Integer i = 0; i < 3; ++i)
  {
    EXPECT_EQ(m->GetIEmeInfoParametre(i)->FOffset, std::get<0>(attendus[i])) << i;
    EXPECT_EQ(m->GetIEmeInfoParametre(i)->FModes, std::get<1>(attendus[i])) << i;
  }

  // A function returning an interface: the result by reference, first.
  m = d->GetInfoMethodeDeNom(u"lire");
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->FResultatDansEax);
  EXPECT_EQ(m->GetIEmeInfoParametre(0)->FNom, u"Result");
  EXPECT_EQ(m->GetIEmeInfoParametre(0)->FOffset, 8);
  EXPECT_EQ(m->GetIEmeInfoParametre(0)->FModes, mpSortant | mpParReference);
  EXPECT_EQ(m->FOffsetInterface, 12);
  EXPECT_EQ(m->GetIEmeInfoParametre(1)->FOffset, 16);
  EXPECT_EQ(m->FTaillePile, 12);

  // A Boolean comes back in the accumulator: no frame slot.
  m = d->GetInfoMethodeDeNom(u"EstVide");
  EXPECT_TRUE(m->FResultatDansEax);
  EXPECT_EQ(m->GetIEmeInfoParametre(0)->FModes, mpSortant);
  EXPECT_EQ(m->GetIEmeInfoParametre(0)->FOffset, 0);
  EXPECT_EQ(m->FTaillePile, 4);

  // A const record of 8 bytes by reference, a const Double by value.
  m = d->GetInfoMethodeDeNom(u"Placer");
  EXPECT_EQ(m->GetInfoParametre(u"ACouple")->FModes, mpEntrant | mpParReference);
  EXPECT_EQ(m->GetInfoParametre(u"AHeure")->FModes, mpEntrant);
  EXPECT_EQ(m->GetInfoParametre(u"AHeure")->FOffset, 16);
  EXPECT_EQ(m->GetInfoParametre(u"ACompteur")->FOffset, 24);
  EXPECT_EQ(m->FTaillePile, 20);

  EXPECT_EQ(d->GetInfoMethodeDeNom(u"Inconnue"), nullptr);
}

TEST(DescriptionService, ParametresParChemin)
{
  Intf<TInfoServiceInvocable> d = Description();
  TInfoMethodeServiceInvocable* m = d->GetInfoMethodeDeNom(u"Placer");
  TypeListeInfoParametresServiceInvocable liste;
  m->GetListeInfoParametreDeNom(u"acouple.HEURE", liste);
  ASSERT_EQ(liste.Nombre(), 2);
  EXPECT_EQ(liste.FInfoParametres[0]->FNom, u"Heure");
  EXPECT_EQ(liste.FInfoParametres[0]->FOffset, 4);
  EXPECT_EQ(liste.FInfoParametres[1]->FNom, u"ACouple");
  for (StringView chemin : {u"Absent", u"ACouple.Absent", u"AHeure.Jour"})
    EXPECT_EQ(m->GetInfoParametre(chemin), nullptr) << ChaineVersUtf8(chemin);
}

TEST(DescriptionService, SerialiseeEtRelueIdentique)
{
  Intf<TInfoServiceInvocable> d = Description();
  TMemoryStream flux;
  {
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
    d->Serialiser(*f, &TFSComplet::InfoFormat);
  }
  flux.Seek(0, TSeekOrigin::soBeginning);
  Intf<TInfoServiceInvocable> relue(Creer<TInfoServiceInvocable>());
  {
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
    relue->Deserialiser(*f, &TFSComplet::InfoFormat);
  }
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
  EXPECT_FALSE(relue->EstLocale());
  EXPECT_NO_THROW(d->VerifierDescriptionRecue(*relue));

  // Any difference is refused, named.
  relue->GetInfoMethodeDeNom(u"Placer")->GetIEmeInfoParametre(1)->FModes = mpEntrant | mpParReference;
  try
  {
    d->VerifierDescriptionRecue(*relue);
    FAIL();
  }
  catch (const EDescriptionServiceIncompatible& e)
  {
    EXPECT_NE(e.Message().find(u"AHeure"), String::npos);
  }
  relue->FMethodes.pop_back();
  EXPECT_THROW(d->VerifierDescriptionRecue(*relue), EDescriptionServiceIncompatible);
}

TEST(DescriptionService, FluxTronqueRefuse)
{
  Intf<TInfoServiceInvocable> d = Description();
  TMemoryStream flux;
  {
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
    d->Serialiser(*f, &TFSComplet::InfoFormat);
  }
  flux.SetSize(flux.GetSize() / 2);
  flux.Seek(0, TSeekOrigin::soBeginning);
  Intf<TInfoServiceInvocable> relue(Creer<TInfoServiceInvocable>());
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
  EXPECT_ANY_THROW(relue->Deserialiser(*f, &TFSComplet::InfoFormat));
  EXPECT_EQ(relue->GetNombreMethodes(), 0);
}

TEST(AppelEnBoucle, MemesSortiesQuUnAppelDirect)
{
  TBoucleEssai boucle;
  Possede<TServiceEssai> direct(Creer<TServiceEssai>(nullptr));
  direct->DesactiverLiberationAuto();
  Intf<IServiceEssai> distant = boucle.Distant();
  ASSERT_TRUE(distant);
  EXPECT_NE(static_cast<void*>(distant.Get()), static_cast<void*>(static_cast<IServiceEssai*>(boucle.Service)));

  for (IServiceEssai* s : {static_cast<IServiceEssai*>(direct.get()), distant.Get()})
  {
    EXPECT_TRUE(s->EstVide());
    Cardinal numero = 99;
    s->Enregistrer(u"Salle", u"B12", numero);
    EXPECT_EQ(numero, 1u);
    EXPECT_FALSE(s->EstVide());
    Integer compteur = 5;
    s->Placer({2, 3}, 1.5, compteur);
    EXPECT_EQ(compteur, 5 + 203 + 15);
    String texte;
    EXPECT_EQ(s->Sommer({1, -2, 40}, texte), 39);
    EXPECT_EQ(texte, u"n=3");
    EXPECT_EQ(s->Sommer({}, texte), 0);
    EXPECT_EQ(texte, u"n=0");
    EXPECT_FALSE(s->Lire(1)->EstUneErreur());
    Intf<IResultat> erreur = s->Lire(7);
    ASSERT_TRUE(erreur);
    EXPECT_TRUE(erreur->EstUneErreur());
    EXPECT_EQ(erreur->GetMessage(), u"Article inexistant");
  }
  EXPECT_EQ(boucle.Service->FValeurs.at(u"Salle"), u"B12");
  EXPECT_EQ(boucle.Invocateur->NombreAppels(), 8);
}

TEST(AppelEnBoucle, ExceptionsTraversentAvecLeurGenre)
{
  TBoucleEssai boucle;
  Intf<IServiceEssai> distant = boucle.Distant();
  try
  {
    distant->Echouer(1);
    FAIL();
  }
  catch (EResultat& e)
  {
    ASSERT_TRUE(e.GetResultat());
    EXPECT_TRUE(e.GetResultat()->EstUneErreur());
    EXPECT_EQ(e.Message(), u"Refusé par le service");
  }
  try
  {
    distant->Echouer(2);
    FAIL();
  }
  catch (const EExceptionSerialisable& e)
  {
    EXPECT_EQ(e.Message(), u"Liste épuisée");
  }
  EXPECT_NO_THROW(distant->Echouer(0));
}

TEST(AppelEnBoucle, RequetesMalformeesRefusees)
{
  TBoucleEssai boucle;
  Intf<IProxyServiceInvocable> proxy = boucle.Serveur->GetProxy(IServiceEssai::IID);
  TypeOctets reponse;
  auto executer = [&](Integer indice, const TypeOctets& octets) {
    proxy->ExecuterRequete(indice, nullptr, reponse, octets);
  };
  const Integer sommer = 3 + IServiceEssai::Indice_Sommer;
  // A count far beyond the bytes that follow, and one that would overflow
  // 32-bit arithmetic.
  EXPECT_THROW(executer(sommer, {0x00, 0x00, 0x00, 0x40, 1, 2, 3, 4}), EReadError);
  EXPECT_THROW(executer(sommer, {0xFF, 0xFF, 0xFF, 0x7F}), EReadError);
  EXPECT_THROW(executer(sommer, {0xFF, 0xFF, 0xFF, 0xFF}), EReadError);
  // Truncated, then trailing bytes.
  EXPECT_THROW(executer(3 + IServiceEssai::Indice_Lire, {1, 0}), EReadError);
  EXPECT_THROW(executer(3 + IServiceEssai::Indice_Lire, {1, 0, 0, 0, 9}), EReadError);
  // Indices outside the declared methods, the pseudo-methods included.
  for (Integer indice : {-1, 0, 2, 3 + IServiceEssai::NombreMethodesDeclarees})
    EXPECT_THROW(executer(indice, {}), EArgumentException) << indice;
  EXPECT_TRUE(boucle.Service->FValeurs.empty());
  // A well-formed request still runs.
  executer(sommer, {1, 0, 0, 0, 7, 0, 0, 0});
  EXPECT_FALSE(reponse.empty());
}

TEST(ListeProxies, RecensementEtRecherche)
{
  InitialiserServicesInvocables();
  Possede<TListeProxiesServicesInvocables> liste = CreerPossede<TListeProxiesServicesInvocables>();
  const TGUID local = "{11111111-2222-3333-4444-555555555555}"_guid;
  liste->SetProxy(local, nullptr);
  EXPECT_FALSE(liste->ProxyRecense(local));
  try
  {
    liste->GetProxy(local);
    FAIL();
  }
  catch (const EListError& e)
  {
    EXPECT_EQ(e.Message(), u"Service non recensé {11111111-2222-3333-4444-555555555555}");
  }
  Intf<IProxyServiceInvocable> proxyLocal(Creer<TProxyServiceLocal>(local));
  liste->AjouterProxy(proxyLocal);
  TServiceEssai* service = Creer<TServiceEssai>(liste.get());
  EXPECT_EQ(liste->Service<IServiceEssai>().Get(), static_cast<IServiceEssai*>(service));

  const TypeTableauProxies pourClient = liste->TableauProxies(2);
  ASSERT_EQ(pourClient.size(), 1u);
  EXPECT_EQ(pourClient[0], liste->GetProxy(IServiceEssai::IID));

  TypeOctets reponse;
  EXPECT_THROW(liste->InvoquerViaProxy(local, 3, {}, nullptr, {}, reponse), EInvalidOperation);

  Intf<IProxyServiceInvocable> remplacant(Creer<TProxyServiceLocal>(local));
  liste->AjouterProxy(remplacant);
  EXPECT_EQ(liste->GetProxy(local), remplacant);
}

struct TEcouteurEssai : public TObjetInterfacable, public virtual IServiceEssai
{
  TEcouteurEssai() : TObjetInterfacable(true) {}
  void Enregistrer(const String& ANom, const String&, Cardinal& ANumero) override
  {
    Noms.push_back(ANom);
    ++ANumero;
    if (Invocateur && ANom == u"retrait")
      Invocateur->Retirer(Intf<IInterface>(InterfaceDeBase()));
  }
  Intf<IResultat> Lire(Cardinal) override { return {}; }
  Boolean EstVide() override { return true; }
  void Placer(const TypeCoupleEssai&, const Double&, Integer&) override {}
  Int64 Sommer(const std::vector<Integer>&, String&) override { return 0; }
  void Echouer(Integer) override {}

  std::vector<String> Noms;
  TObjInvocateurMultipleInterface* Invocateur = nullptr;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IServiceEssai>(this, iid, objet) || TObjetInterfacable::TrouverInterface(iid, objet);
  }
};

TEST(InvocateursMultiples, InterfaceDiffuseeSaufSuspendu)
{
  InitialiserServicesInvocables();
  Possede<TGestionnaireInvocateursMultiples> gestionnaire = CreerPossede<TGestionnaireInvocateursMultiples>();
  TObjInvocateurMultipleInterface* invocateur = gestionnaire->Invocateur<IServiceEssai>();
  EXPECT_EQ(gestionnaire->InvocateurPourService(CreerInfoServiceInvocable<IServiceEssai>()), invocateur);

  Intf<TEcouteurEssai> a(new TEcouteurEssai), b(new TEcouteurEssai);
  a->AfterConstruction();
  b->AfterConstruction();
  invocateur->Ajouter(Intf<IInterface>(a->InterfaceDeBase()));
  invocateur->Ajouter(Intf<IInterface>(b->InterfaceDeBase()));
  a->Invocateur = invocateur;
  Intf<IServiceEssai> declencheur = invocateur->Declencheur<IServiceEssai>();

  Cardinal appels = 0;
  declencheur->Enregistrer(u"un", u"", appels);
  EXPECT_EQ(appels, 2u);
  invocateur->Suspendre();
  declencheur->Enregistrer(u"deux", u"", appels);
  EXPECT_EQ(appels, 2u);
  invocateur->Reprendre();
  EXPECT_THROW(invocateur->Reprendre(), EInvalidOperation);
  // A listener that removes itself is still called this time, not the next.
  declencheur->Enregistrer(u"retrait", u"", appels);
  declencheur->Enregistrer(u"trois", u"", appels);
  EXPECT_EQ(a->Noms, (std::vector<String>{u"un", u"retrait"}));
  EXPECT_EQ(b->Noms, (std::vector<String>{u"un", u"retrait", u"trois"}));

  EXPECT_THROW(invocateur->Ajouter(Intf<IInterface>(Creer<TProxyServiceLocal>(IServiceEssai::IID))), EIntfCastError);
}

struct TAbonneEssai
{
  Integer Total = 0;
  void Ajouter(Integer AValeur) { Total += AValeur; }
};

TEST(InvocateursMultiples, MethodesPartageesParType)
{
  Possede<TGestionnaireInvocateursMultiples> gestionnaire = CreerPossede<TGestionnaireInvocateursMultiples>();
  auto* invocateur = gestionnaire->InvocateurMethode<Integer>();
  EXPECT_EQ(gestionnaire->InvocateurMethode<Integer>(), invocateur);
  TAbonneEssai x, y;
  invocateur->Ajouter(MethodeDe<&TAbonneEssai::Ajouter>(&x));
  invocateur->Ajouter(MethodeDe<&TAbonneEssai::Ajouter>(&y));
  invocateur->Ajouter(MethodeDe<&TAbonneEssai::Ajouter>(&x));
  invocateur->GetDeclencheur()(5);
  invocateur->Retirer(MethodeDe<&TAbonneEssai::Ajouter>(&x));
  invocateur->GetDeclencheur()(1);
  EXPECT_EQ(x.Total, 11);
  EXPECT_EQ(y.Total, 6);
}

TEST(InvocateursMultiples, ProxyDeNotificationVersLesEcouteurs)
{
  TBoucleEssai boucle;
  Possede<TGestionnaireInvocateursMultiplesCS> cs = CreerPossede<TGestionnaireInvocateursMultiplesCS>();
  Intf<IProxyServiceInvocable> notification = TransporterProxy(boucle.Serveur->GetProxy(IServiceEssai::IID), nullptr);
  cs->AjouterProxy(notification, TypeAssocProxyInvocateurMultiple::apiProxyDelencheInvocateur);
  Intf<TEcouteurEssai> ecouteur(new TEcouteurEssai);
  ecouteur->AfterConstruction();
  cs->InvocateurDeProxy(notification)->Ajouter(Intf<IInterface>(ecouteur->InterfaceDeBase()));

  // A request that arrives for the proxy reaches the listener.
  TypeOctets requete, reponse;
  {
    TMemoryStream flux;
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
    f->EcrireChaine(u"notifié");
    f->EcrireChaine(u"");
    requete.assign(flux.Memory(), flux.Memory() + flux.GetSize());
  }
  cs->InvoquerViaProxy(IServiceEssai::IID, 3 + IServiceEssai::Indice_Enregistrer, requete, nullptr, {}, reponse);
  EXPECT_EQ(ecouteur->Noms, (std::vector<String>{u"notifié"}));

  cs->DissocierProxy(notification);
  EXPECT_THROW(
    cs->InvoquerViaProxy(IServiceEssai::IID, 3 + IServiceEssai::Indice_Enregistrer, requete, nullptr, {}, reponse),
    EInvalidOperation);
  EXPECT_EQ(ecouteur->Noms.size(), 1u);
}

} // namespace

#include "invocation/services/GenerateurGuid.h"

namespace {

TEST(GenerateurGuid, FormesDuGuid)
{
  EXPECT_EQ(TKwFactoryGUID::TexteHexa("{00112233-4455-6677-8899-AABBCCDDEEFF}"_guid),
            u"33221100554477668899AABBCCDDEEFF");
  String a, b;
  TKwFactoryGUID::CreateGUID(a);
  TKwFactoryGUID::CreateGUID(b);
  EXPECT_NE(a, b);
  ASSERT_EQ(a.size(), 38u);
  EXPECT_EQ(TGUID::Lire(ChaineVersUtf8(a)).Texte(), a);
}

} // namespace

namespace {

// Records the names of the elements, as a text trace would show them.
class TFormatterTraceEssai : public TBinaryFormatter
{
  XI_DECLARER_CLASSE(TFormatterTraceEssai, TBinaryFormatter)

  using TBinaryFormatter::TBinaryFormatter;
  Integer OuvrirBlocEcriture(StringView nom) override
  {
    Noms += String(nom) + u";";
    return 0;
  }
  String Noms;
};

TEST(DescriptionService, TraceNommee)
{
  Intf<TInfoServiceInvocable> d = Description();
  Possede<TFormatterTraceEssai> f = CreerPossede<TFormatterTraceEssai>();
  d->TracerInfoInvocation(*f, &TFSTraceInfoInvocation::InfoFormat);
  EXPECT_EQ(f->Noms.substr(0, 31), u"GuidService;NomService;Methodes");
  const String enregistrer =
    u"Methode;Classe;Nom;TaillePile;ResultatDansEax;AutorisationsSpeciales;OffsetInterface;Parametres;"
    u"Parametre;Classe;Nom;Offset;Modes;Serialisateur;Classe;NePasLibererLaValeur;PlusieursParametres;";
  EXPECT_NE(f->Noms.find(enregistrer), String::npos);
  // A record's fields and an array's elements are traced inside.
  EXPECT_NE(f->Noms.find(u"Serialisateur;Classe;Taille;InfoChamps;Parametre;"), String::npos);
  EXPECT_NE(f->Noms.find(u"Serialisateur;Classe;SousParametreElements;Classe;Nom;"), String::npos);
}

} // namespace

namespace {

TEST(SerialisateursParametres, InterfaceDUnAutreTypeRefusee)
{
  InitialiserServicesInvocables();
  InitialiserResultat();
  TMemoryStream flux;
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
  f->EcrireObjet(Intf<IInterface>(static_cast<IResultat*>(Creer<TErreur>(u"x"))), &TFSComplet::InfoFormat);
  flux.Seek(0, TSeekOrigin::soBeginning);

  Intf<ISerialisateurParametre> s = SerialisateurPourType<Intf<IServiceEssai>>();
  Intf<IServiceEssai> valeur;
  EXPECT_THROW(s->LireValeur(&valeur, *f, false, nullptr), EReadError);
  EXPECT_FALSE(valeur);

  // The same bytes read as a result are accepted.
  flux.Seek(0, TSeekOrigin::soBeginning);
  Intf<IResultat> resultat;
  SerialisateurPourType<Intf<IResultat>>()->LireValeur(&resultat, *f, false, nullptr);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"x");
}

TEST(SerialisateursParametres, TableauxVidesEtFixes)
{
  TMemoryStream flux;
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
  Intf<ISerialisateurParametre> dynamique = SerialisateurPourType<std::vector<String>>();
  Intf<ISerialisateurParametre> fixe = SerialisateurPourType<std::array<Word, 3>>();
  EXPECT_EQ(fixe->TailleMemoire(), 6);
  const std::vector<String> vide;
  const std::array<Word, 3> mots{1, 2, 65535};
  dynamique->EcrireValeur(&vide, *f, false, nullptr);
  fixe->EcrireValeur(&mots, *f, false, nullptr);
  EXPECT_EQ(flux.GetSize(), 4 + 6);
  flux.Seek(0, TSeekOrigin::soBeginning);
  std::vector<String> relu{u"ancien"};
  std::array<Word, 3> motsRelus{};
  dynamique->LireValeur(&relu, *f, false, nullptr);
  fixe->LireValeur(&motsRelus, *f, false, nullptr);
  EXPECT_TRUE(relu.empty());
  EXPECT_EQ(motsRelus, mots);
}

} // namespace
