// How a service interface is declared: once, as a list of its methods in
// order, each with its result type and its parameters (passing mode, type,
// name). The one declaration gives the interface itself, its description
// (built by TInfoServiceInvocableAuto), an implementation that forwards
// every call to a sink (the proxy's and the multicast invoker's) and, per
// method, the thunk that runs it on a service object from a frame.
//
//   #define XI_METHODES_IServiceSalles(M)
//     M(void, Renommer, (Const, String, ANom), (Out, Cardinal, ANumero))
//     M(Intf<IResultat>, Supprimer, (Valeur, Cardinal, ANumero))
//   XI_DECLARER_INTERFACE_SERVICE(IServiceSalles, "{...}", XI_METHODES_IServiceSalles)
//
// Passing modes: Valeur (by value), Const (const T&), Var and Out (T&).
// A parameter's serialiser follows from its C++ type (SerialisateurPourType).
#pragma once

#include "foundation/containers/EnsembleBits.h"
#include "foundation/containers/EnsembleEnum.h"
#include "foundation/containers/Ensembles.h"
#include "foundation/runtime/Assertion.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "invocation/services/InfoServiceInvocable.h"
#include "invocation/services/SerialisateursStructures.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// --- Types of parameters ---

// What the description's rules ask of a type.
enum class TypeGenreValeurService : Byte
{
  gvOrdinal,
  gvFlottant,
  gvInt64,
  gvChaine,
  gvInterface,
  gvObjet,
  gvTableauDynamique,
  gvTableauFixe,
  gvRecord,
  // An open array (TTableauOuvert): never by reference, an input only.
  gvTableauOuvert,
  // A set of enumeration values held as bits.
  gvEnsemble
};

struct TDescripteurTypeParametre
{
  TypeGenreValeurService Genre;
  Intf<ISerialisateurParametre> (*CreerSerialisateur)();
};

// A record type is passed once its fields are declared by a function found
// beside it:
//   std::vector<TSerialisateurParametreRecord::TypeChamp> DecrireChampsService(const TypePlace*)
//   { return {ChampService(u"Salle", &TypePlace::Salle), ChampService(u"Heure", &TypePlace::Heure)}; }
template <class T>
concept CRecordService = requires(const T* p)
{
  DecrireChampsService(p);
};

template <class T>
Intf<ISerialisateurParametre> SerialisateurPourType();

template <class T>
struct TEstTableauFixe : std::false_type
{
};
template <class E, std::size_t N>
struct TEstTableauFixe<std::array<E, N>> : std::true_type
{
  using Element = E;
  static constexpr std::size_t Nombre = N;
};

template <class T>
struct TEstTableauOuvert : std::false_type
{
};
template <class E>
struct TEstTableauOuvert<TTableauOuvert<E>> : std::true_type
{
  using Element = E;
};

// The sets of values held as bits, and their size on the wire: the bytes
// from the one of the lowest value to the one of the highest.
template <class T>
struct TEstEnsembleBits : std::false_type
{
};
template <class M, int N>
struct TEstEnsembleBits<TEnsembleBits<M, N>> : std::true_type
{
  static constexpr int Nombre = N;
  static bool Contient(const TEnsembleBits<M, N>& AEnsemble, int AValeur) { return AEnsemble.Contient(AValeur); }
  static void Inclure(TEnsembleBits<M, N>& AEnsemble, int AValeur) { AEnsemble.Inclure(AValeur); }
};
template <class E, std::size_t N>
struct TEstEnsembleBits<TEnsembleEnum<E, N>> : std::true_type
{
  static constexpr int Nombre = static_cast<int>(N);
  static bool Contient(const TEnsembleEnum<E, N>& AEnsemble, int AValeur)
  {
    return AEnsemble.Contient(static_cast<E>(AValeur));
  }
  static void Inclure(TEnsembleEnum<E, N>& AEnsemble, int AValeur) { AEnsemble.Inclure(static_cast<E>(AValeur)); }
};
template <class T>
constexpr Integer TailleEnsembleSurFlux()
{
  return (TEstEnsembleBits<T>::Nombre - 1) / 8 + 1;
}

