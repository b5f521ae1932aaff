#include "foundation/runtime/Allocateurs.h"

#include "foundation/runtime/Assertion.h"
#include "foundation/runtime/Exceptions.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace {
std::size_t ArrondirAuMultiple(std::size_t valeur, std::size_t multiple)
{
  return (valeur + multiple - 1) / multiple * multiple;
}

// Released elements hold the next one's address in their first bytes.
void* LireLien(void* element)
{
  return *std::launder(static_cast<void**>(element));
}

void EcrireLien(void* element, void* suivant)
{
  ::new (element) void*(suivant);
}
} // namespace

TAllocateurParBloc::TAllocateurParBloc(Integer ATailleElement, Integer ANombreInitial, Integer AAlignement)
{
  if (ATailleElement < 0)
    throw EArgumentException(RS_AllocateurTailleElementInvalide);
  if (ANombreInitial < 1)
    throw EArgumentException(RS_AllocateurNombreInitialInvalide);
  if (AAlignement < 1 || (AAlignement & (AAlignement - 1)) != 0)
    throw EArgumentException(RS_AllocateurAlignementInvalide);
  FTailleBloc = ATailleElement < static_cast<Integer>(sizeof(void*)) ? static_cast<Integer>(sizeof(void*))
                                                                     : ATailleElement;
  FAlignement = AAlignement < static_cast<Integer>(alignof(void*)) ? static_cast<Integer>(alignof(void*)) : AAlignement;
  FPas = ArrondirAuMultiple(static_cast<std::size_t>(FTailleBloc), static_cast<std::size_t>(FAlignement));
  FNbElementsProchaineAlloc = ANombreInitial;
}

TAllocateurParBloc::~TAllocateurParBloc()
{
  TAllocateurParBloc::Clear();
}

Integer TAllocateurParBloc::ReserverEnFin(Integer ANombreOctets)
{
  if (FDernierBloc)
    throw EInvalidOperation(RS_AllocateurReservationTardive);
  if (ANombreOctets < 0 || ANombreOctets > std::numeric_limits<Integer>::max() - FTailleBloc)
    throw EArgumentException(RS_AllocateurTailleElementInvalide);
  const Integer ancienneTaille = FTailleBloc;
  FTailleBloc += ANombreOctets;
  FPas = ArrondirAuMultiple(static_cast<std::size_t>(FTailleBloc), static_cast<std::size_t>(FAlignement));
  return ancienneTaille;
}

std::size_t TAllocateurParBloc::TailleEntete() const
{
  // The first element keeps the elements' alignment.
  return ArrondirAuMultiple(sizeof(TypeBlocMemoire), static_cast<std::size_t>(FAlignement));
}

void TAllocateurParBloc::NouveauBloc()
{
  const Integer n = FNbElementsProchaineAlloc;
  const std::size_t entete = TailleEntete();
  void* memoire = ::operator new(entete + FPas * static_cast<std::size_t>(n),
                                 std::align_val_t(static_cast<std::size_t>(FAlignement)));
  FDernierBloc = ::new (memoire) TypeBlocMemoire{static_cast<Byte*>(memoire) + entete, n, FDernierBloc};
  FAddrElementLibre = static_cast<Byte*>(FDernierBloc->Adresse);
  FNbElemsAvantNouvelleAlloc = n;
  const Int64 suivant = static_cast<Int64>(n) + n / 2 + 1;
  FNbElementsProchaineAlloc = suivant > std::numeric_limits<Integer>::max() ? std::numeric_limits<Integer>::max()
                                                                            : static_cast<Integer>(suivant);
}

void* TAllocateurParBloc::Allouer()
{
  void* element;
  if (FAddrRecyclage)
  {
    element = FAddrRecyclage;
    FAddrRecyclage = LireLien(element);
  }
  else
  {
    if (FNbElemsAvantNouvelleAlloc == 0)
      NouveauBloc();
    element = FAddrElementLibre;
    FAddrElementLibre += FPas;
    --FNbElemsAvantNouvelleAlloc;
  }
  ++FNbElemsAlloues;
  if (FOffsetOwner > 0)
    EcrireOwner(element, this);
  return element;
}

void TAllocateurParBloc::Liberer(void* AElement)
{
  if (!AElement)
    return;
  XI_ASSERT(FNbElemsAlloues > 0, "release without a live element");
  if (FOffsetOwner > 0)
  {
    // A second release would link the element twice into the free list.
    XI_ASSERT(LireOwner(AElement) == this, "element released twice or not from this allocator");
    EcrireOwner(AElement, nullptr);
  }
  EcrireLien(AElement, FAddrRecyclage);
  FAddrRecyclage = AElement;
  --FNbElemsAlloues;
}

