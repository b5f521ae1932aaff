#include "foundation/serialisation/Serialisation.h"

#include "foundation/runtime/Format.h"
#include "foundation/serialisation/FluxSerialisable.h"
#include "foundation/serialisation/ObjetSerialisable.h"

#include <algorithm>
#include <cstring>

namespace {
String NomClasseDe(IInterface* objet)
{
  if (auto* instance = dynamic_cast<TObject*>(objet))
    return instance->ClassName();
  return u"?";
}

void VerifierFormat(TypeClasseFormatSerialisation format)
{
  if (!format)
    throw EArgumentException(RS_FormatSerialisationAbsent);
}

// Frees an instance made for a read that failed. One that frees itself on
// its last release goes with the reference given up here.
void AbandonnerInstance(TObject* instance, Intf<IInterface>& base)
{
  auto* interfacable = dynamic_cast<TObjetInterfacable*>(instance);
  const Boolean seLibere = interfacable && interfacable->LibererSurZero() && base;
  base.Vider();
  if (seLibere)
    return;
  if (interfacable)
    LibererObjet(interfacable);
  else
    Liberer(instance);
}

// The value at an address of unknown alignment, through the formatter's
// operation for its type.
template <class T, class Ecriture>
Integer EcrireSelon(const void* valeur, Ecriture ecrire)
{
  T v;
  std::memcpy(&v, valeur, sizeof(T));
  return ecrire(v);
}

template <class T, class Lecture>
Integer LireSelon(void* valeur, Lecture lire)
{
  T v;
  std::memcpy(&v, valeur, sizeof(T));
  const Integer r = lire(v);
  if (r >= 0)
    std::memcpy(valeur, &v, sizeof(T));
  return r;
}
} // namespace

// --- Formats ---

void TFSComplet::Ecrire(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                        const Intf<IFormatter>& formatter)
{
  if (Intf<IFSComplet> complet = objet.Query<IFSComplet>())
    complet->Serialiser(formatter, format);
}

void TFSComplet::Lire(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                      const Intf<IFormatter>& formatter)
{
  if (Intf<IFSComplet> complet = objet.Query<IFSComplet>())
    complet->Deserialiser(formatter, format);
}

void TFSTraceInfoInvocation::Ecrire(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                                    const Intf<IFormatter>& formatter)
{
  if (Intf<IFSTraceInfoInvocation> trace = objet.Query<IFSTraceInfoInvocation>())
    trace->SerialiserTraceInfoInvocation(formatter, format);
  else
    TFSComplet::Ecrire(format, objet, formatter);
}

void TFSTraceInfoInvocation::Lire(TypeClasseFormatSerialisation, const Intf<IInterface>&, const Intf<IFormatter>&)
{
}

void TFSJustePourTailleMemoire::Ecrire(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                                       const Intf<IFormatter>& formatter)
{
  if (Intf<IFSJustePourTailleMemoire> taille = objet.Query<IFSJustePourTailleMemoire>())
    taille->SerialiserTailleMemoire(formatter, format);
  else
    TFSComplet::Ecrire(format, objet, formatter);
}

void TFSJustePourTailleMemoire::Lire(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                                     const Intf<IFormatter>& formatter)
{
  if (Intf<IFSJustePourTailleMemoire> taille = objet.Query<IFSJustePourTailleMemoire>())
    taille->DeserialiserTailleMemoire(formatter, format);
  else
    TFSComplet::Lire(format, objet, formatter);
}

void TFSElements::Ecrire(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                         const Intf<IFormatter>& formatter)
{
  if (Intf<IFSElements> elements = objet.Query<IFSElements>())
    elements->SerialiserElements(formatter, format);
  else
    TFSComplet::Ecrire(format, objet, formatter);
}

void TFSElements::Lire(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                       const Intf<IFormatter>& formatter)
{
  if (Intf<IFSElements> elements = objet.Query<IFSElements>())
    elements->DeserialiserElements(formatter, format);
  else
    TFSComplet::Lire(format, objet, formatter);
}

