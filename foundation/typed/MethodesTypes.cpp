#include "foundation/typed/MethodesTypes.h"

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/DateHeure.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Flux.h"
#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"

#include <cmath>
#include <cstdint>
#include <optional>

XI_DECLARER_RS(RS_ObjetSansCompteurLuCommeInterface_S, u"Objet lu sans compteur de références : %s");

namespace {
TypeResultatComparaison SelonMode(Integer r, Integer mode)
{
  return static_cast<TypeResultatComparaison>(mode == 1 ? -r : r);
}

template <class T>
Integer ComparerOrdre(const T& a, const T& b)
{
  return a < b ? -1 : (b < a ? 1 : 0);
}

// The tolerant order of reals: a NaN on either side sorts first.
Integer ComparerReels(Double a, Double b, Double resolution)
{
  if (ReelsEquivalents(a, b, resolution))
    return 0;
  return a > b ? 1 : -1;
}

String TracerDonnee(TCustomTraceur* traceur, StringView motCle, StringView texte)
{
  if (!traceur)
    traceur = TraceurParDefaut();
  String r = traceur->TracerDebutParagraphe(u"Donnee", motCle);
  r += traceur->TracerAttribut(u"Valeur", texte);
  r += traceur->TracerFinParagraphe(u"Donnee");
  return r;
}

// A reference: its address, then its own trace when it has one.
String TracerReference(TCustomTraceur* traceur, StringView motCle, const void* reference, ITracable* tracable,
                       Boolean complet, StringView nonTracable)
{
  if (!traceur)
    traceur = TraceurParDefaut();
  String r = traceur->TracerDebutParagraphe(u"Donnee", motCle);
  r += traceur->TracerAttribut(u"Valeur",
                               u"$" + IntToHex(static_cast<UInt64>(reinterpret_cast<std::uintptr_t>(reference)), 8));
  if (!reference)
    r += traceur->TracerChaine(StringView(u"NIL"));
  else if (tracable)
    r += tracable->Tracer(complet, traceur);
  else
    r += traceur->TracerChaine(nonTracable);
  r += traceur->TracerFinParagraphe(u"Donnee");
  return r;
}

// The user's short date form, then the long time form unless the value is
// exactly midnight (dd/mm/yyyy hh:nn:ss). A value that is no date (NaN, the
// infinities, past year 9999) shows as its number: tracing must not fail on
// the null date.
String DateHeureEnChaine(TDateTime valeur)
{
  Word annee, mois, jour, heure, minute, seconde, milliseconde;
  try
  {
    DecodeDateTime(valeur, annee, mois, jour, heure, minute, seconde, milliseconde);
  }
  catch (const EConvertError&)
  {
    return FloatToStr(valeur);
  }
  String s = Format(u"%.2d/%.2d/%.4d", {jour, mois, annee});
  if (valeur != std::trunc(valeur))
    s += Format(u" %.2d:%.2d:%.2d", {heure, minute, seconde});
  return s;
}
} // namespace

// --- Object comparison ---

TypeResultatComparaison ComparerAdresses(const void* a, const void* b, Integer mode)
{
  const auto x = reinterpret_cast<std::uintptr_t>(a);
  const auto y = reinterpret_cast<std::uintptr_t>(b);
  return SelonMode(ComparerOrdre(x, y), mode);
}

namespace {
// Objet's own order against autre, when objet offers IComparable; nothing
// otherwise.
std::optional<TypeResultatComparaison> ComparerParComparable(TObject* objet, TObject* autre, Integer mode)
{
  auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet);
  if (!interfacable)
  {
    // An object without counted references can only be comparable itself.
    if (auto* comparable = dynamic_cast<IComparable*>(objet))
      return comparable->ComparerAvec(autre, mode);
    return std::nullopt;
  }
  const TGardeObjet garde(interfacable);
  void* trouve = nullptr;
  if (interfacable->QueryInterface(IComparable::IID, &trouve) != S_OK)
    return std::nullopt;
  // Released before the hold.
  const Intf<IComparable> comparable = Intf<IComparable>::Adopter(static_cast<IComparable*>(trouve));
  return comparable->ComparerAvec(autre, mode);
}
} // namespace

TypeResultatComparaison TCustomComparable::ComparerObjets(TObject* a, TObject* b, Integer mode)
{
  if (const auto resultat = ComparerParComparable(a, b, mode))
    return *resultat;
  if (const auto resultat = ComparerParComparable(b, a, mode))
    return static_cast<TypeResultatComparaison>(-*resultat);
  return ComparerAdresses(a, b, mode);
}

Boolean TCustomComparable::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IComparable>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

// --- Boolean ---

Intf<IMetaInfo> TMethodesBooleen::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo("{D5381AE6-CC50-4DE4-A078-91796D74706F}"_guid, u"BOOLEAN");
}

