// The root of the program's classes: a class reference that knows its name
// and its parent (names travel in files and on the wire, so they are written
// out, never taken from typeid), and the construction and destruction hooks
// that reference counting relies on.
#pragma once

#include "foundation/runtime/Types.h"

#include <cstddef>
#include <memory>
#include <utility>

// The class description record. One per class, constant-initialised, so it
// exists before any code runs and needs no registration order.
struct TInfoClasse
{
  const char* Nom;
  const TInfoClasse* Parent;

  bool HeriteDe(const TInfoClasse* ancetre) const
  {
    for (const TInfoClasse* c = this; c; c = c->Parent)
      if (c == ancetre)
        return true;
    return false;
  }
  String NomClasse() const { return AsciiVersChaine(Nom); }
};

// A class reference.
using TClass = const TInfoClasse*;

// Placed first in a class body: names the class and its parent. Leaves the
// access at public.
#define XI_DECLARER_CLASSE(NomClasse, ClasseParente) XI_DECLARER_CLASSE_NOMMEE(#NomClasse, ClasseParente)

// The same for a class template whose instances are classes the program
// names: Nom is a constant text, usually a TNomClasse argument's Texte.
#define XI_DECLARER_CLASSE_NOMMEE(Nom, ClasseParente)                                                                  \
public:                                                                                                                \
  using inherited = ClasseParente;                                                                                     \
  static constexpr TInfoClasse InfoClasse{Nom, &ClasseParente::InfoClasse};                                            \
  TClass ClassType() const override                                                                                    \
  {                                                                                                                    \
    return &InfoClasse;                                                                                                \
  }                                                                                                                    \
                                                                                                                       \
public:

// A class name passed as a template argument (template <TNomClasse Nom>),
// so that each instance of one template carries its own written-out name.
template <std::size_t N>
struct TNomClasse
{
  char Texte[N];

  constexpr TNomClasse(const char (&ANom)[N])
  {
    for (std::size_t i = 0; i < N; ++i)
      Texte[i] = ANom[i];
  }
};

class TObject
{
public:
  static constexpr TInfoClasse InfoClasse{"TObject", nullptr};

  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  virtual TClass ClassType() const { return &InfoClasse; }
  String ClassName() const { return ClassType()->NomClasse(); }
  bool InheritsFrom(TClass c) const { return ClassType()->HeriteDe(c); }

  // Runs once the whole constructor chain has returned (see Creer).
  virtual void AfterConstruction() {}
  // Runs before the destructor chain (see Liberer).
  virtual void BeforeDestruction() {}

protected:
  TObject() = default;

  // Explicit destruction; an interfaced object may defer it to its last
  // release (see TObjetInterfacable).
  virtual void Detruire()
  {
    BeforeDestruction();
    delete this;
  }

  friend void Liberer(TObject* objet);
};

// Creates a heap object of the TObject family: constructs it, then runs its
// after-construction hook, as every heap object of the program must be.
template <class T, class... Args>
T* Creer(Args&&... args)
{
  T* objet = new T(std::forward<Args>(args)...);
  try
  {
    objet->AfterConstruction();
  }
  catch (...)
  {
    Liberer(objet);
    throw;
  }
  return objet;
}

// Frees an object created by Creer; nothing for null.
inline void Liberer(TObject* objet)
{
  if (objet)
    objet->Detruire();
}

template <class T>
void LibererEtNil(T*& objet)
{
  T* a = objet;
  objet = nullptr;
  Liberer(a);
}

struct TLiberateur
{
  void operator()(TObject* objet) const { Liberer(objet); }
};

// Sole ownership of a TObject: the owner frees it on scope exit.
template <class T>
using Possede = std::unique_ptr<T, TLiberateur>;

template <class T, class... Args>
Possede<T> CreerPossede(Args&&... args)
{
  return Possede<T>(Creer<T>(std::forward<Args>(args)...));
}
