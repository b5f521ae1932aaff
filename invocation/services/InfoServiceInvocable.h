// The description of a service interface: per method, its parameters with
// their place in the call's frame as the other side counts it, their passing
// modes and their serialisers. The calling side (proxy) and the executing
// side both follow it; it travels with the proxy so that the client receives
// the server's description, which is checked against the local one before
// any call uses it.
//
// On this side a call's frame is one address per parameter of the method's
// description (Result first when there is one), each pointing at a C++
// value; offsets and stack sizes are kept only as the other side counts
// them, for the wire, the trace and the check.
#pragma once

#include "invocation/services/SerialisateurParametre.h"

#include <memory>
#include <vector>

XI_DECLARER_RS(RS_DescriptionIncompatible_S_S,
               u"La description reçue du service \"%s\" ne correspond pas à la description locale : %s");
XI_DECLARER_RS(RS_IndiceMethodeHorsLimites_D_S, u"Indice de méthode %0:d hors limites pour le service \"%1:s\"");
XI_DECLARER_RS(RS_ParametreInconnu_S_S, u"Le paramètre \"%s\" de la méthode \"%s\" n'existe pas");
XI_DECLARER_RS(RS_DescriptionServiceIllisible, u"Description de service illisible");
XI_DECLARER_RS(RS_ObjetLuPasUnSerialiseur_S, u"L'objet lu de classe \"%s\" n'est pas un sérialiseur de paramètre.");

// The passing modes of a parameter: a set of one byte.
using TypeModesParametre = Byte;
inline constexpr TypeModesParametre mpEntrant = 1 << 0;
inline constexpr TypeModesParametre mpSortant = 1 << 1;
inline constexpr TypeModesParametre mpParReference = 1 << 2;

class TInfoParametreServiceInvocable;
class TInfoMethodeServiceInvocable;

// A list of parameter descriptions; an owning list frees them.
struct TypeListeInfoParametresServiceInvocable
{
  std::vector<TInfoParametreServiceInvocable*> FInfoParametres;
  Boolean FProprietaireInfoParametres = false;

  TypeListeInfoParametresServiceInvocable() = default;
  explicit TypeListeInfoParametresServiceInvocable(Boolean AProprietaire) : FProprietaireInfoParametres(AProprietaire)
  {
  }
  // Copies make non-owning lists.
  TypeListeInfoParametresServiceInvocable(const TypeListeInfoParametresServiceInvocable& AAutre)
    : FInfoParametres(AAutre.FInfoParametres)
  {
  }
  TypeListeInfoParametresServiceInvocable& operator=(const TypeListeInfoParametresServiceInvocable&) = delete;
  ~TypeListeInfoParametresServiceInvocable() { Vider(); }

  Integer Nombre() const { return static_cast<Integer>(FInfoParametres.size()); }
  // Appends that many new descriptions; the former count.
  Integer CreerInfoParametres(Integer ANombreParametres);
  void AjouterInfoParametre(TInfoParametreServiceInvocable* AInfoParametre);
  void Vider();

  // The count, then each description.
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) const;
  // Replaces the content; the list becomes owning.
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat);
  void TracerInfoInvocation(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) const;

  // A dotted path: from the innermost sub-parameter to the outer one; empty
  // when any part of the path names nothing.
  void GetListeInfoParametreDeNom(StringView ANom, TypeListeInfoParametresServiceInvocable& AListe) const;
};

// Answered by the serialisers of structured values.
struct ISerialisateurAvecSousParametres : virtual IInterface
{
  static constexpr TGUID IID = "{1813DCA9-0DCF-4B26-9565-28A6EE57BDB8}"_guid;

  virtual void GetListeInfoParametreDeNom(StringView ANom, TypeListeInfoParametresServiceInvocable& AListe) = 0;

protected:
  ~ISerialisateurAvecSousParametres() = default;
};

// One parameter, or one field of a record, or the elements of an array.
class TInfoParametreServiceInvocable : public TObject
{
  XI_DECLARER_CLASSE(TInfoParametreServiceInvocable, TObject)

  TInfoParametreServiceInvocable() = default;

  String FNom;
  Integer FOffset = 0;
  TypeModesParametre FModes = 0;
  Intf<ISerialisateurParametre> FSerialisateur;
  Boolean FNePasLibererLaValeur = false;
  Boolean FPlusieursParametres = false;

  // Local knowledge: a parameter's position in the call's address frame,
  // or a field's C++ offset in its record.
  Integer FIndiceAdresse = -1;
  std::size_t FDecalageLocal = 0;

