// Results of service calls and the exceptions that cross between server and
// client. A result is a tree: a service that works on many articles returns
// one result whose children tell what happened to each. Kinds of failure are
// recognised by the interfaces a result offers, never by its class.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/MetaInfo.h"
#include "foundation/runtime/Modules.h"
#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/serialisation/Serialisation.h"

#include <initializer_list>
#include <memory>
#include <vector>

struct IResultat;
using IResultats = std::vector<Intf<IResultat>>;

struct IResultat : virtual IInterface
{
  static constexpr TGUID IID = "{AC15BF1D-9D54-4066-8558-52E28EF62EC8}"_guid;

  virtual String GetMessage() = 0;
  virtual Boolean EstUneErreur() = 0;
  virtual Boolean EstUneAnnulation() = 0;
  virtual Integer GetNombreResultats() = 0;
  // A copy of the direct children.
  virtual IResultats GetResultats() = 0;
  // Every descendant, depth first; not the result itself.
  virtual IResultats GetTousLesResultats() = 0;
  // EResultatAnnulation for a cancellation, else EResultat, carrying this
  // result.
  [[noreturn]] virtual void Lever() = 0;
  // Nil is ignored.
  virtual void AjouterResultat(const Intf<IResultat>& resultat) = 0;
  virtual void AjouterAuResultat(const Intf<IResultat>& parent) = 0;

protected:
  ~IResultat() = default;
};

struct IErreur : virtual IResultat
{
  static constexpr TGUID IID = "{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}"_guid;

  // Appends this error to resultat, first made a TErreur(message) when nil.
  virtual void AjouterAuResultatOuCreer(Intf<IResultat>& resultat, StringView message) = 0;

protected:
  ~IErreur() = default;
};

// A failure reported by the database layer, with its status flags.
struct IErreurStatut : virtual IErreur
{
  static constexpr TGUID IID = "{EDED4606-67B7-4C97-AA7C-A96194223A5A}"_guid;

  virtual Boolean EstErreurGrave() = 0;
  virtual Boolean EstAvertissement() = 0;
  virtual Boolean EstATracer() = 0;
  virtual Boolean EstMessageUtilisateur() = 0;
  virtual Boolean EstAbandon() = 0;

protected:
  ~IErreurStatut() = default;
};

struct IResultatAvecTitre : virtual IInterface
{
  static constexpr TGUID IID = "{1EAFF3FC-B25F-42B0-81AA-AFA9D7773B01}"_guid;

  virtual String GetTitre() = 0;

protected:
  ~IResultatAvecTitre() = default;
};

struct IExceptionAvecResultat : virtual IInterface
{
  static constexpr TGUID IID = "{C275F90D-68F5-418E-82DF-A3280560C496}"_guid;

  virtual Intf<IResultat> GetResultat() = 0;

protected:
  ~IExceptionAvecResultat() = default;
};

// Markers: the kinds of failure callers test for.
struct IResultatDroitsInsuffisant : virtual IInterface
{
  static constexpr TGUID IID = "{CFEC5AD5-A0C1-4902-93B7-CBCD2F51D278}"_guid;

protected:
  ~IResultatDroitsInsuffisant() = default;
};

struct IBaseArticleInexistant : virtual IInterface
{
  static constexpr TGUID IID = "{9FB55C4A-5A37-429F-B84B-40BDEACD8CC8}"_guid;

protected:
  ~IBaseArticleInexistant() = default;
};

struct IArretServeurNecessaire : virtual IInterface
{
  static constexpr TGUID IID = "{511D0675-E0BC-4961-9430-12E78C7B8C2E}"_guid;

protected:
  ~IArretServeurNecessaire() = default;
};

XI_DECLARER_RS(RS_ErreurBaseDeDonnees, u"Erreur base de données");
XI_DECLARER_RS(RS_Detail, u"Détail :");
XI_DECLARER_RS(RS_ObjetLuPasUneException_S, u"L'objet lu de classe \"%s\" n'est pas une exception sérialisable.");

// --- Results ---

// Frees itself on its last release, also when a reader makes it.
class TResultat : public TObjetSerialisable, public virtual IResultat
{
  XI_DECLARER_CLASSE_SERIALISABLE(TResultat, TObjetSerialisable)

  TResultat();

  String GetMessage() override;
  Boolean EstUneErreur() override;
  Boolean EstUneAnnulation() override;
  Integer GetNombreResultats() override;
  IResultats GetResultats() override;
  IResultats GetTousLesResultats() override;
  [[noreturn]] void Lever() override;
  void AjouterResultat(const Intf<IResultat>& resultat) override;
  void AjouterAuResultat(const Intf<IResultat>& parent) override;

  // The number of children, then each child with its class.
  void Serialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  IResultats FResultats;
};

class TResultatAvecTitre : public TResultat, public virtual IResultatAvecTitre
{
  XI_DECLARER_CLASSE_SERIALISABLE(TResultatAvecTitre, TResultat)

