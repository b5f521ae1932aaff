// Arbitrary bytes read as a base file. Whatever the input, recognising its
// class, reading its header, its sections and its appended commands
// answers or raises the program's exceptions; it never crashes, reads out
// of bounds, allocates without bound or loses an object. A file read whole
// is written again, and that file reads back to the same content and
// writes again the same bytes.
//
// The first byte chooses the database formatter class (among those that
// read sections); the rest is the file.
#include "foundation/containers/ModulesConteneurs.h"
#include "foundation/runtime/ModuleFondation.h"
#include "foundation/serialisation/ModulesSerialisation.h"
#include "foundation/typed/ModulesValeursTypees.h"
#include "invocation/basefile/ContexteSerialisation.h"
#include "invocation/basefile/FichierBaseEssai_test.h"
#include "invocation/basefile/GenresCommandesModification.h"
#include "invocation/basefile/NetDatabaseFormatter.h"
#include "invocation/basefile/NetFormatters_Fen.h"
#include "invocation/results/ModulesResultats.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

String DerniereErreur;

void Verifier(bool condition, const char* quoi)
{
  if (!condition)
  {
    std::fprintf(stderr, "Lecteur de fichier de base en faute : %s (dernière erreur : %s)\n", quoi,
                 ChaineVersUtf8(DerniereErreur).c_str());
    std::abort();
  }
}

template <class Lecture>
bool Essayer(Lecture lecture)
{
  try
  {
    lecture();
    return true;
  }
  catch (const Exception& e)
  {
    DerniereErreur = e.Message();
    return false;
  }
}

bool Initialiser()
{
  for (auto liste :
       {ModulesExecution(), ModulesSerialisation(), ModulesConteneurs(), ModulesValeursTypees(), ModulesResultats()})
    InitialiserModules(liste);
  InitialiserCommandesModification();
  return true;
}

constexpr const TInfoNetFormatter* cClasses[] = {&cNetFormatterFen22, &cWinFormatterORVO14, &cWinFormatterORVO15,
                                                 &cWinFormatterORVO16, &cDlmFormatterDlmMonoFichier};

struct Base
{
  TSupportEssai* Support = Creer<TSupportEssai>();
  Intf<ISupportNetFormatter> Garde{Support};
  Intf<IContexteSerialisationNomme> Contexte{Creer<TContexteSerialisation>()};

  Base()
  {
    for (const char16_t* nom : {u"SALLE", u"MATIERE"})
      Contexte->SetObjetNomme(nom, Support->Ajouter(nom));
  }

  std::vector<Byte> Octets() const
  {
    return std::vector<Byte>(Support->Flux.Memory(), Support->Flux.Memory() + Support->Flux.GetSize());
  }
};

