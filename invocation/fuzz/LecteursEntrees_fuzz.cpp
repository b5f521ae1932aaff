// Arbitrary bytes given to the readers of what comes from outside: files,
// the wire, settings and the user's typing. Whatever the input, a reader
// answers or raises the program's exceptions; it never crashes, reads out of
// bounds, allocates without bound or loses an object. What it accepts, it
// reads back the same once written out again.
//
// The first byte chooses how. Bit 7 clear: a serialisable class, chosen by
// the next byte (two when more than 256 classes are registered) among those
// with a factory once the libraries' modules are initialised, its name put
// before the rest as a writer puts it; bit 0 the sized variant of the binary
// formatter, bit 1 a formatter that answers -1 instead of raising. Bit 7 set:
// a text reader, chosen by the low bits; the next byte gives the reader's
// options, and the rest is the text, one character per byte (Latin-1) or,
// with option bit 0, UTF-16 little-endian.
//
// With XI_FUZZ_CLASSES in the environment, the classes are listed with
// their numbers at start.
#include "engine/users/LoginChiffre.h"
#include "foundation/containers/ModulesConteneurs.h"
#include "foundation/runtime/Chaine.h"
#include "foundation/runtime/Encodages.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/MetaInfo.h"
#include "foundation/runtime/ModuleFondation.h"
#include "foundation/serialisation/ModulesSerialisation.h"
#include "foundation/serialisation/Serialisation.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/Domaine.h"
#include "foundation/time/MethodesDomaine.h"
#include "foundation/typed/ModulesValeursTypees.h"
#include "invocation/formats/BinaryFormatter.h"
#include "invocation/results/ModulesResultats.h"
#include "invocation/results/Resultat.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