template <class T>
struct TEstEnsembleTrie : std::false_type
{
};
template <class T, class O>
struct TEstEnsembleTrie<TypeEnsemble<T, O>> : std::true_type
{
  using Element = T;
  using Ordre = O;
};

XI_DECLARER_RS(RS_EnsembleRecuIncorrect, u"Ensemble reçu incorrect : éléments en désordre ou nombre incohérent");

// A sorted set travels as its count and its array of elements.
template <class T>
struct TypeImageEnsemble
{
  Integer FCount = 0;
  std::vector<T> FItems;
};

template <class T>
std::vector<TSerialisateurParametreRecord::TypeChamp> DecrireChampsService(const TypeImageEnsemble<T>*);

// The operations of a set held as bits, with its conversion to the bytes
// of the wire (bit v mod 8 of byte v div 8).
template <class T>
const TypeOperationsValeur* OperationsEnsembleBits()
{
  static const TypeOperationsValeur operations = [] {
    TypeOperationsValeur o = *OperationsValeur<T>();
    o.VersOctets = [](const void* AValeur, Byte* AOctets, std::size_t ATaille) {
      std::fill(AOctets, AOctets + ATaille, Byte{0});
      const T& ensemble = *static_cast<const T*>(AValeur);
      for (int v = 0; v < TEstEnsembleBits<T>::Nombre && static_cast<std::size_t>(v / 8) < ATaille; ++v)
        if (TEstEnsembleBits<T>::Contient(ensemble, v))
          AOctets[v / 8] = static_cast<Byte>(AOctets[v / 8] | (1u << (v % 8)));
    };
    o.DepuisOctets = [](const Byte* AOctets, std::size_t ATaille, void* AValeur) {
      T ensemble{};
      for (int v = 0; v < TEstEnsembleBits<T>::Nombre && static_cast<std::size_t>(v / 8) < ATaille; ++v)
        if (AOctets[v / 8] & (1u << (v % 8)))
          TEstEnsembleBits<T>::Inclure(ensemble, v);
      *static_cast<T*>(AValeur) = ensemble;
    };
    return o;
  }();
  return &operations;
}

// The operations of a sorted set, travelling as TypeImageEnsemble. An image
// whose count exceeds its array, or whose first elements are not strictly
// ascending, is refused.
template <class T>
const TypeOperationsValeur* OperationsEnsembleTrie()
{
  using E = typename TEstEnsembleTrie<T>::Element;
  using O = typename TEstEnsembleTrie<T>::Ordre;
  static const TypeOperationsValeur operations = [] {
    TypeOperationsValeur o = *OperationsValeur<T>();
    o.Image = OperationsValeur<TypeImageEnsemble<E>>();
    o.VersImage = [](const void* AValeur, void* AImage) {
      const T& ensemble = *static_cast<const T*>(AValeur);
      auto& image = *static_cast<TypeImageEnsemble<E>*>(AImage);
      image.FCount = ensemble.Count();
      image.FItems = ensemble.Items();
    };
    o.DepuisImage = [](const void* AImage, void* AValeur) {
      const auto& image = *static_cast<const TypeImageEnsemble<E>*>(AImage);
      if (image.FCount < 0 || static_cast<std::size_t>(image.FCount) > image.FItems.size())
        throw EReadError(RS_EnsembleRecuIncorrect);
      for (Integer i = 1; i < image.FCount; ++i)
        if (!O::Inferieur(image.FItems[i - 1], image.FItems[i]))
          throw EReadError(RS_EnsembleRecuIncorrect);
      T ensemble;
      ensemble.Assign(TTableauOuvert<E>(image.FItems.data(), static_cast<std::size_t>(image.FCount)));
      *static_cast<T*>(AValeur) = std::move(ensemble);
    };
    return o;
  }();
  return &operations;
}

