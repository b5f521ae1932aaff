// Block allocators: fixed-size elements taken from blocks of growing size and
// recycled through a free list, so that the table engine's many small items
// (articles, rollback records) cost no heap allocation each.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Objet.h"

#include <cstddef>
#include <new>
#include <type_traits>

XI_DECLARER_RS(RS_AllocateurTailleElementInvalide, u"Taille d'élément d'allocateur invalide");
XI_DECLARER_RS(RS_AllocateurNombreInitialInvalide, u"Nombre initial d'éléments d'allocateur invalide");
XI_DECLARER_RS(RS_AllocateurAlignementInvalide, u"Alignement d'éléments d'allocateur invalide");
XI_DECLARER_RS(RS_AllocateurReservationTardive, u"Réservation impossible : l'allocateur a déjà des blocs d'éléments");

// The header at the start of each block; the elements follow it, aligned as
// the allocator's elements are.
struct TypeBlocMemoire
{
  void* Adresse; // the block's first element
  Integer NbElems;
  TypeBlocMemoire* BlocPrecedent;
};
using TypePtrBlocMemoire = TypeBlocMemoire*;

class TAllocateurParBloc : public TObject
{
  XI_DECLARER_CLASSE(TAllocateurParBloc, TObject)

  // No block is allocated until the first Allouer. An element is at least
  // pointer-sized (a released one holds the free-list link) and every
  // element is aligned on AAlignement (a power of two, raised to the
  // alignment of a pointer when below it).
  TAllocateurParBloc(Integer ATailleElement, Integer ANombreInitial, Integer AAlignement = alignof(std::max_align_t));
  ~TAllocateurParBloc() override;

  // Enlarges every element by ANombreOctets at its end and answers the
  // former element size, the offset of the bytes added. Only possible while
  // no block exists.
  Integer ReserverEnFin(Integer ANombreOctets);

  // The most recently released element, else the next fresh one.
  void* Allouer();
  // Hands the element back for reuse; nothing for null.
  void Liberer(void* AElement);
  // Frees every block; growth starts again from the first block's size.
  virtual void Clear();

  Integer NbElemsAlloues() const { return FNbElemsAlloues; }
  Integer TailleElement() const { return FTailleBloc; }
  Integer Alignement() const { return FAlignement; }
  Integer OffsetOwner() const { return FOffsetOwner; }
  Integer NbElementsProchaineAlloc() const { return FNbElementsProchaineAlloc; }
  TypePtrBlocMemoire DernierBloc() const { return FDernierBloc; }

protected:
  // The owner slot may sit at any offset, so it is copied byte-wise.
  const TAllocateurParBloc* LireOwner(const void* AElement) const;
  void EcrireOwner(void* AElement, const TAllocateurParBloc* AOwner) const;
  // Distance between two elements of a block.
  std::size_t Pas() const { return FPas; }

  TypePtrBlocMemoire FDernierBloc = nullptr;
  Integer FNbElemsAlloues = 0;
  Integer FTailleBloc;
  Integer FOffsetOwner = 0;
  Integer FNbElementsProchaineAlloc;
  Integer FNbElemsAvantNouvelleAlloc = 0;
  void* FAddrRecyclage = nullptr;
  Byte* FAddrElementLibre = nullptr;

private:
  void NouveauBloc();
  std::size_t TailleEntete() const;

  Integer FAlignement;
  std::size_t FPas;
};

// What an object allocator must know of the class it places: built once per
// type by InfosInstance<T>.
struct TypeInfosInstance
{
  TClass Classe; // null for a type outside the TObject family
  Integer Taille;
  Integer Alignement;
  // The type's destructor does work (members to release, own clean-up).
  Boolean CleanupNecessaire;
  void (*Construire)(void* AElement);
  void (*Detruire)(void* AObjet);
};

template <class T>
constexpr TClass ClasseInstance()
{
  if constexpr (std::is_base_of_v<TObject, T>)
    return &T::InfoClasse;
  else
    return nullptr;
}

template <class T>
inline constexpr TypeInfosInstance InfosInstance{
  ClasseInstance<T>(),
  static_cast<Integer>(sizeof(T)),
  static_cast<Integer>(alignof(T)),
  !std::is_trivially_destructible_v<T>,
  [](void* AElement) { ::new (AElement) T(); },
  [](void* AObjet) { std::launder(static_cast<T*>(AObjet))->~T(); },
};

// Places instances of one class in block elements: each is value-initialised
// by its default constructor, and its destructor runs when it is released,
// one by one or all together by Clear.
class TAllocateurRawObjects : public TAllocateurParBloc
{
  XI_DECLARER_CLASSE(TAllocateurRawObjects, TAllocateurParBloc)

  // AClass must outlive the allocator (InfosInstance<T> does).
  TAllocateurRawObjects(const TypeInfosInstance& AClass, Integer ATailleBlocInitial, Boolean ADestructeurNecessaire);
  ~TAllocateurRawObjects() override;

  void Clear() override;
  // Destroys the object and gives its element back; nothing for null.
  virtual void DetruireObjet(void* AObjet);
  // A new instance of the class; its element is given back if the
  // constructor fails.
  virtual void* AllouerObjet();

  // Destroys every instance still in use and gives its element back.
  void DetruireTousLesObjets();

  const TypeInfosInstance& InfosClasse() const { return *FClass; }
  Boolean DestructeurNecessaire() const { return FDestructeurNecessaire; }
  Boolean CleanupNecessaire() const { return FCleanupNecessaire; }

protected:
  const TypeInfosInstance* FClass;
  Boolean FDestructeurNecessaire;
  Boolean FCleanupNecessaire;

private:
  void DetruireEtLiberer(void* AObjet);
};