  TResultatAvecTitre() = default;

  String GetTitre() override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;
};

// An error without a text of its own.
class TErreur_ : public TResultat, public virtual IErreur
{
  XI_DECLARER_CLASSE_SERIALISABLE(TErreur_, TResultat)

  TErreur_() = default;

  Boolean EstUneErreur() override;
  void AjouterAuResultatOuCreer(Intf<IResultat>& resultat, StringView message) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;
};

class TErreur : public TErreur_
{
  XI_DECLARER_CLASSE_SERIALISABLE(TErreur, TErreur_)

  TErreur() = default;
  explicit TErreur(String message) : FMessage(std::move(message)) {}

  String GetMessage() override;

  // As TResultat, then the message.
  void Serialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) override;

private:
  String FMessage;
};

class TErreurAnnulation : public TErreur
{
  XI_DECLARER_CLASSE_SERIALISABLE(TErreurAnnulation, TErreur)

  using TErreur::TErreur;

  Boolean EstUneAnnulation() override;
};

// The status byte holds eight flags of the database layer; only bits 2 to 7
// mean something here (see the Est... operations).
class TErreurStatut : public TErreur, public virtual IErreurStatut
{
  XI_DECLARER_CLASSE_SERIALISABLE(TErreurStatut, TErreur)

  TErreurStatut() = default;
  TErreurStatut(String message, Byte statut) : TErreur(std::move(message)), FStatut(statut) {}

  // None when source (the database layer's failure) is none.
  static Intf<IErreurStatut> DepuisSystemeBaseDeDonnees(const Intf<IInterface>& source, Byte statut);

  Byte Statut() const { return FStatut; }

  Boolean EstErreurGrave() override { return Bit(2); }
  Boolean EstAvertissement() override { return Bit(3); }
  Boolean EstUneAnnulation() override { return Bit(4); }
  Boolean EstAbandon() override { return Bit(5); }
  Boolean EstATracer() override { return Bit(6) || Bit(7); }
  Boolean EstMessageUtilisateur() override { return Bit(7); }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  Boolean Bit(int numero) const { return (FStatut >> numero) & 1u; }

  Byte FStatut = 0;
};

// --- Serialisable exceptions ---

class EExceptionSerialisable;
using TypeConstructeurException = EExceptionSerialisable* (*)();

struct TypeConstructionException
{
  TClass Classe = nullptr;
  TypeConstructeurException Constructeur = nullptr;
};

// Placed first in the body of a serialisable exception class in place of
// XI_DECLARER_CLASSE: gives the class the factory a reader recreates it with
// (the default constructor), and lets a copy be raised or made as this very
// class. A class declared with the plain macro is written under its own name
// but has no factory, so reading it fails rather than make its parent.
#define XI_DECLARER_CLASSE_EXCEPTION_SERIALISABLE(NomClasse, ClasseParente)                                            \
  XI_DECLARER_CLASSE(NomClasse, ClasseParente)                                                                         \
  static EExceptionSerialisable* CreerPourLecture()                                                                    \
  {                                                                                                                    \
    return new NomClasse();                                                                                            \
  }                                                                                                                    \
  static Intf<IMetaInfoClasse> DeclarerMetaInfoClasse()                                                                \
  {                                                                                                                    \
    return DeclarerMetaInfoClasseDe(&InfoClasse, &NomClasse::CreerPourLecture);                                        \
  }                                                                                                                    \
  TypeConstructionException ConstructionVirtuelle() const override                                                     \
  {                                                                                                                    \
    return {&InfoClasse, &NomClasse::CreerPourLecture};                                                                \
  }                                                                                                                    \
  [[noreturn]] void Relancer() const override                                                                          \
  {                                                                                                                    \
    throw *this;                                                                                                       \
  }                                                                                                                    \
  EExceptionSerialisable* Dupliquer() const override                                                                   \
  {                                                                                                                    \
    return new NomClasse(*this);                                                                                       \
  }                                                                                                                    \
                                                                                                                       \
public:

// A serialisable exception class without fields of its own.
#define XI_DECLARER_EXCEPTION_SERIALISABLE(NomClasse, ClasseParente)                                                   \
  class NomClasse : public ClasseParente                                                                               \
  {                                                                                                                    \
    XI_DECLARER_CLASSE_EXCEPTION_SERIALISABLE(NomClasse, ClasseParente)                                                \
    using ClasseParente::ClasseParente;                                                                                \
    NomClasse() = default;                                                                                             \
  }

// An exception that is also a serialisable object: a formatter writes it
// with its class and a reader recreates it as that class. Thrown by value
// like every exception; its interfaces count no references, since its
// lifetime is that of the exception object.
class EExceptionSerialisable : public Exception, public virtual IFSComplet, public virtual IAvecMetaInfoClasse
{
public:
  static constexpr TInfoClasse InfoClasse{"EExceptionSerialisable", &Exception::InfoClasse};
  using inherited = Exception;
  TClass ClassType() const override { return &InfoClasse; }