// The operations of an open array: a view, whose elements read are stored
// by the parameter's container.
template <class T>
const TypeOperationsValeur* OperationsTableauOuvert()
{
  using E = typename TEstTableauOuvert<T>::Element;
  static const TypeOperationsValeur operations = [] {
    TypeOperationsValeur o = *OperationsValeur<T>();
    o.Nombre = [](const void* v) { return static_cast<const T*>(v)->size(); };
    o.Element = [](void* v, std::size_t i) -> void* { return const_cast<E*>(static_cast<T*>(v)->data() + i); };
    o.StockerElements = [](void* v, std::size_t n) -> std::shared_ptr<void> {
      auto elements = std::make_shared<std::vector<E>>(n);
      *static_cast<T*>(v) = T(elements->data(), n);
      return elements;
    };
    return o;
  }();
  return &operations;
}

template <class T>
constexpr TypeGenreValeurService GenreValeurService()
{
  if constexpr (TEstTableauOuvert<T>::value)
    return TypeGenreValeurService::gvTableauOuvert;
  else if constexpr (TEstEnsembleBits<T>::value)
    return TypeGenreValeurService::gvEnsemble;
  else if constexpr (std::is_same_v<T, String>)
    return TypeGenreValeurService::gvChaine;
  else if constexpr (TEstIntf<T>::value)
    return TypeGenreValeurService::gvInterface;
  else if constexpr (std::is_pointer_v<T>)
    return TypeGenreValeurService::gvObjet;
  else if constexpr (TEstVecteur<T>::value)
    return TypeGenreValeurService::gvTableauDynamique;
  else if constexpr (TEstTableauFixe<T>::value)
    return TypeGenreValeurService::gvTableauFixe;
  else if constexpr (std::is_floating_point_v<T>)
    return TypeGenreValeurService::gvFlottant;
  else if constexpr (std::is_integral_v<T> && sizeof(T) == 8)
    return TypeGenreValeurService::gvInt64;
  else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
    return TypeGenreValeurService::gvOrdinal;
  else
    return TypeGenreValeurService::gvRecord;
}

template <class T>
Intf<ISerialisateurParametre> SerialisateurPourType()
{
  static_assert(!TEstTableauOuvert<T>::value, "un tableau ouvert n'est qu'un paramètre, jamais un champ ou un élément");
  if constexpr (TEstEnsembleBits<T>::value)
    return TSerialisateurParametreRaw::CreerAvec(TailleEnsembleSurFlux<T>(), OperationsEnsembleBits<T>());
  else if constexpr (TEstEnsembleTrie<T>::value)
    return TSerialisateurParametreRecord::CreerAvec(
      OperationsEnsembleTrie<T>(),
      DecrireChampsService(static_cast<const TypeImageEnsemble<typename TEstEnsembleTrie<T>::Element>*>(nullptr)));
  else if constexpr (std::is_same_v<T, String>)
    return Intf<ISerialisateurParametre>(Creer<TSerialisateurParametreString>(true));
  else if constexpr (TEstIntf<T>::value)
    return TSerialisateurParametreInterface::CreerAvec(TEstIntf<T>::Interface::IID, OperationsValeur<T>());
  else if constexpr (std::is_pointer_v<T>)
  {
    static_assert(std::is_base_of_v<TObject, std::remove_pointer_t<T>>, "objets de la famille TObject seulement");
    return TSerialisateurParametreObject::Pour<std::remove_pointer_t<T>>();
  }
  else if constexpr (TEstVecteur<T>::value)
    return TSerialisateurParametreTableauDynamique::CreerAvec(
      OperationsValeur<T>(), SerialisateurPourType<typename TEstVecteur<T>::Element>());
  else if constexpr (TEstTableauFixe<T>::value)
    return TSerialisateurParametreTableauTailleFixe::CreerAvec(
      OperationsValeur<T>(), SerialisateurPourType<typename TEstTableauFixe<T>::Element>(),
      static_cast<Integer>(TEstTableauFixe<T>::Nombre));
  else if constexpr (CRecordService<T>)
    return TSerialisateurParametreRecord::CreerAvec(OperationsValeur<T>(),
                                                    DecrireChampsService(static_cast<const T*>(nullptr)));
  else
  {
    // Scalars, enumerations and GUIDs: their memory image, whose size is
    // the same on both sides for these types.
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, TGUID>,
                  "type de paramètre de service sans sérialiseur");
    static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8 || sizeof(T) == 16);
    return TSerialisateurParametreRaw::Pour<T>();
  }
}