namespace {
// The last refusal, told with a broken promise.
String DerniereErreur;

// A broken promise of a reader: reported as a crash, with the input kept.
void Verifier(bool condition, const char* quoi)
{
  if (!condition)
  {
    std::fprintf(stderr, "Lecteur en faute : %s (dernière erreur : %s)\n", quoi,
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
    // Refused input: what the readers must do.
    DerniereErreur = e.Message();
    return false;
  }
}

// The classes a reader can be asked to make, by name, in a fixed order.
std::vector<String> ClassesLisibles()
{
  for (auto liste :
       {ModulesExecution(), ModulesSerialisation(), ModulesConteneurs(), ModulesValeursTypees(), ModulesResultats()})
    InitialiserModules(liste);
  std::vector<String> classes;
  for (const String& nom : TSingletonMetaInfo::GetNoms())
    if (Intf<IMetaInfo> metaInfo = TSingletonMetaInfo::GetMetaInfoParNom(nom))
      if (metaInfo.Query<IInstanciateur>())
        classes.push_back(nom);
  if (std::getenv("XI_FUZZ_CLASSES"))
    for (std::size_t i = 0; i < classes.size(); ++i)
      std::fprintf(stderr, "%zu %s\n", i, ChaineVersUtf8(classes[i]).c_str());
  return classes;
}

// ---- Serialisable classes ----

Possede<TBinaryFormatter> Formatter(TStream* flux, bool avecTaille, bool exceptions)
{
  if (avecTaille)
    return Possede<TBinaryFormatter>(Creer<TBinaryFormatterWithSize>(TEncoding::UTF8(), exceptions, flux, true));
  return CreerPossede<TBinaryFormatter>(TEncoding::UTF8(), exceptions, flux, true);
}

Possede<TBinaryFormatter> Lecteur(std::span<const Byte> octets, bool avecTaille, bool exceptions)
{
  auto* flux = Creer<TMemoryStream>();
  if (!octets.empty())
    flux->WriteBuffer(octets.data(), static_cast<Integer>(octets.size()));
  flux->SetPosition(0);
  return Formatter(flux, avecTaille, exceptions);
}

std::vector<Byte> Contenu(TBinaryFormatter& f)
{
  TStream* flux = f.GetFlux();
  std::vector<Byte> octets(static_cast<std::size_t>(flux->GetSize()));
  flux->SetPosition(0);
  if (!octets.empty())
    flux->ReadBuffer(octets.data(), static_cast<Integer>(octets.size()));
  return octets;
}

// What a writer makes of an object that was read: it must write, and read
// back as the same bytes.
std::vector<Byte> Ecrire(const Intf<IInterface>& objet, bool avecTaille)
{
  auto f = Formatter(Creer<TMemoryStream>(), avecTaille, true);
  f->EcrireObjet(objet, &TFSComplet::InfoFormat);
  return Contenu(*f);
}

// LibererObjetLu frees exceptions and objects with counted references; an
// owned object without them (a serialisable stream) goes here.
void LibererLu(Intf<IInterface>& objet)
{
  auto* instance = dynamic_cast<TObject*>(objet.Get());
  if (instance && !dynamic_cast<TObjetInterfacable*>(instance))
  {
    objet.Vider();
    Liberer(instance);
    return;
  }
  LibererObjetLu(objet);
}

// Objects are read back by the formatter, exceptions by their own reader.
Intf<IInterface> Relire(TBinaryFormatter& f, std::unique_ptr<EExceptionSerialisable>& exception)
{
  if (!exception)
    return f.LireObjet(&TFSComplet::InfoFormat);
  exception = EExceptionSerialisable::Lire(Intf<IFormatter>(static_cast<IFormatter*>(&f)));
  return Intf<IInterface>(static_cast<IInterface*>(exception.get()));
}

void VerifierRelecture(const Intf<IInterface>& objet, bool avecTaille)
{
  std::vector<Byte> ecrit;
  Verifier(Essayer([&] { ecrit = Ecrire(objet, avecTaille); }), "un objet lu ne s'écrit pas");
  auto f = Lecteur(ecrit, avecTaille, true);
  std::unique_ptr<EExceptionSerialisable> exception;
  if (EExceptionSerialisable::DepuisInterface(objet))
    exception = std::make_unique<EExceptionSerialisable>();
  Intf<IInterface> relu;
  Verifier(Essayer([&] { relu = Relire(*f, exception); }) && relu, "un objet écrit ne se relit pas");
  Verifier(f->GetFlux()->GetPosition() == f->GetFlux()->GetSize(), "un objet écrit se relit en partie");
  std::vector<Byte> reecrit;
  Verifier(Essayer([&] { reecrit = Ecrire(relu, avecTaille); }), "un objet relu ne s'écrit pas");
  if (!exception)
    LibererLu(relu);
  Verifier(reecrit == ecrit, "un objet relu s'écrit autrement");
}

void Parcourir(const Intf<IInterface>& objet)
{
  if (Intf<IResultat> resultat = objet.Query<IResultat>())
  {
    (void)FormaterResultatAvecDetail(resultat);
    (void)ConcatenerMessagesResultat(resultat, true, u" | ");
  }
}

void LireClasse(std::span<const Byte> donnees, const std::vector<String>& classes)
{
  const Byte mode = donnees[0];
  const bool avecTaille = mode & 1;
  const bool exceptions = (mode & 2) == 0;
  const std::size_t octetsIndice = classes.size() > 256 ? 2 : 1;
  if (classes.empty() || donnees.size() < 1 + octetsIndice)
    return;
  std::size_t indice = donnees[1];
  if (octetsIndice == 2)
    indice |= std::size_t(donnees[2]) << 8;
  const String& nom = classes[indice % classes.size()];

  // The class's name as EcrireObjet writes it, then the content to read.
  std::vector<Byte> octets;
  const std::string n = ChaineVersUtf8(nom);
  for (int i = 0; i < 4; ++i)
    octets.push_back(static_cast<Byte>(n.size() >> (8 * i)));
  octets.insert(octets.end(), n.begin(), n.end());
  octets.insert(octets.end(), donnees.begin() + 1 + static_cast<std::ptrdiff_t>(octetsIndice), donnees.end());

  {
    auto f = Lecteur(octets, avecTaille, exceptions);
    Intf<IInterface> objet;
    if (Essayer([&] { objet = f->LireObjet(&TFSComplet::InfoFormat); }) && objet)
    {
      Parcourir(objet);
      VerifierRelecture(objet, avecTaille);
    }
    LibererLu(objet);
  }
  {
    // Owned instances only: the others must be refused, not lost.
    auto f = Lecteur(octets, avecTaille, exceptions);
    TObject* instance = nullptr;
    Essayer([&] { instance = f->LireInstance(&TFSComplet::InfoFormat); });
    if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(instance))
      LibererObjet(interfacable);
    else
      Liberer(instance);
  }
  {
    auto f = Lecteur(octets, avecTaille, exceptions);
    Intf<IFormatter> formatter(static_cast<IFormatter*>(f.get()));
    std::unique_ptr<EExceptionSerialisable> exception;
    if (Essayer([&] { exception = EExceptionSerialisable::Lire(formatter); }) && exception)
      VerifierRelecture(Intf<IInterface>(static_cast<IInterface*>(exception.get())), avecTaille);
  }
}

// ---- Text readers ----

const TDateTime PremiereDate = 41155; // Monday 3 September 2012

void LireSemaines(StringView texte, Byte)
{
  // A lone number is kept as written (callers filter it); what must hold is
  // that a range expands to at most one year's weeks.
  const std::size_t morceaux = 1 + static_cast<std::size_t>(std::count(texte.begin(), texte.end(), u','));
  Verifier(static_cast<std::size_t>(AnalyserListeSemaines(texte).Count()) <= 53 * morceaux,
           "une plage de semaines sans fin");
}

void LireDomaine(StringView texte, Byte options)
{
  TypeDomaine domaine;
  // A malformed text keeps the weeks read before the fault: they must
  // read back as well.
  Verifier(Essayer([&] { static_cast<void>(domaine.FromString(texte)); }), "un domaine mal formé lève");
  TypeDomaine relu;
  Boolean reluOk = false;
  Verifier(Essayer([&] { reluOk = relu.FromString(domaine.ToString()); }) && reluOk,
           "un domaine écrit ne se relit pas");
  Verifier(relu == domaine, "un domaine relu diffère");

  const TypeDomaine depuisListe = TMethodesDomaine::CreerDepuisStrDomaine(texte, options & 2, PremiereDate);
  for (Integer semaine : depuisListe.ToDynArray())
    Verifier(semaine >= 1 && semaine <= 52, "une semaine de domaine hors de 1 à 52");

  const TypeDomaine depuisChaine = TMethodesDomaine::CreerDepuisString(texte);
  Verifier(TMethodesDomaine::CreerDepuisString(TMethodesDomaine::ToStringWithoutBracket(depuisChaine)) == depuisChaine,
           "un domaine de 52 caractères relu diffère");
}

void LireDate(StringView texte, Byte)
{
  const TDateTime date = TMethodesCalendrier::ChaineEnDate(texte);
  if (date == -1)
    return;
  Verifier(date == static_cast<Int64>(date), "une date lue a une heure");
  const String ecrite = TMethodesCalendrier::PlusXSemainesEnChaine(date, 0);
  Verifier(TMethodesCalendrier::ChaineEnDate(ecrite) == date, "une date écrite ne se relit pas");
}

void LireMois(StringView texte, Byte options)
{
  String date(texte);
  Essayer([&] { TMethodesCalendrier::ConvertirLeMoisEnFrancais(date, options & 2, options & 4); });
}

void LireEntier(StringView texte, Byte)
{
  Integer valeur = 0;
  const bool lu = Essayer([&] { valeur = StrToInt(texte); });
  Verifier(StrToIntDef(texte, lu ? valeur ^ 1 : 7) == (lu ? valeur : 7), "StrToIntDef diffère de StrToInt");
  if (lu)
    Verifier(StrToInt(IntToStr(valeur)) == valeur && StrToInt(u"$" + IntToHex(valeur, 1)) == valeur,
             "un entier écrit ne se relit pas");
}

void LireListeEchappee(StringView texte, Byte options)
{
  static constexpr Char separateurs[] = {u';', u',', u'|', u'\t', u'\\', u'/', u'\0', u'a'};
  const Char separateur = separateurs[(options >> 1) & 7];
  const Char echappement = separateurs[(options >> 4) & 7];
  std::vector<String> liste;
  if (!Essayer([&] { liste = DecouperAvecEchappement(texte, separateur, echappement); }))
    return;
  String jointe;
  Verifier(Essayer([&] { jointe = JoindreAvecEchappement(liste, separateur, echappement); }),
           "une liste découpée ne se joint pas");
  std::vector<String> relue;
  Verifier(Essayer([&] { relue = DecouperAvecEchappement(jointe, separateur, echappement); }),
           "une liste jointe ne se découpe pas");
  Verifier(relue == liste, "une liste jointe se découpe autrement");
}

void LireHexa(StringView texte, Byte)
{
  auto verifier = [&](auto valeur) {
    if (!Essayer([&] { valeur.DepuisChaineHexa(texte); }))
      return;
    Essayer([&] { (void)valeur.GetValeurEnClair(); });
    decltype(valeur) relue;
    Verifier(Essayer([&] { relue.DepuisChaineHexa(valeur.EnChaineHexa()); }), "une valeur chiffrée ne se relit pas");
    Verifier(relue.ValeurChiffree() == valeur.ValeurChiffree() && relue.ModeComparaison() == valeur.ModeComparaison(),
             "une valeur chiffrée relue diffère");
  };
  verifier(TypeLoginChiffre());
  verifier(TypeMotDePasseChiffre());
}

// Decoding is free of failures; what one decoding gave, a second gives
// back unchanged once encoded.
void Decoder(const TEncoding* encodage, std::span<const Byte> octets)
{
  const String texte = encodage->GetString(octets.data(), octets.size());
  const TBytes encode = encodage->GetBytes(texte);
  const String relu = encodage->GetString(encode);
  Verifier(encodage->GetBytes(relu) == encode, "un texte décodé se réencode autrement");
}

void LireEncodages(std::span<const Byte> octets, Byte options)
{
  for (const TEncoding* e : {TEncoding::UTF8(), TEncoding::Unicode(), TEncoding::BigEndianUnicode(), TEncoding::ASCII(),
                             TEncoding::UTF7(), TEncoding::Default()})
    Decoder(e, octets);
  (void)Utf8VersChaine(std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()));