void TAllocateurParBloc::Clear()
{
  TypePtrBlocMemoire bloc = FDernierBloc;
  while (bloc)
  {
    TypePtrBlocMemoire precedent = bloc->BlocPrecedent;
    FNbElementsProchaineAlloc = bloc->NbElems;
    ::operator delete(static_cast<void*>(bloc), std::align_val_t(static_cast<std::size_t>(FAlignement)));
    bloc = precedent;
  }
  FDernierBloc = nullptr;
  FAddrRecyclage = nullptr;
  FAddrElementLibre = nullptr;
  FNbElemsAvantNouvelleAlloc = 0;
  // Nothing handed out survives the blocks.
  FNbElemsAlloues = 0;
}

const TAllocateurParBloc* TAllocateurParBloc::LireOwner(const void* AElement) const
{
  const TAllocateurParBloc* owner;
  std::memcpy(&owner, static_cast<const Byte*>(AElement) + FOffsetOwner, sizeof owner);
  return owner;
}

void TAllocateurParBloc::EcrireOwner(void* AElement, const TAllocateurParBloc* AOwner) const
{
  std::memcpy(static_cast<Byte*>(AElement) + FOffsetOwner, &AOwner, sizeof AOwner);
}

TAllocateurRawObjects::TAllocateurRawObjects(const TypeInfosInstance& AClass, Integer ATailleBlocInitial,
                                             Boolean ADestructeurNecessaire)
  : TAllocateurParBloc(AClass.Taille, ATailleBlocInitial, AClass.Alignement), FClass(&AClass),
    FDestructeurNecessaire(ADestructeurNecessaire), FCleanupNecessaire(AClass.CleanupNecessaire)
{
  // The owner slot tells Clear which elements hold a live instance.
  if ((FDestructeurNecessaire || FCleanupNecessaire) && FOffsetOwner == 0)
    FOffsetOwner = ReserverEnFin(static_cast<Integer>(sizeof(void*)));
}

TAllocateurRawObjects::~TAllocateurRawObjects()
{
  // The base destructor cannot reach this class's Clear.
  TAllocateurRawObjects::Clear();
}

void* TAllocateurRawObjects::AllouerObjet()
{
  void* element = Allouer();
  try
  {
    FClass->Construire(element);
  }
  catch (...)
  {
    Liberer(element);
    throw;
  }
  return element;
}

void TAllocateurRawObjects::DetruireEtLiberer(void* AObjet)
{
  // Members and the class's own clean-up are both the destructor's work.
  if (FDestructeurNecessaire || FCleanupNecessaire)
    FClass->Detruire(AObjet);
  Liberer(AObjet);
}

void TAllocateurRawObjects::DetruireObjet(void* AObjet)
{
  if (!AObjet)
    return;
  XI_ASSERT(FOffsetOwner == 0 || LireOwner(AObjet) == this, "object destroyed twice or not from this allocator");
  DetruireEtLiberer(AObjet);
}

void TAllocateurRawObjects::DetruireTousLesObjets()
{
  if (FOffsetOwner == 0)
  {
    // Without an owner slot the live elements cannot be told apart; only
    // trivially destructible classes go without one, so nothing is lost.
    XI_ASSERT(!FDestructeurNecessaire && !FCleanupNecessaire, "owner slot missing");
    return;
  }
  for (TypePtrBlocMemoire bloc = FDernierBloc; bloc && FNbElemsAlloues > 0; bloc = bloc->BlocPrecedent)
  {
    // Only the elements already handed out of the current block were ever
    // written; the fresh ones hold nothing.
    const Integer nbVisites = bloc == FDernierBloc ? bloc->NbElems - FNbElemsAvantNouvelleAlloc : bloc->NbElems;
    Byte* element = static_cast<Byte*>(bloc->Adresse);
    for (Integer i = 0; i < nbVisites; ++i, element += Pas())
      if (LireOwner(element) == this)
        DetruireEtLiberer(element);
  }
}

void TAllocateurRawObjects::Clear()
{
  if (FNbElemsAlloues > 0 && (FDestructeurNecessaire || FCleanupNecessaire))
    DetruireTousLesObjets();
  inherited::Clear();
}