Intf<IInterface> InterfaceDeBaseDe(TObject* instance)
{
  auto* interface = dynamic_cast<IInterface*>(instance);
  void* base = nullptr;
  if (interface && interface->QueryInterface(IInterface::IID, &base) == S_OK)
    return Intf<IInterface>::Adopter(static_cast<IInterface*>(base));
  return {};
}

void EcrireContenu(TypeClasseFormatSerialisation format, TObject* instance, const Intf<IFormatter>& formatter)
{
  VerifierFormat(format);
  if (Intf<IInterface> base = InterfaceDeBaseDe(instance))
    format->Ecrire(base, formatter);
}

void LireContenu(TypeClasseFormatSerialisation format, TObject* instance, const Intf<IFormatter>& formatter)
{
  VerifierFormat(format);
  if (Intf<IInterface> base = InterfaceDeBaseDe(instance))
    format->Lire(base, formatter);
}

void InitialiserSerialisation()
{
  TSingletonMetaInfo::GetMetaInfoClasse(&TFSComplet::InfoClasse);
  TSingletonMetaInfo::GetMetaInfoClasse(&TFSTraceInfoInvocation::InfoClasse);
  TSingletonMetaInfo::GetMetaInfoClasse(&TFSJustePourTailleMemoire::InfoClasse);
  TSingletonMetaInfo::GetMetaInfoClasse(&TFSElements::InfoClasse);
  TObjetSerialisable::DeclarerMetaInfoClasse();
  TFluxSerialisable::DeclarerMetaInfoClasse();
}

// --- TCustomFormatter ---

TCustomFormatter::TCustomFormatter(const TEncoding* encodage, Boolean exceptionsSurErreur, TStream* flux,
                                   Boolean proprietaireFlux)
  : TObjetInterfacable(false), FProprietaireFlux(proprietaireFlux || !flux), FExceptionsSurErreur(exceptionsSurErreur),
    FFlux(flux ? flux : Creer<TMemoryStream>()),
    // Strings cannot be written without an encoding: UTF-8 is the one the
    // program uses everywhere.
    FEncodage(encodage ? encodage : TEncoding::UTF8())
{
}

TCustomFormatter::~TCustomFormatter()
{
  if (FProprietaireFlux)
    Liberer(FFlux);
}

EReadError TCustomFormatter::ErreurLecture()
{
  return EReadError(RS_ErreurLectureFlux);
}

EWriteError TCustomFormatter::ErreurEcriture()
{
  return EWriteError(RS_ErreurEcritureFlux);
}

Boolean TCustomFormatter::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IFormatterTypesSimples, IFormatter>(this, iid, objet) ||
         inherited::TrouverInterface(iid, objet);
}

void TCustomFormatter::SetContexteSerialisation(const Intf<IContexteSerialisation>& contexte)
{
  FContexteSerialisation = contexte;
}

Integer TCustomFormatter::EcrireMetaInfo(const Intf<IMetaInfo>& metaInfo)
{
  return EcrireString(metaInfo ? metaInfo->GetNom() : String(u"NIL"));
}

Integer TCustomFormatter::LireMetaInfo(Intf<IMetaInfo>& metaInfo)
{
  metaInfo = nullptr;
  String nom;
  const Integer r = LireString(nom);
  if (r < 0 || nom == u"NIL")
    return r;
  metaInfo = TSingletonMetaInfo::GetMetaInfoParNom(nom);
  if (!metaInfo)
    throw Exception(Format(RS_MetaInfoIncompletes_S, {nom}));
  return r;
}

Integer TCustomFormatter::LireInteger(Integer& valeur)
{
  Integer v = 0;
  const Integer r = LireLongInt(v);
  if (r >= 0)
    valeur = v;
  return r;
}

