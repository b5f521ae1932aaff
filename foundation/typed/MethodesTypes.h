// Value descriptors: for each value type, a class of class-level operations
// that tells generic code (typed parameters, typed arrays, fields) how to
// empty a value, test it for the absence of a value, compare, trace, write
// and read it, and under which meta-information the type is registered. A
// typed family is written once over a descriptor D and calls:
//
//   D::Vider(valeur, liberer);                  D::EstValeurNulle(valeur);
//   D::Comparer(a, b, mode, param);             D::Tracer(valeur, complet, traceur);
//   D::Serialiser(valeur, formatter, format);   valeur = D::Deserialiser(formatter, format);
//   D::DeclarerMetaInfo();                      // also through D::InfoMethodes
//
// The operations are static: a family compiled over a descriptor that lacks
// one fails to build rather than fail when called.
#pragma once

#include "foundation/runtime/Interface.h"
#include "foundation/runtime/MetaInfo.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/runtime/Traces.h"
#include "foundation/runtime/Types.h"
#include "foundation/serialisation/Serialisation.h"
#include "foundation/time/Domaine.h"
#include "foundation/time/Duree.h"

#include <concepts>

// -1 (first before second), 0 (equivalent) or 1; the type spans -2 to 2.
using TypeResultatComparaison = ShortInt;

// Objects that know their own order. Mode 1 asks for the reverse order.
struct IComparable : virtual IInterface
{
  static constexpr TGUID IID = "{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}"_guid;

  virtual TypeResultatComparaison ComparerAvec(TObject* objet, Integer mode) = 0;

protected:
  ~IComparable() = default;
};

// -1, 0 or 1 by the two references' numeric values (unsigned); negated when
// mode is 1.
TypeResultatComparaison ComparerAdresses(const void* a, const void* b, Integer mode);

class TCustomComparable : public TObjetInterfacable, public virtual IComparable
{
  XI_DECLARER_CLASSE(TCustomComparable, TObjetInterfacable)

  using TObjetInterfacable::TObjetInterfacable;

  TypeResultatComparaison ComparerAvec(TObject* objet, Integer mode) override = 0;

  // A's own order when A offers IComparable (itself, through an extension
  // or through its container), else the reverse of B's when B does, else the
  // addresses. The queries are made under a hold, so that an object that
  // nothing references yet survives them.
  static TypeResultatComparaison ComparerObjets(TObject* a, TObject* b, Integer mode);

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;
};

// --- The descriptor classes ---

// The class reference of a descriptor: its class and its class-level
// DeclarerMetaInfo.
struct TInfoMethodes
{
  TClass Classe;
  Intf<IMetaInfo> (*FDeclarerMetaInfo)();

  Intf<IMetaInfo> DeclarerMetaInfo() const { return FDeclarerMetaInfo(); }
};
using TClasseMethodes = const TInfoMethodes*;

// The root of the descriptors; they have no instances.
class TCustomMethodes : public TClasseNonInstanciable
{
  XI_DECLARER_CLASSE(TCustomMethodes, TClasseNonInstanciable)

  TCustomMethodes() = delete;
};

// Placed first in a descriptor's body: its class, its class reference and
// its DeclarerMetaInfo, which gives the value type's meta-information,
// registered on the first call.
#define XI_DECLARER_METHODES(NomClasse, ClasseParente)                                                                 \
  XI_DECLARER_CLASSE(NomClasse, ClasseParente)                                                                         \
  static Intf<IMetaInfo> DeclarerMetaInfo();                                                                           \
  static constexpr TInfoMethodes InfoMethodes{&InfoClasse, &NomClasse::DeclarerMetaInfo};                              \
                                                                                                                       \
public:

// The four operations every descriptor gives for its value type (its
// TypeValeur); the descriptors of other units are declared with it too.
#define XI_OPERATIONS_METHODES                                                                                         \
  static TypeResultatComparaison Comparer(const TypeValeur& AValeur1, const TypeValeur& AValeur2, Integer AMode,       \
                                          TObject* AParam);                                                            \
  static String Tracer(const TypeValeur& AValeur, Boolean AComplet, TCustomTraceur* ATraceur);                         \
  static void Serialiser(const TypeValeur& AValeur, const Intf<IFormatter>& AFormateur,                                \
                         TypeClasseFormatSerialisation AFormat);                                                       \
  static TypeValeur Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat);

// The generic descriptor of T: the zero value, and no null value.
template <class T>
class TMethodes : public TCustomMethodes
{
public:
  using TypeValeur = T;

  TMethodes() = delete;

  static void Vider(T& AValeur, Boolean) { AValeur = T{}; }
  static Boolean EstValeurNulle(const T&) { return false; }
};