TypeResultatComparaison TMethodesBooleen::Comparer(const Boolean& AValeur1, const Boolean& AValeur2, Integer AMode,
                                                   TObject*)
{
  return SelonMode(ComparerOrdre(AValeur1, AValeur2), AMode);
}

String TMethodesBooleen::Tracer(const Boolean& AValeur, Boolean, TCustomTraceur* ATraceur)
{
  return TracerDonnee(ATraceur, u"BOOLEAN", AValeur ? u"TRUE" : u"FALSE");
}

void TMethodesBooleen::Serialiser(const Boolean& AValeur, const Intf<IFormatter>& AFormateur,
                                  TypeClasseFormatSerialisation)
{
  AFormateur->EcrireBool(AValeur);
}

Boolean TMethodesBooleen::Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation)
{
  Boolean v = false;
  AFormateur->LireBool(v);
  return v;
}

// --- Cardinal ---

Intf<IMetaInfo> TMethodesCardinal::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo("{D4B4E294-DF27-413D-9616-D75D69765B60}"_guid, u"CARDINAL",
                                         {u"LONGWORD", u"LONGCARD", u"UINT32"});
}

TypeResultatComparaison TMethodesCardinal::Comparer(const Cardinal& AValeur1, const Cardinal& AValeur2, Integer AMode,
                                                    TObject*)
{
  return SelonMode(ComparerOrdre(AValeur1, AValeur2), AMode);
}

String TMethodesCardinal::Tracer(const Cardinal& AValeur, Boolean, TCustomTraceur* ATraceur)
{
  return TracerDonnee(ATraceur, u"CARDINAL", IntToStr(AValeur));
}

void TMethodesCardinal::Serialiser(const Cardinal& AValeur, const Intf<IFormatter>& AFormateur,
                                   TypeClasseFormatSerialisation)
{
  AFormateur->EcrireCardinal(AValeur);
}

Cardinal TMethodesCardinal::Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation)
{
  Cardinal v = 0;
  AFormateur->LireCardinal(v);
  return v;
}

// --- TDateTime ---

Intf<IMetaInfo> TMethodesDateTime::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo("{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}"_guid, u"TDateTime");
}

Boolean TMethodesDateTime::EstValeurNulle(const TDateTime& AValeur)
{
  return std::isnan(AValeur);
}

TypeResultatComparaison TMethodesDateTime::Comparer(const TDateTime& AValeur1, const TDateTime& AValeur2, Integer AMode,
                                                    TObject*)
{
  return SelonMode(ComparerReels(AValeur1, AValeur2, 1e-12), AMode);
}

String TMethodesDateTime::Tracer(const TDateTime& AValeur, Boolean, TCustomTraceur* ATraceur)
{
  return TracerDonnee(ATraceur, u"TDateTime", DateHeureEnChaine(AValeur));
}

void TMethodesDateTime::Serialiser(const TDateTime& AValeur, const Intf<IFormatter>& AFormateur,
                                   TypeClasseFormatSerialisation)
{
  AFormateur->EcrireTDateTime(AValeur);
}

TDateTime TMethodesDateTime::Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation)
{
  TDateTime v = 0;
  AFormateur->LireTDateTime(v);
  return v;
}

// --- Int64 ---

Intf<IMetaInfo> TMethodesInt64::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo("{D15B85B0-D6DE-4430-BC7C-300B6B69116C}"_guid, u"INT64");
}

TypeResultatComparaison TMethodesInt64::Comparer(const Int64& AValeur1, const Int64& AValeur2, Integer AMode, TObject*)
{
  return SelonMode(ComparerOrdre(AValeur1, AValeur2), AMode);
}

String TMethodesInt64::Tracer(const Int64& AValeur, Boolean, TCustomTraceur* ATraceur)
{
  return TracerDonnee(ATraceur, u"INT64", IntToStr(AValeur));
}

void TMethodesInt64::Serialiser(const Int64& AValeur, const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation)
{
  AFormateur->EcrireInt64(AValeur);
}

Int64 TMethodesInt64::Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation)
{
  Int64 v = 0;
  AFormateur->LireInt64(v);
  return v;
}

// --- TypeDomaine ---

Intf<IMetaInfo> TMethodes<TypeDomaine>::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}"_guid, u"TypeDomaine");
}

Boolean TMethodes<TypeDomaine>::EstValeurNulle(const TypeDomaine& AValeur)
{
  return (AValeur.Valeur() & TypeDomaine::MasqueSemaines) == 0;
}

