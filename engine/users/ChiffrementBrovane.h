// The program's own symmetric cipher for the secrets its tables keep
// (logins, passwords, certificates). Stored form: a 4-byte key in the clear,
// then the clear bytes padded to a multiple of 16 (1 to 16 padding bytes,
// each holding the padding length), combined with the key's stream.
// It obscures; it does not protect: whoever has this code reads the values.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Encodages.h"
#include "foundation/runtime/TexteLocal.h"
#include "foundation/runtime/Types.h"

#include <cstddef>

XI_DECLARER_RS(RS_TamponChiffrementImpair, u"La mémoire tampon de chiffrement doit être de taille paire");
XI_DECLARER_RS(RS_ErreurDechiffrement, u"Erreur de déchiffrement.");

// Combines `taille` bytes, as 16-bit little-endian words, with the stream of
// `cle`; ciphering and deciphering are the same operation. `source` and
// `destination` may be the same buffer. An odd size raises ERangeError.
void Combiner(const void* source, void* destination, std::size_t taille, Cardinal cle);

// The stored form of the bytes, under a fresh key from the system's
// cryptographic random source (EOSError when it fails).
TBytes ChiffrerOctets(const TBytes& clair);
// False, with `clair` emptied, when the stored form is malformed.
Boolean EssayerDechiffrerOctets(const TBytes& chiffre, TBytes& clair);
// A malformed stored form raises Exception RS_ErreurDechiffrement.
TBytes DechiffrerOctets(const TBytes& chiffre);

// The UTF-8 bytes of the text, ciphered; and back.
TBytes ChiffrerTexte(StringView texte);
Boolean EssayerDechiffrerTexte(const TBytes& chiffre, String& texte);
String DechiffrerTexte(const TBytes& chiffre);

// 0 when the two hold the same bytes (without deciphering them); otherwise
// the clear texts compared under the user's locale with `options`: -1, 0 or
// 1. A malformed value raises Exception RS_ErreurDechiffrement.
Integer ComparerChiffres(const TBytes& a, const TBytes& b, TypeOptionsComparaison options);

// The older fixed forms: a 4-byte key then `taille` - 4 ciphered bytes of
// UTF-16 characters; the text ends at its first NUL character. A buffer
// shorter than its key raises ERangeError.
void DechiffrerAncienTampon(const void* tampon, std::size_t taille, String& texte);
