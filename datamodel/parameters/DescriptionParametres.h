// A parameter block described by one table of its single values: value
// index, recorded name, how the value travels in a change, member and
// default. The block's generic setter, the application of a recorded
// change and the recording itself all follow from the table; only the
// setters of groups and cells are written by hand.
//
//   const TDescriptionParametres<TParametresX>& TParametresX::Description()
//   {
//     static const TDescriptionParametres<TParametresX> d{
//       Valeur(0, &TParametresX::FNombre, Cardinal(10)),
//       Valeur<CodecDuree>(2, &TParametresX::FDuree, TypeDuree(1.0 / 24), u"", &TParametresX::Recalculer)};
//     return d;
//   }
//   void TParametresX::ModifierNombre(Cardinal AValeur) { ModifierValeur(0, &TParametresX::FNombre, AValeur); }
#pragma once

#include "engine/base/ParametresBase.h"
#include "foundation/runtime/Assertion.h"
#include "foundation/time/Duree.h"
#include "invocation/results/DictionnaireParametres.h"

#include <memory>
#include <vector>

// --- How a value travels: its kind in a change, its reading, its comparison ---

template <class T, class TypeTransport, Intf<ICustomParametre> (*Creer_)(TypeTransport, const String&),
          TypeTransport (TDictionnaireParametres::*Lire_)(const String&) const,
          Boolean (TDictionnaireParametres::*TryLire_)(const String&, TypeTransport&) const>
struct TCodecSimple
{
  using Type = T;
  static Intf<ICustomParametre> Creer(const T& AValeur, const String& ANom)
  {
    return Creer_(static_cast<TypeTransport>(AValeur), ANom);
  }
  static T Lire(const TDictionnaireParametres& AParametres, const String& ANom)
  {
    return static_cast<T>((AParametres.*Lire_)(ANom));
  }
  static Boolean TryLire(const TDictionnaireParametres& AParametres, const String& ANom, T& AValeur)
  {
    TypeTransport v;
    if (!(AParametres.*TryLire_)(ANom, v))
      return false;
    AValeur = static_cast<T>(v);
    return true;
  }
  static Boolean Differents(const T& A, const T& B) { return !(A == B); }
};

namespace DetailCodecs {
inline Intf<ICustomParametre> Booleen(Boolean v, const String& n)
{
  return TParametresBase::CreerParametreBooleen(v, n);
}
inline Intf<ICustomParametre> Entier(Integer v, const String& n)
{
  return TParametresBase::CreerParametreInteger(v, n);
}
inline Intf<ICustomParametre> Naturel(Cardinal v, const String& n)
{
  return TParametresBase::CreerParametreCardinal(v, n);
}
inline Intf<ICustomParametre> Chaine(String v, const String& n)
{
  return TParametresBase::CreerParametreString(v, n);
}
inline Intf<ICustomParametre> Reel(Double v, const String& n)
{
  return TParametresBase::CreerParametreReal(v, n);
}
inline Intf<ICustomParametre> Date(TDateTime v, const String& n)
{
  return TParametresBase::CreerParametreDateTime(v, n);
}
inline Intf<ICustomParametre> Grand(Int64 v, const String& n)
{
  return TParametresBase::CreerParametreInt64(v, n);
}
inline Intf<ICustomParametre> Domaine(TypeDomaine v, const String& n)
{
  return TParametresBase::CreerParametreDomaine(v, n);
}
} // namespace DetailCodecs

using CodecBooleen = TCodecSimple<Boolean, Boolean, &DetailCodecs::Booleen, &TDictionnaireParametres::GetBoolean,
                                  &TDictionnaireParametres::TryGetBoolean>;
using CodecInteger = TCodecSimple<Integer, Integer, &DetailCodecs::Entier, &TDictionnaireParametres::GetInteger,
                                  &TDictionnaireParametres::TryGetInteger>;
using CodecCardinal = TCodecSimple<Cardinal, Cardinal, &DetailCodecs::Naturel, &TDictionnaireParametres::GetCardinal,
                                   &TDictionnaireParametres::TryGetCardinal>;
using CodecChaine = TCodecSimple<String, String, &DetailCodecs::Chaine, &TDictionnaireParametres::GetChaine,
                                 &TDictionnaireParametres::TryGetChaine>;
// Reals and dates compare exactly.
using CodecReel = TCodecSimple<Double, Double, &DetailCodecs::Reel, &TDictionnaireParametres::GetReal,
                               &TDictionnaireParametres::TryGetReal>;
using CodecDateTime = TCodecSimple<TDateTime, TDateTime, &DetailCodecs::Date, &TDictionnaireParametres::GetDateTime,
                                   &TDictionnaireParametres::TryGetDateTime>;
