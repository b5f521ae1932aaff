// Arbitrary bytes given to the binary formatters' readers: whatever the
// input, a read answers or raises the program's exceptions; it never
// crashes, reads out of bounds, allocates without bound or loses an object.
//
// The first byte chooses how: bit 0 the sized variant, bit 1 no exceptions,
// bits 2-3 a class name put before the rest (none, the node, the point, the
// serialisable stream), so that object reading starts deep.
#include "invocation/formats/BinaryFormatter.h"

#include "invocation/formats/ObjetsEssai_test.h"

#include <cstddef>
#include <cstdint>

namespace {
void LibererLu(TObject* objet)
{
  if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet))
    LibererObjet(interfacable);
  else
    Liberer(objet);
}

template <class Lecture>
void Essayer(Lecture lecture)
{
  try
  {
    lecture();
  }
  catch (const Exception&)
  {
    // Refused input: what the readers must do.
  }
}

Possede<TBinaryFormatter> Lecteur(const std::vector<Byte>& octets, Byte mode)
{
  auto* flux = Creer<TMemoryStream>();
  if (!octets.empty())
    flux->WriteBuffer(octets.data(), static_cast<Integer>(octets.size()));
  flux->SetPosition(0);
  const Boolean exceptions = (mode & 2) == 0;
  if (mode & 1)
    return Possede<TBinaryFormatter>(Creer<TBinaryFormatterWithSize>(TEncoding::UTF8(), exceptions, flux, true));
  return CreerPossede<TBinaryFormatter>(TEncoding::UTF8(), exceptions, flux, true);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
  static const bool declarees = (DeclarerClassesEssai(), true);
  (void)declarees;
  if (taille == 0 || taille > (1 << 20))
    return 0;

  const Byte mode = donnees[0];
  std::vector<Byte> octets;
  static const char* const noms[] = {nullptr, "TESSAINOEUD", "TESSAIPOINT", "TFLUXSERIALISABLE"};
  if (const char* nom = noms[(mode >> 2) & 3])
  {
    const std::string n(nom);
    const auto longueur = static_cast<Integer>(n.size());
    for (int i = 0; i < 4; ++i)
      octets.push_back(static_cast<Byte>(longueur >> (8 * i)));
    octets.insert(octets.end(), n.begin(), n.end());
  }
  octets.insert(octets.end(), donnees + 1, donnees + taille);

  // Objects, as interfaces and as instances, until the input is used up.
  {
    auto f = Lecteur(octets, mode);
    for (int i = 0; i < 4; ++i)
      Essayer([&] {
        Intf<IInterface> objet = f->LireObjet(&TFSComplet::InfoFormat);
        TObject* instance = dynamic_cast<TObject*>(objet.Get());
        objet.Vider();
        LibererLu(instance);
      });
  }
  {
    auto f = Lecteur(octets, mode);
    Essayer([&] { LibererLu(f->LireInstance(&TFSElements::InfoFormat)); });
  }

  // The other readers, one after the other on the same bytes.
  auto f = Lecteur(octets, mode);
  String chaine;
  TClass classe = nullptr;
  TGUID guid;
  Double reel = 0;
  TypeCouleurEssai couleur{};
  Byte couleurs = 0;
  std::vector<String> chaines;
  TMemoryStream flux;
  Essayer([&] { f->LireString(chaine); });
  Essayer([&] { f->LireTClass(classe); });
  Essayer([&] { f->LireGUID(guid); });
  Essayer([&] { f->LireExtended(reel); });
  Essayer([&] { f->LireValeur(&couleur, &InfoTypeCouleurEssai); });
  Essayer([&] { f->LireValeur(&couleurs, &InfoTypeEnsembleCouleursEssai); });
  Essayer([&] { f->OuvrirBlocLecture(u"bloc"); });
  Essayer([&] { f->LireValeur(&chaines, &InfoTypeTableauChainesEssai); });
  Essayer([&] { f->FermerBlocLecture(); });
  Essayer([&] { f->LireFlux(&flux); });
  return 0;
}
