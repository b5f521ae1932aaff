// Dynamic arrays: the form in which the containers hand out their elements
// and in which operations take and return lists of article numbers. An open
// array is a read-only view of values passed to an operation.
#pragma once

#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

using TCardinalDynArray = std::vector<Cardinal>;
using TIntegerDynArray = std::vector<Integer>;
using TStringDynArray = std::vector<String>;
using TByteDynArray = std::vector<Byte>;
using TObjectDynArray = std::vector<TObject*>;
using TClassDynArray = std::vector<TClass>;

// Takes a dynamic array, a fixed array or a braced list without copying it;
// the values must outlive the call that receives the view.
template <class T>
class TTableauOuvert : public std::span<const T>
{
public:
  using std::span<const T>::span;
  TTableauOuvert(std::initializer_list<T> valeurs) : std::span<const T>(valeurs.begin(), valeurs.size()) {}
};