// What a typed family needs of its descriptor.
template <class D>
concept DescripteurValeur = requires(typename D::TypeValeur& v, const typename D::TypeValeur& c,
                                     const Intf<IFormatter>& f, TypeClasseFormatSerialisation format)
{
  D::Vider(v, true);
  {
    D::EstValeurNulle(c)
    } -> std::same_as<Boolean>;
  {
    D::Comparer(c, c, 0, nullptr)
    } -> std::same_as<TypeResultatComparaison>;
  {
    D::Tracer(c, true, nullptr)
    } -> std::same_as<String>;
  D::Serialiser(c, f, format);
  {
    D::Deserialiser(f, format)
    } -> std::same_as<typename D::TypeValeur>;
  {
    D::DeclarerMetaInfo()
    } -> std::same_as<Intf<IMetaInfo>>;
  {
    D::InfoMethodes
    } -> std::convertible_to<TInfoMethodes>;
};

// "BOOLEAN": False before True; traced as TRUE or FALSE.
class TMethodesBooleen : public TMethodes<Boolean>
{
  XI_DECLARER_METHODES(TMethodesBooleen, TMethodes<Boolean>)
  XI_OPERATIONS_METHODES
};

// "CARDINAL", also "LONGWORD", "LONGCARD" and "UINT32".
class TMethodesCardinal : public TMethodes<Cardinal>
{
  XI_DECLARER_METHODES(TMethodesCardinal, TMethodes<Cardinal>)
  XI_OPERATIONS_METHODES
};

// "TDateTime": tolerant order; NaN stands for no date; traced in the user's
// short date and long time forms.
class TMethodesDateTime : public TMethodes<TDateTime>
{
  XI_DECLARER_METHODES(TMethodesDateTime, TMethodes<TDateTime>)
  static void Vider(TDateTime& AValeur, Boolean) { AValeur = 0; }
  static Boolean EstValeurNulle(const TDateTime& AValeur);
  XI_OPERATIONS_METHODES
};

// "INT64".
class TMethodesInt64 : public TMethodes<Int64>
{
  XI_DECLARER_METHODES(TMethodesInt64, TMethodes<Int64>)
  XI_OPERATIONS_METHODES
};

// "TypeDomaine": known only as the generic descriptor of the type. A domain
// without any week 1 to 52 is null; the domain with the larger raw value
// sorts first; it travels as its raw 64 bits.
template <>
class TMethodes<TypeDomaine> : public TCustomMethodes
{
  XI_DECLARER_METHODES(TMethodes<TypeDomaine>, TCustomMethodes)
  using TypeValeur = TypeDomaine;
  TMethodes() = delete;
  static void Vider(TypeDomaine& AValeur, Boolean) { AValeur.Vider(); }
  static Boolean EstValeurNulle(const TypeDomaine& AValeur);
  XI_OPERATIONS_METHODES
};

// "INTEGER", also "LONGINT".
class TMethodesInteger : public TMethodes<Integer>
{
  XI_DECLARER_METHODES(TMethodesInteger, TMethodes<Integer>)
  XI_OPERATIONS_METHODES
};

// "REAL", also "DOUBLE": equivalent within 1e-12 (relative); NaN is null.
class TMethodesReal : public TMethodes<Double>
{
  XI_DECLARER_METHODES(TMethodesReal, TMethodes<Double>)
  static Boolean EstValeurNulle(const Double& AValeur);
  XI_OPERATIONS_METHODES
};

// "STRING": ignoring case under the user's locale; the empty text is null.
class TMethodesString : public TMethodes<String>
{
  XI_DECLARER_METHODES(TMethodesString, TMethodes<String>)
  static Boolean EstValeurNulle(const String& AValeur) { return AValeur.empty(); }
  XI_OPERATIONS_METHODES
};

// The root object class's meta-information. Emptying with liberer frees the
// object; objects compare by ComparerObjets and travel with their class.
class TMethodesObject : public TMethodes<TObject*>
{
  XI_DECLARER_METHODES(TMethodesObject, TMethodes<TObject*>)
  static void Vider(TObject*& AValeur, Boolean ALiberer);
  static Boolean EstValeurNulle(TObject* const& AValeur) { return AValeur == nullptr; }
  XI_OPERATIONS_METHODES
};

// "TypeDuree": the duration's own comparison, whatever the mode; NaN is null.
class TMethodesDuree : public TMethodes<TypeDuree>
{
  XI_DECLARER_METHODES(TMethodesDuree, TMethodes<TypeDuree>)
  static Boolean EstValeurNulle(const TypeDuree& AValeur) { return AValeur.EstNAN(); }
  XI_OPERATIONS_METHODES
};

// "IINTERFACE", under IInterface's own GUID: references compare by address
// and travel with their object's class.
class TMethodesInterface : public TMethodes<Intf<IInterface>>
{
  XI_DECLARER_METHODES(TMethodesInterface, TMethodes<Intf<IInterface>>)
  static Boolean EstValeurNulle(const Intf<IInterface>& AValeur) { return !AValeur; }
  XI_OPERATIONS_METHODES
};

// "SINGLE": equivalent within 1e-4; written and traced widened to a Double.
class TMethodesSingle : public TMethodes<Single>
{
  XI_DECLARER_METHODES(TMethodesSingle, TMethodes<Single>)
  static Boolean EstValeurNulle(const Single& AValeur);
  XI_OPERATIONS_METHODES
};
