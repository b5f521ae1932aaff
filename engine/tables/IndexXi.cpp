#include "engine/tables/IndexXi.h"

#include "foundation/containers/TriFusion.h"
#include "foundation/runtime/Assertion.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/OptionsLibrairies.h"
#include "foundation/runtime/TexteLocal.h"
#include "foundation/serialisation/SerialiseursTypes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <span>
#include <utility>

// --- TIndexXi ---

TIndexXi::TIndexXi(TXi* ATable, TObject* AObjet, TypeComparaisonIndex AComparaison)
  : THookXi(ATable), FObjet(AObjet), FComparaison(AComparaison)
{
}

TIndexXi::~TIndexXi()
{
  if (FObjet != this)
    Liberer(FObjet);
}

String TIndexXi::ToString() const
{
  String texte = ClassName();
  if (const auto* comparateur = dynamic_cast<const TComparateurChamps*>(FObjet))
    texte += u" " + comparateur->ToString();
  else if (FObjet && FObjet != this)
    texte += u" " + FObjet->ClassName();
  return texte;
}

// --- TIndexCreation_ ---

TIndexCreation_* TXi::IndexCreation()
{
  if (!FIndexCreation)
    FIndexCreation = CreerPossede<TIndexCreation_>(this);
  return static_cast<TIndexCreation_*>(FIndexCreation.get());
}

void TIndexCreation_::Suivant(Cardinal& ARang, Cardinal& ANumero)
{
  ++ARang;
  ANumero = NumeroAuRang(ARang);
}