Integer TCustomFormatter::LireCardinal(Cardinal& valeur)
{
  Cardinal v = 0;
  const Integer r = LireLongWord(v);
  if (r >= 0)
    valeur = v;
  return r;
}

Integer TCustomFormatter::LireReal(Double& valeur)
{
  Double v = 0;
  const Integer r = LireDouble(v);
  if (r >= 0)
    valeur = v;
  return r;
}

Integer TCustomFormatter::EcrireTClass(TClass classe)
{
  TGardeRegistreMetaInfo garde;
  return EcrireMetaInfo(TSingletonMetaInfo::GetMetaInfoClasse(classe));
}

Integer TCustomFormatter::LireTClass(TClass& classe)
{
  TGardeRegistreMetaInfo garde;
  Intf<IMetaInfo> metaInfo;
  const Integer r = LireMetaInfo(metaInfo);
  if (r >= 0)
  {
    Intf<IMetaInfoClasse> metaInfoClasse = metaInfo.Query<IMetaInfoClasse>();
    classe = metaInfoClasse ? metaInfoClasse->GetClasse() : nullptr;
  }
  return r;
}

Integer TCustomFormatter::EcrireValeur(const void* valeur, const TTypeInfo* typeInfo)
{
  const TypeGenre genre = typeInfo ? typeInfo->Genre : TypeGenre::tkUnknown;
  switch (genre)
  {
  case TypeGenre::tkInteger:
    switch (typeInfo->Ordinal)
    {
    case TypeOrdinal::otSByte:
      return EcrireSelon<ShortInt>(valeur, [this](ShortInt v) { return EcrireShortInt(v); });
    case TypeOrdinal::otUByte:
      return EcrireSelon<Byte>(valeur, [this](Byte v) { return EcrireByte(v); });
    case TypeOrdinal::otSWord:
      return EcrireSelon<SmallInt>(valeur, [this](SmallInt v) { return EcrireSmallInt(v); });
    case TypeOrdinal::otUWord:
      return EcrireSelon<Word>(valeur, [this](Word v) { return EcrireWord(v); });
    case TypeOrdinal::otSLong:
      return EcrireSelon<Integer>(valeur, [this](Integer v) { return EcrireInteger(v); });
    case TypeOrdinal::otULong:
      return EcrireSelon<Cardinal>(valeur, [this](Cardinal v) { return EcrireCardinal(v); });
    }
    break;
  case TypeGenre::tkFloat:
    switch (typeInfo->Flottant)
    {
    case TypeFlottant::ftSingle:
      return EcrireSelon<Single>(valeur, [this](Single v) { return EcrireSingle(v); });
    case TypeFlottant::ftDouble:
      return EcrireSelon<Double>(valeur, [this](Double v) { return EcrireDouble(v); });
    case TypeFlottant::ftExtended:
      return EcrireSelon<Double>(valeur, [this](Double v) { return EcrireExtended(v); });
    case TypeFlottant::ftComp:
    case TypeFlottant::ftCurr:
      return 0;
    }
    break;
  case TypeGenre::tkClass:
    return EcrireTClass(*static_cast<const TClass*>(valeur));
  case TypeGenre::tkInt64:
    return EcrireSelon<Int64>(valeur, [this](Int64 v) { return EcrireInt64(v); });
  case TypeGenre::tkUString:
    return EcrireString(*static_cast<const String*>(valeur));
  default:
    break;
  }
  throw Exception(Format(RS_EcritureTypeInconnu_S_S, {ClassName(), NomGenre(genre)}));
}