  // The value's address: for a parameter, from the frame; for a field,
  // from its record's address.
  void* GetAdresseValeurSurPile(void* const* AAdresses) const { return AAdresses[FIndiceAdresse]; }
  void* AdresseDansRecord(void* ARecord) const { return static_cast<Byte*>(ARecord) + FDecalageLocal; }
  void SetAdresseValeurSurPile(void** AAdresses, void* AAdresse) const { AAdresses[FIndiceAdresse] = AAdresse; }

  // Exactly {mpEntrant, mpSortant}: the value is updated in place.
  Boolean RetourSurPlace() const { return FModes == (mpEntrant | mpSortant); }
  Boolean EstEntrant() const { return (FModes & mpEntrant) != 0; }
  Boolean EstSortant() const { return (FModes & mpSortant) != 0; }
  // The serialiser's size rounded up to a multiple of 4.
  Integer TailleSurPile() const;

  // The serialiser's operations; the freeing flag is false whenever the
  // value must never be freed here.
  TConteneurParametre* CreerConteneurEx() const { return FSerialisateur->CreerConteneur(FNom); }
  void DetruireConteneurEx(TConteneurParametre* AConteneur, Boolean ALibererValeur) const
  {
    FSerialisateur->DetruireConteneur(AConteneur, ALibererValeur && !FNePasLibererLaValeur);
  }
  void LireAutresParametresSurPileEx(void* const* AAdresses, TConteneurParametre* AConteneur) const
  {
    FSerialisateur->LireAutresParametresSurPile(AAdresses, AConteneur);
  }
  void EcrireAutresParametresSurPileEx(void* const* AAdresses, TConteneurParametre* AConteneur) const
  {
    FSerialisateur->EcrireAutresParametresSurPile(AAdresses, AConteneur);
  }
  void CopierMemoireEx(const void* APtrSrc, void* APtrDst, Boolean ALibererDst) const
  {
    FSerialisateur->CopierMemoire(APtrSrc, APtrDst, ALibererDst && !FNePasLibererLaValeur);
  }
  void ReinitialiserMemoireEx(void* APtrValeur, Boolean ALibererValeur) const
  {
    FSerialisateur->ReinitialiserMemoire(APtrValeur, ALibererValeur && !FNePasLibererLaValeur);
  }
  void ConteneurVersFormateurEx(TConteneurParametre* AConteneur, IFormatter& AFormateur, Boolean ASurPlace) const
  {
    FSerialisateur->ConteneurVersFormateur(AConteneur, AFormateur, ASurPlace);
  }
  void FormateurVersConteneurEx(TConteneurParametre* AConteneur, IFormatter& AFormateur, Boolean ASurPlace) const
  {
    FSerialisateur->FormateurVersConteneur(AConteneur, AFormateur, ASurPlace);
  }
  Integer TailleMemoireEx() const { return FSerialisateur->TailleMemoire(); }

  // Name, offset, modes, the serialiser with its class, the two flags.
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) const;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat);
  void TracerInfoInvocation(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) const;

  // What differs from another description, as the other side sees it
  // (empty when nothing does).
  String Difference(const TInfoParametreServiceInvocable& AAutre) const;
};

// Runs method i of a service on this side: AInterface is the service's
// interface pointer as a query for its GUID answered it.
using TypeExecuteurMethode = void (*)(void* AInterface, void* const* AAdresses);

class TInfoMethodeServiceInvocable : public TObject
{
  XI_DECLARER_CLASSE(TInfoMethodeServiceInvocable, TObject)

  TInfoMethodeServiceInvocable() : FInfoParametres(true) {}

  String FNom;
  Integer FTaillePile = 0;
  Boolean FResultatDansEax = false;
  Integer FAutorisationsSpeciales = 0;
  Integer FOffsetInterface = 0;
  TypeListeInfoParametresServiceInvocable FInfoParametres;

  // Local knowledge: the thunk and the number of addresses of a frame
  // (declared parameters plus the result's slot, always present).
  TypeExecuteurMethode FExecuteur = nullptr;
  Integer FNombreAdresses = 0;