using CodecInt64 = TCodecSimple<Int64, Int64, &DetailCodecs::Grand, &TDictionnaireParametres::GetInt64,
                                &TDictionnaireParametres::TryGetInt64>;
// Week sets compare within weeks 1 to 52.
using CodecDomaine = TCodecSimple<TypeDomaine, TypeDomaine, &DetailCodecs::Domaine,
                                  &TDictionnaireParametres::GetDomaine, &TDictionnaireParametres::TryGetDomaine>;
// A byte travels as an integer.
using CodecOctet = TCodecSimple<Byte, Integer, &DetailCodecs::Entier, &TDictionnaireParametres::GetInteger,
                                &TDictionnaireParametres::TryGetInteger>;

// A duration travels as a real and compares with the duration tolerance.
struct CodecDuree
{
  using Type = TypeDuree;
  static Intf<ICustomParametre> Creer(const TypeDuree& AValeur, const String& ANom)
  {
    return TParametresBase::CreerParametreReal(AValeur.FValeur, ANom);
  }
  static TypeDuree Lire(const TDictionnaireParametres& AParametres, const String& ANom)
  {
    return TypeDuree(AParametres.GetReal(ANom));
  }
  static Boolean TryLire(const TDictionnaireParametres& AParametres, const String& ANom, TypeDuree& AValeur)
  {
    return AParametres.TryGetReal(ANom, AValeur.FValeur);
  }
  static Boolean Differents(const TypeDuree& A, const TypeDuree& B) { return A.ComparerAvec(B) != 0; }
};

// A small set (one storage word) travels as a Cardinal, masked to its range.
template <class S>
struct CodecEnsembleCardinal
{
  using Type = S;
  static Cardinal EnCardinal(const S& AValeur)
  {
    Cardinal c = 0;
    for (int e = 0; e < S::NombreElementsPossibles; ++e)
      if (AValeur.Contient(e))
        c |= Cardinal{1} << e;
    return c;
  }
  static S DepuisCardinal(Cardinal AValeur)
  {
    S s;
    for (int e = 0; e < S::NombreElementsPossibles && e < 32; ++e)
      if (AValeur & (Cardinal{1} << e))
        s.Inclure(e);
    return s;
  }
  static Intf<ICustomParametre> Creer(const S& AValeur, const String& ANom)
  {
    return TParametresBase::CreerParametreCardinal(EnCardinal(AValeur), ANom);
  }
  static S Lire(const TDictionnaireParametres& AParametres, const String& ANom)
  {
    return DepuisCardinal(AParametres.GetCardinal(ANom));
  }
  static Boolean TryLire(const TDictionnaireParametres& AParametres, const String& ANom, S& AValeur)
  {
    Cardinal c;
    if (!AParametres.TryGetCardinal(ANom, c))
      return false;
    AValeur = DepuisCardinal(c);
    return true;
  }
  static Boolean Differents(const S& A, const S& B) { return !(A == B); }
};

// An enumeration travels as a Cardinal.
template <class E>
struct CodecEnumCardinal
{
  using Type = E;
  static Intf<ICustomParametre> Creer(const E& AValeur, const String& ANom)
  {
    return TParametresBase::CreerParametreCardinal(static_cast<Cardinal>(AValeur), ANom);
  }
  static E Lire(const TDictionnaireParametres& AParametres, const String& ANom)
  {
    return static_cast<E>(AParametres.GetCardinal(ANom));
  }
  static Boolean TryLire(const TDictionnaireParametres& AParametres, const String& ANom, E& AValeur)
  {
    Cardinal c;
    if (!AParametres.TryGetCardinal(ANom, c))
      return false;
    AValeur = static_cast<E>(c);
    return true;
  }
  static Boolean Differents(const E& A, const E& B) { return A != B; }
};

template <class T>
struct TCodecParDefaut;
template <>
struct TCodecParDefaut<Boolean>
{
  using Type = CodecBooleen;
};
template <>
struct TCodecParDefaut<Integer>
{
  using Type = CodecInteger;
};
template <>
struct TCodecParDefaut<Cardinal>
{
  using Type = CodecCardinal;
};
template <>
struct TCodecParDefaut<String>
{
  using Type = CodecChaine;
};
template <>
struct TCodecParDefaut<Int64>
{
  using Type = CodecInt64;
};
template <>
struct TCodecParDefaut<TypeDomaine>
{
  using Type = CodecDomaine;
};
template <>
struct TCodecParDefaut<TypeDuree>
{
  using Type = CodecDuree;
};
template <>
struct TCodecParDefaut<Byte>
{
  using Type = CodecOctet;
};