Integer TCustomFormatter::LireValeur(void* valeur, const TTypeInfo* typeInfo)
{
  const TypeGenre genre = typeInfo ? typeInfo->Genre : TypeGenre::tkUnknown;
  switch (genre)
  {
  case TypeGenre::tkInteger:
    switch (typeInfo->Ordinal)
    {
    case TypeOrdinal::otSByte:
      return LireSelon<ShortInt>(valeur, [this](ShortInt& v) { return LireShortInt(v); });
    case TypeOrdinal::otUByte:
      return LireSelon<Byte>(valeur, [this](Byte& v) { return LireByte(v); });
    case TypeOrdinal::otSWord:
      return LireSelon<SmallInt>(valeur, [this](SmallInt& v) { return LireSmallInt(v); });
    case TypeOrdinal::otUWord:
      return LireSelon<Word>(valeur, [this](Word& v) { return LireWord(v); });
    case TypeOrdinal::otSLong:
      return LireSelon<Integer>(valeur, [this](Integer& v) { return LireInteger(v); });
    case TypeOrdinal::otULong:
      return LireSelon<Cardinal>(valeur, [this](Cardinal& v) { return LireCardinal(v); });
    }
    break;
  case TypeGenre::tkFloat:
    switch (typeInfo->Flottant)
    {
    case TypeFlottant::ftSingle:
      return LireSelon<Single>(valeur, [this](Single& v) { return LireSingle(v); });
    case TypeFlottant::ftDouble:
      return LireSelon<Double>(valeur, [this](Double& v) { return LireDouble(v); });
    case TypeFlottant::ftExtended:
      return LireSelon<Double>(valeur, [this](Double& v) { return LireExtended(v); });
    case TypeFlottant::ftComp:
    case TypeFlottant::ftCurr:
      return 0;
    }
    break;
  case TypeGenre::tkClass:
    return LireTClass(*static_cast<TClass*>(valeur));
  case TypeGenre::tkInt64:
    return LireSelon<Int64>(valeur, [this](Int64& v) { return LireInt64(v); });
  case TypeGenre::tkUString:
  {
    String& chaine = *static_cast<String*>(valeur);
    chaine.clear();
    return LireString(chaine);
  }
  default:
    break;
  }
  throw Exception(Format(RS_LectureTypeInconnu_S_S, {ClassName(), NomGenre(genre)}));
}

Integer TCustomFormatter::EcrireOctets(const void* tampon, Integer nombre)
{
  if (nombre < 0)
    throw EArgumentException(RS_NombreOctetsNegatif);
  const auto* octets = static_cast<const Byte*>(tampon);
  Integer total = 0;
  for (Integer i = 0; i < nombre; ++i)
    total = Cumuler(total, EcrireByte(octets[i]));
  return total;
}

Integer TCustomFormatter::LireOctets(void* tampon, Integer nombre)
{
  if (nombre < 0)
    throw EArgumentException(RS_NombreOctetsNegatif);
  auto* octets = static_cast<Byte*>(tampon);
  Integer total = 0;
  for (Integer i = 0; i < nombre; ++i)
    total = Cumuler(total, LireByte(octets[i]));
  return total;
}

void TCustomFormatter::EcrireObjet(const Intf<IInterface>& objet, TypeClasseFormatSerialisation format)
{
  VerifierFormat(format);
  if (!objet)
  {
    EcrireMetaInfo(nullptr);
    return;
  }
  {
    TGardeRegistreMetaInfo garde;
    Intf<IAvecMetaInfoClasse> avecMetaInfo = objet.Query<IAvecMetaInfoClasse>();
    Intf<IMetaInfoClasse> metaInfo = avecMetaInfo ? avecMetaInfo->GetMetaInfoClasse() : nullptr;
    // Written without its name, the content could never be read back.
    if (!metaInfo)
      throw Exception(Format(RS_ObjetSansMetaInfo_S, {NomClasseDe(objet.Get())}));
    EcrireMetaInfo(metaInfo);
  }
  format->Ecrire(objet, CommeFormatter());
}

