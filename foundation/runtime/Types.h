// The program's scalar and text types, named as the rest of the program
// speaks of them, so that a record's fields read like its description.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One Char is one UTF-16 code unit: the byte formats count strings that way.
using Char = char16_t;
using String = std::u16string;
using StringView = std::u16string_view;

using Boolean = bool;
using Byte = std::uint8_t;
using ShortInt = std::int8_t;
using Word = std::uint16_t;
using SmallInt = std::int16_t;
using Cardinal = std::uint32_t;
using Integer = std::int32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using Single = float;
using Double = double;

// Days since 1899-12-30; the fraction is the time of day.
using TDateTime = double;

using HRESULT = std::int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);

// UTF-8 exists only at file and wire edges; everything inside is String.
String Utf8VersChaine(std::string_view utf8);
std::string ChaineVersUtf8(StringView texte);

// ASCII-only widening for identifiers such as class names, which are ASCII.
String AsciiVersChaine(std::string_view ascii);