  EExceptionSerialisable() : Exception(String()) {}
  explicit EExceptionSerialisable(String message) : Exception(std::move(message)) {}
  EExceptionSerialisable(const EExceptionSerialisable&) = default;
  ~EExceptionSerialisable() override = default;

  HRESULT QueryInterface(const TGUID& iid, void** objet) override;
  Integer _AddRef() override { return 1; }
  Integer _Release() override { return 1; }

  // The message; a descendant writes (reads) its inherited part first.
  void Serialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) override;

  // Registers the class's factory unless the class has one already.
  static Intf<IMetaInfoClasse> DeclarerMetaInfoClasseDe(TClass classe, TypeConstructeurException constructeur);
  static EExceptionSerialisable* CreerPourLecture() { return new EExceptionSerialisable(); }
  static Intf<IMetaInfoClasse> DeclarerMetaInfoClasse();
  // The class's virtual constructor: each descendant's comes with
  // XI_DECLARER_CLASSE_EXCEPTION_SERIALISABLE.
  virtual TypeConstructionException ConstructionVirtuelle() const { return {&InfoClasse, &CreerPourLecture}; }
  // Declares the class of the instance on the way.
  Intf<IMetaInfoClasse> GetMetaInfoClasse() override;

  // Raises a copy of this exception as its own class.
  [[noreturn]] virtual void Relancer() const;
  // A heap copy of this exception as its own class, freed with delete.
  virtual EExceptionSerialisable* Dupliquer() const;

  // Writes the exception with its class; reads one back, none for "NIL".
  // A class that is not a serialisable exception raises. Readers of
  // exceptions use Lire: the formatter's LireObjet makes only objects.
  static void Ecrire(const Intf<IFormatter>& formatter, const EExceptionSerialisable& exception,
                     TypeClasseFormatSerialisation format = &TFSComplet::InfoFormat);
  static std::unique_ptr<EExceptionSerialisable> Lire(const Intf<IFormatter>& formatter,
                                                      TypeClasseFormatSerialisation format = &TFSComplet::InfoFormat);

  // The exception behind an interface a reader handed back, or none.
  static EExceptionSerialisable* DepuisInterface(const Intf<IInterface>& objet);

protected:
  // Looks the GUID up among the interfaces the class offers; a descendant
  // adds its own and then asks its parent.
  virtual Boolean TrouverInterface(const TGUID& iid, void** objet);
};

// Carries a result back as an exception.
class EResultat : public EExceptionSerialisable, public virtual IExceptionAvecResultat
{
  XI_DECLARER_CLASSE_EXCEPTION_SERIALISABLE(EResultat, EExceptionSerialisable)

  EResultat() = default;
  // The message is the result's (empty without one).
  explicit EResultat(const Intf<IResultat>& resultat);

  Intf<IResultat> GetResultat() override { return FResultat; }

  // Appends the carried result to parent's children; parent becomes the
  // carried result and gives the message. Nothing for a nil parent.
  void AjouterResultatParent(const Intf<IResultat>& parent);

  // As EExceptionSerialisable, then the result with its class (nil
  // allowed). Reading takes the result's message when one comes.
  void Serialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

  Intf<IResultat> FResultat;
};

XI_DECLARER_EXCEPTION_SERIALISABLE(EResultatAnnulation, EResultat);

// --- Gathering and formatting ---

// Nothing when sousErreur is nil; otherwise erreur, made a TErreur with the
// context formatted with the arguments when nil, receives sousErreur.
void AjouterSousErreur(const Intf<IResultat>& sousErreur, Intf<IErreur>& erreur, StringView contexte,
                       std::initializer_list<TVarRec> arguments = {});

// The error's message, then for each descendant the separator, its title
// and CR LF when asked and it has one, and its message. Empty for nil.
String ConcatenerMessagesResultat(const Intf<IResultat>& erreur, Boolean avecTitres, StringView separateur);
// The same, each descendant on its own line after the prefix.
String FormaterErreurAvecPrefixe(const Intf<IResultat>& erreur, Boolean avecTitres, StringView prefixe);
// The message, then, when there are descendants, a "Détail :" block with
// one line per descendant. Empty for nil.
String FormaterResultatAvecDetail(const Intf<IResultat>& resultat);

// Frees an object a reader handed back and nobody keeps: an exception, or
// an object owned by its reader (a counted one goes with its reference).
void LibererObjetLu(Intf<IInterface>& objet);

// Declares the unit's serialisable classes so that readers can recreate
// them before any has been written.
void InitialiserResultat();
inline constexpr TypeModule ModuleResultat{"Resultat", &InitialiserResultat, nullptr};
