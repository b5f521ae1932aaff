#include "engine/tables/ChampsDerives.h"

#include "foundation/containers/TriFusion.h"
#include "foundation/runtime/Format.h"

#include <cstring>
#include <span>
#include <utility>

namespace {
// A temporary record of the table, given back on every path out.
class TTamponTemporaire
{
public:
  explicit TTamponTemporaire(TXi* ATable) : FTable(ATable) {}
  TTamponTemporaire(const TTamponTemporaire&) = delete;
  TTamponTemporaire& operator=(const TTamponTemporaire&) = delete;
  ~TTamponTemporaire()
  {
    if (FTampon)
      FTable->LibererTampon(FTampon, true);
  }

  void* Get()
  {
    if (!FTampon)
      FTampon = FTable->AllouerTampon(true);
    return FTampon;
  }

private:
  TXi* FTable;
  void* FTampon = nullptr;
};

void VerifierTable(TXi* ATable)
{
  if (!ATable)
    throw EArgumentException(RS_ChampDeriveTableNonAssignee);
}

// The field must be one of the table's own descriptions: its offset is
// then inside the table's records.
void VerifierChampDeTable(TXi* ATable, TInfoChamp* AChamp)
{
  if (!AChamp)
    throw EArgumentException(RS_ChampDeriveNonAssigne);
  if (TInfosChamps::GetInfoChamp(ATable->GetInfosChamps(), AChamp->NomChamp()) != AChamp)
    throw EArgumentException(Format(RS_ChampDeriveHorsTable_S, {AChamp->NomChamp()}));
}

void VerifierChampEntier32(TXi* ATable, TInfoChamp* AChamp)
{
  VerifierChampDeTable(ATable, AChamp);
  if (AChamp->TypeKind() != TypeGenre::tkInteger || AChamp->Size() != 4)
    throw EArgumentException(Format(RS_ChampDeriveNonEntier32_S, {AChamp->NomChamp()}));
}

void VerifierChampBooleen(TXi* ATable, TInfoChamp* AChamp)
{
  VerifierChampDeTable(ATable, AChamp);
  if (AChamp->GetTypeInfo() != TypeInfo<Boolean>())
    throw EArgumentException(Format(RS_ChampDeriveNonBooleen_S, {AChamp->NomChamp()}));
}

template <class T>
T LireChamp(const void* AContenu, Integer AOffset)
{
  T valeur;
  std::memcpy(&valeur, static_cast<const Byte*>(AContenu) + AOffset, sizeof(T));
  return valeur;
}

template <class T>
void EcrireChamp(void* AContenu, Integer AOffset, T AValeur)
{
  std::memcpy(static_cast<Byte*>(AContenu) + AOffset, &AValeur, sizeof(T));
}

Integer Signe(Integer AValeur)
{
  return AValeur < 0 ? -1 : (AValeur > 0 ? 1 : 0);
}

Integer ParNumero(Cardinal ANumero1, Cardinal ANumero2)
{
  return ANumero1 < ANumero2 ? -1 : (ANumero1 > ANumero2 ? 1 : 0);
}
} // namespace

// --- TChampTri ---

TChampTri::TChampTri(TXi* ATable, TInfoChamp* AChamp) : TObjetInterfacable(true), FXi(ATable), FChamp(AChamp)
{
  VerifierTable(ATable);
  VerifierChampEntier32(ATable, AChamp);
}

TChampTri::TChampTri(TXi* ATable, TInfoChamp* AChamp, TComparateurContenuSimple_ AComparateur)
  : TChampTri(ATable, AChamp)
{
  if (!AComparateur)
    throw EArgumentException(RS_ChampDeriveSansComparateur);
  FComparateur = std::move(AComparateur);
}

Integer TChampTri::Rang(Cardinal ANumero) const
{
  return LireChamp<Integer>(Contenu(ANumero), FChamp->Offset());
}

Integer TChampTri::Comparer(Cardinal ANumero1, Cardinal ANumero2)
{
  if (const Integer r = FComparateur(Contenu(ANumero1), Contenu(ANumero2)))
    return Signe(r);
  return ParNumero(ANumero1, ANumero2);
}

Boolean TChampTri::CacheValide() const
{
  // The cache only ever holds distinct numbers: as many as the articles, all
  // existing, is exactly the existing numbers.
  if (FCacheDernierTri.size() != static_cast<std::size_t>(FXi->NbArticles()))
    return false;
  for (Cardinal n : FCacheDernierTri)
    if (!FXi->ArticleExiste(n))
      return false;
  return true;
}

void TChampTri::Update()
{
  if (FXi->NbArticles() <= 1)
    return;
  if (!CacheValide())
    FCacheDernierTri = FXi->GetNumerosArticles();
  try
  {
    Boolean enOrdre = true;
    for (std::size_t i = 1; i < FCacheDernierTri.size() && enOrdre; ++i)
    {
      const Cardinal q = FCacheDernierTri[i - 1];
      const Cardinal r = FCacheDernierTri[i];
      enOrdre = Rang(q) < Rang(r) && Comparer(q, r) < 0;
    }
    if (!enOrdre)
      Reecrire();
  }
  catch (...)
  {
    FinUpdate();
    throw;
  }
  FinUpdate();
}

