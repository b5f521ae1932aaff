#include "engine/tables/CollectionsTransactionnelles.h"

#include <algorithm>

namespace {
// Records and levels share the journal's elements.
constexpr Integer TailleElementJournal = static_cast<Integer>(std::max(sizeof(TypeOpRollback), sizeof(TTransaction)));
constexpr Integer AlignementElementJournal = static_cast<Integer>(
  std::max(alignof(TypeOpRollback), alignof(TTransaction)));
} // namespace

// ---------------------------------------------------------------------------
// TJournalRollback

TJournalRollback::TJournalRollback() : TAllocateurParBloc(TailleElementJournal, 3, AlignementElementJournal)
{
}

TJournalRollback::~TJournalRollback()
{
  for (TypeOpRollback* op = FOp; op && FNbBackups > 0; op = op->Next)
    if (op->Genre == opRestore)
      LibererTampon(op);
}

void TJournalRollback::InitNewTrans()
{
  FTransactionCourante = ::new (Allouer()) TTransaction{FTransactionCourante, FOp, nullptr};
  ++FNbTrans;
}

void TJournalRollback::ValiderNiveau()
{
  XI_VERIFIE(FNbTrans > 1, "an inner level is committed while only one is open");
  TTransaction* niveau = FTransactionCourante;
  if (niveau->FullBackup)
  {
    TTransaction* englobant = niveau->Next;
    if (!englobant->FullBackup)
      englobant->FullBackup = niveau->FullBackup;
    else
      // The enclosing level's own backup is older and holds its start.
      LibererTampon(niveau->FullBackup);
    niveau->FullBackup = nullptr;
  }
  FermerNiveau();
}

void TJournalRollback::FermerNiveau()
{
  XI_VERIFIE(FTransactionCourante, "a level is closed while none is open");
  TTransaction* niveau = FTransactionCourante;
  FTransactionCourante = niveau->Next;
  --FNbTrans;
  Liberer(niveau);
}

TypeOpRollback* TJournalRollback::Empiler(TypeGenreRollback AGenre, Integer APosition)
{
  XI_ASSERT(FTransactionCourante, "a change is recorded outside any level");
  auto* op = ::new (Allouer()) TypeOpRollback{};
  op->Genre = AGenre;
  op->Position = APosition;
  op->Next = FOp;
  FOp = op;
  return op;
}

void TJournalRollback::EmpilerRestauration(void* ATampon, Integer ACount)
{
  TypeOpRollback* op = Empiler(opRestore, ACount);
  op->Tampon = ATampon;
  if (ATampon)
    ++FNbBackups;
  FTransactionCourante->FullBackup = op;
}

TypeOpRollback* TJournalRollback::Depiler()
{
  XI_VERIFIE(FOp, "a record is taken from an empty journal");
  TypeOpRollback* op = FOp;
  FOp = op->Next;
  return op;
}

void* TJournalRollback::ReprendreTampon(TypeOpRollback* AOp)
{
  XI_ASSERT(AOp->Genre == opRestore, "a buffer is taken from a record that holds none");
  void* tampon = AOp->Tampon;
  if (tampon)
  {
    AOp->Tampon = nullptr;
    --FNbBackups;
  }
  return tampon;
}

void TJournalRollback::LibererTampon(TypeOpRollback* AOp)
{
  std::free(ReprendreTampon(AOp));
}

void TJournalRollback::LibererOp(TypeOpRollback* AOp)
{
  if (AOp->Genre == opRestore)
    LibererTampon(AOp);
  Liberer(static_cast<void*>(AOp));
}

// ---------------------------------------------------------------------------
// TListe_Transactionnelle

void TListe_Transactionnelle::Assign(TTableauOuvert<Cardinal> AValeurs)
{
  const Integer n = static_cast<Integer>(AValeurs.size());
  Clear();
  PreparerCapacite(n);
  // A cleared level records nothing more, so the values are copied whole;
  // outside a transaction nothing is recorded either.
  XI_ASSERT(!Journaliser(), "Assign after Clear must not record");
  std::copy(AValeurs.begin(), AValeurs.end(), FItems);
  FCount = n;
}

