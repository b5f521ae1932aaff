#include "invocation/services/ServicesEssai_test.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

enum class TypeJourEssai : Byte
{
  Lundi,
  Mardi,
  Mercredi,
  Jeudi,
  Vendredi,
  Samedi,
  Dimanche,
  Ferie,
  Pont,
  Vacances
};
// Ten values: two bytes on the wire.
using TypeJoursEssai = TEnsembleEnum<TypeJourEssai, 10>;
// Twenty values held in a 32-bit word: three bytes on the wire.
using TypeBitsEssai = TEnsembleBits<Cardinal, 20>;

#define XI_METHODES_IServiceEnsemblesEssai(M)                                                                          \
  M(Integer, Compter, (Const, TTableauOuvert<Integer>, AValeurs), (Valeur, TypeJoursEssai, AJours),                    \
    (Out, TypeJoursEssai, ARetour))                                                                                    \
  M(TypeEnsembleCardinal, Filtrer, (Const, TypeEnsembleCardinal, ANumeros), (Valeur, TTableauOuvert<String>, ANoms))   \
  M(void, Basculer, (Var, TypeBitsEssai, ABits))

XI_DECLARER_INTERFACE_SERVICE(IServiceEnsemblesEssai, "{7D2E5B14-0C9A-4E61-A3F8-5B1C6D7E8F90}",
                              XI_METHODES_IServiceEnsemblesEssai)

class TServiceEnsemblesEssai : public TServiceInvocable, public virtual IServiceEnsemblesEssai
{
  XI_DECLARER_CLASSE(TServiceEnsemblesEssai, TServiceInvocable)

  using TServiceInvocable::TServiceInvocable;

  Integer Compter(const TTableauOuvert<Integer>& AValeurs, TypeJoursEssai AJours, TypeJoursEssai& ARetour) override
  {
    ARetour = AJours + TypeJoursEssai{TypeJourEssai::Vacances};
    return std::accumulate(AValeurs.begin(), AValeurs.end(), 0) + static_cast<Integer>(AJours.Cardinal());
  }
  // The numbers of ANumeros above the count of names.
  TypeEnsembleCardinal Filtrer(const TypeEnsembleCardinal& ANumeros, TTableauOuvert<String> ANoms) override
  {
    TypeEnsembleCardinal resultat;
    for (Cardinal n : ANumeros)
      if (n > ANoms.size())
        resultat.Add(n);
    return resultat;
  }
  void Basculer(TypeBitsEssai& ABits) override
  {
    for (int e : {0, 19})
      if (ABits.Contient(e))
        ABits.Exclure(e);
      else
        ABits.Inclure(e);
  }

protected:
  void CreerProxy() override
  {
    if (FProxies)
      RecenserProxy(Intf<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(
        CreerInfoServiceInvocable<IServiceEnsemblesEssai>(), false, TypesDeClientTous)));
  }
  Boolean TrouverInterface(const TGUID& iid, void** objet) override
  {
    return OffrirInterfaces<IServiceEnsemblesEssai>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
  }
};

TypeOctets Octets(TMemoryStream& AFlux)
{
  return TypeOctets(AFlux.Memory(), AFlux.Memory() + AFlux.GetSize());
}

struct TFluxEssai
{
  TMemoryStream Flux;
  Possede<TBinaryFormatter> F = CreerPossede<TBinaryFormatter>(&Flux, false);

  explicit TFluxEssai(const TypeOctets& AOctets = {})
  {
    Flux.Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
    Flux.Seek(0, TSeekOrigin::soBeginning);
  }
};