// A parameter's serialiser: as its type's, and open arrays besides.
template <class T>
Intf<ISerialisateurParametre> SerialisateurDeParametre()
{
  if constexpr (TEstTableauOuvert<T>::value)
    return TSerialisateurParametreTableauOuvert::CreerAvec(
      OperationsTableauOuvert<T>(), SerialisateurPourType<typename TEstTableauOuvert<T>::Element>());
  else
    return SerialisateurPourType<T>();
}

template <class T>
const TDescripteurTypeParametre* DescripteurType()
{
  static const TDescripteurTypeParametre d{GenreValeurService<T>(), &SerialisateurDeParametre<T>};
  return &d;
}

// A field of a record parameter.
template <class R, class C>
TSerialisateurParametreRecord::TypeChamp ChampService(StringView ANom, C R::*AMembre)
{
  alignas(R) static unsigned char modele[sizeof(R)];
  const R* r = reinterpret_cast<const R*>(modele);
  const std::size_t decalage = static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&(r->*AMembre)) -
                                                        reinterpret_cast<const unsigned char*>(r));
  return {String(ANom), decalage, SerialisateurPourType<C>()};
}

template <class T>
std::vector<TSerialisateurParametreRecord::TypeChamp> DecrireChampsService(const TypeImageEnsemble<T>*)
{
  return {ChampService(u"FCount", &TypeImageEnsemble<T>::FCount),
          ChampService(u"FItems", &TypeImageEnsemble<T>::FItems)};
}

// --- Declarations ---

enum class TypeModeDeclaration : Byte
{
  Valeur,
  Const,
  Var,
  Out
};

struct TDeclarationParametre
{
  const char16_t* Nom;
  TypeModeDeclaration Mode;
  const TDescripteurTypeParametre* Type = nullptr;
};

struct TDeclarationMethode
{
  const char16_t* Nom;
  // Nil for a procedure.
  const TDescripteurTypeParametre* Resultat;
  TypeExecuteurMethode Executeur;
  std::vector<TDeclarationParametre> Parametres;
};

struct TDeclarationService
{
  TGUID Guid;
  const char16_t* Nom;
  TypeFabriqueTransmetteur Fabrique;
  std::vector<TDeclarationMethode> Methodes;
};

template <class M>
struct TTraitsMethode;
template <class C, class R, class... A>
struct TTraitsMethode<R (C::*)(A...)>
{
  using Classe = C;
  using Resultat = R;
  using Arguments = std::tuple<A...>;
  static constexpr std::size_t Nombre = sizeof...(A);
};

// The thunk: frame slot 0 is the result's, slot j + 1 declared parameter j.
template <auto M, std::size_t... K>
void ExecuterMethodeAvec(void* AInterface, void* const* AAdresses, std::index_sequence<K...>)
{
  using T = TTraitsMethode<decltype(M)>;
  using C = typename T::Classe;
  using R = typename T::Resultat;
  C* service = static_cast<C*>(AInterface);
  if constexpr (std::is_void_v<R>)
    (service->*M)(
      *static_cast<std::remove_cvref_t<std::tuple_element_t<K, typename T::Arguments>>*>(AAdresses[K + 1])...);
  else
    *static_cast<R*>(AAdresses[0]) = (service->*M)(
      *static_cast<std::remove_cvref_t<std::tuple_element_t<K, typename T::Arguments>>*>(AAdresses[K + 1])...);
}

template <auto M>
void ExecuterMethode(void* AInterface, void* const* AAdresses)
{
  ExecuterMethodeAvec<M>(AInterface, AAdresses, std::make_index_sequence<TTraitsMethode<decltype(M)>::Nombre>());
}

// An open array is a read-only view: passed by value or const only.
template <class A>
constexpr bool ParametreAdmis()
{
  using V = std::remove_reference_t<A>;
  return !TEstTableauOuvert<std::remove_cv_t<V>>::value || !std::is_lvalue_reference_v<A> || std::is_const_v<V>;
}

