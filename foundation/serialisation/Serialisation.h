// Serialisation through formatters: a formatter writes and reads simple
// values and whole objects on a stream. An object goes as the name of its
// class meta-information followed by its content; what the content is, is
// decided by a serialisation format chosen by the caller. The concrete
// formats of bytes (binary, text ...) derive from TCustomFormatter.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Encodages.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Flux.h"
#include "foundation/runtime/Guid.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/MetaInfo.h"
#include "foundation/runtime/Modules.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"

struct IFormatter;
struct TInfoFormatSerialisation;

// A serialisation format is passed around as its class.
using TypeClasseFormatSerialisation = const TInfoFormatSerialisation*;

XI_DECLARER_RS(RS_MetaInfoIncompletes_S, u"Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.");
XI_DECLARER_RS(RS_FabriqueAbsente_S,
               u"Les objets de la classe \"%s\" ne peuvent pas être lus : aucune fabrique n'est déclarée pour elle.");
XI_DECLARER_RS(RS_ObjetSansMetaInfo_S,
               u"L'objet de classe \"%s\" ne peut pas être écrit : il n'a pas de méta-informations.");
XI_DECLARER_RS(RS_ObjetSansInterface_S, u"L'objet de classe \"%s\" ne peut pas être lu : il n'offre pas d'interface.");
XI_DECLARER_RS(RS_InstanceNonPossedee_S,
               u"L'objet de classe \"%s\" se libère sur sa dernière référence : il se lit par LireObjet.");
XI_DECLARER_RS(RS_FormatSerialisationAbsent, u"Format de sérialisation absent");
XI_DECLARER_RS(RS_NombreOctetsNegatif, u"Nombre d'octets négatif");
XI_DECLARER_RS(RS_EcritureTypeInconnu_S_S, u"%s.Write () ne sait pas écrire une donnée de type %s");
XI_DECLARER_RS(RS_LectureTypeInconnu_S_S, u"%s.Read () ne sait pas lire une donnée de type %s");
XI_DECLARER_RS(RS_ObjetsTropImbriques_D, u"Lecture impossible : objets imbriqués sur plus de %0:d niveaux");
XI_DECLARER_RS(RS_TypeElementsInconnu_S,
               u"Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution");

// Whatever an object being written or read may need to know of its
// surroundings; set by the caller, only kept and handed back by formatters.
struct IContexteSerialisation : virtual IInterface
{
  static constexpr TGUID IID = "{665A926C-FCCC-4A68-93AB-744271BB08A1}"_guid;
};

// The named objects of a context. Names are compared exactly (case counts).
struct IContexteSerialisationNomme : virtual IContexteSerialisation
{
  static constexpr TGUID IID = "{3F0D8C62-9B4E-4E27-A1D5-6C2B7E9F0A13}"_guid;

  // A name that is not registered raises EListError.
  virtual TObject* GetObjetNomme(StringView ANom) = 0;
  // Registers or replaces (not owned); nil removes the name.
  virtual void SetObjetNomme(StringView ANom, TObject* AObjet) = 0;
  // A name that is not registered raises EListError.
  virtual Intf<IInterface> GetInterfaceNommee(StringView ANom) = 0;
  // Registers or replaces (counted); nil removes the name.
  virtual void SetInterfaceNommee(StringView ANom, const Intf<IInterface>& AInterface) = 0;
  // The same lookup as GetObjetNomme, answering nil instead of raising.
  virtual TObject* ChercherObjetNomme(StringView ANom) = 0;

protected:
  ~IContexteSerialisationNomme() = default;
};

// The simple values. Every write answers the number of bytes written and
// every read the number consumed, or -1 on failure. Readers of Integer,
// Cardinal and Real store into their variable only on success.
struct IFormatterTypesSimples : virtual IInterface
{
  static constexpr TGUID IID = "{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}"_guid;

