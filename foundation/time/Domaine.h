// The week domain: the set of weeks of the school year to which a course, an
// absence or a constraint applies. Weeks are numbered 1 to 52; a domain is
// one 64-bit value whose bit w is week w. Positions 0 and 53 to 55 are spare
// and bits 56 to 63 (the eighth byte) stay 0 in every value the domain's own
// operations produce. That value, little-endian, is the domain's stored and
// serialised image.
#pragma once

#include "foundation/containers/Arithmetique.h"
#include "foundation/containers/EnsembleBits.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Types.h"
#include "foundation/serialisation/SerialiseursTypes.h"

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

XI_DECLARER_RS(RS_DomaineIncorrect_S, u"'%0:s' n'est pas un domaine de semaines correct");

// A week number, 1 to 52.
using TypeIntervalleDomaineHebdomadaire = Cardinal;
inline constexpr Cardinal NombreSemainesAnnee = 52;

// The raw set of 56 positions the domain holds in its first 7 bytes.
using TypeDomaineHebdomadaire = TEnsembleBits<Byte, 56>;
// Month ranks of the school year, 1 to 13 (bits 0, 14 and 15 spare).
using TypeIntervalleDomaineMensuel = Cardinal;
using TypeDomaineMensuel = TEnsembleBits<Word, 16>;
// Days of a month, 1 to 31.
using TypeIntervalleDomaineJours = Cardinal;
using TypeDomaineJours = TEnsembleBits<Cardinal, 32>;

class TypeDomaine
{
public:
  // Bits 1 to 52: the positions that are weeks of the year.
  static constexpr UInt64 MasqueSemaines = 0x001FFFFFFFFFFFFEull;
  // Bits 0 to 55: the positions a week number may set.
  static constexpr UInt64 MasquePositions = 0x00FFFFFFFFFFFFFFull;

  constexpr TypeDomaine() = default;

  // The raw value and the 8-byte image, all bits as stored, both ways.
  constexpr UInt64 Valeur() const { return FValeur; }
  static constexpr TypeDomaine DepuisValeur(UInt64 valeur) { return TypeDomaine(valeur); }
  std::array<Byte, 8> Octets() const;
  static TypeDomaine DepuisOctets(const Byte* octets);

  // The raw set of the first 7 bytes, and a domain from one (eighth byte 0).
  operator TypeDomaineHebdomadaire() const;
  TypeDomaine(const TypeDomaineHebdomadaire& semaines);
  Byte GetEmpty() const { return static_cast<Byte>(FValeur >> 56); }

  Integer NombreSemaines() const;
  // The lowest position 1 to 55 present; 0 when none.
  Cardinal PremiereSemaine() const;
  // The highest week 1 to 52 present; 0 when none.
  Cardinal DerniereSemaine() const;

  void Vider() { FValeur = 0; }
  // All 64 bits, spare ones included.
  bool EstVide() const { return FValeur == 0; }

  // The bracketed text form: weeks 1, 2, 3 and 7 read [1..3,7].
  String ToString() const;
  // Reads the bracketed form into the emptied domain; False on a malformed
  // text, whose pieces before the faulty one stay read ([1..3,x] leaves 1 to
  // 3). Readers of outside texts test the answer.
  [[nodiscard]] Boolean FromString(StringView chaine);

  // The positions 1 to 55 present, ascending.
  TIntegerDynArray ToDynArray() const;

  // Positions 0 to 55; a larger number is ignored.
  void AjouterSemaine(Cardinal semaine);
  void EnleverSemaine(Cardinal semaine);
  bool Contient(Cardinal semaine) const;

  // Results restricted to weeks 1 to 52.
  void AjouterDomaine(const TypeDomaine& domaine);
  void EnleverDomaine(const TypeDomaine& domaine);
  // Adds the weeks debut to fin (within 1 to 52); nothing when fin < debut.
  void AjouterIntervalle(Cardinal semaineDebut, Cardinal semaineFin);
  bool EstDisjoint(const TypeDomaine& domaine) const;

  // The values of a and b on weeks 1 to 52, a minus b: a domain holding a
  // later week than every week of the other compares greater.
  static Int64 Comparer(const TypeDomaine& a, const TypeDomaine& b);

  friend bool operator==(const TypeDomaine& a, const TypeDomaine& b) { return a.Semaines() == b.Semaines(); }
  friend bool operator<=(const TypeDomaine& a, const TypeDomaine& b)
  {
    return (a.FValeur & ~b.FValeur & MasqueSemaines) == 0;
  }
  friend bool operator>=(const TypeDomaine& a, const TypeDomaine& b) { return b <= a; }
  friend TypeDomaine operator+(const TypeDomaine& a, const TypeDomaine& b)
  {
    return TypeDomaine((a.FValeur | b.FValeur) & MasqueSemaines);
  }
  friend TypeDomaine operator-(const TypeDomaine& a, const TypeDomaine& b)
  {
    return TypeDomaine(a.FValeur & ~b.FValeur & MasqueSemaines);
  }
  friend TypeDomaine operator*(const TypeDomaine& a, const TypeDomaine& b)
  {
    return TypeDomaine(a.FValeur & b.FValeur & MasqueSemaines);
  }

private:
  constexpr explicit TypeDomaine(UInt64 valeur) : FValeur(valeur) {}
  constexpr UInt64 Semaines() const { return FValeur & MasqueSemaines; }

  UInt64 FValeur = 0;
};