template <auto M, std::size_t... K>
void CompleterTypes(std::vector<TDeclarationParametre>& AParametres, std::index_sequence<K...>)
{
  using T = TTraitsMethode<decltype(M)>;
  static_assert((ParametreAdmis<std::tuple_element_t<K, typename T::Arguments>>() && ...),
                "un tableau ouvert ne se passe que par valeur ou en const");
  ((AParametres[K].Type = DescripteurType<std::remove_cvref_t<std::tuple_element_t<K, typename T::Arguments>>>()), ...);
}

template <auto M>
TDeclarationMethode DeclarationMethode(const char16_t* ANom, std::vector<TDeclarationParametre> AParametres)
{
  using T = TTraitsMethode<decltype(M)>;
  XI_VERIFIE(AParametres.size() == T::Nombre, "declared parameters differ from the method's");
  CompleterTypes<M>(AParametres, std::make_index_sequence<T::Nombre>());
  const TDescripteurTypeParametre* resultat = nullptr;
  static_assert(!TEstTableauOuvert<typename T::Resultat>::value, "une fonction ne rend pas de tableau ouvert");
  if constexpr (!std::is_void_v<typename T::Resultat>)
    resultat = DescripteurType<typename T::Resultat>();
  return {ANom, resultat, &ExecuterMethode<M>, std::move(AParametres)};
}

// --- The forwarding implementation ---

// The base of the generated forwarders: owned by their sink's object and
// aggregated into it, so that references taken on the interface count on
// that object.
class TTransmetteurService : public TObjetInterfacable
{
  XI_DECLARER_CLASSE(TTransmetteurService, TObjetInterfacable)

  explicit TTransmetteurService(IPuitsAppels* APuits) : TObjetInterfacable(false), FPuits(APuits) {}

  // The interface the forwarder implements, one reference added (as a
  // query for the service's GUID answers it).
  void* InterfaceService(const TGUID& AGuid);

protected:
  void Transmettre(Integer AIndiceMethode, void* const* AAdresses)
  {
    FPuits->TransmettreAppel(AIndiceMethode, AAdresses);
  }

private:
  IPuitsAppels* FPuits;
};

template <class R>
struct TStockageResultat
{
  R FValeur{};
  void* Adresse() { return &FValeur; }
  R Valeur() { return std::move(FValeur); }
};
template <>
struct TStockageResultat<void>
{
  void* Adresse() { return nullptr; }
  void Valeur() {}
};

template <class T>
void* AdresseParametre(const T& AValeur)
{
  return const_cast<void*>(static_cast<const void*>(&AValeur));
}

// --- The description built from a declaration ---

class TInfoServiceInvocableAuto : public TInfoServiceInvocable
{
  XI_DECLARER_CLASSE(TInfoServiceInvocableAuto, TInfoServiceInvocable)

  explicit TInfoServiceInvocableAuto(const TDeclarationService& ADeclaration);
};

// A new description of I (each service class may adjust its own).
template <class I>
Intf<TInfoServiceInvocable> CreerInfoServiceInvocable()
{
  return Intf<TInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(I::DeclarationService()));
}

// --- The declaration macros ---

#define XI_SRV_PARENS ()
#define XI_SRV_EXPAND(...) XI_SRV_EXPAND3(XI_SRV_EXPAND3(XI_SRV_EXPAND3(XI_SRV_EXPAND3(__VA_ARGS__))))
#define XI_SRV_EXPAND3(...) XI_SRV_EXPAND2(XI_SRV_EXPAND2(XI_SRV_EXPAND2(XI_SRV_EXPAND2(__VA_ARGS__))))
#define XI_SRV_EXPAND2(...) XI_SRV_EXPAND1(XI_SRV_EXPAND1(XI_SRV_EXPAND1(XI_SRV_EXPAND1(__VA_ARGS__))))
#define XI_SRV_EXPAND1(...) __VA_ARGS__
// macro(Mode, Type, Nom) for each parameter tuple, separated by commas.
#define XI_SRV_LISTE(macro, ...) __VA_OPT__(XI_SRV_EXPAND(XI_SRV_LISTE_AIDE(macro, __VA_ARGS__)))
#define XI_SRV_LISTE_AIDE(macro, a, ...) macro a __VA_OPT__(, XI_SRV_LISTE_SUITE XI_SRV_PARENS(macro, __VA_ARGS__))
#define XI_SRV_LISTE_SUITE() XI_SRV_LISTE_AIDE