// The codec given, or the one of the member's type.
template <class C, class M>
struct TCodecChoisi
{
  using Type = C;
};
template <class M>
struct TCodecChoisi<void, M>
{
  using Type = typename TCodecParDefaut<M>::Type;
};

// --- The table ---

template <class B>
class TCustomValeurParametre
{
public:
  using TypeApres = void (B::*)();

  TCustomValeurParametre(Cardinal AIndice, const Char* ATag, TypeApres AApres, const Char* AAnnonce)
    : Indice(AIndice), Tag(ATag), Apres(AApres), Annonce(AAnnonce)
  {
  }
  virtual ~TCustomValeurParametre() = default;

  virtual void Defaut(B& ABloc) const = 0;
  // Reads the value under the tag and hands it to the block's setter.
  virtual void Appliquer(B& ABloc, const TDictionnaireParametres& AParametres) const = 0;
  virtual Boolean Egales(const B& A, const B& AAutre) const = 0;

  const Cardinal Indice;
  // The name the value is recorded under (empty for a lone value).
  const String Tag;
  // Run after every store: what the block derives from the value.
  const TypeApres Apres;
  // The name announced after a change; none when empty.
  const String Annonce;
};

template <class B, class M>
class TValeurParametreTypee : public TCustomValeurParametre<B>
{
public:
  TValeurParametreTypee(Cardinal AIndice, M B::*AMembre, const Char* ATag,
                        typename TCustomValeurParametre<B>::TypeApres AApres, const Char* AAnnonce)
    : TCustomValeurParametre<B>(AIndice, ATag, AApres, AAnnonce), Membre(AMembre)
  {
  }

  virtual Boolean Differents(const M& A, const M& AAutre) const = 0;
  virtual Intf<ICustomParametre> Creer(const M& AValeur) const = 0;

  M B::*const Membre;
};

template <class B, class C>
class TValeurParametre final : public TValeurParametreTypee<B, typename C::Type>
{
  using M = typename C::Type;

public:
  TValeurParametre(Cardinal AIndice, M B::*AMembre, M ADefaut, const Char* ATag,
                   typename TCustomValeurParametre<B>::TypeApres AApres, const Char* AAnnonce)
    : TValeurParametreTypee<B, M>(AIndice, AMembre, ATag, AApres, AAnnonce), FDefaut(std::move(ADefaut))
  {
  }

  void Defaut(B& ABloc) const override { ABloc.*this->Membre = FDefaut; }
  void Appliquer(B& ABloc, const TDictionnaireParametres& AParametres) const override
  {
    ABloc.ModifierValeur(this->Indice, this->Membre, C::Lire(AParametres, this->Tag));
  }
  Boolean Egales(const B& A, const B& AAutre) const override
  {
    return !C::Differents(A.*this->Membre, AAutre.*this->Membre);
  }
  Boolean Differents(const M& A, const M& AAutre) const override { return C::Differents(A, AAutre); }
  Intf<ICustomParametre> Creer(const M& AValeur) const override { return C::Creer(AValeur, this->Tag); }

private:
  M FDefaut;
};

template <class B>
class TDescriptionParametres
{
public:
  TDescriptionParametres(std::initializer_list<TCustomValeurParametre<B>*> AValeurs)
  {
    for (TCustomValeurParametre<B>* valeur : AValeurs)
    {
      XI_VERIFIE(!Trouver(valeur->Indice), "deux valeurs d'un bloc sous le même indice");
      FValeurs.emplace_back(valeur);
    }
  }

  const TCustomValeurParametre<B>* Trouver(Cardinal AIndice) const
  {
    for (const auto& valeur : FValeurs)
      if (valeur->Indice == AIndice)
        return valeur.get();
    return nullptr;
  }

  const std::vector<std::unique_ptr<TCustomValeurParametre<B>>>& Valeurs() const { return FValeurs; }

private:
  std::vector<std::unique_ptr<TCustomValeurParametre<B>>> FValeurs;
};

// The block's side of the table: B derives from TParametresDecrits<B> and
// gives its table through a static Description().
template <class B>
class TParametresDecrits : public TParametresBase
{
  XI_DECLARER_CLASSE(TParametresDecrits, TParametresBase)