  const TEncoding* detecte = nullptr;
  const TBytes tampon(octets.begin(), octets.end());
  const Integer marque = DetecterEncodage(tampon, detecte, nullptr);
  Verifier(detecte && marque >= 0 && static_cast<std::size_t>(marque) <= octets.size(), "encodage mal détecté");
  Decoder(detecte, octets.subspan(static_cast<std::size_t>(marque)));

  static constexpr Cardinal pages[] = {1252,  28591, 28605, 850, 437, 1250,  1251,  10000,
                                       20866, 932,   936,   949, 950, 54936, 12000, 0};
  const Cardinal page = pages[(options >> 1) % std::size(pages)];
  const TEncoding* encodage = nullptr;
  if (Essayer([&] { encodage = EncodagePourPageDeCodes(page); }))
  {
    Decoder(encodage, octets);
    LibererEncodage(encodage);
  }
}

String Texte(std::span<const Byte> octets, Byte options)
{
  String texte;
  if (options & 1)
    for (std::size_t i = 0; i + 1 < octets.size(); i += 2)
      texte += static_cast<Char>(octets[i] | octets[i + 1] << 8);
  else
    texte.assign(octets.begin(), octets.end());
  return texte;
}

void LireTexte(std::span<const Byte> donnees)
{
  using TLecteurTexte = void (*)(StringView, Byte);
  static constexpr TLecteurTexte lecteurs[] = {&LireSemaines, &LireDomaine, &LireDate,         &LireMois,
                                               &LireEntier,   &LireHexa,    &LireListeEchappee};
  constexpr std::size_t nombre = std::size(lecteurs) + 1; // the last: the encodings
  if (donnees.size() < 2)
    return;
  const std::size_t lecteur = (donnees[0] & 0x7F) % nombre;
  const Byte options = donnees[1];
  const auto reste = donnees.subspan(2);
  if (lecteur == nombre - 1)
    LireEncodages(reste, options);
  else
    lecteurs[lecteur](Texte(reste, options), options);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
  static const std::vector<String> classes = ClassesLisibles();
  if (taille == 0 || taille > (1 << 20))
    return 0;
  const std::span<const Byte> entree(donnees, taille);
  if (entree[0] & 0x80)
    LireTexte(entree);
  else
    LireClasse(entree, classes);
  return 0;
}