static_assert(sizeof(TypeDomaine) == 8 && std::is_trivially_copyable_v<TypeDomaine>,
              "a domain is stored as its 8 bytes");

inline constexpr TypeDomaine DomaineVide = TypeDomaine::DepuisValeur(0);
inline constexpr TypeDomaine DomaineComplet = TypeDomaine::DepuisValeur(TypeDomaine::MasqueSemaines);

using TDomaineDynArray = std::vector<TypeDomaine>;

// A value for each week 1 to 52, indexed by the week number; another index
// raises ERangeError.
template <class T>
struct TypeTableauParSemaine
{
  std::array<T, NombreSemainesAnnee> FValeurs{};

  T& operator[](Cardinal semaine) { return FValeurs[Indice(semaine)]; }
  const T& operator[](Cardinal semaine) const { return FValeurs[Indice(semaine)]; }

private:
  static std::size_t Indice(Cardinal semaine);
};

using TypeDatesParSemaine = TypeTableauParSemaine<TDateTime>;
using TypeCardinalParSemaine = TypeTableauParSemaine<Cardinal>;

Integer NombreSemainesDomaine(const TypeDomaine& domaine);
Cardinal PremiereSemaineDomaine(const TypeDomaine& domaine);
Cardinal DerniereSemaineDomaine(const TypeDomaine& domaine);

// The rang-th position present (from 1, ascending over positions 1 to 55);
// 0 when the domain has fewer.
Cardinal SemaineDeRang(const TypeDomaine& domaine, Integer rang);

// The first run of consecutive weeks a..b of the domain (weeks 1 to 52);
// estContinu tells whether the domain is that run alone. All 0 / false for
// an empty domain.
void PremierIntervalle(const TypeDomaine& domaine, Cardinal& semaineDebut, Cardinal& semaineFin, bool& estContinu);
void PremierIntervalle(const TypeDomaine& domaine, Cardinal& semaineDebut, Cardinal& semaineFin);

// The domain cut into its runs, one domain per run, ascending.
TDomaineDynArray DecouperEnIntervalles(const TypeDomaine& domaine);

TDomaineDynArray TableauDeDomaines(std::span<const TypeDomaine> domaines);

// The month ranks (1 to 13) all of whose weeks are in the domain.
TypeDomaineMensuel MoisCompletsDuDomaine(const TypeDomaine& domaine, TDateTime premiereDate);
// The union of the weeks of the given month ranks.
TypeDomaine DomaineDesMois(const TypeDomaineMensuel& mois, TDateTime premiereDate);
// The lowest rank present (1 to 15), the highest (13 down to 1); 0 when none.
Cardinal PremierMois(const TypeDomaineMensuel& mois);
Cardinal DernierMois(const TypeDomaineMensuel& mois);

// The domains' order: -1, 0 or 1 by their values on weeks 1 to 52.
Integer ComparerDomaines(const TypeDomaine& a, const TypeDomaine& b);
// The older order: at the first week (1 to 52) held by one domain only, the
// domain that holds it sorts first.
Integer ComparerDomainesCompat(const TypeDomaine& a, const TypeDomaine& b);

// --- The domain's services, declared to the per-type registries ---

// ComparerDomaines.
class TComparerDomaine : public TComparerDecl
{
  XI_DECLARER_CLASSE(TComparerDomaine, TComparerDecl)

  static Integer ComparerDomaines(const void* a, const void* b);
  static constexpr TComparateur_ GetComparateur() { return &ComparerDomaines; }
  static constexpr TInfoComparerDecl InfoDecl{&InfoClasse, &GetComparateur};
};

// The domain as its 64-bit value, through the formatter's 64-bit integer
// pair; read back with every bit as read. A failed read leaves the domain as
// it was.
class TSerializerDomaine : public TSerializerDecl
{
  XI_DECLARER_CLASSE(TSerializerDomaine, TSerializerDecl)

  static Integer SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu,
                                   const Intf<IFormatterTypesSimples>& AFormatter);
  static constexpr TSerialiseur_ GetSerialiseur() { return &SerialiserDomaine; }
  static constexpr TInfoSerializerDecl InfoDecl{&InfoClasse, &GetSerialiseur};
};

// The bracketed text form; nothing is read back.
class TStringReprDomaine : public TStringReprDecl
{
  XI_DECLARER_CLASSE(TStringReprDomaine, TStringReprDecl)

  static String ToStringRepr(void* AContenu);
  static constexpr TInfoStringReprDecl InfoDecl{&InfoClasse, &ToStringRepr, &TStringReprDecl::FromStrinRepr};
};

template <>
struct TDeclarationType<TypeDomaine>
{
  static constexpr TTypeInfo Info{TypeGenre::tkRecord, "TypeDomaine"};
  static constexpr DefaultSerializer AttributSerialiseur{&TSerializerDomaine::InfoDecl};
  static constexpr DefaultComparer AttributComparateur{&TComparerDomaine::InfoDecl};
  static constexpr DefaultStringRepr AttributStringRepr{&TStringReprDomaine::InfoDecl};
  static constexpr TAttributsType Attributs{&AttributSerialiseur, &AttributComparateur, &AttributStringRepr};
};

template <class T>
std::size_t TypeTableauParSemaine<T>::Indice(Cardinal semaine)
{
  if (semaine < 1 || semaine > NombreSemainesAnnee)
    LeverErreurEtendue();
  return semaine - 1;
}