TypeResultatComparaison TMethodes<TypeDomaine>::Comparer(const TypeDomaine& AValeur1, const TypeDomaine& AValeur2,
                                                         Integer AMode, TObject*)
{
  const auto a = static_cast<Int64>(AValeur1.Valeur());
  const auto b = static_cast<Int64>(AValeur2.Valeur());
  return static_cast<TypeResultatComparaison>(-SelonMode(ComparerOrdre(a, b), AMode));
}

String TMethodes<TypeDomaine>::Tracer(const TypeDomaine& AValeur, Boolean, TCustomTraceur* ATraceur)
{
  return TracerDonnee(ATraceur, u"TypeDomaine", AValeur.ToString());
}

void TMethodes<TypeDomaine>::Serialiser(const TypeDomaine& AValeur, const Intf<IFormatter>& AFormateur,
                                        TypeClasseFormatSerialisation)
{
  AFormateur->EcrireInt64(static_cast<Int64>(AValeur.Valeur()));
}

TypeDomaine TMethodes<TypeDomaine>::Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation)
{
  Int64 v = 0;
  AFormateur->LireInt64(v);
  return TypeDomaine::DepuisValeur(static_cast<UInt64>(v));
}

// --- Integer ---

Intf<IMetaInfo> TMethodesInteger::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}"_guid, u"INTEGER", {u"LONGINT"});
}

TypeResultatComparaison TMethodesInteger::Comparer(const Integer& AValeur1, const Integer& AValeur2, Integer AMode,
                                                   TObject*)
{
  return SelonMode(ComparerOrdre(AValeur1, AValeur2), AMode);
}

String TMethodesInteger::Tracer(const Integer& AValeur, Boolean, TCustomTraceur* ATraceur)
{
  return TracerDonnee(ATraceur, u"INTEGER", IntToStr(AValeur));
}

void TMethodesInteger::Serialiser(const Integer& AValeur, const Intf<IFormatter>& AFormateur,
                                  TypeClasseFormatSerialisation)
{
  AFormateur->EcrireInteger(AValeur);
}

Integer TMethodesInteger::Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation)
{
  Integer v = 0;
  AFormateur->LireInteger(v);
  return v;
}

// --- Real ---

Intf<IMetaInfo> TMethodesReal::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo("{D7216D02-09B3-4B38-9C83-F7435A77B025}"_guid, u"REAL", {u"DOUBLE"});
}

Boolean TMethodesReal::EstValeurNulle(const Double& AValeur)
{
  return std::isnan(AValeur);
}

TypeResultatComparaison TMethodesReal::Comparer(const Double& AValeur1, const Double& AValeur2, Integer AMode, TObject*)
{
  return SelonMode(ComparerReels(AValeur1, AValeur2, 1e-12), AMode);
}

String TMethodesReal::Tracer(const Double& AValeur, Boolean, TCustomTraceur* ATraceur)
{
  return TracerDonnee(ATraceur, u"REAL", FloatToStr(AValeur));
}

void TMethodesReal::Serialiser(const Double& AValeur, const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation)
{
  AFormateur->EcrireDouble(AValeur);
}

Double TMethodesReal::Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation)
{
  Double v = 0;
  AFormateur->LireDouble(v);
  return v;
}

// --- String ---

Intf<IMetaInfo> TMethodesString::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}"_guid, u"STRING");
}

TypeResultatComparaison TMethodesString::Comparer(const String& AValeur1, const String& AValeur2, Integer AMode,
                                                  TObject*)
{
  return SelonMode(ComparerChaines(AValeur1, AValeur2, ocIgnorerCasse), AMode);
}

String TMethodesString::Tracer(const String& AValeur, Boolean, TCustomTraceur* ATraceur)
{
  return TracerDonnee(ATraceur, u"STRING", AValeur);
}

void TMethodesString::Serialiser(const String& AValeur, const Intf<IFormatter>& AFormateur,
                                 TypeClasseFormatSerialisation)
{
  AFormateur->EcrireString(AValeur);
}

String TMethodesString::Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation)
{
  String v;
  AFormateur->LireString(v);
  return v;
}

// --- Object ---

Intf<IMetaInfo> TMethodesObject::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfoClasse(&TObject::InfoClasse);
}

void TMethodesObject::Vider(TObject*& AValeur, Boolean ALiberer)
{
  TObject* objet = AValeur;
  AValeur = nullptr;
  if (ALiberer)
    Liberer(objet);
}

TypeResultatComparaison TMethodesObject::Comparer(TObject* const& AValeur1, TObject* const& AValeur2, Integer AMode,
                                                  TObject*)
{
  return TCustomComparable::ComparerObjets(AValeur1, AValeur2, AMode);
}

String TMethodesObject::Tracer(TObject* const& AValeur, Boolean AComplet, TCustomTraceur* ATraceur)
{
  return TracerReference(ATraceur, u"TOBJECT", AValeur, dynamic_cast<ITracable*>(AValeur), AComplet,
                         u"Objet non traçable");
}

