#include "invocation/basefile/SerialisateurEnregistrementStocke.h"

#include "foundation/runtime/Format.h"

#include <cstring>

namespace {
using TypeEtape = TSerialisateurEnregistrementStocke::TypeEtape;
using TypeGenreEtape = TypeEtape::TypeGenreEtape;

struct TContextePlan
{
  const char* NomRecord;
};

[[noreturn]] void RefuserChamp(const TContextePlan& AContexte, const String& ANom)
{
  throw EInvalidOperation(Format(RS_ChampNonStockable_S_S, {ANom, AsciiVersChaine(AContexte.NomRecord)}));
}

void AjouterEtapesRecord(const TContextePlan& AContexte, std::vector<TypeEtape>& AEtapes, const String& APrefixe,
                         Integer ABase, const TDescriptionRecord& ARecord, Integer& ATaille);

// The steps of one value of type AType and ATaille bytes at AOffset.
void AjouterEtapesValeur(const TContextePlan& AContexte, std::vector<TypeEtape>& AEtapes, const String& ANom,
                         Integer AOffset, const TTypeInfo* AType, Integer ATaille, const TDescriptionRecord* ARecord,
                         Integer& ATailleTotale)
{
  if (!AType || ATaille < 0)
    RefuserChamp(AContexte, ANom);
  TypeEtape e;
  e.Nom = ANom;
  e.Offset = AOffset;
  e.Taille = ATaille;
  e.Type = AType;
  // An enumeration keeps its bounds check whatever its width.
  if (AType->Genre == TypeGenre::tkEnumeration)
  {
    if (ATaille != AType->TailleOrdinal())
      RefuserChamp(AContexte, ANom);
    e.Genre = TypeGenreEtape::Ordinal;
  }
  else if (TSerialiseur_ s = GetSerialiseurType(AType, ATaille))
  {
    e.Genre = TypeGenreEtape::Serialiseur;
    e.Serialiseur = s;
  }
  else if (ARecord)
  {
    AjouterEtapesRecord(AContexte, AEtapes, ANom + u".", AOffset, *ARecord, ATailleTotale);
    return;
  }
  else
    switch (AType->Genre)
    {
    case TypeGenre::tkInteger:
    case TypeGenre::tkChar:
    case TypeGenre::tkWChar:
      if (ATaille != AType->TailleOrdinal())
        RefuserChamp(AContexte, ANom);
      e.Genre = TypeGenreEtape::Ordinal;
      break;
    case TypeGenre::tkInt64:
      if (ATaille != 8)
        RefuserChamp(AContexte, ANom);
      e.Genre = TypeGenreEtape::Int64;
      break;
    case TypeGenre::tkFloat:
      if (AType->Flottant == TypeFlottant::ftSingle && ATaille == 4)
        e.Genre = TypeGenreEtape::Single;
      else if (AType->Flottant == TypeFlottant::ftDouble && ATaille == 8)
        e.Genre = TypeGenreEtape::Double;
      else if (AType->Flottant == TypeFlottant::ftExtended && ATaille == 8)
        e.Genre = TypeGenreEtape::Extended;
      else
        RefuserChamp(AContexte, ANom);
      break;
    case TypeGenre::tkSet:
      // A set's stored form is its bit image, byte after byte.
      e.Genre = TypeGenreEtape::Octets;
      break;
    case TypeGenre::tkDynArray:
    {
      if (!AType->Tableau || !AType->TypeElement)
        RefuserChamp(AContexte, ANom);
      Integer tailleElement = 0;
      AjouterEtapesValeur(AContexte, e.Element, ANom + u"[]", 0, AType->TypeElement, AType->Tableau->TailleElement,
                          nullptr, tailleElement);
      e.Genre = TypeGenreEtape::TableauDynamique;
      ATailleTotale += 4;
      AEtapes.push_back(std::move(e));
      return;
    }
    default:
      RefuserChamp(AContexte, ANom);
    }
  ATailleTotale += e.Genre == TypeGenreEtape::Serialiseur && AType->Genre == TypeGenre::tkUString ? 4 : ATaille;
  AEtapes.push_back(std::move(e));
}

void AjouterEtapesRecord(const TContextePlan& AContexte, std::vector<TypeEtape>& AEtapes, const String& APrefixe,
                         Integer ABase, const TDescriptionRecord& ARecord, Integer& ATaille)
{
  for (const TDescriptionChamp& c : ARecord.Champs)
  {
    const String nom = APrefixe + c.Nom;
    if (c.Index)
    {
      const TStringDynArray& noms = c.Index->NomsValeurs;
      for (std::size_t i = 0; i < noms.size(); ++i)
        AjouterEtapesValeur(AContexte, AEtapes, nom + u"[" + noms[i] + u"]",
                            ABase + c.Offset + static_cast<Integer>(i) * c.TailleElement, c.TypeElement,
                            c.TailleElement, c.RecordElement, ATaille);
    }
    else
      AjouterEtapesValeur(AContexte, AEtapes, nom, ABase + c.Offset, c.TypeInfo, c.Taille, c.Record, ATaille);
  }
}

// The least number of bytes the steps take in a stream (at least 1).
Integer TailleMinimale(const std::vector<TypeEtape>& AEtapes)
{
  Integer total = 0;
  for (const TypeEtape& e : AEtapes)
    switch (e.Genre)
    {
    case TypeGenreEtape::Serialiseur:
      total += 1;
      break;
    case TypeGenreEtape::Extended:
      total += 10;
      break;
    case TypeGenreEtape::TableauDynamique:
      total += 4;
      break;
    default:
      total += e.Taille;
    }
  return total > 0 ? total : 1;
}

void VerifierEcriture(Integer AResultat)
{
  if (AResultat < 0)
    throw EWriteError(RS_ErreurEcritureFlux);
}

void VerifierLecture(Integer AResultat)
{
  if (AResultat < 0)
    throw EReadError(RS_ErreurLectureFlux);
}

Intf<IFormatterTypesSimples> TypesSimples(IFormatter& AFormateur)
{
  return Intf<IFormatterTypesSimples>(static_cast<IFormatterTypesSimples*>(&AFormateur));
}

// ATypesSimples: AFormateur as the field serialisers take it, counted once
// per record rather than once per field.
void EcrireEtapes(const std::vector<TypeEtape>& AEtapes, const Byte* ABase, IFormatter& AFormateur,
                  const Intf<IFormatterTypesSimples>& ATypesSimples)
{
  for (const TypeEtape& e : AEtapes)
  {
    const Byte* p = ABase + e.Offset;
    switch (e.Genre)
    {
    case TypeGenreEtape::Serialiseur:
      VerifierEcriture(e.Serialiseur(TypeModeSerialisation::mSerialise, const_cast<Byte*>(p), ATypesSimples));
      break;
    case TypeGenreEtape::Ordinal:
      if (e.Taille == 1)
        VerifierEcriture(AFormateur.EcrireByte(*p));
      else if (e.Taille == 2)
      {
        Word w;
        std::memcpy(&w, p, 2);
        VerifierEcriture(AFormateur.EcrireWord(w));
      }
      else
      {
        Cardinal c;
        std::memcpy(&c, p, 4);
        VerifierEcriture(AFormateur.EcrireCardinal(c));
      }
      break;
    case TypeGenreEtape::Int64:
    {
      Int64 v;
      std::memcpy(&v, p, 8);
      VerifierEcriture(AFormateur.EcrireInt64(v));
      break;
    }
    case TypeGenreEtape::Single:
    {
      Single v;
      std::memcpy(&v, p, 4);
      VerifierEcriture(AFormateur.EcrireSingle(v));
      break;
    }
    case TypeGenreEtape::Double:
    case TypeGenreEtape::Extended:
    {
      Double v;
      std::memcpy(&v, p, 8);
      VerifierEcriture(e.Genre == TypeGenreEtape::Double ? AFormateur.EcrireDouble(v) : AFormateur.EcrireExtended(v));
      break;
    }
    case TypeGenreEtape::Octets:
      for (Integer i = 0; i < e.Taille; ++i)
        VerifierEcriture(AFormateur.EcrireByte(p[i]));
      break;
    case TypeGenreEtape::TableauDynamique:
    {
      const TOperationsTableauDynamique& t = *e.Type->Tableau;
      const Integer n = t.Longueur(p);
      VerifierEcriture(AFormateur.EcrireInteger(n));
      for (Integer i = 0; i < n; ++i)
        EcrireEtapes(e.Element, static_cast<const Byte*>(t.Element(const_cast<Byte*>(p), i)), AFormateur,
                     ATypesSimples);
      break;
    }
    }
  }
}

// Into a value that nobody else sees yet: a failure leaves it half read,
// and the caller drops it.
void LireEtapes(const std::vector<TypeEtape>& AEtapes, Byte* ABase, IFormatter& AFormateur,
                const Intf<IFormatterTypesSimples>& ATypesSimples)
{
  for (const TypeEtape& e : AEtapes)
  {
    Byte* p = ABase + e.Offset;
    switch (e.Genre)
    {
    case TypeGenreEtape::Serialiseur:
      VerifierLecture(e.Serialiseur(TypeModeSerialisation::mDeserialise, p, ATypesSimples));
      break;
    case TypeGenreEtape::Ordinal:
    {
      Int64 valeur = 0;
      Byte image[4] = {};
      if (e.Taille == 1)
      {
        Byte b = 0;
        VerifierLecture(AFormateur.LireByte(b));
        std::memcpy(image, &b, 1);
        valeur = e.Type->Ordinal == TypeOrdinal::otSByte ? static_cast<ShortInt>(b) : b;
      }
      else if (e.Taille == 2)
      {
        Word w = 0;
        VerifierLecture(AFormateur.LireWord(w));
        std::memcpy(image, &w, 2);
        valeur = e.Type->Ordinal == TypeOrdinal::otSWord ? static_cast<SmallInt>(w) : w;
      }
      else
      {
        Cardinal c = 0;
        VerifierLecture(AFormateur.LireCardinal(c));
        std::memcpy(image, &c, 4);
        valeur = e.Type->Ordinal == TypeOrdinal::otSLong ? static_cast<Integer>(c) : static_cast<Int64>(c);
      }
      // An enumeration (a Boolean too) outside its values would be a value
      // the program cannot hold: the bytes are out of step or damaged.
      if (e.Type->Genre == TypeGenre::tkEnumeration && (valeur < e.Type->MinValue || valeur > e.Type->MaxValue))
        throw EReadError(Format(RS_ValeurChampHorsBornes_S_D, {e.Nom, valeur}));
      std::memcpy(p, image, static_cast<std::size_t>(e.Taille));
      break;
    }
    case TypeGenreEtape::Int64:
    {
      Int64 v = 0;
      VerifierLecture(AFormateur.LireInt64(v));
      std::memcpy(p, &v, 8);
      break;
    }
    case TypeGenreEtape::Single:
    {
      Single v = 0;
      VerifierLecture(AFormateur.LireSingle(v));
      std::memcpy(p, &v, 4);
      break;
    }
    case TypeGenreEtape::Double:
    case TypeGenreEtape::Extended:
    {
      Double v = 0;
      VerifierLecture(e.Genre == TypeGenreEtape::Double ? AFormateur.LireDouble(v) : AFormateur.LireExtended(v));
      std::memcpy(p, &v, 8);
      break;
    }
    case TypeGenreEtape::Octets:
      for (Integer i = 0; i < e.Taille; ++i)
        VerifierLecture(AFormateur.LireByte(p[i]));
      break;
    case TypeGenreEtape::TableauDynamique:
    {
      const TOperationsTableauDynamique& t = *e.Type->Tableau;
      Integer n = 0;
      VerifierLecture(LireNombreElements(CommeIntfFormateur(AFormateur), n, TailleMinimale(e.Element)));
      t.Redimensionner(p, n);
      for (Integer i = 0; i < n; ++i)
        LireEtapes(e.Element, static_cast<Byte*>(t.Element(p, i)), AFormateur, ATypesSimples);
      break;
    }
    }
  }
}
} // namespace