TEST(DescriptionService, TableauxOuvertsEtEnsemblesSelonLesReglesDeLaPile)
{
  InitialiserServicesInvocables();
  Intf<TInfoServiceInvocable> d = CreerInfoServiceInvocable<IServiceEnsemblesEssai>();

  // Integer result in the accumulator; a const open array by value in two
  // slots; a 2-byte set by value in one; an out set by reference.
  TInfoMethodeServiceInvocable* m = d->GetInfoMethodeDeNom(u"Compter");
  EXPECT_TRUE(m->FResultatDansEax);
  EXPECT_EQ(m->FOffsetInterface, 8);
  const std::tuple<const char16_t*, Integer, TypeModesParametre, const char16_t*> attendus[] = {
    {u"AValeurs", 12, mpEntrant, u"TSerialisateurParametreTableauOuvert"},
    {u"AJours", 20, mpEntrant, u"TSerialisateurParametreRaw"},
    {u"ARetour", 24, mpSortant | mpParReference, u"TSerialisateurParametreRaw"}};
  for (const auto& [nom, offset, modes, classe] : attendus)
  {
    TInfoParametreServiceInvocable* p = m->GetInfoParametre(nom);
    ASSERT_NE(p, nullptr) << ChaineVersUtf8(nom);
    EXPECT_EQ(p->FOffset, offset) << ChaineVersUtf8(nom);
    EXPECT_EQ(p->FModes, modes) << ChaineVersUtf8(nom);
    EXPECT_EQ(p->FSerialisateur->Objet()->ClassName(), classe) << ChaineVersUtf8(nom);
  }
  EXPECT_EQ(m->GetInfoParametre(u"AValeurs")->TailleMemoireEx(), 8);
  EXPECT_EQ(m->GetInfoParametre(u"AJours")->TailleMemoireEx(), 2);
  EXPECT_EQ(m->FTaillePile, 20);

  // A sorted set is a record of 8 bytes (count and array): returned through
  // memory, passed const by reference.
  m = d->GetInfoMethodeDeNom(u"Filtrer");
  EXPECT_FALSE(m->FResultatDansEax);
  EXPECT_EQ(m->GetIEmeInfoParametre(0)->FOffset, 8);
  EXPECT_EQ(m->GetIEmeInfoParametre(0)->FModes, mpSortant | mpParReference);
  EXPECT_EQ(m->FOffsetInterface, 12);
  EXPECT_EQ(m->GetInfoParametre(u"ANumeros")->FModes, mpEntrant | mpParReference);
  EXPECT_EQ(m->GetInfoParametre(u"ANoms")->FOffset, 20);
  EXPECT_EQ(m->FTaillePile, 20);
  TypeListeInfoParametresServiceInvocable chemin;
  m->GetListeInfoParametreDeNom(u"ANumeros.FItems.Elements", chemin);
  ASSERT_EQ(chemin.Nombre(), 3);
  EXPECT_EQ(chemin.FInfoParametres[0]->TailleMemoireEx(), 4);
  EXPECT_EQ(m->GetInfoParametre(u"ANumeros.FItems")->FOffset, 4);

  EXPECT_EQ(d->GetInfoMethodeDeNom(u"Basculer")->GetInfoParametre(u"ABits")->TailleMemoireEx(), 3);
}

TEST(SerialisateursParametres, EnsemblesSurLeFil)
{
  InitialiserServicesInvocables();
  TFluxEssai e;
  const TypeJoursEssai jours{TypeJourEssai::Mardi, TypeJourEssai::Vacances};
  TypeBitsEssai bits{0, 9, 19};
  const TypeEnsembleCardinal numeros = [] {
    TypeEnsembleCardinal n;
    n.Add(7);
    n.Add(3);
    return n;
  }();
  SerialisateurPourType<TypeJoursEssai>()->EcrireValeur(&jours, *e.F, false, nullptr);
  SerialisateurPourType<TypeBitsEssai>()->EcrireValeur(&bits, *e.F, false, nullptr);
  SerialisateurPourType<TypeEnsembleCardinal>()->EcrireValeur(&numeros, *e.F, false, nullptr);
  const TypeOctets attendu = {0x02, 0x02,       // bits 1 and 9
                              0x01, 0x02, 0x08, // bits 0, 9 and 19
                              2,    0,    0,    0, 2, 0, 0, 0, 3, 0, 0, 0, 7, 0, 0, 0};
  EXPECT_EQ(Octets(e.Flux), attendu);

  // Read back; bits beyond the set's values are dropped.
  TypeOctets octets = attendu;
  octets[1] |= 0xF0;
  octets[4] |= 0xF0;
  TFluxEssai l(octets);
  TypeJoursEssai joursLus;
  TypeBitsEssai bitsLus;
  TypeEnsembleCardinal numerosLus;
  SerialisateurPourType<TypeJoursEssai>()->LireValeur(&joursLus, *l.F, false, nullptr);
  SerialisateurPourType<TypeBitsEssai>()->LireValeur(&bitsLus, *l.F, false, nullptr);
  SerialisateurPourType<TypeEnsembleCardinal>()->LireValeur(&numerosLus, *l.F, false, nullptr);
  EXPECT_EQ(joursLus, jours);
  EXPECT_EQ(bitsLus, bits);
  EXPECT_EQ(bitsLus.NombreElements(), 3);
  EXPECT_EQ(numerosLus, numeros);
  EXPECT_EQ(l.Flux.GetPosition(), l.Flux.GetSize());
}