void TChampTri::Reecrire()
{
  TMergeSort<Cardinal>::Sort(std::span<Cardinal>(FCacheDernierTri),
                             [this](Cardinal q, Cardinal r) { return q == r ? 0 : Comparer(q, r); });
  TTamponTemporaire tampon(FXi);
  Integer rang = 0;
  for (Cardinal n : TCardinalDynArray(FCacheDernierTri))
  {
    ++rang;
    // A hook may have changed the table meanwhile: a number gone is skipped.
    if (!FXi->LireArticle(n, tampon.Get()))
      continue;
    EcrireChamp<Integer>(tampon.Get(), FChamp->Offset(), rang);
    FXi->ModifierContenu(n, tampon.Get());
  }
}

// --- TChampTriAvecParente ---

TChampTriAvecParente::TChampTriAvecParente(TXi* ATable, TInfoChamp* AChamp, TInfoChamp* AChampParent,
                                           TComparateurContenuSimple_ AComparateur)
  : TChampTri(ATable, AChamp), FComparateurSimple(std::move(AComparateur)), FOffsetParent(0)
{
  if (!FComparateurSimple)
    throw EArgumentException(RS_ChampDeriveSansComparateur);
  VerifierChampEntier32(ATable, AChampParent);
  FOffsetParent = AChampParent->Offset();
}

Cardinal TChampTriAvecParente::Parent(Cardinal ANumero) const
{
  return LireChamp<Cardinal>(Contenu(ANumero), FOffsetParent);
}

void TChampTriAvecParente::Chaine(Cardinal ANumero, TypeListeCardinal& AListe) const
{
  AListe.Clear();
  AListe.Append(ANumero);
  const Integer nbArticles = FXi->NbArticles();
  Cardinal x = ANumero;
  for (;;)
  {
    const Cardinal p = Parent(x);
    if (p == 0 || p == x || !FXi->ArticleExiste(p))
      return;
    if (AListe.Count() > nbArticles)
      break;
    AListe.Append(p);
    x = p;
  }
  // More links than articles: the walk has been going round a cycle of
  // parent fields, which x belongs to. Its lowest number is its root.
  Cardinal racine = x;
  for (Cardinal c = Parent(x); c != x; c = Parent(c))
    if (c < racine)
      racine = c;
  AListe.Clear();
  AListe.Append(ANumero);
  for (Cardinal c = ANumero; c != racine;)
  {
    c = Parent(c);
    AListe.Append(c);
  }
}

Integer TChampTriAvecParente::Comparer(Cardinal ANumero1, Cardinal ANumero2)
{
  if (ANumero1 == ANumero2)
    return 0;
  Chaine(ANumero1, FCacheParents1);
  if (FCacheParents1.Contains(ANumero2))
    return 1;
  Chaine(ANumero2, FCacheParents2);
  if (FCacheParents2.Contains(ANumero1))
    return -1;
  // From the roots down to the first rows that differ.
  Integer i = FCacheParents1.Count() - 1;
  Integer j = FCacheParents2.Count() - 1;
  while (i >= 0 && j >= 0 && FCacheParents1.GetVal(i) == FCacheParents2.GetVal(j))
  {
    --i;
    --j;
  }
  if (i < 0 || j < 0)
    return 0;
  const Cardinal x = FCacheParents1.GetVal(i);
  const Cardinal y = FCacheParents2.GetVal(j);
  if (const Integer r = FComparateurSimple(Contenu(x), Contenu(y)))
    return Signe(r);
  return x < y ? -1 : 1;
}

void TChampTriAvecParente::FinUpdate()
{
  FCacheParents1.Clear();
  FCacheParents2.Clear();
}

// --- TCalculChampBool ---

TCalculChampBool::TCalculChampBool(TXi* ATable, TInfoChamp* AChampBool, TCalculBool ACalcul)
  : TObjetInterfacable(true), FXi(ATable), FChampBool(AChampBool), FCalcul(std::move(ACalcul))
{
  VerifierTable(ATable);
  VerifierChampBooleen(ATable, AChampBool);
  if (!FCalcul)
    throw EArgumentException(RS_ChampDeriveSansCalcul);
}

TCalculChampBool::~TCalculChampBool()
{
  LibererBuffer();
}

void TCalculChampBool::LibererBuffer()
{
  if (FBuffer)
    FXi->LibererTampon(std::exchange(FBuffer, nullptr), true);
}

void TCalculChampBool::MettreAJour(Cardinal ANumero)
{
  const Boolean valeur = FCalcul(ANumero);
  const TArticleXi_* article = FXi->TrouverArticle(ANumero);
  // The computation may have changed the table.
  if (!article)
    return;
  const Boolean stocke = LireChamp<Byte>(FXi->ContenuArticle(article), FChampBool->Offset()) != 0;
  if (stocke == valeur)
    return;
  if (!FBuffer)
    FBuffer = FXi->AllouerTampon(true);
  FXi->LireArticle(ANumero, FBuffer);
  EcrireChamp<Boolean>(FBuffer, FChampBool->Offset(), valeur);
  FXi->ModifierContenu(ANumero, FBuffer);
}

