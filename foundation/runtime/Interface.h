// Interfaces and the intrusive pointer that holds them.
//
// An interface is an abstract struct with a static IID. Interfaces inherit
// their parent interface virtually, so that a class implementing several
// interfaces that share an ancestor has one subobject of it, and one
// implementation of QueryInterface, _AddRef and _Release serves them all.
#pragma once

#include "foundation/runtime/Guid.h"
#include "foundation/runtime/Types.h"

#include <cstddef>
#include <type_traits>
#include <utility>

struct IInterface
{
  static constexpr TGUID IID = "{00000000-0000-0000-C000-000000000046}"_guid;

  // On success *objet is the interface asked for, with one reference added.
  virtual HRESULT QueryInterface(const TGUID& iid, void** objet) = 0;
  virtual Integer _AddRef() = 0;
  virtual Integer _Release() = 0;

protected:
  // Never deleted through an interface: the object's own rules free it.
  ~IInterface() = default;
};

// Thrown by Intf::As when the object does not offer the interface.
void LeverErreurConversionInterface();

// An interface variable: adds a reference when it takes a pointer, releases
// it when it lets go. Copying copies the reference.
template <class I>
class Intf
{
public:
  Intf() = default;
  Intf(std::nullptr_t) {}
  Intf(I* p) : p_(p)
  {
    if (p_)
      p_->_AddRef();
  }
  Intf(const Intf& autre) : Intf(autre.p_) {}
  Intf(Intf&& autre) noexcept : p_(std::exchange(autre.p_, nullptr)) {}
  template <class J, class = std::enable_if_t<std::is_convertible_v<J*, I*>>>
  Intf(const Intf<J>& autre) : Intf(static_cast<I*>(autre.Get()))
  {
  }
  template <class J, class = std::enable_if_t<std::is_convertible_v<J*, I*>>>
  Intf(Intf<J>&& autre) noexcept : p_(autre.Detacher())
  {
  }
  ~Intf() { Vider(); }

  Intf& operator=(Intf autre) noexcept
  {
    std::swap(p_, autre.p_);
    return *this;
  }

  // Takes over a reference that has already been counted.
  static Intf Adopter(I* p)
  {
    Intf r;
    r.p_ = p;
    return r;
  }

  // Lets go of the pointer without releasing it.
  I* Detacher() { return std::exchange(p_, nullptr); }

  // Cleared before the release, so that a release that re-enters sees nil.
  void Vider()
  {
    if (I* ancien = std::exchange(p_, nullptr))
      ancien->_Release();
  }

  I* Get() const { return p_; }
  I* operator->() const { return p_; }
  I& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }

  // The same object through another interface, or nil when it has none.
  template <class J>
  Intf<J> Query() const
  {
    void* q = nullptr;
    if (p_ && p_->QueryInterface(J::IID, &q) == S_OK)
      return Intf<J>::Adopter(static_cast<J*>(q));
    return {};
  }

  // As Query, but the object must offer the interface.
  template <class J>
  Intf<J> As() const
  {
    if (!p_)
      return {};
    Intf<J> r = Query<J>();
    if (!r)
      LeverErreurConversionInterface();
    return r;
  }

  friend bool operator==(const Intf& a, const Intf& b) { return a.p_ == b.p_; }
  friend bool operator==(const Intf& a, std::nullptr_t) { return a.p_ == nullptr; }

private:
  I* p_ = nullptr;
};

// The object behind any interface, queried for J: true when it offers it.
template <class J, class I>
bool Supports(const Intf<I>& source, Intf<J>& resultat)
{
  resultat = source.template Query<J>();
  return static_cast<bool>(resultat);
}

// Answers a query for any of the listed interfaces of an object; the body of
// a class's TrouverInterface.
template <class... Interfaces, class Objet>
bool OffrirInterfaces(Objet* objet, const TGUID& iid, void** resultat)
{
  auto essayer = [&](auto* interface) {
    using I = std::remove_pointer_t<decltype(interface)>;
    if (iid != I::IID)
      return false;
    interface->_AddRef();
    *resultat = interface;
    return true;
  };
  return (essayer(static_cast<Interfaces*>(objet)) || ...);
}
