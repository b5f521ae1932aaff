// Typed parameters: a named, typed, serialisable value held by an object
// (the changed values of a parameter block, the data of a network order, the
// declared properties of a serialisable object). One class per value type
// holds the value and hands every typed step to the value's descriptor.
//
// Each parameter class is linked in the meta-information registry with its
// value type, so that a type name leads to a parameter of the right class:
//
//   Intf<IMetaInfo> type = TSingletonMetaInfo::GetMetaInfoParNom(u"LongWord");
//   Intf<IMetaInfoClasse> classe = type.Query<IAvecClasseParametre>()->GetMetaInfoClasse();
//   Intf<ICustomParametre> p = classe.Query<IInstanciateurParametre>()->Creer(u"Nombre");
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/MetaInfo.h"
#include "foundation/runtime/Modules.h"
#include "foundation/runtime/Traces.h"
#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/serialisation/Serialisation.h"
#include "foundation/typed/LiensTypeClasse.h"
#include "foundation/typed/MethodesTypes.h"

#include <concepts>
#include <type_traits>
#include <utility>

class TCustomParametre;
struct IAvecMetaInfoTypeDonnee;
struct IAvecClasseParametre;
// The registry links of the parameter classes (LiensTypeClasse.h).
using TAvecClasseParametre = TLienVersClasse<"TAvecClasseParametre", IAvecClasseParametre>;
using TAvecMetaInfoTypeDonnee = TLienVersType<"TAvecMetaInfoTypeDonnee", IAvecMetaInfoTypeDonnee, TAvecClasseParametre>;

struct ICustomParametre : virtual IInterface
{
  static constexpr TGUID IID = "{1E1B3732-7B06-4F59-AEFD-42FB1C176AE6}"_guid;

  virtual String GetNom() = 0;
  // The parameter object itself.
  virtual TCustomParametre* GetObjet() = 0;

protected:
  ~ICustomParametre() = default;
};

// The parameter factory of a class, attached to its meta-information.
struct IInstanciateurParametre : virtual IInterface
{
  static constexpr TGUID IID = "{B69D7FFA-9184-4D80-A2AE-8C2B59264A76}"_guid;

  // A new parameter of the class, named nom, freed on its last release.
  virtual Intf<ICustomParametre> Creer(StringView nom) = 0;

protected:
  ~IInstanciateurParametre() = default;
};

// On a parameter class's meta-information: the meta-information of its
// value type.
struct IAvecMetaInfoTypeDonnee : virtual IInterface
{
  static constexpr TGUID IID = "{562E19EB-E9DE-4043-8C4C-C79148289B61}"_guid;

  virtual Intf<IMetaInfo> GetMetaInfo() = 0;
  virtual void SetMetaInfo(const Intf<IMetaInfo>& metaInfo) = 0;

protected:
  ~IAvecMetaInfoTypeDonnee() = default;
};

// On a value type's meta-information: the parameter class that holds values
// of that type.
struct IAvecClasseParametre : virtual IInterface
{
  static constexpr TGUID IID = "{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}"_guid;

  virtual Intf<IMetaInfoClasse> GetMetaInfoClasse() = 0;
  // Kept without counting it: the parameter class's meta-information already
  // counts a reference on the value type's.
  virtual void SetMetaInfoClasse(const Intf<IMetaInfoClasse>& metaInfoClasse) = 0;
  virtual TAvecClasseParametre* GetObjet() = 0;

protected:
  ~IAvecClasseParametre() = default;
};

XI_DECLARER_RS(RS_ParametreDeClasseIncorrecte_S_S_S,
               u"Transtypage de classe incorrect : le paramètre \"%s\" est de classe %s et non %s");

// A parameter class's virtual constructor: a new parameter named nom with
// the zero value of its type; avecLiberationAuto is the reference-counting
// flag of TObjetInterfacable.
using TypeConstructeurParametre = TCustomParametre* (*)(const String& nom, Boolean avecLiberationAuto);

// The class-level operations of a parameter class.
struct TypeClasseParametre
{
  TClass Classe = nullptr;
  TypeConstructeurParametre Constructeur = nullptr;
  Intf<IMetaInfo> (*DeclarerMetaInfoValeur)() = nullptr;
};

