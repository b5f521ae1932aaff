// The stored forms of the logins table: the current layout and the layout
// before 22, whose login and password are the older fixed ciphered forms;
// and the conversions of ciphered values that other stored tables share.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"

// TNetAuthentifiant.
const TypeDispositionStockee& DispositionAuthentifiant();
// TNetAuthentifiantAvant22: the older ciphered forms, no password digest.
const TypeDispositionStockee& DispositionAuthentifiantAvant22();
// The same, for the grades product: its values compare without regard to
// case and accents.
const TypeDispositionStockee& DispositionAuthentifiantDlmAvant22();

// TInstanciateurAuthentifiant: section "AUTHENTIFIANT".
const TypeInstanciateurStocke& InstanciateurAuthentifiant();

// A ciphered login or password (gsValeurChiffree) to and from its record
// field: the stored bytes are taken as they are, never deciphered; a
// malformed value is refused.
void LireLoginStocke(const TypeValeurStockeeConvertie& AValeur, void* AChamp);
void EcrireLoginStocke(const void* AChamp, const TypeValeurStockeeConvertie& AValeur);
void LireMotDePasseStocke(const TypeValeurStockeeConvertie& AValeur, void* AChamp);
void EcrireMotDePasseStocke(const void* AChamp, const TypeValeurStockeeConvertie& AValeur);
// The older fixed forms (gsOctets of 68 and 28 bytes).
void LireLoginV1Stocke(const TypeValeurStockeeConvertie& AValeur, void* AChamp);
void LireMotDePasseV1Stocke(const TypeValeurStockeeConvertie& AValeur, void* AChamp);
