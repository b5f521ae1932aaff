#include "engine/tables/InfosChamps.h"

#include "foundation/runtime/Format.h"
#include "foundation/runtime/Guid.h"
#include "foundation/runtime/TexteLocal.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_set>

namespace {
// Names are kept and looked up under one lowering, so that a declared name
// is always found again, whatever its letters.
String CleNom(StringView nom)
{
  return AnsiLowerCase(nom);
}

template <class T>
T Lire(const Byte* p)
{
  T valeur;
  std::memcpy(&valeur, p, sizeof(T));
  return valeur;
}

Int64 LireOrdinal(const Byte* p, TypeOrdinal ordinal)
{
  switch (ordinal)
  {
  case TypeOrdinal::otSByte:
    return Lire<ShortInt>(p);
  case TypeOrdinal::otUByte:
    return Lire<Byte>(p);
  case TypeOrdinal::otSWord:
    return Lire<SmallInt>(p);
  case TypeOrdinal::otUWord:
    return Lire<Word>(p);
  case TypeOrdinal::otSLong:
    return Lire<Integer>(p);
  case TypeOrdinal::otULong:
    return Lire<Cardinal>(p);
  }
  return 0;
}

// The values of a set's byte image: bit b of byte i is the value
// (MinValue div 8) * 8 + 8i + b.
String TexteEnsemble(const Byte* p, const TTypeInfo* type, Integer taille)
{
  const Int64 base = type->TypeElement ? type->TypeElement->MinValue / 8 * 8 : 0;
  String texte = u"[";
  Boolean premier = true;
  for (Integer i = 0; i < taille; ++i)
    for (Integer b = 0; b < 8; ++b)
      if (p[i] & (1u << b))
      {
        if (!premier)
          texte += u',';
        texte += IntToStr(base + 8 * i + b);
        premier = false;
      }
  return texte + u"]";
}

// The generic rendering of a value of a type without text form; a value of
// a kind or width it cannot read shows as its kind's name in brackets.
String TexteGenerique(const Byte* p, const TTypeInfo* type, Integer taille)
{
  if (!type)
    return u"(" + NomGenre(TypeGenre::tkUnknown) + u")";
  switch (type->Genre)
  {
  case TypeGenre::tkInteger:
  case TypeGenre::tkEnumeration:
    if (taille == type->TailleOrdinal())
    {
      const Int64 valeur = LireOrdinal(p, type->Ordinal);
      if (type == TypeInfo<Boolean>())
        return valeur ? u"True" : u"False";
      return IntToStr(valeur);
    }
    break;
  case TypeGenre::tkInt64:
    if (taille == Integer(sizeof(Int64)))
      return IntToStr(Lire<Int64>(p));
    break;
  case TypeGenre::tkChar:
    if (taille == Integer(sizeof(AnsiChar)))
      return AnsiVersChaine(reinterpret_cast<const AnsiChar*>(p), 1);
    break;
  case TypeGenre::tkWChar:
    if (taille == Integer(sizeof(Char)))
      return String(1, Lire<Char>(p));
    break;
  case TypeGenre::tkFloat:
    switch (type->Flottant)
    {
    case TypeFlottant::ftSingle:
      if (taille == Integer(sizeof(Single)))
        return FloatToStr(Lire<Single>(p));
      break;
    case TypeFlottant::ftDouble:
    case TypeFlottant::ftExtended:
      if (taille == Integer(sizeof(Double)))
        return FloatToStr(Lire<Double>(p));
      break;
    case TypeFlottant::ftCurr:
      if (taille == Integer(sizeof(Int64)))
        return FloatToStr(static_cast<Double>(Lire<Int64>(p)) / 10000);
      break;
    case TypeFlottant::ftComp:
      if (taille == Integer(sizeof(Int64)))
        return IntToStr(Lire<Int64>(p));
      break;
    }
    break;
  case TypeGenre::tkString:
    if (taille == Integer(sizeof(ShortString)))
      return ShortStringVersChaine(*reinterpret_cast<const ShortString*>(p));
    break;
  case TypeGenre::tkUString:
    if (taille == Integer(sizeof(String)))
      return *reinterpret_cast<const String*>(p);
    break;
  case TypeGenre::tkSet:
    if (taille > 0)
      return TexteEnsemble(p, type, taille);
    break;
  case TypeGenre::tkClass:
    if (taille == Integer(sizeof(void*)))
    {
      const void* reference = Lire<const void*>(p);
      if (!reference)
        return u"nil";
      if (type == TypeInfo<TClass>())
        return static_cast<TClass>(reference)->NomClasse();
      return u"$" + IntToHex(static_cast<UInt64>(reinterpret_cast<std::uintptr_t>(reference)), 16);
    }
    break;
  case TypeGenre::tkRecord:
    if (type == TypeInfo<TGUID>() && taille == Integer(sizeof(TGUID)))
      return Lire<TGUID>(p).Texte();
    break;
  default:
    break;
  }
  return u"(" + NomGenre(type->Genre) + u")";
}

Boolean EstGenreTexte(TypeGenre genre)
{
  return genre == TypeGenre::tkString || genre == TypeGenre::tkLString || genre == TypeGenre::tkWString ||
         genre == TypeGenre::tkUString;
}

Boolean PasseFiltre(const TInfoChamp* champ, Boolean aUneRepr, TypeModeFiltreChamps filtre)
{
  if (filtre == TypeModeFiltreChamps::mfRaw)
    return true;
  return !champ->Parent_Has_Repr() && (aUneRepr || champ->TypeKind() != TypeGenre::tkRecord);
}
} // namespace

