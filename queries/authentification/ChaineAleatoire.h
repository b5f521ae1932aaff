// Random texts for generated logins and passwords: each character drawn
// uniformly from an alphabet without the look-alike characters (no G, I,
// L, O; digits only 2, 3, 4, 5, 7, 8, 9), from the system's cryptographic
// source, since a generated password is a secret.
#pragma once

#include "foundation/runtime/Types.h"

// The upper-case letters, then the digits when asked, then the lower-case
// letters when mixed case is asked.
String AlphabetAleatoire(Boolean AAvecChiffres, Boolean AMajusculesEtMinuscules);

// ALongueur characters of that alphabet. Without repetition, a character
// already drawn is drawn again, unless the length asked is at least the
// alphabet's size. Raises EOSError when the system gives no randomness.
String ChaineAleatoire(Integer ALongueur, Boolean ASansRepetition, Boolean AAvecChiffres,
                       Boolean AMajusculesEtMinuscules = false);

// A number from 0 to AMax inclusive, from the same source.
Cardinal EntierAleatoire(Cardinal AMax);