void TCustomFormatter::EcrireInstance(TObject* instance, TypeClasseFormatSerialisation format)
{
  VerifierFormat(format);
  if (!instance)
  {
    EcrireObjet(nullptr, format);
    return;
  }
  Intf<IInterface> base = InterfaceDeBaseDe(instance);
  if (!base)
    throw Exception(Format(RS_ObjetSansMetaInfo_S, {instance->ClassName()}));
  EcrireObjet(base, format);
}

TObject* TCustomFormatter::CreerInstanceLue()
{
  TGardeRegistreMetaInfo garde;
  Intf<IMetaInfo> metaInfo;
  if (LireMetaInfo(metaInfo) < 0 || !metaInfo)
    return nullptr;
  // Left unread, the content would be taken for the values that follow it.
  Intf<IInstanciateur> instanciateur = metaInfo.Query<IInstanciateur>();
  TObject* instance = instanciateur ? instanciateur->Instancier() : nullptr;
  if (!instance)
    throw Exception(Format(RS_FabriqueAbsente_S, {metaInfo->GetNom()}));
  return instance;
}

class TCustomFormatter::TNiveauObjet
{
public:
  explicit TNiveauObjet(TCustomFormatter& formatter) : FFormatter(formatter)
  {
    if (FFormatter.FProfondeurObjets >= ProfondeurObjetsMaximale)
      throw EReadError(Format(RS_ObjetsTropImbriques_D, {ProfondeurObjetsMaximale}));
    ++FFormatter.FProfondeurObjets;
  }
  ~TNiveauObjet() { --FFormatter.FProfondeurObjets; }
  TNiveauObjet(const TNiveauObjet&) = delete;
  TNiveauObjet& operator=(const TNiveauObjet&) = delete;

private:
  TCustomFormatter& FFormatter;
};

void TCustomFormatter::LireContenuInstance(TObject* instance, Intf<IInterface>& base,
                                           TypeClasseFormatSerialisation format)
{
  try
  {
    TNiveauObjet niveau(*this);
    format->Lire(base, CommeFormatter());
  }
  catch (...)
  {
    AbandonnerInstance(instance, base);
    throw;
  }
}

Intf<IInterface> TCustomFormatter::LireObjet(TypeClasseFormatSerialisation format)
{
  VerifierFormat(format);
  TObject* instance = CreerInstanceLue();
  if (!instance)
    return {};
  Intf<IInterface> base = InterfaceDeBaseDe(instance);
  if (!base)
  {
    const String nom = instance->ClassName();
    Liberer(instance);
    throw Exception(Format(RS_ObjetSansInterface_S, {nom}));
  }
  LireContenuInstance(instance, base, format);
  return base;
}

TObject* TCustomFormatter::LireInstance(TypeClasseFormatSerialisation format)
{
  VerifierFormat(format);
  TObject* instance = CreerInstanceLue();
  if (!instance)
    return nullptr;
  if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(instance); interfacable && interfacable->LibererSurZero())
  {
    const String nom = instance->ClassName();
    LibererObjet(interfacable);
    throw EInvalidOperation(Format(RS_InstanceNonPossedee_S, {nom}));
  }
  Intf<IInterface> base = InterfaceDeBaseDe(instance);
  if (!base)
  {
    const String nom = instance->ClassName();
    Liberer(instance);
    throw Exception(Format(RS_ObjetSansInterface_S, {nom}));
  }
  LireContenuInstance(instance, base, format);
  return instance;
}

Integer LireNombreElements(const Intf<IFormatter>& formatter, Integer& nombre, Integer tailleMinimale)
{
  Integer n = 0;
  const Integer r = formatter->LireInteger(n);
  if (r < 0)
    return r;
  TStream* flux = formatter->GetFlux();
  const Int64 restant = flux ? flux->Restant() : 0;
  if (n < 0 || Int64(n) * std::max<Integer>(1, tailleMinimale) > restant)
  {
    if (formatter->GetExceptionsSurErreur())
      throw TCustomFormatter::ErreurLecture();
    return -1;
  }
  nombre = n;
  return r;
}