// --- TInfoChamp ---

TInfoChamp::TInfoChamp(TInfoChamp* AParent, StringView ANom, Integer AOffset, Integer ASize, const TTypeInfo* ATypeInfo)
  : FNomChamp(ANom), FParent(AParent), FOffset(AOffset), FSize(ASize), FTypeInfo(ATypeInfo),
    FTypeKind(ATypeInfo ? ATypeInfo->Genre : TypeGenre::tkUnknown), FComparateur(GetComparateurType(ATypeInfo, ASize)),
    FSerialiseur(GetSerialiseurType(ATypeInfo, ASize)), FStringRepr(GetStringReprType(ATypeInfo, ASize))
{
}

Boolean TInfoChamp::Parent_Has_Repr() const
{
  for (const TInfoChamp* p = FParent; p; p = p->FParent)
    if (p->FStringRepr)
      return true;
  return false;
}

String TInfoChamp::StrContenuChamp(const void* AData) const
{
  try
  {
    const Byte* valeur = static_cast<const Byte*>(AData) + FOffset;
    // The text form takes its value by address as a variable but only reads
    // it.
    if (FStringRepr)
      return FStringRepr->ToStringRepr(const_cast<Byte*>(valeur));
    return TexteGenerique(valeur, FTypeInfo, FSize);
  }
  catch (...)
  {
    return u"<Invalide, exception dans TInfoChamp.StrContenuChamp>";
  }
}

String TInfoChamp::ToString() const
{
  return FNomChamp + u" @" + IntToStr(FOffset) + u" : " + NomGenre(FTypeKind);
}

Boolean TInfoChamp::ComparerParValeur() const
{
  // A dynamic array's bytes only reference its elements.
  if (FTypeKind == TypeGenre::tkDynArray)
    return true;
  if (!FComparateur)
    return false;
  if (EstGenreTexte(FTypeKind))
    return true;
  const TAttributsType* attributs = GetAttributsType(FTypeInfo);
  return attributs && attributs->Comparateur;
}

Boolean TInfoChamp::ValeursDifferentes(const void* AContenu1, const void* AContenu2) const
{
  const Byte* a = static_cast<const Byte*>(AContenu1) + FOffset;
  const Byte* b = static_cast<const Byte*>(AContenu2) + FOffset;
  if (FComparateur)
    return FComparateur(a, b) != 0;
  // A dynamic array whose type has no comparer: element by element, through
  // the comparer of the element type.
  const TOperationsTableauDynamique* tableau = FTypeInfo ? FTypeInfo->Tableau : nullptr;
  const TComparateur_ element = tableau ? GetComparateurType(FTypeInfo->TypeElement, tableau->TailleElement) : nullptr;
  if (!element)
    throw EInvalidOperation(Format(RS_ComparaisonSansComparateur_S, {FNomChamp}));
  const Integer longueur = tableau->Longueur(a);
  if (longueur != tableau->Longueur(b))
    return true;
  // Element only hands out addresses; nothing is written through them.
  for (Integer i = 0; i < longueur; ++i)
    if (element(tableau->Element(const_cast<Byte*>(a), i), tableau->Element(const_cast<Byte*>(b), i)) != 0)
      return true;
  return false;
}

