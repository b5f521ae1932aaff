// The field description of an enumeration of the school model, declared in
// one line beside the enumeration: its type name and the names of its
// values, lowest first. Tables index, compare and show such fields by these
// names.
//
//   enum TypeOrigineCreationSite : Byte { OCS_Utilisateur, OCS_Pre_Principal };
//   XI_DECRIRE_ENUMERATION(TypeOrigineCreationSite, u"OCS_Utilisateur", u"OCS_Pre_Principal")
#pragma once

#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"
#include "foundation/serialisation/InfoType.h"

#include <initializer_list>

// One description per enumeration type, made on first use.
template <class E>
const TDescriptionEnumeration& DescriptionEnumerationNommee(const char* ANomType,
                                                            std::initializer_list<const char16_t*> ANoms)
{
  static const TTypeInfo info = InfoTypeEnumeration<E>(ANomType, 0, static_cast<Int64>(ANoms.size()) - 1);
  static const TDescriptionEnumeration description{&info, TStringDynArray(ANoms.begin(), ANoms.end())};
  return description;
}

// The declared name of a value; empty for a value the enumeration does not
// name.
template <class E>
requires EnumerationDecrite<E> String NomValeurEnumeration(E AValeur)
{
  const TDescriptionEnumeration& d = DecrireEnumeration(static_cast<const E*>(nullptr));
  const auto rang = static_cast<std::size_t>(AValeur);
  return rang < d.NomsValeurs.size() ? d.NomsValeurs[rang] : String();
}

// The enumeration names the value.
template <class E>
requires EnumerationDecrite<E> Boolean EstValeurEnumeration(E AValeur)
{
  return static_cast<std::size_t>(AValeur) < DecrireEnumeration(static_cast<const E*>(nullptr)).NomsValeurs.size();
}

// The description of a set of an enumeration's values (a TEnsembleEnum
// field), one per set type S.
template <class S, class E>
requires EnumerationDecrite<E>
const TTypeInfo* InfoTypeEnsembleEnum(const char* ANomType)
{
  static const TTypeInfo info = InfoTypeEnsemble(ANomType, DecrireEnumeration(static_cast<const E*>(nullptr)).Info);
  return &info;
}

#define XI_DECRIRE_ENUMERATION(Type, ...)                                                                              \
  inline const TDescriptionEnumeration& DecrireEnumeration(const Type*)                                                \
  {                                                                                                                    \
    return DescriptionEnumerationNommee<Type>(#Type, {__VA_ARGS__});                                                   \
  }