class TCustomParametre : public TObjetSerialisable,
                         public virtual ICustomParametre,
                         public virtual IFSElements,
                         public virtual ITracable
{
  XI_DECLARER_CLASSE(TCustomParametre, TObjetSerialisable)

  TCustomParametre(const String& ANom, Boolean AAvecLiberationAuto);
  ~TCustomParametre() override;

  String GetNom() override { return FNom; }
  TCustomParametre* GetObjet() override { return this; }
  void SetNom(const String& ANom) { FNom = ANom; }
  // True: the parameter owns its value and releases it whenever the value
  // is emptied, replaced or the parameter destroyed (only objects are freed).
  Boolean GetLiberer() const { return FLiberer; }
  void SetLiberer(Boolean ALiberer) { FLiberer = ALiberer; }
  // Carried with the parameter, written and read with it; means nothing here.
  Integer GetReserve() const { return FReserve; }
  void SetReserve(Integer AReserve) { FReserve = AReserve; }

  // The whole parameter: False, Nom, Liberer, Reserve, then the value. A
  // failed read leaves the parameter as it was.
  void Serialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // The value alone.
  void SerialiserElements(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserElements(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override;

  virtual void EcrireValeur(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  // The value read replaces the current one, which is emptied first.
  virtual void LireValeur(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;

  // Copies Nom and Liberer, not Reserve; a typed parameter also copies the
  // value and requires a source of its own class (EInvalidCast otherwise).
  virtual void Assign(TCustomParametre* ASource);

  // Tracing is enabled until switched off.
  Boolean GetTraceActive() override;
  void SetTraceActive(Boolean AActive) override;
  // The trace of the value; empty here.
  String TracerAttributs(TCustomTraceur* ATraceur) override;
  String TracerElements(Boolean AComplet, TCustomTraceur* ATraceur) override;
  // Empty when tracing is disabled; otherwise a "classe" paragraph named
  // after the class, holding the attributes then the elements one level in.
  String Tracer(Boolean AComplet, TCustomTraceur* ATraceur) override;
  String TraceDebug() override;

  // The class-level operations of the instance's class.
  virtual TypeClasseParametre ClasseParametre() const = 0;

  // The class's meta-information, on first demand with its two parameter
  // factories (IInstanciateur and IInstanciateurParametre) and linked with
  // its value type: the first parameter class declared for a value type
  // stays the one its name leads to. Takes the registry's lock.
  static Intf<IMetaInfoClasse> DeclarerMetaInfoClasseParametre(const TypeClasseParametre& AClasse);

  // Declares the instance's class on the way, as its class declares itself.
  Intf<IMetaInfoClasse> GetMetaInfoClasse() override;

  // Raises EInvalidCast: parametre (none allowed) is not of class attendue.
  [[noreturn]] static void LeverClasseIncorrecte(TCustomParametre* AParametre, TClass AAttendue);

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  TCustomTracable& EtatTrace();

  Possede<TCustomTracable> FEtatTrace; // made on the first use of ITracable
  String FNom;
  Boolean FLiberer = false;
  Integer FReserve = 0;
};

// The parameter as an instance of P (none for none); a parameter of another
// class raises EInvalidCast.
template <class P>
P* ParametreComme(TCustomParametre* AParametre)
{
  if (!AParametre)
    return nullptr;
  if (!AParametre->InheritsFrom(&P::InfoClasse))
    TCustomParametre::LeverClasseIncorrecte(AParametre, &P::InfoClasse);
  return static_cast<P*>(AParametre);
}

// The parameter of value type T whose typed steps are D's.
template <class T, DescripteurValeur D>
requires std::same_as<T, typename D::TypeValeur>
class TParametre : public TCustomParametre
{
public:
  using TypeValeur = T;
  using Descripteur = D;

  // Counted, and not owning its value until told.
  TParametre(const String& ANom, T AValeur) : TCustomParametre(ANom, true), FValeur(std::move(AValeur)) {}
  ~TParametre() override { D::Vider(FValeur, GetLiberer()); }

  virtual T GetValeur() { return FValeur; }
  // Empties the current value, then stores the new one; storing the value
  // the parameter already holds keeps it.
  virtual void SetValeur(const T& AValeur) { Remplacer(AValeur); }

  void Assign(TCustomParametre* ASource) override
  {
    if (!ASource || !ASource->InheritsFrom(ClassType()))
      LeverClasseIncorrecte(ASource, ClassType());
    if (ASource == this)
      return;
    const T valeur = static_cast<TParametre*>(ASource)->FValeur;
    const Boolean memeValeur = MemeValeur(valeur);
    const Boolean possedait = GetLiberer();
    if (!memeValeur)
      D::Vider(FValeur, possedait);
    TCustomParametre::Assign(ASource);
    FValeur = valeur;
    // An owned object stays owned once: a copy that owned it too would free
    // it a second time.
    if constexpr (ValeurPossedee)
      if (FValeur)
        SetLiberer(memeValeur && possedait);
  }

  String TracerAttributs(TCustomTraceur* ATraceur) override
  {
    return GetTraceActive() ? D::Tracer(FValeur, false, ATraceur) : String();
  }

  void EcrireValeur(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override
  {
    D::Serialiser(FValeur, AFormateur, AFormat);
  }
  void LireValeur(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat) override
  {
    Remplacer(D::Deserialiser(AFormateur, AFormat));
  }

  static Intf<IMetaInfo> DeclarerMetaInfoValeur() { return D::DeclarerMetaInfo(); }

protected:
  T FValeur;

private:
  // Only object references are freed by their descriptor.
  static constexpr Boolean ValeurPossedee = std::is_same_v<T, TObject*>;

  Boolean MemeValeur(const T& AValeur) const
  {
    if constexpr (ValeurPossedee)
      return AValeur == FValeur;
    else
      return false;
  }

  void Remplacer(T AValeur)
  {
    if (!MemeValeur(AValeur))
      D::Vider(FValeur, GetLiberer());
    FValeur = std::move(AValeur);
  }
};

// The virtual constructor of a parameter class P.
template <class P>
TCustomParametre* ConstruireParametre(const String& ANom, Boolean AAvecLiberationAuto)
{
  P* parametre = Creer<P>(ANom, typename P::TypeValeur{});
  if (!AAvecLiberationAuto)
    parametre->DesactiverLiberationAuto();
  return parametre;
}

// Placed first in the body of a parameter class in place of XI_DECLARER_CLASSE:
// gives the class its class-level operations and its DeclarerMetaInfoClasse.
#define XI_DECLARER_CLASSE_PARAMETRE(NomClasse, ClasseParente)                                                         \
  XI_DECLARER_CLASSE(NomClasse, ClasseParente)                                                                         \
  static TypeClasseParametre InfoParametre()                                                                           \
  {                                                                                                                    \
    return {&InfoClasse, &ConstruireParametre<NomClasse>, &NomClasse::DeclarerMetaInfoValeur};                         \
  }                                                                                                                    \
  TypeClasseParametre ClasseParametre() const override                                                                 \
  {                                                                                                                    \
    return InfoParametre();                                                                                            \
  }                                                                                                                    \
  static Intf<IMetaInfoClasse> DeclarerMetaInfoClasse()                                                                \
  {                                                                                                                    \
    return DeclarerMetaInfoClasseParametre(InfoParametre());                                                           \
  }                                                                                                                    \
                                                                                                                       \
public:

// A member of the family: the parameter of one value type, with nothing of
// its own but its name.
#define XI_DECLARER_PARAMETRE(NomClasse, TypeValeur_, Descripteur_)                                                    \
  class NomClasse : public TParametre<TypeValeur_, Descripteur_>                                                       \
  {                                                                                                                    \
    using TParametreBase_ = TParametre<TypeValeur_, Descripteur_>;                                                     \
    XI_DECLARER_CLASSE_PARAMETRE(NomClasse, TParametreBase_)                                                           \
    using TParametreBase_::TParametreBase_;                                                                            \
  }

XI_DECLARER_PARAMETRE(TParametreBooleen, Boolean, TMethodesBooleen);
XI_DECLARER_PARAMETRE(TParametreCardinal, Cardinal, TMethodesCardinal);
XI_DECLARER_PARAMETRE(TParametreDateTime, TDateTime, TMethodesDateTime);
XI_DECLARER_PARAMETRE(TParametreDomaine, TypeDomaine, TMethodes<TypeDomaine>);
XI_DECLARER_PARAMETRE(TParametreInt64, Int64, TMethodesInt64);
XI_DECLARER_PARAMETRE(TParametreInteger, Integer, TMethodesInteger);
XI_DECLARER_PARAMETRE(TParametreReal, Double, TMethodesReal);
XI_DECLARER_PARAMETRE(TParametreString, String, TMethodesString);
XI_DECLARER_PARAMETRE(TParametreDuree, TypeDuree, TMethodesDuree);
XI_DECLARER_PARAMETRE(TParametreInterface, Intf<IInterface>, TMethodesInterface);
XI_DECLARER_PARAMETRE(TParametreSingle, Single, TMethodesSingle);

// --- Factories and registry links ---

// Made for one parameter class: as an ordinary factory, a parameter with an
// empty name, freed on its last release; as a parameter factory, a named one.
class TInstanciateurParametre : public TCustomInstanciateur, public virtual IInstanciateurParametre
{
  XI_DECLARER_CLASSE(TInstanciateurParametre, TCustomInstanciateur)

  explicit TInstanciateurParametre(const TypeClasseParametre& AClasse);

  TObject* Instancier() override;
  Intf<ICustomParametre> Creer(StringView nom) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  TypeConstructeurParametre FConstructeur;
};

// Declares the unit's parameter classes, so that readers and type names find
// them before any has been written.
void InitialiserCustomParametre();
inline constexpr TypeModule ModuleCustomParametre{"CustomParametre", &InitialiserCustomParametre, nullptr};