Boolean TListe_Transactionnelle::Contains(Cardinal AVal) const
{
  return std::find(FItems, FItems + FCount, AVal) != FItems + FCount;
}

Integer TListe_Transactionnelle::RemoveAll(Cardinal AVal)
{
  Integer nombre = 0;
  for (Integer i = FCount - 1; i >= 0; --i)
    if (FItems[i] == AVal)
    {
      Delete(i);
      ++nombre;
    }
  return nombre;
}

// ---------------------------------------------------------------------------
// TEnsemble_Transactionnel

Boolean TEnsemble_Transactionnel::Chercher(Cardinal AVal, Integer& APos) const
{
  Integer bas = 0;
  Integer haut = FCount;
  while (bas < haut)
  {
    const Integer milieu = bas + (haut - bas) / 2;
    if (FItems[milieu] < AVal)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  APos = bas;
  return bas < FCount && FItems[bas] == AVal;
}

Integer TEnsemble_Transactionnel::Find(Cardinal AVal) const
{
  Integer pos;
  return Chercher(AVal, pos) ? pos : -1 - pos;
}

Boolean TEnsemble_Transactionnel::Add(Cardinal AVal)
{
  // New article numbers come in ascending order: past the last value, no
  // search.
  if (FCount == 0 || FItems[FCount - 1] < AVal)
  {
    Insert(FCount, AVal);
    return true;
  }
  Integer pos;
  if (Chercher(AVal, pos))
    return false;
  Insert(pos, AVal);
  return true;
}

Boolean TEnsemble_Transactionnel::Remove(Cardinal AVal)
{
  Integer pos;
  if (!Chercher(AVal, pos))
    return false;
  Delete(pos);
  return true;
}

void TEnsemble_Transactionnel::AssignSorted(TTableauOuvert<Cardinal> AValeurs)
{
  // Checked before anything changes, so that bad input loses nothing.
  for (std::size_t i = 1; i < AValeurs.size(); ++i)
    if (AValeurs[i] < AValeurs[i - 1])
      throw ERangeError(RS_ListeNonTrieeAssignSorted);
  Clear();
  PreparerCapacite(static_cast<Integer>(AValeurs.size()));
  XI_ASSERT(!Journaliser(), "AssignSorted after Clear must not record");
  Integer n = 0;
  for (std::size_t i = 0; i < AValeurs.size(); ++i)
    if (i == 0 || AValeurs[i] != AValeurs[i - 1])
      FItems[n++] = AValeurs[i];
  FCount = n;
}

// ---------------------------------------------------------------------------
// TObjetTransactionnel

TObjetTransactionnel::TObjetTransactionnel() : TObjetInterfacable(false)
{
}

TObjetTransactionnel::~TObjetTransactionnel()
{
  while (FBackup)
  {
    TObjetTransactionnel* copie = FBackup;
    FBackup = copie->FBackup;
    copie->FBackup = nullptr;
    copie->FNbDemandesTransactions = 0;
    ::Liberer(copie);
  }
}

void TObjetTransactionnel::BeforeDestruction()
{
  while (EnTransaction())
    Rollback();
  inherited::BeforeDestruction();
}

void TObjetTransactionnel::RestaurerDepuis(TObjetTransactionnel* ASauvegarde)
{
  XI_ASSERT(ASauvegarde && ASauvegarde->ClassType() == ClassType(), "a copy of another class is restored");
  (void)ASauvegarde;
}

void TObjetTransactionnel::InitTransaction()
{
  ++FNbDemandesTransactions;
}

void TObjetTransactionnel::JeterSauvegarde(TObjetTransactionnel* ASauvegarde)
{
  // Detached first: the copy's own destruction must not roll anything back.
  ASauvegarde->FNbDemandesTransactions = 0;
  ASauvegarde->FBackup = nullptr;
  ASauvegarde->LibererSauvegarde();
  ::Liberer(ASauvegarde);
}

void TObjetTransactionnel::Commit()
{
  if (FNbDemandesTransactions > 0)
  {
    --FNbDemandesTransactions;
    return;
  }
  if (!FBackup)
    return;
  if (FBackup->FNbDemandesTransactions > 0)
  {
    // A level folded into the copy's: its start is the same.
    --FBackup->FNbDemandesTransactions;
    return;
  }
  TObjetTransactionnel* copie = FBackup;
  FBackup = copie->FBackup;
  JeterSauvegarde(copie);
}

void TObjetTransactionnel::Rollback()
{
  if (FNbDemandesTransactions > 0)
  {
    --FNbDemandesTransactions;
    return;
  }
  if (!FBackup)
  {
    AnnulerSansSauvegarde();
    return;
  }
  TObjetTransactionnel* copie = FBackup;
  RestaurerDepuis(copie);
  // The levels folded into the copy's are pending again, with no change
  // behind them.
  FNbDemandesTransactions = copie->FNbDemandesTransactions;
  FBackup = copie->FBackup;
  JeterSauvegarde(copie);
}

Integer TObjetTransactionnel::NiveauTransaction() const
{
  Integer niveau = FNbDemandesTransactions;
  for (const TObjetTransactionnel* copie = FBackup; copie; copie = copie->FBackup)
    niveau += copie->FNbDemandesTransactions + 1;
  return niveau;
}

void TObjetTransactionnel::AvantModification()
{
  if (FNbDemandesTransactions == 0)
    return;
  TObjetTransactionnel* copie = CreerSauvegarde();
  XI_VERIFIE(copie && copie != this && copie->ClassType() == ClassType(),
             "CreerSauvegarde must answer a new instance of the object's class");
  XI_VERIFIE(!copie->EnTransaction(), "a new saved copy is already in a transaction");
  copie->FNbDemandesTransactions = FNbDemandesTransactions - 1;
  copie->FBackup = FBackup;
  FBackup = copie;
  FNbDemandesTransactions = 0;
}

// ---------------------------------------------------------------------------
// TCollectionSingletonsTransactionnels

TCollectionSingletonsTransactionnels::~TCollectionSingletonsTransactionnels()
{
  while (!FObjets.empty())
  {
    TObjetTransactionnel* objet = FObjets.back().second;
    FObjets.pop_back();
    ::Liberer(objet);
  }
}

void TCollectionSingletonsTransactionnels::Add(TClass AClasse, TObjetTransactionnel* AObjet)
{
  for (const auto& [classe, objet] : FObjets)
    if (classe == AClasse)
      throw EListError(RS_DoublonsNonAutorises);
  FObjets.emplace_back(AClasse, AObjet);
}

Boolean TCollectionSingletonsTransactionnels::TryGetValue(TClass AClasse, TObjetTransactionnel*& AObjet) const
{
  for (const auto& [classe, objet] : FObjets)
    if (classe == AClasse)
    {
      AObjet = objet;
      return true;
    }
  AObjet = nullptr;
  return false;
}

void TCollectionSingletonsTransactionnels::Initialiser()
{
  for (const auto& [classe, objet] : FObjets)
    if (objet)
      objet->Initialiser();
}

void TCollectionSingletonsTransactionnels::InitTransaction()
{
  for (const auto& [classe, objet] : FObjets)
    if (objet)
      objet->InitTransaction();
}

void TCollectionSingletonsTransactionnels::Commit()
{
  for (const auto& [classe, objet] : FObjets)
    if (objet)
      objet->Commit();
}

void TCollectionSingletonsTransactionnels::Rollback()
{
  for (const auto& [classe, objet] : FObjets)
    if (objet)
      objet->Rollback();
}
