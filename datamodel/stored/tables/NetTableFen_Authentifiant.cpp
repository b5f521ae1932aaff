#include "datamodel/stored/tables/NetTableFen_Authentifiant.h"

#include "datamodel/resources/Authentifiant.h"

#include <cstring>

namespace {
using enum TypeGenreStocke;

template <class T>
void LireValeurChiffreeStockee(const TypeValeurStockeeConvertie& AValeur, void* AChamp)
{
  Cardinal mode = 0;
  std::memcpy(&mode, AValeur.Octets, 4);
  // Raises on a malformed value; the field keeps its default.
  static_cast<T*>(AChamp)->DefinirValeurChiffree(*AValeur.Tableau, mode);
}

template <class T>
void EcrireValeurChiffreeStockee(const void* AChamp, const TypeValeurStockeeConvertie& AValeur)
{
  const T& valeur = *static_cast<const T*>(AChamp);
  *AValeur.Tableau = valeur.ValeurChiffree();
  const Cardinal mode = valeur.ModeComparaison();
  std::memcpy(AValeur.Octets, &mode, 4);
}

template <class T, class TAncien>
void LireAncienneValeurChiffree(const TypeValeurStockeeConvertie& AValeur, void* AChamp)
{
  TAncien ancien{};
  static_assert(sizeof(ancien) == 4 * std::tuple_size_v<TAncien>);
  if (AValeur.Taille != static_cast<Integer>(sizeof(ancien)))
    throw EConvertError(RS_ValeurChiffreeIncorrecte);
  // The stored words are little-endian, as the host's.
  std::memcpy(ancien.data(), AValeur.Octets, sizeof(ancien));
  // An older value never set is all zeros: it stays empty.
  Boolean vide = true;
  for (Cardinal mot : ancien)
    vide = vide && mot == 0;
  if (!vide)
    *static_cast<T*>(AChamp) = T(ancien);
}

// The grades product compared its logins and passwords without regard to
// case and accents.
void ApresLectureAuthentifiantDlm(TNetTableStockee&, void* ARecord, Intf<IErreur>&, Integer)
{
  auto& a = *static_cast<TypeAuthentifiant*>(ARecord);
  constexpr Cardinal mode = ocIgnorerCasse | ocIgnorerAccents;
  if (!a.Login.ValeurChiffree().empty())
    a.Login.DefinirValeurChiffree(a.Login.ValeurChiffree(), mode);
  if (!a.MotDePasse.ValeurChiffree().empty())
    a.MotDePasse.DefinirValeurChiffree(a.MotDePasse.ValeurChiffree(), mode);
}

const TDescriptionRecord* RecordAuthentifiant()
{
  return &DecrireRecord(static_cast<const TypeAuthentifiant*>(nullptr));
}

std::vector<TypeChampStocke> ChampsAuthentifiantAvant22()
{
  return {ChampCopie(u"Ident", gsCardinal),
          ChampCopie(u"GenreAuthentifiant", gsEnumeration),
          ChampCopie(u"GenreConnexion", gsEnumeration),
          ChampConversion(u"Login", gsOctets, 4 * std::tuple_size_v<TypeLoginChiffreV1>, u"Login", &LireLoginV1Stocke),
          ChampConversion(u"MotDePasse", gsOctets, 4 * std::tuple_size_v<TypeMotDePasseChiffreV1>, u"MotDePasse",
                          &LireMotDePasseV1Stocke),
          ChampCopie(u"MasquerMDP", gsBoolean),
          ChampCopie(u"GenreModifMDP", gsEnumeration),
          ChampCopie(u"DateModifMDP", gsDateTime)};
}
} // namespace

void LireLoginStocke(const TypeValeurStockeeConvertie& AValeur, void* AChamp)
{
  LireValeurChiffreeStockee<TypeLoginChiffre>(AValeur, AChamp);
}

void EcrireLoginStocke(const void* AChamp, const TypeValeurStockeeConvertie& AValeur)
{
  EcrireValeurChiffreeStockee<TypeLoginChiffre>(AChamp, AValeur);
}

void LireMotDePasseStocke(const TypeValeurStockeeConvertie& AValeur, void* AChamp)
{
  LireValeurChiffreeStockee<TypeMotDePasseChiffre>(AValeur, AChamp);
}

void EcrireMotDePasseStocke(const void* AChamp, const TypeValeurStockeeConvertie& AValeur)
{
  EcrireValeurChiffreeStockee<TypeMotDePasseChiffre>(AChamp, AValeur);
}

void LireLoginV1Stocke(const TypeValeurStockeeConvertie& AValeur, void* AChamp)
{
  LireAncienneValeurChiffree<TypeLoginChiffre, TypeLoginChiffreV1>(AValeur, AChamp);
}

void LireMotDePasseV1Stocke(const TypeValeurStockeeConvertie& AValeur, void* AChamp)
{
  LireAncienneValeurChiffree<TypeMotDePasseChiffre, TypeMotDePasseChiffreV1>(AValeur, AChamp);
}

const TypeDispositionStockee& DispositionAuthentifiant()
{
  static const TypeDispositionStockee d{
    "TNetAuthentifiant",
    &TXiAuthentifiant::InfoClasse,
    RecordAuthentifiant(),
    {ChampCopie(u"Ident", gsCardinal), ChampCopie(u"GenreAuthentifiant", gsEnumeration),
     ChampCopie(u"GenreConnexion", gsEnumeration),
     ChampConversion(u"Login", gsValeurChiffree, 0, u"Login", &LireLoginStocke, &EcrireLoginStocke),
     ChampConversion(u"MotDePasse", gsValeurChiffree, 0, u"MotDePasse", &LireMotDePasseStocke, &EcrireMotDePasseStocke),
     ChampOctets(u"MD5MotDePasse", cTailleEmpreinteMD5), ChampCopie(u"MasquerMDP", gsBoolean),
     ChampCopie(u"GenreModifMDP", gsEnumeration), ChampCopie(u"DateModifMDP", gsDateTime)},
    true,
    nullptr};
  return d;
}

const TypeDispositionStockee& DispositionAuthentifiantAvant22()
{
  static const TypeDispositionStockee d{"TNetAuthentifiantAvant22",
                                        &TXiAuthentifiant::InfoClasse,
                                        RecordAuthentifiant(),
                                        ChampsAuthentifiantAvant22(),
                                        false,
                                        nullptr};
  return d;
}

const TypeDispositionStockee& DispositionAuthentifiantDlmAvant22()
{
  static const TypeDispositionStockee d{"TNetAuthentifiantAvant22",
                                        &TXiAuthentifiant::InfoClasse,
                                        RecordAuthentifiant(),
                                        ChampsAuthentifiantAvant22(),
                                        false,
                                        &ApresLectureAuthentifiantDlm};
  return d;
}

const TypeInstanciateurStocke& InstanciateurAuthentifiant()
{
  static const TypeInstanciateurStocke i{
    "TInstanciateurAuthentifiant",
    u"AUTHENTIFIANT",
    &TXiAuthentifiant::InfoClasse,
    {{cProduitFenmor, {20, 0, 0, 0}}, {cProduitORVO, {16, 0, 0, 0}}, {cProduitDalmire, {12, 0, 0, 0}}},
    {{cProduitDalmire, TypeVersion{22}, &DispositionAuthentifiantDlmAvant22()},
     {cProduitNonAssigne, TypeVersion{22}, &DispositionAuthentifiantAvant22()},
     {cProduitNonAssigne, TypeVersion(), &DispositionAuthentifiant()}},
    nullptr,
    nullptr};
  return i;
}