Boolean ContientUnDesChamps(const TInfoChampDynArray& A, const TInfoChampDynArray& B)
{
  for (const TInfoChamp* a : A)
    for (const TInfoChamp* b : B)
      if (a == b)
        return true;
  return false;
}

// --- TInfosChamps ---

TInfoChamp* TInfosChamps::GetInfoChamp(StringView ANomChamp) const
{
  auto it = FChampsParNom.find(CleNom(ANomChamp));
  return it == FChampsParNom.end() ? nullptr : it->second;
}

TInfoChamp* TInfosChamps::GetInfoChamp(const TInfosChamps* AInfos, StringView ANomChamp)
{
  return AInfos ? AInfos->GetInfoChamp(ANomChamp) : nullptr;
}

TInfoChampDynArray TInfosChamps::GetChamps(StringView ANomChamp) const
{
  constexpr StringView Joker = u"[*]";
  const std::size_t position = ANomChamp.find(Joker);
  if (position == StringView::npos)
    return {GetInfoChamp(ANomChamp)};
  const StringView prefixe = ANomChamp.substr(0, position);
  const StringView suite = ANomChamp.substr(position + Joker.size());
  const TInfoChamp* tableau = GetInfoChamp(prefixe);
  TInfoChampDynArray champs;
  if (!tableau)
    return champs;
  for (const String& valeur : tableau->FValeursEnum)
    champs.push_back(GetInfoChamp(String(prefixe) + u"[" + valeur + u"]" + String(suite)));
  return champs;
}

TInfoChampDynArray TInfosChamps::GetListeChamps() const
{
  TInfoChampDynArray champs;
  champs.reserve(FChamps.size());
  for (const Possede<TInfoChamp>& c : FChamps)
    champs.push_back(c.get());
  return champs;
}

TStringDynArray TInfosChamps::StrContenu(const void* AData, Boolean AAvecNomChamp) const
{
  TStringDynArray textes;
  textes.reserve(FChamps.size());
  for (const Possede<TInfoChamp>& c : FChamps)
    textes.push_back(AAvecNomChamp ? c->FNomChamp + u":" + c->StrContenuChamp(AData) : c->StrContenuChamp(AData));
  return textes;
}

TInfoChampDynArray TInfosChamps::CompareContenus(const void* AContenu1, const void* AContenu2) const
{
  // Records and arrays that hold a field compared by value are compared
  // through their fields: their own bytes may differ for equal values.
  std::unordered_set<const TInfoChamp*> parSousChamps;
  for (const Possede<TInfoChamp>& c : FChamps)
    if (c->ComparerParValeur())
      for (const TInfoChamp* p = c->FParent; p && parSousChamps.insert(p).second; p = p->FParent)
        ;

  std::unordered_map<const TInfoChamp*, std::size_t> positions;
  for (std::size_t i = 0; i < FChamps.size(); ++i)
    positions.emplace(FChamps[i].get(), i);

  const Byte* contenu1 = static_cast<const Byte*>(AContenu1);
  const Byte* contenu2 = static_cast<const Byte*>(AContenu2);
  // Sub-fields follow their field, so walking backwards settles every
  // sub-field before its field.
  std::vector<Boolean> differe(FChamps.size(), false);
  for (std::size_t i = FChamps.size(); i-- > 0;)
  {
    const TInfoChamp* c = FChamps[i].get();
    if (c->ComparerParValeur())
      differe[i] = c->ValeursDifferentes(contenu1, contenu2);
    else if (!parSousChamps.contains(c))
      differe[i] = c->FSize > 0 &&
                   std::memcmp(contenu1 + c->FOffset, contenu2 + c->FOffset, static_cast<std::size_t>(c->FSize)) != 0;
    if (differe[i] && c->FParent && parSousChamps.contains(c->FParent))
      differe[positions.at(c->FParent)] = true;
  }

  TInfoChampDynArray champs;
  for (std::size_t i = 0; i < FChamps.size(); ++i)
    if (differe[i])
      champs.push_back(FChamps[i].get());
  return champs;
}

void TInfosChamps::AjouterNomsChamps(TDebugStream* AListe, TypeModeFiltreChamps AFiltre) const
{
  for (const Possede<TInfoChamp>& c : FChamps)
    if (PasseFiltre(c.get(), c->FStringRepr != nullptr, AFiltre))
      AListe->AjouterChaine(c->ToString());
}