Cardinal TIndexCreation_::NumeroAuRang(Cardinal ARang)
{
  if (ARang == 0 || ARang > static_cast<Cardinal>(FTable->NbArticles()))
    return 0;
  const TEnsemble_Transactionnel& libres = FTable->NumerosLibres();
  const Integer nbLibres = libres.Count();
  if (nbLibres == 0)
    return ARang;
  if (ARang >= libres.GetVal(nbLibres - 1))
    return ARang + static_cast<Cardinal>(nbLibres);
  // The number is ARang plus the free numbers below it: the i-th free number
  // (0-based) is below it when it is at most ARang + i.
  if (nbLibres <= 7)
  {
    Cardinal numero = ARang;
    for (Integer i = 0; i < nbLibres && libres.GetVal(i) <= numero; ++i)
      ++numero;
    return numero;
  }
  Integer bas = 0;
  Integer haut = nbLibres;
  while (bas < haut)
  {
    const Integer milieu = bas + (haut - bas) / 2;
    // A free number is at least its position + 1: no wrap.
    if (libres.GetVal(milieu) - static_cast<Cardinal>(milieu) <= ARang)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return ARang + static_cast<Cardinal>(bas);
}

Cardinal TIndexCreation_::RangDe(Cardinal ANumero)
{
  if (!FTable->ArticleExiste(ANumero))
    return 0;
  const TEnsemble_Transactionnel& libres = FTable->NumerosLibres();
  if (libres.Count() == 0)
    return ANumero;
  // Absent: -1 - the count of free numbers below.
  const Integer position = libres.Find(ANumero);
  return ANumero - static_cast<Cardinal>(-1 - position);
}

TCardinalDynArray TIndexCreation_::Numeros()
{
  return FTable->GetNumerosArticles();
}

Integer TIndexCreation_::Nombre()
{
  return FTable->NbArticles();
}

// --- Filters ---

TypeModeIndexation TAuxDeclIndex::DeclIndexUnique(void*, const void*)
{
  return modeUnique;
}

TypeModeIndexation TAuxDeclIndex::DeclIndexNonUnique(void*, const void*)
{
  return modeNonUnique;
}

TypeFiltreIndex ChoisirDeclarationIndex(Boolean AUnique)
{
  return {AUnique ? &TAuxDeclIndex::DeclIndexUnique : &TAuxDeclIndex::DeclIndexNonUnique, nullptr};
}

void PreparerFiltreIndex(TXi* ATable, StringView ANomChamp, Boolean AUnique, Possede<TObject>& AObjetFiltre,
                         TypeFiltreIndex& AFiltre)
{
  if (ANomChamp.empty())
  {
    AObjetFiltre.reset();
    AFiltre = ChoisirDeclarationIndex(AUnique);
    return;
  }
  const Boolean inverse = ANomChamp.front() == u'!';
  const StringView nom = inverse ? ANomChamp.substr(1) : ANomChamp;
  TInfoChamp* champ = TInfosChamps::GetInfoChamp(ATable->GetInfosChamps(), nom);
  if (!champ)
    throw EExceptionErreurCreationIndex(Format(RS_ChampInexistant_S, {String(nom)}));
  // The filter reads one byte: anything but a Boolean would be misread.
  if (champ->GetTypeInfo() != TypeInfo<Boolean>())
    throw EExceptionErreurCreationIndex(Format(RS_ChampFiltreNonBooleen_S, {String(nom)}));
  const TypeModeIndexation mode = AUnique ? modeUnique : modeNonUnique;
  auto* filtre = Creer<TFiltreChampBool>(champ->Offset(), inverse ? mode : modeNonIndexe,
                                         inverse ? modeNonIndexe : mode);
  AObjetFiltre.reset(filtre);
  AFiltre = TypeFiltreIndex::Methode<&TFiltreChampBool::Filtrer>(filtre);
}

// --- TIndexComparaison_ ---

namespace {
Integer ComparerParComparateur(void* AObjet, const void* AContenu1, const void* AContenu2, Integer ALevel)
{
  return static_cast<const TComparateurChamps*>(AObjet)->ComparerArticles(AContenu1, AContenu2, ALevel);
}

Integer SigneDe(Integer AValeur)
{
  return AValeur < 0 ? -1 : AValeur > 0 ? 1 : 0;
}

// A number to sort, with what its place depends on.
struct TypeEntreeTri
{
  Cardinal Numero = 0;
  TypeModeIndexation Mode = modeNonIndexe;
  const void* Contenu = nullptr;
  // Where it goes among the sorted numbers as they were.
  Integer Position = 0;
  // Its sort key, when the index keeps them.
  std::uint64_t Cle = 0;
};

// Sorts by AComparaison, then by number, stably; drops the repeats of a
// number when asked.
template <class TComparaison>
TCardinalDynArray TrierEntrees(std::vector<TypeEntreeTri>& AEntrees, Boolean ASansDoublons, TComparaison&& AComparaison)
{
  TMergeSort<TypeEntreeTri>::Sort(std::span<TypeEntreeTri>(AEntrees),
                                  [&](const TypeEntreeTri& X, const TypeEntreeTri& Y) -> Integer {
                                    if (const Integer c = AComparaison(X, Y))
                                      return c;
                                    return X.Numero < Y.Numero ? -1 : X.Numero > Y.Numero ? 1 : 0;
                                  });
  TCardinalDynArray resultat;
  resultat.reserve(AEntrees.size());
  for (const TypeEntreeTri& e : AEntrees)
    if (!ASansDoublons || resultat.empty() || resultat.back() != e.Numero)
      resultat.push_back(e.Numero);
  return resultat;
}
// A pending number of an index whose sort keys hold every key field.
struct TypeEntreeCle
{
  std::uint64_t Cle;
  Cardinal Numero;
  // Where it goes among the sorted numbers as they were.
  Integer Position;
  TypeModeIndexation Mode;
};

// From this many pending numbers, sorting by the bytes of their sort keys
// beats comparing them.
constexpr std::size_t SeuilTriParOctets = 256;

// By sort key, then mode, then number, as the comparisons order them: a
// stable radix sort on the bytes in which the keys differ, then each run of
// equal keys by mode and number.
void TrierParOctetsDeCle(std::vector<TypeEntreeCle>& AEntrees)
{
  const std::size_t nombre = AEntrees.size();
  std::uint64_t ou = 0;
  std::uint64_t et = ~std::uint64_t{0};
  for (const TypeEntreeCle& e : AEntrees)
  {
    ou |= e.Cle;
    et &= e.Cle;
  }
  const std::uint64_t variables = ou ^ et;
  std::vector<TypeEntreeCle> tampon;
  for (Integer decalage = 0; decalage < 64; decalage += 8)
  {
    if (((variables >> decalage) & 0xFF) == 0)
      continue;
    tampon.resize(nombre);
    std::array<std::size_t, 256> debuts{};
    for (const TypeEntreeCle& e : AEntrees)
      ++debuts[(e.Cle >> decalage) & 0xFF];
    std::size_t total = 0;
    for (std::size_t& d : debuts)
      total += std::exchange(d, total);
    for (const TypeEntreeCle& e : AEntrees)
      tampon[debuts[(e.Cle >> decalage) & 0xFF]++] = e;
    AEntrees.swap(tampon);
  }
  for (std::size_t debut = 0; debut < nombre;)
  {
    std::size_t fin = debut + 1;
    while (fin < nombre && AEntrees[fin].Cle == AEntrees[debut].Cle)
      ++fin;
    if (fin - debut > 1)
      std::sort(AEntrees.begin() + static_cast<std::ptrdiff_t>(debut),
                AEntrees.begin() + static_cast<std::ptrdiff_t>(fin),
                [](const TypeEntreeCle& X, const TypeEntreeCle& Y) {
                  return X.Mode != Y.Mode ? X.Mode < Y.Mode : X.Numero < Y.Numero;
                });
    debut = fin;
  }
}

// Puts the sorted entries among the sorted numbers (and their sort keys
// when kept) in one pass, each before the number at its Position, rather
// than one shift per entry.
template <class TEntree>
void FusionnerTries(std::span<const TEntree> AEntrees, TListe_Transactionnelle& ANumeros,
                    TCles_Transactionnelles* ACles)
{
  const Integer nombre = ANumeros.Count();
  const std::size_t total = static_cast<std::size_t>(nombre) + AEntrees.size();
  TCardinalDynArray fusion;
  fusion.reserve(total);
  std::vector<std::uint64_t> cles;
  if (ACles)
    cles.reserve(total);
  std::size_t j = 0;
  auto ajouterEntrees = [&](Integer APosition) {
    for (; j < AEntrees.size() && AEntrees[j].Position == APosition; ++j)
    {
      fusion.push_back(AEntrees[j].Numero);
      if (ACles)
        cles.push_back(AEntrees[j].Cle);
    }
  };
  for (Integer i = 0; i < nombre; ++i)
  {
    ajouterEntrees(i);
    fusion.push_back(ANumeros.GetValSansControle(i));
    if (ACles)
      cles.push_back(ACles->GetValSansControle(i));
  }
  ajouterEntrees(nombre);
  ANumeros.Assign(fusion);
  if (ACles)
    ACles->Assign(cles);
}
} // namespace

struct TIndexComparaison_DeclarationComparateur
{
  TypeComparaisonIndex Comparaison;
  TInfoChampDynArray Champs;
  Possede<TObject> Objet;
};

namespace {
TIndexComparaison_DeclarationComparateur DeclarerComparateur(Possede<TComparateurChamps> AComparateur,
                                                             TypeComparaisonIndex ACompilee = {})
{
  if (!AComparateur)
    throw EArgumentException(RS_IndexSansComparaison);
  TIndexComparaison_DeclarationComparateur d;
  d.Comparaison = {ACompilee.Code ? ACompilee.Code : &ComparerParComparateur, AComparateur.get()};
  d.Champs = AComparateur->GetChamps();
  d.Objet.reset(AComparateur.release());
  return d;
}
} // namespace

TIndexComparaison_::TIndexComparaison_(TXi* ATable, Possede<TObject> AObjetFiltre, TypeFiltreIndex AFiltre,
                                       Possede<TComparateurChamps> AComparateur)
  : TIndexComparaison_(ATable, std::move(AObjetFiltre), AFiltre, DeclarerComparateur(std::move(AComparateur)))
{
}

TIndexComparaison_::TIndexComparaison_(TXi* ATable, Possede<TObject> AObjetFiltre, TypeFiltreIndex AFiltre,
                                       Possede<TComparateurChamps> AComparateur, TypeComparaisonIndex ACompilee)
  : TIndexComparaison_(ATable, std::move(AObjetFiltre), AFiltre,
                       DeclarerComparateur(std::move(AComparateur), ACompilee))
{
}

TIndexComparaison_::TIndexComparaison_(TXi* ATable, Possede<TObject> AObjetFiltre, TypeFiltreIndex AFiltre,
                                       TIndexComparaison_DeclarationComparateur&& ADeclaration)
  : TIndexComparaison_(ATable, std::move(AObjetFiltre), AFiltre, ADeclaration.Comparaison,
                       std::move(ADeclaration.Objet), std::move(ADeclaration.Champs), true)
{
}

TIndexComparaison_::TIndexComparaison_(TXi* ATable, Possede<TObject> AObjetFiltre, TypeFiltreIndex AFiltre,
                                       TypeComparaisonIndex AComparaison, Possede<TObject> AObjet,
                                       TInfoChampDynArray AChamps)
  : TIndexComparaison_(ATable, std::move(AObjetFiltre), AFiltre, AComparaison, std::move(AObjet), std::move(AChamps),
                       false)
{
}

TIndexComparaison_::TIndexComparaison_(TXi* ATable, Possede<TObject> AObjetFiltre, TypeFiltreIndex AFiltre,
                                       TypeComparaisonIndex AComparaison, Possede<TObject> AObjet,
                                       TInfoChampDynArray AChamps, Boolean ADesChamps)
  : TIndexXi(ATable, AObjet.release(), AComparaison), FChampsCle(std::move(AChamps)), FFiltre(AFiltre),
    FObjetFiltre(std::move(AObjetFiltre))
{
  if (!AComparaison.Code || !AFiltre.Code)
    throw EArgumentException(RS_IndexSansComparaison);
  FNumerosTries = CreerPossede<TListeTrieeParNumeros>();
  FNumerosEnAttente = CreerPossede<TEnsemble_Transactionnel>();
  FComparaisonDesChamps = ADesChamps;
  FComparaisonCompilee = ADesChamps && AComparaison.Code != &ComparerParComparateur;
  PreparerHachage();
  PreparerClesTriees();
  FEntreesAVerifier = ATable->EnTransaction();
  PreparerRecherche();
  // Last: from here on the table owns the index.
  ATable->AjouterHook(this);
}

TIndexComparaison_::~TIndexComparaison_() = default;

namespace {
// The width of the values a comparer tells apart by their bytes alone, 0
// for any other comparer (texts ignore case, reals have two zeros).
Integer LargeurComparaisonOctets(TComparateur_ AComparateur)
{
  struct TypeLargeur
  {
    TComparateur_ Comparateur;
    Integer Largeur;
  };
  static const TypeLargeur largeurs[] = {
    {&TBaseComparer::ComparerBoolean, 1},  {&TBaseComparer::ComparerByte, 1},     {&TBaseComparer::ComparerShortInt, 1},
    {&TBaseComparer::ComparerAnsiChar, 1}, {&TBaseComparer::ComparerSmallInt, 2}, {&TBaseComparer::ComparerWord, 2},
    {&TBaseComparer::ComparerChar, 2},     {&TBaseComparer::ComparerCardinal, 4}, {&TBaseComparer::ComparerInteger, 4},
    {&TBaseComparer::ComparerInt64, 8},    {&TBaseComparer::ComparerTGUID, 16},
  };
  for (const TypeLargeur& l : largeurs)
    if (l.Comparateur == AComparateur)
      return l.Largeur;
  return 0;
}

std::uint64_t Melanger(std::uint64_t AValeur)
{
  AValeur ^= AValeur >> 33;
  AValeur *= 0xff51afd7ed558ccdULL;
  AValeur ^= AValeur >> 33;
  AValeur *= 0xc4ceb9fe1a85ec53ULL;
  AValeur ^= AValeur >> 33;
  return AValeur;
}
} // namespace

namespace {
// The width and signedness of the values a comparer orders as numbers (0
// for any other comparer).
struct TypeOrdreNumerique
{
  Integer Largeur = 0;
  Boolean Signe = false;
};

TypeOrdreNumerique OrdreNumerique(TComparateur_ AComparateur)
{
  struct TypeEntree
  {
    TComparateur_ Comparateur;
    TypeOrdreNumerique Ordre;
  };
  static const TypeEntree ordres[] = {
    {&TBaseComparer::ComparerBoolean, {1, false}},  {&TBaseComparer::ComparerByte, {1, false}},
    {&TBaseComparer::ComparerAnsiChar, {1, false}}, {&TBaseComparer::ComparerShortInt, {1, true}},
    {&TBaseComparer::ComparerSmallInt, {2, true}},  {&TBaseComparer::ComparerWord, {2, false}},
    {&TBaseComparer::ComparerChar, {2, false}},     {&TBaseComparer::ComparerCardinal, {4, false}},
    {&TBaseComparer::ComparerInteger, {4, true}},   {&TBaseComparer::ComparerLongInt, {4, true}},
    {&TBaseComparer::ComparerInt64, {8, true}},
  };
  for (const TypeEntree& e : ordres)
    if (e.Comparateur == AComparateur)
      return e.Ordre;
  return {};
}
} // namespace

void TIndexComparaison_::PreparerClesTriees()
{
  const auto* comparateur = dynamic_cast<const TComparateurChamps*>(FObjet);
  if (!comparateur || !FComparaisonDesChamps)
    return;
  Integer bits = 0;
  std::vector<TypeChampTrie> champs;
  for (std::size_t i = 0; i < FChampsCle.size(); ++i)
  {
    TInfoChamp* champ = FChampsCle[i];
    if (!champ)
      break;
    const TypeOrdreNumerique ordre = OrdreNumerique(champ->Comparateur());
    if (ordre.Largeur == 0 || champ->Size() != ordre.Largeur || bits + 8 * ordre.Largeur > 64)
      break;
    bits += 8 * ordre.Largeur;
    champs.push_back({champ->Offset(), static_cast<Byte>(ordre.Largeur), ordre.Signe,
                      comparateur->ChampInverse(static_cast<Integer>(i)), static_cast<Byte>(64 - bits)});
  }
  if (champs.empty())
    return;
  FChampsPrefixe = std::move(champs);
  FNbChampsPrefixe = static_cast<Integer>(FChampsPrefixe.size());
  FMasquesPrefixe.assign(1, 0);
  for (const TypeChampTrie& c : FChampsPrefixe)
    FMasquesPrefixe.push_back(~std::uint64_t{0} << c.Decalage);
  FClesTriees = CreerPossede<TCles_Transactionnelles>();
}

std::uint64_t TIndexComparaison_::CleTriee(const void* AContenu) const
{
  const Byte* octets = static_cast<const Byte*>(AContenu);
  std::uint64_t cle = 0;
  for (const TypeChampTrie& c : FChampsPrefixe)
  {
    const Integer bits = 8 * c.Taille;
    const std::uint64_t masque = bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
    std::uint64_t v = LireCleUnChamp(octets + c.Offset, c.Taille);
    // Signed values: the sign bit flipped orders them as unsigned ones.
    if (c.Signe)
      v ^= std::uint64_t{1} << (bits - 1);
    if (c.Inverse)
      v = ~v & masque;
    cle |= v << c.Decalage;
  }
  return cle;
}

void TIndexComparaison_::InsererTrie(Integer APosition, Cardinal ANumero, const void* AContenu)
{
  FNumerosTries->Insert(APosition, ANumero);
  if (FClesTriees)
    FClesTriees->Insert(APosition, CleTriee(AContenu));
}

void TIndexComparaison_::SupprimerTrie(Integer APosition)
{
  FNumerosTries->Delete(APosition);
  if (FClesTriees)
    FClesTriees->Delete(APosition);
}

void TIndexComparaison_::DeplacerTrie(Integer AAncienne, Integer ANouvelle, const void* AContenu)
{
  FNumerosTries->MovePos(AAncienne, ANouvelle);
  if (FClesTriees)
  {
    FClesTriees->MovePos(AAncienne, ANouvelle);
    FClesTriees->SetVal(ANouvelle, CleTriee(AContenu));
  }
}

void TIndexComparaison_::PreparerHachage()
{
  // Only entries that are all unique: a non-unique key would fill one probe
  // sequence with its equals.
  Boolean uniquesSeulement = !FObjetFiltre && FFiltre == ChoisirDeclarationIndex(true);
  if (auto* filtre = dynamic_cast<TFiltreChampBool*>(FObjetFiltre.get()))
    uniquesSeulement = FFiltre == TypeFiltreIndex::Methode<&TFiltreChampBool::Filtrer>(filtre) &&
                       filtre->FVals[0] != modeNonUnique && filtre->FVals[1] != modeNonUnique;
  const auto* comparateur = dynamic_cast<const TComparateurChamps*>(FObjet);
  if (!uniquesSeulement || !comparateur || !FComparaisonDesChamps || FChampsCle.empty())
    return;
  std::vector<TypeChampHache> champs;
  Integer total = 0;
  Boolean parComparateur = false;
  for (TInfoChamp* champ : FChampsCle)
  {
    if (!champ)
      return;
    const TComparateur_ comparateur = champ->Comparateur();
    const Integer largeur = LargeurComparaisonOctets(comparateur);
    if (largeur != 0 && champ->Size() == largeur)
    {
      champs.push_back({champ->Offset(), largeur});
      total += largeur;
      continue;
    }
    TypeChampHache c{champ->Offset(), champ->Size(), ghOctets, 0, comparateur};
    if ((comparateur == &TBaseComparer::ComparerString || comparateur == &TBaseComparer::ComparerTexte) &&
        champ->Size() == static_cast<Integer>(sizeof(String)))
    {
      c.Genre = ghTexte;
      c.Options = comparateur == &TBaseComparer::ComparerTexte ? ocIgnorerCasse : 0;
    }
    else if ((comparateur == &TBaseComparer::ComparerShortString ||
              comparateur == &TBaseComparer::ComparerShortTexte) &&
             champ->Size() == static_cast<Integer>(sizeof(ShortString)))
    {
      c.Genre = ghTexteCourt;
      c.Options = comparateur == &TBaseComparer::ComparerShortTexte ? ocIgnorerCasse : 0;
    }
    else if ((comparateur == &TBaseComparer::ComparerDouble || comparateur == &TBaseComparer::ComparerDate) &&
             champ->Size() == static_cast<Integer>(sizeof(Double)))
      c.Genre = ghReel;
    else
      // ComparerReal among them: within a tolerance, equality is not
      // transitive and no hash agrees with it.
      return;
    champs.push_back(c);
    parComparateur = true;
  }
  FChampsHaches = std::move(champs);
  FCleExacte = !parComparateur && total <= 8;
  FCleUnChamp = FCleExacte && FChampsHaches.size() == 1;
  if (FCleUnChamp)
  {
    FOffsetCleUnChamp = FChampsHaches[0].Offset;
    FTailleCleUnChamp = FChampsHaches[0].Taille;
    FDecalageCleArticle = FTable->InfosArticle().OffsetContenu + FOffsetCleUnChamp;
  }
  FHachage.emplace();
  // A key that fits in place of the hash stands there itself.
  if (FCleExacte && total <= 4)
    FHachage->GarderCles();
}

void TIndexComparaison_::PreparerRecherche()
{
  FRecherche = 0;
  if (!FCleUnChamp)
    return;
  FRecherche = static_cast<Byte>(FTailleCleUnChamp);
  if (FEntreesAVerifier || FModificationEnCours)
    FRecherche |= cRechercheVerifiee;
}

template <class V>
THachageIndex::TypeTrouve TIndexComparaison_::ChercherUnChampVerifieDe(const void* AContenu) const
{
  V cle;
  std::memcpy(&cle, static_cast<const Byte*>(AContenu) + FOffsetCleUnChamp, sizeof cle);
  const Cardinal valeur = sizeof(V) <= 4 ? static_cast<Cardinal>(cle) : THachageIndex::HacherCle(cle);
  return FHachage->Chercher(valeur, [&](Cardinal ANumero, TArticleXi_* AArticle) {
    // Live first: a released article is not read.
    if (!EntreeVivante(ANumero, AArticle))
      return false;
    V lue;
    std::memcpy(&lue, reinterpret_cast<const Byte*>(AArticle) + FDecalageCleArticle, sizeof lue);
    return lue == cle;
  });
}

THachageIndex::TypeTrouve TIndexComparaison_::ChercherUnChampVerifie(const void* AContenu) const
{
  switch (FTailleCleUnChamp)
  {
  case 8:
    return ChercherUnChampVerifieDe<std::uint64_t>(AContenu);
  case 4:
    return ChercherUnChampVerifieDe<std::uint32_t>(AContenu);
  case 2:
    return ChercherUnChampVerifieDe<std::uint16_t>(AContenu);
  default:
    return ChercherUnChampVerifieDe<std::uint8_t>(AContenu);
  }
}

Cardinal TIndexComparaison_::Hacher(const void* AContenu) const
{
  const Byte* octets = static_cast<const Byte*>(AContenu);
  if (FCleExacte)
  {
    // The whole key in eight bytes: hashed as one number, as
    // ChercherUnChamp does.
    std::uint64_t cle = 0;
    Integer decalage = 0;
    for (const TypeChampHache& c : FChampsHaches)
    {
      cle |= LireCleUnChamp(octets + c.Offset, c.Taille) << decalage;
      decalage += 8 * c.Taille;
    }
    // Kept in the slot: the key itself.
    return FHachage->GardeCles() ? static_cast<Cardinal>(cle) : THachageIndex::HacherCle(cle);
  }
  // Longer keys and keys told equal by their comparers: hashed field by
  // field, bytes by chunks of eight.
  std::uint64_t h = 0x9e3779b97f4a7c15ULL;
  for (const TypeChampHache& c : FChampsHaches)
    switch (c.Genre)
    {
    case ghOctets:
      for (Integer i = 0; i < c.Taille; i += 8)
      {
        const Integer n = std::min<Integer>(8, c.Taille - i);
        std::uint64_t morceau = 0;
        std::memcpy(&morceau, octets + c.Offset + i, static_cast<std::size_t>(n));
        h = Melanger(h ^ morceau);
      }
      break;
    case ghTexte:
      h = Melanger(h ^ HacherTexte(*reinterpret_cast<const String*>(octets + c.Offset), c.Options));
      break;
    case ghTexteCourt:
      h = Melanger(
        h ^ HacherTexte(ShortStringVersChaine(*reinterpret_cast<const ShortString*>(octets + c.Offset)), c.Options));
      break;
    case ghReel:
    {
      Double valeur;
      std::memcpy(&valeur, octets + c.Offset, sizeof valeur);
      // The two zeros are equal (a NaN equals nothing: its hash is moot).
      if (valeur == 0)
        valeur = 0;
      std::uint64_t bits;
      std::memcpy(&bits, &valeur, sizeof bits);
      h = Melanger(h ^ bits);
      break;
    }
    }
  return static_cast<Cardinal>(h ^ (h >> 32));
}

Boolean TIndexComparaison_::MemeCle(const void* AContenu1, const void* AContenu2) const
{
  const Byte* a = static_cast<const Byte*>(AContenu1);
  const Byte* b = static_cast<const Byte*>(AContenu2);
  for (const TypeChampHache& c : FChampsHaches)
    if (c.Genre == ghOctets ? std::memcmp(a + c.Offset, b + c.Offset, static_cast<std::size_t>(c.Taille)) != 0
                            : c.Comparateur(a + c.Offset, b + c.Offset) != 0)
      return false;
  return true;
}

THachageIndex::TypeTrouve TIndexComparaison_::ChercherParHachage(const void* AContenu) const
{
  // The key is read from the article: only released articles are to fear.
  const Boolean surs = !FEntreesAVerifier && !FTable->AnnonceLiberations();
  return FHachage->Chercher(Hacher(AContenu), [&](Cardinal ANumero, TArticleXi_* AArticle) {
    return (surs || EntreeVivante(ANumero, AArticle)) && MemeCle(FTable->ContenuArticle(AArticle), AContenu);
  });
}

Boolean TIndexComparaison_::CleEgaleAutreHachee(const void* AContenu, Cardinal ANumero) const
{
  return FHachage
           ->Chercher(Hacher(AContenu),
                      [&](Cardinal n, TArticleXi_* AArticle) {
                        return n != ANumero && EntreeVivante(n, AArticle) &&
                               MemeCle(FTable->ContenuArticle(AArticle), AContenu);
                      })
           .Numero != 0;
}

void TIndexComparaison_::AjouterHachage(Cardinal ANumero)
{
  TArticleXi_* article = FTable->TrouverArticle(ANumero);
  XI_ASSERT(article, "an article entering the hash table exists");
  FHachage->Ajouter(Hacher(FTable->ContenuArticle(article)), ANumero, article);
}

Boolean TIndexComparaison_::ParHachage(Integer ALevel) const
{
  return FHachage && (ALevel <= 0 || ALevel >= static_cast<Integer>(FChampsCle.size()));
}

Boolean TIndexComparaison_::SansFiltreChamp() const
{
  return !FObjetFiltre && (FFiltre == ChoisirDeclarationIndex(true) || FFiltre == ChoisirDeclarationIndex(false));
}

Boolean TIndexComparaison_::DeclareUnique() const
{
  return FFiltre == ChoisirDeclarationIndex(true);
}

const void* TIndexComparaison_::ContenuNumero(Cardinal ANumero) const
{
  // An entry whose article is gone (read by another hook while the table
  // tells its hooks of a deletion) compares as the blank content.
  if (const TArticleXi_* article = FTable->TrouverArticle(ANumero))
    return FTable->ContenuArticle(article);
  return FTable->ContenuArticle(FTable->GetArticle(ANumero, cAccesArticleVide));
}

Integer TIndexComparaison_::ComparerEntrees(const void* AContenu1, TypeModeIndexation AMode1, Cardinal ANumero1,
                                            const void* AContenu2, TypeModeIndexation AMode2, Cardinal ANumero2) const
{
  if (const Integer c = FComparaison(AContenu1, AContenu2, 0))
    return SigneDe(c);
  if (AMode1 != AMode2)
    return AMode1 < AMode2 ? -1 : 1;
  return ANumero1 < ANumero2 ? -1 : ANumero1 > ANumero2 ? 1 : 0;
}

Integer TIndexComparaison_::Rechercher(const void* AContenu, TypeModeIndexation AMode, Cardinal ANumero, Integer ALevel,
                                       Integer ADebut) const
{
  if (FClesTriees)
    return RechercherParCles(AContenu, CleTriee(AContenu), AMode, ANumero, ALevel, ADebut);
  Integer bas = ADebut;
  Integer haut = FNumerosTries->Count();
  while (bas < haut)
  {
    const Integer milieu = bas + (haut - bas) / 2;
    const Cardinal numero = FNumerosTries->GetVal(milieu);
    const void* contenu = ContenuNumero(numero);
    const Integer c = FComparaison(contenu, AContenu, ALevel);
    Boolean gauche;
    if (c != 0)
      gauche = c > 0;
    else
    {
      const TypeModeIndexation mode = FFiltre(contenu);
      gauche = mode > AMode || (mode == AMode && numero >= ANumero);
    }
    if (gauche)
      haut = milieu;
    else
      bas = milieu + 1;
  }
  return bas;
}

Integer TIndexComparaison_::RechercherParCles(const void* AContenu, std::uint64_t ACleTriee, TypeModeIndexation AMode,
                                              Cardinal ANumero, Integer ALevel, Integer ADebut) const
{
  const Integer niveau = NiveauEffectif(ALevel);
  // The packed fields decide alone.
  const Boolean exacte = niveau <= FNbChampsPrefixe;
  const std::uint64_t masque = FMasquesPrefixe[static_cast<std::size_t>(std::min(niveau, FNbChampsPrefixe))];
  const std::uint64_t cherchee = ACleTriee & masque;
  const std::uint64_t* cles = FClesTriees->Valeurs();
  Integer bas = ADebut;
  Integer haut = FClesTriees->Count();
  while (bas < haut)
  {
    const Integer milieu = bas + (haut - bas) / 2;
    const std::uint64_t cle = cles[milieu] & masque;
    Boolean gauche;
    if (cle != cherchee)
      gauche = cle > cherchee;
    else
    {
      const Cardinal numero = FNumerosTries->GetValSansControle(milieu);
      const void* contenu = nullptr;
      Integer c = 0;
      if (!exacte)
      {
        contenu = ContenuNumero(numero);
        c = FComparaison(contenu, AContenu, ALevel);
      }
      if (c != 0)
        gauche = c > 0;
      else if (AMode == modeNonIndexe)
        // Below every mode: a lower bound on the key alone.
        gauche = true;
      else
      {
        const TypeModeIndexation mode = FFiltre(contenu ? contenu : ContenuNumero(numero));
        gauche = mode > AMode || (mode == AMode && numero >= ANumero);
      }
    }
    if (gauche)
      haut = milieu;
    else
      bas = milieu + 1;
  }
  return bas;
}

Boolean TIndexComparaison_::CleEgaleALaPosition(Integer APos, const void* AContenu, std::uint64_t ACleTriee,
                                                Integer ALevel) const
{
  if (FClesTriees)
  {
    const Integer niveau = NiveauEffectif(ALevel);
    const std::uint64_t masque = FMasquesPrefixe[static_cast<std::size_t>(std::min(niveau, FNbChampsPrefixe))];
    if ((FClesTriees->GetValSansControle(APos) & masque) != (ACleTriee & masque))
      return false;
    if (niveau <= FNbChampsPrefixe)
      return true;
  }
  return FComparaison(ContenuNumero(FNumerosTries->GetValSansControle(APos)), AContenu, ALevel) == 0;
}

Boolean TIndexComparaison_::CleEgaleAutre(Integer APos, const void* AContenu, Cardinal ANumero) const
{
  // Equal keys are contiguous around APos and the number sits once at most:
  // two places on each side are enough.
  const Integer fin = std::min(APos + 2, FNumerosTries->Count());
  const std::uint64_t cle = FClesTriees ? CleTriee(AContenu) : 0;
  for (Integer i = std::max(APos - 2, 0); i < fin; ++i)
    if (FNumerosTries->GetValSansControle(i) != ANumero && CleEgaleALaPosition(i, AContenu, cle, 0))
      return true;
  return false;
}

Cardinal TIndexComparaison_::RangExact(const void* AContenu, TypeModeIndexation AMode, Cardinal ANumero) const
{
  const Integer position = Rechercher(AContenu, AMode, ANumero, 0, 0);
  if (position < FNumerosTries->Count() && FNumerosTries->GetVal(position) == ANumero)
    return static_cast<Cardinal>(position + 1);
  return 0;
}

Cardinal TIndexComparaison_::RangParParcours(Cardinal ANumero) const
{
  const Integer nombre = FNumerosTries->Count();
  for (Integer i = 0; i < nombre; ++i)
    if (FNumerosTries->GetVal(i) == ANumero)
      return static_cast<Cardinal>(i + 1);
  return 0;
}

void TIndexComparaison_::PlacerNumerosEnAttente()
{
  const Integer nbAttente = FNumerosEnAttente->Count();
  if (nbAttente == 0)
    return;
  const Boolean verifier = OptionsLibrairies.xi.verifindexes;
  if (verifier)
    VerifierTri();
  if (FClesTriees && FNbChampsPrefixe == static_cast<Integer>(FChampsCle.size()) &&
      static_cast<std::size_t>(nbAttente) >= SeuilTriParOctets)
    PlacerParClesExactes();
  else
    PlacerParComparaisons();
  FNumerosEnAttente->Clear();
  ++FNbPlacements;
  ++FVersion;
  FRangCache = 0;
  if (verifier)
    VerifierTri();
}

template <class TVisiter>
void TIndexComparaison_::VisiterEnAttente(TVisiter&& AVisiter) const
{
  const Integer nbAttente = FNumerosEnAttente->Count();
  for (Integer i = 0; i < nbAttente; ++i)
  {
    const Cardinal numero = FNumerosEnAttente->GetVal(i);
    TArticleXi_* article = FTable->TrouverArticle(numero);
    if (!article)
      continue;
    const void* contenu = FTable->ContenuArticle(article);
    const TypeModeIndexation mode = FFiltre(contenu);
    // The filter now excludes it.
    if (mode == modeNonIndexe)
      continue;
    AVisiter(numero, contenu, mode);
  }
}

void TIndexComparaison_::PlacerParComparaisons()
{
  std::vector<TypeEntreeTri> entrees;
  entrees.reserve(static_cast<std::size_t>(FNumerosEnAttente->Count()));
  VisiterEnAttente([&](Cardinal ANumero, const void* AContenu, TypeModeIndexation AMode) {
    entrees.push_back({ANumero, AMode, AContenu, 0, FClesTriees ? CleTriee(AContenu) : 0});
  });
  if (entrees.size() > 1)
  {
    if (FClesTriees)
    {
      // The sort keys first; equal ones hold equal keys when every key
      // field packs.
      const Boolean exactes = FNbChampsPrefixe == static_cast<Integer>(FChampsCle.size());
      TrierEntrees(entrees, false, [this, exactes](const TypeEntreeTri& X, const TypeEntreeTri& Y) -> Integer {
        if (X.Cle != Y.Cle)
          return X.Cle < Y.Cle ? -1 : 1;
        if (!exactes)
          return ComparerEntrees(X.Contenu, X.Mode, X.Numero, Y.Contenu, Y.Mode, Y.Numero);
        if (X.Mode != Y.Mode)
          return X.Mode < Y.Mode ? -1 : 1;
        return X.Numero < Y.Numero ? -1 : X.Numero > Y.Numero ? 1 : 0;
      });
    }
    else
      TrierEntrees(entrees, false, [this](const TypeEntreeTri& X, const TypeEntreeTri& Y) {
        return ComparerEntrees(X.Contenu, X.Mode, X.Numero, Y.Contenu, Y.Mode, Y.Numero);
      });
  }
  // Every place is found before anything changes, so that a comparison
  // that raises leaves the pending numbers where they were. In their order,
  // each goes at or after the place of the previous one.
  Integer position = 0;
  if (FNumerosTries->Count() > 0)
    for (TypeEntreeTri& e : entrees)
    {
      position = FClesTriees ? RechercherParCles(e.Contenu, e.Cle, e.Mode, e.Numero, 0, position)
                             : Rechercher(e.Contenu, e.Mode, e.Numero, 0, position);
      e.Position = position;
    }

  if (entrees.size() == 1)
    InsererTrie(entrees[0].Position, entrees[0].Numero, entrees[0].Contenu);
  else if (!entrees.empty())
    FusionnerTries(std::span<const TypeEntreeTri>(entrees), *FNumerosTries, FClesTriees.get());
}

void TIndexComparaison_::PlacerParClesExactes()
{
  std::vector<TypeEntreeCle> entrees;
  entrees.reserve(static_cast<std::size_t>(FNumerosEnAttente->Count()));
  VisiterEnAttente([&](Cardinal ANumero, const void* AContenu, TypeModeIndexation AMode) {
    entrees.push_back({CleTriee(AContenu), ANumero, 0, AMode});
  });
  TrierParOctetsDeCle(entrees);
  // The sort keys decide alone: the search never reads the sought content.
  Integer position = 0;
  if (FNumerosTries->Count() > 0)
    for (TypeEntreeCle& e : entrees)
    {
      position = RechercherParCles(nullptr, e.Cle, e.Mode, e.Numero, 0, position);
      e.Position = position;
    }
  if (!entrees.empty())
    FusionnerTries(std::span<const TypeEntreeCle>(entrees), *FNumerosTries, FClesTriees.get());
}

void TIndexComparaison_::VerifierTri()
{
  const Integer nombre = FNumerosTries->Count();
  if (FClesTriees)
  {
    if (FClesTriees->Count() != nombre)
      throw Exception(RS_ErreurTriCle);
    // An article being deleted (another hook reads the index before it has
    // heard) keeps the sort key of its last content.
    for (Integer i = 0; i < nombre; ++i)
      if (const TArticleXi_* article = FTable->TrouverArticle(FNumerosTries->GetValSansControle(i));
          article && FClesTriees->GetValSansControle(i) != CleTriee(FTable->ContenuArticle(article)))
        throw Exception(RS_ErreurTriCle);
  }
  for (Integer i = 1; i < nombre; ++i)
  {
    const Cardinal a = FNumerosTries->GetVal(i - 1);
    const Cardinal b = FNumerosTries->GetVal(i);
    const void* contenuA = ContenuNumero(a);
    const void* contenuB = ContenuNumero(b);
    const Integer c = FComparaison(contenuA, contenuB, 0);
    if (c > 0)
      throw Exception(RS_ErreurTri);
    if (c < 0)
      continue;
    const TypeModeIndexation modeA = FFiltre(contenuA);
    const TypeModeIndexation modeB = FFiltre(contenuB);
    if (modeA > modeB)
      throw Exception(RS_ErreurTriModeIndexation);
    if (modeA == modeB && modeA == modeUnique)
      throw Exception(RS_ErreurTriDoublon);
    if (modeA == modeB && modeA == modeNonUnique && a >= b)
      throw Exception(RS_ErreurTriNumerosNonUnique);
  }
}

void TIndexComparaison_::InsererUnique(Cardinal ANumero, Integer APosition)
{
  InsererTrie(APosition, ANumero, ContenuNumero(ANumero));
  if (OptionsLibrairies.xi.verifindexes)
    VerifierTri();
}

// --- Hook side ---

void TIndexComparaison_::OuvrirQuestion(Cardinal ANumero)
{
  // The outermost operation: a question left open before was refused by a
  // later hook and never hears its notification.
  if (FTable->OperationsEnCours() <= 1)
    FQuestionsSuspendues.clear();
  else if (FQuestionOuverte)
    FQuestionsSuspendues.push_back({FNumeroQuestion, FModeEnAttente, FEtatModif, FAnciennePosition, FNouvellePosition,
                                    FAncienHachage, FAncienHache, FModificationEnCours});
  FQuestionOuverte = true;
  FNumeroQuestion = ANumero;
}

void TIndexComparaison_::ReprendreQuestion(Cardinal ANumero)
{
  if (FQuestionOuverte && FNumeroQuestion == ANumero)
    return;
  for (std::size_t i = FQuestionsSuspendues.size(); i-- > 0;)
    if (FQuestionsSuspendues[i].Numero == ANumero)
    {
      const TypeQuestion q = FQuestionsSuspendues[i];
      // Questions put aside above it were refused by later hooks.
      FQuestionsSuspendues.resize(i);
      FNumeroQuestion = q.Numero;
      FModeEnAttente = q.ModeEnAttente;
      FEtatModif = q.EtatModif;
      FAnciennePosition = q.AnciennePosition;
      FNouvellePosition = q.NouvellePosition;
      FAncienHachage = q.AncienHachage;
      FAncienHache = q.AncienHache;
      FModificationEnCours = q.ModificationEnCours;
      FQuestionOuverte = true;
      // The inner changes may have moved every rank: positions are found
      // again.
      FNbPlacementsQuestion = FNbPlacements + 1;
      return;
    }
}

void TIndexComparaison_::FermerQuestion()
{
  FQuestionOuverte = false;
  // An outer change still to be heard keeps lookups checking its slot.
  if (!FModificationEnCours && std::any_of(FQuestionsSuspendues.begin(), FQuestionsSuspendues.end(),
                                           [](const TypeQuestion& AQuestion) { return AQuestion.ModificationEnCours; }))
  {
    FModificationEnCours = true;
    PreparerRecherche();
  }
}

void TIndexComparaison_::OublierQuestions()
{
  FQuestionsSuspendues.clear();
  FQuestionOuverte = false;
}

Boolean TIndexComparaison_::PeutCreer(Cardinal ANumero, const void* AContenu)
{
  OuvrirQuestion(ANumero);
  FModeEnAttente = FFiltre(AContenu);
  if (FModeEnAttente != modeUnique)
    return true;
  if (FHachage)
    return !CleEgaleAutreHachee(AContenu, ANumero);
  // A non-unique entry of equal key may still be pending: it counts too.
  PlacerNumerosEnAttente();
  FNbPlacementsQuestion = FNbPlacements;
  FNouvellePosition = Rechercher(AContenu, modeUnique, ANumero, 0, 0);
  return !CleEgaleAutre(FNouvellePosition, AContenu, ANumero);
}

void TIndexComparaison_::ApresCreation(Cardinal ANumero)
{
  ReprendreQuestion(ANumero);
  struct TFin
  {
    TIndexComparaison_* Index;
    ~TFin() { Index->FermerQuestion(); }
  } fin{this};
  ++FVersion;
  if (FHachage && FModeEnAttente == modeUnique)
  {
    AjouterHachage(ANumero);
    FNumerosEnAttente->Add(ANumero);
    return;
  }
  switch (FModeEnAttente)
  {
  case modeUnique:
    if (FNbPlacements != FNbPlacementsQuestion)
      FNouvellePosition = Rechercher(ContenuNumero(ANumero), modeUnique, ANumero, 0, 0);
    InsererUnique(ANumero, FNouvellePosition);
    break;
  case modeNonUnique:
    FNumerosEnAttente->Add(ANumero);
    break;
  case modeNonIndexe:
    break;
  }
}

void TIndexComparaison_::Localiser(Cardinal ANumero, const void* AContenu, TypeModeIndexation AMode)
{
  FAnciennePosition = 0;
  switch (AMode)
  {
  case modeNonIndexe:
    FEtatModif = emNonIndexe;
    break;
  case modeUnique:
    // Under a hash table, unique entries wait among the pending numbers too.
    if (!FHachage)
    {
      FAnciennePosition = static_cast<Integer>(RangExact(AContenu, AMode, ANumero));
      FEtatModif = emDansListe;
      break;
    }
    [[fallthrough]];
  case modeNonUnique:
    if (FNumerosEnAttente->Contains(ANumero))
      FEtatModif = emEnAttente;
    else
    {
      FAnciennePosition = static_cast<Integer>(RangExact(AContenu, AMode, ANumero));
      FEtatModif = emDansListe;
    }
    break;
  }
  FNbPlacementsQuestion = FNbPlacements;
  FAncienHache = FHachage && AMode == modeUnique;
  if (FAncienHache)
    FAncienHachage = Hacher(AContenu);
}

Boolean TIndexComparaison_::Relocaliser(Cardinal ANumero)
{
  if (FNbPlacements == FNbPlacementsQuestion)
    return false;
  // The number may have left the pending set for the sorted numbers, and
  // the ranks have moved: the old content is gone from the table, so the
  // entry is found by a walk (this happens only when another hook read the
  // index in between).
  if (FEtatModif == emEnAttente && !FNumerosEnAttente->Contains(ANumero))
    FEtatModif = emDansListe;
  if (FEtatModif == emDansListe)
    FAnciennePosition = static_cast<Integer>(RangParParcours(ANumero));
  return true;
}

Boolean TIndexComparaison_::PeutModifier(Cardinal ANumero, const void* AAncien, const void* ANouveau)
{
  OuvrirQuestion(ANumero);
  FEtatModif = emInchange;
  const TypeModeIndexation nouveauMode = FFiltre(ANouveau);
  const TypeModeIndexation ancienMode = FFiltre(AAncien);
  FModeEnAttente = nouveauMode;
  if (nouveauMode == ancienMode && (ancienMode == modeNonIndexe || FComparaison(AAncien, ANouveau, 0) == 0))
    return true;
  if (FHachage)
  {
    Localiser(ANumero, AAncien, ancienMode);
    if (nouveauMode == modeUnique && CleEgaleAutreHachee(ANouveau, ANumero))
      return false;
    // Until the notification the old entry's slot keeps the old key while
    // the article has the new one: lookups check what they find (a later
    // hook refusing leaves them checking until the next notification).
    if (FAncienHache && FHachage->GardeCles())
    {
      FModificationEnCours = true;
      PreparerRecherche();
    }
    return true;
  }
  // A non-unique entry of equal key may still be pending: it counts too.
  if (nouveauMode == modeUnique)
    PlacerNumerosEnAttente();
  Localiser(ANumero, AAncien, ancienMode);
  if (nouveauMode != modeUnique)
    return true;
  FNouvellePosition = Rechercher(ANouveau, modeUnique, ANumero, 0, 0);
  // The article's own entry does not make a duplicate.
  return !CleEgaleAutre(FNouvellePosition, ANouveau, ANumero);
}

void TIndexComparaison_::ApresModification(Cardinal ANumero)
{
  ReprendreQuestion(ANumero);
  struct TFin
  {
    TIndexComparaison_* Index;
    ~TFin() { Index->FermerQuestion(); }
  } fin{this};
  ++FVersion;
  if (FModificationEnCours)
  {
    FModificationEnCours = false;
    PreparerRecherche();
  }
  if (FEtatModif == emInchange)
    return;
  if (FHachage)
  {
    ApresModificationHachee(ANumero);
    return;
  }
  const Boolean positionPerimee = Relocaliser(ANumero);
  FRangCache = 0;
  switch (FEtatModif)
  {
  case emEnAttente:
    if (FModeEnAttente == modeNonUnique)
      return;
    FNumerosEnAttente->Remove(ANumero);
    break;
  case emDansListe:
    if (FModeEnAttente == modeUnique && FAnciennePosition > 0 && !positionPerimee)
    {
      const Integer ancien = FAnciennePosition - 1;
      const Integer nouveau = ancien < FNouvellePosition ? FNouvellePosition - 1 : FNouvellePosition;
      DeplacerTrie(ancien, nouveau, ContenuNumero(ANumero));
      if (OptionsLibrairies.xi.verifindexes)
        VerifierTri();
      return;
    }
    if (FAnciennePosition > 0)
      SupprimerTrie(FAnciennePosition - 1);
    break;
  case emNonIndexe:
  case emInchange:
    break;
  }
  switch (FModeEnAttente)
  {
  case modeUnique:
    // The ranks moved since the question: the old entry is out, the place
    // is searched again with the stored (new) content.
    if (positionPerimee)
      FNouvellePosition = Rechercher(ContenuNumero(ANumero), modeUnique, ANumero, 0, 0);
    InsererUnique(ANumero, FNouvellePosition);
    break;
  case modeNonUnique:
    FNumerosEnAttente->Add(ANumero);
    break;
  case modeNonIndexe:
    break;
  }
}

void TIndexComparaison_::ApresModificationHachee(Cardinal ANumero)
{
  Relocaliser(ANumero);
  FRangCache = 0;
  if (FAncienHache)
    FHachage->Retirer(FAncienHachage, ANumero);
  FAncienHache = false;
  const Boolean indexe = FModeEnAttente != modeNonIndexe;
  if (FEtatModif == emEnAttente)
  {
    if (!indexe)
      FNumerosEnAttente->Remove(ANumero);
  }
  else
  {
    if (FEtatModif == emDansListe && FAnciennePosition > 0)
      SupprimerTrie(FAnciennePosition - 1);
    if (indexe)
      FNumerosEnAttente->Add(ANumero);
  }
  if (indexe)
    AjouterHachage(ANumero);
  FEtatModif = emInchange;
}

Boolean TIndexComparaison_::PeutSupprimer(Cardinal ANumero, const void* AContenu)
{
  OuvrirQuestion(ANumero);
  Localiser(ANumero, AContenu, FFiltre(AContenu));
  return true;
}

void TIndexComparaison_::ApresSuppression(Cardinal ANumero)
{
  ReprendreQuestion(ANumero);
  struct TFin
  {
    TIndexComparaison_* Index;
    ~TFin() { Index->FermerQuestion(); }
  } fin{this};
  ++FVersion;
  // First: the entry names an article already released.
  if (FAncienHache)
    FHachage->Retirer(FAncienHachage, ANumero);
  FAncienHache = false;
  Relocaliser(ANumero);
  FRangCache = 0;
  if (FEtatModif == emEnAttente)
    FNumerosEnAttente->Remove(ANumero);
  else if (FEtatModif == emDansListe && FAnciennePosition > 0)
    SupprimerTrie(FAnciennePosition - 1);
  FEtatModif = emInchange;
}

void TIndexComparaison_::Vider()
{
  OublierQuestions();
  ++FVersion;
  FNumerosEnAttente->Clear();
  FNumerosTries->Clear();
  if (FClesTriees)
    FClesTriees->Clear();
  if (FHachage)
    FHachage->Vider();
  FRangCache = 0;
  FEtatModif = emInchange;
  FModificationEnCours = false;
  PreparerRecherche();
}

void TIndexComparaison_::PreparerAjouts(Integer ANombre)
{
  if (ANombre <= 0)
    return;
  const auto enPlus = [ANombre](Integer ADeja) {
    return static_cast<Integer>(
      std::min<Int64>(static_cast<Int64>(ADeja) + ANombre, std::numeric_limits<Integer>::max()));
  };
  // Only an index without a field filter is sure to take every article;
  // a filtered one grows as it must.
  if (FHachage && SansFiltreChamp())
    FHachage->Reserver(enPlus(FHachage->Nombre()));
  // New entries wait there until the next read places them in one pass.
  FNumerosEnAttente->Reserver(enPlus(FNumerosEnAttente->Count()));
}

TObject* TIndexComparaison_::DebutTransaction()
{
  FNumerosTries->InitTrans();
  if (FClesTriees)
    FClesTriees->InitTrans();
  FNumerosEnAttente->InitTrans();
  if (FHachage)
    FHachage->InitTrans();
  return nullptr;
}

void TIndexComparaison_::AnnulerTransaction(TObject*)
{
  OublierQuestions();
  ++FVersion;
  FRangCache = 0;
  FNumerosEnAttente->Rollback();
  FNumerosTries->Rollback();
  if (FClesTriees)
    FClesTriees->Rollback();
  if (FHachage)
    FHachage->Rollback();
  // The table is restored: every slot has its article's key again.
  FModificationEnCours = false;
  PreparerRecherche();
}

void TIndexComparaison_::ValiderTransaction(TObject*)
{
  FNumerosEnAttente->Commit();
  FNumerosTries->Commit();
  if (FClesTriees)
    FClesTriees->Commit();
  if (FHachage)
    FHachage->Commit();
}

// --- Reads ---

void TIndexComparaison_::Suivant(Cardinal& ARang, Cardinal& ANumero)
{
  PlacerNumerosEnAttente();
  const Cardinal ancienRang = ARang;
  const Cardinal nombre = static_cast<Cardinal>(FNumerosTries->Count());
  ++ARang;
  if (ARang > nombre)
  {
    ANumero = 0;
    return;
  }
  if (ancienRang >= 1 && ancienRang <= nombre && FNumerosTries->GetVal(static_cast<Integer>(ancienRang - 1)) == ANumero)
  {
    ANumero = FNumerosTries->GetVal(static_cast<Integer>(ARang - 1));
    return;
  }
  // The current number moved or was deleted: the walk goes on after its new
  // place when that lies ahead, else ends.
  const Cardinal rang = RangDe(ANumero);
  ANumero = rang != 0 && rang + 1 > ARang ? NumeroAuRang(rang + 1) : 0;
}

Cardinal TIndexComparaison_::NumeroAuRang(Cardinal ARang)
{
  PlacerNumerosEnAttente();
  if (ARang == 0 || ARang > static_cast<Cardinal>(FNumerosTries->Count()))
    return 0;
  return FNumerosTries->GetVal(static_cast<Integer>(ARang - 1));
}

Cardinal TIndexComparaison_::RangDe(Cardinal ANumero)
{
  PlacerNumerosEnAttente();
  const Cardinal nombre = static_cast<Cardinal>(FNumerosTries->Count());
  if (FRangCache >= 1 && FRangCache <= nombre && FNumerosTries->GetVal(static_cast<Integer>(FRangCache - 1)) == ANumero)
    return FRangCache;
  // Sequential walks ask for the next rank.
  if (FRangCache < nombre && FNumerosTries->GetVal(static_cast<Integer>(FRangCache)) == ANumero)
    return ++FRangCache;
  TArticleXi_* article = FTable->TrouverArticle(ANumero);
  if (!article)
    return 0;
  const void* contenu = FTable->ContenuArticle(article);
  const TypeModeIndexation mode = FFiltre(contenu);
  if (mode == modeNonIndexe)
    return 0;
  const Cardinal rang = RangExact(contenu, mode, ANumero);
  if (rang != 0)
    FRangCache = rang;
  return rang;
}

TCardinalDynArray TIndexComparaison_::Numeros()
{
  PlacerNumerosEnAttente();
  return FNumerosTries->Items();
}

Integer TIndexComparaison_::Nombre()
{
  PlacerNumerosEnAttente();
  return FNumerosTries->Count();
}

Integer TIndexComparaison_::Chercher(const void* AContenu, Integer ALevel, Boolean& ATrouve)
{
  PlacerNumerosEnAttente();
  // Below every entry of equal key: a lower bound on the key alone.
  const Integer position = Rechercher(AContenu, modeNonIndexe, 0, ALevel, 0);
  ATrouve = position < FNumerosTries->Count() &&
            CleEgaleALaPosition(position, AContenu, FClesTriees ? CleTriee(AContenu) : 0, ALevel);
  return position + 1;
}

Cardinal TIndexComparaison_::ChercherNumeroGeneral(const void* AContenu, Integer ALevel)
{
  if (ParHachage(ALevel))
    return ChercherParHachage(AContenu).Numero;
  Boolean trouve = false;
  const Integer position = Chercher(AContenu, ALevel, trouve);
  return trouve ? FNumerosTries->GetVal(position - 1) : 0;
}

TArticleXi_* TIndexComparaison_::ChercherArticleGeneral(const void* AContenu, Integer ALevel)
{
  if (ParHachage(ALevel))
    return ChercherParHachage(AContenu).Article;
  const Cardinal numero = ChercherNumeroGeneral(AContenu, ALevel);
  return numero != 0 ? FTable->TrouverArticle(numero) : nullptr;
}

TCardinalDynArray TIndexComparaison_::ChercherNumeros(const void* AContenu, Integer ALevel)
{
  if (ParHachage(ALevel))
  {
    const Cardinal numero = ChercherParHachage(AContenu).Numero;
    return numero != 0 ? TCardinalDynArray{numero} : TCardinalDynArray{};
  }
  Boolean trouve = false;
  TCardinalDynArray numeros;
  // Chercher places the pending numbers first.
  const Integer debut = Chercher(AContenu, ALevel, trouve) - 1;
  const Integer nombre = FNumerosTries->Count();
  const std::uint64_t cle = FClesTriees ? CleTriee(AContenu) : 0;
  for (Integer i = debut; trouve && i < nombre && CleEgaleALaPosition(i, AContenu, cle, ALevel); ++i)
    numeros.push_back(FNumerosTries->GetValSansControle(i));
  return numeros;
}

TArrayArticles_ TIndexComparaison_::ChercherArticles(const void* AContenu, Integer ALevel)
{
  TArrayArticles_ articles;
  for (Cardinal numero : ChercherNumeros(AContenu, ALevel))
    articles.push_back(FTable->TrouverArticle(numero));
  return articles;
}

Integer TIndexComparaison_::NombreEgaux(const void* AContenu, Integer ALevel)
{
  return static_cast<Integer>(ChercherNumeros(AContenu, ALevel).size());
}

TCardinalDynArray TIndexComparaison_::TrierNumeros(TTableauOuvert<Cardinal> ANumeros, Boolean ASansDoublons)
{
  std::vector<TypeEntreeTri> entrees;
  entrees.reserve(ANumeros.size());
  for (Cardinal numero : ANumeros)
    if (TArticleXi_* article = FTable->TrouverArticle(numero))
    {
      const void* contenu = FTable->ContenuArticle(article);
      const TypeModeIndexation mode = FFiltre(contenu);
      if (mode != modeNonIndexe)
        entrees.push_back({numero, mode, contenu, 0});
    }
  return TrierEntrees(entrees, ASansDoublons, [this](const TypeEntreeTri& X, const TypeEntreeTri& Y) {
    return ComparerEntrees(X.Contenu, X.Mode, X.Numero, Y.Contenu, Y.Mode, Y.Numero);
  });
}

String TIndexComparaisonInterne_::ToString() const
{
  return u"IndexReferencement : " + TIndexXi::ToString();
}

// --- Operations of the table ---

TIndexComparaisonInterne_* CreerIndexInterne(TXi* ATable, Possede<TComparateurChamps> AComparateur)
{
  return Creer<TIndexComparaisonInterne_>(ATable, Possede<TObject>(), ChoisirDeclarationIndex(false),
                                          std::move(AComparateur));
}

TCardinalDynArray TrierNumerosParComparateur(TXi* ATable, TTableauOuvert<Cardinal> ANumeros, Boolean ASansDoublons,
                                             const std::function<Boolean(Cardinal, const void*)>& AFiltre,
                                             const std::function<Integer(const void*, const void*)>& AComparaison)
{
  std::vector<TypeEntreeTri> entrees;
  entrees.reserve(ANumeros.size());
  for (Cardinal numero : ANumeros)
    if (TArticleXi_* article = ATable->TrouverArticle(numero))
    {
      const void* contenu = ATable->ContenuArticle(article);
      if (!AFiltre || AFiltre(numero, contenu))
        entrees.push_back({numero, modeNonIndexe, contenu, 0});
    }
  return TrierEntrees(entrees, ASansDoublons, [&](const TypeEntreeTri& X, const TypeEntreeTri& Y) {
    return SigneDe(AComparaison(X.Contenu, Y.Contenu));
  });
}

std::vector<TIndexComparaison_*> IndexUniques(TXi* ATable)
{
  std::vector<TIndexComparaison_*> index;
  for (THookXi* hook : ATable->Hooks())
    if (auto* i = dynamic_cast<TIndexComparaison_*>(hook); i && i->SansFiltreChamp() && i->DeclareUnique())
      index.push_back(i);
  return index;
}

TIndexComparaison_* ChercherIndexSurChamps(TXi* ATable, TTableauOuvert<TInfoChamp*> AChamps)
{
  const std::size_t n = AChamps.size();
  TIndexComparaison_* nonUnique = nullptr;
  for (THookXi* hook : ATable->Hooks())
  {
    auto* index = dynamic_cast<TIndexComparaison_*>(hook);
    if (!index || !index->SansFiltreChamp() || index->ChampsCle().size() < n)
      continue;
    const TInfoChampDynArray& cle = index->ChampsCle();
    const Boolean memesChamps = std::all_of(cle.begin(), cle.begin() + static_cast<std::ptrdiff_t>(n),
                                            [&](TInfoChamp* c) {
                                              return std::find(AChamps.begin(), AChamps.end(), c) != AChamps.end();
                                            }) &&
                                std::all_of(AChamps.begin(), AChamps.end(), [&](TInfoChamp* c) {
                                  return std::find(cle.begin(), cle.begin() + static_cast<std::ptrdiff_t>(n), c) !=
                                         cle.begin() + static_cast<std::ptrdiff_t>(n);
                                });
    if (!memesChamps)
      continue;
    if (index->DeclareUnique())
      return index;
    if (!nonUnique)
      nonUnique = index;
  }
  return nonUnique;
}

// --- TIterateurIndexXi ---

void TIterateurIndexXi::Initialiser(TIndexXi* AIndex)
{
  FIndex = AIndex;
  FNumeros = nullptr;
  FComparaison = dynamic_cast<TIndexComparaison_*>(AIndex);
  FTable = AIndex->Table();
  FRang = 1;
  FNumero = AIndex->NumeroAuRang(1);
  FEtat = 0;
}

Boolean TIterateurIndexXi::InitialiserSurCle(TIndexComparaison_* AIndex, const void* AContenu, Integer ALevel)
{
  FIndex = AIndex;
  FNumeros = nullptr;
  FComparaison = AIndex;
  FTable = AIndex->Table();
  Boolean trouve = false;
  FRang = static_cast<Cardinal>(AIndex->Chercher(AContenu, ALevel, trouve));
  FNumero = AIndex->NumeroAuRang(FRang);
  FEtat = 0;
  return trouve;
}

void TIterateurIndexXi::Memoriser()
{
  FNumeros = nullptr;
  if (!FComparaison || FEtat != 1)
    return;
  Cardinal nombre = 0;
  const Cardinal* numeros = FComparaison->NumerosPlaces(nombre);
  if (numeros && FRang >= 1 && FRang <= nombre && numeros[FRang - 1] == FNumero)
  {
    FNumeros = numeros;
    FNombre = nombre;
    FVersion = FComparaison->Version();
  }
}

Boolean TIterateurIndexXi::MoveNextGeneral()
{
  FNumeros = nullptr;
  if (FEtat == 0 && FTable->ArticleExiste(FNumero))
  {
    FEtat = 1;
    Memoriser();
    return true;
  }
  if (FEtat == 1)
  {
    FIndex->Suivant(FRang, FNumero);
    if (FNumero != 0)
    {
      Memoriser();
      return true;
    }
  }
  FNumero = 0;
  FEtat = 2;
  return false;
}

Boolean TIterateurIndexXi::Suivant(void* AContenu)
{
  if (!MoveNext())
    return false;
  FTable->LireArticle(FNumero, AContenu);
  return true;
}