void TCalculChampBool::Update()
{
  try
  {
    for (Cardinal n : FXi->GetNumerosArticles())
      if (FXi->ArticleExiste(n))
        MettreAJour(n);
  }
  catch (...)
  {
    LibererBuffer();
    throw;
  }
  LibererBuffer();
}

// --- TCalculChampBoolAvecParente ---

TCalculChampBoolAvecParente::TCalculChampBoolAvecParente(TXi* ATable, TInfoChamp* AChampBool, TInfoChamp* AChampParent,
                                                         TCalculBool ACalcul)
  : TCalculChampBool(ATable, AChampBool, std::move(ACalcul)), FChampParent(AChampParent)
{
  VerifierChampEntier32(ATable, AChampParent);
}

void TCalculChampBoolAvecParente::Update()
{
  const Integer offsetParent = FChampParent->Offset();
  try
  {
    const TCardinalDynArray numeros = FXi->GetNumerosArticles();
    // One flag per slot, numbers from 1; marked when first met, so that a
    // cycle of parent fields ends the walk up.
    std::vector<bool> visites(static_cast<std::size_t>(FXi->NumeroMax()) + 1, false);
    std::vector<Cardinal> aFaire;
    for (Cardinal n : numeros)
    {
      // Up to the first ancestor already visited (or missing), then down.
      for (Cardinal x = n; x != 0 && x < visites.size() && !visites[x] && FXi->ArticleExiste(x);)
      {
        visites[x] = true;
        aFaire.push_back(x);
        x = LireChamp<Cardinal>(FXi->ContenuArticle(FXi->TrouverArticle(x)), offsetParent);
      }
      while (!aFaire.empty())
      {
        const Cardinal x = aFaire.back();
        aFaire.pop_back();
        if (FXi->ArticleExiste(x))
          MettreAJour(x);
      }
    }
  }
  catch (...)
  {
    LibererBuffer();
    throw;
  }
  LibererBuffer();
}

// --- Creation ---

Intf<IChampTri> CreerChampTri(TXi* ATable, TInfoChamp* AChamp, TComparateurContenuSimple_ AComparateur)
{
  return Intf<IChampTri>(Creer<TChampTri>(ATable, AChamp, std::move(AComparateur)));
}

Intf<IChampTri> CreerChampTriAvecParente(TXi* ATable, TInfoChamp* AChamp, TInfoChamp* AChampParent,
                                         TComparateurContenuSimple_ AComparateur)
{
  return Intf<IChampTri>(Creer<TChampTriAvecParente>(ATable, AChamp, AChampParent, std::move(AComparateur)));
}

Intf<IMajChampBool> CreerCalculChampBool(TXi* ATable, TInfoChamp* AChampBool, TCalculBool ACalcul)
{
  return Intf<IMajChampBool>(Creer<TCalculChampBool>(ATable, AChampBool, std::move(ACalcul)));
}

Intf<IMajChampBool> CreerCalculChampBoolAvecParente(TXi* ATable, TInfoChamp* AChampBool, TInfoChamp* AChampParent,
                                                    TCalculBool ACalcul)
{
  return Intf<IMajChampBool>(Creer<TCalculChampBoolAvecParente>(ATable, AChampBool, AChampParent, std::move(ACalcul)));
}

// --- TWrapperCollection ---

TWrapperCollection::~TWrapperCollection()
{
  if (TCollection_Transactionnelle_Cardinal* collection = std::exchange(FCollection, nullptr))
  {
    if (auto* ensemble = dynamic_cast<TEnsembleNumerosArticles*>(collection))
      ensemble->FWrapper = nullptr;
    Liberer(collection);
  }
}

void TWrapperCollection::ApresSuppression(Cardinal ANumero)
{
  if (FCollection)
    FCollection->Retirer(ANumero);
}

void TWrapperCollection::Vider()
{
  if (FCollection)
    FCollection->Clear();
}

TObject* TWrapperCollection::DebutTransaction()
{
  if (FCollection)
    FCollection->InitTrans();
  return nullptr;
}

void TWrapperCollection::AnnulerTransaction(TObject*)
{
  if (FCollection)
    FCollection->Rollback();
}

void TWrapperCollection::ValiderTransaction(TObject*)
{
  if (FCollection)
    FCollection->Commit();
}

// --- TEnsembleNumerosArticles ---

TEnsembleNumerosArticles::TEnsembleNumerosArticles(TXi* ATable)
{
  VerifierTable(ATable);
  auto* wrapper = Creer<TWrapperCollection>(ATable, this);
  try
  {
    ATable->AjouterHook(wrapper);
  }
  catch (...)
  {
    wrapper->Detacher();
    Liberer(wrapper);
    throw;
  }
  FWrapper = wrapper;
}

TEnsembleNumerosArticles::~TEnsembleNumerosArticles()
{
  if (TWrapperCollection* wrapper = std::exchange(FWrapper, nullptr))
  {
    wrapper->Detacher();
    wrapper->Table()->RetirerHook(wrapper);
    Liberer(wrapper);
  }
}