void TInfosChamps::AjouterStrContenu(const void* AData, TDebugStream* AListe, TypeModeFiltreChamps AFiltre) const
{
  for (const Possede<TInfoChamp>& c : FChamps)
    if (PasseFiltre(c.get(), c->FStringRepr != nullptr, AFiltre))
      AListe->AjouterChaine(c->StrContenuChamp(AData));
}

void TInfosChamps::AjouterContenuInexistant(TDebugStream* AListe, TypeModeFiltreChamps AFiltre) const
{
  for (const Possede<TInfoChamp>& c : FChamps)
    if (PasseFiltre(c.get(), c->FStringRepr != nullptr, AFiltre))
      AListe->AjouterChaine(u"<>");
}

String TInfosChamps::ToString() const
{
  String texte;
  for (const Possede<TInfoChamp>& c : FChamps)
    texte += c->ToString() + u"; ";
  return texte;
}

TInfoChamp* TInfosChamps::Enregistrer(Possede<TInfoChamp> AChamp)
{
  String cle = CleNom(AChamp->FNomChamp);
  if (FChampsParNom.contains(cle))
    throw EInvalidOperation(Format(RS_ChampDecritDeuxFois_S, {AChamp->FNomChamp}));
  TInfoChamp* champ = AChamp.get();
  FChamps.push_back(std::move(AChamp));
  FChampsParNom.emplace(std::move(cle), champ);
  return champ;
}

void TInfosChamps::AjouterDescriptions(TInfoChamp* AParent, const TDescriptionRecord* ARecord, Integer ABase,
                                       const String& APrefixe)
{
  if (!ARecord)
    return;
  for (const TDescriptionChamp& d : ARecord->Champs)
  {
    TInfoChamp* champ = Enregistrer(
      CreerPossede<TInfoChamp>(AParent, APrefixe + d.Nom, ABase + d.Offset, d.TypeInfo ? d.Taille : -1, d.TypeInfo));
    if (d.Record)
      AjouterDescriptions(champ, d.Record, champ->FOffset, champ->FNomChamp + u".");
    if (d.Index)
    {
      champ->FValeursEnum = d.Index->NomsValeurs;
      for (std::size_t j = 0; j < champ->FValeursEnum.size(); ++j)
      {
        TInfoChamp* element = Enregistrer(
          CreerPossede<TInfoChamp>(champ, champ->FNomChamp + u"[" + champ->FValeursEnum[j] + u"]",
                                   champ->FOffset + static_cast<Integer>(j) * d.TailleElement,
                                   d.TypeElement ? d.TailleElement : -1, d.TypeElement));
        AjouterDescriptions(element, d.RecordElement, element->FOffset, element->FNomChamp + u".");
      }
    }
  }
}

Possede<TInfosChamps> CreerInfosChamps(const TDescriptionRecord* ARecord)
{
  Possede<TInfosChamps> infos = CreerPossede<TInfosChamps>();
  infos->AjouterDescriptions(nullptr, ARecord, 0, String());
  return infos;
}

// --- Field comparers ---

String TypeComparateur::ToString() const
{
  if (!FField)
    return u"(nil)";
  return FInverse ? u"!" + FField->NomChamp() : FField->NomChamp();
}

void TypeComparateur::LeverSansComparateur() const
{
  throw EInvalidOperation(Format(RS_ComparaisonSansComparateur_S, {ToString()}));
}

TComparateurChamps::TComparateurChamps(TTableauOuvert<String> ANoms, const TInfosChamps* AInfos)
{
  FComparateurs.reserve(ANoms.size());
  for (const String& nom : ANoms)
  {
    TypeComparateur c;
    StringView nomChamp = nom;
    if (nomChamp.starts_with(u'!'))
    {
      nomChamp.remove_prefix(1);
      c.FInverse = true;
    }
    c.FField = TInfosChamps::GetInfoChamp(AInfos, nomChamp);
    // Raising from the constructor leaves no comparer behind at all.
    if (!c.FField)
      throw EExceptionErreurCreationIndex(Format(RS_ChampInexistant_S, {nomChamp}));
    c.FOffset = c.FField->Offset();
    c.FComparateur = c.FField->Comparateur();
    if (!c.FComparateur)
      throw EExceptionErreurCreationIndex(Format(RS_ChampSansComparateur_S, {c.FField->NomChamp()}));
    FComparateurs.push_back(c);
  }
  FNbChamps = static_cast<Integer>(FComparateurs.size());
}