void TMethodesObject::Serialiser(TObject* const& AValeur, const Intf<IFormatter>& AFormateur,
                                 TypeClasseFormatSerialisation AFormat)
{
  AFormateur->EcrireInstance(AValeur, AFormat);
}

TObject* TMethodesObject::Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  return AFormateur->LireInstance(AFormat);
}

// --- TypeDuree ---

Intf<IMetaInfo> TMethodesDuree::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo("{A826BDB1-A2DC-4F9F-8691-1B72E32AE392}"_guid, u"TypeDuree");
}

TypeResultatComparaison TMethodesDuree::Comparer(const TypeDuree& AValeur1, const TypeDuree& AValeur2, Integer,
                                                 TObject*)
{
  return static_cast<TypeResultatComparaison>(AValeur1.ComparerAvec(AValeur2));
}

String TMethodesDuree::Tracer(const TypeDuree& AValeur, Boolean, TCustomTraceur* ATraceur)
{
  Possede<TFormateurDureePourDebogage> formateur = CreerPossede<TFormateurDureePourDebogage>();
  return TracerDonnee(ATraceur, u"TypeDuree", formateur->DureeEnChaine(AValeur));
}

void TMethodesDuree::Serialiser(const TypeDuree& AValeur, const Intf<IFormatter>& AFormateur,
                                TypeClasseFormatSerialisation)
{
  AFormateur->EcrireDouble(AValeur.FValeur);
}

TypeDuree TMethodesDuree::Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation)
{
  Double v = 0;
  AFormateur->LireDouble(v);
  return TypeDuree(v);
}

// --- Interface ---

Intf<IMetaInfo> TMethodesInterface::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo(IInterface::IID, u"IINTERFACE");
}

TypeResultatComparaison TMethodesInterface::Comparer(const Intf<IInterface>& AValeur1, const Intf<IInterface>& AValeur2,
                                                     Integer AMode, TObject*)
{
  return ComparerAdresses(AValeur1.Get(), AValeur2.Get(), AMode);
}

String TMethodesInterface::Tracer(const Intf<IInterface>& AValeur, Boolean AComplet, TCustomTraceur* ATraceur)
{
  Intf<ITracable> tracable = AValeur.Query<ITracable>();
  return TracerReference(ATraceur, u"IINTERFACE", AValeur.Get(), tracable.Get(), AComplet, u"Interface non traçable");
}

void TMethodesInterface::Serialiser(const Intf<IInterface>& AValeur, const Intf<IFormatter>& AFormateur,
                                    TypeClasseFormatSerialisation AFormat)
{
  AFormateur->EcrireObjet(AValeur, AFormat);
}

Intf<IInterface> TMethodesInterface::Deserialiser(const Intf<IFormatter>& AFormateur,
                                                  TypeClasseFormatSerialisation AFormat)
{
  Intf<IInterface> lu = AFormateur->LireObjet(AFormat);
  // The value read is its object's only holder: an owned object becomes
  // counted, one that cannot count its references could never be freed.
  auto* objet = dynamic_cast<TObject*>(lu.Get());
  if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet))
  {
    if (!interfacable->LibererSurZero())
      interfacable->ActiverLiberationAuto();
  }
  else if (objet)
  {
    const String nom = objet->ClassName();
    lu.Vider();
    Liberer(objet);
    throw EReadError(Format(RS_ObjetSansCompteurLuCommeInterface_S, {nom}));
  }
  return lu;
}

// --- Single ---

Intf<IMetaInfo> TMethodesSingle::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo("{0201C41D-0A02-4722-A7D9-EC276EA5E949}"_guid, u"SINGLE");
}

Boolean TMethodesSingle::EstValeurNulle(const Single& AValeur)
{
  return std::isnan(AValeur);
}

TypeResultatComparaison TMethodesSingle::Comparer(const Single& AValeur1, const Single& AValeur2, Integer AMode,
                                                  TObject*)
{
  return SelonMode(ComparerReels(AValeur1, AValeur2, 1e-4), AMode);
}

String TMethodesSingle::Tracer(const Single& AValeur, Boolean, TCustomTraceur* ATraceur)
{
  return TracerDonnee(ATraceur, u"SINGLE", FloatToStr(static_cast<Double>(AValeur)));
}

void TMethodesSingle::Serialiser(const Single& AValeur, const Intf<IFormatter>& AFormateur,
                                 TypeClasseFormatSerialisation)
{
  AFormateur->EcrireDouble(static_cast<Double>(AValeur));
}

Single TMethodesSingle::Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation)
{
  Double v = 0;
  AFormateur->LireDouble(v);
  return static_cast<Single>(v);
}