// The whole file: header, sections, commands (each command freed).
void Lire(Base& ABase, TClasseNetFormatter AClasse, Integer& ACommandes)
{
  ABase.Support->Flux.SetPosition(0);
  Possede<TNetFormatter> f(AClasse->Creer(ABase.Garde));
  f->SetContexteSerialisation(ABase.Contexte);
  Intf<IErreur> erreur;
  f->LireEnteteFichier(erreur);
  while (f->ExisteNetDonneeSuivante())
  {
    TCustomNetDonnee* d = nullptr;
    f->LireNetDonnee(d, erreur);
  }
  while (f->ExisteCommandeSuivante())
  {
    TCommandeModification* c = nullptr;
    f->LireCommande(c, erreur);
    Verifier(c != nullptr, "une commande lue sans objet");
    Liberer(c);
    ++ACommandes;
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
  static const bool initialise = Initialiser();
  (void)initialise;
  if (taille < 1)
    return 0;
  const TClasseNetFormatter classe = cClasses[donnees[0] % std::size(cClasses)];

  Base lue;
  lue.Support->Flux.Write(donnees + 1, static_cast<Int64>(taille - 1));
  lue.Support->Flux.SetPosition(3);

  // Recognition keeps the position whatever the bytes.
  {
    Intf<IListeNetFormatterClass> liste(Creer<TListeNetFormatterClassFen>());
    TClasseNetFormatter reconnue = nullptr;
    Byte code = 0;
    TypeVersion version;
    const Integer statut = liste->LireVersionFormatter(lue.Support->GetFormatter(), u".fen", code, version, reconnue);
    Verifier(statut == 1 || statut == -1, "un statut de reconnaissance inattendu");
    Verifier(lue.Support->Flux.GetPosition() == 3, "la reconnaissance déplace le flux");
  }

  // The skeleton of any bytes: its elements follow one another, its copy
  // gives those bytes back, and the stream stays where it was.
  {
    Possede<TNetFormatter> f(classe->Creer(lue.Garde));
    if (Intf<INetFormatterMonoFichier> mono = Intf<INetFormatter>(f.get()).Query<INetFormatterMonoFichier>())
    {
      Possede<TSqueletteNetFichier> squelette;
      if (Essayer([&] { squelette.reset(mono->ConstruireSquelette(nullptr)); }))
      {
        Verifier(lue.Support->Flux.GetPosition() == 3, "le squelette déplace le flux");
        Int64 fin = 0;
        for (const TypeElementSquelette& e : squelette->Elements())
        {
          Verifier(e.Debut == fin && e.Fin >= e.Debut, "des éléments du squelette se chevauchent");
          fin = e.Fin;
        }
        Verifier(fin <= lue.Support->Flux.GetSize(), "un élément du squelette dépasse le fichier");
        TMemoryStream copie;
        Possede<TBinaryFormatter> fc = CreerPossede<TBinaryFormatter>(&copie, false);
        Verifier(Essayer([&] { mono->CopierElementsSquelette(*squelette, *fc, 0, {}); }),
                 "la copie d'un squelette échoue");
        // Only the base header's count may differ: it is that of the
        // sections copied.
        Verifier(copie.GetSize() == fin, "la copie d'un squelette n'a pas la taille du fichier");
        const Int64 compte = squelette->EnteteBase().empty() ? -1 : TypeEnteteNetFichier::Taille;
        for (Int64 i = 0; i < fin; ++i)
          if (i < compte || i >= compte + 4)
            Verifier(copie.Memory()[i] == lue.Support->Flux.Memory()[i], "la copie d'un squelette diffère du fichier");
        if (compte >= 0)
        {
          Integer nombre = 0;
          std::memcpy(&nombre, copie.Memory() + compte, 4);
          Verifier(nombre == squelette->NombreElements(TypeGenreElementSquelette::GES_NetDonnee),
                   "le nombre de sections copié est faux");
        }
      }
    }
  }

  Integer commandes = 0;
  if (!Essayer([&] { Lire(lue, classe, commandes); }))
    return 0;

  // Read whole: written again, it reads back the same and writes the same.
  Base ecrite;
  lue.Support->Flux.Clear();
  Verifier(Essayer([&] { EcrireBaseEssai(lue.Support, classe); }), "une base lue ne s'écrit pas");
  ecrite.Support->Flux.Write(lue.Support->Flux.Memory(), lue.Support->Flux.GetSize());
  Integer aucune = 0;
  Verifier(Essayer([&] { Lire(ecrite, classe, aucune); }), "une base écrite ne se relit pas");
  for (std::size_t i = 0; i < lue.Support->Donnees.size(); ++i)
    Verifier(lue.Support->Donnees[i]->Valeurs == ecrite.Support->Donnees[i]->Valeurs, "une section relue diffère");
  Verifier(lue.Support->Conservees.size() == ecrite.Support->Conservees.size(), "une section conservée perdue");
  for (std::size_t i = 0; i < lue.Support->Conservees.size(); ++i)
    Verifier(lue.Support->Conservees[i]->Octets() == ecrite.Support->Conservees[i]->Octets() &&
               lue.Support->Conservees[i]->NomDonnee() == ecrite.Support->Conservees[i]->NomDonnee(),
             "une section conservée s'écrit autrement");
  Verifier(lue.Support->Parametre == ecrite.Support->Parametre, "les paramètres relus diffèrent");
  const std::vector<Byte> premiere = ecrite.Octets();
  ecrite.Support->Flux.Clear();
  Verifier(Essayer([&] { EcrireBaseEssai(ecrite.Support, classe); }), "une base relue ne s'écrit pas");
  Verifier(ecrite.Octets() == premiere, "une base relue s'écrit autrement");
  return 0;
}