TEST(SerialisateursParametres, EnsembleTrieIncoherentRefuse)
{
  InitialiserServicesInvocables();
  // An array longer than the count is the other side's spare capacity.
  const TypeOctets capacite = {1, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0};
  const TypeOctets refuses[] = {
    {3, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0},          // count beyond the array
    {2, 0, 0, 0, 2, 0, 0, 0, 6, 0, 0, 0, 5, 0, 0, 0},          // not ascending
    {2, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 5, 0, 0, 0},          // a duplicate
    {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0},                      // negative count
    {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x0F, 5, 0, 0, 0, 6, 0, 0}, // array beyond the bytes
  };
  Intf<ISerialisateurParametre> s = SerialisateurPourType<TypeEnsembleCardinal>();
  TypeEnsembleCardinal valeur;
  {
    TFluxEssai l(capacite);
    s->LireValeur(&valeur, *l.F, false, nullptr);
    EXPECT_EQ(valeur.Count(), 1);
    EXPECT_TRUE(valeur.Contains(5));
  }
  for (const TypeOctets& octets : refuses)
  {
    TFluxEssai l(octets);
    EXPECT_THROW(s->LireValeur(&valeur, *l.F, false, nullptr), EReadError) << octets.size();
    EXPECT_EQ(valeur.Count(), 1);
  }
}

TEST(SerialisateursParametres, TableauOuvertLuDansSonConteneur)
{
  InitialiserServicesInvocables();
  Intf<ISerialisateurParametre> s = SerialisateurDeParametre<TTableauOuvert<String>>();
  TFluxEssai e;
  const TTableauOuvert<String> vide;
  const std::vector<String> noms{u"a", u"bé"};
  const TTableauOuvert<String> vue(noms);
  s->EcrireValeur(&vide, *e.F, false, nullptr);
  s->EcrireValeur(&vue, *e.F, false, nullptr);
  const TypeOctets debut = {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0};
  EXPECT_EQ(TypeOctets(e.Flux.Memory(), e.Flux.Memory() + 8), debut);

  TFluxEssai l(Octets(e.Flux));
  TConteneurParametre* conteneur = s->CreerConteneur(u"ANoms");
  s->FormateurVersConteneur(conteneur, *l.F, false);
  EXPECT_TRUE(static_cast<TTableauOuvert<String>*>(conteneur->FAdresseValeur)->empty());
  s->FormateurVersConteneur(conteneur, *l.F, false);
  const auto& lu = *static_cast<TTableauOuvert<String>*>(conteneur->FAdresseValeur);
  EXPECT_EQ(std::vector<String>(lu.begin(), lu.end()), noms);
  s->DetruireConteneur(conteneur, true);

  // Outside a container the elements would have no owner.
  TFluxEssai sansConteneur(debut);
  TTableauOuvert<String> valeur;
  EXPECT_THROW(s->LireValeur(&valeur, *sansConteneur.F, false, nullptr), EInvalidOperation);
}