Intf<ISerialisateurParametre> TSerialisateurEnregistrementStocke::CreerAvec(const TDescriptionRecord* ARecord,
                                                                            const TypeOperationsValeur* AOperations)
{
  if (!ARecord || !AOperations)
    throw EArgumentException(RS_FormatSerialisationAbsent);
  std::vector<TypeEtape> etapes;
  Integer taille = 0;
  AjouterEtapesRecord(TContextePlan{ARecord->Info.Nom}, etapes, u"", 0, *ARecord, taille);
  TSerialisateurEnregistrementStocke* s = Creer<TSerialisateurEnregistrementStocke>(true);
  s->FEtapes = std::move(etapes);
  s->FTaille = taille;
  s->FOperations = AOperations;
  return Intf<ISerialisateurParametre>(s);
}

void TSerialisateurEnregistrementStocke::EcrireValeur(const void* AValeur, IFormatter& AFormateur, Boolean,
                                                      TConteneurParametre*)
{
  OperationsVerifiees();
  EcrireEtapes(FEtapes, static_cast<const Byte*>(AValeur), AFormateur, TypesSimples(AFormateur));
}

void TSerialisateurEnregistrementStocke::LireNouvelleValeur(void* AValeur, IFormatter& AFormateur, Boolean,
                                                            TConteneurParametre*)
{
  OperationsVerifiees();
  LireEtapes(FEtapes, static_cast<Byte*>(AValeur), AFormateur, TypesSimples(AFormateur));
}