  Integer CreerInfoParametres(Integer ANombre) { return FInfoParametres.CreerInfoParametres(ANombre); }
  // Reserves the interface pointer's slot.
  void NoterParametreInterface();
  Integer GetNombreParametres() const { return FInfoParametres.Nombre(); }
  TInfoParametreServiceInvocable* GetIEmeInfoParametre(Integer AIndice) const;
  void GetListeInfoParametreDeNom(StringView ANom, TypeListeInfoParametresServiceInvocable& AListe) const
  {
    FInfoParametres.GetListeInfoParametreDeNom(ANom, AListe);
  }
  // The innermost description of the path; nil when the path names none.
  TInfoParametreServiceInvocable* GetInfoParametre(StringView ANom) const;
  Intf<ISerialisateurParametre> GetSerialisateurParametre(StringView ANom) const;
  // Raises when the path names no parameter.
  void SetSerialisateurParametre(StringView ANom, const Intf<ISerialisateurParametre>& ASerialisateur);

  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) const;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat);
  void TracerInfoInvocation(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) const;

  String Difference(const TInfoMethodeServiceInvocable& AAutre) const;
};

// An object that implements a service interface by forwarding every call
// (method index and frame) to its sink.
struct IPuitsAppels
{
  virtual void TransmettreAppel(Integer AIndiceMethode, void* const* AAdresses) = 0;

protected:
  ~IPuitsAppels() = default;
};
class TTransmetteurService;
using TypeFabriqueTransmetteur = TTransmetteurService* (*)(IPuitsAppels* APuits);

struct IInfoServiceInvocable : virtual IInterface
{
  static constexpr TGUID IID = "{9CD0A60C-5742-45A3-9147-B151E1CAF5DB}"_guid;

  virtual void GetGuidService(TGUID& AGuid) = 0;
  // No bound check: callers pass indices from the description.
  virtual TInfoMethodeServiceInvocable* GetInfoMethodeDIndice(Integer AIndice) = 0;
  // Ignoring case; nil when none.
  virtual TInfoMethodeServiceInvocable* GetInfoMethodeDeNom(StringView ANom) = 0;
  // The three reference-counting methods included.
  virtual Integer GetNombreMethodes() = 0;
  virtual void GetNomService(String& ANom) = 0;
  virtual Boolean SansParametreSortant(Boolean AStrict) = 0;
  virtual void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void TracerInfoInvocation(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) = 0;

protected:
  ~IInfoServiceInvocable() = default;
};

// Answered by a proxy and by an interface's multicast invoker.
struct IAvecInfoServiceInvocable : virtual IInterface
{
  static constexpr TGUID IID = "{AFF270EC-4244-46DB-965F-6E11AC8CDDD3}"_guid;

  virtual Intf<IInfoServiceInvocable> GetInfoServiceInvocable() = 0;

protected:
  ~IAvecInfoServiceInvocable() = default;
};

XI_DECLARER_EXCEPTION(EDescriptionServiceIncompatible, Exception);

class TInfoServiceInvocable : public TObjetInterfacable, public virtual IInfoServiceInvocable
{
  XI_DECLARER_CLASSE(TInfoServiceInvocable, TObjetInterfacable)

  // Frees itself on its last release.
  TInfoServiceInvocable();

  void GetGuidService(TGUID& AGuid) override { AGuid = FGuidService; }
  TInfoMethodeServiceInvocable* GetInfoMethodeDIndice(Integer AIndice) override;
  TInfoMethodeServiceInvocable* GetInfoMethodeDeNom(StringView ANom) override;
  Integer GetNombreMethodes() override { return static_cast<Integer>(FMethodes.size()); }
  void GetNomService(String& ANom) override { ANom = FNomService; }
  Boolean SansParametreSortant(Boolean AStrict) override;
  // GUID, name, the number of methods, then each method.
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // Replaces the methods; what it reads is a description of the other side,
  // usable only once checked against a local one.
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void TracerInfoInvocation(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

  // The method of that index, checked against the description's bounds
  // (the pseudo-methods 0 to 2 are never called): raises otherwise.
  TInfoMethodeServiceInvocable* MethodeVerifiee(Integer AIndice);

  // Raises EDescriptionServiceIncompatible, naming the first difference,
  // unless ARecue describes the same interface as this description.
  void VerifierDescriptionRecue(TInfoServiceInvocable& ARecue);

  // A new object implementing the interface by forwarding to APuits;
  // nil for a description without local knowledge.
  TTransmetteurService* CreerTransmetteur(IPuitsAppels* APuits) const;
  Boolean EstLocale() const { return FFabriqueTransmetteur != nullptr; }

  TGUID FGuidService;
  String FNomService;
  std::vector<std::unique_ptr<TInfoMethodeServiceInvocable, TLiberateur>> FMethodes;
  TypeFabriqueTransmetteur FFabriqueTransmetteur = nullptr;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

  // The three pseudo-methods.
  void AjouterMethodesIInterface();
};

// Reads a serialiser with its class; anything else raises and is freed.
Intf<ISerialisateurParametre> LireSerialisateur(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat);