TEST(SerialisateursParametres, BlocsDeValeursSimplesBornesParLesOctetsRestants)
{
  InitialiserServicesInvocables();
  Intf<ISerialisateurParametre> dynamique = SerialisateurPourType<std::vector<Integer>>();
  Intf<ISerialisateurParametre> ouvert = SerialisateurDeParametre<TTableauOuvert<Double>>();
  std::vector<Integer> entiers(1000);
  std::iota(entiers.begin(), entiers.end(), -500);
  const std::vector<Double> reels{0.5, -1e300};
  const TTableauOuvert<Double> vue(reels);
  TFluxEssai e;
  dynamique->EcrireValeur(&entiers, *e.F, false, nullptr);
  ouvert->EcrireValeur(&vue, *e.F, false, nullptr);
  EXPECT_EQ(e.Flux.GetSize(), 4 + 4000 + 4 + 16);

  TypeOctets octets = Octets(e.Flux);
  {
    TFluxEssai l(octets);
    std::vector<Integer> lus;
    dynamique->LireValeur(&lus, *l.F, false, nullptr);
    EXPECT_EQ(lus, entiers);
    Possede<TConteneurParametre> conteneur(ouvert->CreerConteneur(u"AReels"));
    ouvert->FormateurVersConteneur(conteneur.get(), *l.F, false);
    const auto& relus = *static_cast<TTableauOuvert<Double>*>(conteneur->FAdresseValeur);
    EXPECT_EQ(std::vector<Double>(relus.begin(), relus.end()), reels);
  }
  // One byte short of the block: refused, the value kept.
  octets.resize(4 + 3999);
  TFluxEssai court(octets);
  std::vector<Integer> garde{42};
  EXPECT_THROW(dynamique->LireValeur(&garde, *court.F, false, nullptr), EReadError);
  EXPECT_EQ(garde, std::vector<Integer>{42});
  // An open array whose highest index the bytes left cannot hold.
  TFluxEssai hors({0x00, 0x00, 0x00, 0x20, 0, 0, 0, 0, 0, 0, 0, 0});
  Possede<TConteneurParametre> conteneur(ouvert->CreerConteneur(u"AReels"));
  EXPECT_THROW(ouvert->FormateurVersConteneur(conteneur.get(), *hors.F, false), EReadError);
  TFluxEssai negatif({0xFE, 0xFF, 0xFF, 0xFF});
  EXPECT_THROW(ouvert->FormateurVersConteneur(conteneur.get(), *negatif.F, false), EReadError);
}

TEST(AppelEnBoucle, TableauxOuvertsEtEnsemblesCommeUnAppelDirect)
{
  TBoucleEssai boucle;
  Creer<TServiceEnsemblesEssai>(boucle.Serveur.get());
  boucle.Client->AjouterProxy(TransporterProxy(boucle.Serveur->GetProxy(IServiceEnsemblesEssai::IID),
                                               Intf<IInvocateurService>(boucle.Invocateur.Get()),
                                               CreerInfoServiceInvocable<IServiceEnsemblesEssai>()));
  Possede<TServiceEnsemblesEssai> direct(Creer<TServiceEnsemblesEssai>(nullptr));
  direct->DesactiverLiberationAuto();
  Intf<IServiceEnsemblesEssai> distant = boucle.Client->Service<IServiceEnsemblesEssai>();

  TypeEnsembleCardinal numeros;
  for (Cardinal n : {1u, 4u, 9u, 4000000000u})
    numeros.Add(n);
  for (IServiceEnsemblesEssai* s : {static_cast<IServiceEnsemblesEssai*>(direct.get()), distant.Get()})
  {
    TypeJoursEssai retour{TypeJourEssai::Lundi};
    EXPECT_EQ(s->Compter({1, 2, 3}, {TypeJourEssai::Ferie}, retour), 7);
    EXPECT_EQ(retour, (TypeJoursEssai{TypeJourEssai::Ferie, TypeJourEssai::Vacances}));
    EXPECT_EQ(s->Compter({}, {}, retour), 0);
    const TypeEnsembleCardinal filtre = s->Filtrer(numeros, {u"x", u"y"});
    EXPECT_EQ(filtre.Count(), 3);
    EXPECT_FALSE(filtre.Contains(1));
    EXPECT_TRUE(filtre.Contains(4000000000u));
    EXPECT_EQ(s->Filtrer({}, {}).Count(), 0);
    TypeBitsEssai bits{0, 5};
    s->Basculer(bits);
    EXPECT_EQ(bits, (TypeBitsEssai{5, 19}));
  }
}

} // namespace
