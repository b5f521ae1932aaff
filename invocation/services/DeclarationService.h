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

#include "foundation/runtime/Assertion.h"
#include "invocation/services/InfoServiceInvocable.h"
#include "invocation/services/SerialisateursStructures.h"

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
  gvRecord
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
constexpr TypeGenreValeurService GenreValeurService()
{
  if constexpr (std::is_same_v<T, String>)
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
  if constexpr (std::is_same_v<T, String>)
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

template <class T>
const TDescripteurTypeParametre* DescripteurType()
{
  static const TDescripteurTypeParametre d{GenreValeurService<T>(), &SerialisateurPourType<T>};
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

template <auto M, std::size_t... K>
void CompleterTypes(std::vector<TDeclarationParametre>& AParametres, std::index_sequence<K...>)
{
  using T = TTraitsMethode<decltype(M)>;
  ((AParametres[K].Type = DescripteurType<std::remove_cvref_t<std::tuple_element_t<K, typename T::Arguments>>>()), ...);
}

template <auto M>
TDeclarationMethode DeclarationMethode(const char16_t* ANom, std::vector<TDeclarationParametre> AParametres)
{
  using T = TTraitsMethode<decltype(M)>;
  XI_VERIFIE(AParametres.size() == T::Nombre, "declared parameters differ from the method's");
  CompleterTypes<M>(AParametres, std::make_index_sequence<T::Nombre>());
  const TDescripteurTypeParametre* resultat = nullptr;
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
    using InterfaceService = I;                                                                                        \
    static const TDeclarationService declaration{                                                                      \
      I::IID,                                                                                                          \
      u"" #I,                                                                                                          \
      [](IPuitsAppels* APuits) -> TTransmetteurService* { return Creer<TTransmetteur##I>(APuits); },                   \
      {METHODES(XI_SRV_DECLARATION)}};                                                                                 \
    return declaration;                                                                                                \
  }
