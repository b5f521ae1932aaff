// Arbitrary bytes read as a stream of modification commands and replayed on
// a small test base (a table of three articles and a parameter block).
// Whatever the input, the replay answers or raises the program's exceptions;
// it never crashes, reads out of bounds, allocates without bound or loses an
// object, and the table stays whole: each of its articles is found again by
// its ident, and no article holds an ident above the table's last one.
//
// The first byte chooses how. 0: the rest is the stream. Otherwise the rest
// is a list of edits (two bytes of position, one byte of value) made to a
// valid stream of every kind of command, cut to its first bytes when the
// first byte is odd.
#include "foundation/containers/ModulesConteneurs.h"
#include "foundation/runtime/ModuleFondation.h"
#include "foundation/serialisation/ModulesSerialisation.h"
#include "foundation/typed/ModulesValeursTypees.h"
#include "invocation/basefile/CommandesEssai_test.h"
#include "invocation/results/ModulesResultats.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

String DerniereErreur;

void Verifier(bool condition, const char* quoi)
{
  if (!condition)
  {
    std::fprintf(stderr, "Relecture de commandes en faute : %s (dernière erreur : %s)\n", quoi,
                 ChaineVersUtf8(DerniereErreur).c_str());
    std::abort();
  }
}

void Remplir(TCoteEssai& ACote)
{
  const Char* noms[] = {u"Alpha", u"Beta", u"Gamma"};
  Integer v = 1;
  for (const Char* nom : noms)
  {
    TypeArticleEssai a = ArticleEssai(nom, v++);
    ACote.Table->Creer(a);
  }
}

// A stream of every kind: creation, modification, deletion, parameters,
// notification.
TBytes FluxValide()
{
  TCoteEssai serveur;
  Remplir(serveur);
  TBytes octets;
  auto ajouter = [&](TCommandeModification& c) {
    TypeCommandeSerialisee s;
    serveur.Commandes->SerialiserCommande(&c, s);
    octets.insert(octets.end(), s.Flux.begin(), s.Flux.end());
  };
  TypeArticleEssai a = ArticleEssai(u"Delta", 4, TypeGenreEssai::geLabo);
  const Cardinal delta = serveur.Table->Creer(a);
  TCommandeModificationArticle creation;
  creation.Preparer(serveur.NetXi.get(), cOperationCreation, delta);
  ajouter(creation);
  a.Valeur = 40;
  serveur.Table->Modifier(delta, a);
  TCommandeModificationArticle modification;
  modification.Preparer(serveur.NetXi.get(), cOperationModification, delta);
  ajouter(modification);
  TCommandeModificationArticle suppression;
  suppression.Preparer(serveur.NetXi.get(), cOperationSuppression, serveur.Table->NumeroDepuisIdent(1));
  ajouter(suppression);
  TCommandeModificationParametreBase parametres;
  parametres.SetNetDonnee(serveur.NetParametres.get());
  parametres.Preparer(
    u"TParametresEssai", 1,
    {TParametresBase::CreerParametreInteger(7, u"VAL"), TParametresBase::CreerParametreString(u"sept", u"LIB")});
  ajouter(parametres);
  TCommandeNotification notification;
  notification.SetNetDonnee(serveur.NetParametres.get());
  notification.Preparer("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}"_guid, 2, {1, 2, 3});
  ajouter(notification);
  return octets;
}

bool Initialiser()
{
  for (auto liste :
       {ModulesExecution(), ModulesSerialisation(), ModulesConteneurs(), ModulesValeursTypees(), ModulesResultats()})
    InitialiserModules(liste);
  InitialiserCommandesModification();
  InitialiserLectureEcritureCommandes();
  return true;
}

TBytes Entree(std::span<const Byte> donnees, const TBytes& AValide)
{
  if (donnees[0] == 0)
    return TBytes(donnees.begin() + 1, donnees.end());
  TBytes octets = AValide;
  for (std::size_t i = 1; i + 2 < donnees.size(); i += 3)
    octets[(donnees[i] | donnees[i + 1] << 8) % octets.size()] = donnees[i + 2];
  if (donnees[0] & 1)
    octets.resize(octets.size() * donnees[0] / 256);
  return octets;
}

void VerifierTable(TXiArticlesEssai& ATable)
{
  Integer nombre = 0;
  for (Cardinal n : ATable.Numeros())
  {
    ++nombre;
    const Cardinal ident = ATable.IdentDepuisNumero(n);
    Verifier(ident != 0 && ident <= ATable.DernierIdent(), "un article a un ident au-delà du dernier");
    Verifier(ATable.NumeroDepuisIdent(ident) == n, "un article n'est plus trouvé par son ident");
  }
  Verifier(nombre == ATable.NbArticles(), "le nombre d'articles ne correspond plus");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
  static const bool initialise = Initialiser();
  static const TBytes valide = FluxValide();
  static_cast<void>(initialise);
  if (taille == 0 || taille > (1 << 16))
    return 0;
  const TBytes octets = Entree(std::span<const Byte>(donnees, taille), valide);
  TCoteEssai client;
  Remplir(client);
  try
  {
    client.Commandes->LireCommandes(octets);
  }
  catch (const Exception& e)
  {
    // Refused input, or commands reported: what the replay must do.
    DerniereErreur = e.Message();
  }
  VerifierTable(*client.Table);
  return 0;
}