  virtual Integer EcrireBool(Boolean valeur) = 0;
  virtual Integer LireBool(Boolean& valeur) = 0;
  virtual Integer EcrireChar(Char valeur) = 0;
  virtual Integer LireChar(Char& valeur) = 0;
  virtual Integer EcrireShortInt(ShortInt valeur) = 0;
  virtual Integer LireShortInt(ShortInt& valeur) = 0;
  virtual Integer EcrireSmallInt(SmallInt valeur) = 0;
  virtual Integer LireSmallInt(SmallInt& valeur) = 0;
  virtual Integer EcrireLongInt(Integer valeur) = 0;
  virtual Integer LireLongInt(Integer& valeur) = 0;
  virtual Integer EcrireInt64(Int64 valeur) = 0;
  virtual Integer LireInt64(Int64& valeur) = 0;
  virtual Integer EcrireInteger(Integer valeur) = 0;
  virtual Integer LireInteger(Integer& valeur) = 0;
  virtual Integer EcrireByte(Byte valeur) = 0;
  virtual Integer LireByte(Byte& valeur) = 0;
  virtual Integer EcrireWord(Word valeur) = 0;
  virtual Integer LireWord(Word& valeur) = 0;
  virtual Integer EcrireLongWord(Cardinal valeur) = 0;
  virtual Integer LireLongWord(Cardinal& valeur) = 0;
  virtual Integer EcrireCardinal(Cardinal valeur) = 0;
  virtual Integer LireCardinal(Cardinal& valeur) = 0;
  virtual Integer EcrireSingle(Single valeur) = 0;
  virtual Integer LireSingle(Single& valeur) = 0;
  virtual Integer EcrireDouble(Double valeur) = 0;
  virtual Integer LireDouble(Double& valeur) = 0;
  // The 80-bit real of files and the wire; its value is held as a Double.
  virtual Integer EcrireExtended(Double valeur) = 0;
  virtual Integer LireExtended(Double& valeur) = 0;
  virtual Integer EcrireReal(Double valeur) = 0;
  virtual Integer LireReal(Double& valeur) = 0;
  virtual Integer EcrireTDateTime(TDateTime valeur) = 0;
  virtual Integer LireTDateTime(TDateTime& valeur) = 0;
  virtual Integer EcrireString(StringView valeur) = 0;
  virtual Integer LireString(String& valeur) = 0;
  // A class reference, as the name of its meta-information ("NIL" for none).
  virtual Integer EcrireTClass(TClass classe) = 0;
  virtual Integer LireTClass(TClass& classe) = 0;
  virtual Integer EcrireGUID(const TGUID& valeur) = 0;
  virtual Integer LireGUID(TGUID& valeur) = 0;
  virtual Integer EcrireOctets(const void* tampon, Integer nombre) = 0;
  virtual Integer LireOctets(void* tampon, Integer nombre) = 0;
  // A value known by its run-time type description.
  virtual Integer EcrireValeur(const void* valeur, const TTypeInfo* typeInfo) = 0;
  virtual Integer LireValeur(void* valeur, const TTypeInfo* typeInfo) = 0;
  // Bracket a group of values (an element); the name is never written.
  virtual Integer OuvrirBlocEcriture(StringView nom) = 0;
  virtual Integer OuvrirBlocLecture(StringView nom) = 0;
  virtual Integer FermerBlocEcriture() = 0;
  virtual Integer FermerBlocLecture() = 0;
  virtual TStream* GetFlux() = 0;
  // Not owned by the formatter.
  virtual const TEncoding* GetEncodage() = 0;
  virtual void SetEncodage(const TEncoding* encodage) = 0;
  virtual Boolean GetExceptionsSurErreur() = 0;
  virtual void SetExceptionsSurErreur(Boolean exceptionsSurErreur) = 0;

  // The same operations under the names the service layer gives them.
  Integer EcrireChaine(StringView valeur) { return EcrireString(valeur); }
  Integer LireChaine(String& valeur) { return LireString(valeur); }
  Integer EcrireEntier(Cardinal valeur) { return EcrireCardinal(valeur); }
  Integer LireEntier(Cardinal& valeur) { return LireCardinal(valeur); }
  Integer EcrireClasse(TClass classe) { return EcrireTClass(classe); }
  Integer LireClasse(TClass& classe) { return LireTClass(classe); }
  Integer Write(const void* valeur, const TTypeInfo* typeInfo) { return EcrireValeur(valeur, typeInfo); }
  Integer Read(void* valeur, const TTypeInfo* typeInfo) { return LireValeur(valeur, typeInfo); }
  Integer DebutElement(StringView nom) { return OuvrirBlocEcriture(nom); }
  Integer FinElement() { return FermerBlocEcriture(); }
  Integer DebutLectureElement(StringView nom) { return OuvrirBlocLecture(nom); }
  Integer FinLectureElement() { return FermerBlocLecture(); }

protected:
  ~IFormatterTypesSimples() = default;
};