TComparateurChamps::TComparateurChamps(TTableauOuvert<TInfoChamp*> AChamps)
{
  FComparateurs.reserve(AChamps.size());
  for (TInfoChamp* champ : AChamps)
  {
    TypeComparateur c;
    if (champ)
    {
      c.FField = champ;
      c.FOffset = champ->Offset();
      c.FComparateur = champ->Comparateur();
    }
    FComparateurs.push_back(c);
  }
  FNbChamps = static_cast<Integer>(FComparateurs.size());
}

Possede<TComparateurChamps> TComparateurChamps::CreerDepuisChamps(TTableauOuvert<String> ANoms,
                                                                  const TInfosChamps* AInfos)
{
  return CreerPossede<TComparateurChamps>(ANoms, AInfos);
}

Possede<TComparateurChamps> TComparateurChamps::CreerDepuisInfosChamps(TTableauOuvert<TInfoChamp*> AChamps)
{
  return CreerPossede<TComparateurChamps>(AChamps);
}

TInfoChampDynArray TComparateurChamps::CompareContenus_(const void* AContenu1, const void* AContenu2) const
{
  TInfoChampDynArray champs;
  for (Integer i = 0; i < FNbChamps; ++i)
  {
    const TypeComparateur& c = FComparateurs[static_cast<std::size_t>(i)];
    if (c.AppliquerComparateur(AContenu1, AContenu2) != 0)
      champs.push_back(c.FField);
  }
  return champs;
}

TInfoChampDynArray TComparateurChamps::CompareContenusGaranti_(const void* AContenu1, const void* AContenu2) const
{
  TInfoChampDynArray champs;
  for (Integer i = 0; i < FNbChamps; ++i)
  {
    const TypeComparateur& c = FComparateurs[static_cast<std::size_t>(i)];
    if (c.FComparateur && c.AppliquerComparateur(AContenu1, AContenu2) != 0)
      champs.push_back(c.FField);
  }
  return champs;
}

TInfoChampDynArray TComparateurChamps::GetChamps() const
{
  TInfoChampDynArray champs;
  for (Integer i = 0; i < FNbChamps; ++i)
    champs.push_back(FComparateurs[static_cast<std::size_t>(i)].FField);
  return champs;
}

String TComparateurChamps::ToString() const
{
  String texte = u"[";
  for (Integer i = 0; i < FNbChamps; ++i)
  {
    if (i > 0)
      texte += u", ";
    texte += FComparateurs[static_cast<std::size_t>(i)].ToString();
  }
  return texte + u"]";
}

// --- TDebugStream ---

void TDebugStream::AjouterChaine(StringView AChaine)
{
  const std::string octets = ChaineVersUtf8(AChaine);
  if (octets.size() > static_cast<std::size_t>(std::numeric_limits<Integer>::max()))
    LeverErreurEtendue();
  const Cardinal taille = static_cast<Cardinal>(octets.size());
  const Byte entete[4] = {static_cast<Byte>(taille), static_cast<Byte>(taille >> 8), static_cast<Byte>(taille >> 16),
                          static_cast<Byte>(taille >> 24)};
  WriteBuffer(entete, sizeof entete);
  if (!octets.empty())
    WriteBuffer(octets.data(), static_cast<Int64>(octets.size()));
}

TStringDynArray TDebugStream::Decoder(const void* ABuffer, Integer ATaille)
{
  TStringDynArray chaines;
  const Byte* octets = static_cast<const Byte*>(ABuffer);
  Int64 position = 0;
  // The count must fit in what remains, and so must the bytes it announces:
  // a buffer cut short ends the list instead of being read past.
  while (position < Int64(ATaille) - 1 && Int64(ATaille) - position >= 4)
  {
    const Byte* p = octets + position;
    const Integer taille = static_cast<Integer>(Cardinal(p[0]) | Cardinal(p[1]) << 8 | Cardinal(p[2]) << 16 |
                                                Cardinal(p[3]) << 24);
    if (taille < 0 || taille > Int64(ATaille) - position - 4)
      break;
    chaines.push_back(Utf8VersChaine(std::string_view(reinterpret_cast<const char*>(p + 4), std::size_t(taille))));
    position += 4 + taille;
  }
  return chaines;
}