#define XI_SRV_TYPE_Valeur(T) T
#define XI_SRV_TYPE_Const(T) const T&
#define XI_SRV_TYPE_Var(T) T&
#define XI_SRV_TYPE_Out(T) T&
#define XI_SRV_PARAMETRE(Mode, Type, Nom) XI_SRV_TYPE_##Mode(Type) Nom
#define XI_SRV_ADRESSE(Mode, Type, Nom) AdresseParametre(Nom)
#define XI_SRV_ENTREE(Mode, Type, Nom)                                                                                 \
  TDeclarationParametre                                                                                                \
  {                                                                                                                    \
    u"" #Nom, TypeModeDeclaration::Mode                                                                                \
  }

#define XI_SRV_INDICE(R, Nom, ...) Indice_##Nom,
#define XI_SRV_VIRTUELLE(R, Nom, ...) virtual R Nom(XI_SRV_LISTE(XI_SRV_PARAMETRE, __VA_ARGS__)) = 0;
#define XI_SRV_TRANSMISE(R, Nom, ...)                                                                                  \
  R Nom(XI_SRV_LISTE(XI_SRV_PARAMETRE, __VA_ARGS__)) override                                                          \
  {                                                                                                                    \
    TStockageResultat<R> resultat_;                                                                                    \
    void* adresses_[] = {resultat_.Adresse() __VA_OPT__(, ) XI_SRV_LISTE(XI_SRV_ADRESSE, __VA_ARGS__)};                \
    Transmettre(3 + InterfaceService::Indice_##Nom, adresses_);                                                        \
    return resultat_.Valeur();                                                                                         \
  }
#define XI_SRV_DECLARATION(R, Nom, ...)                                                                                \
  DeclarationMethode<&InterfaceService::Nom>(u"" #Nom, {XI_SRV_LISTE(XI_SRV_ENTREE, __VA_ARGS__)}),

// The interface I (deriving from IInterface), its forwarder TTransmetteurI
// and its declaration I::DeclarationService().
#define XI_DECLARER_INTERFACE_SERVICE(I, TexteGuid, METHODES)                                                          \
  struct I : virtual IInterface                                                                                        \
  {                                                                                                                    \
    static constexpr TGUID IID = TGUID::Lire(TexteGuid);                                                               \
    enum : Integer                                                                                                     \
    {                                                                                                                  \
      METHODES(XI_SRV_INDICE) NombreMethodesDeclarees                                                                  \
    };                                                                                                                 \
    METHODES(XI_SRV_VIRTUELLE)                                                                                         \
    static const TDeclarationService& DeclarationService();                                                            \
                                                                                                                       \
  protected:                                                                                                           \
    ~I() = default;                                                                                                    \
  };                                                                                                                   \
  class TTransmetteur##I final : public TTransmetteurService, public virtual I                                         \
  {                                                                                                                    \
    XI_DECLARER_CLASSE(TTransmetteur##I, TTransmetteurService)                                                         \
    using InterfaceService = I;                                                                                        \
    using TTransmetteurService::TTransmetteurService;                                                                  \
    METHODES(XI_SRV_TRANSMISE)                                                                                         \
                                                                                                                       \
  protected:                                                                                                           \
    Boolean TrouverInterface(const TGUID& iid, void** objet) override                                                  \
    {                                                                                                                  \
      return OffrirInterfaces<I>(this, iid, objet) || TTransmetteurService::TrouverInterface(iid, objet);              \
    }                                                                                                                  \
  };                                                                                                                   \
  inline const TDeclarationService& I::DeclarationService()                                                            \
  {                                                                                                                    \
    using InterfaceService [[maybe_unused]] = I; /* unused by an interface with no operation */                        \
    static const TDeclarationService declaration{                                                                      \
      I::IID,                                                                                                          \
      u"" #I,                                                                                                          \
      [](IPuitsAppels* APuits) -> TTransmetteurService* { return ::Creer<TTransmetteur##I>(APuits); },                 \
      {METHODES(XI_SRV_DECLARATION)}};                                                                                 \
    return declaration;                                                                                                \
  }