struct IFormatter : virtual IFormatterTypesSimples
{
  static constexpr TGUID IID = "{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}"_guid;

  virtual Intf<IContexteSerialisation> GetContexteSerialisation() = 0;
  virtual void SetContexteSerialisation(const Intf<IContexteSerialisation>& contexte) = 0;
  // The name of the object's class meta-information ("NIL" for none), then
  // its content as the format writes it.
  virtual void EcrireObjet(const Intf<IInterface>& objet, TypeClasseFormatSerialisation format) = 0;
  // A new object made by its class's factory and filled by the format; none
  // for "NIL". An owned object must be freed with LibererObjet.
  virtual Intf<IInterface> LireObjet(TypeClasseFormatSerialisation format) = 0;
  virtual void EcrireInstance(TObject* instance, TypeClasseFormatSerialisation format) = 0;
  // Only for factories that make owned instances: one that frees itself on
  // its last release raises rather than come back freed.
  virtual TObject* LireInstance(TypeClasseFormatSerialisation format) = 0;

protected:
  ~IFormatter() = default;
};

// Offered by the binary formatters: raw bytes and embedded streams.
struct IBinaryFormatter : virtual IFormatter
{
  static constexpr TGUID IID = "{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}"_guid;

  virtual Integer EcrireDonnees(const void* donnees, Integer nombre) = 0;
  virtual Integer LireDonnees(void* donnees, Integer nombre) = 0;
  // The stream's size on 4 bytes, then its whole content from its start.
  virtual Integer EcrireFlux(TStream* flux) = 0;
  // The size, then that many bytes added to flux at its position.
  virtual Integer LireFlux(TStream* flux) = 0;

protected:
  ~IBinaryFormatter() = default;
};

// The content operations of a serialisable object. The format is passed
// along so that an object writes its sub-objects with the same one.
struct IFSComplet : virtual IInterface
{
  static constexpr TGUID IID = "{F6766612-2D48-4121-A057-46E58AF0585A}"_guid;

  virtual void Serialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) = 0;
  virtual void Deserialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) = 0;

protected:
  ~IFSComplet() = default;
};

// The following interfaces name their operations after themselves, so that
// one class can implement them beside IFSComplet with other contents.

// The content as written in the trace of a service call.
struct IFSTraceInfoInvocation : virtual IInterface
{
  static constexpr TGUID IID = "{D4A6F564-CD4E-408B-98B6-96CCB6025934}"_guid;

  virtual void SerialiserTraceInfoInvocation(const Intf<IFormatter>& formatter,
                                             TypeClasseFormatSerialisation format) = 0;

protected:
  ~IFSTraceInfoInvocation() = default;
};

// The content for the estimate of an object's memory size.
struct IFSJustePourTailleMemoire : virtual IInterface
{
  static constexpr TGUID IID = "{DBEA9D74-394D-432C-9693-05C901AE209B}"_guid;

  virtual void SerialiserTailleMemoire(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) = 0;
  virtual void DeserialiserTailleMemoire(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) = 0;

protected:
  ~IFSJustePourTailleMemoire() = default;
};

// The element-only content; each implementing class says what that is.
struct IFSElements : virtual IInterface
{
  static constexpr TGUID IID = "{AAFF827C-3801-422D-9B48-C8EE525F3E50}"_guid;

  virtual void SerialiserElements(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) = 0;
  virtual void DeserialiserElements(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format) = 0;

protected:
  ~IFSElements() = default;
};

// The factory of serialisable objects, which chooses whether the new object
// frees itself on its last release.
struct IInstanciateurObjetSerialisable : virtual IInterface
{
  static constexpr TGUID IID = "{A664AAF8-770B-407F-A93F-BDA33DEF5137}"_guid;

  virtual TObject* InstancierAvecLiberation(Boolean libererSurZero) = 0;

protected:
  ~IInstanciateurObjetSerialisable() = default;
};

// --- Serialisation formats ---

// The class of a format: its class description and its two class-level
// operations, which receive the class they are called for (so that a
// derived format falling back on its parent still passes itself along).
struct TInfoFormatSerialisation
{
  using TypeOperation = void (*)(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                                 const Intf<IFormatter>& formatter);

  TClass Classe;
  TypeOperation FEcrire;
  TypeOperation FLire;

