// The program's own string helpers: trimming, splitting and joining with an
// escape character, file-name cleaning and encodings. Positions count from
// 1. The locale-aware comparisons live in TexteLocal and are reached from
// here too.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Encodages.h"
#include "foundation/runtime/TexteLocal.h"
#include "foundation/runtime/Types.h"

#include <vector>

XI_DECLARER_RS(RS_TableauChainesMalForme, u"Chaîne de caractères tronquée");

// The text followed by spaces up to `longueur` characters.
String CompleterADroite(StringView chaine, Integer longueur);

// Removes every occurrence of every character of `caracteres`.
void SupprimerCaracteres(String& chaine, StringView caracteres);
// Keeps only the digits 0 to 9, in order.
void GarderChiffres(String& chaine);

// Remove leading, trailing or both spaces and tabs; answer how many went.
Integer SupprimerEspacesDebut(String& chaine);
Integer SupprimerEspacesFin(String& chaine);
Integer SupprimerEspaces(String& chaine);

// Cuts `chaine` at the first `caractere` (or `separateur`): `tete` gets what
// is before it and `chaine` keeps what is after it. Not found: `tete` gets
// the whole text and `chaine` becomes empty. An empty separator is never
// found.
void ExtraireJusquA(String& chaine, Char caractere, String& tete);
void ExtraireJusquAChaine(String& chaine, StringView separateur, String& tete);

Boolean EstChiffre(Char caractere);
Boolean CaractereDansChaine(Char caractere, StringView chaine);

// Appends `separateur` (when `chaine` is not empty) then `texte`.
void AjouterAvecSeparateur(String& chaine, StringView texte, StringView separateur);
// The same with CR LF.
void AjouterLigne(String& chaine, StringView texte);

// Splits at each occurrence of `separateur`, left to right; the part that
// would be number `maximum` takes the whole rest. 0 gives no part, a negative
// maximum means no limit. An empty text gives one empty part.
std::vector<String> DecouperChaine(StringView chaine, StringView separateur, Integer maximum = -1);

// Each element followed by `separateur`; inside an element every separator
// and every escape character is preceded by `echappement`. The two
// characters must differ (EArgumentException otherwise).
String JoindreAvecEchappement(const std::vector<String>& liste, Char separateur, Char echappement);
// The inverse: a text that JoindreAvecEchappement cannot have produced
// raises EConvertError with RS_TableauChainesMalForme.
std::vector<String> DecouperAvecEchappement(StringView chaine, Char separateur, Char echappement);

// The encoding of a code page: 0 the system's ANSI code page, 1200, 1201,
// 20127, 65000 and 65001 the shared standard instances; any other a new
// encoding, to be freed with LibererEncodage.
const TEncoding* EncodagePourPageDeCodes(Cardinal pageDeCodes);
// Frees an encoding unless it is a shared standard instance; clears the
// variable.
void LibererEncodage(const TEncoding*& encodage);
// Sets `encodage` from the byte-order mark at the start of the buffer (UTF-8,
// UTF-16 little- or big-endian), or to `parDefaut` (the ANSI code page when
// null) when there is none; answers the mark's length.
Integer DetecterEncodage(const TBytes& tampon, const TEncoding*& encodage, const TEncoding* parDefaut);

// The text encoded and decoded back: what the encoding cannot hold is
// replaced as it replaces it.
String FiltrerParEncodage(StringView chaine, const TEncoding* encodage);

// True when a character is above 127.
Boolean ContientNonAscii(StringView chaine);

// A text usable as a file name: through ASCII, spaces become "_", and the
// characters ?*,"~/\<>:| are removed.
String NomFichierValide(StringView chaine);