  // The generic setter: compares, prepares, stores (then derives), records
  // under the table's tag and announces under the table's name.
  template <class M>
  Boolean ModifierValeur(Cardinal AIndice, M B::*AMembre, const M& AValeur)
  {
    const auto* valeur = dynamic_cast<const TValeurParametreTypee<B, M>*>(B::Description().Trouver(AIndice));
    XI_VERIFIE(valeur && valeur->Membre == AMembre, "valeur de bloc absente de sa table");
    B& bloc = static_cast<B&>(*this);
    M& stockee = bloc.*AMembre;
    if (!valeur->Differents(stockee, AValeur))
      return false;
    const M ancienne = stockee;
    auto deriver = [&bloc, valeur] {
      if (valeur->Apres)
        (bloc.*valeur->Apres)();
    };
    Changer(
      AIndice,
      [&] {
        stockee = AValeur;
        deriver();
      },
      [&] {
        stockee = ancienne;
        deriver();
      },
      [&] { return TypeListeParametres{valeur->Creer(AValeur)}; }, valeur->Annonce, &stockee);
    return true;
  }

protected:
  TParametresDecrits() = default;

  template <class C = void, class M>
  static TCustomValeurParametre<B>*
  Valeur(Cardinal AIndice, M B::*AMembre, std::type_identity_t<M> ADefaut, const Char* ATag = u"",
         typename TCustomValeurParametre<B>::TypeApres AApres = nullptr, const Char* AAnnonce = u"")
  {
    using Codec = typename TCodecChoisi<C, M>::Type;
    return new TValeurParametre<B, Codec>(AIndice, AMembre, std::move(ADefaut), ATag, AApres, AAnnonce);
  }

  // Every value of the table its default.
  void InitialiserValeursDecrites()
  {
    for (const auto& valeur : B::Description().Valeurs())
      valeur->Defaut(static_cast<B&>(*this));
  }

  // False when the table does not hold the index.
  Boolean AppliquerValeurDecrite(Cardinal AIndice, const TDictionnaireParametres& AParametres)
  {
    const TCustomValeurParametre<B>* valeur = B::Description().Trouver(AIndice);
    if (!valeur)
      return false;
    valeur->Appliquer(static_cast<B&>(*this), AParametres);
    return true;
  }

  Boolean ValeursDecritesEgales(const B& AAutre) const
  {
    for (const auto& valeur : B::Description().Valeurs())
      if (!valeur->Egales(static_cast<const B&>(*this), AAutre))
        return false;
    return true;
  }
};

// A hand-written setter's steps 2 to 5 once it has found a difference: the
// whole of AStocke (a record, a table) is replaced by ANouveau, AApres
// derives what follows, and a failed recording puts the old record back.
template <class T>
void ChangerGroupe(TParametresBase& ABloc, Cardinal AIndice, T& AStocke, const T& ANouveau,
                   const std::function<TypeListeParametres()>& AValeurs, const std::function<void()>& AApres = {},
                   const String& AAnnonce = {})
{
  const T ancien = AStocke;
  ABloc.Changer(
    AIndice,
    [&] {
      AStocke = ANouveau;
      if (AApres)
        AApres();
    },
    [&] {
      AStocke = ancien;
      if (AApres)
        AApres();
    },
    AValeurs, AAnnonce, &AStocke);
}

// One field of a group record: its tag, how it differs, travels and is
// read back. A group setter sends the fields that differ; its replay
// overwrites the fields whose tag is present.
template <class R>
struct TChampGroupe
{
  const Char* Tag;
  std::function<Boolean(const R&, const R&)> Differe;
  std::function<Intf<ICustomParametre>(const R&)> Creer;
  std::function<void(R&, const TDictionnaireParametres&)> Lire;
};

template <class C, class R>
TChampGroupe<R> Champ(const Char* ATag, typename C::Type R::*AMembre)
{
  return {ATag, [AMembre](const R& A, const R& B) { return C::Differents(A.*AMembre, B.*AMembre); },
          [AMembre, ATag](const R& A) { return C::Creer(A.*AMembre, ATag); },
          [AMembre, ATag](R& A, const TDictionnaireParametres& P) { C::TryLire(P, ATag, A.*AMembre); }};
}

// The fields of ANouveau that differ from AAncien, in the table's order.
template <class R>
TypeListeParametres ChampsDifferents(const std::vector<TChampGroupe<R>>& AChamps, const R& AAncien, const R& ANouveau)
{
  TypeListeParametres valeurs;
  for (const TChampGroupe<R>& champ : AChamps)
    if (champ.Differe(AAncien, ANouveau))
      valeurs.push_back(champ.Creer(ANouveau));
  return valeurs;
}

template <class R>
void LireChamps(const std::vector<TChampGroupe<R>>& AChamps, R& ARecord, const TDictionnaireParametres& AParametres)
{
  for (const TChampGroupe<R>& champ : AChamps)
    champ.Lire(ARecord, AParametres);
}