  void Ecrire(const Intf<IInterface>& objet, const Intf<IFormatter>& formatter) const
  {
    FEcrire(this, objet, formatter);
  }
  void Lire(const Intf<IInterface>& objet, const Intf<IFormatter>& formatter) const { FLire(this, objet, formatter); }
  bool HeriteDe(TypeClasseFormatSerialisation ancetre) const { return ancetre && Classe->HeriteDe(ancetre->Classe); }
  String NomClasse() const { return Classe->NomClasse(); }
};

// Never instantiated: a format is a class of class-level operations, each
// descendant giving its InfoFormat.
class TCustomFormatSerialisation : public TObjetInterfacable
{
  XI_DECLARER_CLASSE(TCustomFormatSerialisation, TObjetInterfacable)

  TCustomFormatSerialisation() = delete;
};

// The complete content: IFSComplet when the object offers it, else nothing.
class TFSComplet : public TCustomFormatSerialisation
{
  XI_DECLARER_CLASSE(TFSComplet, TCustomFormatSerialisation)

  static void Ecrire(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                     const Intf<IFormatter>& formatter);
  static void Lire(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                   const Intf<IFormatter>& formatter);

  static constexpr TInfoFormatSerialisation InfoFormat{&InfoClasse, &Ecrire, &Lire};
};

// Write-only: the trace content when the object has one, else the complete one.
class TFSTraceInfoInvocation : public TFSComplet
{
  XI_DECLARER_CLASSE(TFSTraceInfoInvocation, TFSComplet)

  static void Ecrire(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                     const Intf<IFormatter>& formatter);
  static void Lire(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                   const Intf<IFormatter>& formatter);

  static constexpr TInfoFormatSerialisation InfoFormat{&InfoClasse, &Ecrire, &Lire};
};

class TFSJustePourTailleMemoire : public TFSComplet
{
  XI_DECLARER_CLASSE(TFSJustePourTailleMemoire, TFSComplet)

  static void Ecrire(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                     const Intf<IFormatter>& formatter);
  static void Lire(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                   const Intf<IFormatter>& formatter);

  static constexpr TInfoFormatSerialisation InfoFormat{&InfoClasse, &Ecrire, &Lire};
};

class TFSElements : public TFSComplet
{
  XI_DECLARER_CLASSE(TFSElements, TFSComplet)

  static void Ecrire(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                     const Intf<IFormatter>& formatter);
  static void Lire(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                   const Intf<IFormatter>& formatter);

  static constexpr TInfoFormatSerialisation InfoFormat{&InfoClasse, &Ecrire, &Lire};
};

// An instance's content without its meta-information: the format's Ecrire
// (Lire) with its basic interface; nothing for an instance without one.
void EcrireContenu(TypeClasseFormatSerialisation format, TObject* instance, const Intf<IFormatter>& formatter);
void LireContenu(TypeClasseFormatSerialisation format, TObject* instance, const Intf<IFormatter>& formatter);

// An object's basic interface (one reference added), or none when it has no
// interfaces.
Intf<IInterface> InterfaceDeBaseDe(TObject* instance);

// Holds the registry's critical section for its scope: formatters hold it
// around every use of the meta-informations.
class TGardeRegistreMetaInfo
{
public:
  TGardeRegistreMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
  ~TGardeRegistreMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
  TGardeRegistreMetaInfo(const TGardeRegistreMetaInfo&) = delete;
  TGardeRegistreMetaInfo& operator=(const TGardeRegistreMetaInfo&) = delete;
};

// Declares the formats' classes and the framework's serialisable classes, so
// that they can be read before any has been written.
void InitialiserSerialisation();
inline constexpr TypeModule ModuleSerialisation{"Serialisation", &InitialiserSerialisation, nullptr};

// --- The abstract formatter ---

// Owned by its creator (not freed on its last release); used by one thread.
class TCustomFormatter : public TObjetInterfacable, public virtual IFormatter
{
  XI_DECLARER_CLASSE(TCustomFormatter, TObjetInterfacable)

  // With no stream, a new memory stream is made and owned whatever
  // proprietaireFlux says.
  TCustomFormatter(const TEncoding* encodage, Boolean exceptionsSurErreur, TStream* flux, Boolean proprietaireFlux);
  ~TCustomFormatter() override;

  // Built, not raised: descendants raise them when FExceptionsSurErreur is set.
  static EReadError ErreurLecture();
  static EWriteError ErreurEcriture();

  TStream* GetFlux() override { return FFlux; }

  virtual Integer EcrireMetaInfo(const Intf<IMetaInfo>& metaInfo);
  // "NIL" gives none; an unknown name raises.
  virtual Integer LireMetaInfo(Intf<IMetaInfo>& metaInfo);

  // Bytes a formatter puts before and after each simple value (the sized
  // binary formatter prefixes each with its size).
  virtual Integer GetTailleAvantValeur() { return 0; }
  virtual Integer GetTailleApresValeur() { return 0; }

  // The pairs that forward to their twins.
  Integer EcrireInteger(Integer valeur) final { return EcrireLongInt(valeur); }
  Integer LireInteger(Integer& valeur) final;
  Integer EcrireCardinal(Cardinal valeur) final { return EcrireLongWord(valeur); }
  Integer LireCardinal(Cardinal& valeur) final;
  Integer EcrireReal(Double valeur) final { return EcrireDouble(valeur); }
  Integer LireReal(Double& valeur) final;

  Integer EcrireTClass(TClass classe) override;
  // A name that is not a class's meta-information gives none.
  Integer LireTClass(TClass& classe) override;

  Integer EcrireValeur(const void* valeur, const TTypeInfo* typeInfo) override;
  Integer LireValeur(void* valeur, const TTypeInfo* typeInfo) override;

  // Byte after byte through EcrireByte and LireByte.
  Integer EcrireOctets(const void* tampon, Integer nombre) override;
  Integer LireOctets(void* tampon, Integer nombre) override;

  const TEncoding* GetEncodage() override { return FEncodage; }
  void SetEncodage(const TEncoding* encodage) override { FEncodage = encodage; }
  Boolean GetExceptionsSurErreur() override { return FExceptionsSurErreur; }
  void SetExceptionsSurErreur(Boolean exceptionsSurErreur) override { FExceptionsSurErreur = exceptionsSurErreur; }

  Intf<IContexteSerialisation> GetContexteSerialisation() override { return FContexteSerialisation; }
  void SetContexteSerialisation(const Intf<IContexteSerialisation>& contexte) override;

  void EcrireObjet(const Intf<IInterface>& objet, TypeClasseFormatSerialisation format) override;
  Intf<IInterface> LireObjet(TypeClasseFormatSerialisation format) override;
  void EcrireInstance(TObject* instance, TypeClasseFormatSerialisation format) override;
  TObject* LireInstance(TypeClasseFormatSerialisation format) override;

  // Objects read inside objects (a result's children, an array's objects)
  // nest at most this deep: past it LireObjet and LireInstance raise
  // EReadError, whatever the formatter's mode, before the stack runs out.
  static constexpr Integer ProfondeurObjetsMaximale = 256;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

  // This formatter as the interface handed to formats and objects.
  Intf<IFormatter> CommeFormatter() { return Intf<IFormatter>(static_cast<IFormatter*>(this)); }

  // Reads the name and makes the instance; none for "NIL" (or a failed
  // read that does not raise). A name without factory raises.
  TObject* CreerInstanceLue();
  // The format's Lire into a new instance; when that raises, gives up base
  // and frees the instance.
  void LireContenuInstance(TObject* instance, Intf<IInterface>& base, TypeClasseFormatSerialisation format);

  // Sum of the counts of a composite operation: once a part has failed the
  // total stays -1, so that a failure never reads as a count.
  static Integer Cumuler(Integer total, Integer partie) { return total < 0 || partie < 0 ? -1 : total + partie; }

  Boolean FProprietaireFlux;
  Boolean FExceptionsSurErreur;
  TStream* FFlux;
  const TEncoding* FEncodage;
  Intf<IContexteSerialisation> FContexteSerialisation;

private:
  // One object being filled by its format, for as long as it is.
  class TNiveauObjet;

  Integer FProfondeurObjets = 0;
};

// Reads a count of the elements that follow (an Integer), each of which
// takes at least tailleMinimale bytes of the formatter's stream (at least
// one whatever is given). A negative count, or one whose elements the bytes
// left cannot hold, is a read failure reported as the formatter reports
// them: EReadError when it raises on errors, else -1 with nombre untouched.
// Every reader of a count goes through here, so that no garbled count sizes
// a storage or drives a loop past the data, in either mode.
Integer LireNombreElements(const Intf<IFormatter>& formatter, Integer& nombre, Integer tailleMinimale = 1);
